/*
 * Checks the two inverse calculations of the velocity and weight window, velocity from weight and
 * energy and weight from velocity and energy, without opening it. Small helpers pass the typed
 * texts in and turn the effects into the lines the window would show. The tables cover worked
 * examples, refused entries and overflow. Further tests feed a shown velocity back to recover the
 * weight and compare the exact list of writes made by a unit switch.
 */
#include "terminal/velopeso_step.h"
#include "support/shown_effects.h"

#include <QTest>

using namespace terminal;

// Lets a test column store the enum through Qt's meta-type system.
Q_DECLARE_METATYPE(UnitSystem)

namespace {

// Each effect as the window shows it: the results and the m/s echo through their mask.
QStringList Shown(const Effects& effects)
{
    // label14 receives a unit caption, not a number, so it gets an empty mask. The others go
    // through the mask with two decimals. The comparison is case-sensitive, and this name starts
    // with a small letter, unlike Label15.
    return ShownEffects(effects, [](const std::string& control) {
        return control == "label14" ? std::string_view() : VelopesoMask;
    });
}

// Takes the weight first and the energy second, in the order of the entry boxes.
QStringList Velocity(const QString& peso, const QString& ene, UnitSystem system)
{
    return Shown(CalculateVelocity({peso.toStdString(), ene.toStdString()}, system));
}

// Here the velocity comes first, so swapped arguments would still compile and give a wrong weight.
QStringList Weight(const QString& velo2, const QString& ene2, UnitSystem system)
{
    return Shown(CalculateWeight({velo2.toStdString(), ene2.toStdString()}, system));
}

// The argument holds UTF-8 with accented letters, so it is decoded explicitly before it goes into
// the line. The final full stop belongs to the argument.
QString Missing(const char* text)
{
    return QStringLiteral("[Manca Numero] %1 (exclamation)").arg(QString::fromUtf8(text));
}

// Both calculations answer an overflow with this same line.
const QString CannotCalculate = QStringLiteral(
    "[Dato inserito in maniera non corretta] Impossibile eseguire il calcolo con i dati "
    "inseriti. (exclamation)");

} // namespace

class VelopesoStepTest : public QObject
{
    Q_OBJECT
private slots:
    void velocity_data();
    void velocity();
    void weight_data();
    void weight();
    void velocityBackToWeight();
    void unitSwitch();
};

void VelopesoStepTest::velocity_data()
{
    QTest::addColumn<UnitSystem>("system");
    QTest::addColumn<QString>("peso");
    QTest::addColumn<QString>("ene");
    QTest::addColumn<QStringList>("shown");
    // The worked examples: the anglo-saxon velocity comes with the same in m/s.
    QTest::newRow("decimal") << UnitSystem::Decimal << "10" << "326,304"
                             << QStringList{"velo = 800,00"};
    // The echo converts the velocity just found: 2.800,15 x 0,3048 = 853,49. In decimal units the
    // list ends after the velocity.
    QTest::newRow("anglo-saxon") << UnitSystem::AngloSaxon << "150" << "2611"
                                 << QStringList{"velo = 2.800,15", "label14 = m/s",
                                                "Label15 = 853,49"};
    // Zero energy is a valid entry and gives a velocity of zero, unlike a zero weight, which would
    // be the divisor.
    QTest::newRow("zero energy") << UnitSystem::Decimal << "10" << "0"
                                 << QStringList{"velo = ,00"};
    // Only the first missing entry is named; the messages end with a full stop.
    QTest::newRow("both empty") << UnitSystem::Decimal << "" << ""
                                << QStringList{Missing("Bisogna indicare il peso.")};
    QTest::newRow("energy empty") << UnitSystem::AngloSaxon << "150" << ""
                                  << QStringList{Missing("Bisogna indicare l'energia.")};
    // A weight of zero or below, and a negative energy, are refused by their own checks.
    for (const char* weight : {"0", "0,0", "00", "-5"})
        QTest::addRow("weight %s", weight) << UnitSystem::Decimal << weight << "326,304"
                                           << QStringList{Missing("Bisogna indicare il peso.")};
    QTest::newRow("negative energy") << UnitSystem::AngloSaxon << "150" << "-2611"
                                     << QStringList{Missing("Bisogna indicare l'energia.")};
    // Both texts are valid numbers above zero and pass the checks, but their ratio of about 1E600
    // is beyond a double.
    QTest::newRow("overflow") << UnitSystem::Decimal << "1E-300" << "1E300"
                              << QStringList{CannotCalculate};
}

