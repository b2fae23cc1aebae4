// Time and memory of the largest trajectory tables: the 32 767-row table computed, rendered and
// put into the trajectory window's grid, and the window's own largest table (step 5 m) through
// its "Calcola Traiettoria" button. Prints one line per figure.

#include "app/app_context.h"
#include "app/fonts.h"
#include "app/services/silent_services.h"
#include "app/services/window_registry.h"
#include "app/widgets/box_text.h"
#include "app/widgets/result_grid.h"
#include "ballistics/trajectory_step.h"
#include "ballistics/windows/traiettoria_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace {

// Resident and peak resident memory of the process, in kB.
struct Memory
{
    // Both stay 0 when the status file cannot be opened or has no such entry.
    long rss = 0;
    long peak = 0;
};

// Reads both figures in one pass, so they come from the same snapshot of the process status.
Memory ReadMemory()
{
    QFile status(QStringLiteral("/proc/self/status"));
    Memory memory;
    if (!status.open(QIODevice::ReadOnly))
        return memory;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // Both labels are six characters long, hence mid(6). An entry such as "VmRSS:  20480 kB"
        // leaves "20480 kB" after trimming, and the part before the blank gives 20480.
        if (line.startsWith("VmRSS:"))
            memory.rss = line.mid(6).trimmed().split(' ').first().toLong();
        else if (line.startsWith("VmHWM:"))
            memory.peak = line.mid(6).trimmed().split(' ').first().toLong();
    }
    return memory;
}

// The table of 32 767 distances, 0 to 32 766 m by 1 m, rendered into the grid.
int FillLargestTable(ResultGrid& grid)
{
    // Distances run from 0 to 32766 inclusive in steps of 1, which gives 32766 / 1 + 1 = 32767
    // rows.
    const ballistics::TrajectoryInputs in{.k = 0.00086, .v0 = 850, .mass = 10, .sightHeight = 40,
                                          .zeroDistance = 100, .step = 1, .maxDistance = 32766,
                                          .wind = 5, .angle = 30};
    const ballistics::TrajectoryOutcome outcome =
        ballistics::TrajectoryTable(in, ballistics::Tempovolo2Mask);
    const auto& table = outcome.table;
    std::vector<QStringList> rows;
    // The row count is known here, so reserving avoids reallocations that would add to both the
    // measured time and the peak memory.
    rows.reserve(table.rows.size());
    for (const ballistics::TrajectoryRow& row : table.rows) {
        // Each row is rendered to text with its own P, then its cells are converted one by one to
        // the QString form that the grid takes.
        const ballistics::GridRow cells = ballistics::RenderRow(row, row.P);
        QStringList texts;
        texts.reserve(ballistics::TrajectoryColumns);
        for (const std::string& cell : cells)
            texts.append(QString::fromLatin1(cell.data(), static_cast<qsizetype>(cell.size())));
        rows.push_back(std::move(texts));
    }
    // The grid gets its row count before the texts. These start at row 1, leaving row 0 alone, and
    // the clearing starts just past the last row written: 1 + 32767 = 32768 for a full table.
    grid.setRows(table.N);
    grid.setTexts(1, rows);
    grid.clearRows(1 + static_cast<int>(rows.size()));
    return static_cast<int>(table.rows.size());
}

} // namespace

// Each run opens a new trajectory window, times the largest table put straight into its grid, then
// times the window's own calculation through its button, and closes the window. Figures are
// gathered over the runs and printed once at the end.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    RegisterFontSubstitutions();
    SilentServices services;
    WindowRegistry& windows = services.windows;
    AppContext& context = services.context;
    // The catalogue holds just the one window kind needed here. The lambda keeps a reference to
    // the context, which is declared before it in main and so is still alive whenever a window is
    // created.
    windows.setCatalogue({{"Traiettoria", Placement::centred(),
                           [&context] { return new TraiettoriaWindow(context); }}});
    QTextStream out(stdout);

    // An odd count gives a true median: with 5 sorted times, index 5 / 2 = 2 is the middle one.
    constexpr int Runs = 5;
    std::vector<double> fill;
    std::vector<double> button;
    long emptyRss = 0;
    long filledRss = 0;
    long peakGrowth = 0;
    int rows = 0;
    int buttonRows = 0;
    for (int run = 0; run < Runs; ++run) {
        QWidget* window = windows.open(QStringLiteral("Traiettoria"));
        // Handles the events pending after opening, so that the window's first layout and painting
        // count in the empty reading and not in the fill time.
        QCoreApplication::processEvents();
        const Memory empty = ReadMemory();
        auto* grid = window->findChild<ResultGrid*>(QStringLiteral("griglia"));

        QElapsedTimer timer;
        timer.start();
        rows = FillLargestTable(*grid);
        grid->scrollToBottom();
        // repaint() paints at once, so the drawing falls inside the timed span; update() would
        // only post it for the event loop.
        window->repaint();
        fill.push_back(timer.nsecsElapsed() / 1e6);
        // Memory is taken from the first run, before freed blocks are kept for reuse.
        if (run == 0) {
            const Memory filled = ReadMemory();
            // The peak is a high-water mark for the whole process, so its growth over the empty
            // window's resident size also covers temporary blocks already released, such as the
            // row texts built in FillLargestTable.
            emptyRss = empty.rss;
            filledRss = filled.rss;
            peakGrowth = filled.peak - empty.rss;
        }

        // The window's own widest table: step 5 m up to 32 762 m.
        const std::pair<const char*, const char*> entries[] = {
            {"coae", "0,2965"}, {"cok", "0,00086"}, {"velini", "850"},   {"peso", "10"},
            {"distmax", "32762"}, {"azzera", "100"}, {"intervallo", "5"}, {"velvento", "5"},
            {"altottica", "40"}, {"angolo", "30"}};
        // The boxes are filled before the timer restarts, so only the calculation and the repaint
        // are measured. Every run fills them again because its window is new.
        for (const auto& [box, text] : entries)
            SetBoxText(window->findChild<QWidget*>(QString::fromUtf8(box)),
                       QString::fromUtf8(text));
        timer.restart();
        window->findChild<QPushButton*>(QStringLiteral("Command4"))->click();
        window->repaint();
        button.push_back(timer.nsecsElapsed() / 1e6);
        buttonRows = grid->rows();

        // Deletions posted by deleteLater normally wait for the event loop, which main never
        // enters. Sending them here destroys such objects before the next run opens its window and
        // reads the memory.
        windows.close(QStringLiteral("Traiettoria"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Sorting puts the median at Runs / 2 and the best time at the front. It is done after the
    // loop, as the order of the runs no longer matters.
    std::sort(fill.begin(), fill.end());
    std::sort(button.begin(), button.end());
    out << "largest table: " << rows << " rows computed, rendered and shown in "
        << fill[Runs / 2] << " ms (median of " << Runs << ", best " << fill.front() << " ms)\n";
    // The two totals are whole megabytes by integer division, while the differences divide by
    // 1024.0 to keep the fraction: growth of 1536 kB prints as 1.5, not 1.
    out << "memory: empty window " << emptyRss / 1024 << " MB resident, with the table "
        << filledRss / 1024 << " MB (+" << (filledRss - emptyRss) / 1024.0
        << " MB), peak +" << peakGrowth / 1024.0 << " MB (first run)\n";
    // One row is taken off the grid's count because the table's texts start at row 1.
    out << "\"Calcola Traiettoria\", step 5 m to 32 762 m: " << buttonRows - 1 << " grid rows in "
        << button[Runs / 2] << " ms (median)\n";
    return 0;
}
