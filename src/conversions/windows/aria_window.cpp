/*
 * Passes altitude and temperature as text to CalculateAria and applies the effects it returns,
 * either figures or a message. The window itself neither checks nor computes.
 */
#include "conversions/windows/aria_window.h"

#include "app/app_context.h"
#include "app/services/window_registry.h"
#include "app/widgets/box_text.h"
#include "app/widgets/window_set_up.h"
#include "conversions/aria_density.h"
#include "ui_aria.h"

AriaWindow::AriaWindow(AppContext& context)
    : m_context(context), m_ui(std::make_unique<Ui::aria>())
{
    m_ui->setupUi(this);
    SetUpWindow(*this, m_context.windows, CutLabels::Widen);

    // A click into temp clears nothing.
    connect(m_ui->alt, &EntryBox::clicked, this, &AriaWindow::emptyAll);
    connect(m_ui->Command1, &QPushButton::clicked, this, &AriaWindow::onCommand1Clicked);
    connect(m_ui->Command4, &QPushButton::clicked, this, &AriaWindow::emptyAll);
    connect(m_ui->Command3, &QPushButton::clicked, this,  // "Chiudi"
            [this] { m_context.windows.close(objectName()); });
}

AriaWindow::~AriaWindow() = default;

void AriaWindow::onCommand1Clicked()  // "Calcola"
{
    const conversions::AriaEntries in{.alt = TextOf(m_ui->alt), .temp = TextOf(m_ui->temp)};
    // The effects address their boxes by the names "mb" and "dens", so the form must keep those
    // object names.
    ApplyEffects(*this, conversions::CalculateAria(in), m_context.messages);
}

// Since a click into temp does not come here, another temperature can be tried at the same
// altitude; mb and dens then stand until the next "Calcola".
void AriaWindow::emptyAll()
{
    EmptyBoxes({m_ui->alt, m_ui->temp, m_ui->mb, m_ui->dens});
}

void ShowAriaExample(AriaWindow& window)
{
    // At 1000 m and 15 °C the calculation gives about 894.06 mb and 1.084 kg/m³.
    SetBoxText(window.findChild<QWidget*>(QStringLiteral("alt")), QStringLiteral("1000"));
    SetBoxText(window.findChild<QWidget*>(QStringLiteral("temp")), QStringLiteral("15"));
    window.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
}
