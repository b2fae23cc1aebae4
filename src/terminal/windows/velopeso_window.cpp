/*
 * Serves two separate calculations in one form: velocity from weight and energy, and weight from
 * velocity and energy. Each frame has its own entries, button and result, and its handler passes
 * only its own texts on and applies the effects that come back. The frames share just the unit
 * system, and switching it empties the entries and results of both.
 */
#include "terminal/windows/velopeso_window.h"

#include "app/app_context.h"
#include "app/quick_bar.h"
#include "app/services/window_registry.h"
#include "app/widgets/box_text.h"
#include "app/widgets/unit_system_switch.h"
#include "app/widgets/window_set_up.h"
#include "terminal/velopeso_step.h"
#include "ui_velopeso.h"

VelopesoWindow::VelopesoWindow(AppContext& context)
    : m_context(context), m_ui(std::make_unique<Ui::velopeso>())
{
    m_ui->setupUi(this);
    SetUpWindow(*this, m_context.windows);
    m_units = new UnitSystemSwitch(*this, terminal::VelopesoUnits);
    connectClearOnClick();

    connect(m_ui->Command1, &QPushButton::clicked, this, &VelopesoWindow::onCommand1Clicked);
    connect(m_ui->Command2, &QPushButton::clicked, this, &VelopesoWindow::onCommand2Clicked);
    connect(m_ui->Command4, &QPushButton::clicked, this,  // "Apri barra"
            [this] { OpenQuickBar(m_context.windows, QuickBarVariant::Plain); });
    connect(m_ui->Command3, &QPushButton::clicked, this,  // "Esci"
            [this] { m_context.windows.close(objectName()); });
}

VelopesoWindow::~VelopesoWindow() = default;

// The two frames are independent: a click clears only within its own frame.
void VelopesoWindow::connectClearOnClick()
{
    // The weight starts the frame afresh, including the velocity in m/s that Label15 and its
    // caption label14 show after an anglo-saxon calculation.
    connect(m_ui->peso, &EntryBox::clicked, this, [this] {
        EmptyBoxes({m_ui->peso, m_ui->ene, m_ui->velo, m_ui->Label15, m_ui->label14});
    });
    connect(m_ui->ene, &EntryBox::clicked, this, [this] { EmptyBoxes({m_ui->ene, m_ui->velo}); });
    connect(m_ui->velo2, &EntryBox::clicked, this,
            [this] { EmptyBoxes({m_ui->velo2, m_ui->ene2, m_ui->peso2}); });
    // The velocity is kept, so another energy can be tried against it.
    connect(m_ui->ene2, &EntryBox::clicked, this, [this] { EmptyBoxes({m_ui->ene2, m_ui->peso2}); });
}

void VelopesoWindow::onCommand1Clicked()  // "Calcola" of the frame "Velocità"
{
    const terminal::VelocityEntries in{.peso = TextOf(m_ui->peso), .ene = TextOf(m_ui->ene)};
    // Without a system in use the units of the entries are unknown, so nothing is calculated and
    // no message appears.
    if (const std::optional<UnitSystem> system = m_units->inUse())
        ApplyEffects(*this, terminal::CalculateVelocity(in, *system), m_context.messages);
}

void VelopesoWindow::onCommand2Clicked()  // "Calcola" of the frame "Peso"
{
    const terminal::WeightEntries in{.velo2 = TextOf(m_ui->velo2), .ene2 = TextOf(m_ui->ene2)};
    if (const std::optional<UnitSystem> system = m_units->inUse())
        ApplyEffects(*this, terminal::CalculateWeight(in, *system), m_context.messages);
}

void ShowVelopesoExample(VelopesoWindow& window)
{
    // Has to precede the filling, since switching the system empties all four entry boxes.
    window.findChild<QRadioButton*>(QStringLiteral("Option2"))->click();
    // The two frames mirror each other: 150 grains with 2611 ft-lb give about 2800 ft/s, and 2800
    // ft/s with 2611 ft-lb lead back to about 150 grains.
    const std::pair<const char*, const char*> entries[] = {
        {"peso", "150"}, {"ene", "2611"}, {"velo2", "2800"}, {"ene2", "2611"}};
    for (const auto& [box, text] : entries)
        SetBoxText(window.findChild<QWidget*>(QString::fromUtf8(box)), QString::fromUtf8(text));
    window.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    window.findChild<QPushButton*>(QStringLiteral("Command2"))->click();
}
