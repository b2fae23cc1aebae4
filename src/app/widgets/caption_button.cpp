/*
 * Paints a push button whose caption is split into lines to fit the button's current width.
 * paintEvent lets the style draw an empty button, then draws the lines from captionLines() over
 * it. captionLines() passes the width of captionArea() and a font measuring function to
 * WrapCaption, which knows nothing of widgets. Nothing is cached, so a new size, font or caption
 * takes effect at the next paint.
 */
#include "app/widgets/caption_button.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

CaptionButton::CaptionButton(QWidget* parent)
    : QPushButton(parent)
{
}

QStringList WrapCaption(const QString& caption, int width,
                        const std::function<int(const QString&)>& advance)
{
    QStringList lines;
    QString line;
    qsizetype i = 0;
    const qsizetype n = caption.size();
    while (i < n) {
        // The next word with the blanks in front of it.
        qsizetype wordStart = i;
        while (wordStart < n && caption[wordStart] == QLatin1Char(' '))
            ++wordStart;
        qsizetype wordEnd = wordStart;
        while (wordEnd < n && caption[wordEnd] != QLatin1Char(' '))
            ++wordEnd;
        const QString blanks = caption.mid(i, wordStart - i);
        QString word = caption.mid(wordStart, wordEnd - wordStart);
        i = wordEnd;

        // The blanks are measured together with the word: at width 4 and one unit per character,
        // "ab cd" measures 5, so "ab" is stored and "cd" starts the next line without its blank.
        const QString candidate = line + blanks + word;
        if (line.isEmpty() && lines.isEmpty()) {
            line = candidate; // the caption's own leading blanks stay
        } else if (advance(candidate) <= width || line.isEmpty()) {
            line = line.isEmpty() ? word : candidate;
        } else {
            lines << line;
            line = word;
        }
        // A word wider than the whole line is broken between characters.
        while (advance(line) > width && line.trimmed().size() > 1) {
            // At least one character leaves per pass, so the loop ends even at width 0. At width
            // 3, "abcdefgh" gives "abc" and "def", and "gh" stays open for the next word.
            qsizetype fit = line.size() - 1;
            while (fit > 1 && advance(line.left(fit)) > width)
                --fit;
            lines << line.left(fit);
            line = line.mid(fit);
        }
    }
    // An empty caption still yields one empty line.
    if (!line.isEmpty() || lines.isEmpty())
        lines << line;
    return lines;
}

QRect CaptionButton::captionArea() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    // Close to the original buttons' text area: "Variazione velocità" must fit in 1455 twips.
    const int margin = style()->pixelMetric(QStyle::PM_ButtonMargin, &option, this) / 2;
    return rect().adjusted(margin, 0, -margin, 0);
}

QStringList CaptionButton::captionLines() const
{
    const QFontMetrics metrics(font());
    return WrapCaption(text(), captionArea().width(),
                       [&](const QString& s) { return metrics.horizontalAdvance(s); });
}

void CaptionButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Text and icon are removed so that the style draws only the button itself, not a second
    // caption.
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButton, option);

    const QFontMetrics metrics(font());
    const QRect area = captionArea();
    const QStringList lines = captionLines();
    const int lineHeight = metrics.height();
    // Centres the block: two lines of 15 in a height of 40 start 5 below the top.
    int y = area.top() + (area.height() - lineHeight * int(lines.size())) / 2;
    if (isDown())
        y += 1;
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                   QPalette::ButtonText));
    for (const QString& line : lines) {
        painter.drawText(QRect(area.left(), y, area.width(), lineHeight),
                         Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, line);
        y += lineHeight;
    }
}
