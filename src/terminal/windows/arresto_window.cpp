/*
 * Moves texts between the stopping-power form and the functions in terminal. A handler gathers the
 * boxes into a struct of texts, passes it on, and ApplyEffects puts the answer into the window or
 * shows its message. The boxes are the only store of the data, so the calculation, the report file
 * and the printout work from what is shown at the moment of the click. The clears differ in how
 * much they empty and in the heading they leave in indic.
 */
#include "terminal/windows/arresto_window.h"

#include "app/app_context.h"
#include "app/quick_bar.h"
#include "app/services/printer.h"
#include "app/services/table_output.h"
#include "app/services/window_registry.h"
#include "app/widgets/box_text.h"
#include "app/widgets/pictures.h"
#include "app/widgets/unit_system_switch.h"
#include "app/widgets/window_set_up.h"
#include "core/numbers.h"
#include "terminal/arresto_calculation.h"
#include "terminal/arresto_report.h"
#include "terminal/arresto_rules.h"
#include "ui_arresto.h"

namespace {

// The length is passed along because a string_view need not end in a null character.
QString Text(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

// setupUi has to run first, since the pictures, the unit switch and the connections all work on
// the controls it creates.
ArrestoWindow::ArrestoWindow(AppContext& context)
    : m_context(context), m_ui(std::make_unique<Ui::arresto>())
{
    m_ui->setupUi(this);
    SetUpWindow(*this, m_context.windows);
    ShowPicture(*m_ui->Image1, QStringLiteral(":/images/handgun_cartridges.svg"));
    ShowPicture(*m_ui->Image3, QStringLiteral(":/images/note_pin.svg"));
    m_units = new UnitSystemSwitch(*this, terminal::ArrestoUnits());
    connectButtons();
    connectClearOnClick();
}

ArrestoWindow::~ArrestoWindow() = default;

void ArrestoWindow::connectButtons()
{
    // The lambda keeps a reference to the table's element, not a copy, so BulletTypes has to
    // outlive the window.
    for (const terminal::BulletType& type : terminal::BulletTypes) {
        auto* option = findChild<QRadioButton*>(Text(type.option));
        Q_ASSERT(option);
        // clicked comes from the user or from click(), not from setChecked. That is why
        // selectFmjRn can check the option and then run the choice itself without it running
        // twice.
        connect(option, &QRadioButton::clicked, this, [this, &type] { chooseBulletType(type); });
    }
    connect(m_ui->Command3, &QPushButton::clicked, this, &ArrestoWindow::onCommand3Clicked);
    connect(m_ui->Command11, &QPushButton::clicked, this,
            [this] { onListClicked(QStringLiteral("trova"), true); });
    connect(m_ui->Command9, &QPushButton::clicked, this,
            [this] { onListClicked(QStringLiteral("trovapist"), false); });
    connect(m_ui->Command2, &QPushButton::clicked, this, &ArrestoWindow::onCommand2Clicked);
    connect(m_ui->Label19, &ClickLabel::clicked, this, &ArrestoWindow::onLabel19Clicked);
    connect(m_ui->Command6, &QPushButton::clicked, this, &ArrestoWindow::onCommand6Clicked);
    connect(m_ui->Command5, &QPushButton::clicked, this, &ArrestoWindow::onCommand5Clicked);
    connect(m_ui->Command4, &QPushButton::clicked, this,  // "Stampa schermata"
            [this] { PrintWindowImage(*this, m_context.printer, m_context.messages); });
    connect(m_ui->Command8, &QPushButton::clicked, this,  // "Apri barra"
            [this] { OpenQuickBar(m_context.windows, QuickBarVariant::Plain); });
    connect(m_ui->Command1, &QPushButton::clicked, this,  // "Esci"
            [this] { m_context.windows.close(objectName()); });
}

void ArrestoWindow::connectClearOnClick()
{
    connect(m_ui->calib, &EntryBox::clicked, this, &ArrestoWindow::onCalibClicked);
    connect(m_ui->peso, &EntryBox::clicked, this, &ArrestoWindow::onPesoClicked);
    connect(m_ui->velo, &EntryBox::clicked, this, &ArrestoWindow::onVeloClicked);
}

UnitSystem ArrestoWindow::unitSystem() const
{
    // With no system in use the entries are read as decimal, so a calculation or report can go
    // ahead in that case too.
    return m_units->inUse().value_or(UnitSystem::Decimal);
}

terminal::StoppingEntries ArrestoWindow::entries() const
{
    return {.calib = TextOf(m_ui->calib), .peso = TextOf(m_ui->peso),
            .velo = TextOf(m_ui->velo), .coef = TextOf(m_ui->coef), .units = unitSystem()};
}

// Runs for a click on a bullet type and for the selection of "FMJ RN" by the clears, which Qt
// does not signal when the option is already selected.
void ArrestoWindow::chooseBulletType(const terminal::BulletType& type)
{
    // The entries are read here, at the time of the call. A caller that empties the boxes first
    // therefore has the bullet type chosen against empty texts.
    ApplyEffects(*this, terminal::ChooseBulletType(type, entries()), m_context.messages);
}

void ArrestoWindow::selectFmjRn()
{
    // Option1 and the first element of BulletTypes have to stay the same bullet type: the one is
    // checked, the other is applied.
    m_ui->Option1->setChecked(true);
    chooseBulletType(terminal::BulletTypes[0]);
}

void ArrestoWindow::onCommand3Clicked()  // "Calcola"
{
    ApplyEffects(*this, terminal::CalculateStoppingPower(entries()), m_context.messages);
}

void ArrestoWindow::setResultsEnabled(bool enabled)
{
    // The casts give the braced list a single element type, which the loop needs if the boxes are
    // of different classes.
    for (QWidget* box : {static_cast<QWidget*>(m_ui->rsp), static_cast<QWidget*>(m_ui->stp),
                         static_cast<QWidget*>(m_ui->cav)})
        box->setEnabled(enabled);
}

void ArrestoWindow::showSavedNotice(bool shown)
{
    m_ui->Label21->setVisible(shown);
    m_ui->Image3->setVisible(shown);
}

void ArrestoWindow::emptyProjectile()
{
    // Empties entries and results together, so that no result outlives the projectile it was
    // worked out for. The cartridge texts calibind, marca and ball are not included; both callers
    // empty them separately.
    EmptyBoxes({m_ui->peso, m_ui->calib, m_ui->Palla, m_ui->velo, m_ui->rsp, m_ui->stp, m_ui->en,
           m_ui->tko, m_ui->cav});
}

// The rifle list greys R.S.P., S.T.P. and cavity, meant for handguns, and heads the inch and
// grain texts; the pistol list's transfer shows that heading itself.
void ArrestoWindow::onListClicked(const QString& listKind, bool rifle)
{
    m_ui->Image3->hide();
    setResultsEnabled(!rifle);
    emptyProjectile();
    EmptyBoxes({m_ui->calibind, m_ui->marca, m_ui->ball});
    SetBoxText(m_ui->indic, Text(terminal::ArrestoFromList));
    m_ui->Label21->hide();
    if (rifle)
        m_ui->Label40->show();
    // Comes after the emptying, so the choice does not work on the former projectile's numbers.
    selectFmjRn();
    // The list opens last, over a window already cleared: leaving it without picking a cartridge
    // does not bring the former one back.
    m_context.windows.open(listKind);
}

void ArrestoWindow::onCommand2Clicked()  // "Cancella dati"
{
    m_ui->Label40->hide();
    EmptyBoxes({m_ui->Label39, m_ui->Label25});
    m_ui->Image3->hide();
    // Undoes the greying left by the rifle list. Among the handlers here only this one and the
    // pistol list do so; a click into an entry box leaves the three results as they are.
    setResultsEnabled(true);
    EmptyBoxes({m_ui->calibind, m_ui->marca, m_ui->ball});
    m_ui->Label21->hide();
    emptyProjectile();
    SetBoxText(m_ui->indic, Text(terminal::ArrestoPrompt));
    selectFmjRn();
}

// The three clicks empty less and less: the calibre starts the data afresh, the velocity keeps
// the picked cartridge's inch and grain texts.
void ArrestoWindow::onCalibClicked()
{
    EmptyBoxes({m_ui->calib, m_ui->peso, m_ui->velo, m_ui->Palla, m_ui->rsp, m_ui->stp, m_ui->en,
           m_ui->tko, m_ui->cav, m_ui->Label39, m_ui->Label25});
    m_ui->Label40->hide();
    showSavedNotice(false);
    SetBoxText(m_ui->indic, Text(terminal::ArrestoCustom));
}

void ArrestoWindow::onPesoClicked()
{
    // The calibre and Palla stay, so another weight can be tried for the same diameter. The
    // velocity goes, as it belonged to the former weight.
    EmptyBoxes({m_ui->peso, m_ui->velo, m_ui->rsp, m_ui->stp, m_ui->cav, m_ui->tko, m_ui->en,
           m_ui->Label19, m_ui->Label39, m_ui->Label25});
    m_ui->Label40->hide();
    SetBoxText(m_ui->indic, Text(terminal::ArrestoCustom));
}

void ArrestoWindow::onVeloClicked()
{
    EmptyBoxes({m_ui->velo, m_ui->rsp, m_ui->stp, m_ui->cav, m_ui->tko, m_ui->en, m_ui->Label19});
    SetBoxText(m_ui->indic, Text(terminal::ArrestoCustom));
}

void ArrestoWindow::onLabel19Clicked()
{
    // The label's own text is the source: it is read, rendered through ResultMask and written back
    // to the same label.
    const std::string caption = TextOf(m_ui->Label19);
    SetBoxText(m_ui->Label19,
               QString::fromStdString(FormatWithMask(caption, terminal::ResultMask)));
}

terminal::StoppingReportTexts ArrestoWindow::reportTexts() const
{
    // Results are taken as shown, not worked out again. pesograni is read only for the report; the
    // calculation does not receive it.
    return {.calibind = TextOf(m_ui->calibind), .marca = TextOf(m_ui->marca),
            .ball = TextOf(m_ui->ball), .calib = TextOf(m_ui->calib),
            .palla = TextOf(m_ui->Palla), .peso = TextOf(m_ui->peso),
            .pesograni = TextOf(m_ui->pesograni), .velo = TextOf(m_ui->velo),
            .en = TextOf(m_ui->en), .rsp = TextOf(m_ui->rsp), .stp = TextOf(m_ui->stp),
            .tko = TextOf(m_ui->tko), .cav = TextOf(m_ui->cav), .units = unitSystem()};
}

// The notice names the file of the system and shows only once that file is written.
void ArrestoWindow::onCommand6Clicked()  // "Salva su file"
{
    // Read once, so that the file name, the contents and the notice all follow the same unit
    // system.
    const terminal::StoppingReportTexts texts = reportTexts();
    if (!SaveTextFile(Text(terminal::StoppingReportFileName(texts.units)),
                      terminal::StoppingReportFile(texts), m_context.messages)) {
        // Also takes down the notice of an earlier save, which would otherwise seem to confirm
        // this one.
        showSavedNotice(false);
        return;
    }
    SetBoxText(m_ui->Label21, Text(terminal::StoppingSavedStatus(texts.units)));
    showSavedNotice(true);
}

void ArrestoWindow::onCommand5Clicked()  // "Stampa dati"
{
    // A failure has its own message; there is no notice to show for a printout.
    (void)PrintTable(terminal::StoppingPrintout(reportTexts()), m_context.printer,
                     m_context.messages);
}

void ShowStoppingPowerExample(ArrestoWindow& window)
{
    // These are metric figures and no unit option is clicked here, so the decimal system has to be
    // in use for them to be read as meant.
    const std::pair<const char*, const char*> entries[] = {
        {"calibind", "9 mm Luger"}, {"marca", "Esempio"}, {"ball", "JSP"},
        {"calib", "9"},             {"peso", "8,1"},      {"velo", "350"},
    };
    for (const auto& [box, text] : entries)
        SetBoxText(window.findChild<QWidget*>(QString::fromUtf8(box)), QString::fromUtf8(text));
    // click() is needed because the bullet type handler listens to clicked; setChecked would
    // select the option without applying it. It follows the filling of the boxes, since the choice
    // reads them, and precedes the calculation, which reads coef.
    window.findChild<QRadioButton*>(QStringLiteral("Option4"))->click();  // "JSP"
    window.findChild<QPushButton*>(QStringLiteral("Command3"))->click();
}
