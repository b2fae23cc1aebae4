#pragma once

// The entry of the table maintenance: its one button runs a whole maintenance of a database file
// the user picks, through the table chooser and the record list, and then closes the window.

#include <QWidget>

#include <memory>

struct AppContext;
class OpenFileDialogService;
namespace database { struct MaintenanceState; }
namespace Ui { class gestionedb; }

class GestionedbWindow final : public QWidget
{
    Q_OBJECT
public:
    // The state outlives the window: it is the program's, from one run to the next.
    GestionedbWindow(AppContext& context, OpenFileDialogService& openDialog,
                     database::MaintenanceState& state);
    ~GestionedbWindow() override;

private:
    void onCommand1Clicked();  // "Scegli il database da aprire  "
    bool chooseFile();
    void maintain();

    AppContext& m_context;
    OpenFileDialogService& m_openDialog;
    database::MaintenanceState& m_state;
    std::unique_ptr<Ui::gestionedb> m_ui;
};
