/*
 * Writes texts into line edits, labels and a hidden box and checks what they show once the "mask"
 * property has been applied. init gives each test a fresh parent window; the tests add their boxes
 * to it, and those with line edits call InstallMasks on the window before writing. From then on
 * SetBoxText and typing both end in rendered text, which is read back through text(), TextOf or
 * BoxText. ApplyEffects runs the same writes from a list, mixed with messages.
 */
#include "app/widgets/box_text.h"
#include "app/widgets/hidden_value_box.h"

#include "support/recording_services.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

class BoxTextTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void selfFormatting_data();
    void selfFormatting();
    void formatsInsideTheWrite();
    void sameTextRaisesNoChange();
    void initialTextsStay();
    void maskedLabel();
    void hiddenValueBox();
    void applyEffectsInOrder();

private:
    QLineEdit* addBox(const char* name, const char* mask, const QString& initial = {});

    // Owned by the fixture: created in init, deleted in cleanup, and parent of the boxes.
    QWidget* m_window = nullptr;
};

void BoxTextTest::init()
{
    m_window = new QWidget;
    m_window->setObjectName(QStringLiteral("prova"));
}

void BoxTextTest::cleanup()
{
    // The child boxes go with their parent, so no test deletes one itself.
    delete m_window;
    m_window = nullptr;
}

QLineEdit* BoxTextTest::addBox(const char* name, const char* mask, const QString& initial)
{
    // Boxes must be children of the window, because InstallMasks is handed the window and not the
    // box.
    auto* box = new QLineEdit(m_window);
    box->setObjectName(QString::fromLatin1(name));
    // A null mask leaves the property unset, which is how a test gets a box without formatting.
    if (mask)
        box->setProperty("mask", QString::fromLatin1(mask));
    box->setText(initial);
    return box;
}

void BoxTextTest::selfFormatting_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("shown");
    QTest::newRow("coefficient K") << "0.00000" << "0,0008612" << "0,00086";
    QTest::newRow("grouped rendering stays") << "###,##0.000" << "1.234,500" << "1.234,500";
    // 0,3 rounds to 0, and a mask made of # places alone shows nothing for zero.
    QTest::newRow("0,3 through ###,### empties") << "###,###" << "0,3" << "";
    QTest::newRow("message stays") << "0.000" << "Errore" << "Errore";
    QTest::newRow("clearing stays empty") << "0.000" << "" << "";
    // The mask begins with a blank and the minus goes before it, giving "- 5,00".
    QTest::newRow("negative with blank") << " ###,##0.00" << "-5" << "- 5,00";
}

void BoxTextTest::selfFormatting()
{
    QFETCH(QString, mask);
    QFETCH(QString, written);
    QFETCH(QString, shown);
    // The box starts with "9" so that the row writing an empty text is a real change.
    QLineEdit* box = addBox("coe", nullptr, QStringLiteral("9"));
    box->setProperty("mask", mask);
    InstallMasks(*m_window);
    SetBoxText(box, written);
    QCOMPARE(box->text(), shown);
}

// A step that reads the box right after writing it gets the rounded value.
void BoxTextTest::formatsInsideTheWrite()
{
    QLineEdit* box = addBox("cok", "0.00000");
    InstallMasks(*m_window);
    SetBoxText(box, QStringLiteral("0,0008612"));
    QCOMPARE(TextOf(box), std::string("0,00086"));

    // Typing into an editable masked box formats too.
    box->clear();
    // One key is enough: the change it causes runs the mask, so "2" becomes "2,00000" at once.
    QTest::keyClicks(box, QStringLiteral("2"));
    QCOMPARE(box->text(), QStringLiteral("2,00000"));
}

void BoxTextTest::sameTextRaisesNoChange()
{
    QLineEdit* box = addBox("coae", "0.0000");
    InstallMasks(*m_window);
    // The spy starts after InstallMasks, so it counts just the writes below.
    QSignalSpy changes(box, &QLineEdit::textChanged);
    SetBoxText(box, QStringLiteral("0,25"));
    QCOMPARE(changes.count(), 2); // the written text, then its rendering
    QCOMPARE(box->text(), QStringLiteral("0,2500"));
    // The box holds "0,2500" by now, so "0,25" differs from it and again raises two signals: 2 + 2
    // = 4.
    SetBoxText(box, QStringLiteral("0,25"));
    QCOMPARE(changes.count(), 4);
    SetBoxText(box, QStringLiteral("0,2500"));
    QCOMPARE(changes.count(), 4); // same text: no change, no pass
}

void BoxTextTest::initialTextsStay()
{
    // Nine decimals under a five-decimal mask: installing the masks must not render text that is
    // already there.
    QLineEdit* box = addBox("Text1", "0.00000", QStringLiteral("0,123456789"));
    InstallMasks(*m_window);
    QCOMPARE(box->text(), QStringLiteral("0,123456789"));
}

void BoxTextTest::maskedLabel()
{
    auto* label = new QLabel(m_window);
    label->setObjectName(QStringLiteral("Label25"));
    label->setProperty("mask", QStringLiteral("###,###"));
    // No InstallMasks here: for a label, SetBoxText applies the mask by itself.
    SetBoxText(label, QStringLiteral("150,4"));
    QCOMPARE(BoxText(label), QStringLiteral("150"));
    SetBoxText(label, QStringLiteral("( 100 iarde )"));
    QCOMPARE(BoxText(label), QStringLiteral("( 100 iarde )"));

    auto* plain = new QLabel(m_window);
    SetBoxText(plain, QStringLiteral("0,3"));
    QCOMPARE(BoxText(plain), QStringLiteral("0,3"));
}

// A hidden box is a real box: written, read and formatted like any other, never shown.
void BoxTextTest::hiddenValueBox()
{
    auto* hidden = new HiddenValueBox(m_window);
    hidden->setObjectName(QStringLiteral("Text3"));
    hidden->setProperty("mask", QStringLiteral("###,##0.000"));
    hidden->setText(QStringLiteral("Text1"));
    InstallMasks(*m_window);
    // Showing a parent normally shows its children too, so the visibility check needs this call
    // first.
    m_window->show();
    QVERIFY(!hidden->isVisible());
    QCOMPARE(TextOf(hidden), std::string("Text1"));
    SetBoxText(hidden, QStringLiteral("0,9"));
    QCOMPARE(TextOf(hidden), std::string("0,900"));
}

void BoxTextTest::applyEffectsInOrder()
{
    QLineEdit* first = addBox("coae", "0.0000");
    QLineEdit* second = addBox("cb", nullptr);
    InstallMasks(*m_window);
    RecordingMessages messages;
    // A later write sees the earlier one already rendered; messages come in their place.
    ApplyEffects(*m_window,
                 {SetText{"coae", "0,31234"}, Message{"Attenzione", "Primo", Icon::Exclamation},
                  SetText{"cb", "x"}, SetText{"coae", ""}},
                 messages);
    // The last effect clears the box again, so the rendering of 0,31234 must not survive.
    QCOMPARE(first->text(), QString());
    QCOMPARE(second->text(), QStringLiteral("x"));
    QCOMPARE(messages.lines(), QStringList{QStringLiteral("[Attenzione] Primo (exclamation)")});
}

// Creates the QApplication that widgets need before the first one is built.
QTEST_MAIN(BoxTextTest)
#include "box_text_test.moc"
