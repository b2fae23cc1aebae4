#include "app/widgets/box_text.h"
#include "coefficients/coefficient_units.h"
#include "coefficients/windows/cb_window.h"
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

// The doubled blanks are part of the text on show and are compared as they stand.
const QString AtOpening =
    QStringLiteral("Immettere i propri dati o scegliere  un proiettile  dall'elenco");
// Differs from the opening text by one trailing blank, which lets a test tell a cleared window
// from one just opened.
const QString Cleared = AtOpening + QStringLiteral(" ");

// Every control a click, a switch or "Cancella dati" may change, in a fixed order.
const char* const Watched[] = {
    "calibind", "marca", "ball", "calib", "peso", "velini", "velfini", "tratto", "alt", "temp",
    "coae", "cok", "itorvel", "cb", "DS", "eneini", "enerfin", "tempo",
    "Label16", "Label26", "Label27", "Label28", "Label5", "indic",
};

} // namespace

// Qt Test calls init and cleanup around each test function and each of its data rows, so a test
// may leave the window in whatever state it likes.
class CbWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void startUp();
    void wholeCaseDecimal();
    void wholeCaseAngloSaxon();
    void switchBackAndForth();
    void refusedCheckThroughTheWindow();
    void clearOnClick_data();
    void clearOnClick();
    void tabFocusDoesNotClear();
    void clearData();
    void listButtons_data();
    void listButtons();
    void airOptionsAndKeys();
    void formFactorTypedIsRendered();
    void transferIntoClosedWindow();
    void pistolAndDiameterTransfers();
    void otherButtons();

private:
    QString text(const char* name) const;
    void click(const char* name) { ClickControl(*m_window, name); }
    // The typing starts with a click, so the clear-on-click rules act before the first key.
    void type(const char* name, const QString& typed) { TypeInto(*m_window, name, typed); }
    void typeCase(const QStringList& entries);
    void fillEverything();
    QStringList changed() const;
    bool enabled(const char* name) const { return FindControl(*m_window, name)->isEnabled(); }

    // Owns the windows, the printer and the message log of one test.
    std::unique_ptr<WindowTestBed> m_bed;
    // Points to a window held by the bed; it must not be used once the bed is gone or the window
    // has been deleted.
    CbWindow* m_window = nullptr;
};

void CbWindowTest::init()
{
    m_bed = std::make_unique<WindowTestBed>();
    // Registers how to make the window under its name; the open call below makes use of it.
    m_bed->add("cb", Placement::centred(),
               [](AppContext& context) { return new CbWindow(context); });
    m_bed->addStandIns({"trova", "trovapist", "aiutocoeff", "barra", "Indice"});
    m_window = qobject_cast<CbWindow*>(m_bed->open("cb"));
    // The cast gives null for a window of another type, and the test then stops here instead of
    // failing later on a null pointer.
    QVERIFY(m_window);
    // Clicks and key presses need a window that is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // Drops what the set-up itself opened, so a test can compare the list with exactly what its
    // own clicks open.
    m_bed->opened.clear();
}

void CbWindowTest::cleanup()
{
    // Destroys the windows first; the pointer is then reset so that it cannot outlive them.
    m_bed.reset();
    m_window = nullptr;
}

// Works for labels as well as for boxes, so the tests can treat both alike.
QString CbWindowTest::text(const char* name) const
{
    return BoxText(FindControl(*m_window, name));
}

// calib, peso, velini, velfini, tratto, each typed after a click into its box.
void CbWindowTest::typeCase(const QStringList& entries)
{
    // The order matters: a click into a box empties entries after it, so typing the diameter last
    // would wipe the weight and the velocities.
    const char* const boxes[] = {"calib", "peso", "velini", "velfini", "tratto"};
    // A shorter list fills just the first boxes; more than five entries would run past the array.
    for (int i = 0; i < entries.size(); ++i)
        type(boxes[i], entries[i]);
}

