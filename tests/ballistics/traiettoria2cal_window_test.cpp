/*
 * Drives the window that compares two projectiles as a user would, by clicks and typed keys, and
 * checks texts, colours, messages, saved bytes and printed lines against fixed expected values. A
 * fresh ShellFixture is made for each test; it opens the window and records the message boxes and
 * print jobs. Many tests fill in the same set of entries, then click Command2 for the coefficients
 * and Command4 for the table, in that order. The save and print tests use a shorter table of 50 m,
 * whose contents are written out in full.
 */
#include "app/shell_fixture.h"
#include "app/widgets/entry_box.h"
#include "app/widgets/result_grid.h"
#include "ballistics/windows/traiettoria2cal_window.h"

#include "support/read_only_folder.h"
#include "support/window_driver.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <memory>

namespace {

const QString Prompt =
    QStringLiteral("Immettere i propri dati o scegliere  un proiettile  dall'elenco");
const QColor Orange{254, 243, 201};
const QColor LightBlue{228, 244, 252};

// Runs of spaces are part of the saved layout, and a count is easier to check than a long literal.
// This one makes bytes for the file; Q makes text for the printed lines.
QByteArray B(int count)
{
    return QByteArray(count, ' ');
}

QString Q(int count)
{
    return QString(count, QLatin1Char(' '));
}

// The comparison over 50 m: three table rows and one empty row under the headings.
const QByteArray GridBytes =
    "  Distanza in metri\t  Caduta in cm P1\t  Caduta in cm P2\t  Velocit\xE0 in m/s P1\t"
    "  Velocit\xE0 in m/s P2\t  Energia in Kgm P1\t  Energia in Kgm P2\t Scarto di mira cm P1\t"
    " Scarto di mira cm P2\tIndice TKO P1\tIndice TKO P2\r"
    " 0\t 0,00\t 0,00\t 850,\t 360,\t 368,37\t 52,86\t- 4,00\t- 4,00\t18,99\t7,42\r"
    " 25\t- 0,43\t- 2,51\t 831,92\t 330,\t 352,87\t 44,42\t- 1,63\t 6,59\t18,59\t6,80\r"
    " 50\t- 1,75\t- 10,66\t 814,22\t 302,51\t 338,02\t 37,33\t- 0,15\t 11,54\t18,19\t6,24\r"
    "\t\t\t\t\t\t\t\t\t\t";

// A working directory of its own for each test that saves.
struct ScratchFolder
{
    // Members are initialised in the order they are declared, so the temporary directory exists
    // and the old path has been read before the body changes directory.
    ScratchFolder() : previous(QDir::currentPath()) { QDir::setCurrent(folder.path()); }
    // Runs before the members are destroyed, so the process has left the directory by the time
    // QTemporaryDir removes it. Without this the next test would start in a folder that is gone.
    ~ScratchFolder() { QDir::setCurrent(previous); }
    [[nodiscard]] QByteArray saved() const
    {
        QFile file(QDir(folder.path()).filePath(QStringLiteral("Traiettoria2p.xls")));
        // The marker keeps an absent file apart from an empty one when a comparison fails.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }
    QTemporaryDir folder;
    QString previous;
};

} // namespace

class Traiettoria2calWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void startUp();
    void wholeComparison();
    void coefficientChecksAlternate();
    void closeVelocitiesResetOneProjectile();
    void tableChecks();
    void clickIntoSecondCalibre();
    void clickIntoSecondFinalVelocityKeepsTheOrigin();
    void clickIntoStretchAndTableEntries();
    void tabFocusDoesNotClear();
    void clearData();
    void listButton();
    void shorterTableEmptiesOldRows();
    void transferIntoClosedWindow();
    void transferKeepsOldResults();
    void keystrokeRules();
    void otherButtons();
    void saveComparison();
    void printComparison();
    void outputsBeforeAnyTable();
    void saveIntoReadOnlyFolder();
    void printWithoutPrinter();

private:
    void typeAndComputeShortComparison();
    QWidget* control(const char* name) const;
    QLineEdit* box(const char* name) const;
    QString text(const char* name) const;
    ResultGrid* grid() const;
    void click(const char* name);
    void type(const char* name, const QString& text);
    void typeComparison();
    QStringList gridRow(int row) const;

    ShellFixture* m_shell = nullptr;
    Traiettoria2calWindow* m_window = nullptr;
};

