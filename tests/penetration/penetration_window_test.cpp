#include "app/widgets/box_text.h"
#include "app/window_catalogue.h"
#include "core/twips.h"
#include "database/cartridge_transfer.h"
#include "database/windows/transfer_writer.h"
#include "penetration/windows/penetration_window.h"
#include "support/window_driver.h"
#include "support/window_test_bed.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTest>

#include <memory>
#include <utility>

namespace {

// The two prompts differ only in their blanks, and the comparisons are exact. The rifle window
// starts with this one, the pistol window with the wider one, and Command2 writes the wider one in
// both.
const QString Single =
    QStringLiteral("Immettere i propri dati o scegliere un proiettile dall'elenco");
const QString Wide =
    QStringLiteral("Immettere i propri dati o scegliere  un proiettile   dall'elenco");

// A cartridge of each list: the rifle record at 0, 100, 200 and 300 yards, the pistol record at
// 0, 25, 50 and 75 yards.
CartridgeRecord Pick(bool rifle)
{
    // Diameters are in inches and velocities in feet per second, and the windows show them
    // converted: 0,308 x 25,4 = 7,8232 and 2820 x 0,3048 = 859,536.
    if (rifle)
        return {".308 Win.", "Esempio", "Spitzer", "0,308", "150", "2820", "2533", "2263", "2009"};
    return {"9 mm Para", "Esempio", "FMJ", "0,355", "124", "1180", "1130", "1090", "1055"};
}

database::CartridgeList ListOf(bool rifle)
{
    return rifle ? database::CartridgeList::Rifle : database::CartridgeList::Pistol;
}

// What the list of the window's profile writes into it, straight from the lists' table.
Effects CartridgeWrites(bool rifle)
{
    // The rifle record is used for both windows and only the list differs. This is why the pistol
    // window is later expected to show 772,0584 under a caption of 25 yards.
    return database::CartridgeWrites(rifle ? "penetrazione" : "pistola", Pick(true),
                                     ListOf(rifle));
}

} // namespace

// The bed holds everything a test touches and is rebuilt for each test function and each data row,
// so no entry or message can leak from one to the next.
class PenetrationWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void designState_data();
    void designState();
    void wholeCase_data();
    void wholeCase();
    void keystrokes();
    void clickIntoFurtherVelocity();
    void clickIntoVelocita();
    void clickIntoPeso();
    void clickIntoCalibro_data();
    void clickIntoCalibro();
    void focusDoesNotClear();
    void tabOrder_data();
    void tabOrder();
    void clearProjectile_data();
    void clearProjectile();
    void clearAllAfterPick_data();
    void clearAllAfterPick();
    void projectileList_data();
    void projectileList();
    void cartridgeIntoClosedWindow_data();
    void cartridgeIntoClosedWindow();
    void pickFromElsewhereKeepsResults();
    void listTransfer_data();
    void listTransfer();
    void diameterTransfer();
    void ironResidualBoxesFormatTyping();
    void windowButtons_data();
    void windowButtons();
    void optionsAfterCalcola_data();
    void optionsAfterCalcola();
    void leadOnceOnly();
    void refusedBodyTypeKeepsCostWithTheButton();
    void residualFrames_data();
    void residualFrames();
    void residualClears();
    void placesWithinFrames_data();
    void placesWithinFrames();
    void fonts_data();
    void fonts();

private:
    void openWindow(const QString& kind);
    QWidget* control(const char* name) const { return FindControl(*m_window, name); }
    // Works for labels and entry boxes alike, so the tests need not know which kind of control
    // shows a value.
    QString text(const char* name) const { return BoxText(control(name)); }
    void click(const char* name) { ClickControl(*m_window, name); }
    void type(const char* name, const QString& keys) { TypeInto(*m_window, name, keys); }
    void typeCase();
    // Decided by the object name of the open window, so openWindow must have run before this is
    // asked.
    bool rifle() const { return m_window->objectName() == QStringLiteral("penetrazione"); }

    std::unique_ptr<WindowTestBed> m_bed;
    // Not owned here. The pointer is good only while the window exists; after a test closes the
    // window, openWindow has to set it again before any helper is used.
    QWidget* m_window = nullptr;
};

// Qt Test calls this before every test function and again for each row of its table.
void PenetrationWindowTest::init()
{
    m_bed = std::make_unique<WindowTestBed>();
    m_bed->add(AddPenetrationWindows);
    m_bed->addStandIns({"trova", "trovapist", "barra", "Indice", "aiutopenetraz"});
}

// The pointer is cleared together with the bed, whose windows it points into.
void PenetrationWindowTest::cleanup()
{
    m_bed.reset();
    m_window = nullptr;
}

void PenetrationWindowTest::openWindow(const QString& kind)
{
    m_window = m_bed->windows.open(kind);
    // A failing QVERIFY returns from this helper only; the calling test is marked as failed but
    // runs on to its next statement.
    QVERIFY(qobject_cast<PenetrationWindow*>(m_window));
    // Opening the window is itself recorded. Emptying the list here means later comparisons see
    // just the windows opened by the test's own clicks.
    m_bed->opened.clear();
}

