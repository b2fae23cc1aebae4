#pragma once

// The bullet-diameter list: the table of real bullet diameters in an editable grid, the current
// row in three boxes the user may also type into, a search by designation and by inch diameter,
// and "Preleva dati", which writes the designation and the millimetre text into six calculators
// and closes the list. Changes are stored when another row becomes current or the window closes.

#include <QWidget>

#include <memory>

class TableGridModel;
class TableSource;
struct AppContext;
namespace Ui { class PALLE; }

class PalleWindow final : public QWidget
{
    Q_OBJECT
public:
    explicit PalleWindow(AppContext& context);
    ~PalleWindow() override;

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void setUpGrid();
    void bindBoxes();
    void showCurrent();
    void storeEdits();
    void onCommand2Clicked();  // "Cerca" by designation
    void onCommand4Clicked();  // "Cerca" by inch diameter
    void onCommand3Clicked();  // "Preleva dati"

    AppContext& m_context;
    std::unique_ptr<Ui::PALLE> m_ui;
    TableSource* m_source;
    TableGridModel* m_model = nullptr;
};
