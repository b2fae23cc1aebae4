/*
 * Keeps a table from picture name to native size and drawing function, and paints an entry into a
 * pixmap of the requested size. The drawings here use fixed native coordinates and know nothing of
 * the target: DrawPicture sets the scale before it calls the entry, so coordinates and table size
 * must change together. They leave their pens, brushes and fonts set, since each call gets a new
 * painter. Later shapes cover earlier ones, so statement order is part of the picture.
 */
#include "app/help/pictures.h"

#include "app/help/picture_drawing.h"

#include <QPainterPath>

#include <functional>
#include <map>

namespace {

using drawing::Font;
using Drawing = std::function<void(QPainter&)>;

// Topic bullet: a book with a yellow question mark on its cover.
void Book(QPainter& p, QColor cover)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(cover.darker(170), 1));
    p.setBrush(QColor(245, 245, 235));
    // The pages reach x 28 and y 29, the cover drawn over them only x 25 and y 28, so paper shows
    // at the right and the bottom.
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
    // An outline would add to the posts and dots, whose sizes are labelled below, so they are only
    // filled.
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(c.x() - 225, c.y() - 0.25 * Mil, 225 - 5 * Mil, 0.5 * Mil));
    p.drawRect(QRectF(c.x() + 5 * Mil, c.y() - 0.25 * Mil, 225 - 5 * Mil, 0.5 * Mil));
    p.drawRect(QRectF(c.x() - 0.25 * Mil, c.y() + 5 * Mil, 0.5 * Mil, 170 - 5 * Mil));
    p.drawRect(QRectF(c.x() - 0.25 * Mil, c.y() - 170, 0.5 * Mil, 170 - 5 * Mil));
    // A radius of 3.75 makes a dot 0.25 mil across and leaves 0.75 mil between the edges of
    // neighbours, the two sizes labelled below.
    const double r = 0.125 * Mil;
    // No dot at the centre, where the lines cross, nor at 5 mil, where the posts begin; 4 steps on
    // 4 arms give 16 dots.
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
    // Both ends are the same point here and in the next call, so the label marks a place, not a
    // length.
    measure(QPointF(c.x() + 5 * Mil, c.y() - 22), QPointF(c.x() + 5 * Mil, c.y() - 22),
            QStringLiteral("5 mil"), QPointF(c.x() + 5 * Mil, c.y() - 22));
    measure(QPointF(c.x() + 6 * Mil, c.y() - 0.25 * Mil), QPointF(c.x() + 6 * Mil, c.y() - 0.25 * Mil),
            QStringLiteral("0,5 mil"), QPointF(c.x() + 6.3 * Mil, c.y() + 16));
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
    // The front row is drawn second, so it covers the back one: row 0 stands at y 200, 34 wide and
    // 120 high, row 1 at y 240, 40 wide and 135 high.
    for (int row = 0; row < 2; ++row) {
        const double base = 200 + row * 40;
        const double w = 34 + row * 6;
        for (int i = 0; i < 6; ++i) {
            const double x = 20 + i * (w + 12) + row * 10;
            const double h = 120 + row * 15;
            // Gradient coordinates are those of the picture, not of the shape, so each shell needs
            // its own, from x to x + w.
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
    // The remainders scatter the points without a random generator, so every drawing gives the
    // same grain; i = 5 lands on (85, 12).
    for (int i = 0; i < 900; ++i)
        p.drawPoint(QPointF((i * 97) % 400, (i * 61) % 293));
}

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
    // Eleven barbs, at x 40 to 440, each crossing both wires: y 259 to 275 around 262 and 272. The
    // triangle is already painted, so the wire passes over it.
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
    // Without a brush the guard stays an open ring; a filled one would hide part of the frame.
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
        // Equal steps of 0.1998 from 0 to 0.999, inside the range 0 to 1 that Qt accepts; beyond
        // the last stop its colour continues.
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
    // Starts 2 units above the bullet's base at y 80 and is drawn after it, so the case covers the
    // joint.
    p.drawRect(QRectF(18, 78, 42, 102));
    p.drawRect(QRectF(14, 180, 50, 12));
}

// One table entry: size is the coordinate space that draw paints in. Neither side may be zero,
// since DrawPicture divides by both.
struct Picture
{
    QSize size;
    Drawing draw;
};

// Built at the first call and not changed after, so an iterator from one call can be compared with
// end() from another.
const std::map<QString, Picture>& Pictures()
{
    static const std::map<QString, Picture> pictures = {
        {"libro", {{32, 32}, [](QPainter& p) { Book(p, QColor(0, 140, 60)); }}},
        {"libro_viola", {{32, 32}, [](QPainter& p) { Book(p, QColor(128, 40, 150)); }}},
        {"tabella", {{784, 317}, drawing::TrajectoryTable}},
        {"mildot", {{450, 341}, MilDot}},
        {"beaufort", {{815, 460}, drawing::BeaufortTable}},
        {"decibel_liscia", {{340, 211}, drawing::SmoothBore}},
        {"decibel_carabine", {{365, 251}, drawing::Rifles}},
        {"decibel_pistola", {{300, 300}, drawing::Pistols}},
        {"proiettili", {{400, 293}, Shells}},
        {"pallini", {{606, 644}, drawing::LeadShot}},
        {"poster", {{500, 510}, Poster}},
        {"cartuccia", {{78, 195}, Cartridge}},
    };
    return pictures;
}

} // namespace

// An unknown name gives a default QSize, which is invalid (-1 by -1).
QSize PictureSize(const QString& name)
{
    const auto it = Pictures().find(name);
    return it == Pictures().end() ? QSize() : it->second.size;
}

// An unknown name, or a size with a side of zero or less, gives a null pixmap. Width and height
// scale independently, so a different aspect ratio stretches the picture.
QPixmap DrawPicture(const QString& name, QSize size)
{
    const auto it = Pictures().find(name);
    if (it == Pictures().end() || size.isEmpty())
        return {};
    QPixmap pixmap(size);
    // A new pixmap has undefined contents, and a drawing need not cover it all: the books leave
    // their corners clear.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // The division must be in double: libro at 16 by 16 gives 0.5, where integers would give 0.
    painter.scale(size.width() / double(it->second.size.width()),
                  size.height() / double(it->second.size.height()));
    it->second.draw(painter);
    return pixmap;
}
