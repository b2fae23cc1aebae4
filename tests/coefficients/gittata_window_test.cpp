/*
 * Drives the Gittata window by control name, as a user would, and reads back texts, enabled states
 * and visibility. Every test starts with a new test bed and a newly opened window, and the bed
 * records messages, opened windows and printed images for the assertions. The calculation reads
 * the typed case and a factor kept in the hidden box variante, and puts the range in g2. Much of
 * the testing concerns state: choosing a calibre class or unit system empties boxes, changes the
 * factor and decides which list button is enabled. The last tests write cartridges into the window
 * from outside, both while it is closed and while it is open.
 */
#include "app/widgets/box_text.h"
#include "coefficients/windows/gittata_window.h"
#include "database/cartridge_transfer.h"
#include "database/windows/transfer_writer.h"
#include "support/window_driver.h"
#include "support/window_test_bed.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

namespace {

// The double space belongs to the text. Command1 writes a slightly different prompt, so the two
// cannot share this constant.
const QString Prompt =
    QStringLiteral("Immettere i propri dati o scegliere  un proiettile dall'elenco");

// The boxes and labels that a class or unit change empties.
const char* const DataControls[] = {"calibind", "marca", "ball",    "calib",   "peso",
                                    "velini",   "velfini", "tratto", "g2",      "Label188",
                                    "Label23",  "Label18", "Label13"};

} // namespace

// Qt Test calls init and cleanup around every test function and every data row, so no test sees
// the boxes or the recorded calls of another.
class GittataWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void startUp();
    void wholeCase();
    void refusedCheckKeepsTheRange();
    void calibreClass();
    void unitSystems_data();
    void unitSystems();
    void angloSaxonKeepsListsDisabled();
    void clicksIntoBoxes();
    void clearAndListButtons();
    void otherButtons();
    void transferIntoClosedWindow();
    void transferKeepsClassAndUnits();

private:
    // Looks the control up through m_window at each call, so m_window must point to the current
    // window. A test that closes and recreates the window has to assign it again first.
    QWidget* control(const char* name) const { return FindControl(*m_window, name); }
    QString text(const char* name) const { return BoxText(control(name)); }
    bool enabled(const char* name) const { return control(name)->isEnabled(); }
    void typeCase(const QStringList& entries);
    void fillEveryDataControl();

    // The bed is owned here, while m_window is only a plain pointer to the window opened through
    // it.
    std::unique_ptr<WindowTestBed> m_bed;
    QWidget* m_window = nullptr;
};

void GittataWindowTest::init()
{
    m_bed = std::make_unique<WindowTestBed>();
    // The window is registered with a factory and not built directly, which lets a transfer create
    // it by name when it is not open.
    m_bed->add("Gittata", Placement::centred(),
               [](AppContext& context) { return new GittataWindow(context); });
    // The names of other windows that the buttons can open. They are registered before any click,
    // and the bed then lists the ones opened in its opened member.
    m_bed->addStandIns({"trova", "trovapist", "Aiutogittmax", "barra", "Indice"});
    m_window = m_bed->open("Gittata");
    QVERIFY(m_window);
}

void GittataWindowTest::cleanup()
{
    m_bed.reset();
    // Cleared after the bed is gone, so that no pointer to the old window is left over until the
    // next init.
    m_window = nullptr;
}

// Entries go by position, and a shorter list leaves the remaining boxes alone. More than five
// would read past the end of the array.
void GittataWindowTest::typeCase(const QStringList& entries)
{
    const char* const boxes[] = {"calib", "peso", "velini", "velfini", "tratto"};
    for (int i = 0; i < entries.size(); ++i)
        TypeInto(*m_window, boxes[i], entries[i]);
}

// Puts a visible marker in every box, so that a later empty text proves that an action cleared it.
void GittataWindowTest::fillEveryDataControl()
{
    for (const char* name : DataControls)
        SetBoxText(control(name), QStringLiteral("9"));
    // Label16 stays out of DataControls because class changes, unit switches and the clearing
    // button leave it alone. It gets a text of its own to prove that.
    SetBoxText(control("Label16"), QStringLiteral("(100 iarde)"));
}

