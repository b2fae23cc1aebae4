/*
 * Draws the table pictures and holds the data of the lead-shot table. Each drawing works in fixed
 * pixel coordinates and paints a background first, then ruled cells with text; Cell and Table do
 * the common part with whatever pen, brush and font the caller has set. Most figures are fixed
 * texts, while the pellet counts are calculated from load and pellet weight through the LeadShot
 * functions at the end, which the drawing itself also uses. The arrays belong together by index,
 * so a column must be added to or removed from all of them at once.
 */
#include "app/help/picture_drawing.h"

#include "app/help/pictures.h"

#include <QString>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The lead-shot table.
const std::array<const char*, 14> ShotNumbers = {"12", "11", "10", "9", "8", "7 1/2", "7", "6",
                                                 "5", "4", "3", "2", "1", "0"};
// Grams per pellet, in the column order of ShotNumbers. LeadShotCount divides by these values, so
// none may be zero.
const std::array<double, 14> PelletWeights = {0.0200, 0.0290, 0.0400, 0.0547, 0.0717,
                                              0.0821, 0.0910, 0.1160, 0.1430, 0.1740,
                                              0.200, 0.250, 0.298, 0.350};
// The same weights as shown, with decimal comma and the digits as they should appear; a change to
// one array must be made in the other too.
const std::array<const char*, 14> PelletWeightTexts = {
    "0,0200", "0,0290", "0,0400", "0,0547", "0,0717", "0,0821", "0,0910",
    "0,1160", "0,1430", "0,1740", "0,200", "0,250", "0,298", "0,350"};
// Millimetres, in steps of 0,2 except around 7 1/2, where 2,3, 2,4 and 2,5 follow each other.
const std::array<const char*, 14> Diameters = {"1,5", "1,7", "1,9", "2,1", "2,3", "2,4", "2,5",
                                               "2,7", "2,9", "3,1", "3,3", "3,5", "3,7", "3,9"};
// Loads in grams, one per row. The steps are uneven (8, 15, 19, then mostly 1), so a load must be
// looked up and cannot be worked out from its row.
const std::array<int, 20> Loads = {8, 15, 19, 24, 25, 26, 27, 28, 29, 30,
                                   31, 32, 33, 34, 35, 36, 40, 52, 54, 56};

} // namespace

