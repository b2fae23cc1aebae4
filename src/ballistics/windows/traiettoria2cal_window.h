#pragma once

// The two-projectile trajectory window: both projectiles' entries and coefficients side by side,
// the entries they share, and the comparative table.

#include "database/records.h"

#include <QWidget>

#include <memory>
#include <string>
#include <string_view>

struct AppContext;
namespace ballistics {
struct PairReportTexts;
struct PairTexts;
struct PairTrajectoryStep;
enum class ClearReason;
} // namespace ballistics
namespace Ui { class traiettoria2cal; }

class Traiettoria2calWindow final : public QWidget
{
    Q_OBJECT
public:
    explicit Traiettoria2calWindow(AppContext& context);
    ~Traiettoria2calWindow() override;

    // What the two-cartridge chooser writes when the user takes a pair; the window may be hidden.
    void takeCartridges(const CartridgeRecord& first, const CartridgeRecord& second);

private:
    void setUpGrid();
    void connectClearOnClick();
    void clearWindow(ballistics::ClearReason reason);  // "Cancella dati", "Elenco carabina"
    void onCommand11Clicked();  // "Elenco carabina"
    void onCommand2Clicked();   // "Calcola Coeff."
    void onCommand4Clicked();   // "Calcola Traiettoria"
    void showTable(const ballistics::PairTrajectoryStep& step);
    void onCommand10Clicked();  // "SalvaTabella"
    void onCommand7Clicked();   // "Stampa Tabella"
    void showStatus(std::string_view text, QWidget* icon);
    [[nodiscard]] ballistics::PairTexts texts() const;
    [[nodiscard]] ballistics::PairReportTexts reportTexts() const;
    [[nodiscard]] std::string textOf(std::string_view name) const;

    AppContext& m_context;
    std::unique_ptr<Ui::traiettoria2cal> m_ui;
};

// Fills the window with a worked comparison and computes it, for pictures of the window.
void ShowComparisonExample(Traiettoria2calWindow& window);
