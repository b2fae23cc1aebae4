// The cartridge lists on the shipped database: the rifle list opened with its grid painted, a
// search, and "Preleva i dati" into all seven calculators while none of them is open. The
// calculators not built in this program yet stand in as windows with the controls the transfer
// names; the others are the real windows. Prints the median and the worst of many runs.

#include "app/app_context.h"
#include "app/fonts.h"
#include "app/program_setup.h"
#include "app/services/silent_services.h"
#include "app/services/window_registry.h"
#include "app/window_catalogue.h"
#include "database/cartridge_transfer.h"
#include "database/windows/cartridge_list_window.h"
#include "database/windows/transfer_writer.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// Median and worst of the runs, in milliseconds.
void Report(QTextStream& out, const char* what, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    out << what << ": median " << ms[ms.size() / 2] << " ms, worst " << ms.back() << " ms over "
        << ms.size() << " runs\n";
}

double Time(const std::function<void()>& run)
{
    QElapsedTimer clock;
    clock.start();
    run();
    return double(clock.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    SetUpApplication();
    SilentServices services;
    WindowRegistry& windows = services.windows;
    AppContext& context = services.context;
    context.cartridgeDatabase = QStringLiteral(PENDRAVO_DATABASE_FILE);
    windows.setCatalogue(BuildCatalogue(context));
    windows.open(QStringLiteral("energia"));  // keeps the program going between runs
    QTextStream out(stdout);
    constexpr int Runs = 50;

    std::vector<double> opening;
    for (int i = 0; i < Runs; ++i) {
        opening.push_back(Time([&] {
            QWidget* list = windows.open(QStringLiteral("trova"));
            list->repaint();
            QCoreApplication::processEvents();
        }));
        windows.close(QStringLiteral("trova"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Report(out, "rifle list opened and painted", opening);

    auto* list = qobject_cast<CartridgeListWindow*>(windows.open(QStringLiteral("trova")));
    auto* combo = list->findChild<QComboBox*>(QStringLiteral("Combo1"));
    auto* search = list->findChild<QPushButton*>(QStringLiteral("Command1"));
    // A find moves in memory; a miss also re-reads the table from the file.
    const auto timeSearches = [&](const char* what, const QStringList& keys) {
        std::vector<double> ms;
        for (int i = 0; i < Runs * 2; ++i) {
            combo->setEditText(keys[i % keys.size()]);
            ms.push_back(Time([&] {
                search->click();
                QCoreApplication::processEvents();
            }));
        }
        Report(out, what, ms);
    };
    timeSearches("search by calibre found, grid repainted",
                 {QStringLiteral("308 Winchester"), QStringLiteral("7 mm STW"),
                  QStringLiteral("17 Remington")});
    timeSearches("search by calibre not found (re-read, message), grid repainted",
                 {QStringLiteral("12/76 Canna Liscia"), QStringLiteral("425 Express")});

    std::vector<double> transfer;
    const CartridgeRecord record{"308 Winchester", "Norma", "Oryx", "0,308", "150",
                                 "2820",           "2533",  "2263", "2009"};
    for (int i = 0; i < Runs; ++i) {
        for (const char* kind :
             {"penetrazione", "cb", "Traiettoria", "arresto", "Gittata", "canna"})
            windows.close(QString::fromUtf8(kind));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        transfer.push_back(Time([&] {
            WriteIntoTargets(database::CartridgeTransfer(record, database::CartridgeList::Rifle),
                             context);
        }));
    }
    Report(out, "rifle transfer into its six targets, all closed", transfer);

    std::vector<double> pistol;
    for (int i = 0; i < Runs; ++i) {
        for (const char* kind : {"pistola", "cb", "arresto", "Gittata", "Traiettoria"})
            windows.close(QString::fromUtf8(kind));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        pistol.push_back(Time([&] {
            WriteIntoTargets(database::CartridgeTransfer(record, database::CartridgeList::Pistol),
                             context);
        }));
    }
    Report(out, "pistol transfer into its five targets, all closed", pistol);

    // Where the time of a transfer goes: each target created unseen, and then written.
    for (const char* kind :
         {"penetrazione", "pistola", "cb", "Traiettoria", "arresto", "Gittata", "canna"}) {
        std::vector<double> creating;
        for (int i = 0; i < Runs / 5; ++i) {
            windows.close(QString::fromUtf8(kind));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            creating.push_back(Time([&] { windows.get(QString::fromUtf8(kind)); }));
        }
        Report(out, (QByteArray("  ") + kind + " created unseen").constData(), creating);
    }
    windows.endProgram();
    return 0;
}
