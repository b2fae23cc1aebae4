#include <QTest>
class X : public QObject { Q_OBJECT };
QTEST_MAIN(X)
#include "caption_button_test.moc"
