#include "app/widgets/box_text.h"
#include "app/widgets/entry_box.h"
#include "app/widgets/help_icon.h"
#include "app/widgets/result_grid.h"
#include "ballistics/windows/traiettoria_window.h"
#include "support/window_driver.h"
#include "support/window_test_bed.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

namespace {

// Windows the trajectory window opens, standing in for the real ones.
const QString Prompt =
    QStringLiteral("Immettere i propri dati o scegliere  un proiettile  dall'elenco");

} // namespace

class TraiettoriaWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void startUp();
    void wholeCase();
    void coefficientChecksInOrder();
    void trajectoryChecksInOrder();
    void stepBelowFiveIsRepaired();
    void refusedClickClearsTheStatus();
    void clickIntoFinalVelocity();
    void clickIntoCalibre();
    void clickIntoStretchAndTableEntries();
    void tabFocusDoesNotClear();
    void clearData();
    void listButtons_data();
    void listButtons();
    void options();
    void siteAngleLabels();
    void shorterTableEmptiesOldRows();
    void transferIntoClosedWindow();
    void pistolAndDiameterTransfers();
    void otherButtons();

private:
    QLineEdit* box(const char* name) const;
    QLabel* label(const char* name) const;
    QWidget* control(const char* name) const;
    ResultGrid* grid() const;
    void click(const char* name);
    void type(const char* name, const QString& text);
    void typeRifleCase();
    QStringList gridRow(int row) const;

    std::unique_ptr<WindowTestBed> m_bed;
    // Borrowed from the bed. A test that closes the window has to set this again or null it, as
    // the helpers work on it.
    TraiettoriaWindow* m_window = nullptr;
};

void TraiettoriaWindowTest::init()
{
    m_bed = std::make_unique<WindowTestBed>();
    m_bed->add("Traiettoria", Placement::at(1635, 315),
               [](AppContext& context) { return new TraiettoriaWindow(context); });
    // trova and trovapist are opened by the two list buttons, Vento by Command5, aiutotraiet by
    // Image2 and barra by Command8, which also closes Indice.
    m_bed->addStandIns({"trova", "trovapist", "Vento", "aiutotraiet", "barra", "Indice"});
    m_window = qobject_cast<TraiettoriaWindow*>(m_bed->open("Traiettoria"));
    QVERIFY(m_window);
}

void TraiettoriaWindowTest::cleanup()
{
    m_bed.reset();
    m_window = nullptr;
}

QWidget* TraiettoriaWindowTest::control(const char* name) const
{
    return FindControl(*m_window, name);
}

QLineEdit* TraiettoriaWindowTest::box(const char* name) const
{
    return qobject_cast<QLineEdit*>(control(name));
}

QLabel* TraiettoriaWindowTest::label(const char* name) const
{
    return qobject_cast<QLabel*>(control(name));
}

ResultGrid* TraiettoriaWindowTest::grid() const
{
    return qobject_cast<ResultGrid*>(control("griglia"));
}

void TraiettoriaWindowTest::click(const char* name)
{
    ClickControl(*m_window, name);
}

// As a user does it: a click into the box (its ClearOnClick set runs), then the keys.
void TraiettoriaWindowTest::type(const char* name, const QString& text)
{
    TypeInto(*m_window, name, text);
}

// calib goes first because a click into it empties the entries that follow, apart from angolo. A
// click into velfini empties the coefficients, so the whole case is typed before Command2 is
// clicked.
void TraiettoriaWindowTest::typeRifleCase()
{
    type("calib", "7,82");
    type("peso", "10");
    type("velini", "850");
    type("velfini", "780");
    type("tratto", "100");
    type("distmax", "300");
    type("azzera", "100");
    type("intervallo", "25");
    type("velvento", "5");
    type("altottica", "40");
    type("angolo", "30");
}

QStringList TraiettoriaWindowTest::gridRow(int row) const
{
    QStringList cells;
    for (int column = 0; column < grid()->columns(); ++column)
        cells << grid()->text(row, column);
    return cells;
}

