/*
 * Checks the stopping power calculation on entered texts, without a window. Data rows pass four
 * texts and a unit system through Entries() into CalculateStoppingPower() or ChooseBulletType(),
 * and Shown() turns the returned effects into lines such as "rsp = 39,29". Whole lists are
 * compared there, so the order of the effects and the absence of further ones count as much as the
 * figures. bulletTypeTable() walks BulletTypes itself and holds the two functions against each
 * other.
 */
#include "terminal/arresto_calculation.h"
#include "support/shown_effects.h"

#include <QTest>

#include <map>

using namespace terminal;

namespace {

// Each effect as the window shows it: a text through its box's mask, a message as Describe has it.
QStringList Shown(const Effects& effects)
{
    // Boxes left out here, such as coef and Label19, show their text as written: a coefficient "1"
    // gains no decimals.
    const BoxMasks masks = {
        {"Palla", PallaMask}, {"pesograni", PesograniMask}, {"rsp", ResultMask},
        {"stp", ResultMask},  {"tko", ResultMask},           {"cav", ResultMask},
        {"en", ResultMask},
    };
    return ShownEffects(effects, masks);
}

// The texts stand in the order calibre, mass, velocity, coefficient. A row must give all four, an
// empty one as "", because the list is indexed without a look at its length.
StoppingEntries Entries(const QStringList& texts, UnitSystem units)
{
    return {texts[0].toStdString(), texts[1].toStdString(), texts[2].toStdString(),
            texts[3].toStdString(), units};
}

// Returns a reference into BulletTypes, not a copy. qFatal does not return, so a misspelt caption
// ends the whole run instead of failing its row.
const BulletType& Type(std::string_view caption)
{
    for (const BulletType& type : BulletTypes) {
        if (type.caption == caption)
            return type;
    }
    qFatal("no bullet type");
}

const QString Missing = QStringLiteral("[Manca Numero] ");
const QString CalibMessage = Missing + "Bisogna indicare il calibro (exclamation)";
const QString PesoMessage = Missing + "Bisogna indicare il peso (exclamation)";
const QString VeloMessage = Missing + "Bisogna indicare la velocità (exclamation)";
const QString CoefMessage = QStringLiteral(
    "[Inserire i dati] Bisogna indicare il tipo di proiettile per il calcolo del'R.S.P. Quindi "
    "cliccare su calcola per visualizzare gli altri indici. (exclamation)");
const QString CannotMessage = QStringLiteral(
    "[Dato inserito in maniera non corretta] Impossibile eseguire il calcolo con i dati "
    "inseriti. (exclamation)");
const QString MassPrompt =
    QStringLiteral("[Informazione] Adesso digitare i dati del proiettile. (exclamation)");

} // namespace

class ArrestoCalculationTest : public QObject
{
    Q_OBJECT
private slots:
    void workedExamples_data();
    void workedExamples();
    void checks_data();
    void checks();
    void bulletType_data();
    void bulletType();
    void bulletTypeTable();
};

