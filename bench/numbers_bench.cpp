// Cost per call of the number text functions that every box write and read goes through.

#include "core/numbers.h"

#include <QTest>

// Each test function runs once per row that its _data function adds, and QBENCHMARK repeats its
// block until the timing is steady. Results are summed into a sink checked after the loop, so the
// calls cannot be optimised away.
class NumbersBench : public QObject
{
    Q_OBJECT
private slots:
    void formatWithMask_data();
    void formatWithMask();
    void parseNumber_data();
    void parseNumber();
    void numberToText();
};

void NumbersBench::formatWithMask_data()
{
    // Column names must match the QFETCH names in formatWithMask, as QFETCH looks values up by
    // name and type.
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("mask");
    QTest::newRow("velocity column") << 812.345678 << " ###,##0.0";
    QTest::newRow("coefficient K") << 0.0008612345 << "0.00000";
    QTest::newRow("grouped energy") << 1234567.891 << "###,###.00";
}

void NumbersBench::formatWithMask()
{
    QFETCH(double, value);
    QFETCH(QString, mask);
    // Converted before the loop, so the QString conversion is not part of the measured cost.
    const std::string m = mask.toStdString();
    std::size_t sink = 0;
    QBENCHMARK {
        sink += FormatWithMask(value, m).size();
    }
    QVERIFY(sink > 0);
}

void NumbersBench::parseNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("typed") << "7,82";
    QTest::newRow("rendering") << " 1.234,568";
    QTest::newRow("plain long") << "0,333333333333333";
}

void NumbersBench::parseNumber()
{
    QFETCH(QString, text);
    const std::string t = text.toStdString();
    double sink = 0;
    QBENCHMARK {
        sink += ParseNumber(t).value_or(0.0);
    }
    QVERIFY(sink != 0);
}

void NumbersBench::numberToText()
{
    std::size_t sink = 0;
    // 2820 * 0.3048 is about 859.536, a product with a fractional part rather than a short typed
    // literal.
    double value = 2820 * 0.3048;
    QBENCHMARK {
        sink += NumberToText(value).size();
    }
    QVERIFY(sink > 0);
}

QTEST_APPLESS_MAIN(NumbersBench)
#include "numbers_bench.moc"
