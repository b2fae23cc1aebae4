#include "app/window_catalogue.h"

#include "app/app_context.h"
#include "app/widgets/box_text.h"
#include "coefficients/windows/coefficients_gallery.h"
#include "coefficients/windows/gittata_window.h"

#include <QPushButton>
#include <QRadioButton>

#include <array>
void AddCoefficientsWindows(Catalogue& catalogue, AppContext& context)
{
    catalogue.push_back({QStringLiteral("Gittata"), Placement::centred(),
                         [&context] { return new GittataWindow(context); }});
}

namespace {

void ShowRangeExample(QWidget& window, const std::array<const char*, 5>& texts)
{
    const char* const boxes[] = {"calib", "peso", "velini", "velfini", "tratto"};
    for (std::size_t i = 0; i < texts.size(); ++i)
        SetBoxText(window.findChild<QWidget*>(QString::fromUtf8(boxes[i])),
                   QString::fromUtf8(texts[i]));
    window.findChild<QPushButton*>(QStringLiteral("Command2"))->click();
}

} // namespace

void PrepareCoefficientsGallery(const QString& kind, QWidget* window)
{
    if (kind == QStringLiteral("Gittata"))
        ShowRangeExample(*window, {"7,82", "9,72", "860", "780", "100"});
}

bool PrepareCoefficientsSecondView(const QString& kind, QWidget* window)
{
    if (kind != QStringLiteral("Gittata"))
        return false;
    window->findChild<QRadioButton*>(QStringLiteral("Option2"))->click();
    ShowRangeExample(*window, {"9,02", "8", "360", "330", "45,72"});
    return true;
}
