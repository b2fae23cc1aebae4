#pragma once

// The barrel-length window: the velocity and energy of a projectile fired from a barrel of
// another length, in the decimal or the anglo-saxon system. The rifle list writes a chosen
// cartridge into it through the objectNames of its controls, also while it is not shown.

#include <QWidget>

#include <memory>

struct AppContext;
class UnitSystemSwitch;
namespace Ui { class canna; }

class CannaWindow final : public QWidget
{
    Q_OBJECT
public:
    explicit CannaWindow(AppContext& context);
    ~CannaWindow() override;

private:
    void connectClearOnClick();
    void onCommand2Clicked();  // "Calcola"
    void onCommand1Clicked();  // "Cancella"
    void emptyResults();

    AppContext& m_context;
    std::unique_ptr<Ui::canna> m_ui;
    UnitSystemSwitch* m_units = nullptr;  // owned by the window
};

// Fills the window with a cartridge and a worked example and computes it, for pictures of the
// window.
void ShowCannaExample(CannaWindow& window);
