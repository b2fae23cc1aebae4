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

// A row of two results, one with a two-step factor, like the pressure rows.
const ConversionFrame TwoResults{
    "in", "go", {{"a", {Times(2.0)}}, {"b", {Over(4.0), Times(10.0)}, NoLeadingZeroMask}}};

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
    QTest::newRow("plain") << "5" << QStringList{"a = 10", "b = 12,5"};
    QTest::newRow("zero is a number") << "0" << QStringList{"a = 0", "b = 0"};
    QTest::newRow("trailing comma reads the integer") << "5," << QStringList{"a = 10", "b = 12,5"};
    QTest::newRow("point is a thousands separator") << "1.000" << QStringList{"a = 2000", "b = 2500"};
    // Empty or not a number: the message alone, nothing written.
    QTest::newRow("empty") << "" << QStringList{Refused};
    QTest::newRow("comma alone") << "," << QStringList{Refused};
    QTest::newRow("two commas") << "1,2,3" << QStringList{Refused};
    QTest::newRow("beyond a double") << "1E400" << QStringList{Refused};
    // A number whose result leaves the range of a double: the row is emptied, never shown.
    QTest::newRow("result overflows")
        << "1,7E308"
        << QStringList{"a = ", "b = ",
                       "[Dato inserito in maniera non corretta] Impossibile eseguire il calcolo "
                       "con i dati inseriti. (exclamation)"};
}

void ConvertersTest::convert()
{
    QFETCH(QString, input);
    QFETCH(QStringList, effects);
    QCOMPARE(Lines(Convert(TwoResults, input.toStdString())), effects);
}

void ConvertersTest::clears()
{
    const ConverterFrame frame{"clear", {TwoResults, {"in2", "go2", {{"c", {Times(3.0)}}}}}};
    QCOMPARE(Lines(EmptyRow(TwoResults)), (QStringList{"in = ", "a = ", "b = "}));
    QCOMPARE(Lines(EmptyFrame(frame)),
             (QStringList{"in = ", "a = ", "b = ", "in2 = ", "c = "}));
}

QTEST_APPLESS_MAIN(ConvertersTest)
#include "converters_test.moc"