void VelopesoStepTest::velocity()
{
    QFETCH(UnitSystem, system);
    QFETCH(QString, peso);
    QFETCH(QString, ene);
    QFETCH(QStringList, shown);
    QCOMPARE(Velocity(peso, ene, system), shown);
}

void VelopesoStepTest::weight_data()
{
    QTest::addColumn<UnitSystem>("system");
    QTest::addColumn<QString>("velo2");
    QTest::addColumn<QString>("ene2");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("decimal") << UnitSystem::Decimal << "800" << "326,304"
                             << QStringList{"peso2 = 10,00"};
    QTest::newRow("anglo-saxon") << UnitSystem::AngloSaxon << "2800" << "2611"
                                 << QStringList{"peso2 = 150,01"};
    // Zero energy is accepted in this direction as well, and the weight comes out as ,00.
    QTest::newRow("zero energy") << UnitSystem::AngloSaxon << "2800" << "0"
                                 << QStringList{"peso2 = ,00"};
    QTest::newRow("both empty") << UnitSystem::Decimal << "" << ""
                                << QStringList{Missing("Bisogna indicare la velocità.")};
    QTest::newRow("energy empty") << UnitSystem::Decimal << "800" << ""
                                  << QStringList{Missing("Bisogna indicare l'energia.")};
    // A velocity of zero would divide by zero.
    for (const char* velocity : {"0", "0,0"})
        QTest::addRow("velocity %s", velocity)
            << UnitSystem::AngloSaxon << velocity << "2611"
            << QStringList{Missing("Bisogna indicare la velocità.")};
    // The velocity is not zero and passes the check, yet its square of 1E-400 lies below the
    // smallest double, so the division has no finite result.
    QTest::newRow("overflow") << UnitSystem::Decimal << "1E-200" << "326,304"
                              << QStringList{CannotCalculate};
}

void VelopesoStepTest::weight()
{
    QFETCH(UnitSystem, system);
    QFETCH(QString, velo2);
    QFETCH(QString, ene2);
    QFETCH(QStringList, shown);
    QCOMPARE(Weight(velo2, ene2, system), shown);
}

void VelopesoStepTest::velocityBackToWeight()
{
    // The velocity as shown, fed back with the same energy, gives the weight within its rounding.
    QCOMPARE(Velocity("10", "300", UnitSystem::Decimal), QStringList{"velo = 767,08"});
    QCOMPARE(Weight("767,08", "300", UnitSystem::Decimal), QStringList{"peso2 = 10,00"});
    // Just the first line is compared, because the anglo-saxon list also holds the caption and
    // value of the m/s echo.
    QCOMPARE(Velocity("150", "2000", UnitSystem::AngloSaxon).first(), "velo = 2.450,72");
    // The velocity is typed without the thousands dot with which it was shown above.
    QCOMPARE(Weight("2450,72", "2000", UnitSystem::AngloSaxon), QStringList{"peso2 = 150,00"});
}

void VelopesoStepTest::unitSwitch()
{
    // The effects are described as they stand, without a mask, so the blanks before "fps" and
    // "Grani" count. The order is part of the comparison: six captions, then the four entries,
    // then the two results.
    QStringList anglo;
    for (const std::string& line : Describe(UnitSwitchEffects(VelopesoUnits,
                                                              UnitSystem::AngloSaxon)))
        anglo << QString::fromStdString(line);
    // The m/s echo of an anglo-saxon velocity stays through the anglo-saxon switch.
    QCOMPARE(anglo, (QStringList{"Label3 = Grani", "Label5 = ft-lb", "Label7 =  fps",
                                 "Label12 =  fps", "Label10 = ft-lb", "Label8 =  Grani",
                                 "peso = ", "ene = ", "velo2 = ", "ene2 = ", "velo = ",
                                 "peso2 = "}));
    QStringList decimal;
    for (const std::string& line : Describe(UnitSwitchEffects(VelopesoUnits,
                                                              UnitSystem::Decimal)))
        decimal << QString::fromStdString(line);
    // Fourteen writes against twelve: going back to decimal also empties the echo and its caption,
    // which have no use once the velocity itself is in m/s.
    QCOMPARE(decimal, (QStringList{"Label3 = Grammi", "Label5 = kgm", "Label7 = m/s",
                                   "Label12 = m/s", "Label10 = kgm", "Label8 = Grammi",
                                   "peso = ", "ene = ", "velo2 = ", "ene2 = ", "velo = ",
                                   "peso2 = ", "Label15 = ", "label14 = "}));
}

// These functions need no widgets, so no application object is created.
QTEST_APPLESS_MAIN(VelopesoStepTest)
#include "velopeso_step_test.moc"
