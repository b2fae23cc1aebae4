#pragma once

// The velocity and mass window: a projectile's velocity from its weight and energy, and its
// weight from its velocity and energy, in the decimal or the anglo-saxon system.

#include <QWidget>

#include <memory>

struct AppContext;
class UnitSystemSwitch;
namespace Ui { class velopeso; }

class VelopesoWindow final : public QWidget
{
    Q_OBJECT
public:
    explicit VelopesoWindow(AppContext& context);
    ~VelopesoWindow() override;

private:
    void connectClearOnClick();
    void onCommand1Clicked();  // "Calcola" of the frame "Velocità"
    void onCommand2Clicked();  // "Calcola" of the frame "Peso"

    AppContext& m_context;
    std::unique_ptr<Ui::velopeso> m_ui;
    UnitSystemSwitch* m_units = nullptr;  // owned by the window
};

// Fills both frames with worked examples in the anglo-saxon system, for pictures of the window.
void ShowVelopesoExample(VelopesoWindow& window);
