#include "database/field_values.h"

#include <QTest>

using namespace database;

class FieldValuesTest : public QObject
{
    Q_OBJECT
private slots:
    void affinity_data();
    void affinity();
    void storedValue_data();
    void storedValue();
};

void FieldValuesTest::affinity_data()
{
    QTest::addColumn<QString>("declared");
    QTest::addColumn<int>("affinity");
    // The file format's own order: INT before CHAR, and "POINT" holds INT.
    QTest::newRow("TEXT") << "TEXT" << int(FieldAffinity::Text);
    QTest::newRow("VARCHAR(50)") << "VARCHAR(50)" << int(FieldAffinity::Text);
    QTest::newRow("INTEGER") << "INTEGER" << int(FieldAffinity::Integer);
    QTest::newRow("CHARINT") << "CHARINT" << int(FieldAffinity::Integer);
    QTest::newRow("FLOATING POINT") << "FLOATING POINT" << int(FieldAffinity::Integer);
    QTest::newRow("real, lower case") << "real" << int(FieldAffinity::Real);
    QTest::newRow("DOUBLE") << "DOUBLE" << int(FieldAffinity::Real);
    QTest::newRow("DECIMAL(10,2)") << "DECIMAL(10,2)" << int(FieldAffinity::Numeric);
    QTest::newRow("no type") << "" << int(FieldAffinity::Untyped);
    QTest::newRow("BLOB") << "BLOB" << int(FieldAffinity::Untyped);
}

void FieldValuesTest::affinity()
{
    QFETCH(QString, declared);
    QFETCH(int, affinity);
    QCOMPARE(int(AffinityOf(declared.toStdString())), affinity);
}

void FieldValuesTest::storedValue_data()
{
    QTest::addColumn<int>("affinity");
    QTest::addColumn<bool>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");    // what the list shows once stored
    QTest::addColumn<QString>("refusal");  // empty when stored
    const int text = int(FieldAffinity::Text);
    const int integer = int(FieldAffinity::Integer);
    const int real = int(FieldAffinity::Real);
    const int numeric = int(FieldAffinity::Numeric);
    // A text field keeps what is typed, blanks and a point included.
    QTest::newRow("text as typed") << text << false << " 7.82 x " << " 7.82 x " << "";
    QTest::newRow("text that looks like a number") << text << false << "0,40" << "0,40" << "";
    // The empty text is a missing value in every field.
    QTest::newRow("empty text field") << text << false << "" << "" << "";
    QTest::newRow("empty number field") << real << false << "" << "" << "";
    // Number fields read the text with the program's rules and refuse anything else.
    QTest::newRow("real with comma") << real << false << "41,50" << "41,5" << "";
    QTest::newRow("real, point is grouping") << real << false << "1.234,5" << "1234,5" << "";
    QTest::newRow("real refuses a word")
        << real << false << "tanta" << ""
        << "\"tanta\" non è un numero: il campo \"Dose\" accetta solo numeri.";
    QTest::newRow("integer") << integer << false << "168" << "168" << "";
    QTest::newRow("integer refuses a fraction")
        << integer << false << "16,8" << ""
        << "\"16,8\" non è un numero intero: il campo \"Dose\" accetta solo numeri interi.";
    QTest::newRow("numeric whole") << numeric << false << "3,0" << "3" << "";
    QTest::newRow("numeric fraction") << numeric << false << "3,25" << "3,25" << "";
    // The record number is never changed.
    QTest::newRow("key")
        << integer << true << "7" << ""
        << "il campo \"Dose\" è il numero del record e non si può modificare.";
}

void FieldValuesTest::storedValue()
{
    QFETCH(int, affinity);
    QFETCH(bool, key);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, refusal);
    const FieldValue value =
        ValueForField("Dose", FieldAffinity(affinity), key, typed.toStdString());
    QCOMPARE(QString::fromStdString(value.refusal), refusal);
    QCOMPARE(value.value.has_value(), refusal.isEmpty());
    if (value.value)
        QCOMPARE(QString::fromStdString(ShownText(*value.value)), shown);
}

QTEST_APPLESS_MAIN(FieldValuesTest)
#include "field_values_test.moc"