void TraiettoriaWindowTest::startUp()
{
    QCOMPARE(m_window->windowTitle(), "Traiettoria");
    QCOMPARE(m_window->size(), QSize(795, 704));
    QCOMPARE(box("angolo")->text(), "0");
    QCOMPARE(box("alt")->text(), "0");
    QCOMPARE(box("temp")->text(), "20");
    QCOMPARE(box("tempovolo2")->text(), "Text1");
    QCOMPARE(box("riangolo")->text(), "0");
    QVERIFY(qobject_cast<QRadioButton*>(control("Option1"))->isChecked());
    QCOMPARE(label("indic")->text(), Prompt);
    QCOMPARE(label("Label40")->text(), "  Pollici" + QString(24, ' ') + "Grani");
    for (const char* hidden : {"Label40", "Label18", "Label36", "Image3", "Image4", "calibpoll",
                               "pesograni", "poppo", "tempovolo2", "riangolo", "GEE"})
        QVERIFY2(!control(hidden)->isVisible(), hidden);
    // Three boxes, three key rules. options() shows the middle one at work, where typing 12.5
    // gives 12,5.
    QCOMPARE(qobject_cast<EntryBox*>(control("alt"))->keyRule(), EntryBox::NoRule);
    QCOMPARE(qobject_cast<EntryBox*>(control("temp"))->keyRule(), EntryBox::PointToCommaFilter);
    QCOMPARE(qobject_cast<EntryBox*>(control("azzera"))->keyRule(), EntryBox::NumericKeyFilter);
    QCOMPARE(control("azzera")->toolTip(), "Punto in bianco");
    QCOMPARE(control("Image2")->toolTip(), "Cliccare per informazioni");
    // The grid: headings with their leading blanks over 17 empty rows.
    QCOMPARE(grid()->rows(), 18);
    QCOMPARE(grid()->columns(), 11);
    QCOMPARE(gridRow(0), (QStringList{"  Distanza in metri", "  Caduta in cm",
                                      "  Velocità in m/s", "  Velocità in f/s",
                                      "  Energia in Kgm", "  Energia in Joule",
                                      " Tempo di volo in sec.", " Scarto di mira in cm",
                                      " Dev.laterale vento in cm", "  Scarto ang.sito cm",
                                      " Dist.azz. ang.sito m"}));
    QCOMPARE(gridRow(17), QStringList(11, QString()));
    QCOMPARE(grid()->columnWidth(0), 62);
    QCOMPARE(grid()->columnWidth(10), 67);
}

void TraiettoriaWindowTest::wholeCase()
{
    typeRifleCase();
    click("Command2");
    QCOMPARE(m_bed->messages.lines(), QStringList());
    QCOMPARE(box("coae")->text(), "0,2965");
    QCOMPARE(box("cok")->text(), "0,00086");
    QCOMPARE(box("cb")->text(), "0,379");
    QCOMPARE(box("itorvel")->text(), "0,52164");
    QCOMPARE(box("DS")->text(), "0,234");
    QCOMPARE(box("pesograni")->text(), "154");
    QCOMPARE(box("calibpoll")->text(), "0,30787401778");

    click("Command4");
    QCOMPARE(m_bed->messages.lines(), QStringList());
    // 300 / 25 + 1 = 13 distances, with the heading above and an empty spare row below: 15 rows. A
    // distance d is in row d / 25 + 1, so 100 m is row 5 and 300 m is row 13.
    QCOMPARE(grid()->rows(), 15);
    QCOMPARE(gridRow(1), (QStringList{" 0", " 0,00", " 850,0", " 2.788,7", " 368,4", " 3.612,5",
                                      " 0,000", "- 4,00", " 0,00", "-4,0", " 0"}));
    // At 100 m the table meets the entries again: the speed is back at the typed final velocity of
    // 780, reached at the end of the 100 m stretch, and the sight offset is 0,00 because the
    // zeroing distance is 100. The energy is 3.041,6 J rather than 3.042,0, so the speed behind
    // 780,0 is slightly lower than the rounded cell.
    QCOMPARE(gridRow(5), (QStringList{" 100", "- 7,20", " 780,0", " 2.558,9", " 310,2",
                                      " 3.041,6", " 0,123", " 0,00", "- 2,60", "1,0", " 52"}));
    QCOMPARE(gridRow(13), (QStringList{" 300", "- 73,13", " 656,7", " 2.154,5", " 219,9",
                                       " 2.156,3", " 0,403", "- 43,54", "- 24,86", "-39,1",
                                       " 157"}));
    QCOMPARE(gridRow(14), QStringList(11, QString()));
    QCOMPARE(box("GEE")->text(), "168,78");
    // These hidden boxes repeat cells of the table: the flight time is the one at 100 m, and poppo
    // is the site-angle offset at 300 m.
    QCOMPARE(box("tempovolo2")->text(), "0,123");
    QCOMPARE(box("poppo")->text(), "-39,1");
    QCOMPARE(box("riangolo")->text(), "30");
    QCOMPARE(label("Label34")->text(), "168,78");
    QCOMPARE(label("Label37")->text(), "30");
    QVERIFY(label("Label18")->isVisible());
    QVERIFY(label("Label36")->isVisible());
    QVERIFY(label("Label37")->isVisible());
}

