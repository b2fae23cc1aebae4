#include "app/help/pictures.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

namespace {

using Drawing = std::function<void(QPainter&)>;

QFont Font(const char* family, double points, bool bold = false)
{
    QFont font(QString::fromUtf8(family));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void Cell(QPainter& p, const QRectF& r, const QString& text, int flags = Qt::AlignCenter)
{
    p.drawText(r.adjusted(3, 1, -3, -1), flags | Qt::TextWordWrap, text);
}

// A ruled table: column widths, row height, one row of texts each.
void Table(QPainter& p, QPointF origin, const std::vector<double>& widths, double rowHeight,
           const std::vector<std::vector<QString>>& rows)
{
    double y = origin.y();
    for (const auto& row : rows) {
        double x = origin.x();
        for (size_t c = 0; c < widths.size() && c < row.size(); ++c) {
            const QRectF r(x, y, widths[c], rowHeight);
            p.drawRect(r);
            Cell(p, r, row[c]);
            x += widths[c];
        }
        y += rowHeight;
    }
}

// Topic bullet: a book with a yellow question mark on its cover.
void Book(QPainter& p, QColor cover)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(cover.darker(170), 1));
    p.setBrush(QColor(245, 245, 235));
    p.drawRect(QRectF(8, 5, 20, 24));            // pages
    p.setBrush(cover);
    QPainterPath coverPath;
    coverPath.addRoundedRect(QRectF(4, 2, 21, 26), 2, 2);
    p.drawPath(coverPath);
    p.setBrush(cover.darker(140));
    p.drawRect(QRectF(4, 2, 4, 26));             // spine
    p.setPen(QColor(255, 230, 0));
    p.setFont(Font("Arial", 13, true));
    p.drawText(QRectF(8, 2, 17, 26), Qt::AlignCenter, QStringLiteral("?"));
}

// A computed trajectory window after a calculation with a site angle of 45 degrees.
void TrajectoryTable(QPainter& p)
{
    p.fillRect(QRectF(0, 0, 784, 317), QColor(212, 208, 200));
    const auto button = [&p](const QRectF& r, const QString& caption) {
        p.setPen(Qt::black);
        p.setBrush(QColor(224, 224, 224));
        p.drawRect(r);
        p.setFont(Font("MS Sans Serif", 8.25));
        p.drawText(r, Qt::AlignCenter, caption);
    };
    button(QRectF(12, 8, 132, 28), QStringLiteral("Calcola Traiettoria"));
    p.setFont(Font("MS Sans Serif", 8.25));
    p.drawText(QRectF(170, 8, 300, 28), Qt::AlignVCenter,
               QStringLiteral("Angolo di sito in gradi (facoltativo)"));
    p.setBrush(QColor(253, 254, 226));
    p.drawRect(QRectF(400, 12, 50, 20));
    p.drawText(QRectF(400, 12, 50, 20), Qt::AlignCenter, QStringLiteral("45"));
    p.setBrush(QColor(30, 80, 200));
    p.setPen(QPen(Qt::white, 2));
    p.drawEllipse(QRectF(748, 8, 24, 24));
    p.setFont(Font("Arial", 11, true));
    p.drawText(QRectF(748, 8, 24, 24), Qt::AlignCenter, QStringLiteral("?"));

    static const char* headings[] = {
        "  Distanza in metri", "  Caduta in cm", "  Velocità in m/s", "  Velocità in f/s",
        "  Energia in Kgm", "  Energia in Joule", " Tempo di volo in sec.",
        " Scarto di mira in cm", " Dev.laterale vento in cm", "  Scarto ang.sito cm",
        " Dist.azz. ang.sito m"};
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
            const QRectF r(x, 74 + row * 17, widths[c], 17);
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
    for (int i = 0; i < 4; ++i)
        button(QRectF(130 + i * 140, 286, 110, 25), QString::fromUtf8(buttons[i]));
}