// Every watched control holds the text "x", so that an emptied or rewritten one shows.
void CbWindowTest::fillEverything()
{
    // A watched name must belong to a line edit or a label, since whatever is not a line edit is
    // taken for a label.
    for (const char* name : Watched) {
        if (auto* box = qobject_cast<QLineEdit*>(FindControl(*m_window, name)))
            box->setText(QStringLiteral("x"));
        else
            qobject_cast<QLabel*>(FindControl(*m_window, name))->setText(QStringLiteral("x"));
    }
}

// "name = text" of every watched control that no longer holds "x".
QStringList CbWindowTest::changed() const
{
    // The result follows the order of the watched names, so the expected lists must keep that
    // order too.
    QStringList out;
    for (const char* name : Watched) {
        if (text(name) != QStringLiteral("x"))
            out << QString::fromUtf8(name) + QStringLiteral(" = ") + text(name);
    }
    return out;
}

void CbWindowTest::startUp()
{
    QCOMPARE(m_window->objectName(), "cb");
    QCOMPARE(m_window->windowTitle(), "Coefficente K   e  C.B.");
    QCOMPARE(m_window->size(), QSize(740, 471));
    // Two buttons are checked at once because they belong to separate groups: Option3 and Option4
    // choose the units, Option1 and Option2 the source of the air data.
    QVERIFY(FindControl<QRadioButton>(*m_window, "Option3")->isChecked());
    QVERIFY(FindControl<QRadioButton>(*m_window, "Option1")->isChecked());
    QCOMPARE(text("alt"), "0");
    QCOMPARE(text("temp"), "20");
    QCOMPARE(text("indic"), AtOpening);
    QCOMPARE(text("Label25"), "Unità di misura in uso: decimale");
    // The captions at opening have their own texts, which are not those a later switch to decimal
    // writes.
    for (const UnitCaption& label : coefficients::CbUnits().unitLabels)
        QCOMPARE(text(label.control.c_str()), QString::fromStdString(label.atOpening));
    QVERIFY(enabled("Command11") && enabled("Command4"));
    // The result box named like its window is found by that name.
    QVERIFY(qobject_cast<QLineEdit*>(FindControl(*m_window, "cb")));
    // A few boxes and notes of different kinds stand for the rest: nothing is entered or
    // calculated yet.
    for (const char* name : {"calib", "coae", "cb", "Label16", "Label5", "calibind"})
        QCOMPARE(text(name), QString());
}

void CbWindowTest::wholeCaseDecimal()
{
    // Two results can be checked by hand: 9.72 g at 860 m/s have about 3594 J, some 366.5 kgm, and
    // 100 m at the mean of 860 and 780, 820 m/s, take 0.122 s.
    typeCase({"7,82", "9,72", "860", "780", "100"});
    click("Command2");
    // Looked at before the results, so a refused calculation shows its message here and not as a
    // row of empty boxes.
    QCOMPARE(m_bed->messages.lines(), QStringList());
    const QStringList shown{"eneini = 366,527", "enerfin = 301,507", "coae = 0,3274",
                            "cok = 0,0010",     "tempo = 0,122",     "cb = 0,335",
                            "itorvel = 0,5780", "DS = 0,227"};
    for (const QString& line : shown) {
        // Splits the line into the name of the control and the text it must show.
        const QStringList parts = line.split(" = ");
        QCOMPARE(text(parts[0].toUtf8().constData()), parts[1]);
    }
    // The foot-pound energy is left empty in the decimal system.
    QCOMPARE(text("Label16"), QString());
    QCOMPARE(text("indic"), "Dati personalizzati");
}

void CbWindowTest::wholeCaseAngloSaxon()
{
    // The switch has to come before the typing, because it empties the boxes.
    click("Option4");
    typeCase({"0,308", "150", "2820", "2560", "100"});
    click("Command2");
    QCOMPARE(m_bed->messages.lines(), QStringList());
    // Energies appear in both units: 366.125 kgm x 7.233 = 2648.18 ft-lb. The time again uses the
    // mean velocity: 100 yards are 300 ft, and 300 / 2690 = 0.112 s.
    const QStringList shown{"eneini = 366,125", "enerfin = 301,725", "Label16 = 2.648,18",
                            "Label26 = ft-lb",  "Label27 = 2.182,38", "Label28 = ft-lb",
                            "coae = 0,3544",    "cok = 0,0011",       "tempo = 0,112",
                            "cb = 0,309",       "itorvel = 0,6233",   "DS = 0,226"};
    for (const QString& line : shown) {
        const QStringList parts = line.split(" = ");
        QCOMPARE(text(parts[0].toUtf8().constData()), parts[1]);
    }
}

