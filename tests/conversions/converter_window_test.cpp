#include "app/widgets/entry_box.h"
#include "conversions/windows/converter_window.h"
#include "conversions/windows/converter_windows.h"
#include "support/window_driver.h"
#include "support/window_test_bed.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>

namespace {

// Windows the converters open, standing in for the real ones.
// "box=text" pairs, as the data tables write them.
using Texts = QStringList;

const QString Refused = QStringLiteral(
    "[Manca Numero] Bisogna indicare un numero per convertire l'unità di misura. (exclamation)");

} // namespace

class ConverterWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void energyExamples_data();
    // Qt Test matches this slot with energyExamples_data() by name. The other example slots work
    // the same way, so a new window needs a table and a one-line slot that calls checkExample().
    void energyExamples() { checkExample(); }
    void lengthExamples_data();
    void lengthExamples() { checkExample(); }
    void massExamples_data();
    void massExamples() { checkExample(); }
    void pressureExamples_data();
    void pressureExamples() { checkExample(); }
    void velocityExamples_data();
    void velocityExamples() { checkExample(); }
    void refusedInputChangesNothing_data();
    void refusedInputChangesNothing();
    void resultBeyondADoubleEmptiesTheRow();
    void clicksAndClears_data();
    void clicksAndClears();
    void tabAndTypingClearNothing();
    void editableOunceResults();
    void windowButtons_data();
    void windowButtons();
    void closedWindowOpensEmpty();
    void texts_data();
    void texts();

private:
    void addExampleColumns();
    void checkExample();
    QWidget* open(const QString& kind);
    QLineEdit* box(const char* name) const;
    void click(const char* name);
    void type(const char* name, const QString& text);
    QStringList boxNames() const;

    // Rebuilt for each test and each table row, so no text or message carries over to the next.
    std::unique_ptr<WindowTestBed> m_bed;
    // The window opened last, borrowed from the bed. It is null until open() runs, and the helpers
    // below use it without a test.
    QWidget* m_window = nullptr;
};

void ConverterWindowTest::init()
{
    m_bed = std::make_unique<WindowTestBed>();
    m_bed->add(AddConverterWindows);
    m_bed->addStandIns({"aiutoconvers", "barra", "Indice"});
}

// The pointer is cleared along with the bed, since it refers to a window from the bed's list.
void ConverterWindowTest::cleanup()
{
    m_bed.reset();
    m_window = nullptr;
}

// Later calls of box(), click() and type() go to this window, so a second open() redirects them
// all.
QWidget* ConverterWindowTest::open(const QString& kind)
{
    m_window = m_bed->windows.open(kind);
    return m_window;
}

QLineEdit* ConverterWindowTest::box(const char* name) const
{
    return FindControl<QLineEdit>(*m_window, name);
}

void ConverterWindowTest::click(const char* name)
{
    ClickControl(*m_window, name);
}

void ConverterWindowTest::type(const char* name, const QString& text)
{
    TypeInto(*m_window, name, text);
}

// Every input and result box of the open window.
QStringList ConverterWindowTest::boxNames() const
{
    // The search goes through all nested children, so boxes inside frames are found too. The order
    // is that of the widget tree, which is why clicksAndClears() sorts before it compares.
    QStringList names;
    for (const QLineEdit* line : m_window->findChildren<QLineEdit*>())
        names << line->objectName();
    return names;
}

// The columns must be added before the first row and in the order in which the rows stream their
// values. checkExample() fetches them by these names.
void ConverterWindowTest::addExampleColumns()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("keys");    // typed into the input after a click into it
    QTest::addColumn<QString>("button");  // its "Calcola"
    QTest::addColumn<Texts>("shown");     // "box=text" of the input and each result
}

// Runs one conversion in a new window and expects no message. The expected list decides which
// boxes are read, so a row may name just the result it is about.
void ConverterWindowTest::checkExample()
{
    QFETCH(QString, kind);
    QFETCH(QString, input);
    QFETCH(QString, keys);
    QFETCH(QString, button);
    QFETCH(Texts, shown);
    open(kind);
    type(input.toUtf8().constData(), keys);
    click(button.toUtf8().constData());
    QCOMPARE(m_bed->messages.lines(), QStringList());
    Texts texts;
    // The part before the first = is the box name. Joined with the box's present text it gives a
    // line of the same form: for "kgm=13,826" the name is kgm, and the rebuilt line differs if the
    // box shows anything else.
    for (const QString& pair : shown)
        texts << pair.section('=', 0, 0) + '=' + box(pair.section('=', 0, 0).toUtf8())->text();
    QCOMPARE(texts, shown);
}

