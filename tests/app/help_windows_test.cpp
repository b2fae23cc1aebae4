/*
 * Opens the help and information windows through the application's own catalogue and checks their
 * captions, sizes, texts, topic switching and closing. init builds a new WindowTestBed and fills
 * it with the catalogue for each test, so no topic choice carries over. Widgets are reached by
 * object name: a click on a Topic label shows its Frame, hides the one shown before and removes
 * the Prompt, either by hiding it or by emptying it. Tests open windows by kind and use find to
 * see whether one is still open.
 */
#include "app/help/help_pages.h"
#include "app/help/help_window.h"
#include "app/help/info_windows.h"
#include "app/help/pictures.h"
#include "app/widgets/help_targets.h"
#include "app/window_catalogue.h"
#include "support/window_test_bed.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

// The texts below are compared character for character, so their spelling, capitals and repeated
// blanks are part of what is expected.
const QString Prompt1 = QStringLiteral("Scegliere l'argomento che interessa");
const QString Prompt2 = QStringLiteral("Scegliere l'argomento desiderato");
// The leading blanks belong to the text and must not be trimmed.
const QString Prompt3 = QStringLiteral("                  SCEGLIERE L'ARGOMENTO DESIDERATO");
// The three warnings differ in small ways: this one has a single blank after the colon, the second
// has two, and the third has two and a lower-case "nell'". Merging them would break the rows that
// tell them apart.
const QString Importante1 = QStringLiteral(
    "IMPORTANTE: Nell'immisione dei dati le migliaia NON vanno separate con nessun simbolo,  per i "
    "decimali si può usare sia la virgola che il punto");
const QString Importante2 = QStringLiteral(
    "IMPORTANTE:  Nell'immisione dei dati le migliaia NON vanno separate con nessun simbolo,  per i "
    "decimali si può usare sia la virgola che il punto");
const QString Importante3 = QStringLiteral(
    "IMPORTANTE:  nell'immisione dei dati le migliaia NON vanno separate con nessun simbolo,  per i "
    "decimali si può usare sia la virgola che il punto");

// The search goes through all levels and gives null when no label has the name. Callers rely on
// that null, both to see that a window has no prompt and to find the end of numbered labels.
QLabel* Label(QWidget* window, const QString& name)
{
    return window->findChild<QLabel*>(name);
}

void Click(QWidget* widget)
{
    // On a null widget this records a failure and leaves Click, but the calling test carries on
    // with its next line.
    QVERIFY(widget);
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// The text frames of the window that are visible, by name.
QStringList VisibleFrames(QWidget* window)
{
    QStringList visible;
    // Only direct children are looked at, so a frame nested in another would not be listed. Frame5
    // is left out because it is not the text of a topic. isVisible also depends on the window, so
    // a window that is not shown gives an empty list.
    for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->objectName().startsWith(QLatin1String("Frame")) &&
            child->objectName() != QLatin1String("Frame5") && child->isVisible())
            visible << child->objectName();
    }
    return visible;
}

// Every label text of the window, shown or not.
QStringList Texts(QWidget* window)
{
    QStringList texts;
    // Hidden labels are included, which lets a test check the text of a topic without clicking on
    // it.
    for (QLabel* label : window->findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

} // namespace

class HelpWindowsTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void opensWithItsLayout_data();
    void opensWithItsLayout();
    void titleAndPromptLook_data();
    void titleAndPromptLook();
    void topicShowsOnlyItsFrame_data();
    void topicShowsOnlyItsFrame();
    void promptStaysAway();
    void oneTopicShowsFromCreation();
    void tableTopicOpensTableHelp();
    void trajectoryBullets();
    void otherBulletsDoNothing();
    void reopenKeepsTopicCloseForgetsIt();
    void esciCloses();
    void helpIconsOpenHelpWindows();
    void mainMenuOpensThem_data();
    void mainMenuOpensThem();
    void quickBarOpensGeneralNotes();
    void quotedLinesVerbatim_data();
    void quotedLinesVerbatim();
    void textsFitTheirFrames();
    void informationWindows_data();
    void informationWindows();
    void windowFlags();
    void palliniClosesByTitleBar();
    void leadShotTable();

private:
    // Holds the window manager and the context for one test. Pointers got from open or find belong
    // to this bed and must not be kept beyond the test.
    std::unique_ptr<WindowTestBed> m_bed;
};

void HelpWindowsTest::init()
{
    m_bed = std::make_unique<WindowTestBed>();
    // The catalogue is built from the bed's context, so the bed has to exist first.
    m_bed->add(BuildCatalogue(m_bed->context));
}

void HelpWindowsTest::cleanup()
{
    // Tears the windows down at the end of the test and not at the next init, so the last test is
    // cleared up too.
    m_bed.reset();
}