// The rows show what each figure depends on. tko agrees with calibre times mass times velocity
// over 3500: 9 x 8,1 x 350 / 3500 = 7,29. en grows with the mass and the square of the velocity,
// cav with the velocity alone, so a zero calibre or mass leaves cav at 15,32.
void ArrestoCalculationTest::workedExamples_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("units");
    QTest::addColumn<QStringList>("shown");
    const int decimal = int(UnitSystem::Decimal);
    const int anglo = int(UnitSystem::AngloSaxon);
    // The help window's example: 9 mm, 8,1 g, 350 m/s, "JSP".
    QTest::newRow("decimal JSP")
        << QStringList{"9", "8,1", "350", "1,25"} << decimal
        << QStringList{"Palla = 0,354", "pesograni = 125", "rsp = 39,29", "stp = 30,05",
                       "tko = 7,29",    "cav = 15,32",     "en = 50,59"};
    // S.T.P., T.K.O. and cavity stay metric; the energy is in foot-pounds, Label19 reads "Kgm".
    QTest::newRow("anglo-saxon JSP")
        << QStringList{"0,355", "125", "1150", "1,25"} << anglo
        << QStringList{"Palla = 0,014", "pesograni = 1.929", "rsp = 39,48", "stp = 30,25",
                       "tko = 7,31",    "cav = 15,36",       "en = 367,00", "Label19 = Kgm"};
    // Zeros the checks let through give zero results with no leading zero.
    QTest::newRow("velocity 000")
        << QStringList{"9", "8,1", "000", "1,25"} << decimal
        << QStringList{"Palla = 0,354", "pesograni = 125", "rsp = ,00", "stp = ,00",
                       "tko = ,00",     "cav = ,00",       "en = ,00"};
    // A lone "0" is refused as missing (see checks_data), but "0,0" gets through and makes rsp,
    // stp and tko zero. Palla keeps its leading zero because it has a mask of its own.
    QTest::newRow("calibre 0,0")
        << QStringList{"0,0", "8,1", "350", "1,25"} << decimal
        << QStringList{"Palla = 0,000", "pesograni = 125", "rsp = ,00", "stp = ,00",
                       "tko = ,00",     "cav = 15,32",     "en = 50,59"};
    QTest::newRow("calibre blank and 0")
        << QStringList{" 0", "8,1", "350", "0,9"} << decimal
        << QStringList{"Palla = 0,000", "pesograni = 125", "rsp = ,00", "stp = ,00",
                       "tko = ,00",     "cav = 15,32",     "en = 50,59"};
    // Minus zero must come out without a sign, whereas "-9" is refused.
    QTest::newRow("calibre pasted -0")
        << QStringList{"-0", "8,1", "350", "0,9"} << decimal
        << QStringList{"Palla = 0,000", "pesograni = 125", "rsp = ,00", "stp = ,00",
                       "tko = ,00",     "cav = 15,32",     "en = 50,59"};
    // A zero mass empties pesograni rather than showing a 0; the box is still written, so an
    // earlier figure does not stay in it.
    QTest::newRow("mass 0,0")
        << QStringList{"9", "0,0", "350", "0,9"} << decimal
        << QStringList{"Palla = 0,354", "pesograni = ", "rsp = ,00", "stp = ,00",
                       "tko = ,00",     "cav = 15,32",  "en = ,00"};
    // A rifle bullet, and grouping with a point from a thousand up.
    QTest::newRow("rifle figures")
        << QStringList{"7,82", "11,7", "860", "1,25"} << decimal
        << QStringList{"Palla = 0,308", "pesograni = 181", "rsp = 105,27", "stp = 197,82",
                       "tko = 22,48",   "cav = 59,02",     "en = 441,19"};
    QTest::newRow("heavy calibre")
        << QStringList{"12,7", "45", "900", "1,25"} << decimal
        << QStringList{"Palla = 0,500", "pesograni = 694", "rsp = 1.117,52", "stp = 2.197,76",
                       "tko = 146,96",  "cav = 63,18",     "en = 1.858,40"};
}

void ArrestoCalculationTest::workedExamples()
{
    QFETCH(QStringList, entries);
    QFETCH(int, units);
    QFETCH(QStringList, shown);
    QCOMPARE(Shown(CalculateStoppingPower(Entries(entries, UnitSystem(units)))), shown);
}

void ArrestoCalculationTest::checks_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("message");
    // Checked in order; the first failure is the only effect.
    QTest::newRow("all empty") << QStringList{"", "", "", ""} << CalibMessage;
    QTest::newRow("calibre 0") << QStringList{"0", "8,1", "350", "0,9"} << CalibMessage;
    QTest::newRow("calibre not a number") << QStringList{",", "8,1", "350", "0,9"} << CalibMessage;
    QTest::newRow("mass empty") << QStringList{"9", "", "", ""} << PesoMessage;
    QTest::newRow("mass 0") << QStringList{"9", "0", "350", "0,9"} << PesoMessage;
    QTest::newRow("velocity empty") << QStringList{"9", "8,1", "", ""} << VeloMessage;
    QTest::newRow("velocity 0") << QStringList{"9", "8,1", "0", "0,9"} << VeloMessage;
    // "00" is refused like "0", although "000" passes and yields zeros in workedExamples.
    QTest::newRow("velocity 00") << QStringList{"9", "8,1", "00", "0,9"} << VeloMessage;
    QTest::newRow("velocity ,,") << QStringList{"9", "8,1", ",,", "0,9"} << VeloMessage;
    QTest::newRow("coefficient empty") << QStringList{"9", "8,1", "350", ""} << CoefMessage;
    // Pasted negative entries are refused with their own message.
    QTest::newRow("negative calibre") << QStringList{"-9", "8,1", "350", "0,9"} << CalibMessage;
    QTest::newRow("negative mass") << QStringList{"9", "-8,1", "350", "0,9"} << PesoMessage;
    QTest::newRow("negative velocity") << QStringList{"9", "8,1", "-350", "0,9"} << VeloMessage;
    // Overflowing results show the box for data that cannot be computed, and write nothing.
    QTest::newRow("huge calibre") << QStringList{"1E200", "8,1", "350", "0,9"} << CannotMessage;
    // 1E307 still fits a double, whose limit lies near 1,8E308; multiplying it further overflows.
    // The velocity below overflows when squared: 1E160 would become 1E320.
    QTest::newRow("huge mass") << QStringList{"9", "1E307", "350", "0,9"} << CannotMessage;
    QTest::newRow("huge velocity") << QStringList{"9", "8,1", "1E160", "0,9"} << CannotMessage;
}

