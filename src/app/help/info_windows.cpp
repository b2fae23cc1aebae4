/*
 * Builds the fixed information windows from labels, drawn pictures and text, at positions given in
 * twips. A shared base sets the window's name and size and offers a closing button that reports
 * that name to the WindowRegistry. The constructors do nearly all the work and react to nothing
 * afterwards but the button; the lead-shot window also paints its table as its own background.
 * Children created later lie above earlier ones, so the order of the calls matters where places
 * overlap.
 */
#include "app/help/info_windows.h"

#include "app/help/help_look.h"
#include "app/help/help_text.h"
#include "app/help/pictures.h"
#include "app/services/window_registry.h"
#include "app/widgets/pictures.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

const QColor Navy(0, 0, 128);
const QColor DarkGreen(0, 64, 0);
const QColor Red(255, 0, 0);

QRect Twips(int left, int top, int width, int height)
{
    return QRect(tw(left), tw(top), tw(width), tw(height));
}

// The label gets exactly this place and does not wrap. Callers whose text may need more room widen
// it or turn wrapping on afterwards.
QLabel* AddLabel(QWidget* window, const char* name, const QString& text, const QRect& place,
                 const QColor& colour, double pointSize = 8.25, bool bold = false)
{
    auto* label = new QLabel(window);
    label->setObjectName(QString::fromUtf8(name));
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    SetLook(*label, colour, pointSize, bold);
    label->setGeometry(place);
    return label;
}

// A label that is given no width of its own is as wide as its text.
QLabel* AddTextLabel(QWidget* window, const char* name, const QString& text, QPoint at,
                     const QColor& colour, double pointSize = 8.25, bool bold = false)
{
    // The empty size is only a placeholder; adjustSize() replaces it and must come after text and
    // font, on which the result depends.
    QLabel* label = AddLabel(window, name, text, QRect(at, QSize()), colour, pointSize, bold);
    label->adjustSize();
    return label;
}

// The picture is drawn at its own size whatever the place. A label does not scale its pixmap, so a
// smaller place cuts off the right and lower parts, and an empty one, such as Twips(240, 1200, 0,
// 0), takes the picture's size.
QLabel* AddPicture(QWidget* window, const char* name, const QString& picture, const QRect& place)
{
    auto* label = new QLabel(window);
    label->setObjectName(QString::fromUtf8(name));
    const QSize size = PictureSize(picture);
    label->setPixmap(DrawPicture(picture, size));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(QRect(place.topLeft(), place.size().isEmpty() ? size : place.size()));
    return label;
}

} // namespace

QString AuthorContact()
{
    return QStringLiteral("nerasco.kvt@example.org");
}

// The kind becomes the object name, which addEsci() later hands to the registry; renaming the
// window afterwards would break its closing.
InfoWindowBase::InfoWindowBase(const QString& kind, int widthTwips, int heightTwips,
                               WindowRegistry& windows)
    : m_windows(windows)
{
    setObjectName(kind);
    setFixedSize(tw(widthTwips), tw(heightTwips));
}

QWidget* InfoWindowBase::addEsci(int left, int top, int width, int height)
{
    auto* esci = new QPushButton(QStringLiteral("Esci"), this);
    esci->setObjectName(QStringLiteral("Command1"));
    esci->setGeometry(Twips(left, top, width, height));
    // The name is read at the click, not when the button is made.
    connect(esci, &QPushButton::clicked, this, [this] { m_windows.close(objectName()); });
    return esci;
}

AiutoWindow::AiutoWindow(WindowRegistry& windows)
    : InfoWindowBase(QStringLiteral("aiuto"), 7500, 7635, windows)
{
    // Without a frame there is no title bar to close the window from, which leaves that to the
    // button placed on the poster.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setWindowIcon(ShieldIcon());
    AddPicture(this, "Image1", QStringLiteral("poster"), Twips(0, 0, 7500, 7650));
    // Added after the picture, so that it lies above it and receives the clicks.
    QWidget* esci = addEsci(6240, 6720, 1095, 255);
    // The button's palette is copied and one colour changed, so its other colours stay as they
    // were.
    QPalette palette = esci->palette();
    palette.setColor(QPalette::Button, QColor(224, 224, 224));
    esci->setPalette(palette);
}

