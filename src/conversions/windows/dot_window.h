#pragma once

// The Mil-Dot window: the distance of a target from its estimated height and the mils it covers
// on the reticle.

#include <QWidget>

#include <memory>

struct AppContext;
namespace Ui { class DotForm; }

class DotWindow final : public QWidget
{
    Q_OBJECT
public:
    explicit DotWindow(AppContext& context);
    ~DotWindow() override;

private:
    void onCommand1Clicked();  // "Calcola"

    AppContext& m_context;
    std::unique_ptr<Ui::DotForm> m_ui;
};

// Fills the window with a worked example and computes it, for pictures of the window.
void ShowDotExample(DotWindow& window);
