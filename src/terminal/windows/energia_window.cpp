/*
 * Reads weight and velocity from the form, has CalculateEnergia work out the three energies in the
 * selected unit mode, and applies the effects it returns. The mode is not stored: the option
 * buttons hold it, and it is read from them at each calculation. Changing it rewrites the unit
 * captions and empties entries and results, so figures typed in one unit are not taken for
 * another.
 */
#include "terminal/windows/energia_window.h"

#include "app/app_context.h"
#include "app/quick_bar.h"
#include "app/services/window_registry.h"
#include "app/widgets/box_text.h"
#include "app/widgets/window_set_up.h"
#include "ui_energia.h"

using terminal::EnergyMode;

namespace {

// The unit captions each mode writes; the window opens with "  Grammi" instead of "Grammi".
struct ModeCaptions
{
    const char* weight;  // Label5
    const char* velocity;  // Label8
};

// The returned pointers refer to string literals, so they stay valid after the call.
ModeCaptions CaptionsOf(EnergyMode mode)
{
    switch (mode) {
    case EnergyMode::GramsMetres: return {"Grammi", " m/s"};
    case EnergyMode::GrainsMetres: return {"  Grani", " m/s"};
    case EnergyMode::GrainsFeet: break;
    }
    return {"  Grani", " fp/s"};
}

} // namespace

EnergiaWindow::EnergiaWindow(AppContext& context)
    : m_context(context), m_ui(std::make_unique<Ui::energia>())
{
    m_ui->setupUi(this);
    SetUpWindow(*this, m_context.windows);

    connect(m_ui->Command1, &QPushButton::clicked, this, &EnergiaWindow::onCommand1Clicked);
    // A mode is chosen when its option becomes selected; a click on the selected one does nothing.
    const std::pair<QRadioButton*, EnergyMode> options[] = {
        {m_ui->Option1, EnergyMode::GramsMetres},
        {m_ui->Option2, EnergyMode::GrainsMetres},
        {m_ui->Option3, EnergyMode::GrainsFeet},
    };
    // The lambda copies mode, as the options array exists only while the constructor runs.
    for (const auto& [option, mode] : options)
        connect(option, &QRadioButton::toggled, this, [this, mode](bool selected) {
            // toggled also fires, with false, for the option that loses the selection. Without
            // this test chooseMode would run for the mode being left as well, and could leave its
            // captions standing.
            if (selected)
                chooseMode(mode);
        });
    connect(m_ui->Command3, &QPushButton::clicked, this, [this] {  // "Cancella"
        EmptyBoxes({m_ui->pesoa, m_ui->velocita});
        emptyResults();
    });
    connect(m_ui->pesoa, &EntryBox::clicked, this, [this] {
        EmptyBoxes({m_ui->pesoa, m_ui->velocita});
        emptyResults();
    });
    // The weight stays, so several velocities can be tried with one projectile.
    connect(m_ui->velocita, &EntryBox::clicked, this, [this] {
        EmptyBoxes({m_ui->velocita});
        emptyResults();
    });
    connect(m_ui->Command4, &QPushButton::clicked, this,  // "Velocità  - Massa"
            [this] { m_context.windows.open(QStringLiteral("velopeso")); });
    connect(m_ui->Command5, &QPushButton::clicked, this,  // "Apri barra"
            [this] { OpenQuickBar(m_context.windows, QuickBarVariant::Plain); });
    connect(m_ui->Command2, &QPushButton::clicked, this,  // "Chiudi"
            [this] { m_context.windows.close(objectName()); });
}

EnergiaWindow::~EnergiaWindow() = default;

void EnergiaWindow::onCommand1Clicked()  // "Calcola"
{
    const terminal::EnergiaEntries in{.pesoa = TextOf(m_ui->pesoa),
                                      .velocita = TextOf(m_ui->velocita)};
    ApplyEffects(*this, terminal::CalculateEnergia(in, mode()), m_context.messages);
}

void EnergiaWindow::chooseMode(EnergyMode mode)
{
    const ModeCaptions captions = CaptionsOf(mode);
    SetBoxText(m_ui->Label5, QString::fromUtf8(captions.weight));
    SetBoxText(m_ui->Label8, QString::fromUtf8(captions.velocity));
    // The numbers are dropped, not converted: 150 typed as grams would otherwise be read as 150
    // grains.
    EmptyBoxes({m_ui->pesoa, m_ui->velocita});
    emptyResults();
}

// The options are tested in their order, as the calculation always did.
EnergyMode EnergiaWindow::mode() const
{
    if (m_ui->Option1->isChecked())
        return EnergyMode::GramsMetres;
    if (m_ui->Option2->isChecked())
        return EnergyMode::GrainsMetres;
    // Also the answer when no option is checked.
    return EnergyMode::GrainsFeet;
}

void EnergiaWindow::emptyResults()
{
    EmptyBoxes({m_ui->energiak, m_ui->energiaj, m_ui->energiaf});
}

void ShowEnergiaExample(EnergiaWindow& window)
{
    // The mode has to come first, because choosing it empties the boxes filled next. 150 grains at
    // 2800 ft/s are about 9.72 g at 853 m/s, which gives roughly 361 kgm, 3540 joules and 2610
    // foot-pounds.
    window.findChild<QRadioButton*>(QStringLiteral("Option3"))->click();
    SetBoxText(window.findChild<QWidget*>(QStringLiteral("pesoa")), QStringLiteral("150"));
    SetBoxText(window.findChild<QWidget*>(QStringLiteral("velocita")), QStringLiteral("2800"));
    window.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
}