void ConverterWindowTest::energyExamples_data()
{
    addExampleColumns();
    const QString w = QStringLiteral("convenergia");
    QTest::newRow("100 ft-lb") << w << "Foot" << "100" << "Command1"
                               << Texts{"Foot=100", "kgm=13,826", "joule=135,582"};
    QTest::newRow("12 kgm") << w << "kg" << "12" << "Command3"
                            << Texts{"kg=12", "ft=86,796", "jo=117,680"};
    QTest::newRow("1000 J") << w << "jou" << "1000" << "Command6"
                            << Texts{"kg2=101,972", "ft2=737,561"};
    // There and back does not return the number typed.
    QTest::newRow("1000 kgm") << w << "kg" << "1000" << "Command3" << Texts{"ft=7.233,014"};
    // Each direction has a factor of its own. With an exact inverse, 7233,0135 ft-lb would come
    // back as 1.000,000 kgm, since 1000 kgm gives 7.233,014; the expected 1.000,001 guards against
    // merging the two.
    QTest::newRow("7233,0135 ft-lb back")
        << w << "Foot" << "7233,0135" << "Command1" << Texts{"kgm=1.000,001"};
}

void ConverterWindowTest::lengthExamples_data()
{
    addExampleColumns();
    const QString w = QStringLiteral("distanza");
    QTest::newRow("100 m") << w << "metri" << "100" << "Command1" << Texts{"yarde=109,361"};
    QTest::newRow("2000 m, grouped") << w << "metri" << "2000" << "Command1"
                                     << Texts{"yarde=2.187,227"};
    // Zero is a valid length: it gives 0,000 and no message, unlike an empty box.
    QTest::newRow("0 m is converted") << w << "metri" << "0" << "Command1" << Texts{"yarde=0,000"};
    QTest::newRow("100 yd") << w << "yarde2" << "100" << "Command2" << Texts{"metri2=91,440"};
    QTest::newRow("30 cm") << w << "cm" << "30" << "Command8" << Texts{"pi=0,984"};
    QTest::newRow("1 ft") << w << "pi2" << "1" << "Command9" << Texts{"cm2=30,480"};
    // The point key types a comma.
    QTest::newRow("7.62 mm typed with a point") << w << "mm" << "7.62" << "Command4"
                                                << Texts{"mm=7,62", "pol=0,300"};
    QTest::newRow("0,308 in") << w << "po2" << "0,308" << "Command5" << Texts{"mm2=7,823"};
    // A comma with nothing after it still reads as a number: 5, is 5, and 5 * 25,4 = 127,000.
    QTest::newRow("trailing comma") << w << "po2" << "5," << "Command5" << Texts{"mm2=127,000"};
}

void ConverterWindowTest::massExamples_data()
{
    addExampleColumns();
    const QString w = QStringLiteral("peso");
    // In this window the first conversion button is named calcola, while the other rows use names
    // of the Command kind.
    QTest::newRow("10 g") << w << "grammi" << "10" << "calcola" << Texts{"grani=154,324"};
    QTest::newRow("150 gr") << w << "grani2" << "150" << "Command2" << Texts{"grammi2=9,720"};
    QTest::newRow("28 g") << w << "graoz" << "28" << "Command1" << Texts{"oz=0,988"};
    QTest::newRow("1 oz") << w << "oz2" << "1" << "Command4" << Texts{"graoz2=28,350"};
}

