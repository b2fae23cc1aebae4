/*
 * Checks how numbers are read from and written as text with a decimal comma, how display masks
 * render them, and how halves are rounded. All tests but shownValueReadBack are table driven: a
 * _data slot fills the rows, and the slot of the same name fetches one row and compares it with
 * what the tested function returns. The later tests chain the functions, feeding a rendered text
 * back into ParseNumber or FormatWithMask, so that a change to the writing side which the reading
 * side does not follow shows up. Rows share no state, so their order is free.
 */
#include "core/numbers.h"

#include <QTest>

#include <cmath>
#include <limits>

// Qt Test pairs a test slot with its _data slot by name alone, so the two must be renamed
// together. A slot that loses its table has no columns for QFETCH to read.
class NumbersTest : public QObject
{
    Q_OBJECT
private slots:
    void parseNumber_data();
    void parseNumber();
    void numberToText_data();
    void numberToText();
    void numberToTextReadsBack_data();
    void numberToTextReadsBack();
    void maskTable_data();
    void maskTable();
    void formatWithMask_data();
    void formatWithMask();
    void formatText_data();
    void formatText();
    void renderingIsStable_data();
    void renderingIsStable();
    void shownValueReadBack();
    void roundHalfToEven_data();
    void roundHalfToEven();
};

// Zero has to be told apart from refusal: a refused text gives an empty result, while a text worth
// zero gives a result holding 0.0. In the refused rows the value column is a filler that
// parseNumber does not compare.
void NumbersTest::parseNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<double>("value");
    // Not numbers: nothing, blanks, lone marks, a second comma, letters.
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("blanks") << "   " << false << 0.0;
    QTest::newRow("lone comma") << "," << false << 0.0;
    QTest::newRow("lone sign") << "-" << false << 0.0;
    QTest::newRow("second comma") << "1,2,3" << false << 0.0;
    QTest::newRow("point after comma") << "1,2.3" << false << 0.0;
    QTest::newRow("blank between digits") << "1 2" << false << 0.0;
    QTest::newRow("letters") << "abc" << false << 0.0;
    QTest::newRow("trailing letter") << "12a" << false << 0.0;
    QTest::newRow("comma in exponent") << "1E1,5" << false << 0.0;
    QTest::newRow("exponent without digits") << "1E" << false << 0.0;
    QTest::newRow("exponent alone") << "E5" << false << 0.0;
    QTest::newRow("sign after digits") << "5-" << false << 0.0;
    QTest::newRow("D exponent") << "1D3" << false << 0.0;
    QTest::newRow("point before digits") << ".5" << false << 0.0;
    QTest::newRow("point after digits") << "12." << false << 0.0;
    // Beyond the range of a double is refused; below it is zero.
    QTest::newRow("overflow") << "1E400" << false << 0.0;
    QTest::newRow("overflow negative") << "-2E309" << false << 0.0;
    // The exponent is too large for a signed 64-bit integer, so it has to be refused without first
    // wrapping into a smaller one that looks valid.
    QTest::newRow("huge exponent") << "1E99999999999999999999" << false << 0.0;
    QTest::newRow("underflow") << "1E-400" << true << 0.0;
    QTest::newRow("zero with huge exponent") << "0E999999" << true << 0.0;
    // Numbers: comma decimal, points ignored among integer digits, blanks at the ends.
    QTest::newRow("trailing comma") << "5," << true << 5.0;
    QTest::newRow("leading comma") << ",5" << true << 0.5;
    QTest::newRow("blanks around") << " 12,5 " << true << 12.5;
    QTest::newRow("grouped") << "1.234,5" << true << 1234.5;
    QTest::newRow("point is grouping") << "12.5" << true << 125.0;
    QTest::newRow("points anywhere between digits") << "1.2.3.4" << true << 1234.0;
    QTest::newRow("exponent") << "1,5E3" << true << 1500.0;
    QTest::newRow("exponent lower case, signed") << "25e-1" << true << 2.5;
    QTest::newRow("exponent plus") << "2E+1" << true << 20.0;
    QTest::newRow("negative") << "-3" << true << -3.0;
    QTest::newRow("plus sign") << "+7,25" << true << 7.25;
    QTest::newRow("zero") << "0" << true << 0.0;
    QTest::newRow("double zero") << "00" << true << 0.0;
    QTest::newRow("zero comma zero") << "0,0" << true << 0.0;
    QTest::newRow("comma zero") << ",0" << true << 0.0;
    QTest::newRow("grouped rendering") << "1.234,500" << true << 1234.5;
    QTest::newRow("leading blank rendering") << " 812," << true << 812.0;
    // Minus, blank, digits is the shape a mask with a leading blank gives a negative value, as
    // -5.0 through " ###,##0.00" does, so it has to be readable again.
    QTest::newRow("negative blank rendering") << "- 5,00" << true << -5.0;
    QTest::newRow("sign alone before blank") << "- " << false << 0.0;
    QTest::newRow("nearest double") << "0,1" << true << 0.1;
    QTest::newRow("largest double") << "1,7976931348623157E308" << true
                                    << std::numeric_limits<double>::max();
}