// Both profiles type the worked case of their own window.
void PenetrationWindowTest::typeCase()
{
    // The decimals are typed with a point on purpose: the key handling has to turn it into the
    // comma that the calculations read.
    const QStringList entries = rifle()
        ? QStringList{"7.62", "150", "860", "780", "700", "620"}
        : QStringList{"9.02", "124", "360", "345", "330", "320"};
    const char* const boxes[] = {"calibro", "peso", "velocita", "velo100", "velo200", "velo300"};
    // The boxes are filled from first to last because a click into calibro or peso sets the
    // velocities back to "0", and one into velocita does so for the further velocities.
    for (int i = 0; i < 6; ++i)
        type(boxes[i], entries[i]);
}

// The two windows are not copies of each other. Captions, sizes, prompts and the control holding
// the first focus differ, down to "25m" without a blank and the colon after "m/s".
void PenetrationWindowTest::designState_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("label21");
    QTest::addColumn<QString>("la");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QSize>("size");
    QTest::newRow("rifle") << "penetrazione" << "Penetrazione calibri da carabina" << Single
                           << "100 m" << "Velocità limite sulla cute in m/s" << "calibro"
                           << QSize(763, 684);
    QTest::newRow("pistol") << "pistola" << "Penetrazione calibri da pistola" << Wide << "25m"
                            << "Velocità limite sulla cute in m/s:" << "Command13"
                            << QSize(781, 690);
}

void PenetrationWindowTest::designState()
{
    QFETCH(QString, kind);
    QFETCH(QString, caption);
    QFETCH(QString, prompt);
    QFETCH(QString, label21);
    QFETCH(QString, la);
    QFETCH(QString, focus);
    QFETCH(QSize, size);
    openWindow(kind);
    QCOMPARE(m_window->windowTitle(), caption);
    QCOMPARE(m_window->size(), size);
    // Velocities start at "0" and not empty, so a column that nobody fills in counts as unwanted
    // and not as missing.
    for (const char* velocity : {"velocita", "velo100", "velo200", "velo300"})
        QCOMPARE(text(velocity), QStringLiteral("0"));
    for (const char* empty : {"calibro", "peso", "speslegno", "spesferro", "calib", "ene", "pene",
                              "velolimite", "Label57", "Label64", "tipo", "Palla"})
        QCOMPARE(text(empty), QString());
    QCOMPARE(text("indic"), prompt);
    QCOMPARE(text("Label21"), label21);
    QCOMPARE(text("Label28"), QStringLiteral("0"));
    QCOMPARE(text("la"), la);
    // The caption is present from the start with a trailing blank, but hidden until a weight in
    // grams has been worked out.
    QCOMPARE(text("Label10"), QStringLiteral("Grammi "));
    QVERIFY(!control("Label10")->isVisible());
    // One button of each group is selected at the start: jacketed wood, the first body type and
    // the material behind the coefficient 1,63. The hidden boxes k and cost must already hold the
    // matching values, since "Calcola" uses them.
    for (const char* option : {"Option1", "Option3", "Option9"})
        QVERIFY(FindControl<QRadioButton>(*m_window, option)->isChecked());
    QCOMPARE(text("k"), QStringLiteral("1,63"));
    QCOMPARE(text("cost"), QStringLiteral("0,44"));
    QVERIFY(!control("k")->isVisible());
    QCOMPARE(m_window->focusWidget(), control(focus.toUtf8().constData()));
}

void PenetrationWindowTest::wholeCase_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("muzzle");  // ene, pene, cav, penef, penevar, peneco, peneos
    QTest::addColumn<QString>("grams");
    QTest::addColumn<QString>("label10");
    QTest::addColumn<QString>("threshold");
    // The rifle window rewrites the caption as "Grammi" when it calculates, while the pistol
    // window keeps the trailing blank of its design text.
    QTest::newRow("rifle") << "penetrazione"
        << QStringList{"366,515", "125,808", "59,015", "1,284", "54,874", "137,847", "359,195"}
        << "9,72" << "Grammi" << "27,865";
    QTest::newRow("pistol") << "pistola"
        << QStringList{"53,092", "20,102", "15,983", "0,244", "17,911", "54,405", "35,275"}
        << "8,03" << "Grammi " << "31,941";
}

void PenetrationWindowTest::wholeCase()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, muzzle);
    QFETCH(QString, grams);
    QFETCH(QString, label10);
    QFETCH(QString, threshold);
    openWindow(kind);
    typeCase();
    QCOMPARE(text("calibro"), rifle() ? QStringLiteral("7,62") : QStringLiteral("9,02"));
    // Command1 is "Calcola". It fills every result row in one go, using the body type and material
    // selected at that moment.
    click("Command1");
    QVERIFY(m_bed->messages.shown.empty());
    QStringList shown;
    for (const char* box : {"ene", "pene", "cav", "penef", "penevar", "peneco", "peneos"})
        shown << text(box);
    QCOMPARE(shown, muzzle);
    QCOMPARE(text("Label57"), grams);
    QCOMPARE(text("Label10"), label10);
    QVERIFY(control("Label10")->isVisible());
    QCOMPARE(text("velolimite"), threshold);
    // The last column of the last row is checked as well, which shows that the calculation ran
    // through the further velocities and not just the muzzle.
    QCOMPARE(text("peneos300"), rifle() ? QStringLiteral("176,006") : QStringLiteral("26,496"));
}