void HelpWindowsTest::opensWithItsLayout_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("prompt");
    // A row leaves the prompt or the warning empty when the window has no such text.
    QTest::addColumn<QString>("importante");
    QTest::addColumn<int>("topics");

    // The kind also serves as the row name, so a failure names its window. The strings go through
    // fromUtf8 because several contain accented letters.
    const auto row = [](const char* kind, const char* caption, int w, int h, const char* title,
                        const QString& prompt, const QString& importante, int topics) {
        QTest::newRow(kind) << QString::fromUtf8(kind) << QString::fromUtf8(caption)
                            << QSize(tw(w), tw(h)) << QString::fromUtf8(title) << prompt
                            << importante << topics;
    };
    row("aiutoconvers", "Help conversioni unità di misura", 11115, 5670,
        "CONVERSIONI UNITA' DI MISURA", {}, Importante1, 1);
    row("aiutocalcenergia", "Help calcolo dell'energia By KVT", 10320, 5265,
        "CALCOLO DELL'ENERGIA DI UN PROIETTILE", Prompt3, Importante1, 2);
    row("aiutopenetraz", "Help penetrazione", 11040, 7725,
        "Penetrazione nei vari materiali ( per carabina e pistola)", Prompt2, Importante2, 3);
    row("aiutoarresto", "Help potere d'arresto By KVT", 10470, 7605,
        "Calcolo del potere d'arresto di un proiettile", Prompt2, Importante2, 3);
    row("aiutolungcanna", "Help variazione  lunghezza canna", 10425, 6690,
        "VARIAZIONE LUNGHEZZA CANNA", {}, Importante1, 1);
    row("Aiutogittmax", "Hel Gittata massima", 11235, 4410, "GITTATA MASSIMA DI UN PROIETTILE",
        {}, Importante1, 1);
    row("aiutocoeff", "Help coefficienti", 10500, 8565,
        "Calcolo dei coefficenti di un proiettile", Prompt2, Importante1, 2);
    // Six topics but fewer texts to switch between: Topic5 opens the table help as a window of its
    // own.
    row("aiutotraiet", "Help Calocolo della traiettoria", 10650, 8235,
        "CALCOLO DELLA TRAIETTORIA DI UN PROIETTILE", Prompt1, Importante2, 6);
    // There is no topic label here, yet one text frame is expected, because the final check allows
    // zero frames only for more than one topic.
    row("aiutabella", "Help Lettura tabella", 11745, 10140,
        "LETTURA DELLE COLONNE DELLA TABELLA CALCOLATA", {}, {}, 0);
    row("Aiutocomparazione", "Help calcoli comparativi", 10350, 6495,
        "Calcolo comparativo tra due proiettili ", {}, Importante2, 1);
    row("aiutominuto", "Help Calcolo minuto d'angolo", 11115, 7035, "CALCOLO DEL MINUTO D'ANGOLO",
        Prompt3, Importante3, 3);
    row("aiutodot", "Help Mil Dot", 10965, 8010,
        "CALCOLO DELLA DISTANZA DI UN BERSAGLIO CON RETICOLO Mil - DOT", Prompt3, Importante2, 2);
    row("aiutodatabase", "Help Uso del database", 10695, 6855,
        "DATABASE CARTUCCE (Carabina - Pistola)", Prompt3, {}, 4);
    row("aiutodatabasecomp", "Help database per calcoli comparativi", 9285, 5160,
        "DATABASE CARTUCCE PER CALCOLI COMPARATIVI", {}, {}, 1);
    row("aiutogestionedb", "Help Gestione database", 11115, 7245, "GESTIONE DEI DATABASE", {}, {},
        1);
    row("aiutopalle", "Aiuto database diametri", 11490, 4095, "Database diametri cartucce", {}, {},
        1);
    row("aiutoricarica", "Help database ricarica", 11310, 5415,
        "DATABASE PERSONALE DELLE DOSI DI RICARICA", {}, {}, 1);
}

void HelpWindowsTest::opensWithItsLayout()
{
    QFETCH(QString, kind);
    QFETCH(QString, caption);
    QFETCH(QSize, client);
    QFETCH(QString, title);
    QFETCH(QString, prompt);
    QFETCH(QString, importante);
    QFETCH(int, topics);

    // The window is opened by its kind, the same key that the menus and help icons lead to.
    QWidget* window = m_bed->windows.open(kind);
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->windowTitle(), caption);
    QCOMPARE(window->size(), client);
    QCOMPARE(Label(window, "Title")->text(), title);
    // As plain text, characters such as < or & in a caption are shown as they stand and are not
    // read as markup.
    QCOMPARE(Label(window, "Title")->textFormat(), Qt::PlainText);
    QLabel* promptLabel = Label(window, "Prompt");
    // An absent label counts as empty text, so one comparison covers windows with a prompt and
    // windows without.
    QCOMPARE(promptLabel ? promptLabel->text() : QString(), prompt);
    if (promptLabel)
        QVERIFY(promptLabel->isVisible());
    QLabel* importanteLabel = Label(window, "Importante");
    QCOMPARE(importanteLabel ? importanteLabel->text() : QString(), importante);
    int found = 0;
    // Counting stops at the first number with no label, so topics must be numbered from 1 without
    // gaps. For aiutopenetraz, Topic1 to Topic3 are found, Topic4 is null, and the count is 3.
    while (Label(window, QStringLiteral("Topic%1").arg(found + 1)))
        ++found;
    QCOMPARE(found, topics);
    auto* esci = window->findChild<QPushButton*>("Command1");
    QVERIFY(esci && esci->text() == QStringLiteral("Esci"));
    // Several topics: every text hidden at first; one topic: its text shows at once.
    QCOMPARE(VisibleFrames(window).size(), topics > 1 ? 0 : 1);
}

