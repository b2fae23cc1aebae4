#include "database/field_values.h"

#include <QTest>

using namespace database;

class FieldValuesTest : public QObject
{
    Q_OBJECT
private slots:
    void valueForCell_data();
    void valueForCell();
};

void FieldValuesTest::valueForCell_data()
{
    QTest::addColumn<QString>("declared");
    QTest::addColumn<bool>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");    // what the list shows once stored; "(null)": missing
    QTest::addColumn<QString>("refusal");  // empty when stored
    // A text field keeps what is typed, blanks and a point included.
    QTest::newRow("text as typed") << "TEXT" << false << " 7.82 x " << " 7.82 x " << "";
    QTest::newRow("text that looks like a number") << "TEXT" << false << "0,40" << "0,40" << "";
    // The empty text is a missing value in every field, a number field included.
    QTest::newRow("empty text field") << "TEXT" << false << "" << "(null)" << "";
    QTest::newRow("empty number field") << "REAL" << false << "" << "(null)" << "";
    // Number fields read the text as the boxes do, and refuse a word.
    QTest::newRow("real with comma") << "REAL" << false << "41,50" << "41,5" << "";
    QTest::newRow("real refuses a word")
        << "REAL" << false << "tanta" << ""
        << "Il valore \"tanta\" non è un numero, come vuole il campo \"Dose\".";
    QTest::newRow("integer refuses a fraction")
        << "INTEGER" << false << "16,8" << ""
        << "Il valore \"16,8\" non è un numero intero, come vuole il campo \"Dose\".";
    // The record number is never changed, not even emptied.
    QTest::newRow("record number")
        << "INTEGER" << true << "7" << ""
        << "Il campo \"Dose\" è un contatore: il suo valore lo dà il database.";
    QTest::newRow("record number emptied")
        << "INTEGER" << true << "" << ""
        << "Il campo \"Dose\" è un contatore: il suo valore lo dà il database.";
}

void FieldValuesTest::valueForCell()
{
    QFETCH(QString, declared);
    QFETCH(bool, key);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, refusal);
    const Converted value = ValueForCell({"Dose", declared.toStdString(), key},
                                         typed.toStdString());
    QCOMPARE(QString::fromStdString(value.refusal), refusal);
    QCOMPARE(value.value.has_value(), refusal.isEmpty());
    if (value.value) {
        const auto text = ShownText(*value.value);
        QCOMPARE(text ? QString::fromStdString(*text) : QStringLiteral("(null)"), shown);
    }
}

QTEST_APPLESS_MAIN(FieldValuesTest)
#include "field_values_test.moc"
