/*
 * Passes the typed texts of the barrel-length form to CalculateCanna and applies the effects it
 * returns. Nothing is worked out until Command2 is clicked; the other handlers on the boxes only
 * empty them. The entries form a chain from projectile to known barrel to new barrel, and a click
 * on the calibre or on either length also empties the lengths that follow it and the results.
 */
#include "terminal/windows/canna_window.h"

#include "app/app_context.h"
#include "app/quick_bar.h"
#include "app/services/printer.h"
#include "app/services/window_registry.h"
#include "app/widgets/box_text.h"
#include "app/widgets/unit_system_switch.h"
#include "app/widgets/window_set_up.h"
#include "terminal/canna_step.h"
#include "ui_canna.h"

CannaWindow::CannaWindow(AppContext& context)
    : m_context(context), m_ui(std::make_unique<Ui::canna>())
{
    m_ui->setupUi(this);
    SetUpWindow(*this, m_context.windows);
    m_units = new UnitSystemSwitch(*this, terminal::CannaUnits);
    connectClearOnClick();

    connect(m_ui->Command2, &QPushButton::clicked, this, &CannaWindow::onCommand2Clicked);
    connect(m_ui->Command1, &QPushButton::clicked, this, &CannaWindow::onCommand1Clicked);
    connect(m_ui->Command4, &QPushButton::clicked, this,  // "Apri barra"
            [this] { OpenQuickBar(m_context.windows, QuickBarVariant::Plain); });
    connect(m_ui->Command5, &QPushButton::clicked, this,  // "Stampa schermata"
            [this] { PrintWindowImage(*this, m_context.printer, m_context.messages); });
    connect(m_ui->Command3, &QPushButton::clicked, this,  // "Chiudi"
            [this] { m_context.windows.close(objectName()); });
}

CannaWindow::~CannaWindow() = default;

// No click touches the cartridge heading and labels of a transfer.
void CannaWindow::connectClearOnClick()
{
    // A new calibre means a new projectile, so all five typed entries go. The coefficient in po is
    // not touched.
    connect(m_ui->ca, &EntryBox::clicked, this, [this] {
        EmptyBoxes({m_ui->ca, m_ui->m, m_ui->vf, m_ui->mc, m_ui->pc});
        emptyResults();
    });
    connect(m_ui->m, &EntryBox::clicked, this, [this] { EmptyBoxes({m_ui->m}); });
    connect(m_ui->vf, &EntryBox::clicked, this, [this] { EmptyBoxes({m_ui->vf}); });
    connect(m_ui->mc, &EntryBox::clicked, this, [this] {
        EmptyBoxes({m_ui->mc, m_ui->pc});
        emptyResults();
    });
    // Only the last entry and the results go, so several new lengths can be tried in turn for the
    // same projectile and known barrel.
    connect(m_ui->pc, &EntryBox::clicked, this, [this] {
        EmptyBoxes({m_ui->pc});
        emptyResults();
    });
}

void CannaWindow::onCommand2Clicked()  // "Calcola"
{
    // Naming po here replaces the struct's default of "1" with whatever the hidden box holds.
    const terminal::CannaEntries in{.ca = TextOf(m_ui->ca), .m = TextOf(m_ui->m),
                                    .vf = TextOf(m_ui->vf), .mc = TextOf(m_ui->mc),
                                    .pc = TextOf(m_ui->pc), .po = TextOf(m_ui->po)};
    // The same figures mean millimetres or inches depending on the system, so without one in use
    // the click does nothing and shows no message.
    if (const std::optional<UnitSystem> system = m_units->inUse())
        ApplyEffects(*this, terminal::CalculateCanna(in, *system), m_context.messages);
}

void CannaWindow::onCommand1Clicked()  // "Cancella"
{
    EmptyBoxes({m_ui->ca, m_ui->m, m_ui->vf, m_ui->mc, m_ui->pc});
    emptyResults();
    m_ui->Label23->hide();
    EmptyBoxes({m_ui->Label24, m_ui->Label25, m_ui->Label26});
}

void CannaWindow::emptyResults()
{
    // These are the boxes CalculateCanna writes, apart from the banner Label12. A result added
    // there has to be added here too, or it would survive the clears.
    EmptyBoxes({m_ui->vv, m_ui->vn, m_ui->enenota, m_ui->enenuova, m_ui->difene, m_ui->difvelo});
}

void ShowCannaExample(CannaWindow& window)
{
    window.findChild<QWidget*>(QStringLiteral("Label23"))->show();
    const std::pair<const char*, const char*> entries[] = {
        {"Label24", ".308 Win."}, {"Label25", "Esempio"}, {"Label26", "Spitzer"},
        {"ca", "7,62"}, {"m", "9,7"}, {"vf", "820"}, {"mc", "600"}, {"pc", "500"},
    };
    for (const auto& [box, text] : entries)
        SetBoxText(window.findChild<QWidget*>(QString::fromUtf8(box)), QString::fromUtf8(text));
    // Goes through the button, so the picture shows what a user's own click would give.
    window.findChild<QPushButton*>(QStringLiteral("Command2"))->click();
}