void ConverterWindowTest::pressureExamples_data()
{
    addExampleColumns();
    const QString w = QStringLiteral("pressione");
    QTest::newRow("1 bar") << w << "bar" << "1" << "Command1"
                           << Texts{"kg=1,020", "psi=14,504", "cup=12,178"};
    // Large inputs bring out digits of the factor that three decimals hide. From the 12,178 shown
    // for 1 bar one would expect 250 * 12,178 = 3.044,500, but the row asks for 3.044,496.
    QTest::newRow("250 bar") << w << "bar" << "250" << "Command1"
                             << Texts{"kg=254,929", "psi=3.625,943", "cup=3.044,496"};
    QTest::newRow("1 kg/cm2") << w << "kg2" << "1" << "Command6"
                              << Texts{"bar2=0,981", "psi2=14,223", "cup2=11,943"};
    QTest::newRow("3000 kg/cm2") << w << "kg2" << "3000" << "Command6"
                                 << Texts{"bar2=2.941,995", "psi2=42.670,002", "cup2=35.827,571"};
    QTest::newRow("100 psi") << w << "psi3" << "100" << "Command4"
                             << Texts{"kg3=7,031", "bar3=6,895", "cup3=83,964"};
    QTest::newRow("1000 cup") << w << "cup4" << "1000" << "Command7"
                              << Texts{"kg4=83,734", "psi4=1.190,983", "bar4=82,115"};
    // psi4 alone shows no zero before the comma.
    QTest::newRow("0,5 cup") << w << "cup4" << "0,5" << "Command7"
                             << Texts{"kg4=0,042", "psi4=,595", "bar4=0,041"};
    // The two routes to p.s.i. differ.
    QTest::newRow("10000 kg/cm2 to psi") << w << "kg2" << "10000" << "Command6"
                                         << Texts{"psi2=142.233,340"};
    // 9806,65 bar is the same pressure as the 10000 kg/cm2 above, yet the result is higher by
    // 0,093. Both values are expected, so neither row may be worked through the other's factor.
    QTest::newRow("9806,65 bar to psi") << w << "bar" << "9806,65" << "Command1"
                                        << Texts{"psi=142.233,433"};
}

void ConverterWindowTest::velocityExamples_data()
{
    addExampleColumns();
    const QString w = QStringLiteral("velocità");
    QTest::newRow("1000 m/s") << w << "ms" << "1000" << "Command1" << Texts{"fp=3.280,840"};
    QTest::newRow("100 m/s") << w << "ms" << "100" << "Command1" << Texts{"fp=328,084"};
    // The masks differ from box to box: fp and msm2 drop the zero before the comma, as in ,328 and
    // ,341, while ma keeps it, as in 0,996.
    QTest::newRow("0,1 m/s, no leading zero") << w << "ms" << "0,1" << "Command1"
                                              << Texts{"fp=,328"};
    QTest::newRow("3000 fps") << w << "fp2" << "3000" << "Command4" << Texts{"ms2=914,400"};
    QTest::newRow("100 m/s to km/h") << w << "ms3" << "100" << "Command6" << Texts{"km=360,000"};
    QTest::newRow("100 km/h") << w << "km2" << "100" << "Command5" << Texts{"ms4=27,778"};
    QTest::newRow("340 m/s") << w << "msm" << "340" << "Command9" << Texts{"ma=0,996"};
    // Fits a Mach 1 of 341,389 m/s: twice that is 682,778, and 340 / 341,389 gives the 0,996 of
    // the row above.
    QTest::newRow("Mach 2") << w << "ma2" << "2" << "Command10" << Texts{"msm2=682,778"};
    QTest::newRow("Mach 0,001") << w << "ma2" << "0,001" << "Command10" << Texts{"msm2=,341"};
    // The point key types a comma in every input, the Mach row's included: 340,5 m/s.
    QTest::newRow("340.5 typed into ms") << w << "ms" << "340.5" << "Command1"
                                         << Texts{"ms=340,5", "fp=1.117,126"};
    QTest::newRow("340.5 typed into msm") << w << "msm" << "340.5" << "Command9"
                                          << Texts{"msm=340,5", "ma=0,997"};
}

void ConverterWindowTest::refusedInputChangesNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("keys");
    QTest::newRow("empty") << "peso" << "";
    // In this window the letter arrives as a comma, and a comma alone is no number.
    QTest::newRow("a letter types a comma") << "peso" << "a";
    QTest::newRow("two commas") << "peso" << "1,2,3";
    QTest::newRow("letters in the Mach row") << "velocità" << "abc";
}

