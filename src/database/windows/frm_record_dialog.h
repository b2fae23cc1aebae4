#pragma once

// The add and edit windows of the record list, twins that differ in their form, in where the
// values come from and in what their action button writes. Each holds one pair of boxes per
// field of the table, a name and a value, and is as tall as its fields need.

#include <QDialog>

#include <optional>
#include <string>
#include <vector>

class MessageService;
class QLineEdit;
class QPushButton;
namespace database { class MaintenanceConnection; struct MaintenanceState; struct TypedValue; }

class FrmRecordDialog final : public QDialog
{
    Q_OBJECT
public:
    enum class Kind { Add, Edit };  // frmAdd, frmEdit

    FrmRecordDialog(Kind kind, database::MaintenanceConnection& connection,
                    database::MaintenanceState& state, MessageService& messages);
    ~FrmRecordDialog() override;

private:
    void setUpForm();
    void buildPairs(const std::vector<std::string>& names,
                    const std::vector<std::optional<std::string>>& values);
    [[nodiscard]] std::vector<database::TypedValue> typedValues() const;
    void onActionClicked();  // "Aggiungi" of frmAdd, "Modifica" of frmEdit

    Kind m_kind;
    database::MaintenanceConnection& m_connection;
    database::MaintenanceState& m_state;
    MessageService& m_messages;
    QPushButton* m_action = nullptr;
    QPushButton* m_cancel = nullptr;
    std::vector<QLineEdit*> m_names;
    std::vector<QLineEdit*> m_values;
    std::vector<QString> m_startTexts;  // frmEdit: what each value box showed at opening
};
