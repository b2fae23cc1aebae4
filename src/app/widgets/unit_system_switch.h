#pragma once

// The pair of option buttons that switches a window between the decimal and the anglo-saxon
// system of units. The window declares its instance as data (core/unit_system.h, where the
// header shows how) and builds one switch in its constructor, after setupUi:
//
//     m_units = new UnitSystemSwitch(*this, CbUnits);   // owned by the window
//     m_units->setFurtherEffects([this](UnitSystem system) { ... });   // only if it has any
//
// Its calculation asks inUse() each time it runs. Choosing an option runs its switch; a click
// on the option already selected changes nothing, so a stray click never wipes typed data.

#include "core/unit_system.h"

#include <QObject>

#include <functional>
#include <optional>

class QRadioButton;
class QWidget;

class UnitSystemSwitch final : public QObject
{
    Q_OBJECT
public:
    UnitSystemSwitch(QWidget& window, UnitSystemInstance instance);

    // The decimal option is tested first; nothing when neither is selected.
    [[nodiscard]] std::optional<UnitSystem> inUse() const;

    // Runs after the instance's own steps, each time a switch runs.
    void setFurtherEffects(std::function<void(UnitSystem)> further);

    // Runs the switch to `system` as the option's choice does, without selecting it.
    void apply(UnitSystem system);

    [[nodiscard]] const UnitSystemInstance& instance() const { return m_instance; }

private:
    [[nodiscard]] QWidget* control(const std::string& name) const;

    QWidget& m_window;
    UnitSystemInstance m_instance;
    QRadioButton* m_decimal = nullptr;
    QRadioButton* m_angloSaxon = nullptr;
    std::function<void(UnitSystem)> m_further;
};
