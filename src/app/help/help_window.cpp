/*
 * Builds a help window from one HelpPage entry and reacts to clicks on its topics. The constructor
 * lays out from both ends: the title at the top, the button and the optional red line at the
 * bottom, and the rest as content. That content is either a picture with one text, or a topic
 * panel beside text frames that share one rectangle. The panel reports clicks by topic index; the
 * window looks up the action for that index in the page, then switches frames, opens another
 * window or removes the prompt.
 */
#include "app/help/help_window.h"

#include "app/help/help_look.h"
#include "app/help/help_text.h"
#include "app/help/pictures.h"
#include "app/services/window_registry.h"
#include "app/widgets/click_label.h"
#include "app/widgets/help_icon.h"

#include <QLabel>
#include <QPushButton>

namespace {

const QColor TopicBlue(0, 0, 192);
const QColor PanelGreen(182, 201, 191);
constexpr int Margin = 8;       // 120 twips
constexpr int ContentTop = 40;  // below the title line

QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, const QColor& colour,
                 double pointSize, bool bold)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromUtf8(name));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setText(text);
    SetLook(*label, colour, pointSize, bold);
    return label;
}

QColor TitleColour(TitleLook look)
{
    // Both dark looks share this colour; they differ in point size, which the HelpWindow
    // constructor chooses.
    return look == TitleLook::Green ? QColor(0, 128, 0) : QColor(0, 64, 0);
}

} // namespace

// The panel draws the topics but decides nothing: it emits the index of the clicked topic, and
// HelpWindow maps it to an action.
HelpTopicPanel::HelpTopicPanel(const HelpPage& page, const QRect& outer, QWidget* window)
    : QFrame(window)
{
    setObjectName(QStringLiteral("Frame5"));
    setGeometry(outer);
    FillBackground(*this, PanelGreen);

    // In the trajectory help the inner frame lies over the outer one instead of inside it.
    const bool sibling = page.kind == QLatin1String("aiutotraiet");
    auto* inner = new QFrame(sibling ? window : this);
    inner->setObjectName(QStringLiteral("Aiutotraiett"));
    const QRect innerRect(Margin, Margin, outer.width() - 2 * Margin,
                          outer.height() - 2 * Margin);
    // innerRect is relative to the panel. As a sibling the inner frame needs window coordinates,
    // so with the panel at (8, 40) it moves from (8, 8) to (16, 48). It is created after the panel
    // and therefore stacks above it.
    inner->setGeometry(sibling ? innerRect.translated(outer.topLeft()) : innerRect);
    FillBackground(*inner, HelpBackground);

    QLabel* heading = AddLabel(inner, "Label1", QStringLiteral("Indice argomenti"), TopicBlue,
                               9.75, true);
    heading->setGeometry(Margin, Margin, inner->width() - 2 * Margin, 20);

    int y = 40;
    for (int i = 0; i < int(page.topics.size()); ++i) {
        const HelpTopic& topic = page.topics[i];
        auto* bullet = new ClickLabel(inner);
        bullet->setObjectName(QStringLiteral("Bullet%1").arg(i + 1));
        bullet->setPixmap(DrawPicture(topic.purpleBullet ? QStringLiteral("libro_viola")
                                                         : QStringLiteral("libro"),
                                      QSize(32, 32)));
        auto* label = new ClickLabel(inner);
        label->setObjectName(QStringLiteral("Topic%1").arg(i + 1));
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setText(topic.caption);
        label->setCursor(HelpCursor());
        SetLook(*label, TopicBlue, 9.75, true);
        const int width = inner->width() - 48 - Margin / 2;
        // The height is at least that of the 32 pixel bullet. A caption 50 high puts its bullet 9
        // pixels lower, centred beside it; one of 32 starts the next topic 42 pixels further down.
        const int height = std::max(32, label->heightForWidth(width));
        bullet->setGeometry(6, y + (height - 32) / 2, 32, 32);
        label->setGeometry(46, y, width, height);
        y += height + 10;
        // i is captured by value, since the loop variable is gone when the click arrives. It must
        // stay the index into page.topics.
        connect(label, &ClickLabel::clicked, this, [this, i] { emit topicClicked(i); });
        connect(bullet, &ClickLabel::clicked, this, [this, i] { emit bulletClicked(i); });
        m_topics.push_back(label);
    }
}

