/*
 * Turns a text resource into a column of child labels and pictures inside a frame. The text is
 * split into lines, and one pass places them downward with a running y: a line is a gap, a
 * picture, or a label styled by its mark. The frame must have its final width beforehand, because
 * wrapping and centring are computed from it.
 */
#include "app/help/help_text.h"

#include "app/help/help_look.h"
#include "app/help/pictures.h"

#include <QFile>
#include <QLabel>

namespace {

constexpr int LineGap = 2;
constexpr int BlankGap = 6;

struct Look
{
    QString text;
    QColor colour = Qt::black;
    bool bold = false;
    double pointSize = 8.25;
    bool heading = false;
};

Look LookOf(const QString& line)
{
    const auto after = [&line](int n) { return line.mid(n); };
    // Each mark ends in a blank, so "!! x" cannot match "! ", and "#x" falls through to the plain
    // look.
    if (line.startsWith(QStringLiteral("!! ")))
        return {after(3), QColor(255, 0, 0), true, 12.0, true};
    if (line.startsWith(QStringLiteral("! ")))
        return {after(2), QColor(255, 0, 0), true, 8.25, false};
    if (line.startsWith(QStringLiteral("# ")))
        return {after(2), Qt::black, true, 8.25, true};
    if (line.startsWith(QStringLiteral("* ")))
        return {after(2), Qt::black, true, 8.25, false};
    if (line.startsWith(QStringLiteral("~ ")))
        return {after(2), QColor(255, 128, 0), true, 8.25, false};
    if (line.startsWith(QStringLiteral("@ ")))
        return {after(2), QColor(0, 0, 128), false, 8.25, false};
    return {line};
}

} // namespace

QStringList ReadHelpText(const QString& file)
{
    QFile in(QStringLiteral(":/help/") + file);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(in.readAll());
    text.remove(QLatin1Char('\r'));
    // One final line break is dropped, so a closing newline does not add an empty line and its
    // gap.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.split(QLatin1Char('\n'));
}

int FillTextFrame(QWidget& frame, const QString& file, int maxHeight)
{
    const int width = frame.width();
    int y = 0;
    for (const QString& line : ReadHelpText(file)) {
        if (line.isEmpty()) {
            y += BlankGap;
            continue;
        }
        if (line.startsWith(QStringLiteral("% "))) {
            const QString name = line.mid(2).trimmed();
            const QSize native = PictureSize(name);
            // A 400x200 picture with 200x150 pixels of room becomes 200x100. The minimum of 1
            // keeps the height positive once the text has passed maxHeight, and boundedTo stops
            // small pictures from being enlarged.
            QSize room = native.scaled(QSize(width, std::max(1, maxHeight - y)), Qt::KeepAspectRatio);
            room = room.boundedTo(native);
            auto* picture = new QLabel(&frame);
            picture->setObjectName(name);
            picture->setPixmap(DrawPicture(name, room));
            picture->setGeometry((width - room.width()) / 2, y, room.width(), room.height());
            y += room.height() + LineGap;
            continue;
        }
        const Look look = LookOf(line);
        if (look.heading && y > 0)
            y += LineGap * 2;
        auto* label = new QLabel(&frame);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setText(look.text);
        SetLook(*label, look.colour, look.pointSize, look.bold);
        // The height depends on text, wrapping and font, so all three are set before this call.
        const int height = label->heightForWidth(width);
        label->setGeometry(0, y, width, height);
        y += height + LineGap;
    }
    return y;
}