void Traiettoria2calWindowTest::init()
{
    m_shell = new ShellFixture;
    m_window = qobject_cast<Traiettoria2calWindow*>(m_shell->windows.open("traiettoria2cal"));
    // A failed check in init makes Qt Test skip the test function, so the tests can use m_window
    // without checking it again.
    QVERIFY(m_window);
}

void Traiettoria2calWindowTest::cleanup()
{
    delete m_shell;
    m_window = nullptr;
}

QWidget* Traiettoria2calWindowTest::control(const char* name) const
{
    return FindControl(*m_window, name);
}

QLineEdit* Traiettoria2calWindowTest::box(const char* name) const
{
    return qobject_cast<QLineEdit*>(control(name));
}

QString Traiettoria2calWindowTest::text(const char* name) const
{
    // Labels are tried first and other names are taken as line edits, so the name must belong to
    // one of these two kinds.
    if (auto* label = qobject_cast<QLabel*>(control(name)))
        return label->text();
    return box(name)->text();
}

ResultGrid* Traiettoria2calWindowTest::grid() const
{
    return qobject_cast<ResultGrid*>(control("griglia"));
}

void Traiettoria2calWindowTest::click(const char* name)
{
    ClickControl(*m_window, name);
}

// As a user does it: a click into the box (its click rule runs), then the keys.
void Traiettoria2calWindowTest::type(const char* name, const QString& text)
{
    TypeInto(*m_window, name, text);
}

void Traiettoria2calWindowTest::typeComparison()
{
    // distmax comes after both calibres because a click into calib2 can empty it, as
    // clickIntoSecondCalibre shows. Numbers are typed with a decimal comma.
    const std::pair<const char*, const char*> entries[] = {
        {"calib", "7,82"},   {"calib2", "9,02"}, {"peso", "10"},    {"peso2", "8"},
        {"velini", "850"},   {"velfini", "780"}, {"tratto", "100"}, {"velini2", "360"},
        {"velfini2", "330"}, {"tratto2", "25"},  {"distmax", "300"}, {"azzera", "100"},
        {"intervallo", "25"}, {"altottica", "40"},
    };
    for (const auto& [name, typed] : entries)
        type(name, QString::fromUtf8(typed));
}

QStringList Traiettoria2calWindowTest::gridRow(int row) const
{
    QStringList cells;
    // An empty row comes back as eleven empty strings, which is why the tests compare it with
    // QStringList(11, QString()).
    for (int column = 0; column < grid()->columns(); ++column)
        cells << grid()->text(row, column);
    return cells;
}

void Traiettoria2calWindowTest::startUp()
{
    QCOMPARE(m_window->windowTitle(), "Calcolo comparativo tra due proiettili");
    QCOMPARE(m_window->size(), QSize(798, 709));
    QCOMPARE(text("alt"), "0");
    QCOMPARE(text("temp"), "20");
    QCOMPARE(text("indic"), Prompt);
    QVERIFY(qobject_cast<QRadioButton*>(control("Option1"))->isChecked());
    for (const char* hidden : {"Label18", "Label35", "Label40", "Image3", "Image4", "calibpoll",
                               "calibpoll2", "pesograni", "pesograni2", "GEE", "GEE2"})
        QVERIFY2(!control(hidden)->isVisible(), hidden);
    // Each projectile's boxes in its colour, the common entries pale yellow.
    const auto colour = [this](const char* name) {
        return qobject_cast<EntryBox*>(control(name))->background();
    };
    for (const char* first : {"calibind", "calib", "tratto", "coae", "DS1"})
        QCOMPARE(colour(first), Orange);
    for (const char* second : {"ball2", "velfini2", "cok2", "DS2"})
        QCOMPARE(colour(second), LightBlue);
    for (const char* common : {"distmax", "altottica", "alt", "temp"})
        QCOMPARE(colour(common), EntryBox::PaleYellow);
    QVERIFY(box("coae2")->isReadOnly());
    QCOMPARE(control("Image1")->toolTip(), "Cliccare per informazioni");
    // The heading plus 17 empty rows, so row 17 is the last one.
    QCOMPARE(grid()->rows(), 18);
    QCOMPARE(gridRow(0), (QStringList{"  Distanza in metri", "  Caduta in cm P1",
                                      "  Caduta in cm P2", "  Velocità in m/s P1",
                                      "  Velocità in m/s P2", "  Energia in Kgm P1",
                                      "  Energia in Kgm P2", " Scarto di mira cm P1",
                                      " Scarto di mira cm P2", "Indice TKO P1",
                                      "Indice TKO P2"}));
    QCOMPARE(gridRow(17), QStringList(11, QString()));
}

