/*
 * Checks what the user sees in message boxes, what is sent when a window's image is printed, and
 * how a help icon leads to its window. The box tests open real modal boxes: InspectNextBox is
 * armed first, runs inside the box's own event loop, copies what it finds into a SeenBox and
 * presses a button, which lets the blocking show call return. Printing runs against recording
 * doubles, and the help icon against a small catalogue of two windows.
 */
#include "app/fonts.h"
#include "app/services/messages.h"
#include "app/services/printer.h"
#include "app/services/window_registry.h"
#include "app/widgets/help_icon.h"

#include "support/recording_services.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

class MessagesTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void messageBox_data();
    void messageBox();
    void yesNoDefaultsToYes();
    void printWindowImage();
    void helpIcon();
};

void MessagesTest::initTestCase()
{
    RegisterFontSubstitutions();
    // The caption "Sì" expected of the Yes button comes from these translations.
    InstallItalianTranslations();
}

namespace {

// Looks at the box that ShowMessage opens, then presses one of its buttons.
struct SeenBox
{
    // The values are copies, because they are compared after show has returned and the box has
    // been closed.
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QString defaultButton;
    Qt::WindowModality modality = Qt::NonModal;
};

// Call this before the blocking show. The zero timer cannot fire until an event loop runs, and the
// next one to run is that of the box. The caller's seen is held by reference and must live until
// then.
void InspectNextBox(SeenBox& seen, QMessageBox::StandardButton press)
{
    QTimer::singleShot(0, [&seen, press] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.modality = box->windowModality();
        // Button texts carry "&" as the mark of the shortcut letter; without it the captions
        // compare as the user reads them.
        for (QAbstractButton* b : box->buttons())
            seen.buttons << b->text().remove(QLatin1Char('&'));
        if (box->defaultButton())
            seen.defaultButton = box->defaultButton()->text().remove(QLatin1Char('&'));
        // The click closes the box and decides the answer that show returns. The button must be
        // one the box has, or button() gives nullptr.
        box->button(press)->click();
    });
}

} // namespace

void MessagesTest::messageBox_data()
{
    QTest::addColumn<QString>("title");
    // The icons travel through the table as int; messageBox casts this one back to Icon.
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("shownTitle");
    QTest::addColumn<int>("shownIcon");
    QTest::newRow("own title") << "Manca Numero" << int(Icon::Exclamation) << "Manca Numero"
                               << int(QMessageBox::Warning);
    QTest::newRow("no title shows the product") << "" << int(Icon::None) << "Pendravo"
                                                << int(QMessageBox::NoIcon);
    QTest::newRow("information") << "T" << int(Icon::Information) << "T"
                                 << int(QMessageBox::Information);
    QTest::newRow("critical") << "T" << int(Icon::Critical) << "T" << int(QMessageBox::Critical);
    QTest::newRow("question") << "T" << int(Icon::Question) << "T" << int(QMessageBox::Question);
}

void MessagesTest::messageBox()
{
    QFETCH(QString, title);
    QFETCH(int, icon);
    QFETCH(QString, shownTitle);
    QFETCH(int, shownIcon);
    SystemMessages messages;
    SeenBox seen;
    InspectNextBox(seen, QMessageBox::Ok);
    const Answer answer = messages.show(
        {title.toStdString(), "Cause possibili: \r\nPrima  causa\r\nSeconda", Icon(icon)});
    QCOMPARE(answer, Answer::Ok);
    QCOMPARE(seen.title, shownTitle);
    QCOMPARE(int(seen.icon), shownIcon);
    // CR LF becomes a plain LF, while the blank before the first break and the double blank inside
    // the second line are kept.
    QCOMPARE(seen.text, QStringLiteral("Cause possibili: \nPrima  causa\nSeconda"));
    QCOMPARE(seen.buttons, QStringList{QStringLiteral("OK")});
    QCOMPARE(seen.modality, Qt::ApplicationModal);
}

void MessagesTest::yesNoDefaultsToYes()
{
    SystemMessages messages;
    SeenBox seen;
    // Pressing No while Yes is the default shows that the answer follows the button pressed.
    InspectNextBox(seen, QMessageBox::No);
    const Message question{"", "Vuoi terminare il programma ?", Icon::None};
    QCOMPARE(messages.show(question, Buttons::YesNo), Answer::No);
    QCOMPARE(seen.title, QStringLiteral("Pendravo"));
    QCOMPARE(seen.defaultButton, QStringLiteral("Sì"));
    // This is checked before the second box, because InspectNextBox appends to the list and would
    // bring it to four.
    QCOMPARE(seen.buttons.size(), 2);

    InspectNextBox(seen, QMessageBox::Yes);
    QCOMPARE(messages.show(question, Buttons::YesNo), Answer::Yes);
}

// The window as shown goes to the printer at once; without a printer the user is told why and
// the window stays as it was.
void MessagesTest::printWindowImage()
{
    QWidget window;
    window.resize(120, 80);
    window.show();
    RecordingMessages messages;
    RecordingPrinter printer;
    PrintWindowImage(window, printer, messages);
    QCOMPARE(printer.images.size(), std::size_t(1));
    // The image is in device pixels: at a ratio of 2 a window of 120 x 80 gives 240 x 160.
    QCOMPARE(printer.images.front().size(), window.size() * window.devicePixelRatio());
    QVERIFY(messages.shown.empty());

    // The second attempt must leave the image count at one and produce a message instead.
    printer.available = false;
    PrintWindowImage(window, printer, messages);
    QCOMPARE(printer.images.size(), std::size_t(1));
    QCOMPARE(messages.lines(),
             QStringList{QStringLiteral("[Stampa] Impossibile stampare: nessuna stampante "
                                        "predefinita è installata. (exclamation)")});
}

// A help icon takes its tooltip and target from the table, and a click opens the target.
void MessagesTest::helpIcon()
{
    int quits = 0;
    WindowRegistry windows([&quits] { ++quits; });
    windows.setCatalogue({
        {"Traiettoria", Placement::centred(), [] {
             // Nothing here tells the icon its target. It is found through the object names, so
             // these and the kind "aiutotraiet" have to match the table.
             auto* w = new QWidget;
             w->setObjectName(QStringLiteral("Traiettoria"));
             auto* icon = new HelpIcon(w);
             icon->setObjectName(QStringLiteral("Image2"));
             icon->setGeometry(10, 10, 24, 24);
             return w;
         }},
        {"aiutotraiet", Placement::systemDefault(), [] { return new QWidget; }},
    });
    QWidget* window = windows.open("Traiettoria");
    // The icons are looked up among the window's children, so the window has to be built first.
    ConnectHelpIcons(*window, windows);
    auto* icon = window->findChild<HelpIcon*>(QStringLiteral("Image2"));
    QCOMPARE(icon->toolTip(), QStringLiteral("Cliccare per informazioni"));
    // BitmapCursor means that the icon sets a picture of its own instead of a standard shape.
    QVERIFY(icon->cursor().shape() == Qt::BitmapCursor);
    QTest::mouseClick(icon, Qt::LeftButton);
    QVERIFY(windows.find("aiutotraiet") && windows.find("aiutotraiet")->isVisible());
    // The help opens beside its window and does not replace it, so no quit is counted either.
    QVERIFY(window->isVisible());
    QCOMPARE(quits, 0);
}

QTEST_MAIN(MessagesTest)
#include "messages_test.moc"