void CbWindowTest::switchBackAndForth()
{
    click("Option2");  // manual air data stay selected through every switch
    fillEverything();
    click("Option4");
    // Label16 and Label26 to Label28 are not listed, so this switch leaves them alone. On the way
    // back it is the other way round: those four are emptied and Label5 keeps its text.
    QCOMPARE(changed(),
             (QStringList{"calibind = ", "marca = ", "ball = ", "calib = ", "peso = ",
                          "velini = ", "velfini = ", "tratto = ", "alt = 0", "temp = 20",
                          "coae = ", "cok = ", "itorvel = ", "cb = ", "DS = ", "eneini = ",
                          "enerfin = ", "tempo = ", "Label5 = ",
                          "indic = Immettere i propri dati "}));
    QCOMPARE(text("Label25"), "Unità di misura in uso: anglosassone");
    QCOMPARE(text("Label2"), "inch");
    QCOMPARE(text("Label4"), "  grani");
    QCOMPARE(text("Label9"), "Velovità in ft/s");
    QCOMPARE(text("Label8"), "Tratto in iarde");
    // The cartridge lists can be opened in the decimal system alone.
    QVERIFY(!enabled("Command11") && !enabled("Command4"));
    QVERIFY(FindControl<QRadioButton>(*m_window, "Option2")->isChecked());

    // Filled again, so the second list shows what this switch does and nothing left from the
    // first.
    fillEverything();
    click("Option3");
    QCOMPARE(changed(),
             (QStringList{"calibind = ", "marca = ", "ball = ", "calib = ", "peso = ",
                          "velini = ", "velfini = ", "tratto = ", "alt = 0", "temp = 20",
                          "coae = ", "cok = ", "itorvel = ", "cb = ", "DS = ", "eneini = ",
                          "enerfin = ", "tempo = ", "Label16 = ", "Label26 = ", "Label27 = ",
                          "Label28 = ", "indic = " + Cleared}));
    // The decimal captions, not those at opening.
    QCOMPARE(text("Label25"), "Unità di misura in uso: decimale");
    QCOMPARE(text("Label2"), "mm");
    QCOMPARE(text("Label4"), "grammi");
    QCOMPARE(text("Label9"), "Velovità in m/s");
    QCOMPARE(text("Label8"), "Tratto in metri");
    QVERIFY(enabled("Command11") && enabled("Command4"));
    QVERIFY(FindControl<QRadioButton>(*m_window, "Option2")->isChecked());
}

// Check 8 through the window: its box, then the reset it names; S.D. and the calibre stay.
void CbWindowTest::refusedCheckThroughTheWindow()
{
    typeCase({"7,82", "9,72", "860", "780", "100"});
    click("Command2");
    // The click into the box also empties the results, but not the stretch, so the calculation
    // below has its five entries. The loss of 5 m/s, from 860 to 855, is what gets it refused.
    type("velfini", "855");
    // Set directly and after the typing, which would have emptied it, so that the test can see it
    // survive.
    SetBoxText(FindControl(*m_window, "DS"), "0,5");
    // Empties altitude and temperature; the 0 and 20 found below therefore come from the reset.
    click("Option2");
    click("Command2");
    // Exactly one message: the calculation stops at the first refusal.
    QCOMPARE(m_bed->messages.shown.size(), std::size_t(1));
    QCOMPARE(m_bed->messages.shown[0].message.title,
             "Impossibile eseguire il calcolo in maniera corretta!");
    for (const char* name : {"velini", "velfini", "tratto", "eneini", "coae", "cb", "tempo"})
        QCOMPARE(text(name), QString());
    QCOMPARE(text("alt"), "0");
    QCOMPARE(text("temp"), "20");
    QCOMPARE(text("calib"), "7,82");
    // The value set above, shown with three decimals.
    QCOMPARE(text("DS"), "0,500");
}

