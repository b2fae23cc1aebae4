/*
 * Tests the shared building blocks that calculations use to refuse an entry or report a failure.
 * MissingNumberCheck returns a message for a bad entry and nothing for a good one, so a caller can
 * run its checks in order and stop at the first message. The other two helpers build complete
 * messages: one lists possible causes, the other is the fixed notice for a calculation that cannot
 * be done. All texts are compared exactly, line breaks included.
 */
#include "core/checks.h"

#include <QTest>

#include <optional>

class ChecksTest : public QObject
{
    Q_OBJECT
private slots:
    void missingNumber_data();
    void missingNumber();
    void firstFailureOnly();
    void possibleCauses();
};

void ChecksTest::missingNumber_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("zeroRefused");
    QTest::addColumn<bool>("fails");
    // Empty or not a number always fails.
    QTest::newRow("empty") << "" << false << true;
    // Letters fail even though zero is allowed: the zero option has no bearing on text that is not
    // a number.
    QTest::newRow("letters") << "abc" << false << true;
    QTest::newRow("second comma") << "1,2,3" << false << true;
    QTest::newRow("lone comma") << "," << false << true;
    // Digits before the comma are not required.
    QTest::newRow("leading comma passes") << ",5" << false << false;
    // "0" is refused only as that exact text, and only where asked.
    QTest::newRow("zero allowed") << "0" << false << false;
    QTest::newRow("zero refused") << "0" << true << true;
    // The comparison is on the text, not the value: "00", "0,0", ",0" and " 0" are all zero yet
    // pass. A calculation that divides by the entry must therefore test the value itself.
    QTest::newRow("double zero passes") << "00" << true << false;
    QTest::newRow("zero comma zero passes") << "0,0" << true << false;
    QTest::newRow("comma zero passes") << ",0" << true << false;
    QTest::newRow("blank zero passes") << " 0" << true << false;
    QTest::newRow("number passes") << "7,82" << true << false;
}

void ChecksTest::missingNumber()
{
    QFETCH(QString, entry);
    QFETCH(bool, zeroRefused);
    QFETCH(bool, fails);
    const std::optional<Message> message =
        MissingNumberCheck(entry.toStdString(), "Bisogna indicare il calibro.",
                           zeroRefused ? ZeroText::Refused : ZeroText::Allowed);
    // QCOMPARE leaves the function when it fails, so the message is read below only if it really
    // exists.
    QCOMPARE(message.has_value(), fails);
    if (fails) {
        QCOMPARE(message->title, std::string("Manca Numero"));
        QCOMPARE(message->text, std::string("Bisogna indicare il calibro."));
        QCOMPARE(message->icon, Icon::Exclamation);
    }
}

// A calculation checks its entries in order and reports only the first failure, with the title
// that entry's check names.
void ChecksTest::firstFailureOnly()
{
    struct Entry
    {
        const char* text;
        const char* message;
        ZeroText zero;
        // Spelled out for each entry, although the check can also be called without a title and
        // then uses "Manca Numero".
        const char* title;
    };
    // The first entry is good and the other three are bad. The second must win: "0" is refused
    // there, and the later failures with their different text and title must not replace it.
    const Entry entries[] = {
        {"7,82", "Bisogna indicare il calibro.", ZeroText::Refused, "Manca Numero"},
        {"0", "Bisogna indicare il peso.", ZeroText::Refused, "Manca Numero"},
        {"", "Bisogna indicare la velocità iniziale.", ZeroText::Refused, "Manca Numero"},
        {"abc", "Bisogna indicare il passo.", ZeroText::Allowed, "Attenzione"},
    };
    std::optional<Message> first;
    for (const Entry& e : entries) {
        first = MissingNumberCheck(e.text, e.message, e.zero, e.title);
        // Stopping here is what keeps the first failure; going on would overwrite it with the next
        // entry's result.
        if (first)
            break;
    }
    QVERIFY(first);
    QCOMPARE(first->text, std::string("Bisogna indicare il peso."));

    // The loop never reaches the last entry, so its own title is checked separately.
    const auto step = MissingNumberCheck("abc", "Bisogna indicare il passo.", ZeroText::Allowed,
                                         "Attenzione");
    QVERIFY(step);
    QCOMPARE(step->title, std::string("Attenzione"));
}

void ChecksTest::possibleCauses()
{
    const Message box = PossibleCausesBox(
        {"La differenza tra la velocità iniziale e quella finale è troppo esigua per un corretto "
         "calcolo!",
         "Velocità iniziale in Fp/s Velocità finale in m/s"},
        Icon::Information, "Impossibile eseguire il calcolo in maniera corretta!");
    // The heading keeps its trailing space before the line break, and the causes follow in the
    // order given.
    QCOMPARE(box.text, std::string("Cause possibili: \r\nLa differenza tra la velocità iniziale e "
                                   "quella finale è troppo esigua per un corretto calcolo!\r\n"
                                   "Velocità iniziale in Fp/s Velocità finale in m/s"));
    // One heading and two causes make three parts; a line break after the last cause would make
    // four.
    QCOMPARE(QString::fromStdString(box.text).split(QStringLiteral("\r\n")).size(), 3);
    QCOMPARE(box.icon, Icon::Information);
    QCOMPARE(box.title, std::string("Impossibile eseguire il calcolo in maniera corretta!"));

    // The window and calculation tests expect this same message when a result goes beyond a
    // double.
    const Message d2 = CannotCalculate();
    // Describe takes an Effect, so the message is wrapped first; the output is the title in
    // brackets, the text, then the icon.
    QCOMPARE(Describe(Effect{d2}), std::string("[Dato inserito in maniera non corretta] Impossibile "
                                               "eseguire il calcolo con i dati inseriti. "
                                               "(exclamation)"));
}

QTEST_APPLESS_MAIN(ChecksTest)
#include "checks_test.moc"
