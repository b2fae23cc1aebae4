#include "app/fonts.h"
#include "app/widgets/caption_button.h"

#include <QTest>

class CaptionButtonTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void wrap_data();
    void wrap();
    void captionStaysExact();
};

void CaptionButtonTest::initTestCase()
{
    RegisterFontSubstitutions();
}

// Breaks fall at blanks and the blanks at a break vanish; the caption's leading blanks stay.
// Widths in characters of a fixed advance, so the rule is seen apart from any font.
void CaptionButtonTest::wrap_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("width");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("two lines") << "   Traiettoria del       proiettile" << 20
                               << QStringList{"   Traiettoria del", "proiettile"};
    QTest::newRow("fits on one") << "Gittata massima" << 20 << QStringList{"Gittata massima"};
    QTest::newRow("three lines") << "   Calcolo Peso              Velocita" << 14
                                 << QStringList{"   Calcolo", "Peso", "Velocita"};
    QTest::newRow("trailing blank kept") << "Peso " << 20 << QStringList{"Peso "};
    QTest::newRow("word wider than the line") << "Penetrazione" << 5
                                              << QStringList{"Penet", "razio", "ne"};
    QTest::newRow("empty") << "" << 10 << QStringList{""};
}

void CaptionButtonTest::wrap()
{
    QFETCH(QString, caption);
    QFETCH(int, width);
    QFETCH(QStringList, lines);
    const auto advance = [](const QString& s) { return int(s.size()); };
    QCOMPARE(WrapCaption(caption, width, advance), lines);
}

// In the main menu's button size and font, the trajectory caption stands on two lines and its
// text is never changed.
void CaptionButtonTest::captionStaysExact()
{
    CaptionButton button;
    const QString caption = QStringLiteral("   Traiettoria del       proiettile");
    button.setText(caption);
    button.resize(97, 33); // 1455 x 495 twips
    const QFontMetrics metrics(button.font());
    const QStringList lines = button.captionLines();
    QCOMPARE(lines, (QStringList{"   Traiettoria del", "proiettile"}));
    QCOMPARE(lines.size() * metrics.height() <= button.height(), true);
    button.grab(); // paints without touching the caption
    QCOMPARE(button.text(), caption);
}

QTEST_MAIN(CaptionButtonTest)
#include "caption_button_test.moc"