namespace drawing {

QFont Font(const char* family, double points, bool bold)
{
    QFont font(QString::fromUtf8(family));
    // The floating-point setter is needed for sizes such as 8.25, which an integer size would
    // lose.
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void Cell(QPainter& p, const QRectF& r, const QString& text, int flags)
{
    // The text keeps 3 pixels from the side lines and 1 from the upper and lower ones: a cell 72
    // wide leaves 66 for wrapping. Wrapping is added to whatever flags the caller passes.
    p.drawText(r.adjusted(3, 1, -3, -1), flags | Qt::TextWordWrap, text);
}

// Draws with the painter's current pen, brush and font; a set brush fills the cells.
void Table(QPainter& p, QPointF origin, const std::vector<double>& widths, double rowHeight,
           const std::vector<std::vector<QString>>& rows)
{
    double y = origin.y();
    for (const auto& row : rows) {
        double x = origin.x();
        // Stops at the shorter of widths and row: surplus texts are left out, and missing ones
        // leave no cell at all.
        for (size_t c = 0; c < widths.size() && c < row.size(); ++c) {
            const QRectF r(x, y, widths[c], rowHeight);
            p.drawRect(r);
            Cell(p, r, row[c]);
            x += widths[c];
        }
        y += rowHeight;
    }
}

// A computed trajectory window after a calculation with a site angle of 45 degrees.
void TrajectoryTable(QPainter& p)
{
    p.fillRect(QRectF(0, 0, 784, 317), QColor(212, 208, 200));
    // Sets pen, brush and font itself and leaves them set, so code after a call starts from a
    // black pen and a light grey brush.
    const auto button = [&p](const QRectF& r, const QString& caption) {
        p.setPen(Qt::black);
        p.setBrush(QColor(224, 224, 224));
        p.drawRect(r);
        p.setFont(Font("MS Sans Serif", 8.25));
        p.drawText(r, Qt::AlignCenter, caption);
    };
    button(QRectF(12, 8, 132, 28), QStringLiteral("Calcola Traiettoria"));
    p.setFont(Font("MS Sans Serif", 8.25));
    // Drawn with the black pen that the button left behind.
    p.drawText(QRectF(170, 8, 300, 28), Qt::AlignVCenter,
               QStringLiteral("Angolo di sito in gradi (facoltativo)"));
    p.setBrush(QColor(253, 254, 226));
    p.drawRect(QRectF(400, 12, 50, 20));
    p.drawText(QRectF(400, 12, 50, 20), Qt::AlignCenter, QStringLiteral("45"));
    p.setBrush(QColor(30, 80, 200));
    // The white pen serves both the ring and the question mark, so both show on the blue disc.
    p.setPen(QPen(Qt::white, 2));
    p.drawEllipse(QRectF(748, 8, 24, 24));
    p.setFont(Font("Arial", 11, true));
    p.drawText(QRectF(748, 8, 24, 24), Qt::AlignCenter, QStringLiteral("?"));

    static const char* headings[] = {
        "  Distanza in metri", "  Caduta in cm", "  Velocità in m/s", "  Velocità in f/s",
        "  Energia in Kgm", "  Energia in Joule", " Tempo di volo in sec.",
        " Scarto di mira in cm", " Dev.laterale vento in cm", "  Scarto ang.sito cm",
        " Dist.azz. ang.sito m"};
    // Fixed sample values: nothing is calculated here. The sight offset starts at - 5,00 and comes
    // back to 0,00 at 100 metres.
    static const char* rows[11][11] = {
        {"0", "0,00", "990,0", "3.248,0", "178,1", "1.746,5", "0,000", "- 5,00", "0,00", "-4,9", "0"},
        {"10", "- 0,05", "971,6", "3.187,5", "171,5", "1.682,0", "0,010", "- 3,98", "- 0,10", "-3,8", "8"},
        {"20", "- 0,21", "953,5", "3.128,1", "165,2", "1.619,9", "0,021", "- 3,07", "- 0,38", "-2,8", "16"},
        {"30", "- 0,47", "935,7", "3.069,9", "159,1", "1.560,2", "0,031", "- 2,26", "- 0,87", "-1,9", "24"},
        {"40", "- 0,84", "918,3", "3.012,7", "153,2", "1.502,6", "0,042", "- 1,56", "- 1,56", "-1,1", "31"},
        {"50", "- 1,33", "901,2", "2.956,6", "147,6", "1.447,1", "0,053", "- 0,99", "- 2,45", "-0,3", "39"},
        {"60", "- 1,95", "884,4", "2.901,5", "142,1", "1.393,7", "0,064", "- 0,53", "- 3,55", "0,3", "47"},
        {"70", "- 2,68", "867,9", "2.847,5", "136,9", "1.342,3", "0,076", "- 0,20", "- 4,86", "0,9", "55"},
        {"80", "- 3,55", "851,8", "2.794,5", "131,8", "1.292,8", "0,087", "0,01", "- 6,39", "1,3", "63"},
        {"90", "- 4,55", "835,9", "2.742,4", "127,0", "1.245,1", "0,099", "0,07", "- 8,14", "1,7", "71"},
        {"100", "- 5,70", "820,3", "2.691,3", "122,3", "1.199,1", "0,111", "0,00", "- 10,12", "1,9", "79"},
    };
    // The columns add up to 62 + 9 * 72 + 67 = 777 pixels; from x = 6 they end at 783, just inside
    // the 784 of the background.
    std::vector<double> widths(11, 72.0);
    widths[0] = 62.0;
    widths[10] = 67.0;
    const double left = 6;
    double x = left;
    p.setFont(Font("Arial", 8.25));
    for (int c = 0; c < 11; ++c) {
        const QRectF r(x, 44, widths[c], 30);
        p.setPen(Qt::black);
        p.setBrush(QColor(212, 208, 200));
        p.drawRect(r);
        Cell(p, r, QString::fromUtf8(headings[c]));
        x += widths[c];
    }
    for (int row = 0; row < 11; ++row) {
        x = left;
        for (int c = 0; c < 11; ++c) {
            // 74 is the lower edge of the heading row (44 + 30). Eleven rows of 17 end at 261,
            // just above the line of text at 264.
            const QRectF r(x, 74 + row * 17, widths[c], 17);
            // The pen changes twice per cell, because it colours both the grey grid and the black
            // figures.
            p.setPen(QColor(192, 192, 192));
            p.setBrush(QColor(253, 254, 226));
            p.drawRect(r);
            p.setPen(Qt::black);
            p.drawText(r, Qt::AlignCenter, QString::fromUtf8(rows[row][c]));
            x += widths[c];
        }
    }
    p.setFont(Font("MS Sans Serif", 8.25, true));
    p.setPen(QColor(0, 0, 128));
    p.drawText(QRectF(12, 264, 420, 18), Qt::AlignVCenter,
               QStringLiteral("Distanza ottimale di azzeramento (DOA)  183,40  metri"));
    p.setFont(Font("MS Sans Serif", 8.25));
    p.setPen(Qt::black);
    p.drawText(QRectF(440, 264, 340, 18), Qt::AlignVCenter,
               QStringLiteral("Tabella salvata nel file Traiettoria.xls"));
    const char* buttons[] = {"Chiudi", "SalvaTabella", "Stampa Tabella", "Cancella dati"};
    // A step of 140 with a width of 110 leaves 30 pixels between buttons; the last runs from 550
    // to 660.
    for (int i = 0; i < 4; ++i)
        button(QRectF(130 + i * 140, 286, 110, 25), QString::fromUtf8(buttons[i]));
}

namespace {

// One row of the wind table without its degree, which is the row's index. The fields stand in
// column order and point to UTF-8 literals.
struct Beaufort
{
    const char* speedKmh;
    const char* name;
    const char* knots;
    const char* effects;
    const char* speedMs;
};

} // namespace

void BeaufortTable(QPainter& p)
{
    // The index is the degree, so the order of the 13 entries, 0 to 12, must not change; the loop
    // below counts to the same 13.
    static const Beaufort scale[] = {
        {"0 - 1", "calma", "0 - 1", "Il fumo sale diritto; il mare è liscio come uno specchio", "meno di 0,3"},
        {"1 - 5", "bava di vento", "1 - 3", "Il fumo indica la direzione del vento, le banderuole restano ferme; leggere increspature sul mare", "0,3 - 1,5"},
        {"6 - 11", "brezza leggera", "4 - 6", "Il vento si sente sul viso, le foglie frusciano, le banderuole si muovono; piccole onde", "1,6 - 3,3"},
        {"12 - 19", "brezza", "7 - 10", "Foglie e ramoscelli in movimento continuo, le bandiere leggere si distendono", "3,4 - 5,4"},
        {"20 - 28", "brezza vivace", "11 - 16", "Si sollevano polvere e foglietti di carta, si muovono i rami piccoli; creste bianche sulle onde", "5,5 - 7,9"},
        {"29 - 38", "brezza tesa", "17 - 21", "Oscillano gli arbusti con le foglie; onde moderate e allungate, molte creste bianche", "8,0 - 10,7"},
        {"39 - 49", "vento fresco", "22 - 27", "Si muovono i rami grossi, fischiano i fili del telefono, l'ombrello si usa a fatica", "10,8 - 13,8"},
        {"50 - 61", "vento forte", "28 - 33", "Si muovono gli alberi interi, si cammina a fatica contro vento; il mare si ingrossa", "13,9 - 17,1"},
        {"62 - 74", "burrasca moderata", "34 - 40", "Si spezzano i rami degli alberi, camminare è quasi impossibile; onde alte con spruzzi", "17,2 - 20,7"},
        {"75 - 88", "burrasca forte", "41 - 47", "Lievi danni agli edifici, cadono tegole e comignoli; gli spruzzi riducono la visibilità", "20,8 - 24,4"},
        {"89 - 102", "tempesta", "48 - 55", "Alberi sradicati, danni notevoli agli edifici; mare molto grosso e tutto bianco", "24,5 - 28,4"},
        {"103 - 117", "fortunale", "56 - 63", "Danni gravi e diffusi; onde eccezionalmente alte", "28,5 - 32,6"},
        {"oltre 118", "uragano", "64 e oltre", "Distruzione di edifici e alberi; l'aria è piena di schiuma e spruzzi, non si vede quasi nulla", "32,7 e oltre"},
    };
    p.fillRect(QRectF(0, 0, 815, 460), Qt::white);
    // The widths add up to 813; with the 1 pixel offset the table ends at 814 in a picture 815
    // wide.
    const std::vector<double> widths = {52, 92, 128, 74, 375, 92};
    p.setPen(Qt::black);
    p.setBrush(QColor(200, 225, 245));
    p.setFont(Font("Arial", 8.25, true));
    // The heading runs from y = 1 to 30, where the body starts. Its 13 rows of 33 end at 459,
    // inside the height of 460.
    Table(p, QPointF(1, 1), widths, 29,
          {{QStringLiteral("grado"), QStringLiteral("velocità (km/h)"),
            QStringLiteral("tipo di vento"), QStringLiteral("(nodi)"),
            QStringLiteral("condizioni ambientali"), QStringLiteral("velocità (m/s)")}});
    std::vector<std::vector<QString>> rows;
    for (int degree = 0; degree < 13; ++degree) {
        const Beaufort& b = scale[degree];
        rows.push_back({QString::number(degree), QString::fromUtf8(b.speedKmh),
                        QString::fromUtf8(b.name), QString::fromUtf8(b.knots),
                        QString::fromUtf8(b.effects), QString::fromUtf8(b.speedMs)});
    }
    // Without this the blue of the heading would also fill the body cells.
    p.setBrush(Qt::NoBrush);
    p.setFont(Font("Arial", 7.5));
    Table(p, QPointF(1, 30), widths, 33, rows);
}

namespace {

// Draws a table that fills the given size: the first column and the level column have fixed
// widths, and the remaining width and the row height are worked out. No brush is set, so the
// painter must come without one for the cells to stay white.
void DecibelTable(QPainter& p, QSizeF size, const std::vector<std::array<const char*, 3>>& lines,
                  double firstWidth, double levelWidth = 80)
{
    p.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
    p.setPen(Qt::black);
    p.setFont(Font("Arial", 7.5, true));
    // A table without barrel lengths has two columns.
    const bool barrels = std::any_of(lines.begin(), lines.end(),
                                     [](const auto& line) { return *line[1] != '\0'; });
    // The 2 is a pixel of margin on either side. For SmoothBore this gives 340 - 2 - 110 - 90 =
    // 138 for the barrel column; without barrel lengths nothing is taken off for levelWidth.
    const double rest = size.width() - 2 - firstWidth - (barrels ? levelWidth : 0);
    std::vector<std::vector<QString>> rows;
    for (const auto& line : lines) {
        rows.push_back({QString::fromUtf8(line[0])});
        // The empty text is left out rather than passed on, so that the level moves into the
        // second column and the row matches the widths below.
        if (barrels)
            rows.back().push_back(QString::fromUtf8(line[1]));
        rows.back().push_back(QString::fromUtf8(line[2]));
    }
    // The rows share the height evenly: eight rows in 211 pixels are 26.125 high each.
    const double height = (size.height() - 2) / double(rows.size());
    // The remaining width goes to the barrel lengths in a table of three columns and to the levels
    // in one of two.
    std::vector<double> widths = {firstWidth, rest};
    if (barrels)
        widths.push_back(levelWidth);
    Table(p, QPointF(1, 1), widths, height, rows);
}

} // namespace

void SmoothBore(QPainter& p)
{
    // The first column repeats the calibre on every line, because Table has no joined cells.
    DecibelTable(p, QSizeF(340, 211),
                 {{{"CALIBRO .410", "28 in  -  71 CM", "150 dB"}},
                  {{"CALIBRO .410", "26 in  -  66 CM", "150.25 dB"}},
                  {{"CALIBRO .410", "18 in  -  45 CM", "156.30 dB"}},
                  {{"CALIBRO 20", "28 in  -  71 CM", "152.50 dB"}},
                  {{"CALIBRO 20", "22 in  -  55 CM", "154.75 dB"}},
                  {{"CALIBRO 12", "28 in  -  71 CM", "151.50 dB"}},
                  {{"CALIBRO 12", "26 in  -  66 CM", "156.10 dB"}},
                  {{"CALIBRO 12", "18 in  -  45 CM", "161.50 dB"}}},
                 110, 90);
}

void Rifles(QPainter& p)
{
    // The level column is only 62 wide here, which leaves 365 - 2 - 112 - 62 = 189 for the longer
    // barrel texts.
    DecibelTable(p, QSizeF(365, 251),
                 {{{".223  55 grani  Carica commerciale", "Canna da 18 in  -  45 CM", "155.5 dB"}},
                  {{".243", "Canna da 22 in  -  55 CM", "155.9 dB"}},
                  {{".30-30", "Canna da 20 in  -  50 CM", "156.0 dB"}},
                  {{"7mm Magnum", "Canna da 20 in  -  50 CM", "157.5 dB"}},
                  {{".308", "Canna da 24 in  -  61 CM", "156.2 dB"}},
                  {{".30-06", "Canna da 24 in  -  61 CM", "158.5 dB"}},
                  {{".30-06", "Canna 18 in  -  45 CM", "163.2 dB"}},
                  {{".375", "Canna 18 in  -  45 CM con freno di bocca", "170 dB"}}},
                 112, 62);
}

void Pistols(QPainter& p)
{
    // The empty middle texts select the two-column form: 150 for the name and 300 - 2 - 150 = 148
    // for the level. A single filled one would bring the third column back, with the width 0
    // passed here.
    DecibelTable(p, QSizeF(300, 300),
                 {{{".25 ACP", "", "155.0 dB"}}, {{".32 LONG", "", "152.4 dB"}},
                  {{".32 ACP", "", "153.5 dB"}}, {{".380 Auto", "", "157.7 dB"}},
                  {{"9 mm", "", "159.8 dB"}}, {{".38 S&W", "", "153.5 dB"}},
                  {{".38 Special", "", "156.3 dB"}}, {{".357 Magnum", "", "164.3 dB"}},
                  {{".41 Magnum", "", "163.2 dB"}}, {{".44 Special", "", "155.9 dB"}},
                  {{".45 ACP", "", "157.0 dB"}}, {{".45 COLT", "", "154.7 dB"}}},
                 150, 0);
}

void LeadShot(QPainter& p)
{
    // The first 48 pixels of height stay blank; PalliniWindow places its title there.
    p.fillRect(QRectF(0, 0, 606, 644), Qt::white);
    constexpr double Left = 96;
    constexpr double Column = 36;
    // Draws a heading cell from x = 4 to 96 and 14 value cells to its right, ending at 96 + 14 *
    // 36 = 600. texts must have at least 14 entries. Pen and brush come from the caller.
    const auto row = [&p](double y, double h, const QString& heading, const auto& texts) {
        p.setFont(Font("Arial", 7.5, true));
        p.drawRect(QRectF(4, y, Left - 4, h));
        Cell(p, QRectF(4, y, Left - 4, h), heading);
        p.setFont(Font("Arial", 6.75));
        for (int c = 0; c < 14; ++c) {
            const QRectF r(Left + c * Column, y, Column, h);
            p.drawRect(r);
            p.drawText(r, Qt::AlignCenter, QString::fromUtf8(texts[c]));
        }
    };
    p.setPen(Qt::black);
    // The three rows join without a gap: 48 + 26 = 74, 74 + 30 = 104, and the last one ends at
    // 130.
    row(48, 26, QStringLiteral("Numerazione pallini"), ShotNumbers);
    row(74, 30, QStringLiteral("Peso per pallino (Grammi)"), PelletWeightTexts);
    row(104, 26, QStringLiteral("Diametro (mm)"), Diameters);

    p.setFont(Font("Arial", 8.25, true));
    p.drawText(QRectF(Left, 136, 14 * Column, 20), Qt::AlignCenter,
               QStringLiteral("Numero di pallini per cartuccia"));
    constexpr double Top = 158;
    constexpr double Height = 23.5;
    // The turned coordinates apply to this one caption; without restore() the whole grid below
    // would be drawn rotated.
    p.save();
    // The new origin is the middle of the load rows, 158 + 20 * 23.5 / 2 = 393. The 20 is the
    // number of loads, so it must follow if Loads changes length.
    p.translate(18, Top + 20 * Height / 2);
    // A quarter turn to the left makes the text read upwards, so the 400 wide rectangle runs along
    // the height of the table.
    p.rotate(-90);
    p.drawText(QRectF(-200, -10, 400, 20), Qt::AlignCenter,
               QStringLiteral("Grammatura delle cartucce"));
    p.restore();
    // Twenty rows of 23.5 end at 628, inside the picture's height of 644; each starts with its
    // load between x = 32 and 96.
    for (int r = 0; r < LeadShotRows(); ++r) {
        const double y = Top + r * Height;
        p.setFont(Font("Arial", 7.5, true));
        const QRectF load(32, y, Left - 32, Height);
        p.drawRect(load);
        p.drawText(load, Qt::AlignCenter, QString::number(LeadShotLoad(r)));
        // Set again in every row, since the load before it is drawn in bold.
        p.setFont(Font("Arial", 7.5));
        for (int c = 0; c < LeadShotColumns(); ++c) {
            const QRectF cell(Left + c * Column, y, Column, Height);
            p.drawRect(cell);
            p.drawText(cell, Qt::AlignCenter, QString::number(LeadShotCount(r, c)));
        }
    }
}

// The poster: a pistol with rainbow grips above barbed wire and a pink triangle, between two red

} // namespace drawing

// Rows and columns are counted from the arrays, so callers' loops follow a change in the data.
int LeadShotRows()
{
    return int(Loads.size());
}

int LeadShotColumns()
{
    return int(PelletWeights.size());
}

// The row is not checked: it must lie between 0 and LeadShotRows() - 1.
int LeadShotLoad(int row)
{
    return Loads[row];
}

// Pellets in a load, rounded to the nearest whole number. Row 11 and column 5 give 32 / 0.0821 =
// 389.8, shown as 390. Neither index is checked, so both must stay below LeadShotRows() and
// LeadShotColumns().
int LeadShotCount(int row, int column)
{
    return int(std::lround(Loads[row] / PelletWeights[column]));
}