void HelpWindowsTest::titleAndPromptLook_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QColor>("titleColour");
    // Sizes are fractional points such as 8.25, so they are held as double and read with
    // pointSizeF; pointSize would lose the fraction.
    QTest::addColumn<double>("titlePoints");
    QTest::addColumn<double>("promptPoints"); // 0: no prompt

    QTest::newRow("green") << "aiutotraiet" << QColor(0, 128, 0) << 8.25 << 9.75;
    QTest::newRow("dark green") << "aiutoarresto" << QColor(0, 64, 0) << 9.75 << 9.75;
    QTest::newRow("dark green small") << "aiutodatabase" << QColor(0, 64, 0) << 8.25 << 8.25;
    QTest::newRow("prompt with blanks") << "aiutocalcenergia" << QColor(0, 128, 0) << 8.25 << 8.25;
    // The zero stands for a window with no prompt label, which the test turns into 0.0 as well.
    QTest::newRow("one topic") << "aiutopalle" << QColor(0, 64, 0) << 9.75 << 0.0;
}

void HelpWindowsTest::titleAndPromptLook()
{
    QFETCH(QString, kind);
    QFETCH(QColor, titleColour);
    QFETCH(double, titlePoints);
    QFETCH(double, promptPoints);

    QWidget* window = m_bed->windows.open(kind);
    QLabel* title = Label(window, "Title");
    // The colours are read from the palette, so a window coloured through a style sheet alone
    // would not pass.
    QCOMPARE(title->palette().color(QPalette::WindowText), titleColour);
    QCOMPARE(title->font().pointSizeF(), titlePoints);
    QVERIFY(title->font().bold());
    QLabel* prompt = Label(window, "Prompt");
    // The null check comes first because windows with a single topic may have no prompt.
    QCOMPARE(prompt ? prompt->font().pointSizeF() : 0.0, promptPoints);
    if (prompt)
        QCOMPARE(prompt->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QCOMPARE(window->palette().color(QPalette::Window), QColor(217, 226, 227));
    // Frame5 has its own background, different from that of the window behind it.
    QCOMPARE(window->findChild<QWidget*>("Frame5")->palette().color(QPalette::Window),
             QColor(182, 201, 191));
}

void HelpWindowsTest::topicShowsOnlyItsFrame_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<bool>("promptHidden"); // else emptied

    // In this window and the next three the topic and frame numbers agree, and the prompt label is
    // hidden. From aiutotraiet on, the prompt stays visible but loses its text.
    QTest::newRow("aiutocalcenergia 1") << "aiutocalcenergia" << 1 << "Frame1" << true;
    QTest::newRow("aiutocalcenergia 2") << "aiutocalcenergia" << 2 << "Frame2" << true;
    QTest::newRow("aiutopenetraz 1") << "aiutopenetraz" << 1 << "Frame1" << true;
    QTest::newRow("aiutopenetraz 2") << "aiutopenetraz" << 2 << "Frame2" << true;
    QTest::newRow("aiutopenetraz 3") << "aiutopenetraz" << 3 << "Frame3" << true;
    QTest::newRow("aiutoarresto 1") << "aiutoarresto" << 1 << "Frame1" << true;
    QTest::newRow("aiutoarresto 2") << "aiutoarresto" << 2 << "Frame2" << true;
    QTest::newRow("aiutoarresto 3") << "aiutoarresto" << 3 << "Frame3" << true;
    QTest::newRow("aiutocoeff 1") << "aiutocoeff" << 1 << "Frame1" << true;
    QTest::newRow("aiutocoeff 2") << "aiutocoeff" << 2 << "Frame2" << true;
    QTest::newRow("aiutotraiet dati") << "aiutotraiet" << 1 << "Frame1" << false;
    QTest::newRow("aiutotraiet tabella") << "aiutotraiet" << 2 << "Frame2" << false;
    QTest::newRow("aiutotraiet vento") << "aiutotraiet" << 3 << "Frame3" << false;
    // Topic and frame numbers part here: topic 4 shows Frame6 and topic 6 shows Frame4. Topic 5
    // has no row because it opens another window.
    QTest::newRow("aiutotraiet azzeramento") << "aiutotraiet" << 4 << "Frame6" << false;
    QTest::newRow("aiutotraiet unità") << "aiutotraiet" << 6 << "Frame4" << false;
    QTest::newRow("aiutominuto dati") << "aiutominuto" << 1 << "Frame1" << false;
    // The last two topics are crossed: the second shows Frame3 and the third Frame2.
    QTest::newRow("aiutominuto click") << "aiutominuto" << 2 << "Frame3" << false;
    QTest::newRow("aiutominuto moa") << "aiutominuto" << 3 << "Frame2" << false;
    // The two frames are swapped against their topics.
    QTest::newRow("aiutodot dati") << "aiutodot" << 1 << "Frame2" << false;
    QTest::newRow("aiutodot mil dot") << "aiutodot" << 2 << "Frame1" << false;
    // The first two topics are swapped as well, while 3 and 4 match their frames.
    QTest::newRow("aiutodatabase ricerca") << "aiutodatabase" << 1 << "Frame2" << false;
    QTest::newRow("aiutodatabase modifica") << "aiutodatabase" << 2 << "Frame1" << false;
    QTest::newRow("aiutodatabase unità") << "aiutodatabase" << 3 << "Frame3" << false;
    QTest::newRow("aiutodatabase note") << "aiutodatabase" << 4 << "Frame4" << false;
}