// A point, a minus and a letter all arrive as a comma, so "-5" becomes ",5".
void PenetrationWindowTest::keystrokes()
{
    openWindow(QStringLiteral("penetrazione"));
    type("calibro", QStringLiteral("7.62"));
    QCOMPARE(text("calibro"), QStringLiteral("7,62"));
    type("peso", QStringLiteral("-5"));
    QCOMPARE(text("peso"), QStringLiteral(",5"));
    // Backspace removes the 5 and leaves a single comma; the letter then adds another. Entries
    // without any digit can therefore be typed, and the calculations have to cope with them.
    QTest::keyClick(control("peso"), Qt::Key_Backspace);
    QTest::keyClick(control("peso"), Qt::Key_A);
    QCOMPARE(text("peso"), QStringLiteral(",,"));
}

// Clicking into a further velocity empties that box alone. Its neighbour and the results on
// display stay, including the value computed from the velocity just removed.
void PenetrationWindowTest::clickIntoFurtherVelocity()
{
    openWindow(QStringLiteral("penetrazione"));
    typeCase();
    click("Command1");
    click("velo200");
    QCOMPARE(text("velo200"), QString());
    QCOMPARE(text("velo300"), QStringLiteral("620"));
    QCOMPARE(text("ene200"), QStringLiteral("242,824"));
    // The emptied box is not read as 0: the calculation refuses and names the 200 metre column.
    click("Command1");
    QCOMPARE(m_bed->messages.lines(),
             QStringList{"[Manca Numero] Bisogna indicare la velocità a metri 200 o indicare il "
                         "numero 0 (exclamation)"});
}

// A click into the muzzle velocity reaches further: it empties the box, puts the other velocities
// back to "0" and clears the material row. Energy, bone and threshold keep their old values.
void PenetrationWindowTest::clickIntoVelocita()
{
    openWindow(QStringLiteral("pistola"));
    typeCase();
    click("Command1");
    click("velocita");
    QCOMPARE(text("velocita"), QString());
    QCOMPARE(text("velo100"), QStringLiteral("0"));
    QCOMPARE(text("velo300"), QStringLiteral("0"));
    QCOMPARE(text("penevar"), QString());
    QCOMPARE(text("penevar300"), QString());
    QCOMPARE(text("ene"), QStringLiteral("53,092"));
    QCOMPARE(text("peneos"), QStringLiteral("35,275"));
    QCOMPARE(text("velolimite"), QStringLiteral("31,941"));
}

// A click into the weight clears the grams and the main results but keeps the calibre, the
// cartridge name and the material row.
void PenetrationWindowTest::clickIntoPeso()
{
    openWindow(QStringLiteral("penetrazione"));
    // The entries come from a cartridge and not from the keyboard, so that calib has a name whose
    // survival can be checked.
    ApplyEffects(*m_window, CartridgeWrites(true), m_bed->messages);
    click("Command1");
    click("peso");
    for (const char* empty : {"peso", "Label57", "ene", "pene300", "cav", "penef100", "peneos",
                              "peneco300", "velolimite"})
        QCOMPARE(text(empty), QString());
    // Here velocita goes to "0" too, whereas a click into velocita itself leaves that box empty.
    for (const char* zero : {"velocita", "velo100", "velo200", "velo300"})
        QCOMPARE(text(zero), QStringLiteral("0"));
    QCOMPARE(text("calibro"), QStringLiteral("7,8232"));
    QCOMPARE(text("calib"), QStringLiteral(".308 Win."));
    QCOMPARE(text("indic"), Single);
    QVERIFY(!text("penevar").isEmpty());
}

void PenetrationWindowTest::clickIntoCalibro_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("label10");
    // The rifle window empties the caption beside the grams, the pistol window keeps it.
    QTest::newRow("rifle") << "penetrazione" << "";
    QTest::newRow("pistol") << "pistola" << "Grammi ";
}

// This click clears the most: the cartridge texts go along with the entries and main results, and
// the prompt changes to personal data.
void PenetrationWindowTest::clickIntoCalibro()
{
    QFETCH(QString, kind);
    QFETCH(QString, label10);
    openWindow(kind);
    ApplyEffects(*m_window, CartridgeWrites(rifle()), m_bed->messages);
    click("Command1");
    type("speslegno", QStringLiteral("10"));
    click("calibro");
    for (const char* empty : {"calibro", "peso", "calib", "marca", "ball", "Label57", "ene",
                              "cav300", "peneco", "velolimite"})
        QCOMPARE(text(empty), QString());
    for (const char* zero : {"velocita", "velo100", "velo200", "velo300"})
        QCOMPARE(text(zero), QStringLiteral("0"));
    QCOMPARE(text("indic"), QStringLiteral("Dati personali"));
    QCOMPARE(text("Label10"), label10);
    // Emptying the caption does not hide it; the rifle window shows a visible label without text.
    QVERIFY(control("Label10")->isVisible());
    // Material results, thicknesses and the yard captions stay.
    QVERIFY(!text("penevar").isEmpty());
    QCOMPARE(text("speslegno"), QStringLiteral("10"));
    QCOMPARE(text("Label20"), QStringLiteral("0 yd"));
    QCOMPARE(text("Label64"), QStringLiteral("Distanza in metri"));
}

// Clearing is tied to the mouse click and not to receiving the focus. Otherwise moving through the
// boxes with Tab would wipe the entries.
void PenetrationWindowTest::focusDoesNotClear()
{
    openWindow(QStringLiteral("penetrazione"));
    typeCase();
    // Qt gives a widget the keyboard focus only in the active window, so the window is activated
    // before setFocus and the Tab key.
    QApplication::setActiveWindow(m_window);
    control("calibro")->setFocus();
    QTest::keyClick(control("calibro"), Qt::Key_Tab);
    QCOMPARE(m_window->focusWidget(), control("peso"));
    QCOMPARE(text("peso"), QStringLiteral("150"));
    QCOMPARE(text("calibro"), QStringLiteral("7,62"));
}

