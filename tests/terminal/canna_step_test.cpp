#include "terminal/canna_step.h"
#include "support/shown_effects.h"

#include <QTest>

using namespace terminal;

Q_DECLARE_METATYPE(UnitSystem)

namespace {

// Each effect as the window shows it: a result through its box's mask.
QStringList Shown(const Effects& effects)
{
    const BoxMasks masks = {
        {"enenota", CannaEnergyMask}, {"enenuova", CannaEnergyMask},
        {"difene", CannaChangeMask},  {"difvelo", CannaChangeMask},
        {"vn", CannaVelocityMask},
    };
    return ShownEffects(effects, masks);
}

CannaEntries Entries(const QStringList& texts)
{
    return {texts[0].toStdString(), texts[1].toStdString(), texts[2].toStdString(),
            texts[3].toStdString(), texts[4].toStdString()};
}

QStringList Results(const QString& banner, const QStringList& values)
{
    QStringList out{"Label12 = Unità di misura in uso: " + banner};
    const char* const names[] = {"vv", "enenota", "vn", "enenuova", "difene", "difvelo"};
    for (int i = 0; i < values.size(); ++i)
        out << QString::fromUtf8(names[i]) + " = " + values[i];
    return out;
}

QStringList Lines(const Effects& effects)
{
    QStringList out;
    for (const std::string& line : Describe(effects))
        out << QString::fromStdString(line);
    return out;
}

const QString CannotCalculate = QStringLiteral(
    "[Dato inserito in maniera non corretta] Impossibile eseguire il calcolo con i dati "
    "inseriti. (exclamation)");

} // namespace

class CannaStepTest : public QObject
{
    Q_OBJECT
private slots:
    void results_data();
    void results();
    void checks_data();
    void checks();
    void longestBarrel_data();
    void longestBarrel();
    void unitSwitch();
};

void CannaStepTest::results_data()
{
    QTest::addColumn<UnitSystem>("system");
    QTest::addColumn<QStringList>("entries");  // ca, m, vf, mc, pc
    QTest::addColumn<QStringList>("shown");
    // The worked examples. The velocity change is taken over the new velocity: over the known
    // one it would read -4,46.
    QTest::newRow("decimal")
        << UnitSystem::Decimal << QStringList{"7,62", "9,7", "820", "600", "500"}
        << Results("decimale", {"820", "332,54", "783,46", "303,56", "-8,71", "-4,66"});
    QTest::newRow("anglo-saxon")
        << UnitSystem::AngloSaxon << QStringList{"0,308", "150", "2800", "24", "20"}
        << Results("anglosassone",
                   {"2800", "2.610,72", "2675,24", "2.383,25", "-8,71", "-4,66"});
    // The same barrel gives the velocity back with two zero decimals, and no change.
    QTest::newRow("same barrel") << UnitSystem::Decimal
                                 << QStringList{"7,62", "9,7", "820", "600", "600"}
                                 << Results("decimale", {"820", "332,54", "820,00", "332,54",
                                                         "0,00", "0,00"});
    // vv copies the text typed; vn shows no leading zero.
    QTest::newRow("velocity typed with a decimal")
        << UnitSystem::Decimal << QStringList{"7,62", "9,7", "820,0", "600", "600"}
        << Results("decimale", {"820,0", "332,54", "820,00", "332,54", "0,00", "0,00"});
    QTest::newRow("new velocity below one")
        << UnitSystem::Decimal << QStringList{"7,62", "1000000", "0,5", "600", "600"}
        << Results("decimale", {"0,5", "12,75", ",50", "12,75", "0,00", "0,00"});
    // A longer barrel: both changes positive.
    QTest::newRow("longer barrel") << UnitSystem::Decimal
                                   << QStringList{"7,62", "9,7", "820", "500", "600"}
                                   << Results("decimale", {"820", "332,54", "858,24", "364,28",
                                                           "9,54", "4,46"});
}

void CannaStepTest::results()
{
    QFETCH(UnitSystem, system);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, shown);
    QCOMPARE(Shown(CalculateCanna(Entries(entries), system)), shown);
}