void Traiettoria2calWindowTest::wholeComparison()
{
    typeComparison();
    QCOMPARE(text("indic"), "Dati immessi personalizzati ");
    click("Command2");
    QCOMPARE(m_shell->messages.lines(), QStringList());
    // The inch and grain values follow from the typed metric ones: 7.82 / 25.4 = 0.308 and 10 g ×
    // 15.432 = 154 for the first projectile, 9.02 / 25.4 = 0.355 and 8 g × 15.432 = 123 for the
    // second.
    const std::pair<const char*, const char*> results[] = {
        {"coae", "0,2965"},     {"cok", "0,00086"},     {"itorvel", "0,52164"}, {"cb", "0,379"},
        {"DS1", "0,234"},       {"coae2", "0,7219"},    {"cok2", "0,00348"},
        {"itorvel2", "1,61005"}, {"cb2", "0,038"},      {"DS2", "0,140"},
        {"calibpoll", "0,308"}, {"pesograni", "154"},   {"calibpoll2", "0,355"},
        {"pesograni2", "123"},
    };
    for (const auto& [name, shown] : results)
        QCOMPARE(text(name), QString::fromUtf8(shown));

    click("Command4");
    QCOMPARE(m_shell->messages.lines(), QStringList());
    QCOMPARE(text("GEE"), "168,78");
    QCOMPARE(text("GEE2"), "68,17");
    QCOMPARE(text("Label34"), "168,78");
    QCOMPARE(text("Label41"), "68,17");
    QCOMPARE(text("Label35"), "P1");
    QCOMPARE(text("Label40"), "P2");
    for (const char* shown : {"Label18", "Label35", "Label40"})
        QVERIFY2(control(shown)->isVisible(), shown);
    // 300 m in steps of 25 m make 12 steps, so 13 table rows from 0 to 300; with the heading and
    // one empty row at the end that is 15.
    QCOMPARE(grid()->rows(), 15);
    // Row 1 is distance 0, so the speeds are the typed ones. The energies can be checked by hand:
    // 0.5 × 0.010 kg × 850² / 9.80665 = 368.37 kgm, and 0.5 × 0.008 kg × 360² / 9.80665 = 52.86
    // kgm.
    QCOMPARE(gridRow(1), (QStringList{" 0", " 0,00", " 0,00", " 850,", " 360,", " 368,37",
                                      " 52,86", "- 4,00", "- 4,00", "18,99", "7,42"}));
    // Row r stands for (r − 1) × 25 m, so row 9 is 200 m and row 13 is 300 m.
    QCOMPARE(gridRow(9), (QStringList{" 200", "- 30,56", "- 254,89", " 715,68", " 179,49",
                                      " 261,15", " 13,14", "- 12,17", "- 154,08", "15,99",
                                      "3,70"}));
    QCOMPARE(gridRow(13).first(), " 300");
    QCOMPARE(gridRow(14), QStringList(11, QString()));
    // Column 0 keeps the grid's own colour; P1's columns orange, P2's light blue.
    QCOMPARE(grid()->background(5, 0), QColor());
    for (int column = 1; column <= 10; ++column)
        QCOMPARE(grid()->background(5, column), column % 2 == 1 ? Orange : LightBlue);
    QCOMPARE(grid()->background(14, 1), QColor());
}

void Traiettoria2calWindowTest::coefficientChecksAlternate()
{
    type("calib", "0");
    type("velini", "850");
    click("Command2");
    // The second projectile's missing calibre comes before the first's calibre of "0".
    QCOMPARE(m_shell->messages.lines(),
             QStringList{"[Manca Numero] Bisogna indicare il calibro del secondo proiettile. "
                         "(exclamation)"});
    // The refusal comes before a result is written, so the coefficient box is still empty.
    QCOMPARE(text("coae"), QString());
}

