/*
 * Opens each of the three windows, optionally chooses a unit option, and measures its captions
 * against the controls that hold them. Labels and radio buttons are checked for width, caption
 * buttons for height. The names of controls whose text does not fit are gathered first, so one
 * failure reports all of them for that window and state.
 */
#include "app/app_context.h"
#include "app/widgets/caption_button.h"
#include "terminal/windows/canna_window.h"
#include "terminal/windows/energia_window.h"
#include "terminal/windows/velopeso_window.h"
#include "terminal_fixture.h"

#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

// Every caption of the three windows, as they open and after each unit choice, lies whole
// within its control.
class TerminalLayoutTest : public QObject
{
    Q_OBJECT
private slots:
    void captionsFit_data();
    void captionsFit();
};

namespace {

// Returns one entry for each control that is too small, an empty list when all captions fit. The
// search goes through all descendants, hidden ones included.
QStringList Clipped(const QWidget& window)
{
    QStringList clipped;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        // Empty labels have nothing to cut off, and those showing a picture have no caption to
        // measure.
        if (label->text().isEmpty() || !label->pixmap().isNull())
            continue;
        // Measures the text as a single line in the label's own font. A text of 120 pixels in a
        // label 100 wide is reported as "name (120 > 100)"; equal widths fit.
        const int advance = label->fontMetrics().horizontalAdvance(label->text());
        if (advance > label->width())
            clipped << QStringLiteral("%1 (%2 > %3)").arg(label->objectName()).arg(advance).arg(
                label->width());
    }
    for (const QRadioButton* option : window.findChildren<QRadioButton*>()) {
        QStyleOptionButton style;
        // Copies the state of the button into the style option, so the style answers for this
        // control and not for a default one.
        style.initFrom(option);
        // The text does not start at the left edge: the round indicator and the gap after it take
        // their share of the width first, and both depend on the style in use.
        const int indicator = option->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth,
                                                           &style, option) +
                              option->style()->pixelMetric(
                                  QStyle::PM_RadioButtonLabelSpacing, &style, option);
        if (indicator + option->fontMetrics().horizontalAdvance(option->text()) > option->width())
            clipped << option->objectName();
    }
    for (const CaptionButton* button : window.findChildren<CaptionButton*>()) {
        // Only the height is compared here: the number of caption lines times the font height.
        // Three lines of 16 pixels need a button at least 48 high.
        if (button->captionLines().size() * button->fontMetrics().height() > button->height())
            clipped << button->objectName();
    }
    return clipped;
}

} // namespace

void TerminalLayoutTest::captionsFit_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("option");  // chosen before looking; empty: as the window opens
    for (const char* kind : {"energia", "velopeso", "canna"})
        QTest::addRow("%s", kind) << kind << QString();
    QTest::newRow("energia, grains and fp/s") << "energia" << "Option3";
    QTest::newRow("velopeso, anglo-saxon") << "velopeso" << "Option2";
    QTest::newRow("canna, anglo-saxon") << "canna" << "Option2";
}

void TerminalLayoutTest::captionsFit()
{
    QFETCH(QString, kind);
    QFETCH(QString, option);
    // The fixture is local to the row, so each state starts with a new window. The return type is
    // spelled out because the branches create different classes, and a kind that matches neither
    // name gets the barrel window.
    TerminalFixture f(kind, [kind](AppContext& context) -> QWidget* {
        if (kind == "energia")
            return new EnergiaWindow(context);
        if (kind == "velopeso")
            return new VelopesoWindow(context);
        return new CannaWindow(context);
    });
    if (!option.isEmpty())
        f.click(qPrintable(option));
    // The cartridge heading that a transfer shows.
    if (QWidget* heading = f.window->findChild<QWidget*>("Label23"))
        heading->show();
    const QStringList clipped = Clipped(*f.window);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral(", "))));
}

QTEST_MAIN(TerminalLayoutTest)
#include "terminal_layout_test.moc"
