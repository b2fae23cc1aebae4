#include <QTest>
class X : public QObject { Q_OBJECT };
QTEST_MAIN(X)
#include "entry_box_test.moc"
