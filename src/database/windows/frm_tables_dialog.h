#pragma once

// The table chooser of a maintenance run: the user tables of the open database; choosing one
// stores its name and closes the chooser.

#include <QDialog>

#include <memory>

namespace database { class MaintenanceConnection; struct MaintenanceState; }
namespace Ui { class frmTables; }

class FrmTablesDialog final : public QDialog
{
    Q_OBJECT
public:
    FrmTablesDialog(database::MaintenanceConnection& connection,
                    database::MaintenanceState& state);
    ~FrmTablesDialog() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void onLstTablesSelectionChanged();

    database::MaintenanceState& m_state;
    std::unique_ptr<Ui::frmTables> m_ui;
};
