#include "conversions/windows/dot_window.h"

#include "app/app_context.h"
#include "app/services/window_registry.h"
#include "app/widgets/box_text.h"
#include "app/widgets/pictures.h"
#include "app/widgets/window_set_up.h"
#include "conversions/dot_range.h"
#include "ui_dot.h"

DotWindow::DotWindow(AppContext& context)
    : m_context(context), m_ui(std::make_unique<Ui::DotForm>())
{
    // The form cannot carry the kind as its name, since its mils box is named dot as well.
    setObjectName(QStringLiteral("dot"));
    m_ui->setupUi(this);
    SetUpWindow(*this, m_context.windows, CutLabels::Widen);
    ShowPicture(*m_ui->Image2, QStringLiteral(":/images/mildot_deer.svg"));
    ShowPicture(*m_ui->Image1, QStringLiteral(":/images/mildot_reticle.svg"));

    connect(m_ui->altezza, &EntryBox::clicked, this,
            [this] { EmptyBoxes({m_ui->altezza, m_ui->dot, m_ui->dis}); });
    // A click into dot keeps the height, so that another mils count can be tried at once.
    connect(m_ui->dot, &EntryBox::clicked, this, [this] { EmptyBoxes({m_ui->dot, m_ui->dis}); });
    connect(m_ui->Command2, &QPushButton::clicked, this,  // "Cancella Dati"
            [this] { EmptyBoxes({m_ui->altezza, m_ui->dot, m_ui->dis}); });
    connect(m_ui->Command1, &QPushButton::clicked, this, &DotWindow::onCommand1Clicked);
    connect(m_ui->Command3, &QPushButton::clicked, this,  // "Chiudi"
            [this] { m_context.windows.close(objectName()); });
}

DotWindow::~DotWindow() = default;

void DotWindow::onCommand1Clicked()  // "Calcola"
{
    const conversions::DotEntries in{.altezza = TextOf(m_ui->altezza), .dot = TextOf(m_ui->dot)};
    ApplyEffects(*this, conversions::CalculateDot(in), m_context.messages);
}

void ShowDotExample(DotWindow& window)
{
    SetBoxText(window.findChild<QWidget*>(QStringLiteral("altezza")), QStringLiteral("1,8"));
    SetBoxText(window.findChild<QWidget*>(QStringLiteral("dot")), QStringLiteral("4"));
    window.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
}
