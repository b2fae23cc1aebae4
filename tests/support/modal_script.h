#pragma once

// Answers modal windows as a user would: each step runs on the next modal window that opens,
// found by its objectName, while the code under test waits in that window's exec(). A step may
// open a further modal window; the next step then runs inside it. A modal window that no step
// expects is closed and noted, so a test fails instead of hanging.

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>
#include <utility>

class ModalScript
{
public:
    using Step = std::function<void(QDialog&)>;

    ModalScript()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start();
    }

    void then(const QString& kind, Step step) { m_steps.emplace_back(kind, std::move(step)); }

    [[nodiscard]] bool done() const { return m_steps.empty(); }
    QStringList unexpected;  // kinds of modal windows no step was waiting for
    QStringList seen;        // kinds of the modal windows stepped through, in order

private:
    void poll()
    {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || m_handled.contains(dialog))
            return;
        m_handled << dialog;
        if (m_steps.empty() || m_steps.front().first != dialog->objectName()) {
            unexpected << dialog->objectName();
            dialog->reject();
            return;
        }
        Step step = std::move(m_steps.front().second);
        m_steps.pop_front();
        seen << dialog->objectName();
        // Qt never re-enters a timer's own handler, so the step runs from a posted call: a
        // window it opens is then still found by the next poll.
        QMetaObject::invokeMethod(
            &m_timer,
            [step = std::move(step), window = QPointer<QDialog>(dialog)] {
                if (window)
                    step(*window);
            },
            Qt::QueuedConnection);
    }

    QTimer m_timer;
    std::deque<std::pair<QString, Step>> m_steps;
    QList<QPointer<QDialog>> m_handled;
};
