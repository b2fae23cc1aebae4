#pragma once

// A unit converter window. The five converters are this one class, each built from its form and
// its table (conversions/converters.h): the rows, factors, masks, editable results and clears all
// come from the table, the layout and captions from the form.

#include <QWidget>

#include <functional>
#include <string>

struct AppContext;
namespace conversions { struct ConversionFrame; struct ConverterTable; }

class ConverterWindow final : public QWidget
{
    Q_OBJECT
public:
    // Builds the window's form into it (setupUi of its Designer form, and any picture).
    using FormSetUp = std::function<void(QWidget&)>;

    ConverterWindow(AppContext& context, const conversions::ConverterTable& table,
                    const FormSetUp& setUpForm);

    [[nodiscard]] const conversions::ConverterTable& table() const { return m_table; }

private:
    void setUpRow(const conversions::ConversionFrame& row);
    void onCalcolaClicked(const conversions::ConversionFrame& row);  // "Calcola"
    template<typename Control>
    [[nodiscard]] Control* control(const std::string& name) const;

    AppContext& m_context;
    const conversions::ConverterTable& m_table;
};

// Fills every row with a number and converts it, for pictures of the window.
void ShowConverterExample(ConverterWindow& window);
