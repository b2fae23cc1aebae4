#pragma once

// The quick bar: a strip of buttons along the top of the screen that opens sixteen windows, leads
// back to the main menu and ends the program. No border, no title bar, no task-bar entry.

#include <QWidget>

#include <memory>

struct AppContext;
namespace Ui { class barra; }

class BarraWindow final : public QWidget
{
    Q_OBJECT
public:
    explicit BarraWindow(AppContext& context);
    ~BarraWindow() override;

private:
    void onCommand6Clicked();   // "Main"
    void onCommand12Clicked();  // "Chiudi"

    AppContext& m_context;
    std::unique_ptr<Ui::barra> m_ui;
};
