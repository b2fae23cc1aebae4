/*
 * Connects the form for a bullet's maximum range to its calculation: the entries go over as text
 * to CalculateMaximumRange, and the effects it returns are applied to the window. Two choices
 * steer the rest, the calibre class and the unit system. Both lead to chooseClass, which sets the
 * factor in variante, the picture and the usable list button and empties the data, so a change of
 * either starts a new entry. Clicks into the boxes clear less the further down the entries they
 * are.
 */
#include "coefficients/windows/gittata_window.h"

#include "app/app_context.h"
#include "app/quick_bar.h"
#include "app/services/printer.h"
#include "app/services/window_registry.h"
#include "app/widgets/box_text.h"
#include "app/widgets/pictures.h"
#include "app/widgets/unit_system_switch.h"
#include "app/widgets/window_set_up.h"
#include "coefficients/maximum_range.h"
#include "ui_Gittata.h"

namespace {

// Texts for indic, which says where the data come from: Custom after a click into calib or peso,
// FromList when a cartridge list is opened, Prompt after "Cancella dati".
const QString Custom = QStringLiteral("Dati personali ");
const QString FromList = QStringLiteral("Dati prelevati dall'elenco ");
const QString Prompt =
    QStringLiteral("Immettere i propri dati o scegliere  un proiettile  dall'elenco ");

// Both switches then force the rifle class, whose action empties the rest of the data.
const UnitSystemInstance GittataUnits{
    .bannerLabel = "Label25",
    .originLabel = "indic",
    .unitLabels = {{"Label2", " mm", "mm", "inch"},
                   {"Label4", " grammi", "grammi", "  grani"},
                   {"Label9", "Velocità in m/s", "Velocità in m/s", "Velocità in ft/s"},
                   {"Label8", " Tratto in metri", "Tratto in metri", "Tratto in iarde"}},
    .listButtons = {{"Command11", true}, {"Command5", false}},
    .decimal = {.option = "Option3",
                .banner = "Unità di misura in uso:  decimale",
                .origin = "Immettere i propri dati o scegliere  un proiettile dall'elenco",
                .emptied = {"calibind", "marca", "calib", "peso", "velini", "velfini", "tratto",
                            "g2"}},
    .angloSaxon = {.option = "Option4",
                   .banner = "Unità di misura in uso: anglosassone",
                   .origin = "Immettere i propri dati ",
                   .emptied = {"calibind", "marca", "ball", "calib", "peso", "velini", "velfini",
                               "tratto", "g2", "Label188", "Label23", "Label18", "Label13"}},
};

} // namespace

GittataWindow::GittataWindow(AppContext& context)
    : m_context(context), m_ui(std::make_unique<Ui::Gittata>())
{
    // Creates the widgets, so it must run before anything that goes through m_ui.
    m_ui->setupUi(this);
    SetUpWindow(*this, m_context.windows);
    ShowPicture(*m_ui->Image2, QStringLiteral(":/images/rifle.svg"));
    ShowPicture(*m_ui->Image3, QStringLiteral(":/images/pistol.svg"));
    // The same state chooseClass gives the pistol list for the rifle class; the radio buttons are
    // connected only further down, so their handlers cannot set it here.
    m_ui->Command5->setEnabled(false);

    m_units = new UnitSystemSwitch(*this, GittataUnits);
    m_units->setFurtherEffects([this](UnitSystem) {
        // If Option2 was selected, this change already runs chooseClass through the toggled
        // handler; the direct call after it then sets the same state again.
        m_ui->Option1->setChecked(true);
        chooseClass(CalibreClass::Rifle);  // also when the rifle class was already chosen
    });
    connectClearOnClick();

    // toggled also fires for the button being switched off. Without the test, choosing Option2
    // would run chooseClass for the rifle as well, and the later of the two calls would win.
    connect(m_ui->Option1, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            chooseClass(CalibreClass::Rifle);
    });
    connect(m_ui->Option2, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            chooseClass(CalibreClass::Pistol);
    });
    connect(m_ui->Command2, &QPushButton::clicked, this, &GittataWindow::onCommand2Clicked);
    connect(m_ui->Command1, &QPushButton::clicked, this, &GittataWindow::onCommand1Clicked);
    connect(m_ui->Command11, &QPushButton::clicked, this,
            [this] { onListClicked(QStringLiteral("trova")); });
    connect(m_ui->Command5, &QPushButton::clicked, this,
            [this] { onListClicked(QStringLiteral("trovapist")); });
    connect(m_ui->Command4, &QPushButton::clicked, this,  // "Apri barra"
            [this] { OpenQuickBar(m_context.windows, QuickBarVariant::ShowOnly); });
    connect(m_ui->Command6, &QPushButton::clicked, this,  // "Stampa Schermata"
            [this] { PrintWindowImage(*this, m_context.printer, m_context.messages); });
    connect(m_ui->Command3, &QPushButton::clicked, this,  // "Chiudi"
            [this] { m_context.windows.close(objectName()); });
}

