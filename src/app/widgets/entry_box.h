#pragma once

// A box the user types a number into: centred, pale yellow, with the keystroke rule its window
// gives it (the form's property "keyRule": NoRule, NumericKeyFilter or PointToCommaFilter).
// clicked() is raised by a mouse click inside the box, never by keyboard focus; windows hang
// their ClearOnClick sets on it.

#include <QColor>
#include <QLineEdit>

class EntryBox : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(KeyRule keyRule READ keyRule WRITE setKeyRule)
    Q_PROPERTY(QColor background READ background WRITE setBackground)
public:
    enum KeyRule { NoRule, NumericKeyFilter, PointToCommaFilter };
    Q_ENUM(KeyRule)

    static inline const QColor PaleYellow{253, 254, 226};
    static inline const QColor Orange{254, 243, 201};
    static inline const QColor LightBlue{228, 244, 252};

    explicit EntryBox(QWidget* parent = nullptr);

    [[nodiscard]] KeyRule keyRule() const { return m_keyRule; }
    void setKeyRule(KeyRule rule);
    [[nodiscard]] QColor background() const;
    void setBackground(const QColor& colour);

signals:
    void clicked();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    [[nodiscard]] QString filtered(const QString& typed) const;
    [[nodiscard]] bool replacesKey(const QKeyEvent& event) const;

    KeyRule m_keyRule = NoRule;
    bool m_pressedInside = false;
};
