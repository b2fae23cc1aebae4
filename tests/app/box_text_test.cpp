#include <QTest>
class X : public QObject { Q_OBJECT };
QTEST_MAIN(X)
#include "box_text_test.moc"
