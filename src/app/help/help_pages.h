#pragma once

// The help windows as data: caption, client area, place, title line, topics with their text
// files, prompt and IMPORTANTE line of every help window kind. HelpWindow builds a window from one
// of these entries; the texts themselves live in resources/help/.

#include "app/services/window_registry.h"

#include <QColor>
#include <QString>

#include <optional>
#include <vector>

enum class TitleLook { Green, DarkGreen, DarkGreenSmall };

// Which of the three prompts a window with several topics shows, and how a click removes it.
enum class PromptKind { None, Interessa, Desiderato, Blanks };
enum class PromptRemoval { Empty, Hide };

enum class Importante { None, OneBlank, TwoBlanks, LowerCase };

// What a click on a topic (or on its bullet) does.
enum class TopicAction { ShowFrame, OpenWindow, PromptOnly, Nothing };

struct HelpTopic
{
    QString caption;
    QString frame;      // objectName of the text frame it shows ("Frame1")
    QString textFile;   // resource under :/help/, empty when the topic opens a window
    TopicAction labelAction = TopicAction::ShowFrame;
    TopicAction bulletAction = TopicAction::Nothing;
    QString opens;      // the window kind of TopicAction::OpenWindow
    bool purpleBullet = false;
};

struct HelpPage
{
    QString kind;
    QString caption;
    int widthTwips = 0;
    int heightTwips = 0;
    Placement placement;
    QString title;
    TitleLook titleLook = TitleLook::Green;
    std::vector<HelpTopic> topics;   // empty: no topic panel
    PromptKind prompt = PromptKind::None;
    PromptRemoval promptRemoval = PromptRemoval::Empty;
    Importante importante = Importante::None;
    int panelWidthTwips = 3255;
};

[[nodiscard]] const std::vector<HelpPage>& HelpPages();
[[nodiscard]] const HelpPage* FindHelpPage(const QString& kind);

[[nodiscard]] QString PromptText(PromptKind prompt);
[[nodiscard]] QString ImportanteText(Importante form);
