/*
 * Checks that choosing a unit system in a window changes its captions, entries, list buttons and
 * headings as a definition says. BuildWindow makes a plain window from the same UnitSystemInstance
 * that the switch receives, so both agree on the control names. Each test opens such a window,
 * clicks its options and reads the controls back by name. Two definitions are used: one with every
 * element, and one with only unit labels and entries. Entries start with the text "typed", so an
 * entry that was emptied or set can be told from one left alone.
 */
#include "app/widgets/unit_system_switch.h"

#include "support/window_driver.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// A window with every element a switch can have: a banner, a data-origin label, two list
// buttons of which the decimal switch enables one, lists to empty that differ between the
// systems, a hidden heading and defaults.
const UnitSystemInstance FullUnits{
    .bannerLabel = "banner",
    .originLabel = "indic",
    .unitLabels = {{"unitD", " mm", "mm", "inch"}, {"unitM", " grammi", "grammi", "  grani"}},
    .listButtons = {{"rifle", true}, {"pistol", false}},
    .decimal = {.option = "Option3",
                .banner = "Unità di misura in uso:  decimale",
                .origin = "Immettere i propri dati o scegliere  un proiettile dall'elenco",
                .emptied = {"calib", "peso", "ftlb"},
                .hidden = {},
                .defaults = {{"alt", "0"}, {"temp", "20"}}},
    .angloSaxon = {.option = "Option4",
                   .banner = "Unità di misura in uso: anglosassone",
                   .origin = "Immettere i propri dati ",
                   .emptied = {"calib", "peso", "yards"},
                   .hidden = {"heading"},
                   .defaults = {{"alt", "0"}, {"temp", "20"}}},
};

// A window with unit labels and entries only, as the velocity and mass window has.
const UnitSystemInstance BareUnits{
    .unitLabels = {{"Label3", "Grammi", "Grammi", "Grani"}, {"Label7", " m/s", "m/s", " fps"}},
    .decimal = {.option = "Option1", .emptied = {"peso", "Label15"}},
    .angloSaxon = {.option = "Option2", .emptied = {"peso"}},
};

// Makes one control for each name in the definition, one to a row, below the two options. The
// caller owns the window, which owns its controls.
QWidget* BuildWindow(const UnitSystemInstance& units)
{
    auto* window = new QWidget;
    // Rows are 22 pixels apart and controls 20 high, so they never overlap: row 0 starts at 10 and
    // row 3 at 76.
    const auto add = [window](QWidget* control, const std::string& name, int row) {
        control->setParent(window);
        control->setObjectName(QString::fromStdString(name));
        control->setGeometry(10, 10 + 22 * row, 200, 20);
    };
    int row = 0;
    auto* decimal = new QRadioButton(QStringLiteral("decimale"));
    add(decimal, units.decimal.option, row++);
    auto* angloSaxon = new QRadioButton(QStringLiteral("anglosassone"));
    add(angloSaxon, units.angloSaxon.option, row++);
    // The choice is made before a switch exists, so it counts as the state at opening and not as a
    // change.
    decimal->setChecked(true);
    // A click in the middle of an option must fall on its caption.
    for (QRadioButton* option : {decimal, angloSaxon})
        option->resize(option->sizeHint());
    // An empty name means that the window has no such label.
    for (const std::string& name : {units.bannerLabel, units.originLabel})
        if (!name.empty())
            add(new QLabel(QStringLiteral("at opening")), name, row++);
    // The labels start with their opening caption, which can differ from the decimal one, as " mm"
    // does from "mm". This lets the tests see whether a switch has taken place.
    for (const UnitCaption& label : units.unitLabels)
        add(new QLabel(QString::fromStdString(label.atOpening)), label.control, row++);
    for (const ListButton& button : units.listButtons)
        add(new QPushButton(QStringLiteral("Elenco")), button.control, row++);
    for (const UnitSystemSide* side : {&units.decimal, &units.angloSaxon}) {
        // Both systems may empty the same entry, as with "calib". The lookup keeps a second
        // control of that name from being made, which would leave it open which of the two a
        // search finds.
        for (const std::string& name : side->emptied)
            if (!window->findChild<QWidget*>(QString::fromStdString(name)))
                add(new QLineEdit(QStringLiteral("typed")), name, row++);
        // There is no lookup here, so a heading's name must occur once in the whole definition.
        for (const std::string& name : side->hidden)
            add(new QLabel(QStringLiteral("heading")), name, row++);
        // The two systems share these names as well, so the second pass finds them already made.
        for (const SetText& text : side->defaults)
            if (!window->findChild<QWidget*>(QString::fromStdString(text.control)))
                add(new QLineEdit(QStringLiteral("typed")), text.control, row++);
    }
    // FullUnits fills 15 rows and gives a height of 350; its last control ends at 338.
    window->resize(240, 20 + 22 * row);
    return window;
}

