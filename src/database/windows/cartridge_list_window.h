#pragma once

// The two cartridge lists, rifle (trova) and pistol (trovapist): one class, with their
// differences in a profile. The whole table in a read-only grid, the current cartridge in locked
// boxes, a search by calibre and by brand, and "Preleva i dati", which writes the cartridge into
// every calculator and closes the list.

#include "database/cartridge_transfer.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QTableView;
class TableGridModel;
class TableSource;
struct AppContext;

class CartridgeListWindow final : public QWidget
{
    Q_OBJECT
public:
    CartridgeListWindow(AppContext& context, database::CartridgeList list);
    ~CartridgeListWindow() override;

    [[nodiscard]] database::CartridgeList list() const { return m_list; }

private:
    void setUpCombos();
    void setUpGrid();
    void openSource();
    void showCurrent(int position);
    void onMarca1Changed(const QString& brand);
    void onCommand1Clicked();  // "Cerca" by calibre
    void onCommand4Clicked();  // "Cerca" by brand
    void onCommand2Clicked();  // "Preleva i dati"
    [[nodiscard]] CartridgeRecord shownRecord() const;
    void stage(const CartridgeRecord& record);

    AppContext& m_context;
    database::CartridgeList m_list;
    TableSource* m_source;
    TableGridModel* m_model = nullptr;
    QTableView* m_grid;
    QComboBox* m_combo1;
    QComboBox* m_combo2;
    QLineEdit* m_bound[9];   // calibro1 ... V3001, in the record's order
    QLineEdit* m_staged[9];  // calibro ... V300
};
