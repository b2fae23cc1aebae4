#pragma once

// The record list of a maintenance run: every record of the chosen table, one column per field,
// with adding, editing and deleting; the list is read again after each of them.

#include <QDialog>

#include <memory>

class MessageService;
class QPushButton;
namespace database { class MaintenanceConnection; struct MaintenanceState; }
namespace Ui { class frmRec32; }

class FrmRec32Dialog final : public QDialog
{
    Q_OBJECT
public:
    FrmRec32Dialog(database::MaintenanceConnection& connection, database::MaintenanceState& state,
                   MessageService& messages);
    ~FrmRec32Dialog() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    enum class LoadFailure { Reported, Silent };
    void load(LoadFailure failure);
    void onCmdButton0Clicked();  // "Aggiungi"
    void onCmdButton1Clicked();  // "Modifica"
    void onCmdButton2Clicked();  // "Elimina"
    [[nodiscard]] QPushButton* button(int index) const;

    database::MaintenanceConnection& m_connection;
    database::MaintenanceState& m_state;
    MessageService& m_messages;
    std::unique_ptr<Ui::frmRec32> m_ui;
};
