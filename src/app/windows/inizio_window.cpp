#include "app/windows/inizio_window.h"

#include "app/app_context.h"
#include "app/services/window_registry.h"
#include "app/widgets/pictures.h"
#include "ui_inizio.h"

#include <QTimer>

InizioWindow::InizioWindow(AppContext& context)
    : m_context(context), m_ui(std::make_unique<Ui::inizio>())
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setFixedSize(size());
    // Forms hold whole points only.
    QFont title = m_ui->Label3->font();
    title.setPointSizeF(21.75);
    m_ui->Label3->setFont(title);
    ShowPicture(*m_ui->Image1, QStringLiteral(":/images/rifle.svg"));
    ShowPicture(*m_ui->Image4, QStringLiteral(":/images/compass.svg"));

    // The timer belongs to the window: closing the window early stops it, and no main menu comes.
    auto* timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("Timer1"));
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer); // a coarse timer may fire up to 5% early
    timer->setInterval(StartUpMilliseconds);
    connect(timer, &QTimer::timeout, this, &InizioWindow::onTimer1Timeout);
    timer->start();
}

InizioWindow::~InizioWindow() = default;

void InizioWindow::onTimer1Timeout()
{
    // The main menu first: closing the only shown window would end the program.
    m_context.windows.open(QStringLiteral("Indice"));
    m_context.windows.close(QStringLiteral("inizio"));
}
