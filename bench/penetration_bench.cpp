// One "Calcola" in each penetration window, four columns: computed alone, computed with its
// changes painted as the event loop does, and with the whole windows painted; prints the median,
// the 95th percentile and the slowest of the runs in milliseconds.

#include "app/fonts.h"
#include "app/services/silent_services.h"
#include "app/services/window_registry.h"
#include "app/widgets/box_text.h"
#include "app/window_catalogue.h"
#include "penetration/windows/penetration_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTextStream>

#include <algorithm>
#include <vector>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    RegisterFontSubstitutions();
    SilentServices services;
    WindowRegistry& windows = services.windows;
    Catalogue catalogue;
    AddPenetrationWindows(catalogue, services.context);
    windows.setCatalogue(catalogue);

    std::vector<QWidget*> shown;
    for (const char* kind : {"penetrazione", "pistola"}) {
        auto* window = qobject_cast<PenetrationWindow*>(windows.open(QString::fromUtf8(kind)));
        ShowPenetrationExample(*window);
        shown.push_back(window);
    }
    QCoreApplication::processEvents();

    // Each run changes the muzzle velocity, so every result box really changes and is painted.
    enum class Paint { None, Updated, Whole };
    const char* const names[] = {"computed", "computed and its changes painted",
                                 "computed and the whole window painted"};
    QTextStream out(stdout);
    for (const Paint paint : {Paint::None, Paint::Updated, Paint::Whole}) {
        std::vector<double> times;
        for (int run = 0; run < 200; ++run) {
            QElapsedTimer timer;
            timer.start();
            for (QWidget* window : shown) {
                const bool rifle = window->objectName() == QStringLiteral("penetrazione");
                const char* const muzzle[2][2] = {{"360", "361"}, {"860", "861"}};
                SetBoxText(window->findChild<QWidget*>(QStringLiteral("velocita")),
                           QString::fromLatin1(muzzle[rifle][run % 2]));
                window->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
                if (paint == Paint::Whole)
                    window->repaint();
            }
            if (paint == Paint::Updated)
                QCoreApplication::processEvents();
            times.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
        std::sort(times.begin(), times.end());
        out << "Calcola of both windows, " << names[int(paint)] << ": median "
            << times[times.size() / 2] << " ms, 95th percentile "
            << times[times.size() * 95 / 100] << " ms, slowest " << times.back() << " ms\n";
    }
    windows.endProgram();
    return 0;
}