void HelpWindowsTest::topicShowsOnlyItsFrame()
{
    QFETCH(QString, kind);
    QFETCH(int, topic);
    QFETCH(QString, frame);
    QFETCH(bool, promptHidden);

    QWidget* window = m_bed->windows.open(kind);
    // Another topic first, so the click has something to hide.
    const int other = topic == 1 ? 2 : 1;
    // For topic 3, topic 1 is opened first, so Frame1 must be gone when Frame3 shows. For topic 1
    // the first click goes to topic 2, which every window in the table has.
    Click(Label(window, QStringLiteral("Topic%1").arg(other)));
    Click(Label(window, QStringLiteral("Topic%1").arg(topic)));
    // Comparing the whole list checks two things at once: the wanted frame is visible and no other
    // one is.
    QCOMPARE(VisibleFrames(window), QStringList{frame});
    QLabel* prompt = Label(window, "Prompt");
    // The two ways of removing the prompt exclude each other. In aiutocoeff the label is hidden
    // but keeps its text; in aiutotraiet it stays visible with an empty text. A window that did
    // both, or neither, would fail one of these two checks.
    QCOMPARE(prompt->isVisible(), !promptHidden);
    QCOMPARE(prompt->text().isEmpty(), !promptHidden);
    // The same topic again changes nothing.
    Click(Label(window, QStringLiteral("Topic%1").arg(topic)));
    QCOMPARE(VisibleFrames(window), QStringList{frame});
}

void HelpWindowsTest::promptStaysAway()
{
    QWidget* window = m_bed->windows.open("aiutocoeff");
    QLabel* prompt = Label(window, "Prompt");
    // Makes sure the prompt was there to begin with, or the later checks would prove nothing.
    QVERIFY(prompt->isVisible());
    Click(Label(window, "Topic2"));
    QVERIFY(!prompt->isVisible());
    // Going to the other topic and back checks that hiding is not a toggle: the third click must
    // not bring the prompt back.
    Click(Label(window, "Topic1"));
    Click(Label(window, "Topic2"));
    QVERIFY(!prompt->isVisible());
    QCOMPARE(VisibleFrames(window), QStringList{"Frame2"});
}

void HelpWindowsTest::oneTopicShowsFromCreation()
{
    QWidget* window = m_bed->windows.open("aiutoconvers");
    // With a single topic there is nothing to choose, so its text shows without a click.
    QCOMPARE(VisibleFrames(window), QStringList{"Frame1"});
    QLabel* topic = Label(window, "Topic1");
    // Qt reports BitmapCursor for a cursor made from a picture, so this tells it from the standard
    // shapes.
    QCOMPARE(topic->cursor().shape(), Qt::BitmapCursor);
    Click(topic);
    // Neither the caption nor its picture may hide the only text, so the frame list is the same
    // after both clicks.
    Click(Label(window, "Bullet1"));
    QCOMPARE(VisibleFrames(window), QStringList{"Frame1"});
    QCOMPARE(m_bed->windows.kinds().contains("aiutoconvers"), true);
}

void HelpWindowsTest::tableTopicOpensTableHelp()
{
    QWidget* window = m_bed->windows.open("aiutotraiet");
    // This first click puts Frame4 on screen, which makes it possible to see that opening the
    // table help leaves the current topic alone.
    Click(Label(window, "Topic6")); // "Nota sulle unità di misura"
    QCOMPARE(Label(window, "Topic5")->text(), QStringLiteral("Lettura della tabella"));
    Click(Label(window, "Topic5"));
    // The test itself has not opened this window, so finding it proves that the click did.
    QWidget* table = m_bed->windows.find("aiutabella");
    QVERIFY(table && table->isVisible());
    QCOMPARE(VisibleFrames(window), QStringList{"Frame4"});
    QVERIFY(Label(window, "Prompt")->text().isEmpty());
    // Closing the trajectory help leaves the table help open.
    m_bed->windows.close("aiutotraiet");
    QVERIFY(m_bed->windows.find("aiutabella"));
}

void HelpWindowsTest::trajectoryBullets()
{
    // The order of the clicks matters here: the prompt can show that a picture does nothing only
    // while it still has its text, so Bullet4 comes first.
    QWidget* window = m_bed->windows.open("aiutotraiet");
    QLabel* prompt = Label(window, "Prompt");

    // "Distanza di azzeramento": its picture does nothing at all.
    Click(Label(window, "Bullet4"));
    QCOMPARE(prompt->text(), Prompt1);
    QVERIFY(VisibleFrames(window).isEmpty());

    // "Lettura della tabella" and "Nota sulle unità di misura": the prompt goes, nothing else.
    Click(Label(window, "Bullet6"));
    QVERIFY(prompt->text().isEmpty());
    QVERIFY(VisibleFrames(window).isEmpty());
    // The prompt is empty already, so this click is checked for what it must not do: open the
    // table help, as the label Topic5 does, or show a frame.
    Click(Label(window, "Bullet5"));
    QVERIFY(!m_bed->windows.find("aiutabella"));
    QVERIFY(VisibleFrames(window).isEmpty());

    // The first three act as their labels.
    Click(Label(window, "Topic6"));
    // Topic6 has just shown Frame4, so this picture has to hide a frame as well as show its own.
    Click(Label(window, "Bullet1"));
    QCOMPARE(VisibleFrames(window), QStringList{"Frame1"});
    Click(Label(window, "Bullet2"));
    QCOMPARE(VisibleFrames(window), QStringList{"Frame2"});
    Click(Label(window, "Bullet3"));
    QCOMPARE(VisibleFrames(window), QStringList{"Frame3"});
    // The same picture as at the start, now with a topic open: Frame3 must stay.
    Click(Label(window, "Bullet4"));
    QCOMPARE(VisibleFrames(window), QStringList{"Frame3"});
}

