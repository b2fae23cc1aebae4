/*
 * Wires a frameless strip of buttons to the window registry. Most buttons share a table that pairs
 * each with the name of the window kind it opens; going back to the main menu and ending the
 * program have handlers of their own. The context is held by reference and has to outlive the
 * window.
 */
#include "app/windows/barra_window.h"

#include "app/app_context.h"
#include "app/services/messages.h"
#include "app/services/window_registry.h"
#include "app/widgets/pictures.h"
#include "ui_barra.h"

#include <utility>

BarraWindow::BarraWindow(AppContext& context)
    : m_context(context), m_ui(std::make_unique<Ui::barra>())
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    // Has to follow setupUi, which sets the form's size that is frozen here.
    setFixedSize(size());
    setWindowIcon(ShieldIcon());

    const std::pair<QPushButton*, const char*> buttons[] = {
        {m_ui->Command1, "convenergia"}, {m_ui->Command2, "velocità"},
        {m_ui->Command3, "peso"},        {m_ui->Command4, "distanza"},
        {m_ui->Command5, "pressione"},   {m_ui->Command13, "infogenerali"},
        {m_ui->Command7, "arresto"},     {m_ui->Command9, "cb"},
        {m_ui->Command10, "Gittata"},    {m_ui->Command11, "penetrazione"},
        {m_ui->Command17, "pistola"},    {m_ui->Command8, "energia"},
        {m_ui->Command16, "Traiettoria"}, {m_ui->Command18, "traiettoria2cal"},
        {m_ui->Command14, "trova"},      {m_ui->Command15, "trovapist"},
    };
    // The names are read as UTF-8 because of accents, as in "velocità". Each lambda keeps its own
    // QString, since the table is gone when the constructor ends.
    for (const auto& [button, kind] : buttons) {
        connect(button, &QPushButton::clicked, this,
                [this, kind = QString::fromUtf8(kind)] { m_context.windows.open(kind); });
    }
    connect(m_ui->Command6, &QPushButton::clicked, this, &BarraWindow::onCommand6Clicked);
    connect(m_ui->Command12, &QPushButton::clicked, this, &BarraWindow::onCommand12Clicked);
}

// Defined here because unique_ptr needs the complete Ui::barra to delete it, and the header only
// declares that type.
BarraWindow::~BarraWindow() = default;

void BarraWindow::onCommand6Clicked()
{
    // The main menu first: closing the bar while it is the only window would end the program.
    m_context.windows.open(QStringLiteral("Indice"));
    m_context.windows.close(QStringLiteral("barra"));
}

void BarraWindow::onCommand12Clicked()
{
    const Message question{"", "Vuoi terminare il programma ?", Icon::None};
    // Any answer other than Yes leaves the bar open and the program running.
    if (m_context.messages.show(question, Buttons::YesNo) != Answer::Yes)
        return;
    m_context.windows.close(QStringLiteral("barra"));
    m_context.windows.endProgram();
}