void GittataWindowTest::startUp()
{
    QCOMPARE(m_window->windowTitle(), "Gittata");
    QCOMPARE(m_window->size(), QSize(740, 445));
    QCOMPARE(control("Label15")->font().pointSizeF(), 9.75);
    // Option3 is the decimal system and Option1 the rifle class. Both are checked at once, so
    // units and class must be separate button groups.
    QVERIFY(qobject_cast<QRadioButton*>(control("Option3"))->isChecked());
    QVERIFY(qobject_cast<QRadioButton*>(control("Option1"))->isChecked());
    // The factor of the rifle class; the pistol class sets 300.
    QCOMPARE(text("variante"), "380");
    QVERIFY(!control("variante")->isVisible());
    QVERIFY(control("Image2")->isVisible());
    QVERIFY(!control("Image3")->isVisible());
    // Command11 opens the rifle list and Command5 the pistol list. Only the one that fits the
    // class is enabled, and only in decimal units.
    QVERIFY(enabled("Command11"));
    QVERIFY(!enabled("Command5"));
    QCOMPARE(text("indic"), Prompt);
    QCOMPARE(text("Label25"), "Unità di misura in uso: decimale");
    // The start-up captions have a leading space that the texts written by a unit switch lack, so
    // going back to decimal does not restore them exactly.
    QCOMPARE(text("Label2"), " mm");
    QCOMPARE(text("Label8"), " Tratto in metri");
    QCOMPARE(control("Image1")->toolTip(), "Cliccare per informazioni");
}

void GittataWindowTest::wholeCase()
{
    // The point typed in the calibre becomes a comma.
    typeCase({"7.82", "9,72", "860", "780", "100"});
    QCOMPARE(text("calib"), "7,82");
    ClickControl(*m_window, "Command2");
    QCOMPARE(text("g2"), "4,030");
    QVERIFY(m_bed->messages.shown.empty());

    // The pistol class: the same data typed again give a range smaller by 300/380.
    ClickControl(*m_window, "Option2");
    // The entries must be typed again because the class change emptied them. The expected range
    // follows the factor: 4.030 x 300 / 380 is about 3.18.
    typeCase({"7,82", "9,72", "860", "780", "100"});
    ClickControl(*m_window, "Command2");
    QCOMPARE(text("g2"), "3,181");

    // Anglo-saxon units: inches, grains and ft/s, the range still in kilometres.
    ClickControl(*m_window, "Option4");
    typeCase({"0,308", "150", "2820", "2560", "100"});
    ClickControl(*m_window, "Command2");
    // The rifle range again, not the pistol one: choosing Option4 also forced the rifle class and
    // with it the factor 380.
    QCOMPARE(text("g2"), "4,030");
}

void GittataWindowTest::refusedCheckKeepsTheRange()
{
    typeCase({"7,82", "9,72", "860", "780", "100"});
    ClickControl(*m_window, "Command2");
    // Set directly, not by a click, because a click into velfini would empty g2, and the test
    // needs the earlier range to be there still.
    SetBoxText(control("velfini"), QStringLiteral("860"));
    ClickControl(*m_window, "Command2");
    QCOMPARE(m_bed->messages.lines(),
             QStringList{"[Dato inserito in maniera non corretta] La velocità iniziale è uguale "
                         "alla velocità finale. (exclamation)"});
    // The refused calculation empties only the final velocity here and leaves the old range in g2,
    // so a range on show need not belong to the boxes beside it.
    QCOMPARE(text("velfini"), "");
    QCOMPARE(text("g2"), "4,030");
}

void GittataWindowTest::calibreClass()
{
    fillEveryDataControl();
    // Differs from the start-up prompt, so the later comparison would reveal a class change that
    // rewrites it.
    SetBoxText(control("indic"), QStringLiteral("Dati personali "));
    ClickControl(*m_window, "Option2");
    QCOMPARE(text("variante"), "300");
    QVERIFY(control("Image3")->isVisible());
    QVERIFY(!control("Image2")->isVisible());
    QVERIFY(enabled("Command5"));
    QVERIFY(!enabled("Command11"));
    for (const char* name : DataControls)
        QVERIFY2(text(name).isEmpty(), name);
    QCOMPARE(text("indic"), "Dati personali ");
    QCOMPARE(text("Label16"), "(100 iarde)");

    ClickControl(*m_window, "Option1");
    QCOMPARE(text("variante"), "380");
    QVERIFY(control("Image2")->isVisible());
    QVERIFY(enabled("Command11"));
    QVERIFY(!enabled("Command5"));
}

void GittataWindowTest::unitSystems_data()
{
    QTest::addColumn<bool>("angloSaxon");
    QTest::addColumn<QStringList>("captions");  // Label25, indic, Label2, Label4, Label9, Label8
    // Empty in both rows, because the test starts from a pistol and the switch back to rifle
    // clears the bullet type in either direction.
    QTest::addColumn<QString>("ballAfter");
    QTest::newRow("anglo-saxon")
        << true
        << QStringList{"Unità di misura in uso: anglosassone", "Immettere i propri dati ", "inch",
                       "  grani", "Velocità in ft/s", "Tratto in iarde"}
        << "";
    // The decimal switch leaves the bullet type; the rifle class it forces then empties it.
    QTest::newRow("back to decimal")
        << false
        << QStringList{"Unità di misura in uso:  decimale", Prompt, "mm", "grammi",
                       "Velocità in m/s", "Tratto in metri"}
        << "";
}