void PenetrationWindowTest::tabOrder_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("order");
    // Both windows end with the nine material buttons in this order, which is neither the numeric
    // one nor that of their coefficients.
    const QStringList materials{"Option9", "Option7", "Option8", "Option12", "Option10",
                                "Option11", "Option13", "Option14", "Option6"};
    QTest::newRow("rifle") << "penetrazione"
        << QStringList{"calibro", "peso", "velocita", "velo100", "velo200", "velo300",
                       "Command1", "speslegno", "Command7", "spesferro", "Command8", "Command3",
                       "Command10", "Command9", "Command2", "Command5", "Command6", "Option3",
                       "Option4", "Option5", "Option1", "Option2", "Command11", "calib", "marca",
                       "ball", "Command13"} + materials;
    // The pistol window's own order, as odd as its users know it.
    QTest::newRow("pistol") << "pistola"
        << QStringList{"Command13", "Command10", "Option3", "Option4", "Option5", "Command9",
                       "Command3", "Command8", "Command6", "spesferro", "ball", "marca", "calib",
                       "Command11", "velo300", "velo200", "velo100", "Option1", "Option2",
                       "Command7", "Command5", "speslegno", "calibro", "peso", "Command1",
                       "Command2", "velocita"} + materials;
}

// The Tab chain among the controls that take the focus by Tab.
void PenetrationWindowTest::tabOrder()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, order);
    openWindow(kind);
    QStringList chain;
    QWidget* start = control(order.first().toUtf8().constData());
    QWidget* w = start;
    // The focus chain is a ring, so the walk ends when it returns to its start. The test comes
    // last in the loop because the two pointers are equal at the beginning.
    do {
        // Controls that cannot be reached by Tab, are hidden or are absent from the expected list
        // are passed over, so only the relative order of the listed ones is compared.
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && order.contains(w->objectName()))
            chain << w->objectName();
        w = w->nextInFocusChain();
    } while (w != start);
    QCOMPARE(chain, order);
}

void PenetrationWindowTest::clearProjectile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("rifle") << "penetrazione";
    QTest::newRow("pistol") << "pistola";
}

// Command2 clears the projectile and its results, the material row included, but leaves the
// residual frames alone.
void PenetrationWindowTest::clearProjectile()
{
    QFETCH(QString, kind);
    openWindow(kind);
    typeCase();
    click("Command1");
    type("spesferro", QStringLiteral("1"));
    // Written directly, because only a value in the box is needed and not a real calculation. The
    // box formats it on arrival, so "5" reads back as "5,000" below.
    SetBoxText(control("velores"), QStringLiteral("5"));
    click("Command2");
    for (const char* empty : {"calibro", "peso", "Label57", "ene", "peneos300", "penevar",
                              "penevar300", "velolimite"})
        QCOMPARE(text(empty), QString());
    QCOMPARE(text("velocita"), QStringLiteral("0"));
    // Both windows write the prompt with the wider blanks; Label10 and the residuals stay.
    QCOMPARE(text("indic"), Wide);
    QVERIFY(control("Label10")->isVisible());
    QCOMPARE(text("spesferro"), QStringLiteral("1"));
    QCOMPARE(text("velores"), QStringLiteral("5,000"));
}

void PenetrationWindowTest::clearAllAfterPick_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("captions");  // Label20..23, Label28, Label53..56
    QTest::newRow("rifle") << "penetrazione"
        << QStringList{"0 m", "100 m", "200 m", "300 m", "0 m", "0 m", "100 m", "200 m", "300 m"};
    // The missing blanks in "50m" and "75m" belong to the expected texts and are compared as they
    // stand. Label21 also changes here, from "25m" in the fresh window to "25 m".
    QTest::newRow("pistol") << "pistola"
        << QStringList{"0 m", "25 m", "50m", "75 m", "0 m", "0 m", "25 m", "50 m", "75m"};
}

void PenetrationWindowTest::clearAllAfterPick()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, captions);
    openWindow(kind);
    // The cartridge switches the distance captions to yards, which gives Command10 something to
    // restore; in a fresh window most metre captions would pass unchanged.
    ApplyEffects(*m_window, CartridgeWrites(rifle()), m_bed->messages);
    click("Command1");
    type("speslegno", QStringLiteral("10"));
    QTest::mouseClick(FindControl<QRadioButton>(*m_window, "Option6"), Qt::LeftButton);
    click("Command10");
    QStringList shown;
    for (const char* label : {"Label20", "Label21", "Label22", "Label23", "Label28", "Label53",
                              "Label54", "Label55", "Label56"})
        shown << text(label);
    QCOMPARE(shown, captions);
    for (const char* empty : {"calibro", "calib", "Label57", "ene", "penevar", "speslegno",
                              "velorel", "eneferes300", "Label64", "Label65", "Label67"})
        QCOMPARE(text(empty), QString());
    QCOMPARE(text("velo300"), QStringLiteral("0"));
    // Unlike Command2, this button hides the caption again and gives each window back its own
    // prompt.
    QVERIFY(!control("Label10")->isVisible());
    QCOMPARE(text("indic"), rifle() ? Single : Wide);
    // The selected buttons survive: the material stays at Option6 rather than returning to
    // Option9.
    QVERIFY(FindControl<QRadioButton>(*m_window, "Option6")->isChecked());
    QVERIFY(FindControl<QRadioButton>(*m_window, "Option3")->isChecked());
}

