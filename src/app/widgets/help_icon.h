#pragma once

// The small help picture of a window: a blue disc with a white question mark, stretched to the
// control, with the program's own arrow-and-question-mark pointer. A click opens the window's help
// window; ConnectHelpIcons gives each icon its tooltip and target from the table of help icons.

#include "app/widgets/click_label.h"

class WindowRegistry;

class HelpIcon : public ClickLabel
{
    Q_OBJECT
public:
    explicit HelpIcon(QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;
};

// The pointer shown over help icons and help topics.
[[nodiscard]] QCursor HelpCursor();

// Sets the tooltip and the click target of every HelpIcon of the window from the table.
void ConnectHelpIcons(QWidget& window, WindowRegistry& windows);