void HelpWindowsTest::otherBulletsDoNothing()
{
    for (const char* kind : {"aiutocoeff", "aiutominuto", "aiutodatabase"}) {
        QWidget* window = m_bed->windows.open(kind);
        // The prompt is noted before the clicks, so the comparison works whichever prompt text the
        // window has.
        const QString prompt = Label(window, "Prompt")->text();
        // Goes through the pictures by number until there is none left. The checks come after the
        // loop, so one click with an effect is enough to fail the window.
        for (int i = 1; Label(window, QStringLiteral("Bullet%1").arg(i)); ++i)
            Click(Label(window, QStringLiteral("Bullet%1").arg(i)));
        QVERIFY2(VisibleFrames(window).isEmpty(), kind);
        QCOMPARE(Label(window, "Prompt")->text(), prompt);
        QVERIFY(Label(window, "Prompt")->isVisible());
    }
}

void HelpWindowsTest::reopenKeepsTopicCloseForgetsIt()
{
    QWidget* window = m_bed->windows.open("aiutominuto");
    Click(Label(window, "Topic3"));
    // Opening a kind that is already open gives back the same window, so the chosen topic is kept.
    QCOMPARE(m_bed->windows.open("aiutominuto"), window);
    QCOMPARE(VisibleFrames(window), QStringList{"Frame2"});
    m_bed->windows.close("aiutominuto");
    // The pointer is taken again because the old window has been closed. The new one starts as on
    // first opening: no text shown and the prompt back.
    window = m_bed->windows.open("aiutominuto");
    QVERIFY(VisibleFrames(window).isEmpty());
    QCOMPARE(Label(window, "Prompt")->text(), Prompt3);
}

void HelpWindowsTest::esciCloses()
{
    const QStringList kinds = {"aiutotraiet", "aiutabella", "aiuto", "INFO", "infogenerali",
                               "Vento", "rumore"};
    // All seven are opened before the first is closed, so each button is tried with its window as
    // one among several and must close its own.
    for (const QString& kind : kinds)
        m_bed->windows.open(kind);
    for (const QString& kind : kinds) {
        QWidget* window = m_bed->windows.find(kind);
        // The button has the same object name in all of these windows, which lets one loop serve
        // help and information windows alike.
        QTest::mouseClick(window->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        QVERIFY2(!m_bed->windows.find(kind), qPrintable(kind));
    }
    // Seven closings add up to one quit, not to one each.
    QCOMPARE(m_bed->quits, 1);
}

// Every help icon of the calculators leads to a help window of this area, not to a placeholder.
void HelpWindowsTest::helpIconsOpenHelpWindows()
{
    // Fixes the number of help icons, so a target added to the table or dropped from it shows up
    // here.
    QCOMPARE(int(HelpTargets().size()), 23);
    for (const HelpTarget& target : HelpTargets()) {
        // The cast gives null for a window of another class and for a null pointer, so a
        // placeholder and a kind that does not open both fail in the next line.
        auto* help = qobject_cast<HelpWindow*>(m_bed->windows.open(target.opens));
        QVERIFY2(help, qPrintable(target.window + " -> " + target.opens));
        // A help window carries its kind as object name, which ties the window to the target that
        // was asked for.
        QCOMPARE(help->objectName(), target.opens);
    }
}

void HelpWindowsTest::mainMenuOpensThem_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("kind");
    // Pairs of the menu action's object name and the kind of window it must open. The names follow
    // no common pattern, so neither can be worked out from the other.
    const char* rows[][2] = {
        {"note", "aiuto"}, {"inf", "INFO"}, {"noge", "infogenerali"}, {"dec", "rumore"},
        {"papi", "pallini"}, {"aiutconv", "aiutoconvers"}, {"calcenerg", "aiutocalcenergia"},
        {"penmat", "aiutopenetraz"}, {"potarr", "aiutoarresto"}, {"varvel", "aiutolungcanna"},
        {"gmax", "Aiutogittmax"}, {"coeff", "aiutocoeff"}, {"traiet", "aiutotraiet"},
        {"taiettcomp", "Aiutocomparazione"}, {"mo", "aiutominuto"}, {"mdot", "aiutodot"},
        {"datab", "aiutodatabase"}, {"gestdb", "aiutogestionedb"}};
    // The row is named after the kind, as in the other tables, so failures for one window are easy
    // to match.
    for (const auto& row : rows)
        QTest::newRow(row[1]) << row[0] << row[1];
}