void PenetrationWindowTest::projectileList_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("list");
    QTest::newRow("rifle") << "penetrazione" << "trova";
    QTest::newRow("pistol") << "pistola" << "trovapist";
}

void PenetrationWindowTest::projectileList()
{
    QFETCH(QString, kind);
    QFETCH(QString, list);
    openWindow(kind);
    typeCase();
    click("Command1");
    // Kept for comparison, because opening the list clears the other results but must leave the
    // material row.
    const QString material = text("penevar");
    click("Command11");
    QCOMPARE(m_bed->opened, QStringList{list});
    QVERIFY(m_bed->windows.find(list)->isVisible());
    // The muzzle velocity is left empty and not "0", while the further ones go back to "0". A
    // calculation started without picking a cartridge is thereby refused at this box.
    QCOMPARE(text("velocita"), QString());
    QCOMPARE(text("velo100"), QStringLiteral("0"));
    QCOMPARE(text("calibro"), QString());
    QCOMPARE(text("ene"), QString());
    QCOMPARE(text("penevar"), material);
    QCOMPARE(text("indic"), QStringLiteral("Dati prelevati dall'elenco"));
    QVERIFY(control("Label10")->isVisible());
    // No pick, and the entries reached without a click (a click would set velocita to "0"):
    // typing only the calibre and the weight stops at the empty muzzle velocity.
    QTest::keyClicks(control("calibro"), QStringLiteral("7,62"));
    QTest::keyClicks(control("peso"), QStringLiteral("150"));
    click("Command1");
    QCOMPARE(m_bed->messages.lines(),
             QStringList{"[Manca Numero] Bisogna indicare la velocità iniziale (exclamation)"});
}

void PenetrationWindowTest::cartridgeIntoClosedWindow_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("rifle") << "penetrazione";
    QTest::newRow("pistol") << "pistola";
}

// A list writes into a window that is not open: it is created hidden and shows the values when
// opened; the grams format themselves.
void PenetrationWindowTest::cartridgeIntoClosedWindow()
{
    QFETCH(QString, kind);
    // get creates the window without showing it, unlike open, and find merely looks for one that
    // already exists.
    QWidget* hidden = m_bed->windows.get(kind);
    QVERIFY(hidden && !hidden->isVisible());
    ApplyEffects(*hidden, CartridgeWrites(kind == QStringLiteral("penetrazione")), m_bed->messages);
    openWindow(kind);
    // Opening must show the very widget that was written to. A newly built window would have lost
    // the values.
    QCOMPARE(m_window, hidden);
    QVERIFY(m_window->isVisible());
    QCOMPARE(text("Label57"), QStringLiteral("9,72"));
    QCOMPARE(text("velo100"), QStringLiteral("772,0584"));
    QCOMPARE(text("Label41"), rifle() ? QStringLiteral("100 yd") : QStringLiteral("25 yd"));
    QCOMPARE(text("indic"), rifle() ? Single : Wide);
    click("Command1");
    QVERIFY(m_bed->messages.shown.empty());
    // The same for both kinds, because both received the rifle cartridge. It differs a little from
    // the typed case, as 2820 feet per second are 859,536 metres per second and not 860.
    QCOMPARE(text("ene"), QStringLiteral("366,120"));
}

// Writing a cartridge into an open window replaces the entries and nothing else. The old energy
// stays on display until the next "Calcola", and the prompt keeps the text set while typing.
void PenetrationWindowTest::pickFromElsewhereKeepsResults()
{
    openWindow(QStringLiteral("penetrazione"));
    typeCase();
    click("Command1");
    ApplyEffects(*m_window, CartridgeWrites(true), m_bed->messages);
    QCOMPARE(text("ene"), QStringLiteral("366,515"));
    QCOMPARE(text("indic"), QStringLiteral("Dati personali"));
    QCOMPARE(text("calibro"), QStringLiteral("7,8232"));
}

void PenetrationWindowTest::listTransfer_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("open");
    QTest::addColumn<QStringList>("entries");  // calibro, peso, velocita .. velo300, Label57
    QTest::addColumn<QStringList>("captions");  // Label21, Label65, Label66, Label67
    // Each figure is the cartridge record converted to metric: 2533 x 0,3048 = 772,0584, and 150
    // grains appear as 9,72 grams.
    const QStringList rifle{"7,8232", "150", "859,536", "772,0584", "689,7624", "612,3432", "9,72"};
    // Distances are converted as well, 100 yards being 91,44 metres. The blank after "91,44 m" is
    // part of the caption.
    const QStringList rifleCaptions{"100 yd", "91,44 m ", "182,88 m", "274,32 m"};
    const QStringList pistol{"9,017", "124", "359,664", "344,424", "332,232", "321,564", "8,03"};
    const QStringList pistolCaptions{"25 yd", "22,86 m ", "45,72 m", "68,58 m"};
    QTest::newRow("rifle, open") << "penetrazione" << true << rifle << rifleCaptions;
    QTest::newRow("rifle, closed") << "penetrazione" << false << rifle << rifleCaptions;
    QTest::newRow("pistol, open") << "pistola" << true << pistol << pistolCaptions;
    QTest::newRow("pistol, closed") << "pistola" << false << pistol << pistolCaptions;
}