// Mil Dot reticle: dots one mil apart, thick posts from 5 mil, sizes marked in mils.
void MilDot(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    constexpr double Mil = 30.0;
    const QPointF c(225, 170);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(QPointF(c.x() - 5 * Mil, c.y()), QPointF(c.x() + 5 * Mil, c.y()));
    p.drawLine(QPointF(c.x(), c.y() - 5 * Mil), QPointF(c.x(), c.y() + 5 * Mil));
    p.setBrush(Qt::black);
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(c.x() - 225, c.y() - 0.25 * Mil, 225 - 5 * Mil, 0.5 * Mil));
    p.drawRect(QRectF(c.x() + 5 * Mil, c.y() - 0.25 * Mil, 225 - 5 * Mil, 0.5 * Mil));
    p.drawRect(QRectF(c.x() - 0.25 * Mil, c.y() + 5 * Mil, 0.5 * Mil, 170 - 5 * Mil));
    p.drawRect(QRectF(c.x() - 0.25 * Mil, c.y() - 170, 0.5 * Mil, 170 - 5 * Mil));
    const double r = 0.125 * Mil;
    for (int i = 1; i <= 4; ++i) {
        for (int sign : {-1, 1}) {
            p.drawEllipse(QPointF(c.x() + sign * i * Mil, c.y()), r, r);
            p.drawEllipse(QPointF(c.x(), c.y() + sign * i * Mil), r, r);
        }
    }
    p.setPen(QPen(QColor(0, 0, 160), 1));
    p.setFont(Font("Arial", 7));
    const auto measure = [&p](QPointF a, QPointF b, const QString& text, QPointF at) {
        p.drawLine(a, b);
        p.drawText(QRectF(at.x() - 40, at.y() - 8, 80, 16), Qt::AlignCenter, text);
    };
    measure(QPointF(c.x() + Mil, c.y() + 14), QPointF(c.x() + 2 * Mil, c.y() + 14),
            QStringLiteral("1 mil"), QPointF(c.x() + 1.5 * Mil, c.y() + 24));
    measure(QPointF(c.x() + 3 * Mil - r, c.y() - 14), QPointF(c.x() + 3 * Mil + r, c.y() - 14),
            QStringLiteral("0,25 mil"), QPointF(c.x() + 3 * Mil, c.y() - 24));
    measure(QPointF(c.x() - 2 * Mil + r, c.y() + 14), QPointF(c.x() - Mil - r, c.y() + 14),
            QStringLiteral("0,75 mil"), QPointF(c.x() - 1.5 * Mil, c.y() + 24));
    measure(QPointF(c.x() + 5 * Mil, c.y() - 22), QPointF(c.x() + 5 * Mil, c.y() - 22),
            QStringLiteral("5 mil"), QPointF(c.x() + 5 * Mil, c.y() - 22));
    measure(QPointF(c.x() + 6 * Mil, c.y() - 0.25 * Mil), QPointF(c.x() + 6 * Mil, c.y() - 0.25 * Mil),
            QStringLiteral("0,5 mil"), QPointF(c.x() + 6.3 * Mil, c.y() + 16));
}

struct Beaufort
{
    const char* speedKmh;
    const char* name;
    const char* knots;
    const char* effects;
    const char* speedMs;
};

void BeaufortTable(QPainter& p)
{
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
    const std::vector<double> widths = {52, 92, 128, 74, 375, 92};
    p.setPen(Qt::black);
    p.setBrush(QColor(200, 225, 245));
    p.setFont(Font("Arial", 8.25, true));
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
    p.setBrush(Qt::NoBrush);
    p.setFont(Font("Arial", 7.5));
    Table(p, QPointF(1, 30), widths, 33, rows);
}

void DecibelTable(QPainter& p, QSizeF size, const std::vector<std::array<const char*, 3>>& lines,
                  double firstWidth, double levelWidth = 80)
{
    p.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
    p.setPen(Qt::black);
    p.setFont(Font("Arial", 7.5, true));
    // A table without barrel lengths has two columns.
    const bool barrels = std::any_of(lines.begin(), lines.end(),
                                     [](const auto& line) { return *line[1] != '\0'; });
    const double rest = size.width() - 2 - firstWidth - (barrels ? levelWidth : 0);
    std::vector<std::vector<QString>> rows;
    for (const auto& line : lines) {
        rows.push_back({QString::fromUtf8(line[0])});
        if (barrels)
            rows.back().push_back(QString::fromUtf8(line[1]));
        rows.back().push_back(QString::fromUtf8(line[2]));
    }
    const double height = (size.height() - 2) / double(rows.size());
    std::vector<double> widths = {firstWidth, rest};
    if (barrels)
        widths.push_back(levelWidth);
    Table(p, QPointF(1, 1), widths, height, rows);
}