// The main menu's items reach the windows of this area, not placeholders.
void HelpWindowsTest::mainMenuOpensThem()
{
    QFETCH(QString, item);
    QFETCH(QString, kind);
    QWidget* menu = m_bed->windows.open("Indice");
    auto* action = menu->findChild<QAction*>(item);
    QVERIFY2(action, qPrintable(item));
    // Triggering the action runs what is connected to it without opening the menu on screen.
    action->trigger();
    QWidget* window = m_bed->windows.find(kind);
    QVERIFY(window && window->isVisible());
    // The menu reaches two families of windows, topic help and information windows. A placeholder
    // belongs to neither, so being visible is not enough to pass.
    QVERIFY(qobject_cast<HelpWindow*>(window) || qobject_cast<InfoWindowBase*>(window));
}

void HelpWindowsTest::quickBarOpensGeneralNotes()
{
    QWidget* bar = m_bed->windows.open("barra");
    auto* button = bar->findChild<QPushButton*>("Command13");
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
    // The cast checks the exact class and also fails on null, so it covers the case where the
    // button opened nothing.
    QVERIFY(qobject_cast<InfoGeneraliWindow*>(m_bed->windows.find("infogenerali")));
}

void HelpWindowsTest::quotedLinesVerbatim_data()
{
    QTest::addColumn<QString>("kind");
    // These are pieces of text to look for, not whole labels, and not a full list of what a window
    // says.
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("aiutoconvers") << "aiutoconvers" << QStringList{
        "ENERGIA", "VELOCITA'", "PESO", "DISTANZA (e diametri calibro)", "PRESSIONE",
        "DENSITA' DELL 'ARIA"};
    QTest::newRow("aiutocalcenergia") << "aiutocalcenergia" << QStringList{
        "Kilogrammetri", "Joule", "ft-lb Piedi per libbra", "Velocità - Massa",
        "Inserimento dati", "Velocità Massa"};
    // The long runs of blanks inside some lines are part of the caption and must be found
    // unchanged.
    QTest::newRow("aiutopenetraz") << "aiutopenetraz" << QStringList{
        "Legno di abete", "Ferro dolce", "Acciaio", "Muro di mattoni", "Muro di pietra",
        "Muro di cemento", "Terreni di varia natura", "Pietra calcarea", "Osso",
        "Tessuti corporei molli",
        "Attenzione in questa finestra il peso del proiettile va espresso in GRANI.",
        "Unità di misura        intervalli di               calcolo", "Stampa pagina"};
    QTest::newRow("aiutoarresto") << "aiutoarresto" << QStringList{
        "FMJ- RN", "FMJ - FP", "SWC", "HP", "Lean RN", "JSP",
        "Relative Stopping Power (RSP)  Formula di Hatscher", "STP Formula di Josserand",
        "TKO (Tailor Knockout) ", "Indice di Weigel", "Note",
        "Indici potere              d'arresto"};
    QTest::newRow("aiutolungcanna") << "aiutolungcanna" << QStringList{"Attenzione"};
    QTest::newRow("Aiutogittmax") << "Aiutogittmax" << QStringList{
        "CALIBRO DA CARABINA", "CALIBRO DA PISTOLA", "ELENCO"};
    QTest::newRow("aiutocoeff") << "aiutocoeff" << QStringList{
        "Coefficente aeredinamico (CX)", "Coefficente K", "Fattore di forma i",
        "Coefficente balistico (CB)", "Densità Sezionale S.D.", "Elenco carabina",
        "Elenco pistola", "Traiettoria", "Coefficenti", "i"};
    QTest::newRow("aiutotraiet") << "aiutotraiet" << QStringList{
        "CALCOLO COEFFICIENTI", "  CALCOLO TRAIETTORIA                ", "Dati da inserire",
        "SALVA TABELLA", "STAMPA TABELLA", "IMPORTANTE", "Salva con nome",
        "VELOCITA' DEL VENTO", "DATI ATMOSFERICI", "Tabella traiettoria     salva - stampa",
        "Velocità vento e dati atmosferici", "Distanza di azzeramento", "Lettura della tabella",
        "Nota sulle unità di misura"};
    QTest::newRow("aiutabella") << "aiutabella" << QStringList{
        "Colonna 1", "Colonna 2", "Colonna 3 e 4", "Colonna 5 e 6", "Colonna 7", "Colonna 8",
        "Colonna 9", "Colonna 10", "Colonna 11"};
    QTest::newRow("Aiutocomparazione") << "Aiutocomparazione" << QStringList{
        "Elenco carabina", "Traiettoria"};
    QTest::newRow("aiutominuto") << "aiutominuto" << QStringList{
        "Click ottica", "Cosa è il M.O.A.", "1 click = 1/2 MOA", "1 click = 1/4 MOA"};
    QTest::newRow("aiutodot") << "aiutodot" << QStringList{"Cos'è il Mil Dot"};
    QTest::newRow("aiutodatabase") << "aiutodatabase" << QStringList{
        "Metodi di ricerca cartuccia:", "1°", "2°", "3°", "Cartuccia selezionata",
        "RICERCA PER CALIBRO", "CERCA", "RICERCA PER MARCA", "IMPORTANTE", "PRELEVA DATI",
        "Tipologia Palla", "Diametri palla", "Velocità - lunghezza della canna (per carabina)",
        "N.D.", "Non Dichiarata", "Unità di misura usate nella tabella",
        "Note diametro proiettile lunghezza della canna"};
    QTest::newRow("aiutodatabasecomp") << "aiutodatabasecomp" << QStringList{
        "2° Proiettile", "Cartucce selezionate", "Preleva Dati"};
    QTest::newRow("aiutogestionedb") << "aiutogestionedb" << QStringList{
        "Operazioni da eseguire :", "SCEGLI IL DATABASE DA APRIRE", "cartucce.mdb",
        "CartucceCarabina", "CartuccePistola", "Diametri", "Ricarica"};
    QTest::newRow("aiutopalle") << "aiutopalle" << QStringList{
        "Calibro selezionato", "preleva dati"};
    QTest::newRow("aiutoricarica") << "aiutoricarica" << QStringList{
        "AGGIUNGI RECORD", "ATTENZIONE"};
}

