#pragma once

// The main menu: a button or a menu item for every calculator, converter, list and help window,
// the quick bar, the About box and the end of the program. It holds nothing but its layout.

#include <QMainWindow>

#include <memory>

struct AppContext;
namespace Ui { class Indice; }

class IndiceWindow final : public QMainWindow
{
    Q_OBJECT
public:
    explicit IndiceWindow(AppContext& context);
    ~IndiceWindow() override;

private:
    void connectOpeners();
    void onCommand8Clicked();   // "TERMINA Programma", File > "Esci"
    void onCommand17Clicked();  // "Riduci a barra", File > "Minimizza"
    void onSisTriggered();      // "?"

    AppContext& m_context;
    std::unique_ptr<Ui::Indice> m_ui;
};
