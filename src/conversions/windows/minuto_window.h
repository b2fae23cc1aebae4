#pragma once

// The minute-of-angle window: one minute of angle at a distance, and the shift of one scope
// click of 1/2, 1/4 and 1/8 minute there.

#include <QWidget>

#include <memory>

struct AppContext;
namespace Ui { class minuto; }

class MinutoWindow final : public QWidget
{
    Q_OBJECT
public:
    explicit MinutoWindow(AppContext& context);
    ~MinutoWindow() override;

private:
    void onCommand1Clicked();  // "Calcola"
    void emptyAll();           // "Cancella", and a click into distanza

    AppContext& m_context;
    std::unique_ptr<Ui::minuto> m_ui;
};

// Fills the window with a worked example and computes it, for pictures of the window.
void ShowMinutoExample(MinutoWindow& window);