// Reads a label or a line edit by name. Whatever is not a label is taken to be a line edit, so
// buttons cannot be read this way.
QString Text(const QWidget& window, const char* name)
{
    const QWidget* control = FindControl(window, name);
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    return FindControl<QLineEdit>(window, name)->text();
}

} // namespace

class UnitSystemSwitchTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void atOpening();
    void angloSaxonSwitch();
    void decimalSwitchAfterAngloSaxon();
    void selectedOptionClickedAgain();
    void furtherEffectsRunLast();
    void windowWithoutBannerOrLists();

private:
    void open(const UnitSystemInstance& units);

    // Both pointers are set by open, which each test calls first.
    QWidget* m_window = nullptr;
    UnitSystemSwitch* m_switch = nullptr;
};

// The switch is attached once all controls exist and before the window is shown. The wait matters
// because the tests click real positions, which needs a window on the screen.
void UnitSystemSwitchTest::open(const UnitSystemInstance& units)
{
    m_window = BuildWindow(units);
    m_switch = new UnitSystemSwitch(*m_window, units);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void UnitSystemSwitchTest::cleanup()
{
    // Qt Test calls cleanup after a failed test too, so no window stays open over the next one.
    delete m_window;
    m_window = nullptr;
}

// Building the switch changes nothing: the window opens in the decimal system as designed.
void UnitSystemSwitchTest::atOpening()
{
    open(FullUnits);
    QCOMPARE(m_switch->inUse(), UnitSystem::Decimal);
    // The leading blank belongs to the opening caption; "mm" would mean that the decimal captions
    // had already been applied.
    QCOMPARE(Text(*m_window, "unitD"), QStringLiteral(" mm"));
    QCOMPARE(Text(*m_window, "calib"), QStringLiteral("typed"));
    // The decimal side disables this button, so finding it enabled shows that list states wait for
    // a switch as well.
    QVERIFY(FindControl(*m_window, "pistol")->isEnabled());
}

void UnitSystemSwitchTest::angloSaxonSwitch()
{
    open(FullUnits);
    ClickControl(*m_window, "Option4");
    QCOMPARE(m_switch->inUse(), UnitSystem::AngloSaxon);
    QCOMPARE(Text(*m_window, "banner"), QStringLiteral("Unità di misura in uso: anglosassone"));
    QCOMPARE(Text(*m_window, "indic"), QStringLiteral("Immettere i propri dati "));
    QCOMPARE(Text(*m_window, "unitD"), QStringLiteral("inch"));
    QCOMPARE(Text(*m_window, "unitM"), QStringLiteral("  grani"));
    // Only this switch's list is emptied.
    QCOMPARE(Text(*m_window, "calib"), QString());
    QCOMPARE(Text(*m_window, "yards"), QString());
    // This entry is in the decimal list alone, so the anglo-saxon switch leaves it untouched.
    QCOMPARE(Text(*m_window, "ftlb"), QStringLiteral("typed"));
    // The entry held "typed" before, so "0" is the default written by the switch.
    QCOMPARE(Text(*m_window, "alt"), QStringLiteral("0"));
    QCOMPARE(Text(*m_window, "temp"), QStringLiteral("20"));
    // isHidden() tells whether the label itself was hidden, whatever the state of its window.
    QVERIFY(FindControl(*m_window, "heading")->isHidden());
    // The flag of a list button counts for the decimal system only; in the anglo-saxon one both
    // are disabled.
    QVERIFY(!FindControl(*m_window, "rifle")->isEnabled());
    QVERIFY(!FindControl(*m_window, "pistol")->isEnabled());
}

void UnitSystemSwitchTest::decimalSwitchAfterAngloSaxon()
{
    open(FullUnits);
    ClickControl(*m_window, "Option4");
    // The first switch emptied this entry, so it needs new text for the second emptying to be
    // visible.
    FindControl<QLineEdit>(*m_window, "calib")->setText(QStringLiteral("0,308"));
    FindControl<QLineEdit>(*m_window, "yards")->setText(QStringLiteral("(100 iarde)"));
    ClickControl(*m_window, "Option3");
    QCOMPARE(m_switch->inUse(), UnitSystem::Decimal);
    // The decimal captions, not those at opening.
    QCOMPARE(Text(*m_window, "banner"), QStringLiteral("Unità di misura in uso:  decimale"));
    QCOMPARE(Text(*m_window, "unitD"), QStringLiteral("mm"));
    QCOMPARE(Text(*m_window, "unitM"), QStringLiteral("grammi"));
    QCOMPARE(Text(*m_window, "calib"), QString());
    QCOMPARE(Text(*m_window, "ftlb"), QString());
    // The entry belongs to the anglo-saxon list alone and survives the switch back.
    QCOMPARE(Text(*m_window, "yards"), QStringLiteral("(100 iarde)"));
    // Each list button takes its decimal state.
    QVERIFY(FindControl(*m_window, "rifle")->isEnabled());
    // The button was enabled at opening, but the switch applies the state in the definition and
    // does not restore the earlier one.
    QVERIFY(!FindControl(*m_window, "pistol")->isEnabled());
}

// A click on the option already chosen is no choice: what was typed stays.
void UnitSystemSwitchTest::selectedOptionClickedAgain()
{
    open(FullUnits);
    // The decimal option is already chosen at opening, so even the first click on it must not
    // empty anything or replace the opening captions.
    ClickControl(*m_window, "Option3");
    QCOMPARE(Text(*m_window, "calib"), QStringLiteral("typed"));
    QCOMPARE(Text(*m_window, "unitD"), QStringLiteral(" mm"));
    ClickControl(*m_window, "Option4");
    FindControl<QLineEdit>(*m_window, "calib")->setText(QStringLiteral("0,308"));
    // The same holds after a real switch: the second click on this option keeps the value entered
    // since the first.
    ClickControl(*m_window, "Option4");
    QCOMPARE(Text(*m_window, "calib"), QStringLiteral("0,308"));
}

void UnitSystemSwitchTest::furtherEffectsRunLast()
{
    open(FullUnits);
    QStringList seen;
    // The callback reads the controls at the moment it runs, so what it records shows whether the
    // switch had finished its own changes.
    m_switch->setFurtherEffects([this, &seen](UnitSystem system) {
        seen << (system == UnitSystem::Decimal ? QStringLiteral("decimal")
                                               : QStringLiteral("anglo-saxon"))
             << Text(*m_window, "calib") << Text(*m_window, "unitD");
    });
    ClickControl(*m_window, "Option4");
    ClickControl(*m_window, "Option3");
    // Each switch adds three entries. For the second one "calib" was already empty, so there it is
    // the change from "inch" to "mm" that proves the order.
    QCOMPARE(seen, QStringList({"anglo-saxon", "", "inch", "decimal", "", "mm"}));
}

// Elements the window lacks are skipped.
void UnitSystemSwitchTest::windowWithoutBannerOrLists()
{
    // This definition names no banner, origin label, list button, heading or default, and a switch
    // must still do the rest.
    open(BareUnits);
    ClickControl(*m_window, "Option2");
    QCOMPARE(Text(*m_window, "Label7"), QStringLiteral(" fps"));
    QCOMPARE(Text(*m_window, "peso"), QString());
    // Only the decimal side lists this entry, so it keeps its text here and loses it at the next
    // click.
    QCOMPARE(Text(*m_window, "Label15"), QStringLiteral("typed"));
    ClickControl(*m_window, "Option1");
    QCOMPARE(Text(*m_window, "Label3"), QStringLiteral("Grammi"));
    QCOMPARE(Text(*m_window, "Label15"), QString());
    QCOMPARE(m_switch->inUse(), UnitSystem::Decimal);
}

QTEST_MAIN(UnitSystemSwitchTest)
#include "unit_system_switch_test.moc"