InfoWindow::InfoWindow(WindowRegistry& windows)
    : InfoWindowBase(QStringLiteral("INFO"), 6975, 4860, windows)
{
    // CustomizeWindowHint switches off the default title bar hints, so the title and the close
    // button are asked for by name.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    FillBackground(*this, HelpBackground);
    QLabel* contact = AddLabel(this, "Label2", QStringLiteral("Per informazioni: ") +
                               AuthorContact(), Twips(1980, 480, 3015, 255), Navy, 8.25, true);
    // The place is a minimum: if the text in its bold font needs more than the 3015 twips given,
    // the label grows to the right, and its left edge and height stay.
    contact->resize(std::max(contact->width(), contact->sizeHint().width()), contact->height());
    QLabel* disclaimer = AddLabel(this, "Label3", QString::fromUtf8(
        "Il software viene fornito senza alcuna garanzia, espressa o implicita, e i suoi dati, "
        "benché verificati, possono contenere errori. Nessuna responsabilità può essere "
        "attribuita al programma o al suo autore per un uso che metta in pericolo persone o "
        "cose."), Twips(1200, 1080, 5295, 1215), Red, 8.25, true);
    // This text is far longer than one line, so it wraps within its fixed place, centred and
    // starting at the top.
    disclaimer->setWordWrap(true);
    disclaimer->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    AddPicture(this, "Image2", QStringLiteral("cartuccia"), Twips(0, 1800, 1170, 2925));
    // The compass drawing of the start-up window.
    auto* compass = new QLabel(this);
    compass->setObjectName(QStringLiteral("Image1"));
    compass->setGeometry(Twips(3960, 2280, 3000, 2115));
    ShowPicture(*compass, QStringLiteral(":/images/compass.svg"));
    // Added after both pictures, so it stays on top where its place meets the compass.
    addEsci(2760, 4320, 1455, 375);
    AddLabel(this, "Label5", QStringLiteral("Versione 1.5.1"), Twips(5760, 4440, 1095, 255),
             DarkGreen);
}

InfoGeneraliWindow::InfoGeneraliWindow(WindowRegistry& windows)
    : InfoWindowBase(QStringLiteral("infogenerali"), 10065, 5910, windows)
{
    setWindowTitle(QStringLiteral("Informazioni sul programma"));
    setWindowIcon(ShieldIcon());
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    FillBackground(*this, HelpBackground);
    QLabel* title = AddLabel(this, "Label1",
                             QStringLiteral("INFORMAZIONI GENERALI DEL PROGRAMMA PENDRAVO"),
                             Twips(1425, 240, 7215, 375), QColor(0, 128, 0), 8.25, true);
    title->setAlignment(Qt::AlignCenter);
    auto* notes = new QWidget(this);
    notes->setObjectName(QStringLiteral("Frame1"));
    notes->setGeometry(Twips(360, 720, 9345, 4440));
    // The frame already has its geometry here, which FillTextFrame needs for wrapping; the height
    // it returns is not used, as the frame is fixed.
    FillTextFrame(*notes, QStringLiteral("infogenerali.txt"), notes->height());
    QLabel* author = AddLabel(this, "Label7", QStringLiteral("Nerasco  ") + AuthorContact(),
                              Twips(120, 5520, 3135, 255), Red, 8.25, true);
    // Widened like the contact line in InfoWindow, so that the address is not cut off.
    author->resize(std::max(author->width(), author->sizeHint().width()), author->height());
    addEsci(4560, 5280, 1095, 375);
}