void NumbersTest::parseNumber()
{
    QFETCH(QString, text);
    QFETCH(bool, isNumber);
    QFETCH(double, value);
    const std::optional<double> parsed = ParseNumber(text.toStdString());
    // Compared before the value is read: a failing QCOMPARE leaves the slot, and an empty optional
    // must not be dereferenced.
    QCOMPARE(parsed.has_value(), isNumber);
    if (isNumber)
        QCOMPARE(*parsed, value); // exact: the nearest double, not within a tolerance
}

void NumbersTest::numberToText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // Plain form: 15 significant digits, comma, no grouping, no trailing zeros.
    QTest::newRow("whole") << 850.0 << "850";
    QTest::newRow("half") << 0.5 << "0,5";
    // The sum is stored as about 0.30000000000000004. At 15 significant digits the stray 4 in the
    // seventeenth place is gone.
    QTest::newRow("sum of tenths") << 0.1 + 0.2 << "0,3";
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("small plain") << 0.0005 << "0,0005";
    QTest::newRow("smallest plain") << 0.0001 << "0,0001";
    QTest::newRow("third") << 1.0 / 3.0 << "0,333333333333333";
    QTest::newRow("fifteen digits") << 123456789012345.0 << "123456789012345";
    QTest::newRow("negative") << -4.94 << "-4,94";
    QTest::newRow("inch conversion") << 0.308 * 25.4 << "7,8232";
    QTest::newRow("grain conversion") << 150 * 0.064798 << "9,7197";
    QTest::newRow("rounds up to whole") << 2.9999999999999996 << "3";
    // Exponent form from 1E+15 upwards and below 0,0001.
    QTest::newRow("1E15") << 1e15 << "1E+15";
    QTest::newRow("1,5E15") << 1.5e15 << "1,5E+15";
    // The form is chosen after rounding. The value lies below 1E15, but at 15 digits it carries to
    // 1000000000000000 and so takes the exponent form; choosing first would leave sixteen plain
    // digits.
    QTest::newRow("rounds into exponent form") << 999999999999999.9 << "1E+15";
    QTest::newRow("large") << -1.234e300 << "-1,234E+300";
    // The exponent has a sign and at least two digits: -5 is written E-05, while -324 in the next
    // row keeps its three.
    QTest::newRow("below 0,0001") << 0.00008612 << "8,612E-05";
    QTest::newRow("tiny") << 5e-324 << "4,94065645841247E-324";
}

void NumbersTest::numberToText()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(NumberToText(value)), text);
}

void NumbersTest::numberToTextReadsBack_data()
{
    QTest::addColumn<double>("value");
    QTest::newRow("third") << 1.0 / 3.0;
    QTest::newRow("exponent form small") << 0.0000123456789;
    QTest::newRow("exponent form large") << 4.5e17;
    QTest::newRow("negative small") << -7.5e-9;
    QTest::newRow("velocity") << 2820 * 0.3048;
}

// Whatever the form, ParseNumber reads the text back to the value at 15 digits.
void NumbersTest::numberToTextReadsBack()
{
    QFETCH(double, value);
    const std::optional<double> back = ParseNumber(NumberToText(value));
    QVERIFY(back);
    // The texts are compared because the doubles may differ: 1/3 is written 0,333333333333333 and
    // comes back about 3.3e-16 smaller, yet gives the same 15 digits when written again.
    QCOMPARE(NumberToText(*back), NumberToText(value));
    // Rounding to 15 significant digits moves a value by at most 5e-15 of its size, so 1e-14
    // leaves room for the reading as well.
    QVERIFY(std::fabs(*back - value) <= std::fabs(value) * 1e-14);
}

