/*
 * Checks the Italian prompts and refusals that lead a user through picking one or two cartridges.
 * Functions ending in _data fill a table, and Qt Test then calls the function of the same stem
 * once per row, which fetches the columns by name, so the names in both must agree. A row's
 * "(unchanged)" or empty refusal text stands for an empty optional from the rule.
 */
#include "database/chooser_rules.h"

#include <QTest>

using namespace database;

class ChooserRulesTest : public QObject
{
    Q_OBJECT
private slots:
    void firstBrandPrompt_data();
    void firstBrandPrompt();
    void modePrompts();
    void pairRefusal_data();
    void pairRefusal();
};

void ChooserRulesTest::firstBrandPrompt_data()
{
    QTest::addColumn<QString>("secondCalibre");
    QTest::addColumn<QString>("prompt");  // "(unchanged)" when the prompt stays
    QTest::newRow("no second cartridge") << "" << "Ora premere il pulsante 2° proiettile";
    QTest::newRow("second chosen") << "308 Winchester" << "Ora premere il pulsante preleva dati";
    // Exactly "0" leaves the prompt as it is; other zeros do not.
    QTest::newRow("exactly 0") << "0" << "(unchanged)";
    QTest::newRow("0,0 is a calibre") << "0,0" << "Ora premere il pulsante preleva dati";
    QTest::newRow("blank is a calibre") << " " << "Ora premere il pulsante preleva dati";
}

void ChooserRulesTest::firstBrandPrompt()
{
    QFETCH(QString, secondCalibre);
    QFETCH(QString, prompt);
    const auto shown = FirstBrandPrompt(secondCalibre.toStdString());
    // The prompt is taken by pointer and length, so it need not end in a zero byte, and it is
    // decoded as UTF-8 because of characters such as °.
    QCOMPARE(shown ? QString::fromUtf8(shown->data(), qsizetype(shown->size()))
                   : QStringLiteral("(unchanged)"),
             prompt);
}

void ChooserRulesTest::modePrompts()
{
    QCOMPARE(ModePrompt(Projectile::First),
             "Selezionare il proiettile n°1 e premere preleva dati");
    QCOMPARE(ModePrompt(Projectile::Second),
             "Selezionare il proiettile n°2 e premere preleva dati");
}

void ChooserRulesTest::pairRefusal_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("text");
    // The first projectile is tested first; its text begins with a blank.
    const QString first =
        QStringLiteral(" Proiettile N°1 Non si è selezionata nessuna cartuccia dall'elenco!");
    const QString second =
        QStringLiteral("Proiettile N°2 Non si è selezionata nessuna cartuccia dall'elenco!");
    QTest::newRow("neither") << "" << "" << first;
    QTest::newRow("no first") << "" << "30-06" << first;
    QTest::newRow("no second") << "308" << "" << second;
    // The same calibre twice is accepted: the rule asks that both are chosen, not that they
    // differ.
    QTest::newRow("both") << "308" << "308" << "";
}

void ChooserRulesTest::pairRefusal()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, text);
    CartridgeRecord one;
    one.calibre = first.toStdString();
    CartridgeRecord two;
    two.calibre = second.toStdString();
    const auto refusal = PairRefusal(one, two);
    // For the row "both" the text is empty, so has_value() must be false, and title and icon are
    // then not compared.
    QCOMPARE(refusal.has_value(), !text.isEmpty());
    if (refusal) {
        QCOMPARE(QString::fromStdString(refusal->text), text);
        QCOMPARE(QString::fromStdString(refusal->title), "Attenzione");
        QCOMPARE(refusal->icon, Icon::Exclamation);
    }
}

QTEST_APPLESS_MAIN(ChooserRulesTest)
#include "chooser_rules_test.moc"