void GittataWindowTest::unitSystems()
{
    QFETCH(bool, angloSaxon);
    QFETCH(QStringList, captions);
    QFETCH(QString, ballAfter);
    // The window starts in decimal units, so Option3 is a real change only after Option4 has been
    // chosen.
    if (!angloSaxon)
        ClickControl(*m_window, "Option4");
    ClickControl(*m_window, "Option2");  // a pistol chosen before the switch
    // Must come after the click on Option2, which would empty the boxes again, and before the
    // switch under test.
    fillEveryDataControl();
    ClickControl(*m_window, angloSaxon ? "Option4" : "Option3");

    QStringList shown;
    for (const char* name : {"Label25", "indic", "Label2", "Label4", "Label9", "Label8"})
        shown << text(name);
    QCOMPARE(shown, captions);
    QCOMPARE(text("ball"), ballAfter);
    for (const char* name : DataControls)
        QVERIFY2(text(name).isEmpty(), name);
    QCOMPARE(text("Label16"), "(100 iarde)");
    // Either switch forces the rifle class.
    QVERIFY(qobject_cast<QRadioButton*>(control("Option1"))->isChecked());
    QCOMPARE(text("variante"), "380");
    QVERIFY(control("Image2")->isVisible());
    // Only the rifle list can come back, and only in decimal units. The pistol list stays disabled
    // because the class is now rifle.
    QCOMPARE(enabled("Command11"), !angloSaxon);
    QVERIFY(!enabled("Command5"));
}

void GittataWindowTest::angloSaxonKeepsListsDisabled()
{
    ClickControl(*m_window, "Option4");
    // In anglo-saxon units the class still changes the factor, but it does not enable the list
    // button that goes with it.
    ClickControl(*m_window, "Option2");
    QCOMPARE(text("variante"), "300");
    QVERIFY(!enabled("Command5"));
    QVERIFY(!enabled("Command11"));
    ClickControl(*m_window, "Option3");
    QVERIFY(qobject_cast<QRadioButton*>(control("Option1"))->isChecked());
    QCOMPARE(text("variante"), "380");
    QVERIFY(enabled("Command11"));
}

// A click empties the box itself and what is entered after it: velfini takes only the range along,
// peso also the velocities and the stretch, and calib everything including the cartridge names.
// The boxes are refilled before each part because the previous click emptied some.
void GittataWindowTest::clicksIntoBoxes()
{
    fillEveryDataControl();
    ClickControl(*m_window, "velfini");
    QCOMPARE(text("velfini"), "");
    QCOMPARE(text("g2"), "");
    QCOMPARE(text("velini"), "9");
    QCOMPARE(text("indic"), Prompt);

    fillEveryDataControl();
    ClickControl(*m_window, "peso");
    for (const char* name : {"peso", "velini", "velfini", "tratto", "g2"})
        QVERIFY2(text(name).isEmpty(), name);
    for (const char* name : {"calibind", "marca", "ball", "calib", "Label188", "Label13"})
        QCOMPARE(text(name), "9");
    // Typing a weight of one's own means that the data no longer come from the list, and the
    // caption changes to say so.
    QCOMPARE(text("indic"), "Dati personali ");

    fillEveryDataControl();
    ClickControl(*m_window, "calib");
    for (const char* name : DataControls)
        QVERIFY2(text(name).isEmpty(), name);
    QCOMPARE(text("Label16"), "(100 iarde)");

    // The information boxes and the result clear nothing.
    fillEveryDataControl();
    ClickControl(*m_window, "marca");
    ClickControl(*m_window, "g2");
    QCOMPARE(text("calib"), "9");
}

void GittataWindowTest::clearAndListButtons()
{
    fillEveryDataControl();
    ClickControl(*m_window, "Command1");
    for (const char* name : DataControls)
        QVERIFY2(text(name).isEmpty(), name);
    QCOMPARE(text("indic"),
             "Immettere i propri dati o scegliere  un proiettile  dall'elenco ");
    QCOMPARE(text("Label16"), "(100 iarde)");

    fillEveryDataControl();
    // The boxes are emptied as soon as the list opens, before anything has been chosen in it, and
    // the window stays visible behind it.
    ClickControl(*m_window, "Command11");
    for (const char* name : DataControls)
        QVERIFY2(text(name).isEmpty(), name);
    QCOMPARE(text("indic"), "Dati prelevati dall'elenco ");
    QCOMPARE(m_bed->opened, QStringList{"trova"});
    QVERIFY(m_window->isVisible());

    ClickControl(*m_window, "Option2");
    ClickControl(*m_window, "Command5");
    // The list of opened windows grows over the whole test, so trova is still in it. The extra
    // parentheses keep the commas from splitting the macro's arguments.
    QCOMPARE(m_bed->opened, (QStringList{"trova", "trovapist"}));
}

