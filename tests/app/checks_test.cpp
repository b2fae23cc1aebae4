/*
 * Gives Qt Test a runnable class that has no test slots.
 */
#include <QTest>
class X : public QObject { Q_OBJECT };
QTEST_MAIN(X)
#include "checks_test.moc"