// Altitude and temperature start filled, so the loop gets through its five entries without meeting
// their checks; they are then emptied one at a time.
void TraiettoriaWindowTest::coefficientChecksInOrder()
{
    // Each click stops at the first entry still missing; filling it moves to the next check.
    const QString missing = QStringLiteral("[Manca Numero] ");
    const struct
    {
        const char* entry;
        const char* text;
        QString message;
    } steps[] = {
        {"calib", "7,82", missing + "Bisogna indicare il calibro. (exclamation)"},
        {"peso", "10", missing + "Bisogna indicare il peso della palla. (exclamation)"},
        {"velini", "850", missing + "Bisogna indicare la velocità iniziale. (exclamation)"},
        {"velfini", "780", missing + "Bisogna indicare la velocità finale. (exclamation)"},
        {"tratto", "100",
         missing + "Bisogna indicare la lunghezza del tratto preso in considerazione. "
                   "(exclamation)"},
    };
    for (const auto& step : steps) {
        // Messages pile up in shown, so it is emptied before the click to leave that click's
        // message alone in the list.
        m_bed->messages.shown.clear();
        click("Command2");
        QCOMPARE(m_bed->messages.lines(), QStringList{step.message});
        QCOMPARE(box("coae")->text(), QString());
        type(step.entry, step.text);
    }
    // Altitude and temperature are checked even under the standard values.
    box("alt")->clear();
    m_bed->messages.shown.clear();
    click("Command2");
    QCOMPARE(m_bed->messages.lines(),
             QStringList{missing + "Bisogna indicare l'altitudine s.l.m.. (exclamation)"});
    QTest::keyClicks(box("alt"), "0");
    box("temp")->clear();
    m_bed->messages.shown.clear();
    click("Command2");
    QCOMPARE(m_bed->messages.lines(),
             QStringList{missing + "Bisogna indicare la temperatura. (exclamation)"});
    QTest::keyClicks(box("temp"), "20");
    m_bed->messages.shown.clear();
    click("Command2");
    QCOMPARE(m_bed->messages.lines(), QStringList());
    // The same figure as in wholeCase(), with the table entries still empty: the coefficients do
    // not depend on them.
    QCOMPARE(box("coae")->text(), "0,2965");

    // Velocities too close: the box names both causes, and the window is reset.
    type("velini", "855");
    type("velfini", "850");
    // The click into velfini has just emptied coae and DS. Both are filled again by hand so that
    // the reset has something to act on: coae must end empty, DS at 0,234.
    SetBoxText(box("coae"), "0,3");
    SetBoxText(box("DS"), "0,234");
    click("Command2");
    QCOMPARE(m_bed->messages.shown.back().message.title,
             "Impossibile eseguire il calcolo in maniera corretta!");
    QCOMPARE(m_bed->messages.shown.back().message.icon, Icon::Information);
    for (const char* emptied : {"velini", "velfini", "tratto", "coae", "cok", "cb", "itorvel"})
        QVERIFY2(box(emptied)->text().isEmpty(), emptied);
    QCOMPARE(box("DS")->text(), "0,234");
    QCOMPARE(box("pesograni")->text(), "154");
}