void GittataWindowTest::otherButtons()
{
    ClickControl(*m_window, "Command6");
    QCOMPARE(m_bed->printer.images.size(), std::size_t(1));
    QTest::mouseClick(control("Image1"), Qt::LeftButton);
    QVERIFY(m_bed->opened.contains("Aiutogittmax"));
    ClickControl(*m_window, "Command4");
    QVERIFY(m_bed->opened.contains("barra"));
    QVERIFY(m_bed->windows.find("Gittata"));
    // Comes last because it closes the window, after which m_window must not be used.
    ClickControl(*m_window, "Command3");
    QVERIFY(!m_bed->windows.find("Gittata"));
}

// A pistol cartridge taken while the window is closed: created unseen in its start-up state,
// it shows the cartridge when opened, in the rifle class.
void GittataWindowTest::transferIntoClosedWindow()
{
    m_bed->windows.close("Gittata");
    WriteIntoTargets(database::CartridgeTransfer({"9 mm Luger", "Fiocchi", "FMJ", "0,355", "115",
                                                  "1180", "1100", "1035", "980"},
                                                 database::CartridgeList::Pistol),
                     m_bed->context);
    // The pointer from init belongs to the closed window, so the one created by the transfer has
    // to be fetched. Opening it below must show this same window and not build another.
    m_window = m_bed->windows.find("Gittata");
    QVERIFY(m_window);
    QVERIFY(!m_window->isVisible());
    QCOMPARE(m_bed->windows.open("Gittata"), m_window);
    QStringList shown;
    for (const char* name : {"calibind", "marca", "ball", "calib", "peso", "velini", "velfini",
                             "tratto", "Label16", "Label188", "Label23", "Label18", "Label13"})
        shown << text(name);
    // Boxes get metric values and the labels keep the originals: 0.355 x 25.4 = 9.017 and 1180 x
    // 0.3048 = 359.664. The final velocity comes from the third of the four velocities, 1035 x
    // 0.3048 = 315.468, and goes with a stretch of 50 yards, 45.72 m.
    QCOMPARE(shown, (QStringList{"9 mm Luger", "Fiocchi", "FMJ", "9,017", "7,45177", "359,664",
                                 "315,468", "45,72", "(50 iarde)", "115", "Grani", "Pollici ",
                                 "0,355"}));
    QCOMPARE(text("variante"), "380");
    QVERIFY(!enabled("Command5"));
    ClickControl(*m_window, "Command2");
    QCOMPARE(text("g2"), "1,914");  // with the rifle factor, as the class says
}

void GittataWindowTest::transferKeepsClassAndUnits()
{
    ClickControl(*m_window, "Option2");
    ClickControl(*m_window, "Option4");
    // Chosen a second time because Option4 has just forced the rifle class. The transfer then
    // brings a rifle cartridge into a window set to pistol.
    ClickControl(*m_window, "Option2");
    WriteIntoTargets(database::CartridgeTransfer({"308 Win", "RWS", "Spitzer", "0,308", "150",
                                                  "2820", "2533", "2263", "2009"},
                                                 database::CartridgeList::Rifle),
                     m_bed->context);
    // Metric texts under the anglo-saxon captions; the class, factor and lists stay.
    QCOMPARE(text("calib"), "7,8232");
    QCOMPARE(text("Label2"), "inch");
    QCOMPARE(text("variante"), "300");
    QVERIFY(qobject_cast<QRadioButton*>(control("Option4"))->isChecked());
    QVERIFY(!enabled("Command11"));
    // A diameter transfer carries only a name and a calibre already in mm, which is written as it
    // is. The weight is still that of the cartridge before it, 150 x 0.064798 = 9.7197.
    WriteIntoTargets(database::DiameterTransfer({".308 Win", "7,85"}), m_bed->context);
    QCOMPARE(text("calibind"), ".308 Win");
    QCOMPARE(text("calib"), "7,85");
    QCOMPARE(text("peso"), "9,7197");
}

// Widgets need an application object, which this macro creates before it runs the tests.
QTEST_MAIN(GittataWindowTest)
#include "gittata_window_test.moc"
