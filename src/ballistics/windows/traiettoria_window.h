#pragma once

// The single-projectile trajectory window: the projectile's entries, its coefficients and the
// trajectory table.

#include "database/cartridge_transfer.h"
#include "database/records.h"

#include <QWidget>

#include <memory>
#include <string_view>

struct AppContext;
namespace ballistics { struct TrajectoryReportTexts; struct TrajectoryStep; }
namespace Ui { class Traiettoria; }

class TraiettoriaWindow final : public QWidget
{
    Q_OBJECT
public:
    explicit TraiettoriaWindow(AppContext& context);
    ~TraiettoriaWindow() override;

    // What a cartridge list writes when the user takes a cartridge; the window may be hidden.
    void takeCartridge(const CartridgeRecord& record, database::CartridgeList list);
    void takeDiameter(const DiameterRecord& record);

private:
    void setUpGrid();
    void connectClearOnClick();
    void onCalibClicked();
    void onPesoClicked();
    void onVeliniClicked();
    void onVelfiniClicked();
    void onTrattoClicked();
    void onCommand1Clicked();  // "Cancella dati"
    void onListClicked(const QString& listKind);  // "Elenco carabina", "Elenco pistola"
    void onCommand2Clicked();  // "Calcola Coeff."
    void onCommand4Clicked();  // "Calcola Traiettoria"
    void showTable(const ballistics::TrajectoryStep& step);
    void onCommand10Clicked();  // "SalvaTabella"
    void onCommand7Clicked();   // "Stampa Tabella"
    [[nodiscard]] ballistics::TrajectoryReportTexts reportTexts() const;
    void showStatus(std::string_view text, QWidget* icon);

    void resetAtmosphere();
    void emptyCoefficients();
    void hideListLabels();
    void hideTableLabels();
    void emptyEntriesAndResults();
    void cutGrid();

    AppContext& m_context;
    std::unique_ptr<Ui::Traiettoria> m_ui;
};

// Fills the window with a worked example and computes it, for pictures of the window.
void ShowTrajectoryExample(TraiettoriaWindow& window);
