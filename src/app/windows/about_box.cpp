/*
 * Builds a small dialog wholly in code: an icon beside a column of text lines, with an OK button
 * below. ShowAboutBox creates it on the heap and OK leads to accept(), which closes it;
 * WA_DeleteOnClose then frees it, so the returned pointer is good only until the box closes.
 */
#include "app/windows/about_box.h"

#include "app/services/messages.h"
#include "app/widgets/pictures.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSysInfo>
#include <QVBoxLayout>

namespace {

QLabel* TextLine(const QString& text, QWidget* parent, const char* name)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    // Left to itself QLabel guesses the format, and a text that looks like HTML would be shown as
    // markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

AboutBox::AboutBox(QWidget* owner)
    : QDialog(owner)
{
    const QString product = QString::fromLatin1(ProductName);
    setObjectName(QStringLiteral("about"));
    setWindowTitle(QStringLiteral("Informazioni su ") + product);
    setWindowModality(Qt::WindowModal);
    setAttribute(Qt::WA_DeleteOnClose);
    // Must come before the icon label is filled, because that draws from windowIcon(). With no
    // owner, windowIcon() falls back to the application's icon.
    if (owner)
        setWindowIcon(owner->windowIcon());

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("icon"));
    icon->setPixmap(windowIcon().pixmap(32, 32));
    icon->setAlignment(Qt::AlignTop);

    QFont heading = font();
    heading.setBold(true);
    QLabel* name = TextLine(product, this, "product");
    name->setFont(heading);

    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);

    auto* text = new QVBoxLayout;
    text->addWidget(name);
    text->addWidget(TextLine(QSysInfo::prettyProductName(), this, "system"));
    text->addWidget(TextLine(QStringLiteral("Qt ") + QString::fromLatin1(qVersion()), this,
                             "toolkit"));
    text->addWidget(rule);
    text->addWidget(TextLine(QString::fromUtf8(FurtherText), this, "further"));

    auto* row = new QHBoxLayout;
    row->addWidget(icon);
    row->addSpacing(12);
    row->addLayout(text, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    // Set by hand so that the caption does not vary with the platform or its translation.
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addSpacing(8);
    layout->addWidget(buttons);
    // Keeps the dialog at the size its contents ask for, so it fits longer version lines and the
    // user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

AboutBox* ShowAboutBox(QWidget& owner)
{
    auto* box = new AboutBox(&owner);
    // open() returns at once, while exec() would hold the caller in a nested event loop.
    box->open();
    return box;
}