void SmoothBore(QPainter& p)
{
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
    DecibelTable(p, QSizeF(300, 300),
                 {{{".25 ACP", "", "155.0 dB"}}, {{".32 LONG", "", "152.4 dB"}},
                  {{".32 ACP", "", "153.5 dB"}}, {{".380 Auto", "", "157.7 dB"}},
                  {{"9 mm", "", "159.8 dB"}}, {{".38 S&W", "", "153.5 dB"}},
                  {{".38 Special", "", "156.3 dB"}}, {{".357 Magnum", "", "164.3 dB"}},
                  {{".41 Magnum", "", "163.2 dB"}}, {{".44 Special", "", "155.9 dB"}},
                  {{".45 ACP", "", "157.0 dB"}}, {{".45 COLT", "", "154.7 dB"}}},
                 150, 0);
}

// Large artillery shells standing in a steelworks yard, a worker beside them, in greys.
void Shells(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 293);
    sky.setColorAt(0, QColor(200, 200, 200));
    sky.setColorAt(0.55, QColor(150, 150, 150));
    sky.setColorAt(1, QColor(90, 90, 90));
    p.fillRect(QRectF(0, 0, 400, 293), sky);
    p.fillRect(QRectF(0, 40, 400, 60), QColor(120, 120, 120));      // shed wall
    p.fillRect(QRectF(0, 220, 400, 73), QColor(70, 70, 70));        // ground
    for (int row = 0; row < 2; ++row) {
        const double base = 200 + row * 40;
        const double w = 34 + row * 6;
        for (int i = 0; i < 6; ++i) {
            const double x = 20 + i * (w + 12) + row * 10;
            const double h = 120 + row * 15;
            QLinearGradient metal(x, 0, x + w, 0);
            metal.setColorAt(0, QColor(80, 80, 80));
            metal.setColorAt(0.4, QColor(205, 205, 205));
            metal.setColorAt(1, QColor(60, 60, 60));
            QPainterPath shell;
            shell.moveTo(x, base);
            shell.lineTo(x, base - h * 0.6);
            shell.quadTo(x, base - h, x + w / 2, base - h);
            shell.quadTo(x + w, base - h, x + w, base - h * 0.6);
            shell.lineTo(x + w, base);
            shell.closeSubpath();
            p.setPen(QPen(QColor(40, 40, 40), 1));
            p.setBrush(metal);
            p.drawPath(shell);
            p.setPen(QPen(QColor(55, 55, 55), 3));
            p.drawLine(QPointF(x, base - h * 0.15), QPointF(x + w, base - h * 0.15));
        }
    }
    // The worker: cap, head, coat, legs.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(35, 35, 35));
    p.drawRoundedRect(QRectF(352, 150, 26, 60), 6, 6);
    p.drawRect(QRectF(354, 208, 9, 42));
    p.drawRect(QRectF(367, 208, 9, 42));
    p.setBrush(QColor(150, 150, 150));
    p.drawEllipse(QRectF(356, 128, 18, 22));
    p.setBrush(QColor(30, 30, 30));
    p.drawRect(QRectF(354, 126, 22, 6));
    // The grain of an old print.
    p.setPen(QColor(255, 255, 255, 40));
    for (int i = 0; i < 900; ++i)
        p.drawPoint(QPointF((i * 97) % 400, (i * 61) % 293));
}

// The lead-shot table.
const std::array<const char*, 14> ShotNumbers = {"12", "11", "10", "9", "8", "7 1/2", "7", "6",
                                                 "5", "4", "3", "2", "1", "0"};
const std::array<double, 14> PelletWeights = {0.0200, 0.0290, 0.0400, 0.0547, 0.0717,
                                              0.0821, 0.0910, 0.1160, 0.1430, 0.1740,
                                              0.200, 0.250, 0.298, 0.350};
const std::array<const char*, 14> PelletWeightTexts = {
    "0,0200", "0,0290", "0,0400", "0,0547", "0,0717", "0,0821", "0,0910",
    "0,1160", "0,1430", "0,1740", "0,200", "0,250", "0,298", "0,350"};
const std::array<const char*, 14> Diameters = {"1,5", "1,7", "1,9", "2,1", "2,3", "2,4", "2,5",
                                               "2,7", "2,9", "3,1", "3,3", "3,5", "3,7", "3,9"};
const std::array<int, 20> Loads = {8, 15, 19, 24, 25, 26, 27, 28, 29, 30,
                                   31, 32, 33, 34, 35, 36, 40, 52, 54, 56};

