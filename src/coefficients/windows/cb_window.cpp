/*
 * Connects the coefficient window's widgets to the rules and the calculation in the coefficients
 * namespace. Each click gathers texts or a box name, gets effects back and applies them to the
 * window, so the results live in the boxes and not in the class. The unit switch decides how the
 * entries are read, and the calculation asks it for the system at every click.
 */
#include "coefficients/windows/cb_window.h"

#include "app/app_context.h"
#include "app/quick_bar.h"
#include "app/services/printer.h"
#include "app/services/window_registry.h"
#include "app/widgets/box_text.h"
#include "app/widgets/pictures.h"
#include "app/widgets/unit_system_switch.h"
#include "app/widgets/window_set_up.h"
#include "coefficients/coefficient_calculation.h"
#include "coefficients/coefficient_units.h"
#include "coefficients/coefficient_window_rules.h"
#include "ui_cb.h"

#include <QRadioButton>

#include <span>

CbWindow::CbWindow(AppContext& context)
    : m_context(context), m_ui(std::make_unique<Ui::cb>())
{
    m_ui->setupUi(this);
    // The result box shares the window's name, so the form compiler renames its member, and
    // with it its objectName; the box is found by its own name.
    m_ui->cb1->setObjectName(QStringLiteral("cb"));
    SetUpWindow(*this, m_context.windows);
    ShowPicture(*m_ui->Image1, QStringLiteral(":/images/velocity_stretch.svg"));
    // Built after setupUi because a change of system rewrites and empties the form's boxes.
    m_units = new UnitSystemSwitch(*this, coefficients::CbUnits());
    connectClearOnClick();

    connect(m_ui->Command2, &QPushButton::clicked, this, &CbWindow::onCommand2Clicked);
    connect(m_ui->Command1, &QPushButton::clicked, this, &CbWindow::onCommand1Clicked);
    connect(m_ui->Command11, &QPushButton::clicked, this,
            [this] { onListClicked(QStringLiteral("trova")); });
    connect(m_ui->Command4, &QPushButton::clicked, this,
            [this] { onListClicked(QStringLiteral("trovapist")); });
    // Choosing standard air fills both boxes at once; choosing manual air empties both, so no
    // standard value is left to pass for a typed one.
    connect(m_ui->Option1, &QRadioButton::clicked, this, [this] {  // "Valori standard"
        SetBoxText(m_ui->alt, QStringLiteral("0"));
        SetBoxText(m_ui->temp, QStringLiteral("20"));
    });
    connect(m_ui->Option2, &QRadioButton::clicked, this, [this] {  // "Impostazione manuale"
        SetBoxText(m_ui->alt, QString());
        SetBoxText(m_ui->temp, QString());
    });
    connect(m_ui->Command5, &QPushButton::clicked, this,  // "Apri barra"
            [this] { OpenQuickBar(m_context.windows, QuickBarVariant::Plain); });
    connect(m_ui->Command6, &QPushButton::clicked, this,  // "Stampa schermata"
            [this] { PrintWindowImage(*this, m_context.printer, m_context.messages); });
    connect(m_ui->Command3, &QPushButton::clicked, this,  // "Chiudi"
            [this] { m_context.windows.close(objectName()); });
}

// Defined where ui_cb.h is included, because deleting the form through unique_ptr needs its
// complete type.
CbWindow::~CbWindow() = default;

void CbWindow::connectClearOnClick()
{
    // The object name is the key into the clearing rules, and a name they do not know gives no
    // effects. Renaming one of these boxes in the form would therefore end its clearing without
    // any error.
    for (EntryBox* box : {m_ui->calib, m_ui->peso, m_ui->velini, m_ui->velfini, m_ui->tratto}) {
        connect(box, &EntryBox::clicked, this, [this, box] {
            ApplyEffects(*this, coefficients::ClearOnClickEffects(box->objectName().toStdString()),
                         m_context.messages);
        });
    }
}

void CbWindow::onCommand2Clicked()  // "Calcola"
{
    // With no system in use the click ends here without a message: the texts have no meaning
    // without one, as "100" in tratto is metres in one system and yards in the other.
    const std::optional<UnitSystem> system = m_units->inUse();
    if (!system)
        return;
    const coefficients::CoefficientEntries in{
        .calib = TextOf(m_ui->calib), .peso = TextOf(m_ui->peso),
        .velini = TextOf(m_ui->velini), .velfini = TextOf(m_ui->velfini),
        .tratto = TextOf(m_ui->tratto), .alt = TextOf(m_ui->alt), .temp = TextOf(m_ui->temp)};
    ApplyEffects(*this, coefficients::CalculateCoefficients(in, *system), m_context.messages);
}

void CbWindow::onCommand1Clicked()  // "Cancella dati"
{
    // The options stay as they are, so the unit system chosen before the clearing still applies to
    // the next entries.
    ApplyEffects(*this, coefficients::ClearAllEffects(coefficients::OriginCleared),
                 m_context.messages);
}

// The origin is set before the list opens, so it stays when the list is closed without a choice.
void CbWindow::onListClicked(const QString& listKind)
{
    ApplyEffects(*this, coefficients::ClearAllEffects(coefficients::OriginFromList),
                 m_context.messages);
    m_context.windows.open(listKind);
}

void ShowCoefficientExample(CbWindow& window, bool angloSaxon)
{
    using Entry = std::pair<const char*, const char*>;
    // Both sets describe nearly the same projectile: 0.308 in is 7.82 mm, 150 gr is 9.72 g, and
    // 2820 and 2560 ft/s are about 860 and 780 m/s. Only the stretch differs, 100 yd being 91.44
    // m.
    const Entry decimal[] = {{"calibind", ".308 Win."}, {"marca", "Esempio"},
                             {"ball", "Spitzer"},       {"calib", "7,82"},
                             {"peso", "9,72"},          {"velini", "860"},
                             {"velfini", "780"},        {"tratto", "100"}};
    const Entry inches[] = {{"calib", "0,308"},   {"peso", "150"}, {"velini", "2820"},
                            {"velfini", "2560"}, {"tratto", "100"}};
    // Has to come before the entries are written, since switching the system rewrites and empties
    // boxes. The decimal example presses no option and relies on the system already in use.
    if (angloSaxon)
        window.findChild<QRadioButton*>(QStringLiteral("Option4"))->click();
    // The arrays have eight and five elements and so different types; as spans they can be the two
    // sides of one conditional.
    for (const auto& [box, text] : angloSaxon ? std::span<const Entry>(inches)
                                              : std::span<const Entry>(decimal))
        SetBoxText(window.findChild<QWidget*>(QString::fromUtf8(box)), QString::fromUtf8(text));
    window.findChild<QPushButton*>(QStringLiteral("Command2"))->click();
}