// The row's result keeps the text of an earlier conversion.
void ConverterWindowTest::refusedInputChangesNothing()
{
    QFETCH(QString, kind);
    QFETCH(QString, keys);
    // The kind picks one conversion row for the whole test: graoz, Command1 and oz for the mass
    // window, otherwise msm, Command9 and ma.
    const bool mass = kind == QStringLiteral("peso");
    const char* input = mass ? "graoz" : "msm";
    const char* button = mass ? "Command1" : "Command9";
    const char* result = mass ? "oz" : "ma";
    open(kind);
    type(input, "28");
    click(button);
    const QString earlier = box(result)->text();
    // The first conversion has to leave a result; with an empty box the comparison at the end
    // would prove nothing.
    QVERIFY(!earlier.isEmpty());
    // The box is emptied and typed into directly, because a mouse click into it would clear the
    // row and with it the result that must survive.
    box(input)->clear();
    QTest::keyClicks(box(input), keys);
    // Read back after typing, since the key rule may put other characters into the box than the
    // keys sent. The refusal must leave exactly this text.
    const QString typed = box(input)->text();
    click(button);
    QCOMPARE(m_bed->messages.lines(), QStringList{Refused});
    QCOMPARE(box(input)->text(), typed);
    QCOMPARE(box(result)->text(), earlier);
}

// A number of some 300 digits passes the check, but no result box shows a value for it.
void ConverterWindowTest::resultBeyondADoubleEmptiesTheRow()
{
    open("convenergia");
    type("Foot", "100");
    click("Command1");
    box("Foot")->setText(QStringLiteral("1,7E308"));  // pasted: typing cannot give an E
    // By the ratios of the first energy example the joule value would be about 2,3E308, beyond the
    // largest double of about 1,8E308, while kgm at about 2,4E307 would still fit. Both are
    // emptied: the row is shown whole or not at all. The text was set without a click, so the old
    // results are still there until this button acts.
    click("Command1");
    QCOMPARE(m_bed->messages.lines(),
             QStringList{"[Dato inserito in maniera non corretta] Impossibile eseguire il "
                         "calcolo con i dati inseriti. (exclamation)"});
    QCOMPARE(box("kgm")->text(), QString());
    QCOMPARE(box("joule")->text(), QString());
}

// The third column lists all boxes that must be empty after the click, the clicked one included.
// An input clears its own row, while a clear button may cover more: Command3 of distanza empties
// two rows and canc the whole mass window.
void ConverterWindowTest::clicksAndClears_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QStringList>("emptied");
    QTest::newRow("convenergia Foot") << "convenergia" << "Foot"
                                      << QStringList{"Foot", "kgm", "joule"};
    QTest::newRow("convenergia kg") << "convenergia" << "kg" << QStringList{"kg", "ft", "jo"};
    QTest::newRow("convenergia Command7") << "convenergia" << "Command7"
                                          << QStringList{"jou", "kg2", "ft2"};
    QTest::newRow("distanza metri") << "distanza" << "metri" << QStringList{"metri", "yarde"};
    QTest::newRow("distanza Command3") << "distanza" << "Command3"
                                       << QStringList{"metri", "yarde", "yarde2", "metri2"};
    QTest::newRow("distanza po2") << "distanza" << "po2" << QStringList{"po2", "mm2"};
    QTest::newRow("distanza Command10") << "distanza" << "Command10"
                                        << QStringList{"cm", "pi", "pi2", "cm2"};
    QTest::newRow("peso graoz") << "peso" << "graoz" << QStringList{"graoz", "oz"};
    QTest::newRow("peso oz2") << "peso" << "oz2" << QStringList{"oz2", "graoz2"};
    // The editable results have no click rule.
    QTest::newRow("peso oz") << "peso" << "oz" << QStringList{};
    QTest::newRow("peso canc")
        << "peso" << "canc"
        << QStringList{"grammi", "grani", "grani2", "grammi2", "graoz", "oz", "oz2", "graoz2"};
    QTest::newRow("pressione psi3") << "pressione" << "psi3"
                                    << QStringList{"psi3", "kg3", "bar3", "cup3"};
    QTest::newRow("pressione Command8") << "pressione" << "Command8"
                                        << QStringList{"cup4", "kg4", "psi4", "bar4"};
    // The fps rows lie on the outer frame but clear with their own frame.
    QTest::newRow("velocità ms") << "velocità" << "ms" << QStringList{"ms", "fp"};
    QTest::newRow("velocità Command2") << "velocità" << "Command2"
                                       << QStringList{"ms", "fp", "fp2", "ms2"};
    QTest::newRow("velocità msm") << "velocità" << "msm" << QStringList{"msm", "ma"};
    QTest::newRow("velocità Command8") << "velocità" << "Command8"
                                       << QStringList{"msm", "ma", "ma2", "msm2"};
}