void CbWindowTest::clearOnClick_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("changed");
    // Listed in the order of the watched names, as are the groups joined below, because the
    // comparison is by position.
    const QStringList results{"coae = ", "cok = ", "itorvel = ", "cb = ", "DS = ",
                              "eneini = ", "enerfin = ", "tempo = "};
    // The air data go back to their standard values instead of being emptied.
    const QStringList air{"alt = 0", "temp = 20"};
    const QString typed = QStringLiteral("indic = Dati personalizzati");
    // Each box empties itself and the entries after it, and the results.
    QTest::newRow("calib") << "calib"
                           << QStringList{"calib = ", "peso = ", "velini = ", "velfini = ",
                                          "tratto = "} + air + results
                                  + QStringList{"Label16 = ", "Label26 = ", "Label27 = ",
                                                "Label28 = ", "Label5 = ", typed};
    QTest::newRow("peso") << "peso"
                          << QStringList{"peso = ", "velini = ", "velfini = ", "tratto = "} + air
                                 + results
                                 + QStringList{"Label16 = ", "Label26 = ", "Label27 = ",
                                               "Label28 = ", typed};
    // The stretch and the foot-pound labels are missing from this list, so a new velocity leaves
    // them standing.
    QTest::newRow("velini") << "velini"
                            << QStringList{"velini = ", "velfini = "} + air + results
                                   + QStringList{typed};
    QTest::newRow("velfini") << "velfini"
                             << QStringList{"velfini = "} + air + results + QStringList{typed};
    // The stretch empties only itself: the yards note of a list's cartridge stays.
    QTest::newRow("tratto") << "tratto" << QStringList{"tratto = ", typed};
    // Boxes without a rule change nothing.
    QTest::newRow("alt") << "alt" << QStringList{};
    QTest::newRow("temp") << "temp" << QStringList{};
    QTest::newRow("calibind") << "calibind" << QStringList{};
    QTest::newRow("coae") << "coae" << QStringList{};
}

void CbWindowTest::clearOnClick()
{
    QFETCH(QString, box);
    QFETCH(QStringList, changed);
    fillEverything();
    click(box.toUtf8().constData());
    // The fetched list hides the member function of the same name, hence the explicit this.
    QCOMPARE(this->changed(), changed);
}

// The clearing hangs on the mouse click and not on the focus: a user who walks through the boxes
// with Tab keeps the entries.
void CbWindowTest::tabFocusDoesNotClear()
{
    typeCase({"7,82", "9,72"});
    FindControl(*m_window, "calib")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(FindControl(*m_window, "calib"), Qt::Key_Tab);
    QCOMPARE(text("calib"), "7,82");
    QCOMPARE(text("peso"), "9,72");
}

void CbWindowTest::clearData()
{
    // Both options are moved off their defaults, so the check at the end shows that clearing does
    // not touch them.
    click("Option4");
    click("Option2");
    fillEverything();
    click("Command1");
    // Starts from every watched control emptied, then puts in the three that get a text instead.
    QStringList expected;
    for (const char* name : Watched)
        expected << QString::fromUtf8(name) + " = ";
    expected[expected.indexOf("alt = ")] = "alt = 0";
    expected[expected.indexOf("temp = ")] = "temp = 20";
    // Relies on "indic" being the last of the watched names.
    expected.last() = "indic = " + Cleared;
    QCOMPARE(changed(), expected);
    QVERIFY(FindControl<QRadioButton>(*m_window, "Option4")->isChecked());
    QVERIFY(FindControl<QRadioButton>(*m_window, "Option2")->isChecked());
}

void CbWindowTest::listButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("list");
    QTest::newRow("Elenco carabina") << "Command11" << "trova";
    QTest::newRow("Elenco pistola") << "Command4" << "trovapist";
}