// The five texts of a row follow the order of the values in maskTable: a grouped number with a
// fraction, a whole number, a value below one, zero and a negative. A further value has to be
// added to each row, to both arrays there and to the loop bound.
void NumbersTest::maskTable_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QStringList>("shown"); // 1234,5678 | 812 | 0,5 | 0 | -4,94
    QTest::newRow("###,##0.000") << "###,##0.000"
        << QStringList{"1.234,568", "812,000", "0,500", "0,000", "-4,940"};
    // With # instead of 0 in the last integer place, a value below one shows no integer digit: 0.5
    // gives ,500 where the row above gives 0,500.
    QTest::newRow("###,###.000") << "###,###.000"
        << QStringList{"1.234,568", "812,000", ",500", ",000", "-4,940"};
    QTest::newRow("###,###.00") << "###,###.00"
        << QStringList{"1.234,57", "812,00", ",50", ",00", "-4,94"};
    QTest::newRow("###,##0.00") << "###,##0.00"
        << QStringList{"1.234,57", "812,00", "0,50", "0,00", "-4,94"};
    QTest::newRow("###,##0.0") << "###,##0.0"
        << QStringList{"1.234,6", "812,0", "0,5", "0,0", "-4,9"};
    QTest::newRow("###,###") << "###,###" << QStringList{"1.235", "812", "1", "", "-5"};
    QTest::newRow("0.000") << "0.000"
        << QStringList{"1234,568", "812,000", "0,500", "0,000", "-4,940"};
    QTest::newRow("0.0000") << "0.0000"
        << QStringList{"1234,5678", "812,0000", "0,5000", "0,0000", "-4,9400"};
    QTest::newRow("0.00000") << "0.00000"
        << QStringList{"1234,56780", "812,00000", "0,50000", "0,00000", "-4,94000"};
    QTest::newRow("#0.0000") << "#0.0000"
        << QStringList{"1234,5678", "812,0000", "0,5000", "0,0000", "-4,9400"};
    QTest::newRow("#0.00000") << "#0.00000"
        << QStringList{"1234,56780", "812,00000", "0,50000", "0,00000", "-4,94000"};
    QTest::newRow("##0.000") << "##0.000"
        << QStringList{"1234,568", "812,000", "0,500", "0,000", "-4,940"};
    QTest::newRow("###.00") << "###.00" << QStringList{"1234,57", "812,00", ",50", ",00", "-4,94"};
    QTest::newRow(".00") << ".00" << QStringList{"1234,57", "812,00", ",50", ",00", "-4,94"};
    // The leading blank of the mask is part of the text. A minus goes in front of it, so -4.94,
    // rounded to 5, shows as minus, blank, 5.
    QTest::newRow(" ###,##0") << " ###,##0" << QStringList{" 1.235", " 812", " 1", " 0", "- 5"};
    QTest::newRow(" ###,##0.0") << " ###,##0.0"
        << QStringList{" 1.234,6", " 812,0", " 0,5", " 0,0", "- 4,9"};
    QTest::newRow(" ###,##0.00") << " ###,##0.00"
        << QStringList{" 1.234,57", " 812,00", " 0,50", " 0,00", "- 4,94"};
    QTest::newRow(" ###,##0.000") << " ###,##0.000"
        << QStringList{" 1.234,568", " 812,000", " 0,500", " 0,000", "- 4,940"};
    QTest::newRow(" ###,###.##") << " ###,###.##"
        << QStringList{" 1.234,57", " 812,", " ,5", " ,", "- 4,94"};
}

// Every mask in use, through the five values of its table, as a double and as a number text.
void NumbersTest::maskTable()
{
    QFETCH(QString, mask);
    QFETCH(QStringList, shown);
    const double values[] = {1234.5678, 812.0, 0.5, 0.0, -4.94};
    const char* texts[] = {"1234,5678", "812", "0,5", "0", "-4,94"};
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(QString::fromStdString(FormatWithMask(values[i], mask.toStdString())), shown[i]);
        // The text form has to agree with the double form, so "1234,5678" must render exactly as
        // 1234.5678 does under the same mask.
        QCOMPARE(QString::fromStdString(FormatWithMask(std::string_view(texts[i]),
                                                       mask.toStdString())),
                 shown[i]);
    }
}