// The loop begins with the five entries Command2 needs in place but no coefficients. The angle is
// not among the steps, since an empty one still gives a table, as siteAngleLabels() shows.
void TraiettoriaWindowTest::trajectoryChecksInOrder()
{
    const QString warn = QStringLiteral("[Attenzione] ");
    // Each click stops at the first entry still missing; filling it moves to the next check.
    const struct
    {
        QString message;
        const char* entry; // what the user fills next; none: "Calcola Coeff."
        const char* text;
    } steps[] = {
        {warn + "Bisogna prima calcolare i coefficienti (exclamation)", nullptr, nullptr},
        {warn + "Bisogna prima indicare la distanza massima (exclamation)", "distmax", "300"},
        {warn + "Bisogna indicare la distanza di azzeramento (exclamation)", "azzera", "100"},
        {warn + "Bisogna indicare l'intervallo di calcolo in metri (exclamation)", "intervallo",
         "25"},
        {warn + "Bisogna indicare la velocità del vento. Per informazioni cliccare sul relativo "
                "pulsante.  (exclamation)",
         "velvento", "5"},
        {warn + "Bisogna indicare l'altezza dell'organo di mira rispetto all'asse della canna "
                "(exclamation)",
         "altottica", "40"},
    };
    type("calib", "7,82");
    type("peso", "10");
    type("velini", "850");
    type("velfini", "780");
    type("tratto", "100");
    for (const auto& step : steps) {
        m_bed->messages.shown.clear();
        click("Command4");
        QCOMPARE(m_bed->messages.lines(), QStringList{step.message});
        QCOMPARE(grid()->rows(), 18);
        // The first step has no entry to fill; what is missing there is the calculation itself.
        // Typing the later entries leaves the coefficients alone, or the first message would come
        // back.
        if (step.entry)
            type(step.entry, step.text);
        else
            click("Command2");
    }
    m_bed->messages.shown.clear();
    click("Command4");
    QCOMPARE(m_bed->messages.lines(), QStringList());
    QCOMPARE(grid()->rows(), 15);
}

// A step under 5 is corrected in the box, but that same click computes nothing: the grid keeps its
// 18 rows. On the next click the table runs from 0 to 300 by 5, which is 61 distances, plus
// heading and spare row: 63.
void TraiettoriaWindowTest::stepBelowFiveIsRepaired()
{
    typeRifleCase();
    click("Command2");
    type("intervallo", "4,99");
    click("Command4");
    QCOMPARE(m_bed->messages.lines(),
             QStringList{"[Attenzione] Intervallo minimo consigliato: Metri 5 (exclamation)"});
    QCOMPARE(box("intervallo")->text(), "5");
    QCOMPARE(grid()->rows(), 18);
    QCOMPARE(grid()->text(1, 0), QString());
    // The next click computes with 5.
    click("Command4");
    QCOMPARE(grid()->text(2, 0), " 5");
    QCOMPARE(grid()->rows(), 63);
}

// The status of an earlier save is set by hand, which needs no file. A new window has no
// coefficients, so the click is refused with one message, and the notice and picture must be gone
// all the same.
void TraiettoriaWindowTest::refusedClickClearsTheStatus()
{
    SetBoxText(label("Label27"), "Il file è stato salvato");
    control("Image3")->show();
    click("Command4");
    QCOMPARE(m_bed->messages.shown.size(), std::size_t(1));
    QCOMPARE(label("Label27")->text(), QString());
    QVERIFY(!control("Image3")->isVisible());
}

// Option2 comes after the typing because a click into velfini puts altitude and temperature back
// to 0 and 20. It empties those two boxes, so plain keys are enough to fill them.
void TraiettoriaWindowTest::clickIntoFinalVelocity()
{
    typeRifleCase();
    click("Option2");
    QTest::keyClicks(box("alt"), "500");
    QTest::keyClicks(box("temp"), "15");
    click("Command2");
    // Without this check the emptiness below would prove nothing, as coae also starts empty.
    QVERIFY(!box("coae")->text().isEmpty());
    click("velfini");
    for (const char* emptied : {"velfini", "itorvel", "coae", "cok", "cb", "DS"})
        QVERIFY2(box(emptied)->text().isEmpty(), emptied);
    for (const char* kept : {"calib", "peso", "velini", "tratto", "distmax", "azzera"})
        QVERIFY2(!box(kept)->text().isEmpty(), kept);
    // The atmosphere goes back to standard values even under manual settings.
    QCOMPARE(box("alt")->text(), "0");
    QCOMPARE(box("temp")->text(), "20");
    QVERIFY(qobject_cast<QRadioButton*>(control("Option2"))->isChecked());
    QCOMPARE(label("indic")->text(), "Dati immessi personalizzati ");
}