// "Preleva i dati" of a list writes through the registry into the window of its profile only;
// a closed window is created hidden and shows the values when opened.
void PenetrationWindowTest::listTransfer()
{
    QFETCH(QString, kind);
    QFETCH(bool, open);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, captions);
    const bool rifleList = kind == QStringLiteral("penetrazione");
    // For the closed rows the window must not exist yet, so that the transfer itself has to create
    // it.
    if (open)
        openWindow(kind);
    WriteIntoTargets(database::CartridgeTransfer(Pick(rifleList), ListOf(rifleList)),
                     m_bed->context);
    const QString other = rifleList ? QStringLiteral("pistola") : QStringLiteral("penetrazione");
    // find does not create anything, so a null result proves that the transfer left the other
    // profile's window alone.
    QVERIFY(!m_bed->windows.find(other));
    QWidget* written = m_bed->windows.find(kind);
    QVERIFY(written);
    QCOMPARE(written->isVisible(), open);
    openWindow(kind);
    QCOMPARE(m_window, written);
    QStringList shown;
    for (const char* box : {"calibro", "peso", "velocita", "velo100", "velo200", "velo300",
                            "Label57"})
        shown << text(box);
    QCOMPARE(shown, entries);
    QCOMPARE(text("calib"), QString::fromStdString(Pick(rifleList).calibre));
    QCOMPARE((QStringList{text("Label21"), text("Label65"), text("Label66"), text("Label67")}),
             captions);
    QCOMPARE(text("Label20"), QStringLiteral("0 yd"));
    QCOMPARE(text("Label64"), QStringLiteral("Distanza in metri"));
    QCOMPARE(text("indic"), rifleList ? Single : Wide);
    // The transfer fills in the grams but does not show the caption beside them; that happens with
    // "Calcola".
    QVERIFY(!control("Label10")->isVisible());
    click("Command1");
    QVERIFY(m_bed->messages.shown.empty());
    QVERIFY(!text("peneos300").isEmpty());
}

// A diameter concerns both profiles: unlike a cartridge it goes into the open pistol window and
// also creates the rifle window, which stays hidden.
void PenetrationWindowTest::diameterTransfer()
{
    openWindow(QStringLiteral("pistola"));
    WriteIntoTargets(database::DiameterTransfer({".357 Magnum", "9,07"}), m_bed->context);
    QCOMPARE(text("calibro"), QStringLiteral("9,07"));
    QCOMPARE(text("calib"), QStringLiteral(".357 Magnum"));
    // A diameter brings no velocities or distances, so the captions remain in metres and the
    // velocities at "0".
    QCOMPARE(text("Label20"), QStringLiteral("0 m"));
    QCOMPARE(text("velocita"), QStringLiteral("0"));
    QWidget* rifleWindow = m_bed->windows.find(QStringLiteral("penetrazione"));
    QVERIFY(rifleWindow && !rifleWindow->isVisible());
    QCOMPARE(BoxText(FindControl(*rifleWindow, "calibro")), QStringLiteral("9,07"));
}

void PenetrationWindowTest::ironResidualBoxesFormatTyping()
{
    openWindow(QStringLiteral("penetrazione"));
    auto* velores = FindControl<QLineEdit>(*m_window, "velores");
    QVERIFY(!velores->isReadOnly());
    QTest::mouseClick(velores, Qt::LeftButton);
    QTest::keyClick(velores, Qt::Key_5);
    // The box formats after each key, so a single 5 already reads as a full number with three
    // decimals.
    QCOMPARE(velores->text(), QStringLiteral("5,000"));
    QVERIFY(FindControl<QLineEdit>(*m_window, "pene")->isReadOnly());
    // Text that is not a number has to pass the formatting unchanged, or the word for a stopped
    // bullet would be lost.
    SetBoxText(control("velorel200"), QStringLiteral("stopped"));
    QCOMPARE(text("velorel200"), QStringLiteral("stopped"));
    // Column-0 masks differ by profile below 1.
    SetBoxText(control("pene"), QStringLiteral("0,5"));
    QCOMPARE(text("pene"), QStringLiteral(",500"));
}

void PenetrationWindowTest::windowButtons_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("rifle") << "penetrazione";
    QTest::newRow("pistol") << "pistola";
}

void PenetrationWindowTest::windowButtons()
{
    QFETCH(QString, kind);
    // Opened first so that Command13 has a window to close. openWindow then clears the record,
    // which keeps "Indice" out of the list compared below.
    m_bed->windows.open(QStringLiteral("Indice"));
    openWindow(kind);
    if (!rifle()) {
        // The counterpart of the rifle check: the pistol window keeps the leading zero, "0,500"
        // against ",500".
        SetBoxText(control("pene"), QStringLiteral("0,5"));
        QCOMPARE(text("pene"), QStringLiteral("0,500"));
    }
    click("Command9");
    QCOMPARE(m_bed->printer.images.size(), std::size_t{1});
    click("Command13");
    QVERIFY(m_bed->windows.find(QStringLiteral("barra")));
    QVERIFY(!m_bed->windows.find(QStringLiteral("Indice")));
    QCOMPARE(control("Image2")->toolTip(), QStringLiteral("Cliccare per informazioni"));
    click("Image2");
    // The second click must not open the help again, so its name appears just once in the record.
    click("Image2");
    QCOMPARE(m_bed->opened, (QStringList{"barra", "aiutopenetraz"}));
    typeCase();
    click("Command3");
    QVERIFY(!m_bed->windows.find(kind));
    // Runs deletions that were postponed to the event loop, which the test does not enter by
    // itself. The old window is then really gone and the next open has to build a new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    openWindow(kind);
    QCOMPARE(text("calibro"), QString());
    // The case typed before closing is not remembered; the window comes back in its design state.
    QCOMPARE(text("velocita"), QStringLiteral("0"));
}

