#pragma once

// The air window: the air pressure at an altitude and the density of the air at a temperature.

#include <QWidget>

#include <memory>

struct AppContext;
namespace Ui { class aria; }

class AriaWindow final : public QWidget
{
    Q_OBJECT
public:
    explicit AriaWindow(AppContext& context);
    ~AriaWindow() override;

private:
    void onCommand1Clicked();  // "Calcola"
    void emptyAll();           // "Cancella", and a click into alt

    AppContext& m_context;
    std::unique_ptr<Ui::aria> m_ui;
};

// Fills the window with a worked example and computes it, for pictures of the window.
void ShowAriaExample(AriaWindow& window);
