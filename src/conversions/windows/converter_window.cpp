/*
 * Builds any of the unit converters from a ConverterTable: the form supplies the widgets, and the
 * table says by object name which of them are inputs, buttons and results. Each row is wired to
 * Convert and EmptyRow, each frame's clear button to EmptyFrame, and the effects they return are
 * applied to the window. The handlers keep references into the table, so its frames and rows must
 * stay in place as long as the window lives.
 */
#include "conversions/windows/converter_window.h"

#include "app/app_context.h"
#include "app/quick_bar.h"
#include "app/services/window_registry.h"
#include "app/widgets/box_text.h"
#include "app/widgets/entry_box.h"
#include "app/widgets/window_set_up.h"
#include "conversions/converters.h"

#include <QAbstractButton>
#include <QLineEdit>

using namespace conversions;

ConverterWindow::ConverterWindow(AppContext& context, const ConverterTable& table,
                                 const FormSetUp& setUpForm)
    : m_context(context), m_table(table)
{
    // Must come first: control() can only find widgets the form has already created.
    setUpForm(*this);
    // "Chiudi" hands this name to the window registry, so it has to be the window kind.
    setObjectName(QString::fromStdString(m_table.kind));
    // The masks come from the table, so they must be on the boxes before SetUpWindow.
    for (const ConverterFrame& frame : m_table.frames) {
        for (const ConversionFrame& row : frame.rows)
            setUpRow(row);
        connect(control<QAbstractButton>(frame.clearButton), &QAbstractButton::clicked, this,
                [this, &frame] { ApplyEffects(*this, EmptyFrame(frame), m_context.messages); });
    }
    SetUpWindow(*this, m_context.windows);

    connect(control<QAbstractButton>(m_table.closeButton), &QAbstractButton::clicked, this,
            [this] { m_context.windows.close(objectName()); });  // "Chiudi"
    if (!m_table.quickBarButton.empty()) {
        connect(control<QAbstractButton>(m_table.quickBarButton), &QAbstractButton::clicked,
                this, [this] {  // "Apri barra"
                    OpenQuickBar(m_context.windows, QuickBarVariant::Plain);
                });
    }
}

template<typename Control>
Control* ConverterWindow::control(const std::string& name) const
{
    // Every name in the table needs a widget of the requested type in the form. The assertion
    // tests this in debug builds only.
    auto* found = findChild<Control*>(QString::fromStdString(name));
    Q_ASSERT_X(found, "ConverterWindow", name.c_str());
    return found;
}

void ConverterWindow::setUpRow(const ConversionFrame& row)
{
    auto* input = control<EntryBox>(row.input);
    // Filters keys only; the text as a whole is checked by Convert when "Calcola" is clicked.
    input->setKeyRule(EntryBox::NumericKeyFilter);
    connect(input, &EntryBox::clicked, this,
            [this, &row] { ApplyEffects(*this, EmptyRow(row), m_context.messages); });
    for (const ConversionResult& result : row.results) {
        auto* box = control<QLineEdit>(result.box);
        // A string_view need not end in a zero byte, so the length is passed along.
        box->setProperty("mask", QString::fromUtf8(result.mask.data(),
                                                   qsizetype(result.mask.size())));
        // Only oz and graoz2 of the mass converter are editable. What is typed there is never
        // converted, as "Calcola" reads the row's input box.
        box->setReadOnly(!result.editable);
    }
    connect(control<QAbstractButton>(row.button), &QAbstractButton::clicked, this,
            [this, &row] { onCalcolaClicked(row); });
}

void ConverterWindow::onCalcolaClicked(const ConversionFrame& row)
{
    const std::string text = TextOf(control<QLineEdit>(row.input));
    ApplyEffects(*this, Convert(row, text), m_context.messages);
}

// Every row gets 10 and a click on its own button, for example 10 in ms3 gives 36 in km. No row's
// result box is another row's input, so the order does not matter.
void ShowConverterExample(ConverterWindow& window)
{
    for (const ConverterFrame& frame : window.table().frames) {
        for (const ConversionFrame& row : frame.rows) {
            SetBoxText(window.findChild<QLineEdit*>(QString::fromStdString(row.input)),
                       QStringLiteral("10"));
            window.findChild<QAbstractButton*>(QString::fromStdString(row.button))->click();
        }
    }
}