// The figures follow from the first calculation. For the rifle, lead wood is 125,808 x 0,8 =
// 100,646, bone is 359,195 x 0,15 / 0,44 = 122,453 and steel is 54,874 x 0,016 / 1,63 = 0,539.
void PenetrationWindowTest::optionsAfterCalcola_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("lead");     // pene after "Piombo (Ogivale)"
    QTest::addColumn<QString>("bone");     // peneos after "Piombo Wad cutter"
    QTest::addColumn<QString>("steel");    // penevar after "Acciaio"
    QTest::newRow("rifle") << "penetrazione" << "100,646" << "122,453" << "0,539";
    QTest::newRow("pistol") << "pistola" << "16,082" << "12,026" << "0,176";
}

void PenetrationWindowTest::optionsAfterCalcola()
{
    QFETCH(QString, kind);
    QFETCH(QString, lead);
    QFETCH(QString, bone);
    QFETCH(QString, steel);
    openWindow(kind);
    typeCase();
    click("Command1");
    const QString jacketed = text("pene");
    click("Option2");
    QCOMPARE(text("pene"), lead);
    click("Option1");
    QCOMPARE(text("pene"), jacketed);
    click("Option5");
    QCOMPARE(text("cost"), QStringLiteral("0,15"));
    QCOMPARE(text("peneos"), bone);
    // Every body type and material in turn: its coefficient, and its own values.
    QStringList bones, materials;
    // Writing out the first pair fixes the element type, so the others can be plain braces.
    for (const auto& [option, coefficient] : {std::pair{"Option3", "0,44"}, {"Option4", "0,3"},
                                              {"Option5", "0,15"}}) {
        click(option);
        QCOMPARE(text("cost"), QString::fromUtf8(coefficient));
        bones << text("peneos100");
    }
    // Steel comes last and Option5 ended the loop before, so the muzzle values checked after the
    // loops belong to known selections.
    for (const auto& [option, coefficient] :
         {std::pair{"Option7", "0,64"}, {"Option8", "0,94"}, {"Option9", "1,63"},
          {"Option10", "2,29"}, {"Option11", "3"}, {"Option12", "0,336"}, {"Option13", "4,565"},
          {"Option14", "5,87"}, {"Option6", "0,016"}}) {
        click(option);
        QCOMPARE(text("k"), QString::fromUtf8(coefficient));
        materials << text("penevar200");
    }
    // A set drops duplicates, so its size shows that every option gave a value of its own: three
    // for bone, nine for the materials.
    QCOMPARE(QSet<QString>(bones.begin(), bones.end()).size(), 3);
    QCOMPARE(QSet<QString>(materials.begin(), materials.end()).size(), 9);
    QCOMPARE(text("peneos"), bone);
    QCOMPARE(text("penevar"), steel);
    QVERIFY(m_bed->messages.shown.empty());
    // "Calcola" keeps the selections and uses their coefficients; the wood values are jacketed.
    click("Option2");
    click("Command1");
    QVERIFY(FindControl<QRadioButton>(*m_window, "Option2")->isChecked());
    QCOMPARE(text("pene"), jacketed);
    QCOMPARE(text("peneos"), bone);
    QCOMPARE(text("penevar"), steel);
}

// Clicking the lead option that is already selected does not lower the values again.
void PenetrationWindowTest::leadOnceOnly()
{
    openWindow(QStringLiteral("penetrazione"));
    typeCase();
    click("Command1");
    click("Option2");
    const QString once = text("pene");
    // The lead calculation lowers the row on display, so running it again would turn 100,646 into
    // 80,517. The window has to ignore a click that changes no selection.
    click("Option2");
    QCOMPARE(text("pene"), once);
}

void PenetrationWindowTest::refusedBodyTypeKeepsCostWithTheButton()
{
    openWindow(QStringLiteral("penetrazione"));
    // The calibre is still empty, so the calculation is refused, yet the button stays selected and
    // cost already holds its coefficient.
    click("Option4");
    QCOMPARE(m_bed->messages.lines(),
             QStringList{"[Manca Numero] Bisogna indicare il diametro del calibro (exclamation)"});
    QVERIFY(FindControl<QRadioButton>(*m_window, "Option4")->isChecked());
    QCOMPARE(text("cost"), QStringLiteral("0,3"));
    typeCase();
    click("Command1");
    // "Calcola" reads the coefficient left by the refused click: with 0,44 this would be 359,195.
    QCOMPARE(text("peneos"), QStringLiteral("244,906"));
}

void PenetrationWindowTest::residualFrames_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("rifle") << "penetrazione";
    QTest::newRow("pistol") << "pistola";
}