void LeadShot(QPainter& p)
{
    p.fillRect(QRectF(0, 0, 606, 644), Qt::white);
    constexpr double Left = 96;
    constexpr double Column = 36;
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
    row(48, 26, QStringLiteral("Numerazione pallini"), ShotNumbers);
    row(74, 30, QStringLiteral("Peso per pallino (Grammi)"), PelletWeightTexts);
    row(104, 26, QStringLiteral("Diametro (mm)"), Diameters);

    p.setFont(Font("Arial", 8.25, true));
    p.drawText(QRectF(Left, 136, 14 * Column, 20), Qt::AlignCenter,
               QStringLiteral("Numero di pallini per cartuccia"));
    constexpr double Top = 158;
    constexpr double Height = 23.5;
    p.save();
    p.translate(18, Top + 20 * Height / 2);
    p.rotate(-90);
    p.drawText(QRectF(-200, -10, 400, 20), Qt::AlignCenter,
               QStringLiteral("Grammatura delle cartucce"));
    p.restore();
    for (int r = 0; r < LeadShotRows(); ++r) {
        const double y = Top + r * Height;
        p.setFont(Font("Arial", 7.5, true));
        const QRectF load(32, y, Left - 32, Height);
        p.drawRect(load);
        p.drawText(load, Qt::AlignCenter, QString::number(LeadShotLoad(r)));
        p.setFont(Font("Arial", 7.5));
        for (int c = 0; c < LeadShotColumns(); ++c) {
            const QRectF cell(Left + c * Column, y, Column, Height);
            p.drawRect(cell);
            p.drawText(cell, Qt::AlignCenter, QString::number(LeadShotCount(r, c)));
        }
    }
}

// The poster: a pistol with rainbow grips above barbed wire and a pink triangle, between two red
// bands with a slogan in white capitals.
void Poster(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRectF(0, 0, 500, 510), QColor(20, 20, 28));
    p.fillRect(QRectF(0, 0, 500, 72), QColor(200, 20, 30));
    p.fillRect(QRectF(0, 438, 500, 72), QColor(200, 20, 30));
    p.setPen(Qt::white);
    p.setFont(Font("Arial", 22, true));
    p.drawText(QRectF(0, 0, 500, 72), Qt::AlignCenter, QStringLiteral("DEFEND YOUR RIGHTS"));
    p.drawText(QRectF(0, 438, 500, 72), Qt::AlignCenter, QStringLiteral("ARMED AND SAFE"));

    QPainterPath triangle;
    triangle.moveTo(150, 250);
    triangle.lineTo(350, 250);
    triangle.lineTo(250, 420);
    triangle.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 110, 170));
    p.drawPath(triangle);

    p.setPen(QPen(QColor(170, 170, 170), 2));
    for (double y : {262.0, 272.0})
        p.drawLine(QPointF(20, y), QPointF(480, y));
    for (double x = 40; x < 480; x += 40) {
        p.drawLine(QPointF(x - 6, 259), QPointF(x + 6, 275));
        p.drawLine(QPointF(x + 6, 259), QPointF(x - 6, 275));
    }

    // Pistol, muzzle left: slide, frame, trigger guard and grip.
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(150, 155, 165));
    p.drawRect(QRectF(110, 120, 250, 40));
    p.setBrush(QColor(110, 115, 125));
    p.drawRect(QRectF(150, 160, 210, 18));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(250, 168, 42, 36));
    QPainterPath grip;
    grip.moveTo(300, 178);
    grip.lineTo(360, 178);
    grip.lineTo(385, 245);
    grip.lineTo(325, 245);
    grip.closeSubpath();
    QLinearGradient rainbow(300, 0, 385, 0);
    const QColor colours[] = {QColor(228, 3, 3), QColor(255, 140, 0), QColor(255, 237, 0),
                              QColor(0, 128, 38), QColor(0, 77, 255), QColor(117, 7, 135)};
    for (int i = 0; i < 6; ++i) {
        rainbow.setColorAt(i / 5.0 * 0.999, colours[i]);
    }
    p.setBrush(rainbow);
    p.drawPath(grip);
}

// An upright cartridge: brass case, silver bullet.
void Cartridge(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient brass(14, 0, 64, 0);
    brass.setColorAt(0, QColor(150, 110, 30));
    brass.setColorAt(0.45, QColor(240, 205, 110));
    brass.setColorAt(1, QColor(130, 90, 20));
    QLinearGradient silver(20, 0, 58, 0);
    silver.setColorAt(0, QColor(120, 120, 125));
    silver.setColorAt(0.45, QColor(235, 235, 240));
    silver.setColorAt(1, QColor(100, 100, 105));
    QPainterPath bullet;
    bullet.moveTo(20, 80);
    bullet.cubicTo(20, 40, 34, 8, 39, 4);
    bullet.cubicTo(44, 8, 58, 40, 58, 80);
    bullet.closeSubpath();
    p.setPen(QPen(QColor(70, 70, 70), 1));
    p.setBrush(silver);
    p.drawPath(bullet);
    p.setBrush(brass);
    p.drawRect(QRectF(18, 78, 42, 102));
    p.drawRect(QRectF(14, 180, 50, 12));
}