// Every box filled, one click: exactly the listed boxes are empty afterwards.
void ConverterWindowTest::clicksAndClears()
{
    QFETCH(QString, kind);
    QFETCH(QString, control);
    QFETCH(QStringList, emptied);
    auto* window = qobject_cast<ConverterWindow*>(open(kind));
    // Stops the test before the pointer is used if the window is of another type.
    QVERIFY(window);
    ShowConverterExample(*window);
    for (const QString& name : boxNames())
        QVERIFY2(!box(name.toUtf8())->text().isEmpty(), qPrintable(name));
    click(control.toUtf8());
    QStringList empty;
    for (const QString& name : boxNames()) {
        if (box(name.toUtf8())->text().isEmpty())
            empty << name;
    }
    // Both lists are sorted because the table is written in reading order and the boxes come in
    // widget order; just the set of names matters.
    empty.sort();
    emptied.sort();
    QCOMPARE(empty, emptied);
    QCOMPARE(m_bed->messages.lines(), QStringList());
}

// Only a mouse click clears: focus by Tab and a newly typed number leave the old results.
void ConverterWindowTest::tabAndTypingClearNothing()
{
    open("distanza");
    type("metri", "100");
    click("Command1");
    // Sent to the box without a click, so the digit joins the old number: 100 becomes 1005, while
    // yarde still shows the result for 100.
    QTest::keyClicks(box("metri"), "5");
    QCOMPARE(box("metri")->text(), "1005");
    QCOMPARE(box("yarde")->text(), "109,361");
    box("metri")->setFocus();
    // Tab and Backtab move the focus on and back again, so metri gains it by the keyboard and must
    // keep its text.
    QTest::keyClick(m_window, Qt::Key_Tab);
    QTest::keyClick(m_window, Qt::Key_Backtab);
    QCOMPARE(box("metri")->text(), "1005");
    QCOMPARE(box("yarde")->text(), "109,361");
    // A click that only places the caret empties the row.
    QTest::mouseClick(box("metri"), Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(box("metri")->text(), QString());
    QCOMPARE(box("yarde")->text(), QString());
}

// The ounce results take typing, are shown through their mask, and the next "Calcola" of their
// row replaces them.
void ConverterWindowTest::editableOunceResults()
{
    // oz and graoz2 are results that can be edited, unlike grani, which is read-only.
    open("peso");
    QVERIFY(!box("oz")->isReadOnly());
    QVERIFY(!box("graoz2")->isReadOnly());
    QVERIFY(box("grani")->isReadOnly());
    QTest::keyClicks(box("oz"), "5");
    // The mask acts while the text is being typed: the single key 5 already shows as 5,000.
    QCOMPARE(box("oz")->text(), "5,000");
    box("graoz2")->clear();
    QTest::keyClicks(box("graoz2"), "x.");
    // A text that is no number stays as typed, and the point stays a point, so the point-to-comma
    // rule of the inputs does not hold here.
    QCOMPARE(box("graoz2")->text(), "x.");
    type("oz2", "1");
    click("Command4");
    QCOMPARE(box("graoz2")->text(), "28,350");
    // Command4 belongs to the other row, so the number typed into oz must still be there.
    QCOMPARE(box("oz")->text(), "5,000");
}

// The control names differ from window to window, so the table gives them for each kind. An empty
// quickBar means that the window must have no such button.
void ConverterWindowTest::windowButtons_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("quickBar");  // "Apri barra"; empty where there is none
    QTest::addColumn<QString>("close");     // "Chiudi"
    QTest::addColumn<QString>("help");
    QTest::addColumn<QString>("tooltip");
    const QString info = QStringLiteral("Cliccare per informazioni");
    QTest::newRow("convenergia") << "convenergia" << "Command9" << "Command5" << "Image2" << info;
    QTest::newRow("distanza") << "distanza" << "Command11" << "Command6" << "Image2" << info;
    QTest::newRow("peso") << "peso" << "" << "Command3" << "Image2" << info;
    QTest::newRow("pressione") << "pressione" << "" << "Command9" << "Image1" << "";
    QTest::newRow("velocità") << "velocità" << "" << "Command7" << "Image1" << "";
}