// Command7 works the wood frame and Command8 the iron one. A refusal at any stage leaves the
// frame's boxes as they were.
void PenetrationWindowTest::residualFrames()
{
    QFETCH(QString, kind);
    openWindow(kind);
    type("speslegno", QStringLiteral("5"));
    click("Command7");
    QCOMPARE(m_bed->messages.lines(),
             QStringList{"[Manca Numero] Bisogna prima eseguire i calcoli (exclamation)"});
    typeCase();
    click("Command1");
    // A board thicker than the muzzle penetration is refused and leaves the boxes.
    type("speslegno", QStringLiteral("500"));
    click("Command7");
    QCOMPARE(m_bed->messages.lines().last(),
             QStringLiteral("[Attenzione] Valore eccessivo  (exclamation)"));
    QCOMPARE(text("velorel"), QString());
    type("speslegno", QStringLiteral("10"));
    click("Command7");
    QCOMPARE(text("velorel"), rifle() ? QStringLiteral("813,804") : QStringLiteral("227,552"));
    QVERIFY(!text("eneresle300").isEmpty());
    // A plate of 0 is a valid thickness and not a missing one. The result lies close to the
    // entered velocity, 860,322 for 860 and 359,961 for 360.
    type("spesferro", QStringLiteral("0"));
    click("Command8");
    QCOMPARE(text("velores"), rifle() ? QStringLiteral("860,322") : QStringLiteral("359,961"));
    // A weight emptied from the keyboard after "Calcola" is refused; the boxes stay.
    const QString before = text("eneferes");
    QLineEdit* peso = FindControl<QLineEdit>(*m_window, "peso");
    // The focus is set by code because a mouse click into peso would also clear the main results,
    // and the refusal would then have another cause.
    peso->setFocus();
    peso->selectAll();
    QTest::keyClick(peso, Qt::Key_Backspace);
    click("Command8");
    QCOMPARE(m_bed->messages.lines().last(),
             QStringLiteral("[Manca Numero] Bisogna indicare il peso (exclamation)"));
    QCOMPARE(text("eneferes"), before);
}

// Each frame can be cleared alone and in more than one way: Command5 empties the wood frame, and a
// click into the iron thickness empties the iron frame, thickness included.
void PenetrationWindowTest::residualClears()
{
    openWindow(QStringLiteral("penetrazione"));
    typeCase();
    click("Command1");
    type("speslegno", QStringLiteral("10"));
    click("Command7");
    type("spesferro", QStringLiteral("0,5"));
    click("Command8");
    click("Command5");
    QCOMPARE(text("velorel"), QString());
    QCOMPARE(text("eneresle300"), QString());
    QCOMPARE(text("speslegno"), QString());
    QVERIFY(!text("velores").isEmpty());
    click("spesferro");
    QCOMPARE(text("velores"), QString());
    QCOMPARE(text("eneferes300"), QString());
    QCOMPARE(text("spesferro"), QString());
    // The main results are not touched by either frame.
    QCOMPARE(text("pene"), QStringLiteral("125,808"));
}

void PenetrationWindowTest::placesWithinFrames_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QPoint>("twips");  // left, top within its frame
    for (const char* kind : {"penetrazione", "pistola"}) {
        // Adds one row for a control and puts the window's kind into its name, so a failure tells
        // which of the two windows is off.
        const auto row = [&](const char* control, int left, int top) {
            QTest::addRow("%s %s", kind, control)
                << QString::fromUtf8(kind) << QString::fromUtf8(control) << QPoint(left, top);
        };
        // The distance captions stand in their own rows, a little below their boxes.
        row("Label20", 6720, 840);
        row("Label23", 9960, 840);
        row("Label28", 1080, 1200);
        row("Label31", 4320, 1200);
        row("Label40", 6720, 1200);
        // The same place as Label28 is no clash: positions count from the frame that holds the
        // control, and these labels stand in different frames.
        row("Label36", 1080, 1200);
        row("Label39", 4320, 1200);
        row("Label53", 1080, 1800);
        row("Label56", 4320, 1800);
        row("Label24", 840, 960);
        row("Label50", 4080, 960);
        row("Label25", 240, 480);
        row("la", 1080, 2160);
        row("pene", 6720, 480);
        row("velorel", 1080, 840);
    }
}

void PenetrationWindowTest::placesWithinFrames()
{
    QFETCH(QString, kind);
    QFETCH(QString, control);
    QFETCH(QPoint, twips);
    openWindow(kind);
    // The fetched column is also called control and hides the method of that name, so the method
    // has to be reached through this.
    QCOMPARE(this->control(control.toUtf8().constData())->pos(),
             QPoint(tw(twips.x()), tw(twips.y())));
}

void PenetrationWindowTest::fonts_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("points");
    for (const char* kind : {"penetrazione", "pistola"}) {
        QTest::addRow("%s title", kind) << kind << "Label4" << "MS Sans Serif" << 9.75;
        QTest::addRow("%s remark", kind) << kind << "Label68" << "Arial" << 8.25;
        QTest::addRow("%s heading", kind) << kind << "Label72" << "MS Sans Serif" << 8.25;
    }
}

void PenetrationWindowTest::fonts()
{
    QFETCH(QString, kind);
    QFETCH(QString, control);
    QFETCH(QString, family);
    QFETCH(double, points);
    openWindow(kind);
    const QFont font = this->control(control.toUtf8().constData())->font();
    // family returns the name that was asked for, even on a system that substitutes another font,
    // so the check does not depend on the fonts installed.
    QCOMPARE(font.family(), family);
    // The sizes have fractions, which pointSize would round to a whole number.
    QCOMPARE(font.pointSizeF(), points);
}

// Creates the application object that widgets need before the first window is built.
QTEST_MAIN(PenetrationWindowTest)
#include "penetration_window_test.moc"
