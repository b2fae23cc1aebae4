#pragma once

// The stopping-power window: one projectile's R.S.P., S.T.P., T.K.O. and Weigel cavity, in the
// decimal or the anglo-saxon system, with its report file and printout. The cartridge and
// diameter lists write into its boxes by name.

#include "core/unit_system.h"

#include <QWidget>

#include <memory>

struct AppContext;
class UnitSystemSwitch;
namespace terminal { struct BulletType; struct StoppingEntries; struct StoppingReportTexts; }
namespace Ui { class arresto; }

class ArrestoWindow final : public QWidget
{
    Q_OBJECT
public:
    explicit ArrestoWindow(AppContext& context);
    ~ArrestoWindow() override;

private:
    void connectButtons();
    void connectClearOnClick();
    void chooseBulletType(const terminal::BulletType& type);
    void selectFmjRn();
    void onCommand3Clicked();  // "Calcola"
    void onListClicked(const QString& listKind, bool rifle);  // "Elenco carabina", "Elenco pistola"
    void onCommand2Clicked();  // "Cancella dati"
    void onCalibClicked();
    void onPesoClicked();
    void onVeloClicked();
    void onLabel19Clicked();
    void onCommand6Clicked();  // "Salva su file"
    void onCommand5Clicked();  // "Stampa dati"

    [[nodiscard]] UnitSystem unitSystem() const;
    [[nodiscard]] terminal::StoppingEntries entries() const;
    [[nodiscard]] terminal::StoppingReportTexts reportTexts() const;
    void emptyProjectile();
    void setResultsEnabled(bool enabled);
    void showSavedNotice(bool shown);

    AppContext& m_context;
    std::unique_ptr<Ui::arresto> m_ui;
    UnitSystemSwitch* m_units = nullptr;  // owned by the window
};

// Fills the window with the help window's example and computes it, for pictures of the window.
void ShowStoppingPowerExample(ArrestoWindow& window);