VentoWindow::VentoWindow(WindowRegistry& windows)
    : InfoWindowBase(QStringLiteral("Vento"), 12240, 8010, windows)
{
    setWindowTitle(QString::fromUtf8("Velocità del vento"));
    QLabel* title = AddLabel(this, "Label1", QString::fromUtf8(
        "Tabella classificazione  della velocità del vento (Scala Beaufort)"),
        Twips(3233, 120, 5775, 375), DarkGreen, 9.75);
    // The title keeps its left edge and grows to the right if the text is wider than its place.
    title->resize(std::max(title->width(), title->sizeHint().width()), title->height());
    AddPicture(this, "Image1", QStringLiteral("beaufort"), Twips(0, 480, 12225, 6900));
    addEsci(5633, 7680, 975, 255);
}

RumoreWindow::RumoreWindow(WindowRegistry& windows)
    : InfoWindowBase(QStringLiteral("rumore"), 11415, 10305, windows)
{
    setWindowTitle(QStringLiteral("Valori decibel"));
    QLabel* title = AddLabel(this, "Label1", QStringLiteral(
        "RUMORE PRODOTTO DALLO SPARO  IN DECIBEL ( VALORI MEDI)"), Twips(2700, 240, 6015, 255),
        DarkGreen, 8.25, true);
    title->resize(std::max(title->width(), title->sizeHint().width()), title->height());
    // The headings take the width of their text, so only their top left corners are given; each
    // stands above the picture it names.
    AddTextLabel(this, "Label2", QStringLiteral(" FUCILE A CANNA LISCIA"), QPoint(tw(1200), tw(960)),
                 Qt::black, 8.25, true);
    AddTextLabel(this, "Label3", QStringLiteral("CARABINE "), QPoint(tw(7920), tw(960)), Qt::black,
                 8.25, true);
    AddTextLabel(this, "Label4", QStringLiteral("PISTOLA REVOLVER"), QPoint(tw(1560), tw(4680)),
                 Qt::black, 8.25, true);
    // Zero width and height make AddPicture use the picture's own size, so a change to the
    // drawing's size changes the space taken here.
    AddPicture(this, "Image2", QStringLiteral("decibel_liscia"), Twips(240, 1200, 0, 0));
    AddPicture(this, "Image1", QStringLiteral("decibel_carabine"), Twips(5640, 1200, 0, 0));
    AddPicture(this, "Image3", QStringLiteral("decibel_pistola"), Twips(240, 4920, 0, 0));
    AddPicture(this, "Image4", QStringLiteral("proiettili"), Twips(4920, 5040, 0, 0));
    addEsci(5340, 9840, 975, 255);
}

// The table is not a label but the window's background, painted in paintEvent(); the title is the
// one child widget and lies over the table's blank top strip.
PalliniWindow::PalliniWindow(WindowRegistry& windows)
    : InfoWindowBase(QStringLiteral("pallini"), 9105, 9600, windows)
{
    setWindowTitle(QStringLiteral("Numerazione pallini in piombo"));
    QLabel* title = AddLabel(this, "Label1", QStringLiteral("CARTUCCE  A  PALLINI"),
                             Twips(2865, 120, 3375, 375), Red, 13.5, true);
    // SetLook has already chosen size and weight; copying the font and changing the family keeps
    // both.
    title->setFont([&] { QFont f = title->font(); f.setFamily(QStringLiteral("MS Sans Serif"));
                         return f; }());
    title->setAlignment(Qt::AlignCenter);
    // White matches the table behind it, so the title's rectangle does not stand out.
    FillBackground(*title, Qt::white);
}

void PalliniWindow::paintEvent(QPaintEvent* event)
{
    // The base paints first and the table goes over it. Qt paints child widgets after their
    // parent, so the title remains visible.
    QWidget::paintEvent(event);
    QPainter painter(this);
    // The table is requested at its own size on each repaint, so it is not scaled and its cells
    // keep their proportions.
    painter.drawPixmap(0, 0, DrawPicture(QStringLiteral("pallini"),
                                         PictureSize(QStringLiteral("pallini"))));
}
