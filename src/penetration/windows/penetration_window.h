#pragma once

// The penetration window: one design, built as the rifle window "penetrazione" or the pistol
// window "pistola" from its profile.

#include "core/effects.h"
#include "penetration/penetration_calculation.h"
#include "penetration/penetration_profile.h"
#include "penetration/penetration_residuals.h"

#include <QWidget>

#include <array>
#include <memory>
#include <string>

struct AppContext;
namespace Ui { class penetrazione; }

class PenetrationWindow final : public QWidget
{
    Q_OBJECT
public:
    PenetrationWindow(AppContext& context, const penetration::PenetrationProfile& profile);
    ~PenetrationWindow() override;

    [[nodiscard]] const penetration::PenetrationProfile& profile() const { return m_profile; }

private:
    void applyProfile();
    void setUpFocusOrder();
    void connectClearOnClick();
    void connectOptions();
    void onResidualsClicked(penetration::ResidualFrame frame);  // the frames' "Calcola"
    void onCommand1Clicked();   // "Calcola"
    void onCommand11Clicked();  // "Elenco proiettili"
    [[nodiscard]] penetration::ProjectileEntries entries() const;
    [[nodiscard]] std::array<std::string, 4> row(const char* base) const;
    void apply(const Effects& effects);

    AppContext& m_context;
    const penetration::PenetrationProfile& m_profile;
    std::unique_ptr<Ui::penetrazione> m_ui;
};

// Fills the window with a worked example and computes it, for pictures of the window.
void ShowPenetrationExample(PenetrationWindow& window);