void NumbersTest::formatWithMask_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("shown");
    // Rounding works on the 15-digit decimal form, halves away from zero.
    QTest::newRow("1,005 to two places") << 1.005 << "0.00" << "1,01";
    QTest::newRow("0,2345 to three places") << 0.2345 << "###,##0.000" << "0,235";
    QTest::newRow("0,0005 to three places") << 0.0005 << "0.000" << "0,001";
    QTest::newRow("2,5 to whole") << 2.5 << "###,###" << "3";
    QTest::newRow("negative half away from zero") << -2.5 << "###,###" << "-3";
    // Rounding to three places turns 999.9996 into 1000.000. The carry adds an integer digit and
    // with it a grouping point, so grouping has to follow rounding.
    QTest::newRow("carry through nines") << 999.9996 << "###,##0.000" << "1.000,000";
    QTest::newRow("carry into new digit") << 9.96 << "0.0" << "10,0";
    // The double nearest 0.285 lies slightly below it, and rounding that stored value would give
    // 0,28. Its 15-digit form is 0.285, a true half, which goes up to 0,29.
    QTest::newRow("binary below half still rounds up") << 0.285 << "0.00" << "0,29";
    QTest::newRow("below half of last place") << 0.00049 << "0.000" << "0,000";
    QTest::newRow("far below the mask") << 1e-20 << "0.000" << "0,000";
    // An integer part of only # shows no zero.
    QTest::newRow("zero through ###,###") << 0.0 << "###,###" << "";
    QTest::newRow("0,4 through ###,###") << 0.4 << "###,###" << "";
    QTest::newRow("half, no leading zero") << 0.5 << "###,###.000" << ",500";
    // Grouping in threes whatever the place of the comma; more digits than placeholders all show.
    QTest::newRow("millions") << 1234567.0 << "###,###" << "1.234.567";
    QTest::newRow("two digits, no point") << 12.0 << "###,###" << "12";
    QTest::newRow("five digits") << 12345.0 << " ###,##0" << " 12.345";
    QTest::newRow("two-digit velocity") << 95.44 << " ###,##0.0" << " 95,4";
    QTest::newRow("digits beyond placeholders") << 1234.5678 << ".00" << "1234,57";
    QTest::newRow("no grouping without comma") << 1234567.0 << "0.000" << "1234567,000";
    QTest::newRow("large value") << 1.5e20 << "###,##0.00" << "150.000.000.000.000.000.000,00";
    // # fractions drop trailing zeros but keep the comma.
    QTest::newRow("trailing comma") << 812.0 << " ###,###.##" << " 812,";
    QTest::newRow("one fraction digit") << 812.5 << " ###,###.##" << " 812,5";
    // The sign goes before the leading blank, and never on a shown zero.
    QTest::newRow("negative, leading blank") << -5.0 << " ###,##0.00" << "- 5,00";
    QTest::newRow("negative small, leading blank") << -0.05 << " ###,##0.00" << "- 0,05";
    QTest::newRow("negative zero") << -0.0 << " ###,##0.00" << " 0,00";
    // The sign depends on the rounded digits: -0.004 becomes 0,00 and loses its minus, whereas
    // -0.05 above still shows a 5 and keeps it.
    QTest::newRow("negative rounding to zero") << -0.004 << "0.00" << "0,00";
    QTest::newRow("negative rounding to nothing") << -0.3 << "###,###" << "";
    // Infinite values never reach a box; the text stays empty rather than showing them.
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << "0.00" << "";
}

void NumbersTest::formatWithMask()
{
    QFETCH(double, value);
    QFETCH(QString, mask);
    QFETCH(QString, shown);
    QCOMPARE(QString::fromStdString(FormatWithMask(value, mask.toStdString())), shown);
}

void NumbersTest::formatText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("shown");
    // A text that is not a number comes back as it was.
    QTest::newRow("empty") << "" << "0.000" << "";
    QTest::newRow("message") << "Dati non validi" << "###,##0.00" << "Dati non validi";
    QTest::newRow("hidden initial text") << "Text1" << "0.00000" << "Text1";
    // A number text is rendered from the value ParseNumber reads.
    QTest::newRow("coefficient K") << "0,0008612" << "0.00000" << "0,00086";
    QTest::newRow("grouped text") << "1.234,5" << "###,##0.000" << "1.234,500";
    QTest::newRow("point is grouping") << "12.5" << "0.0" << "125,0";
    QTest::newRow("exponent text") << "8,612E-05" << "0.00000" << "0,00009";
}