void HelpWindowsTest::quotedLinesVerbatim()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, lines);
    // The texts of all frames are gathered at once, so no topic has to be clicked.
    const QStringList texts = Texts(m_bed->windows.open(kind));
    for (const QString& line : lines) {
        // A line is found when some label contains it, so a heading can be quoted without the
        // paragraph around it. Capitals, accents and blanks must still match.
        const bool found = std::any_of(texts.begin(), texts.end(),
                                       [&](const QString& text) { return text.contains(line); });
        QVERIFY2(found, qPrintable(kind + QStringLiteral(": ") + line));
    }
}

// Every text lies whole inside its frame: no label is cut at the bottom or at the side. With
// PENDRAVO_HELP_GALLERY set, a PNG of each topic is written into that folder.
void HelpWindowsTest::textsFitTheirFrames()
{
    // An unset variable gives an empty string, and then no file or folder is written.
    const QString gallery = qEnvironmentVariable("PENDRAVO_HELP_GALLERY");
    if (!gallery.isEmpty())
        QDir().mkpath(gallery);
    // Runs over the page table itself, so a page added there is measured without a change here.
    for (const HelpPage& page : HelpPages()) {
        QWidget* window = m_bed->windows.open(page.kind);
        for (QWidget* frame : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const QString name = frame->objectName();
            // Passes over Frame5 and children that are not frames, as VisibleFrames does, but
            // keeps hidden frames, because their geometry can be measured without showing them.
            if (!name.startsWith(QLatin1String("Frame")) || name == QLatin1String("Frame5"))
                continue;
            // A direct child's geometry is in the window's coordinates, so it can be compared with
            // the window's rect.
            QVERIFY2(window->rect().contains(frame->geometry()), qPrintable(page.kind));
            const QList<QLabel*> labels = frame->findChildren<QLabel*>();
            // A frame without labels would pass the loop below with nothing measured, so it counts
            // as a failure.
            QVERIFY2(!labels.isEmpty(), qPrintable(page.kind + " " + name));
            for (QLabel* label : labels) {
                const QString where = page.kind + " " + name + ": " + label->text();
                // A label's geometry is relative to its parent, so this comparison relies on
                // labels that sit directly in the frame.
                QVERIFY2(frame->rect().contains(label->geometry()), qPrintable(where));
                // The height needed at the label's present width tells whether the last lines are
                // cut. Labels holding a picture have no text to wrap and are left out.
                if (label->pixmap().isNull())
                    QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                             qPrintable(where));
            }
            if (!gallery.isEmpty()) {
                // Shows this frame alone, so that the picture looks as it does after a click on
                // the topic. This bypasses the click handling, which is why the prompt is hidden
                // by hand below.
                for (QWidget* each : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                    if (each->objectName().startsWith(QLatin1String("Frame")) &&
                        each->objectName() != QLatin1String("Frame5"))
                        each->setVisible(each == frame);
                if (QLabel* prompt = Label(window, "Prompt"))
                    prompt->hide();
                // The name joins kind and frame, for example "aiutotraiet_Frame6.png", so pages do
                // not overwrite each other's pictures.
                window->grab().save(QDir(gallery).filePath(page.kind + "_" + name + ".png"));
            }
        }
        // The topic captions fit their labels too.
        for (int i = 1; QLabel* topic = Label(window, QStringLiteral("Topic%1").arg(i)); ++i)
            QVERIFY2(topic->heightForWidth(topic->width()) <= topic->height(),
                     qPrintable(topic->text()));
        // Closing the page drops the frame changes made for the gallery before the next page is
        // opened.
        m_bed->windows.close(page.kind);
    }
}

void HelpWindowsTest::informationWindows_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QStringList>("labels"); // name=text

    // With no labels to compare, this row checks the caption, which must be empty, the size, and
    // that the labels lie within the window.
    QTest::newRow("aiuto") << "aiuto" << QString() << QSize(tw(7500), tw(7635)) << QStringList{};
    QTest::newRow("INFO") << "INFO" << QString() << QSize(tw(6975), tw(4860))
                          << QStringList{"Label5=Versione 1.5.1"};
    QTest::newRow("infogenerali") << "infogenerali" << "Informazioni sul programma"
                                  << QSize(tw(10065), tw(5910))
                                  << QStringList{"Label1=INFORMAZIONI GENERALI DEL PROGRAMMA PENDRAVO"};
    QTest::newRow("Vento") << "Vento" << QString::fromUtf8("Velocità del vento")
                           << QSize(tw(12240), tw(8010))
                           << QStringList{QString::fromUtf8(
                                  "Label1=Tabella classificazione  della velocità del vento (Scala Beaufort)")};
    // The blanks after the equals sign and at the end of some texts are expected too.
    QTest::newRow("rumore") << "rumore" << "Valori decibel" << QSize(tw(11415), tw(10305))
                            << QStringList{
                                   "Label1=RUMORE PRODOTTO DALLO SPARO  IN DECIBEL ( VALORI MEDI)",
                                   "Label2= FUCILE A CANNA LISCIA", "Label3=CARABINE ",
                                   "Label4=PISTOLA REVOLVER"};
    QTest::newRow("pallini") << "pallini" << "Numerazione pallini in piombo"
                             << QSize(tw(9105), tw(9600))
                             << QStringList{"Label1=CARTUCCE  A  PALLINI"};
}

