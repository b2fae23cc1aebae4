#pragma once

// "Gittata": the theoretical maximum range of a rifle or pistol bullet. The calibre class sets
// the range factor held in the hidden box variante; the unit switch and every class change empty
// the data.

#include <QWidget>

#include <memory>

struct AppContext;
class UnitSystemSwitch;
namespace Ui { class Gittata; }

class GittataWindow final : public QWidget
{
    Q_OBJECT
public:
    explicit GittataWindow(AppContext& context);
    ~GittataWindow() override;

private:
    enum class CalibreClass { Rifle, Pistol };

    void connectClearOnClick();
    void chooseClass(CalibreClass calibreClass);  // Option1, Option2
    void emptyData();
    void onCommand1Clicked();  // "Cancella dati"
    void onListClicked(const QString& listKind);  // "Elenco carabina", "Elenco pistola"
    void onCommand2Clicked();  // "Calcola"

    AppContext& m_context;
    std::unique_ptr<Ui::Gittata> m_ui;
    UnitSystemSwitch* m_units = nullptr;
};