void Traiettoria2calWindowTest::closeVelocitiesResetOneProjectile()
{
    typeComparison();
    click("Command2");
    // Option2 empties alt and temp, so the values typed next stand alone there instead of
    // following the defaults 0 and 20.
    click("Option2");
    type("alt", "1200");
    type("temp", "5");
    // 850,0 is the same number as the 850 in velini although the text differs, so there is no loss
    // of speed over the stretch to calculate with.
    type("velfini", "850,0");
    click("Command2");
    QCOMPARE(m_shell->messages.shown.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(m_shell->messages.shown[0].message.title),
             "Proiettile N°1 Impossibile eseguire il calcolo in maniera corretta!");
    // The reset covers the first projectile's velocities, stretch and results, and also the shared
    // alt and temp, which go back to 0 and 20 although Option2 stays selected. The calibre and the
    // second projectile's coefficient remain.
    for (const char* emptied : {"velini", "velfini", "tratto", "coae", "cok", "cb", "itorvel"})
        QCOMPARE(text(emptied), QString());
    QCOMPARE(text("alt"), "0");
    QCOMPARE(text("temp"), "20");
    QVERIFY(qobject_cast<QRadioButton*>(control("Option2"))->isChecked());
    QCOMPARE(text("calib"), "7,82");
    QCOMPARE(text("coae2"), "0,7219");
}

void Traiettoria2calWindowTest::tableChecks()
{
    typeComparison();
    click("Command2");
    // 4,9 lies just under the minimum of 5. The entry is corrected in the box, yet this click
    // makes no table: row 1 is still empty and Label18 still hidden.
    type("intervallo", "4,9");
    click("Command4");
    QCOMPARE(m_shell->messages.lines(),
             QStringList{"[Attenzione] Intervallo minimo consigliato: Metri 5 (exclamation)"});
    QCOMPARE(text("intervallo"), "5");
    QCOMPARE(gridRow(1), QStringList(11, QString()));
    QVERIFY(!control("Label18")->isVisible());
}

void Traiettoria2calWindowTest::clickIntoSecondCalibre()
{
    typeComparison();
    click("Command2");
    click("Command4");
    // The effect crosses projectiles: DS1 of the first is emptied along with DS2, GEE2 and the
    // shared distmax, while GEE and the first projectile's coefficients stay.
    click("calib2");
    QCOMPARE(text("DS1"), QString());
    QCOMPARE(text("DS2"), QString());
    QCOMPARE(text("GEE2"), QString());
    QCOMPARE(text("GEE"), "168,78");
    QCOMPARE(text("coae"), "0,2965");
    QCOMPARE(text("cb"), "0,379");
    QCOMPARE(text("calib"), "7,82");
    QCOMPARE(text("distmax"), QString());
    // The optimal-zero line and the grid stay.
    QCOMPARE(text("Label41"), "68,17");
    QCOMPARE(gridRow(1).first(), " 0");
}

void Traiettoria2calWindowTest::clickIntoSecondFinalVelocityKeepsTheOrigin()
{
    click("Command11");
    // The two cartridges are handed over directly, without a choice in the list window. velini2
    // below comes from the second one's 2700 feet per second: 2700 × 0.3048 = 822.96.
    m_window->takeCartridges({"308 Win", "Norma", "Oryx", "0,308", "150", "2820", "2533", "", ""},
                             {"30-06", "RWS", "KS", "0,308", "180", "2700", "2469", "", ""});
    // The two final-velocity boxes differ: typing into the second leaves the origin text as it
    // was, while a click into the first switches it to the user's own data.
    type("velfini2", "750");
    QCOMPARE(text("indic"), "Dati prelevati dall'elenco ");
    QCOMPARE(text("velini2"), "822,96");
    click("velfini");
    QCOMPARE(text("indic"), "Dati immessi personalizzati ");
}

void Traiettoria2calWindowTest::clickIntoStretchAndTableEntries()
{
    typeComparison();
    click("Command2");
    click("Option2");
    type("alt", "300");
    // A click into tratto2 empties that box but leaves coae2 and the typed alt. azzera likewise
    // empties itself and leaves distmax.
    click("tratto2");
    QCOMPARE(text("tratto2"), QString());
    QCOMPARE(text("coae2"), "0,7219");
    QCOMPARE(text("alt"), "300");
    click("azzera");
    QCOMPARE(text("azzera"), QString());
    QCOMPARE(text("distmax"), "300");
}