void CannaStepTest::checks_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("message");
    const QStringList full{"7,62", "9,7", "820", "600", "500"};
    const char* const messages[] = {
        "Bisogna indicare il calibro.",
        "Bisogna indicare il peso della palla.",
        "Bisogna indicare la velocità iniziale.",
        "Bisogna indicare la lunghezza della canna nota.",
        "Bisogna indicare la lunghezza della nuova canna.",
    };
    // Each entry refuses the empty text, a text that is no number and "0"; so does zero written
    // another way, or a pasted negative number, which the formulas cannot take.
    for (int entry = 0; entry < 5; ++entry) {
        for (const char* bad : {"", "abc", "0", "0,0", "00", "-5"}) {
            QStringList entries = full;
            entries[entry] = QString::fromUtf8(bad);
            QTest::addRow("%s '%s'", messages[entry], bad)
                << entries
                << QStringLiteral("[Manca Numero] %1 (exclamation)").arg(messages[entry]);
        }
    }
    // The order: with all empty, the calibre is named.
    QTest::newRow("all empty") << QStringList{"", "", "", "", ""}
                               << "[Manca Numero] Bisogna indicare il calibro. (exclamation)";
    QTest::newRow("weight and length missing")
        << QStringList{"7,62", "", "820", "", "500"}
        << "[Manca Numero] Bisogna indicare il peso della palla. (exclamation)";
    // A negative new barrel is refused by its own check before the limit.
    QTest::newRow("over the limit, but negative")
        << QStringList{"7,62", "9,7", "820", "600", "-1000"}
        << "[Manca Numero] Bisogna indicare la lunghezza della nuova canna. (exclamation)";
    // Entries that pass but leave the changes nothing to divide by, or overflow.
    QTest::newRow("known energy shown as zero")
        << QStringList{"7,62", "0,001", "1", "600", "500"} << CannotCalculate;
    QTest::newRow("overflow") << QStringList{"7,62", "1E300", "1E300", "600", "500"}
                              << CannotCalculate;
}

void CannaStepTest::checks()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, message);
    for (const UnitSystem system : {UnitSystem::Decimal, UnitSystem::AngloSaxon})
        QCOMPARE(Shown(CalculateCanna(Entries(entries), system)), QStringList{message});
}

void CannaStepTest::longestBarrel_data()
{
    QTest::addColumn<UnitSystem>("system");
    QTest::addColumn<QString>("pc");
    QTest::addColumn<bool>("refused");
    // 900 passes, in millimetres and in inches alike.
    QTest::newRow("900 mm") << UnitSystem::Decimal << "900" << false;
    QTest::newRow("900,5 mm") << UnitSystem::Decimal << "900,5" << true;
    QTest::newRow("900 inches") << UnitSystem::AngloSaxon << "900" << false;
    QTest::newRow("901 inches") << UnitSystem::AngloSaxon << "901" << true;
}

void CannaStepTest::longestBarrel()
{
    QFETCH(UnitSystem, system);
    QFETCH(QString, pc);
    QFETCH(bool, refused);
    const QStringList shown =
        Shown(CalculateCanna(Entries({"7,62", "9,7", "820", "600", pc}), system));
    if (refused) {
        QCOMPARE(shown, (QStringList{"[Attenzione valore eccessivo per un calcolo realistico]"
                                     "             Lunghezza canna eccessiva. (exclamation)",
                                     "pc = "}));
    } else {
        QCOMPARE(shown.size(), 7);
    }
}

void CannaStepTest::unitSwitch()
{
    // The banner loses the blank after the colon that "Calcola" writes; the energy units lose
    // their opening blank.
    QCOMPARE(Lines(UnitSwitchEffects(CannaUnits, UnitSystem::AngloSaxon)).mid(0, 10),
             (QStringList{"Label12 = Unità di misura in uso:anglosassone", "Label2 = inch",
                          "Label9 = inch", "Label11 = inch", "Label4 = grani", "Label7 = fps",
                          "Label22 = fps", "Label19 = fps", "Label17 = ft-lb",
                          "Label18 = ft-lb"}));
    const QStringList decimal = Lines(UnitSwitchEffects(CannaUnits, UnitSystem::Decimal));
    QCOMPARE(decimal.mid(0, 10),
             (QStringList{"Label12 = Unità di misura in uso:decimale", "Label2 = mm",
                          "Label9 = mm", "Label11 = mm", "Label4 = grammi", "Label7 = m/s",
                          "Label22 = m/s", "Label19 = m/s", "Label17 = Kgm", "Label18 = Kgm"}));
    // Entries, results and the cartridge labels go; po stays.
    QCOMPARE(decimal.mid(10), (QStringList{"ca = ", "m = ", "vf = ", "mc = ", "pc = ", "vv = ",
                                           "vn = ", "enenota = ", "enenuova = ", "difene = ",
                                           "difvelo = ", "Label24 = ", "Label25 = ",
                                           "Label26 = ", "Label23 hidden"}));
    QCOMPARE(Lines(UnitSwitchEffects(CannaUnits, UnitSystem::AngloSaxon)).mid(10),
             decimal.mid(10));
}

QTEST_APPLESS_MAIN(CannaStepTest)
#include "canna_step_test.moc"
