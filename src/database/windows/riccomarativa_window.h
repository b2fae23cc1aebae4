#pragma once

// The two-cartridge chooser: two lists over the rifle table, one per projectile, each with its
// grid, searches and row of boxes; the mode buttons switch between choosing the first and the
// second, a prompt line says what to do next, and "Preleva i dati" writes the pair into the
// two-projectile trajectory window, opens it and closes the chooser.

#include "database/chooser_rules.h"
#include "database/records.h"

#include <QWidget>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class TableGridModel;
class TableSource;
struct AppContext;
namespace Ui { class Riccomarativa; }

class RiccomarativaWindow final : public QWidget
{
    Q_OBJECT
public:
    explicit RiccomarativaWindow(AppContext& context);
    ~RiccomarativaWindow() override;

private:
    // What one projectile has of its own.
    struct List
    {
        TableSource* source = nullptr;
        TableGridModel* model = nullptr;
        QTableView* grid = nullptr;
        QLabel* badge = nullptr;
        QComboBox* calibreCombo = nullptr;
        QPushButton* calibreSearch = nullptr;
        QComboBox* brandCombo = nullptr;
        QPushButton* brandSearch = nullptr;
        QLineEdit* boxes[9] = {};  // in the record's order: calibro ... V300
    };

    void setUpList(database::Projectile projectile);
    void showCurrent(database::Projectile projectile, int position);
    void showMode(database::Projectile projectile);
    void onModeClicked(database::Projectile projectile);  // "1° Proiettile", "2° Proiettile"
    void onMarca1Changed();
    void search(database::Projectile projectile, bool byBrand);  // the four "Cerca"
    void onCommand2Clicked();  // "Preleva i dati"
    void setPrompt(std::string_view text);
    [[nodiscard]] CartridgeRecord shownRecord(database::Projectile projectile) const;
    [[nodiscard]] List& list(database::Projectile projectile);

    AppContext& m_context;
    std::unique_ptr<Ui::Riccomarativa> m_ui;
    List m_lists[2];
};