void Traiettoria2calWindowTest::tabFocusDoesNotClear()
{
    typeComparison();
    click("Command2");
    QTest::keyClick(box("tratto"), Qt::Key_Tab);
    // The focus event is built by hand with the Tab reason and sent straight to calib, so the
    // check does not hang on the tab order. sendEvent delivers it at once and takes no ownership,
    // so it can live on the stack.
    QFocusEvent tabbedIn(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(box("calib"), &tabbedIn);
    QCOMPARE(text("calib"), "7,82");
    QCOMPARE(text("coae"), "0,2965");
}

void Traiettoria2calWindowTest::clearData()
{
    typeComparison();
    click("Command2");
    click("Command4");
    click("Option2");
    click("Command1");
    // Clearing empties the cells and their colours but keeps the 15 rows of the last table; it
    // does not go back to the 18 rows of the start.
    QCOMPARE(grid()->rows(), 15);
    QCOMPARE(gridRow(0).first(), "  Distanza in metri");
    QCOMPARE(gridRow(1), QStringList(11, QString()));
    QCOMPARE(grid()->background(1, 1), QColor());
    for (const char* hidden : {"Label18", "Image3", "Image4"})
        QVERIFY2(!control(hidden)->isVisible(), hidden);
    for (const char* emptied : {"Label34", "Label35", "Label40", "Label41", "GEE2", "calib2",
                                "coae", "cb2", "DS1", "distmax", "calibind"})
        QCOMPARE(text(emptied), QString());
    QCOMPARE(text("alt"), "0");
    QCOMPARE(text("temp"), "20");
    QVERIFY(qobject_cast<QRadioButton*>(control("Option2"))->isChecked());
    // This text differs from the start-up prompt by one trailing space, which the exact comparison
    // needs.
    QCOMPARE(text("indic"), Prompt + " ");
    // The hidden inch and grain boxes are not part of the clearing.
    QCOMPARE(text("calibpoll"), "0,308");
}

void Traiettoria2calWindowTest::listButton()
{
    typeComparison();
    click("Command2");
    click("Command11");
    // The list opens beside this window, which stays open, and the entries are emptied before a
    // cartridge has been chosen.
    QVERIFY(m_shell->shown("Riccomarativa"));
    QVERIFY(m_shell->shown("traiettoria2cal"));
    QCOMPARE(text("indic"), "Dati prelevati dall'elenco ");
    for (const char* emptied : {"coae", "cb2", "calib", "tratto2"})
        QCOMPARE(text(emptied), QString());
}

void Traiettoria2calWindowTest::shorterTableEmptiesOldRows()
{
    typeComparison();
    click("Command2");
    // 310 is no multiple of 25, so the table runs on to the next step: row 14 is 13 × 25 = 325.
    // The second table ends at 300 in row 13, and row 14, now the empty last row, must have lost
    // both the old text and the old colour.
    type("distmax", "310");
    click("Command4");
    QCOMPARE(gridRow(14).first(), " 325");
    type("distmax", "300");
    click("Command4");
    QCOMPARE(grid()->rows(), 15);
    QCOMPARE(gridRow(14), QStringList(11, QString()));
    QCOMPARE(grid()->background(14, 2), QColor());
}

void Traiettoria2calWindowTest::transferIntoClosedWindow()
{
    m_shell->windows.close("traiettoria2cal");
    QVERIFY(!m_shell->windows.find("traiettoria2cal"));
    // get supplies the window without showing it, so the cartridges arrive while it is hidden.
    // open must then show that same object, not a new one without the data.
    auto* window = m_shell->windows.get<Traiettoria2calWindow>("traiettoria2cal");
    QVERIFY(window);
    QVERIFY(!window->isVisible());
    window->takeCartridges({"308 Win", "Norma", "Oryx", "0,308", "150", "2820", "2533", "", ""},
                           {"9,3x62", "RWS", "TUG", "0,366", "293", "2360", "2090", "", ""});
    m_window = qobject_cast<Traiettoria2calWindow*>(m_shell->windows.open("traiettoria2cal"));
    QCOMPARE(m_window, window);
    QVERIFY(window->isVisible());
    // The imperial values are converted and keep their decimals: 0.308 × 25.4 = 7.8232 mm, 150
    // grains × 0.064798 = 9.7197 g, 2820 × 0.3048 = 859.536 m/s, and 100 yards are 91.44 m.
    QCOMPARE(text("calib"), "7,8232");
    QCOMPARE(text("peso"), "9,7197");
    QCOMPARE(text("velini"), "859,536");
    QCOMPARE(text("velfini"), "772,0584");
    QCOMPARE(text("tratto2"), "91,44");
    QCOMPARE(text("Label26"), "( 100 iarde )");
    QCOMPARE(text("alt"), "0");
    QCOMPARE(text("temp"), "20");
    // The transfer does not set the origin text. The list button does that, and it was not clicked
    // here, so the start-up prompt remains.
    QCOMPARE(text("indic"), Prompt);
    QCOMPARE(grid()->rows(), 18);
}

void Traiettoria2calWindowTest::transferKeepsOldResults()
{
    typeComparison();
    click("Command2");
    click("Command4");
    // The cartridge entries are replaced, but the coefficient, the table and azzera stay, so the
    // window now shows new entries beside results from the earlier ones.
    m_window->takeCartridges({"308 Win", "Norma", "Oryx", "0,308", "150", "2820", "2533", "", ""},
                             {"30-06", "RWS", "KS", "0,308", "180", "2700", "2469", "", ""});
    QCOMPARE(text("calib2"), "7,8232");
    QCOMPARE(text("coae"), "0,2965");
    QCOMPARE(text("azzera"), "100");
    QCOMPARE(text("indic"), "Dati immessi personalizzati ");
    QCOMPARE(gridRow(1).first(), " 0");
}

void Traiettoria2calWindowTest::keystrokeRules()
{
    // The point turns into a comma and the minus is dropped; a second separator is let through, so
    // 7.8-2 becomes 7,8,2.
    type("calib", "7.8-2");
    QCOMPARE(text("calib"), "7,8,2");
    // A click into temp does not empty it, so the keys follow the default: 20 and then 1,5 read
    // 201,5.
    type("temp", "1.5");
    QCOMPARE(text("temp"), "201,5");
    click("Option2");
    QCOMPARE(text("alt"), QString());
    QCOMPARE(text("temp"), QString());
    // alt has a looser rule here: the minus and the point stay as typed.
    type("alt", "-10.5");
    QCOMPARE(text("alt"), "-10.5");
    click("Option1");
    QCOMPARE(text("alt"), "0");
    QCOMPARE(text("temp"), "20");
}

void Traiettoria2calWindowTest::otherButtons()
{
    click("Image1");
    QVERIFY(m_shell->shown("Aiutocomparazione"));
    m_shell->windows.open("Indice");
    click("Command8");
    QVERIFY(m_shell->shown("barra"));
    QVERIFY(!m_shell->windows.find("Indice"));
    QVERIFY(m_shell->shown("traiettoria2cal"));
    // Comes last because it closes the window that m_window points to, and click works through
    // that pointer.
    click("Command3");
    QVERIFY(!m_shell->windows.find("traiettoria2cal"));
}

void Traiettoria2calWindowTest::typeAndComputeShortComparison()
{
    typeComparison();
    // The click empties distmax first, so 50 replaces the 300 from typeComparison instead of
    // following it.
    type("distmax", "50");
    // The first entry spells out std::pair and so fixes the element type as a pair of const char*;
    // the plain braces after it convert to that type.
    for (const auto& [name, typed] : {std::pair{"calibind", ".308 Win."}, {"marca", "Norma"},
                                      {"ball", "Oryx"}, {"calibind2", "9 mm Para"},
                                      {"marca2", "Fiocchi"}, {"ball2", "FMJ"}})
        type(name, QString::fromUtf8(typed));
    click("Command2");
    click("Command4");
    QCOMPARE(grid()->rows(), 5);
}

void Traiettoria2calWindowTest::saveComparison()
{
    const ScratchFolder scratch;
    typeAndComputeShortComparison();
    click("Command10");
    QCOMPARE(m_shell->messages.lines(), QStringList());
    // The text part ends its lines with CR LF, while the grid part has a bare CR between rows and
    // one CR LF at the very end. Adjacent literals are joined before + is applied, so the empty
    // lines need no + of their own.
    const QByteArray expected =
        B(24) + "CALCOLO DELLA TRAIETTORIA DEI PROIETTILI: .308 Win." + B(3) + "9 mm Para\r\n"
        "\r\n"
        + B(11) + "DATI PRIMO PROIETTILE P1\r\n"
        + B(5) + "Marca cartuccia:  Norma\r\n"
        + B(5) + "Tipo di palla:  Oryx\r\n"
        + B(5) + "Diametro in mm:  7,82  (Pollici 0,308)\r\n"
        + B(5) + "Peso palla grammi:  10  ( Grani  154)\r\n"
        + B(5) + "Coefficente aeredinamico (CX):0,2965    Coefficente balistico (CB):0,379"
        + B(2) + "\r\n"
        "\r\n"
        + B(11) + "DATI SECONDO PROIETTILE P2\r\n"
        + B(5) + "Marca cartuccia:  Fiocchi\r\n"
        + B(5) + "Tipo di palla:  FMJ\r\n"
        + B(5) + "Diametro in mm:  9,02  (Pollici 0,355)\r\n"
        + B(5) + "Peso palla grammi:  8  ( Grani  123)\r\n"
        + B(5) + "Coefficente aeredinamico (CX):0,7219    Coefficente balistico (CB):0,038"
        + B(2) + "\r\n"
        "\r\n"
        + GridBytes + "\r\n";
    // Compared as bytes because the encoding matters: the à in the headings is saved as the single
    // Latin-1 byte E0.
    QCOMPARE(scratch.saved(), expected);
    // The clipboard gets the grid alone, without the heading text or the closing CR LF of the
    // file.
    QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromLatin1(GridBytes));
    QCOMPARE(text("Label27"), "La tabella è stata salvata nel file: Traiettoria2p.xls");
    QVERIFY(control("Image3")->isVisible());
    QVERIFY(!control("Image4")->isVisible());
    // A click into the first calibre empties the status text; the picture stays.
    click("calib");
    QCOMPARE(text("Label27"), QString());
    QVERIFY(control("Image3")->isVisible());
}

