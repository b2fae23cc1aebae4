/*
 * Turns the buttons and menu items of the main window into calls on shared services. Two tables in
 * connectOpeners() cover the controls that merely open a window kind by name; the quick bar, the
 * About box and the end of the program go through slots. The constructor runs setupUi first,
 * because every later step uses the widgets it creates.
 */
#include "app/windows/indice_window.h"

#include "app/app_context.h"
#include "app/quick_bar.h"
#include "app/services/window_registry.h"
#include "app/widgets/pictures.h"
#include "app/windows/about_box.h"
#include "ui_Indice.h"

#include <QMenuBar>

#include <utility>

IndiceWindow::IndiceWindow(AppContext& context)
    : m_context(context), m_ui(std::make_unique<Ui::Indice>())
{
    m_ui->setupUi(this);
    setWindowIcon(ProgramIcon());
    ShowPicture(*m_ui->Image1, QStringLiteral(":/images/logo.svg"));
    // The layout's client area lies below the menu bar.
    resize(tw(11400), tw(6675) + menuBar()->sizeHint().height());

    connectOpeners();
    // A button and its menu item share one slot, so the two ways of ending the program cannot
    // drift apart; the same holds for the quick bar below.
    connect(m_ui->Command8, &QPushButton::clicked, this, &IndiceWindow::onCommand8Clicked);
    connect(m_ui->Esci, &QAction::triggered, this, &IndiceWindow::onCommand8Clicked);
    connect(m_ui->Command17, &QPushButton::clicked, this, &IndiceWindow::onCommand17Clicked);
    connect(m_ui->mini, &QAction::triggered, this, &IndiceWindow::onCommand17Clicked);
    connect(m_ui->sis, &QAction::triggered, this, &IndiceWindow::onSisTriggered);
}

IndiceWindow::~IndiceWindow() = default;

void IndiceWindow::connectOpeners()
{
    // The numbering differs from the quick bar's: Command7 opens "dot" here but "arresto" there,
    // and Command10 opens "energia" here but "Gittata" there. Rows cannot be copied from one table
    // to the other by button name.
    const std::pair<QPushButton*, const char*> buttons[] = {
        {m_ui->Command1, "convenergia"}, {m_ui->Command2, "velocità"},
        {m_ui->Command3, "peso"},        {m_ui->Command4, "distanza"},
        {m_ui->Command5, "pressione"},   {m_ui->Command13, "aria"},
        {m_ui->Command10, "energia"},    {m_ui->Command11, "penetrazione"},
        {m_ui->Command12, "pistola"},    {m_ui->Command14, "arresto"},
        {m_ui->Command19, "Traiettoria"}, {m_ui->Command20, "velopeso"},
        {m_ui->Command9, "canna"},       {m_ui->Command16, "Gittata"},
        {m_ui->Command15, "cb"},         {m_ui->Command18, "traiettoria2cal"},
        {m_ui->Command6, "minuto"},      {m_ui->Command7, "dot"},
    };
    for (const auto& [button, kind] : buttons) {
        connect(button, &QPushButton::clicked, this,
                [this, kind = QString::fromUtf8(kind)] { m_context.windows.open(kind); });
    }
    // Help > "Traiettoria" is the trajectory help, not the trajectory window.
    const std::pair<QAction*, const char*> items[] = {
        {m_ui->note, "aiuto"},
        {m_ui->dipa, "PALLE"},          {m_ui->pist, "trovapist"},
        {m_ui->ricerca, "trova"},       {m_ui->ricomp, "Riccomarativa"},
        {m_ui->ric, "Ricarica"},        {m_ui->gestione, "gestionedb"},
        {m_ui->dec, "rumore"},          {m_ui->papi, "pallini"},
        {m_ui->inf, "INFO"},
        {m_ui->noge, "infogenerali"},   {m_ui->aiutconv, "aiutoconvers"},
        {m_ui->calcenerg, "aiutocalcenergia"}, {m_ui->penmat, "aiutopenetraz"},
        {m_ui->potarr, "aiutoarresto"}, {m_ui->varvel, "aiutolungcanna"},
        {m_ui->gmax, "Aiutogittmax"},   {m_ui->coeff, "aiutocoeff"},
        {m_ui->traiet, "aiutotraiet"},  {m_ui->taiettcomp, "Aiutocomparazione"},
        {m_ui->mo, "aiutominuto"},      {m_ui->mdot, "aiutodot"},
        {m_ui->datab, "aiutodatabase"}, {m_ui->gestdb, "aiutogestionedb"},
    };
    // The kind names are keys and not captions, so spellings and capitals such as "Riccomarativa"
    // and "Aiutogittmax" have to stay as the registry knows them.
    for (const auto& [item, kind] : items) {
        connect(item, &QAction::triggered, this,
                [this, kind = QString::fromUtf8(kind)] { m_context.windows.open(kind); });
    }
}

void IndiceWindow::onCommand8Clicked()
{
    // No question is put here, while the quick bar's closing button asks for confirmation first.
    m_context.windows.endProgram();
}

void IndiceWindow::onCommand17Clicked()
{
    OpenQuickBar(m_context.windows, QuickBarVariant::TopMost);
}

void IndiceWindow::onSisTriggered()
{
    // The returned pointer can be dropped, because the box deletes itself on closing. Passing this
    // window as owner makes it the one that is blocked.
    ShowAboutBox(*this);
}
