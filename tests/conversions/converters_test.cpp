#include "conversions/converters.h"

#include "core/numbers.h"

#include <QStringList>
#include <QTest>

using namespace conversions;

namespace {

QStringList Lines(const Effects& effects)
{
    QStringList out;
    for (const std::string& line : Describe(effects))
        out << QString::fromStdString(line);
    return out;
}

// A row of three results, one with a two-step factor, like the pressure rows.
const ConversionFrame Row{"in", "go",
                          {{"a", {Times(2.0)}},
                           {"b", {Over(4.0), Times(10.0)}, NoLeadingZeroMask},
                           {"c", {Times(1E10)}}}};

const QString Refused = QStringLiteral(
    "[Manca Numero] Bisogna indicare un numero per convertire l'unità di misura. (exclamation)");

} // namespace

class ConvertersTest : public QObject
{
    Q_OBJECT
private slots:
    void convert_data();
    void convert();
    void clears();
};

void ConvertersTest::convert_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QStringList>("effects");
    // Each result from the input's own text, its factor's steps left to right.
    QTest::newRow("plain") << "5" << QStringList{"a = 10", "b = 12,5", "c = 50000000000"};
    QTest::newRow("zero is a number") << "0" << QStringList{"a = 0", "b = 0", "c = 0"};
    QTest::newRow("trailing comma reads the integer")
        << "5," << QStringList{"a = 10", "b = 12,5", "c = 50000000000"};
    QTest::newRow("point is a thousands separator")
        << "1.000" << QStringList{"a = 2000", "b = 2500", "c = 10000000000000"};
    // Empty or not a number: the message alone, nothing written.
    QTest::newRow("empty") << "" << QStringList{Refused};
    QTest::newRow("comma alone") << "," << QStringList{Refused};
    QTest::newRow("two commas") << "1,2,3" << QStringList{Refused};
    QTest::newRow("beyond a double") << "1E400" << QStringList{Refused};
    // A number whose last result leaves the range of a double: the whole row is emptied.
    QTest::newRow("result overflows")
        << "1E300"
        << QStringList{"a = ", "b = ", "c = ",
                       "[Dato inserito in maniera non corretta] Impossibile eseguire il calcolo "
                       "con i dati inseriti. (exclamation)"};
}

void ConvertersTest::convert()
{
    QFETCH(QString, input);
    QFETCH(QStringList, effects);
    QCOMPARE(Lines(Convert(Row, input.toStdString())), effects);
}

void ConvertersTest::clears()
{
    const ConverterFrame frame{"clear", {Row, {"in2", "go2", {{"d", {Times(3.0)}}}}}};
    QCOMPARE(Lines(EmptyRow(Row)), (QStringList{"in = ", "a = ", "b = ", "c = "}));
    QCOMPARE(Lines(EmptyFrame(frame)),
             (QStringList{"in = ", "a = ", "b = ", "c = ", "in2 = ", "d = "}));
}

QTEST_APPLESS_MAIN(ConvertersTest)
#include "converters_test.moc"