void CbWindowTest::listButtons()
{
    QFETCH(QString, button);
    QFETCH(QString, list);
    fillEverything();
    click(button.toUtf8().constData());
    // Compared as a whole list, so a second window opened by the same click would fail the test.
    QCOMPARE(m_bed->opened, QStringList{list});
    // Closing the list without a choice leaves the origin as the button set it.
    m_bed->windows.close(list);
    QCOMPARE(text("indic"), "Dati prelevati dall'elenco");
    // The entries are emptied when the button is pressed, before anything is chosen from the list.
    QCOMPARE(text("calib"), QString());
    QCOMPARE(text("Label5"), QString());
    QCOMPARE(text("alt"), "0");
    // In the anglo-saxon system the buttons cannot be pressed.
    click("Option4");
    // Forgets the first opening, so the empty list below speaks for the second click alone.
    m_bed->opened.clear();
    click(button.toUtf8().constData());
    QCOMPARE(m_bed->opened, QStringList());
}

void CbWindowTest::airOptionsAndKeys()
{
    // Manual air data start from empty boxes.
    click("Option2");
    QCOMPARE(text("alt"), QString());
    QCOMPARE(text("temp"), QString());
    QTest::keyClicks(FindControl(*m_window, "alt"), "-1.5");
    QTest::keyClicks(FindControl(*m_window, "temp"), "-1.5");
    // The boxes filter keys differently: in the altitude both the minus and the point turn into a
    // comma, while the temperature keeps the minus.
    QCOMPARE(text("alt"), ",1,5");
    QCOMPARE(text("temp"), "-1,5");
    // Going back to the standard air replaces what was typed.
    click("Option1");
    QCOMPARE(text("alt"), "0");
    QCOMPARE(text("temp"), "20");
}

void CbWindowTest::formFactorTypedIsRendered()
{
    auto* box = FindControl<QLineEdit>(*m_window, "itorvel");
    // The form factor can be typed, unlike the coefficient next checked, which is a result box and
    // read-only.
    QVERIFY(!box->isReadOnly());
    QVERIFY(FindControl<QLineEdit>(*m_window, "coae")->isReadOnly());
    box->setFocus();
    QTest::keyClicks(box, "1");
    // A single key is enough for the box to show the number with four decimals.
    QCOMPARE(box->text(), "1,0000");
}

// A list writes into the window while it is closed; opening it shows the texts, with the
// switch, the origin and the results as at opening.
void CbWindowTest::transferIntoClosedWindow()
{
    m_bed->windows.close("cb");
    // A closed window is deleted through a posted event. Sending it now makes sure the old window
    // is gone, so the next lines get a new one; m_window is not valid until it is set again below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Makes the window without showing it, which is the state a list finds when it writes into it.
    auto* target = m_bed->windows.get<CbWindow>("cb");
    QVERIFY(target);
    QVERIFY(!target->isVisible());
    WriteIntoTargets(database::CartridgeTransfer({"308 Win", "RWS", "Spitzer", "0,308", "150",
                                                  "2820", "2533", "2270", "2025"},
                                                 database::CartridgeList::Rifle),
                     m_bed->context);
    m_window = qobject_cast<CbWindow*>(m_bed->windows.open("cb"));
    // Opening must show the window already written to; another one would come up empty.
    QCOMPARE(m_window, target);
    QVERIFY(m_window->isVisible());
    QCOMPARE(text("calibind"), "308 Win");
    QCOMPARE(text("marca"), "RWS");
    QCOMPARE(text("ball"), "Spitzer");
    // The list holds inches, grains and feet per second: 0.308 x 25.4 = 7.8232 mm, 150 grains are
    // 9.7197 g, and 2820 x 0.3048 = 859.536 m/s.
    QCOMPARE(text("calib"), "7,8232");
    QCOMPARE(text("peso"), "9,7197");
    QCOMPARE(text("velini"), "859,536");
    // A rifle cartridge takes the velocity next to the muzzle value, 2533 x 0.3048 = 772.0584,
    // with a stretch of 100 yards, 91.44 m.
    QCOMPARE(text("velfini"), "772,0584");
    QCOMPARE(text("tratto"), "91,44");
    QCOMPARE(text("Label5"), "(100 iarde)");
    // Writing the cartridge does not touch the origin text, nor the air data checked after it.
    QCOMPARE(text("indic"), AtOpening);
    QCOMPARE(text("alt"), "0");
    QVERIFY(FindControl<QRadioButton>(*m_window, "Option3")->isChecked());
    // The converted texts must be accepted by the calculation as they are.
    click("Command2");
    QCOMPARE(m_bed->messages.lines(), QStringList());
    QVERIFY(!text("cb").isEmpty());
    // A click into the stretch keeps the yards note; one into the diameter empties it.
    click("tratto");
    QCOMPARE(text("Label5"), "(100 iarde)");
    click("calib");
    QCOMPARE(text("Label5"), QString());
    QCOMPARE(text("calibind"), "308 Win");
}