// A pair of compasses tracing a circle, in pale grey lines: the needle stands at the centre and
// the pencil leg on the circle, which is seen in perspective.
void Compass(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF hinge(104, 14);
    const QPointF needle(84, 108);
    const QPointF pencil(160, 108);
    p.setPen(QPen(QColor(185, 185, 185), 1.2, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(needle, pencil.x() - needle.x(), 26);
    p.setPen(QPen(QColor(160, 160, 160), 2));
    p.drawLine(hinge, needle);
    p.drawLine(hinge, pencil);
    p.drawLine(QPointF(94, 62), QPointF(131, 62));          // the screw between the legs
    p.setPen(QPen(QColor(160, 160, 160), 1.5));
    p.drawEllipse(hinge, 5, 5);
    p.drawLine(hinge - QPointF(0, 5), hinge - QPointF(0, 13)); // handle
    p.drawLine(pencil, pencil + QPointF(-3, -10));
}

// The window icon of the poster and of the general information: a shield with a tower and a
// sword.
void Shield(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shield;
    shield.moveTo(4, 3);
    shield.lineTo(28, 3);
    shield.lineTo(28, 15);
    shield.cubicTo(28, 23, 20, 27, 16, 30);
    shield.cubicTo(12, 27, 4, 23, 4, 15);
    shield.closeSubpath();
    p.setPen(QPen(QColor(90, 70, 10), 1.2));
    p.setBrush(QColor(30, 60, 150));
    p.drawPath(shield);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 235, 225));
    p.drawRect(QRectF(9, 12, 8, 11));               // tower
    for (int i = 0; i < 3; ++i)
        p.drawRect(QRectF(9 + i * 3, 9, 2, 3));     // battlements
    p.setBrush(QColor(20, 20, 30));
    p.drawRect(QRectF(12, 18, 2, 5));               // door
    p.setPen(QPen(QColor(220, 190, 60), 1.5));
    p.drawLine(QPointF(22, 7), QPointF(22, 25));    // sword
    p.drawLine(QPointF(19, 11), QPointF(25, 11));
}

struct Picture
{
    QSize size;
    Drawing draw;
};

const std::map<QString, Picture>& Pictures()
{
    static const std::map<QString, Picture> pictures = {
        {"libro", {{32, 32}, [](QPainter& p) { Book(p, QColor(0, 140, 60)); }}},
        {"libro_viola", {{32, 32}, [](QPainter& p) { Book(p, QColor(128, 40, 150)); }}},
        {"tabella", {{784, 317}, TrajectoryTable}},
        {"mildot", {{450, 341}, MilDot}},
        {"beaufort", {{815, 460}, BeaufortTable}},
        {"decibel_liscia", {{340, 211}, SmoothBore}},
        {"decibel_carabine", {{365, 251}, Rifles}},
        {"decibel_pistola", {{300, 300}, Pistols}},
        {"proiettili", {{400, 293}, Shells}},
        {"pallini", {{606, 644}, LeadShot}},
        {"poster", {{500, 510}, Poster}},
        {"cartuccia", {{78, 195}, Cartridge}},
        {"compasso", {{200, 141}, Compass}},
        {"scudo", {{32, 32}, Shield}},
    };
    return pictures;
}

} // namespace

QSize PictureSize(const QString& name)
{
    const auto it = Pictures().find(name);
    return it == Pictures().end() ? QSize() : it->second.size;
}

QPixmap DrawPicture(const QString& name, QSize size)
{
    const auto it = Pictures().find(name);
    if (it == Pictures().end() || size.isEmpty())
        return {};
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.scale(size.width() / double(it->second.size.width()),
                  size.height() / double(it->second.size.height()));
    it->second.draw(painter);
    return pixmap;
}

int LeadShotRows()
{
    return int(Loads.size());
}

int LeadShotColumns()
{
    return int(PelletWeights.size());
}

int LeadShotLoad(int row)
{
    return Loads[row];
}

int LeadShotCount(int row, int column)
{
    return int(std::lround(Loads[row] / PelletWeights[column]));
}
