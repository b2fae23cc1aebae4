#pragma once

// The reloading table: the user's own loads in an editable grid, stored when another row becomes
// current or the window closes; a search by calibre and by powder brand; the notes file in the
// desktop's editor, the calculator, and the database maintenance.

#include <QWidget>

#include <memory>

class TableGridModel;
class TableSource;
struct AppContext;
namespace Ui { class Ricarica; }

class RicaricaWindow final : public QWidget
{
    Q_OBJECT
public:
    explicit RicaricaWindow(AppContext& context);
    ~RicaricaWindow() override;

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void setUpGrid();
    void onCommand3Clicked();  // "Cerca" by calibre
    void onCommand4Clicked();  // "Cerca" by powder brand
    void onCommand5Clicked();  // "Appunti"
    void onCommand6Clicked();  // "Calcolatrice"

    AppContext& m_context;
    std::unique_ptr<Ui::Ricarica> m_ui;
    TableSource* m_source;
    TableGridModel* m_model = nullptr;
};
