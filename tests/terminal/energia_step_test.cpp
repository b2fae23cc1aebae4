/*
 * Checks the bullet-energy calculation without a window: two typed texts and a mode go in, and the
 * returned effects are turned into readable lines and compared whole. A good case yields three
 * masked results, in kilogram-metres, joules and foot-pounds. A refused one yields a single
 * message line and no result line, which shows that nothing would be written.
 */
#include "terminal/energia_step.h"
#include "support/shown_effects.h"

#include <QTest>

using namespace terminal;

// Makes the enum known to Qt's meta-type system so a test column can carry it. The macro
// specialises a Qt template and therefore stands outside the namespaces.
Q_DECLARE_METATYPE(terminal::EnergyMode)

namespace {

// Each effect as the window shows it: the three results through their mask.
QStringList Shown(const Effects& effects)
{
    // The control name is ignored because the three results share one mask, with three decimals, a
    // dot for thousands and no zero before the comma.
    return ShownEffects(effects, [](const std::string&) { return EnergiaMask; });
}

// Builds the lines in the order the calculation emits its effects; the comparison is on whole
// lists, so a changed order fails too.
QStringList Results(const char* kgm, const char* joules, const char* ftLb)
{
    return {QStringLiteral("energiak = ") + kgm, QStringLiteral("energiaj = ") + joules,
            QStringLiteral("energiaf = ") + ftLb};
}

} // namespace

class EnergiaStepTest : public QObject
{
    Q_OBJECT
private slots:
    void energies_data();
    void energies();
    void checks_data();
    void checks();
};

void EnergiaStepTest::energies_data()
{
    QTest::addColumn<EnergyMode>("mode");
    QTest::addColumn<QString>("pesoa");
    QTest::addColumn<QString>("velocita");
    QTest::addColumn<QStringList>("shown");
    // The worked examples of the three modes.
    QTest::newRow("grams, m/s") << EnergyMode::GramsMetres << "10" << "800"
                                << Results("326,304", "3.199,949", "2.360,158");
    QTest::newRow("grains, m/s") << EnergyMode::GrainsMetres << "150" << "800"
                                 << Results("317,158", "3.110,258", "2.294,005");
    // The third mode's short factor: 7.233002906 would give 2.610,716.
    QTest::newRow("grains, fp/s") << EnergyMode::GrainsFeet << "150" << "2800"
                                  << Results("360,945", "3.539,661", "2.610,720");
    // Joules and foot-pounds come from the kilogram-metres as shown.
    QTest::newRow("1 g at 1 m/s") << EnergyMode::GramsMetres << "1" << "1"
                                  << Results(",000", ",000", ",000");
    // Weights chosen to give a round 100 expose the divisor of each mode: 1,9613612 x 1000 x 1000
    // / 100 = 19.613,612 for grams. They also separate the foot-pound factors, 723,300 in the
    // first two modes against 723,301 in the third.
    QTest::newRow("100 kgm, grams") << EnergyMode::GramsMetres << "1,9613612" << "1000"
                                    << Results("100,000", "980,665", "723,300");
    QTest::newRow("100 kgm, grains") << EnergyMode::GrainsMetres << "30,2688" << "1000"
                                     << Results("100,000", "980,665", "723,300");
    QTest::newRow("100 kgm, fp/s") << EnergyMode::GrainsFeet << "30,26885" << "3280,84"
                                   << Results("100,000", "980,665", "723,301");
    // No leading zero below one; zero passes the checks.
    QTest::newRow("half a kgm") << EnergyMode::GramsMetres << "0,0098068" << "1000"
                                << Results(",500", "4,903", "3,617");
    QTest::newRow("zero weight") << EnergyMode::GramsMetres << "0" << "800"
                                 << Results(",000", ",000", ",000");
    QTest::newRow("zero velocity") << EnergyMode::GrainsFeet << "150" << "0"
                                   << Results(",000", ",000", ",000");
}

void EnergiaStepTest::energies()
{
    QFETCH(EnergyMode, mode);
    QFETCH(QString, pesoa);
    QFETCH(QString, velocita);
    QFETCH(QStringList, shown);
    // The braces fill the entries by position, weight before velocity.
    QCOMPARE(Shown(CalculateEnergia({pesoa.toStdString(), velocita.toStdString()}, mode)), shown);
}

void EnergiaStepTest::checks_data()
{
    QTest::addColumn<QString>("pesoa");
    QTest::addColumn<QString>("velocita");
    QTest::addColumn<QString>("message");
    const QString weight = QStringLiteral("[Manca Numero] Bisogna indicare il peso (exclamation)");
    const QString velocity =
        QStringLiteral("[Manca Unità] Bisogna indicare la velocità. (exclamation)");
    // The weight is checked first, without a full stop; the velocity has its own title.
    QTest::newRow("both empty") << "" << "" << weight;
    QTest::newRow("weight empty") << "" << "800" << weight;
    // A lone comma, like the doubled one in "8,0,0" further down, does not parse as a number and
    // gets the same message as an empty box.
    QTest::newRow("weight not a number") << "," << "800" << weight;
    QTest::newRow("velocity empty") << "10" << "" << velocity;
    QTest::newRow("velocity not a number") << "10" << "8,0,0" << velocity;
    // An energy beyond the arithmetic writes nothing.
    QTest::newRow("overflow")
        << "1E300" << "1E300"
        << "[Dato inserito in maniera non corretta] Impossibile eseguire il calcolo con i dati "
           "inseriti. (exclamation)";
}

void EnergiaStepTest::checks()
{
    QFETCH(QString, pesoa);
    QFETCH(QString, velocita);
    QFETCH(QString, message);
    // The checks do not depend on the mode, so each row runs through all three.
    for (const EnergyMode mode :
         {EnergyMode::GramsMetres, EnergyMode::GrainsMetres, EnergyMode::GrainsFeet}) {
        const Effects effects =
            CalculateEnergia({pesoa.toStdString(), velocita.toStdString()}, mode);
        // Comparing with a list of one line also proves that no result accompanies the message.
        QCOMPARE(Shown(effects), QStringList{message});
    }
}

// The calculation touches no widget, so the test runs without an application object.
QTEST_APPLESS_MAIN(EnergiaStepTest)
#include "energia_step_test.moc"