// Calculation, table and cartridge transfer come first so that the coefficients, GEE and the list
// labels hold something to lose. The transfer also sets calibind, which the typed case leaves out
// and the click must keep.
void TraiettoriaWindowTest::clickIntoCalibre()
{
    typeRifleCase();
    click("Command2");
    click("Command4");
    m_window->takeCartridge({"308 Win", "Marca", "Spitzer", "0,308", "150", "2820", "2533", "",
                             ""},
                            database::CartridgeList::Rifle);
    click("calib");
    for (const char* emptied : {"calib", "peso", "velini", "velfini", "tratto", "distmax",
                                "azzera", "intervallo", "velvento", "altottica", "GEE", "coae",
                                "cok", "cb", "itorvel", "DS"})
        QVERIFY2(box(emptied)->text().isEmpty(), emptied);
    for (const char* emptied : {"Label39", "Label25", "Label26", "Label27"})
        QVERIFY2(label(emptied)->text().isEmpty(), emptied);
    QVERIFY(!label("Label40")->isVisible());
    // Kept: the designation, the angle, the table and what it shows beneath.
    QCOMPARE(box("calibind")->text(), "308 Win");
    QCOMPARE(box("angolo")->text(), "30");
    QCOMPARE(label("Label34")->text(), "168,78");
    QVERIFY(label("Label18")->isVisible());
    QCOMPARE(grid()->text(1, 2), " 850,0");
    QCOMPARE(label("indic")->text(), "Dati immessi personalizzati ");
}

// Unlike velfini, tratto can be clicked without losing the coefficients, even though they were
// computed from its old value.
void TraiettoriaWindowTest::clickIntoStretchAndTableEntries()
{
    typeRifleCase();
    click("Command2");
    click("tratto");
    QCOMPARE(box("tratto")->text(), QString());
    QCOMPARE(box("coae")->text(), "0,2965");
    QCOMPARE(label("indic")->text(), "Dati immessi personalizzati ");
    // The custom-data text is already in the label, so a marker replaces it: if the click into
    // angolo wrote the text again, x would be lost.
    SetBoxText(label("indic"), "x");
    click("angolo");
    QCOMPARE(box("angolo")->text(), QString());
    QCOMPARE(box("distmax")->text(), "300");
    QCOMPARE(label("indic")->text(), "x");
}

// Clearing hangs on the mouse click, not on focus: moving through the boxes by keyboard must not
// cost the user the entries.
void TraiettoriaWindowTest::tabFocusDoesNotClear()
{
    typeRifleCase();
    box("velini")->setFocus();
    QTest::keyClick(box("velini"), Qt::Key_Tab);
    QCOMPARE(box("velfini")->text(), "780");
    QCOMPARE(box("calib")->text(), "7,82");
}

void TraiettoriaWindowTest::clearData()
{
    typeRifleCase();
    click("Command2");
    click("Command4");
    type("calibind", "308");
    click("Command1");
    // After clearing, the prompt has one blank more at its end than at start-up.
    QCOMPARE(label("indic")->text(), Prompt + ' ');
    // The grid ends at 15 rows, not at the 18 of a new window, and keeps its headings.
    QCOMPARE(grid()->rows(), 15);
    QCOMPARE(grid()->text(0, 1), "  Caduta in cm");
    QCOMPARE(grid()->text(1, 0), QString());
    for (const char* emptied : {"calib", "peso", "velini", "velfini", "tratto", "distmax",
                                "azzera", "intervallo", "velvento", "altottica", "calibind",
                                "marca", "ball", "GEE", "tempovolo2", "coae", "cok", "cb",
                                "itorvel", "DS"})
        QVERIFY2(box(emptied)->text().isEmpty(), emptied);
    QCOMPARE(box("angolo")->text(), "0");
    QCOMPARE(box("alt")->text(), "0");
    QCOMPARE(box("temp")->text(), "20");
    QCOMPARE(label("Label34")->text(), QString());
    QCOMPARE(label("Label37")->text(), QString());
    QVERIFY(label("Label37")->isVisible());
    QVERIFY(!label("Label36")->isVisible());
    QVERIFY(!label("Label18")->isVisible());
    // The hidden side values stay.
    QCOMPARE(box("calibpoll")->text(), "0,30787401778");
    // A save made after clearing still gives 0,308 inches and 154 grains next to empty metric
    // values, because these two survive.
    QCOMPARE(box("pesograni")->text(), "154");
    QCOMPARE(box("riangolo")->text(), "30");
}

