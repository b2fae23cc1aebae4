/*
 * Turns a Message into a blocking QMessageBox: everything is set before exec(), which runs its own
 * event loop until the user answers, so timers and repaints go on meanwhile.
 */
#include "app/services/messages.h"

#include <QMessageBox>
#include <QString>

namespace {

QMessageBox::Icon BoxIcon(Icon icon)
{
    switch (icon) {
    case Icon::None: return QMessageBox::NoIcon;
    case Icon::Exclamation: return QMessageBox::Warning;
    case Icon::Information: return QMessageBox::Information;
    case Icon::Critical: return QMessageBox::Critical;
    case Icon::Question: return QMessageBox::Question;
    }
    // Reached by a value that none of the cases names; the box then has no icon.
    return QMessageBox::NoIcon;
}

} // namespace

Answer SystemMessages::show(const Message& message, Buttons buttons)
{
    QMessageBox box;
    box.setWindowModality(Qt::ApplicationModal);
    // Qt's default guesses the format and could render text that looks like markup as rich text.
    box.setTextFormat(Qt::PlainText);
    box.setIcon(BoxIcon(message.icon));
    box.setWindowTitle(message.title.empty() ? QString::fromLatin1(ProductName)
                                             : QString::fromStdString(message.title));
    // Lines are kept with CR LF in the model; the box wants plain line feeds.
    box.setText(QString::fromStdString(message.text).replace(QLatin1String("\r\n"),
                                                             QLatin1String("\n")));
    if (buttons == Buttons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        // Anything but Yes counts as No, including Escape or closing the box.
        return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return Answer::Ok;
}
