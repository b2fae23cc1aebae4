#pragma once

// A push button that shows its exact caption word-wrapped and centred, as the original buttons
// did: "   Traiettoria del       proiettile" stands on two lines. text() stays the caption; no line
// break is ever put into it.

#include <QPushButton>

#include <functional>

class CaptionButton : public QPushButton
{
    Q_OBJECT
public:
    explicit CaptionButton(QWidget* parent = nullptr);

    // The lines the button shows at its present size and font.
    [[nodiscard]] QStringList captionLines() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    [[nodiscard]] QRect captionArea() const;
};

// Breaks a caption into the lines a word-wrapping button shows within a width: breaks fall at
// blanks, the blanks at a break vanish, leading blanks of the caption stay; a word wider than the
// line is broken between characters.
[[nodiscard]] QStringList WrapCaption(const QString& caption, int width,
                                      const std::function<int(const QString&)>& advance);