// QTest finds this by its _data suffix and runs listButtons() once per row; the column names must
// match the QFETCH names there.
void TraiettoriaWindowTest::listButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("list");
    QTest::newRow("Elenco carabina") << "Command11" << "trova";
    QTest::newRow("Elenco pistola") << "Command6" << "trovapist";
}

// Both buttons clear the window and open their list. A computed table and a transferred cartridge
// come first, so that what is emptied and what stays can both be seen.
void TraiettoriaWindowTest::listButtons()
{
    QFETCH(QString, button);
    QFETCH(QString, list);
    typeRifleCase();
    click("Command2");
    click("Command4");
    m_window->takeCartridge({"308 Win", "Marca", "Spitzer", "0,308", "150", "2820", "2533", "",
                             ""},
                            database::CartridgeList::Rifle);
    click(button.toUtf8().constData());
    QCOMPARE(m_bed->opened, QStringList{list});
    QVERIFY(m_bed->windows.find(list)->isVisible());
    QCOMPARE(label("indic")->text(), "Dati prelevati dall'elenco ");
    QCOMPARE(grid()->rows(), 15);
    QCOMPARE(grid()->text(1, 0), QString());
    QCOMPARE(box("calib")->text(), QString());
    QCOMPARE(box("calibind")->text(), QString());
    QCOMPARE(box("angolo")->text(), "0");
    // Unlike "Cancella dati": the list labels stay, ready for the list's texts.
    QVERIFY(label("Label40")->isVisible());
    QCOMPARE(label("Label39")->text(), "0,308");
    QCOMPARE(label("Label25")->text(), "150");
    // "Cancella dati" empties this flight time; the list buttons leave it.
    QCOMPARE(box("tempovolo2")->text(), "0,123");
    QCOMPARE(label("Label26")->text(), QString());
}

// Option2 starts from empty boxes, Option1 from the standard 0 and 20; going back to Option1 must
// restore both figures.
void TraiettoriaWindowTest::options()
{
    click("Option2");
    QCOMPARE(box("alt")->text(), QString());
    QCOMPARE(box("temp")->text(), QString());
    click("Option1");
    QCOMPARE(box("alt")->text(), "0");
    QCOMPARE(box("temp")->text(), "20");
    // Keys: the altitude has no rule, the temperature turns a point into a comma.
    box("temp")->clear();
    QTest::keyClicks(box("temp"), "12.5");
    QCOMPARE(box("temp")->text(), "12,5");
}

void TraiettoriaWindowTest::siteAngleLabels()
{
    typeRifleCase();
    click("Command2");
    click("Command4");
    QVERIFY(label("Label36")->isVisible());
    // An empty angle leaves the labels as they are; "0" hides them.
    click("angolo");
    click("Command4");
    QVERIFY(label("Label36")->isVisible());
    QCOMPARE(label("Label37")->text(), QString());
    // An empty angle is computed like 0: the offset at 300 m goes from -39,1 to 0,0.
    QCOMPARE(grid()->text(13, 9), "0,0");
    type("angolo", "0");
    click("Command4");
    QVERIFY(!label("Label36")->isVisible());
    QVERIFY(!label("Label37")->isVisible());
    QCOMPARE(label("Label37")->text(), "0");
    QCOMPARE(grid()->text(13, 10), " 0");
}

void TraiettoriaWindowTest::shorterTableEmptiesOldRows()
{
    typeRifleCase();
    click("Command2");
    // 310 is not a multiple of 25, so the table goes on to the first step past it: 325 m, in row
    // 14.
    type("distmax", "310");
    click("Command4");
    QCOMPARE(grid()->text(14, 0), " 325");
    type("distmax", "300");
    click("Command4");
    QCOMPARE(grid()->rows(), 15);
    // Row 14 is now the spare row. It held 325 m a moment ago, so figures left over would show
    // here.
    QCOMPARE(gridRow(14), QStringList(11, QString()));
}

