/*
 * Pairs each conversion table with a function that builds its form, and adds the pair to the
 * window catalogue. An entry carries a factory, so registering builds no widgets; a
 * ConverterWindow comes into being when its factory is called. The gallery helper works on a
 * window that is already built.
 */
#include "conversions/windows/converter_windows.h"

#include "app/app_context.h"
#include "app/widgets/pictures.h"
#include "conversions/converters.h"
#include "conversions/windows/converter_window.h"
#include "ui_convenergia.h"
#include "ui_distanza.h"
#include "ui_peso.h"
#include "ui_pressione.h"
#include "ui_velocita.h"

#include <QLabel>

using namespace conversions;

namespace {

template<typename Form>
void SetUpForm(QWidget& window)
{
    // The Form object may die here: it holds only pointers, while the widgets it creates belong to
    // the window.
    Form form;
    form.setupUi(&window);
}

// The balance is drawn at its own size, not stretched, and the frame's edge cuts off its left.
void SetUpMassForm(QWidget& window)
{
    SetUpForm<Ui::peso>(window);
    // The search must follow setupUi, which creates the label.
    if (auto* picture = window.findChild<QLabel*>(QStringLiteral("Image1")))
        ShowPicture(*picture, QStringLiteral(":/images/balance.svg"));
}

void AddConverter(Catalogue& catalogue, AppContext& context, const ConverterTable& table,
                  ConverterWindow::FormSetUp setUpForm)
{
    // The factory keeps references to context and table, so both must outlive the catalogue;
    // setUpForm is copied into it.
    catalogue.push_back({QString::fromStdString(table.kind),
                         Placement::at(table.leftTwips, table.topTwips),
                         [&context, &table, setUpForm] {
                             return new ConverterWindow(context, table, setUpForm);
                         }});
}

} // namespace

void AddConverterWindows(Catalogue& catalogue, AppContext& context)
{
    AddConverter(catalogue, context, EnergyConverter(), &SetUpForm<Ui::convenergia>);
    AddConverter(catalogue, context, LengthConverter(), &SetUpForm<Ui::distanza>);
    AddConverter(catalogue, context, MassConverter(), &SetUpMassForm);
    AddConverter(catalogue, context, PressureConverter(), &SetUpForm<Ui::pressione>);
    AddConverter(catalogue, context, VelocityConverter(), &SetUpForm<Ui::velocita>);
}

void PrepareConverterGallery(const QString&, QWidget* window)
{
    // A window of another class, or null, casts to null and is left alone.
    if (auto* converter = qobject_cast<ConverterWindow*>(window))
        ShowConverterExample(*converter);
}
