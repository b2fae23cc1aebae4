#pragma once

// The coefficient window: Cx, K, the form factor, C.B., S.D., the energies and the time of
// flight of one projectile from two measured velocities, typed in either system of units or
// taken from a cartridge list.

#include <QWidget>

#include <memory>

struct AppContext;
class UnitSystemSwitch;
namespace Ui { class cb; }

class CbWindow final : public QWidget
{
    Q_OBJECT
public:
    explicit CbWindow(AppContext& context);
    ~CbWindow() override;

private:
    void connectClearOnClick();
    void onCommand2Clicked();  // "Calcola"
    void onCommand1Clicked();  // "Cancella dati"
    void onListClicked(const QString& listKind);  // "Elenco carabina", "Elenco pistola"

    AppContext& m_context;
    std::unique_ptr<Ui::cb> m_ui;
    UnitSystemSwitch* m_units = nullptr;
};

// Fills the window with a worked example in the chosen system and computes it, for pictures.
void ShowCoefficientExample(CbWindow& window, bool angloSaxon);
