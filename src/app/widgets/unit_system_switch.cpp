/*
 * Ties two radio buttons to one routine, apply(), which carries out the instance's data on widgets
 * looked up by object name in the window. A choice travels from the button's toggled signal to
 * apply(), which first enables or disables the list buttons, then performs the effects in their
 * order, and last calls the window's own callback.
 */
#include "app/widgets/unit_system_switch.h"

#include "app/widgets/box_text.h"

#include <QRadioButton>
#include <QWidget>

UnitSystemSwitch::UnitSystemSwitch(QWidget& window, UnitSystemInstance instance)
    : QObject(&window), m_window(window), m_instance(std::move(instance))
{
    // qobject_cast gives null for a widget of another class, so a wrong name and a wrong kind of
    // control both trip the assertion below.
    m_decimal = qobject_cast<QRadioButton*>(control(m_instance.decimal.option));
    m_angloSaxon = qobject_cast<QRadioButton*>(control(m_instance.angloSaxon.option));
    Q_ASSERT(m_decimal && m_angloSaxon);
    // toggled(true) comes only with a change of selection; the option already chosen is quiet.
    connect(m_decimal, &QRadioButton::toggled, this, [this](bool checked) {
        // The button that loses the selection sends toggled(false); without this test the switch
        // would run for the system being left as well.
        if (checked)
            apply(UnitSystem::Decimal);
    });
    connect(m_angloSaxon, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            apply(UnitSystem::AngloSaxon);
    });
}

std::optional<UnitSystem> UnitSystemSwitch::inUse() const
{
    if (m_decimal->isChecked())
        return UnitSystem::Decimal;
    if (m_angloSaxon->isChecked())
        return UnitSystem::AngloSaxon;
    return std::nullopt;
}

void UnitSystemSwitch::setFurtherEffects(std::function<void(UnitSystem)> further)
{
    m_further = std::move(further);
}

void UnitSystemSwitch::apply(UnitSystem system)
{
    for (const ListButton& button : m_instance.listButtons)
        if (QWidget* found = control(button.control))
            found->setEnabled(ListButtonEnabled(button, system));
    for (const Effect& effect : UnitSwitchEffects(m_instance, system)) {
        // Only text and visibility are handled; another kind of effect would pass without any
        // action.
        if (const auto* set = std::get_if<SetText>(&effect)) {
            if (QWidget* found = control(set->control))
                SetBoxText(found, QString::fromStdString(set->text));
        } else if (const auto* shown = std::get_if<SetVisible>(&effect)) {
            if (QWidget* found = control(shown->control))
                found->setVisible(shown->visible);
        }
    }
    if (m_further)
        m_further(system);
}

QWidget* UnitSystemSwitch::control(const std::string& name) const
{
    auto* found = m_window.findChild<QWidget*>(QString::fromStdString(name));
    // Stops a debug build at a misspelt name. In a release build the null goes back to the caller,
    // which is why apply() tests each result.
    Q_ASSERT_X(found, "UnitSystemSwitch", name.c_str());
    return found;
}
