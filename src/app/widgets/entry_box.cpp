#include "app/widgets/entry_box.h"

#include "core/key_rules.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

// The character code a key press types, as the keystroke rules see it: Ctrl+letter gives its
// control code (Ctrl+V is 22) whatever text the platform attaches; keys that type nothing give
// an empty text.
QString TypedText(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers mods = event.modifiers();
    const int key = event.key();
    if (mods.testFlag(Qt::ControlModifier) && !mods.testFlag(Qt::AltModifier) &&
        key >= Qt::Key_A && key <= Qt::Key_Z)
        return QString(QChar(key - Qt::Key_A + 1));
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return QStringLiteral("\r");
    case Qt::Key_Escape: return QString(QChar(27));
    case Qt::Key_Backspace: return QString(QChar(8));
    default: break;
    }
    if (mods.testFlag(Qt::ControlModifier) || mods.testFlag(Qt::AltModifier))
        return {};
    return event.text();
}

} // namespace

EntryBox::EntryBox(QWidget* parent)
    : QLineEdit(parent)
{
    setAlignment(Qt::AlignCenter);
    setBackground(PaleYellow);
}

void EntryBox::setKeyRule(KeyRule rule)
{
    m_keyRule = rule;
}

QColor EntryBox::background() const
{
    return palette().color(QPalette::Base);
}

void EntryBox::setBackground(const QColor& colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, colour);
    setPalette(p);
}

QString EntryBox::filtered(const QString& typed) const
{
    QString out;
    for (const char32_t code : typed.toUcs4()) {
        const char32_t kept = m_keyRule == NumericKeyFilter ? ::NumericKeyFilter(code)
                                                            : ::PointToCommaFilter(code);
        out += QString::fromUcs4(&kept, 1);
    }
    return out;
}

// True when the rule changes what this key types, so that the box types the rule's character
// instead of running the key's usual action (Ctrl+V pasting, Enter, Escape).
bool EntryBox::replacesKey(const QKeyEvent& event) const
{
    if (m_keyRule == NoRule)
        return false;
    const QString typed = TypedText(event);
    return !typed.isEmpty() && filtered(typed) != typed;
}

bool EntryBox::event(QEvent* event)
{
    // Claim the key before any shortcut sees it.
    if (event->type() == QEvent::ShortcutOverride && replacesKey(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QLineEdit::event(event);
}

void EntryBox::keyPressEvent(QKeyEvent* event)
{
    if (!replacesKey(*event)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    insert(filtered(TypedText(*event)));
    event->accept();
}

void EntryBox::inputMethodEvent(QInputMethodEvent* event)
{
    // Dead keys and compose sequences commit their text here.
    if (m_keyRule == NoRule || event->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent kept(event->preeditString(), event->attributes());
    kept.setCommitString(filtered(event->commitString()), event->replacementStart(),
                         event->replacementLength());
    QLineEdit::inputMethodEvent(&kept);
}

void EntryBox::mousePressEvent(QMouseEvent* event)
{
    m_pressedInside = event->button() == Qt::LeftButton;
    QLineEdit::mousePressEvent(event);
}

void EntryBox::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    const bool click = m_pressedInside && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressedInside = false;
    if (click)
        emit clicked();
}