void NumbersTest::formatText()
{
    QFETCH(QString, text);
    QFETCH(QString, mask);
    QFETCH(QString, shown);
    QCOMPARE(QString::fromStdString(FormatWithMask(text.toStdString(), mask.toStdString())),
             shown);
}

void NumbersTest::renderingIsStable_data()
{
    QTest::addColumn<QString>("mask");
    // The same masks as in maskTable_data, listed a second time. A new mask has to be added to
    // both tables to be covered here.
    const char* masks[] = {"###,##0.000", "###,###.000", "###,###.00", "###,##0.00", "###,##0.0",
                           "###,###", "0.000", "0.0000", "0.00000", "#0.0000", "#0.00000",
                           "##0.000", "###.00", ".00", " ###,##0", " ###,##0.0", " ###,##0.00",
                           " ###,##0.000", " ###,###.##"};
    for (const char* mask : masks)
        QTest::newRow(mask) << mask;
}

// A rendering read back and rendered again gives itself, so a box formats at most twice.
void NumbersTest::renderingIsStable()
{
    QFETCH(QString, mask);
    const std::string m = mask.toStdString();
    // The values bring in grouping, halves, carries, tiny amounts and a sign. 2.5 through ###,###
    // becomes 3 and stays 3; 99.995 through 0.00 carries to 100,00. 0.0008612 through ###,###
    // gives an empty text, which is not a number and so comes back unchanged.
    for (const double value : {1234.5678, 0.5, 812.0, 1234567.891, 0.0008612, 2.5, 99.995, -4.94}) {
        const std::string once = FormatWithMask(value, m);
        QCOMPARE(QString::fromStdString(FormatWithMask(std::string_view(once), m)),
                 QString::fromStdString(once));
    }
}

// Follows a value through a mask and back: 0.0008612 shows as 0,00086 and reads as 0.00086, the
// lost digits staying lost. 0.3 through ###,### shows nothing, so there is no value to read and
// the result is empty rather than zero.
void NumbersTest::shownValueReadBack()
{
    // The value a later step reads is the one the box shows.
    QCOMPARE(ShownValueReadBack(0.0008612, "0.00000"), std::optional<double>(0.00086));
    QCOMPARE(ShownValueReadBack(1234.5678, "###,###.00"), std::optional<double>(1234.57));
    QCOMPARE(ShownValueReadBack(0.3, "###,###"), std::nullopt);
    // Four decimals can move a value by half a unit of the last place, 0.00005. 0.12345 sits on
    // that limit, shown as 0,1235, so the bound below needs the extra 1e-15 for binary rounding
    // error.
    for (const double value : {0.12344, 0.12345, 0.98765432, 3.14159265}) {
        const std::optional<double> back = ShownValueReadBack(value, "0.0000");
        QVERIFY(back);
        QVERIFY(std::fabs(*back - value) <= 0.00005 + 1e-15);
    }
}

// Halves go to the even neighbour here, 6.5 to 6 and 7.5 to 8, unlike the masks, which take 2.5 to
// 3. The two roundings cannot stand in for each other.
void NumbersTest::roundHalfToEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("rounded");
    QTest::newRow("7,5") << 7.5 << 8.0;
    QTest::newRow("6,5") << 6.5 << 6.0;
    QTest::newRow("-0,5") << -0.5 << 0.0;
    QTest::newRow("-1,5") << -1.5 << -2.0;
    QTest::newRow("2,4") << 2.4 << 2.0;
    QTest::newRow("2,6") << 2.6 << 3.0;
}

void NumbersTest::roundHalfToEven()
{
    QFETCH(double, value);
    QFETCH(double, rounded);
    QCOMPARE(RoundHalfToEven(value), rounded);
    // Negative zero equals zero in a comparison, so the line above cannot see it. The sign bit is
    // tested apart: -0.5 must give plain 0, and a set sign is accepted just where the expected
    // result is negative.
    QVERIFY(!std::signbit(RoundHalfToEven(value)) || rounded < 0);
}

// No application object is created, since the tests need neither widgets nor an event loop. The
// moc file is included below because the Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(NumbersTest)
#include "numbers_test.moc"
