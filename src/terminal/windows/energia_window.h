#pragma once

// The energy window: a projectile's energy in kilogram-metres, joules and foot-pounds from its
// weight and velocity, in one of three unit modes.

#include "terminal/energia_step.h"

#include <QWidget>

#include <memory>

struct AppContext;
namespace Ui { class energia; }

class EnergiaWindow final : public QWidget
{
    Q_OBJECT
public:
    explicit EnergiaWindow(AppContext& context);
    ~EnergiaWindow() override;

private:
    void onCommand1Clicked();  // "Calcola"
    void chooseMode(terminal::EnergyMode mode);  // the three unit options
    [[nodiscard]] terminal::EnergyMode mode() const;
    void emptyResults();

    AppContext& m_context;
    std::unique_ptr<Ui::energia> m_ui;
};

// Fills the window with a worked example and computes it, for pictures of the window.
void ShowEnergiaExample(EnergiaWindow& window);