void Traiettoria2calWindowTest::printComparison()
{
    typeAndComputeShortComparison();
    click("Command7");
    QCOMPARE(m_shell->messages.lines(), QStringList());
    const QString rule = Q(4) + QString(98, '_');
    // Both projectiles print the same seven lines: an empty one, a title and five data lines. cx
    // carries the CX value together with the CB label and value, because they share a line.
    const auto block = [](const char* title, const char* brand, const char* bullet,
                          const char* diameter, const char* mass, const char* cx) {
        return QStringList{QString(), Q(11) + title,
                           Q(11) + "Marca cartuccia:  " + brand,
                           Q(11) + "Tipo di palla:  " + bullet,
                           Q(11) + "Diametro in mm:  " + diameter,
                           Q(11) + "Peso palla grammi:  " + mass,
                           Q(11) + "Coefficente aeredinamico (CX):" + cx + Q(4)};
    };
    // These marks appear in the recorded document: {tab 9} opens a heading or table line and
    // {zone} separates cells. A printed row has nine cells, not the grid's eleven, since the two
    // TKO columns are left out, as is the grid's empty last row.
    const QString tab = QStringLiteral("{tab 9}");
    const QString zone = QStringLiteral("{zone}");
    const QStringList expected =
        QStringList{QString(), QString(),
                    Q(27) + "CALCOLO DELLA TRAIETTORIA DEI PROIETTILI:  .308 Win." + Q(3)
                        + "9 mm Para",
                    "{font Times New Roman, bold off, 10}"}
        + block("Dati primo Proiettile P1  ", "Norma", "Oryx", "7,82  (Pollici   0,308)",
                "10  ( Grani:  154)", "0,2965    Coefficente balistico (CB):0,379")
        + block("Dati secondo Proiettile P2  ", "Fiocchi", "FMJ", "9,02  (Pollici   0,355)",
                "8  ( Grani:  123)", "0,7219    Coefficente balistico (CB):0,038")
        + QStringList{
            QString(), rule,
            tab + "Dist." + Q(3) + "Caduta" + Q(9) + "Caduta" + Q(11) + "Velocità" + Q(9)
                + "Velocità" + Q(13) + "Energia" + Q(8) + "Energia" + Q(11) + "Scarto" + Q(12)
                + "Scarto",
            tab + " in " + Q(8) + " in " + Q(17) + " in " + Q(19) + " in " + Q(16) + " in "
                + Q(19) + " in " + Q(17) + "in " + Q(16) + "di mira " + Q(11) + "di mira "
                + Q(11),
            tab + "metri" + Q(5) + "cm P1" + Q(10) + "cm P2" + Q(14) + "m/s P1" + Q(10)
                + "m/s P2" + Q(12) + "Kgm P1" + Q(9) + "Kgm P2." + Q(10) + "cm P1" + Q(13)
                + "cm P2",
            rule,
            tab + " 0" + zone + " 0,00" + zone + " 0,00" + zone + " 850," + zone + " 360," + zone
                + " 368,37" + zone + " 52,86" + zone + "- 4,00" + zone + "- 4,00",
            tab + " 25" + zone + "- 0,43" + zone + "- 2,51" + zone + " 831,92" + zone + " 330,"
                + zone + " 352,87" + zone + " 44,42" + zone + "- 1,63" + zone + " 6,59",
            tab + " 50" + zone + "- 1,75" + zone + "- 10,66" + zone + " 814,22" + zone
                + " 302,51" + zone + " 338,02" + zone + " 37,33" + zone + "- 0,15" + zone
                + " 11,54",
            rule,
            Q(8) + "La distanza di azzeramento ottimale è di metri:  P1  168,78 - P2    68,17"};
    QCOMPARE(m_shell->printer.lastDocument(), expected);
    QCOMPARE(text("Label27"), "La tabella è stata inviata alla stampante");
    // Saving and printing have a picture each: Image3 goes with a saved file, Image4 with a
    // printed page, and the other one stays hidden.
    QVERIFY(control("Image4")->isVisible());
    QVERIFY(!control("Image3")->isVisible());
    // The next table calculation takes the notice away, even when refused.
    type("intervallo", "4");
    click("Command4");
    QCOMPARE(text("Label27"), QString());
    QVERIFY(!control("Image4")->isVisible());
}