// Defined here because the header only declares Ui::Gittata, and unique_ptr needs the complete
// type to delete it.
GittataWindow::~GittataWindow() = default;

// A click into calib starts a new bullet and empties everything; one into peso keeps the calibre;
// one into a velocity or the stretch empties that box alone. g2 is emptied in each case, so its
// figure does not stay beside an entry being replaced.
void GittataWindow::connectClearOnClick()
{
    connect(m_ui->calib, &EntryBox::clicked, this, [this] {
        emptyData();
        SetBoxText(m_ui->indic, Custom);
    });
    connect(m_ui->peso, &EntryBox::clicked, this, [this] {
        EmptyBoxes({m_ui->peso, m_ui->velini, m_ui->velfini, m_ui->tratto, m_ui->g2});
        SetBoxText(m_ui->indic, Custom);
    });
    // box is captured by value: the loop variable is gone by the time a click arrives.
    for (EntryBox* box : {m_ui->velini, m_ui->velfini, m_ui->tratto})
        connect(box, &EntryBox::clicked, this, [this, box] { EmptyBoxes({box, m_ui->g2}); });
}

// Every data box and the labels of a transferred cartridge's inches and grains; the stretch in
// yards (Label16) stays.
void GittataWindow::emptyData()
{
    // variante and indic are left out on purpose of the callers: chooseClass writes variante just
    // before calling this, and the click handlers write indic right after.
    EmptyBoxes({m_ui->calibind, m_ui->marca, m_ui->ball, m_ui->calib, m_ui->peso, m_ui->velini,
           m_ui->velfini, m_ui->tratto, m_ui->g2, m_ui->Label188, m_ui->Label23, m_ui->Label18,
           m_ui->Label13});
}

void GittataWindow::chooseClass(CalibreClass calibreClass)
{
    const bool rifle = calibreClass == CalibreClass::Rifle;
    m_ui->Image3->setVisible(!rifle);
    m_ui->Image2->setVisible(rifle);
    // The class reaches the calculation only through this text: onCommand2Clicked passes variante
    // and does not look at the radio buttons.
    SetBoxText(m_ui->variante, rifle ? QStringLiteral("380") : QStringLiteral("300"));
    emptyData();
    // In the anglo-saxon system both lists stay disabled.
    if (!m_ui->Option4->isChecked()) {
        m_ui->Command5->setEnabled(!rifle);
        m_ui->Command11->setEnabled(rifle);
    }
}

// Leaves the calibre class, variante and the unit system alone, so the next bullet is entered
// under the same choices.
void GittataWindow::onCommand1Clicked()  // "Cancella dati"
{
    emptyData();
    SetBoxText(m_ui->indic, Prompt);
}

// The old data go before the list opens, and nothing here waits for a choice or puts them back.
void GittataWindow::onListClicked(const QString& listKind)
{
    emptyData();
    SetBoxText(m_ui->indic, FromList);
    m_context.windows.open(listKind);
}

void GittataWindow::onCommand2Clicked()  // "Calcola"
{
    // The texts are passed as they stand, without a check here. Where inUse() has no value, the
    // entries count as decimal.
    const coefficients::RangeEntries in{
        .calib = TextOf(m_ui->calib), .peso = TextOf(m_ui->peso),
        .velini = TextOf(m_ui->velini), .velfini = TextOf(m_ui->velfini),
        .tratto = TextOf(m_ui->tratto), .variante = TextOf(m_ui->variante),
        .units = m_units->inUse().value_or(UnitSystem::Decimal)};
    ApplyEffects(*this, coefficients::CalculateMaximumRange(in), m_context.messages);
}