// Runs each row in both unit systems, since the checks must answer alike in both. Comparing with a
// list of one message also proves that no box is written beside it.
void ArrestoCalculationTest::checks()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, message);
    for (const UnitSystem units : {UnitSystem::Decimal, UnitSystem::AngloSaxon})
        QCOMPARE(Shown(CalculateStoppingPower(Entries(entries, units))), QStringList{message});
}

// The entries still carry the coefficient from before the choice, and the result must not use it:
// for JSP the old 0,9 would give 28,29, the chosen 1,25 gives 39,29.
void ArrestoCalculationTest::bulletType_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("units");
    QTest::addColumn<QStringList>("shown");
    const int decimal = int(UnitSystem::Decimal);
    // The coefficient first, then the R.S.P. alone.
    QTest::newRow("JSP recomputes rsp")
        << "JSP" << QStringList{"9", "8,1", "350", "0,9"} << decimal
        << QStringList{"coef = 1,25", "rsp = 39,29"};
    QTest::newRow("anglo-saxon formula")
        << "JSP" << QStringList{"0,355", "125", "1150", "0,9"} << int(UnitSystem::AngloSaxon)
        << QStringList{"coef = 1,25", "rsp = 39,48"};
    // A mass that is not a number gives the prompt after the coefficient.
    QTest::newRow("mass empty") << "SWC" << QStringList{"9", "", "350", "0,9"} << decimal
                                << QStringList{"coef = 1,1", MassPrompt};
    // Calibre and velocity are empty too, yet the prompt appears: an unusable mass is reported
    // whether or not they are filled in.
    QTest::newRow("mass a comma") << "FMJ RN" << QStringList{"", ",", "", "1,1"} << decimal
                                  << QStringList{"coef = 0,9", MassPrompt};
    // Without a calibre or a velocity there is no R.S.P. to write: rsp keeps its text.
    QTest::newRow("calibre empty") << "Hollow P." << QStringList{"", "8,1", "350", "0,9"}
                                   << decimal << QStringList{"coef = 1,5"};
    QTest::newRow("velocity not a number") << "Lead RN" << QStringList{"9", "8,1", ",", "0,9"}
                                           << decimal << QStringList{"coef = 1"};
    // Unlike "Calcola", choosing a type stays silent when the result overflows: the coefficient is
    // written, and no CannotMessage follows.
    QTest::newRow("overflow") << "FMJ FP" << QStringList{"1E200", "8,1", "1E200", "0,9"}
                              << decimal << QStringList{"coef = 1,2"};
}

void ArrestoCalculationTest::bulletType()
{
    QFETCH(QString, type);
    QFETCH(QStringList, entries);
    QFETCH(int, units);
    QFETCH(QStringList, shown);
    const BulletType& chosen = Type(type.toStdString());
    QCOMPARE(Shown(ChooseBulletType(chosen, Entries(entries, UnitSystem(units)))), shown);
}

// The help window's figures for each bullet type, and "Calcola" agreeing with the option.
void ArrestoCalculationTest::bulletTypeTable()
{
    // The R.S.P. is proportional to the coefficient: 31,43 at 1 becomes 47,14 at 1,5, up to
    // rounding. at() throws for a caption missing here, so a new bullet type needs an entry in
    // this map; an entry without a type goes unnoticed.
    const std::map<std::string_view, QString> expected = {
        {"FMJ RN", "28,29"}, {"Lead RN", "31,43"},   {"SWC", "34,57"},
        {"JSP", "39,29"},    {"Hollow P.", "47,14"}, {"FMJ FP", "37,71"},
    };
    for (const BulletType& type : BulletTypes) {
        const StoppingEntries in{"9", "8,1", "350", std::string(type.coef), UnitSystem::Decimal};
        const QStringList chosen = Shown(ChooseBulletType(type, in));
        // The R.S.P. comes second here, after the coefficient, but third from
        // CalculateStoppingPower, after Palla and pesograni. value() gives an empty text past the
        // end, so a list that is too short fails the comparison.
        QCOMPARE(chosen.value(1), "rsp = " + expected.at(type.caption));
        QCOMPARE(Shown(CalculateStoppingPower(in)).value(2), chosen.value(1));
    }
}

// Makes no application object; effects and strings do not need one.
QTEST_APPLESS_MAIN(ArrestoCalculationTest)
#include "arresto_calculation_test.moc"