// The page is kept by reference and read again on later clicks, so it must outlive the window, and
// its topics must keep their order.
HelpWindow::HelpWindow(const HelpPage& page, WindowRegistry& windows)
    : m_page(page),
      m_windows(windows)
{
    setObjectName(page.kind);
    setWindowTitle(page.caption);
    const int width = tw(page.widthTwips);
    const int height = tw(page.heightTwips);
    setFixedSize(width, height);
    FillBackground(*this, HelpBackground);

    const bool big = page.titleLook == TitleLook::DarkGreen;
    QLabel* title = AddLabel(this, "Title", page.title, TitleColour(page.titleLook),
                             big ? 9.75 : 8.25, true);
    title->setAlignment(Qt::AlignCenter);
    title->setGeometry(Margin, Margin, width - 2 * Margin, 24);

    auto* esci = new QPushButton(QStringLiteral("Esci"), this);
    esci->setObjectName(QStringLiteral("Command1"));
    esci->setGeometry((width - tw(1095)) / 2, height - tw(375) - Margin, tw(1095), tw(375));
    // The registry closes the window by its kind, so the page's kind must be the name the registry
    // knows it by.
    connect(esci, &QPushButton::clicked, this, [this] { m_windows.close(m_page.kind); });

    // bottom is the lower limit of the free area. It starts above the button and moves up by the
    // wrapped height of the red line, if there is one.
    int bottom = esci->y() - Margin;
    if (page.importante != Importante::None) {
        QLabel* line = AddLabel(this, "Importante", ImportanteText(page.importante),
                                QColor(255, 0, 0), 8.25, true);
        const int lineWidth = width - 4 * Margin;
        const int lineHeight = line->heightForWidth(lineWidth);
        line->setGeometry(2 * Margin, bottom - lineHeight, lineWidth, lineHeight);
        bottom = line->y() - Margin;
    }

    const QRect content(Margin, ContentTop, width - 2 * Margin, bottom - ContentTop);
    // Without topics there is neither panel nor prompt: m_prompt stays null and no click leads to
    // act().
    if (page.topics.empty()) {
        buildTablePage(content);
        return;
    }
    const QRect outer(content.left(), content.top(), tw(page.panelWidthTwips), content.height());
    auto* panel = new HelpTopicPanel(page, outer, this);
    // Label and bullet of a topic share the index but have separate actions, so a bullet may do
    // less than its label.
    connect(panel, &HelpTopicPanel::topicClicked, this,
            [this](int i) { act(m_page.topics[i].labelAction, i); });
    connect(panel, &HelpTopicPanel::bulletClicked, this,
            [this](int i) { act(m_page.topics[i].bulletAction, i); });

    // QRect::right() is the last column inside the rectangle, left + width - 1. A panel 217 wide
    // at x = 8 ends at 224, so the texts start at 240.
    const int textLeft = outer.right() + 2 * Margin;
    buildTextFrames(QRect(textLeft, content.top(), width - textLeft - Margin - 4,
                          content.height()));
}

// Lays the text frames on top of each other in one rectangle, all filled in advance, so that a
// click only changes visibility. A single topic shows its text at once; with several, the area
// stays empty until a choice is made.
void HelpWindow::buildTextFrames(const QRect& area)
{
    if (m_page.prompt != PromptKind::None) {
        const bool small = m_page.prompt == PromptKind::Blanks;
        m_prompt = AddLabel(this, "Prompt", PromptText(m_page.prompt), QColor(255, 0, 0),
                            small ? 8.25 : 9.75, true);
        m_prompt->setWordWrap(false);
        m_prompt->setGeometry(area.left(), area.top(), area.width(), 22);
    }
    const bool single = m_page.topics.size() == 1;
    // The texts stand below the prompt's line.
    const QRect textArea = m_prompt ? area.adjusted(0, 26, 0, 0) : area;
    for (const HelpTopic& topic : m_page.topics) {
        // Topics without a frame are skipped, so positions in m_frames do not match topic indices;
        // showFrame() therefore searches by object name.
        if (topic.frame.isEmpty())
            continue;
        auto* frame = new QWidget(this);
        frame->setObjectName(topic.frame);
        // The geometry comes before the filling, because FillTextFrame reads the frame's width.
        frame->setGeometry(textArea);
        FillTextFrame(*frame, topic.textFile, textArea.height());
        frame->setVisible(single);
        m_frames.push_back(frame);
    }
}

void HelpWindow::buildTablePage(const QRect& area)
{
    const QSize size = PictureSize(QStringLiteral("tabella"));
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setPixmap(DrawPicture(QStringLiteral("tabella"), size));
    picture->setGeometry(0, area.top(), size.width(), size.height());

    auto* frame = new QWidget(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    // The text gets what the picture leaves free, so its height follows from the picture's own
    // size.
    const int top = picture->geometry().bottom() + Margin;
    frame->setGeometry(area.left(), top, area.width(), area.bottom() - top);
    FillTextFrame(*frame, QStringLiteral("aiutabella.txt"), frame->height());
    m_frames.push_back(frame);
}

// Common end of label and bullet clicks. Every action but Nothing also removes the prompt, since
// the user has then made a choice.
void HelpWindow::act(TopicAction action, int topic)
{
    switch (action) {
    case TopicAction::ShowFrame:
        showFrame(m_page.topics[topic].frame);
        removePrompt();
        break;
    case TopicAction::OpenWindow:
        m_windows.open(m_page.topics[topic].opens);
        removePrompt();
        break;
    case TopicAction::PromptOnly:
        removePrompt();
        break;
    case TopicAction::Nothing:
        break;
    }
}

// Shows the frames with this name and hides the others; a name that no frame has leaves the text
// area empty.
void HelpWindow::showFrame(const QString& frame)
{
    for (QWidget* each : m_frames)
        each->setVisible(each->objectName() == frame);
}

// May run on each click: the label is kept, so repeating the removal changes nothing. The frames
// below have fixed geometry and do not move up.
void HelpWindow::removePrompt()
{
    if (!m_prompt)
        return;
    if (m_page.promptRemoval == PromptRemoval::Empty)
        m_prompt->clear();
    else
        m_prompt->hide();
}