// In the anglo-saxon system a cartridge still arrives in metric units, and the switch keeps
// its captions; a diameter writes only the designation and the millimetres.
void CbWindowTest::pistolAndDiameterTransfers()
{
    click("Option4");
    WriteIntoTargets(database::CartridgeTransfer({"9 Para", "GECO", "FMJ", "0,355", "124",
                                                  "1150", "1100", "1050", "1000"},
                                                 database::CartridgeList::Pistol),
                     m_bed->context);
    // A pistol cartridge takes the third velocity, 1050 x 0.3048 = 320.04, and a stretch of 50
    // yards, 45.72 m.
    QCOMPARE(text("velfini"), "320,04");
    QCOMPARE(text("tratto"), "45,72");
    QCOMPARE(text("Label5"), "(50 iarde)");
    QCOMPARE(text("Label2"), "inch");
    QCOMPARE(text("indic"), "Immettere i propri dati ");
    QVERIFY(FindControl<QRadioButton>(*m_window, "Option4")->isChecked());
    // The decimal switch empties the boxes and keeps the yards note.
    click("Option3");
    QCOMPARE(text("calib"), QString());
    QCOMPARE(text("Label5"), "(50 iarde)");

    // A full calculation first, so the diameter transfer below has entries and results it could
    // disturb.
    typeCase({"7,82", "9,72", "860", "780", "100"});
    click("Command2");
    WriteIntoTargets(database::DiameterTransfer({".308 Win", "7,85"}), m_bed->context);
    QCOMPARE(text("calibind"), ".308 Win");
    QCOMPARE(text("calib"), "7,85");
    QCOMPARE(text("peso"), "9,72");
    QCOMPARE(text("tratto"), "100");
    // Still the result for 7.82 mm: the transfer neither clears nor recalculates.
    QCOMPARE(text("cb"), "0,335");
}

void CbWindowTest::otherButtons()
{
    click("Image2");
    QCOMPARE(m_bed->opened, QStringList{"aiutocoeff"});
    click("Command6");
    // The window is printed as one image, and without a message.
    QCOMPARE(m_bed->printer.images.size(), std::size_t(1));
    QCOMPARE(m_bed->messages.lines(), QStringList());
    // Opened here so that the next click has an index window to close.
    m_bed->windows.open("Indice");
    click("Command5");
    QVERIFY(m_bed->windows.find("barra")->isVisible());
    // The bar comes up as an ordinary window and does not stay on top of this one.
    QVERIFY(!(m_bed->windows.find("barra")->windowFlags() & Qt::WindowStaysOnTopHint));
    QVERIFY(!m_bed->windows.find("Indice"));
    QVERIFY(m_window->isVisible());
    click("Command3");
    QVERIFY(!m_bed->windows.find("cb"));
    // Carries out the deletion at once, while the test is still running, and the pointer is then
    // reset because the window is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_window = nullptr;
}

// Widgets need an application object, which this macro creates.
QTEST_MAIN(CbWindowTest)
#include "cb_window_test.moc"
