#pragma once

// One help window of any kind, built from its entry in HelpPages(): title line, topic panel on
// the left, one text frame per topic on the right, the IMPORTANTE line and "Esci".

#include "app/help/help_pages.h"

#include <QFrame>
#include <QWidget>

#include <vector>

class ClickLabel;
class QLabel;
class WindowRegistry;

// The panel of topics: "Indice argomenti", then a bullet picture and a label per topic.
class HelpTopicPanel : public QFrame
{
    Q_OBJECT
public:
    HelpTopicPanel(const HelpPage& page, const QRect& outer, QWidget* window);

signals:
    void topicClicked(int topic);
    void bulletClicked(int topic);

private:
    std::vector<ClickLabel*> m_topics;
};

class HelpWindow : public QWidget
{
    Q_OBJECT
public:
    HelpWindow(const HelpPage& page, WindowRegistry& windows);

private:
    void buildTextFrames(const QRect& area);
    void buildTablePage(const QRect& area);
    void act(TopicAction action, int topic);
    void showFrame(const QString& frame);
    void removePrompt();

    const HelpPage& m_page;
    WindowRegistry& m_windows;
    QLabel* m_prompt = nullptr;
    std::vector<QWidget*> m_frames;
};