void ConverterWindowTest::windowButtons()
{
    QFETCH(QString, kind);
    QFETCH(QString, quickBar);
    QFETCH(QString, close);
    QFETCH(QString, help);
    QFETCH(QString, tooltip);
    // Opened beforehand so that its disappearance after "Apri barra" can be seen.
    m_bed->windows.open("Indice");
    open(kind);
    QCOMPARE(m_window->objectName(), kind);
    // Leaves a text in the first entry box; it is read again below to show that the quick bar
    // button did not disturb the window. The temporary name lasts until this call ends.
    type(m_window->findChildren<EntryBox*>().constFirst()->objectName().toUtf8(), "12");

    QCOMPARE(FindControl(*m_window, help.toUtf8())->toolTip(), tooltip);
    click(help.toUtf8());
    QVERIFY(m_bed->windows.find("aiutoconvers"));

    // Buttons are counted by their caption and not by name, so a button under an unlisted name
    // would be noticed in the windows that should have none.
    int quickBarButtons = 0;
    for (const QAbstractButton* button : m_window->findChildren<QAbstractButton*>())
        quickBarButtons += button->text() == QStringLiteral("Apri barra");
    QCOMPARE(quickBarButtons, quickBar.isEmpty() ? 0 : 1);
    if (!quickBar.isEmpty()) {
        click(quickBar.toUtf8());
        QVERIFY(m_bed->windows.find("barra"));
        QVERIFY(!m_bed->windows.find("Indice"));
        // Compares pointers: the window must be the same one as before, not a new one opened under
        // the same kind.
        QCOMPARE(m_bed->windows.find(kind), m_window);
        QCOMPARE(m_window->findChildren<EntryBox*>().constFirst()->text(), "12");
    }

    click(close.toUtf8());
    // Delivers pending deferred deletions now, as no event loop runs between these lines. After
    // this m_window may point at a deleted window and must not be used until open() sets it again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!m_bed->windows.find(kind));
}

// A filled window is closed and its kind opened again; the new window must start with all boxes
// empty, so no text is kept between the two.
void ConverterWindowTest::closedWindowOpensEmpty()
{
    auto* window = qobject_cast<ConverterWindow*>(open("pressione"));
    // Filled through the example so that text left over from the first window would show up in any
    // box.
    ShowConverterExample(*window);
    click("Command9");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    open("pressione");
    for (const QString& name : boxNames())
        QVERIFY2(box(name.toUtf8())->text().isEmpty(), qPrintable(name));
}

// The texts are compared to the last blank, so the leading, trailing and double blanks in this
// table are part of what is expected and must not be tidied.
void ConverterWindowTest::texts_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("control");  // empty: the window's caption
    QTest::addColumn<QString>("text");
    // Captions keep their blanks and spellings.
    QTest::newRow("peso caption") << "peso" << "" << "Massa ";
    QTest::newRow("velocità caption") << "velocità" << "" << "Velocità";
    QTest::newRow("distanza caption") << "distanza" << "" << "Distanza - Calibro proiettili";
    QTest::newRow("convenergia title")
        << "convenergia" << "Label1" << "Conversione dell'unità di misura dell'energia";
    QTest::newRow("Centimetri Piedi") << "distanza" << "Frame3" << "Centimetri Piedi ";
    QTest::newRow("cancella with a blank") << "distanza" << "Command3" << "cancella ";
    QTest::newRow("Pollici") << "distanza" << "Label7" << " Pollici";
    QTest::newRow("Once(oz)") << "peso" << "Label11" << " Once(oz)";
    QTest::newRow("kg/cm with a blank") << "pressione" << "Label16" << " kg/cm";
    QTest::newRow("m/s fps") << "velocità" << "Frame2" << "m/s  fps ";
    QTest::newRow("Km/h") << "velocità" << "Label7" << "Km/h";
}

// One table serves captions, frames, buttons and labels. The name is tried as a group box, then as
// a button, and is taken for a label if neither is found; a different kind of control would need a
// branch before the last one.
void ConverterWindowTest::texts()
{
    QFETCH(QString, kind);
    QFETCH(QString, control);
    QFETCH(QString, text);
    open(kind);
    if (control.isEmpty())
        QCOMPARE(m_window->windowTitle(), text);
    else if (auto* frame = m_window->findChild<QGroupBox*>(control))
        QCOMPARE(frame->title(), text);
    else if (auto* button = m_window->findChild<QAbstractButton*>(control))
        QCOMPARE(button->text(), text);
    else
        QCOMPARE(FindControl<QLabel>(*m_window, control.toUtf8())->text(), text);
}

// Creates the application object before the tests run; widgets, focus and simulated keys depend on
// it.
QTEST_MAIN(ConverterWindowTest)
#include "converter_window_test.moc"