void Traiettoria2calWindowTest::outputsBeforeAnyTable()
{
    const ScratchFolder scratch;
    // Both outputs run without entries or a table, and the fixed labels come out with nothing
    // between them. The space in "Pollici 0,308" goes away with the value, so the empty form reads
    // (Pollici).
    click("Command10");
    QVERIFY(scratch.saved().startsWith(B(24) + "CALCOLO DELLA TRAIETTORIA DEI PROIETTILI: "
                                       + B(3) + "\r\n"));
    QVERIFY(scratch.saved().contains(B(5) + "Diametro in mm:    (Pollici)\r\n"
                                     + B(5) + "Peso palla grammi:    ( Grani  )\r\n"));
    click("Command7");
    QCOMPARE(m_shell->printer.lastDocument().back(),
             Q(8) + "La distanza di azzeramento ottimale è di metri:  P1   - P2    ");
}

// The earlier file stays, the box names the file and the reason, and no notice says "saved".
void Traiettoria2calWindowTest::saveIntoReadOnlyFolder()
{
    const ScratchFolder scratch;
    typeAndComputeShortComparison();
    const QString path = QDir(scratch.folder.path()).filePath(QStringLiteral("Traiettoria2p.xls"));
    {
        // The enclosing block closes this file, and so writes it out, before the save is tried.
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("tabella di prima\r\n");
    }
    // Printing first puts up the text in Label27 and Image4, so the checks at the end prove that a
    // failed save also takes down an older notice.
    click("Command7");
    {
        const ReadOnlyFolder readOnly(scratch.folder.path());
        // Folder permissions may not bind the process, as with root. The save would then succeed
        // and the test could show nothing, so it is skipped.
        if (!readOnly.usable())
            QSKIP("this process can write into any folder");
        click("Command10");
    }
    // The reason is built from EACCES at run time, because the wording of strerror depends on the
    // system.
    QCOMPARE(m_shell->messages.lines(),
             QStringList{"[Salvataggio] Impossibile salvare il file \"" + path + "\": "
                         + QString::fromLocal8Bit(std::strerror(EACCES)) + ". (exclamation)"});
    QCOMPARE(scratch.saved(), QByteArray("tabella di prima\r\n"));
    QCOMPARE(text("Label27"), QString());
    QVERIFY(!control("Image3")->isVisible());
    QVERIFY(!control("Image4")->isVisible());
}

void Traiettoria2calWindowTest::printWithoutPrinter()
{
    typeAndComputeShortComparison();
    // Switched off after the table is ready, so the refusal comes from printing alone. No document
    // may be recorded, and neither the text nor the picture may report a print.
    m_shell->printer.available = false;
    click("Command7");
    QCOMPARE(m_shell->messages.lines(),
             QStringList{"[Stampa] Impossibile stampare: nessuna stampante predefinita è "
                         "installata. (exclamation)"});
    QVERIFY(m_shell->printer.documents.empty());
    QCOMPARE(text("Label27"), QString());
    QVERIFY(!control("Image4")->isVisible());
}

QTEST_MAIN(Traiettoria2calWindowTest)
#include "traiettoria2cal_window_test.moc"
