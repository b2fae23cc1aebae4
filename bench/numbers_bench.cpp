#include <QTest>
class NumbersBench : public QObject { Q_OBJECT };
QTEST_APPLESS_MAIN(NumbersBench)
#include "numbers_bench.moc"
