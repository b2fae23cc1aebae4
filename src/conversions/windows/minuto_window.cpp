/*
 * Takes the distance as typed, has CalculateMinuto turn it into effects and applies those to the
 * window's controls and the message service.
 */
#include "conversions/windows/minuto_window.h"

#include "app/app_context.h"
#include "app/services/window_registry.h"
#include "app/widgets/box_text.h"
#include "app/widgets/pictures.h"
#include "app/widgets/window_set_up.h"
#include "conversions/minuto_angle.h"
#include "ui_minuto.h"

MinutoWindow::MinutoWindow(AppContext& context)
    : m_context(context), m_ui(std::make_unique<Ui::minuto>())
{
    // Must come first: it creates the controls that the lines below use and names the window, the
    // name close gets later.
    m_ui->setupUi(this);
    SetUpWindow(*this, m_context.windows, CutLabels::Widen);
    ShowPicture(*m_ui->Image1, QStringLiteral(":/images/riflescope.svg"));

    connect(m_ui->distanza, &EntryBox::clicked, this, &MinutoWindow::emptyAll);
    connect(m_ui->Command1, &QPushButton::clicked, this, &MinutoWindow::onCommand1Clicked);
    connect(m_ui->Command2, &QPushButton::clicked, this, &MinutoWindow::emptyAll);
    connect(m_ui->Command3, &QPushButton::clicked, this,  // "Chiudi"
            [this] { m_context.windows.close(objectName()); });
}

// Defined here because unique_ptr needs the complete Ui::minuto to delete it, and the header only
// declares it.
MinutoWindow::~MinutoWindow() = default;

void MinutoWindow::onCommand1Clicked()  // "Calcola"
{
    ApplyEffects(*this, conversions::CalculateMinuto(TextOf(m_ui->distanza)),
                 m_context.messages);
}

// Empties the results with the distance, so that no old figure stands beside a new entry.
void MinutoWindow::emptyAll()
{
    EmptyBoxes({m_ui->moa, m_ui->distanza, m_ui->ottavo, m_ui->quarto, m_ui->mezzo});
}

void ShowMinutoExample(MinutoWindow& window)
{
    SetBoxText(window.findChild<QWidget*>(QStringLiteral("distanza")), QStringLiteral("300"));
    // Runs onCommand1Clicked through its connection, so the distance must already be in its box.
    window.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
}