void HelpWindowsTest::informationWindows()
{
    QFETCH(QString, kind);
    QFETCH(QString, caption);
    QFETCH(QSize, client);
    QFETCH(QStringList, labels);

    QWidget* window = m_bed->windows.open(kind);
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->windowTitle(), caption);
    QCOMPARE(window->size(), client);
    for (const QString& pair : labels) {
        // Splits at the first equals sign: "Label3=CARABINE " gives the name "Label3" and the text
        // "CARABINE " with its closing blank. An equals sign later in the text would stay part of
        // it.
        const QString name = pair.section('=', 0, 0);
        QLabel* label = Label(window, name);
        // Stops here when the name is not found, since the lines below use the label.
        QVERIFY2(label, qPrintable(name));
        QCOMPARE(label->text(), pair.section('=', 1));
        QCOMPARE(label->textFormat(), Qt::PlainText);
        // Not cut: the whole text fits the label.
        QVERIFY2(label->sizeHint().width() <= label->width() || label->wordWrap(),
                 qPrintable(name));
    }
    // No label may reach beyond the window's edge, except the picture named Image1, which is
    // allowed to.
    for (QLabel* label : window->findChildren<QLabel*>())
        QVERIFY2(window->rect().contains(label->geometry()) || label->objectName() == "Image1",
                 qPrintable(kind + " " + label->objectName()));
}

void HelpWindowsTest::windowFlags()
{
    QWidget* aiuto = m_bed->windows.open("aiuto");
    QVERIFY(aiuto->windowFlags() & Qt::FramelessWindowHint);
    // windowType gives the type without the hints, so it can be compared exactly; the hints are
    // tested one by one with a mask.
    QCOMPARE(aiuto->windowType(), Qt::Tool);
    for (const char* kind : {"INFO", "infogenerali"}) {
        QWidget* window = m_bed->windows.open(kind);
        QCOMPARE(window->windowType(), Qt::Tool);
        // These windows have a close button in the title bar but neither a minimise nor a maximise
        // button.
        QVERIFY(window->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(window->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
    }
    // Without a push button this window has no Esci, so its title bar is the way to close it,
    // which the next test tries.
    QVERIFY(m_bed->windows.open("pallini")->findChildren<QPushButton*>().isEmpty());
}

void HelpWindowsTest::palliniClosesByTitleBar()
{
    // A second window stays open to show that closing one does not take the other with it.
    m_bed->windows.open("Vento");
    QWidget* pallini = m_bed->windows.open("pallini");
    // The close starts at the widget and not at the window manager, which must still notice it:
    // find has to give null afterwards.
    pallini->close(); // what the title-bar close button does
    QVERIFY(!m_bed->windows.find("pallini"));
    QVERIFY(m_bed->windows.find("Vento"));
}

void HelpWindowsTest::leadShotTable()
{
    QCOMPARE(LeadShotRows(), 20);
    QCOMPARE(LeadShotColumns(), 14);
    // Three cells worked out by hand pin down the order of the arguments, row for the load and
    // column for the shot number: 8 / 0.0200 = 400.
    QCOMPARE(LeadShotCount(0, 0), 400);    // 8 g of number 12
    // 56 / 0.0290 is about 1931.03, which rounds down.
    QCOMPARE(LeadShotCount(19, 1), 1931);  // 56 g of number 11
    // 24 / 0.298 is about 80.54, which rounds up to 81.
    QCOMPARE(LeadShotCount(3, 12), 81);    // 24 g of number 1
    // Rounded to the nearest pellet; no cell lies on a half, so the rounding rule cannot matter.
    const double weights[] = {0.0200, 0.0290, 0.0400, 0.0547, 0.0717, 0.0821, 0.0910,
                              0.1160, 0.1430, 0.1740, 0.200, 0.250, 0.298, 0.350};
    // Goes through all 20 x 14 cells. The weights above stand in column order, so that list needs
    // one entry for each column.
    for (int r = 0; r < LeadShotRows(); ++r) {
        for (int c = 0; c < LeadShotColumns(); ++c) {
            const double exact = LeadShotLoad(r) / weights[c];
            // Measures how far the fraction is from one half. For 80.54 the distance is about
            // 0.04, far above the limit, so rounding halves up or to even would give the same
            // count.
            QVERIFY(std::abs(exact - std::floor(exact) - 0.5) > 1e-6);
            // Adding one half and rounding down gives the nearest whole number for these positive
            // values: 80.54 becomes 81.04 and then 81.
            QCOMPARE(LeadShotCount(r, c), int(std::floor(exact + 0.5)));
        }
    }
}

QTEST_MAIN(HelpWindowsTest)
#include "help_windows_test.moc"