// Covers a cartridge handed over while the trajectory window is closed: the data must be there
// when it opens.
void TraiettoriaWindowTest::transferIntoClosedWindow()
{
    m_bed->windows.close("Traiettoria");
    // A deferred delete waits for an event loop, which does not run by itself inside a test
    // function, so the pending events are sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // get gives a window without showing it, and open later shows that very object; were a new one
    // made, the transferred data would be lost.
    auto* target = m_bed->windows.get<TraiettoriaWindow>("Traiettoria");
    QVERIFY(target);
    QVERIFY(!target->isVisible());
    target->takeCartridge({"308 Win", "RWS", "Spitzer", "0,308", "150", "2820", "2533", "2270",
                           "2025"},
                          database::CartridgeList::Rifle);
    m_window = qobject_cast<TraiettoriaWindow*>(m_bed->windows.open("Traiettoria"));
    QCOMPARE(m_window, target);
    QCOMPARE(box("calibind")->text(), "308 Win");
    QCOMPARE(box("marca")->text(), "RWS");
    QCOMPARE(box("ball")->text(), "Spitzer");
    // Imperial figures are converted on the way in: 0,308 x 25,4 = 7,8232 mm and 2820 x 0,3048 =
    // 859,536 m/s. For a rifle the final velocity is the seventh field, 2533 ft/s or 772,0584 m/s,
    // reached at 100 yards, which is 91,44 m.
    QCOMPARE(box("calib")->text(), "7,8232");
    QCOMPARE(box("peso")->text(), "9,7197");
    QCOMPARE(box("velini")->text(), "859,536");
    QCOMPARE(box("velfini")->text(), "772,0584");
    QCOMPARE(box("tratto")->text(), "91,44");
    QCOMPARE(label("Label26")->text(), "( 100 iarde )");
    QCOMPARE(label("Label39")->text(), "0,308");
    QCOMPARE(label("Label25")->text(), "150");
    QVERIFY(label("Label40")->isVisible());
    // Nothing else changes.
    QCOMPARE(label("indic")->text(), Prompt);
    QCOMPARE(box("angolo")->text(), "0");
    QCOMPARE(grid()->rows(), 18);
}

void TraiettoriaWindowTest::pistolAndDiameterTransfers()
{
    m_window->takeCartridge({"9 Para", "GECO", "FMJ", "0,355", "124", "1150", "1100", "1050",
                             "1000"},
                            database::CartridgeList::Pistol);
    // For a pistol the eighth field is used, not the seventh: 1050 x 0,3048 = 320,04 m/s, over 50
    // yards or 45,72 m. Taking 1100 would give 335,28.
    QCOMPARE(box("velfini")->text(), "320,04");
    QCOMPARE(box("tratto")->text(), "45,72");
    QCOMPARE(label("Label26")->text(), " ( 50 iarde )");
    // A figure that is not a number empties its box, so that the window's own check reports it.
    SetBoxText(box("peso"), "8");
    m_window->takeCartridge({"9 Para", "GECO", "FMJ", "0,355", "", "1150", "1100", "1050",
                             "1000"},
                            database::CartridgeList::Pistol);
    QCOMPARE(box("peso")->text(), "");
    QCOMPARE(label("Label25")->text(), "");
    // A diameter is taken over unconverted, so 7,21 stays 7,21, and the inch label keeps the last
    // cartridge's 0,355.
    m_window->takeDiameter({"7 mm", "7,21"});
    QCOMPARE(box("calibind")->text(), "7 mm");
    QCOMPARE(box("calib")->text(), "7,21");
    QCOMPARE(label("Label39")->text(), "0,355");
}

// Command3 closes the window under test, so its click comes last.
void TraiettoriaWindowTest::otherButtons()
{
    click("Command5");
    QCOMPARE(m_bed->opened, QStringList{"Vento"});
    click("Image2");
    QCOMPARE(m_bed->opened, (QStringList{"Vento", "aiutotraiet"}));
    m_bed->windows.open("Indice");
    click("Command8");
    QVERIFY(m_bed->windows.find("barra")->isVisible());
    QVERIFY(m_bed->windows.find("barra")->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!m_bed->windows.find("Indice"));
    QVERIFY(m_window->isVisible());
    click("Command3");
    // The closed window can no longer be found even before the object is deleted. The pending
    // delete is then sent and the pointer nulled, as nothing may use it after that.
    QVERIFY(!m_bed->windows.find("Traiettoria"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_window = nullptr;
}

// QTEST_MAIN supplies main() with the application object that widgets need, so these tests build
// into a program of their own.
QTEST_MAIN(TraiettoriaWindowTest)
#include "traiettoria_window_test.moc"
