/*
 * Checks that WidenCutLabels gives a label too narrow for its caption the width of its size hint,
 * letting the alignment decide which side moves, while top and height stay. Labels that fit or
 * wrap keep their geometry. Font substitutions are registered before the tests, because the widths
 * are measured in the label's font.
 */
#include "app/widgets/form_fonts.h"

#include "app/fonts.h"

#include <QLabel>
#include <QTest>
#include <QWidget>

class FormFontsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cutLabelsAreWidened_data();
    void cutLabelsAreWidened();
};

void FormFontsTest::initTestCase()
{
    RegisterFontSubstitutions();
}

void FormFontsTest::cutLabelsAreWidened_data()
{
    // Kept as int in the table and turned back into Qt::Alignment in the test.
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<QString>("anchor"); // what stays in place: left, centre, right, all
    QTest::newRow("left grows to the right") << int(Qt::AlignLeft) << false << "left";
    QTest::newRow("centred grows both ways") << int(Qt::AlignHCenter) << false << "centre";
    QTest::newRow("right grows to the left") << int(Qt::AlignRight) << false << "right";
    // A label that wraps its caption keeps its place: its text goes onto more lines.
    QTest::newRow("wrapping label untouched") << int(Qt::AlignLeft) << true << "all";
}

void FormFontsTest::cutLabelsAreWidened()
{
    QFETCH(int, alignment);
    QFETCH(bool, wrap);
    QFETCH(QString, anchor);
    QWidget window;
    // Nineteen characters cannot fit the 40 pixels set below, so this label starts out cut.
    auto* cut = new QLabel(QStringLiteral("Altitudine in m slm"), &window);
    cut->setAlignment(Qt::Alignment(alignment) | Qt::AlignTop);
    cut->setWordWrap(wrap);
    const QRect before(100, 10, 40, 17);
    cut->setGeometry(before);
    // The control label: one digit in 30 pixels must not be touched.
    auto* fits = new QLabel(QStringLiteral("3"), &window);
    fits->setGeometry(10, 10, 30, 17);

    WidenCutLabels(window);
    QCOMPARE(fits->geometry(), QRect(10, 10, 30, 17));
    const QRect after = cut->geometry();
    // A wrapping label is finished here, as the checks below expect a wider one.
    if (anchor == "all") {
        QCOMPARE(after, before);
        return;
    }
    QCOMPARE(after.width(), cut->sizeHint().width());
    QVERIFY(after.width() > before.width());
    QCOMPARE(after.top(), before.top());
    QCOMPARE(after.height(), before.height());
    // The fixed side is compared exactly. QRect::right is left + width - 1, here 139. The centre
    // may differ by one pixel, since an odd amount of added width cannot be split evenly.
    if (anchor == "left")
        QCOMPARE(after.left(), before.left());
    else if (anchor == "right")
        QCOMPARE(after.right(), before.right());
    else
        QVERIFY(qAbs(after.center().x() - before.center().x()) <= 1);
}

QTEST_MAIN(FormFontsTest)
#include "form_fonts_test.moc"
