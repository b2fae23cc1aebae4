#include <QTest>
class X : public QObject { Q_OBJECT };
QTEST_MAIN(X)
#include "window_registry_test.moc"
