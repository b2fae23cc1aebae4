/*
 * Registers the two coefficient windows in the catalogue and fills them with examples for the
 * gallery pictures. The gallery functions recognise a window by both its class and its kind, enter
 * sample texts, press the calculate button and, for the second face, save an image.
 * PrepareCoefficientsGallery gives the first face; SaveCoefficientsGalleryVariants changes the
 * option, fills again and returns the file paths.
 */
#include "app/window_catalogue.h"

#include "app/app_context.h"
#include "app/widgets/box_text.h"
#include "coefficients/windows/cb_window.h"
#include "coefficients/windows/coefficients_gallery.h"
#include "coefficients/windows/gittata_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>

#include <array>

void AddCoefficientsWindows(Catalogue& catalogue, AppContext& context)
{
    // The factory captures context by reference, so context must outlive the catalogue.
    catalogue.push_back({QStringLiteral("cb"), Placement::centred(),
                         [&context] { return new CbWindow(context); }});
    catalogue.push_back({QStringLiteral("Gittata"), Placement::centred(),
                         [&context] { return new GittataWindow(context); }});
}

namespace {

// The texts pair with the boxes by position, so they must follow the order of the array below.
void ShowRangeExample(QWidget& window, const std::array<const char*, 5>& texts)
{
    const char* const boxes[] = {"calib", "peso", "velini", "velfini", "tratto"};
    for (std::size_t i = 0; i < texts.size(); ++i)
        SetBoxText(window.findChild<QWidget*>(QString::fromUtf8(boxes[i])),
                   QString::fromUtf8(texts[i]));
    window.findChild<QPushButton*>(QStringLiteral("Command2"))->click();
}

QString SaveFace(QWidget& window, const QString& folder, const QString& name)
{
    // Lets pending layout and repaint events run, so the picture shows the values just written.
    QCoreApplication::processEvents();
    const QString file = QDir(folder).filePath(name + QStringLiteral(".png"));
    window.grab().save(file);
    return file;
}

} // namespace

void PrepareCoefficientsGallery(const QString& kind, QWidget* window)
{
    // qobject_cast gives null for a window of another class, so a kind that does not fit its
    // window is passed over.
    if (auto* coefficients = qobject_cast<CbWindow*>(window);
        coefficients && kind == QStringLiteral("cb"))
        ShowCoefficientExample(*coefficients, false);
    if (qobject_cast<GittataWindow*>(window) && kind == QStringLiteral("Gittata"))
        ShowRangeExample(*window, {"7,82", "9,72", "860", "780", "100"});
}

QStringList SaveCoefficientsGalleryVariants(const QString& kind, QWidget* window,
                                            const QString& folder)
{
    if (auto* coefficients = qobject_cast<CbWindow*>(window);
        coefficients && kind == QStringLiteral("cb")) {
        ShowCoefficientExample(*coefficients, true);
        return {SaveFace(*window, folder, kind + QStringLiteral("-anglosassone"))};
    }
    if (qobject_cast<GittataWindow*>(window) && kind == QStringLiteral("Gittata")) {
        // The option is chosen before the texts go in, so the calculation that ShowRangeExample
        // triggers already runs with it.
        window->findChild<QRadioButton*>(QStringLiteral("Option2"))->click();
        ShowRangeExample(*window, {"9,02", "8", "360", "330", "45,72"});
        return {SaveFace(*window, folder, kind + QStringLiteral("-pistola"))};
    }
    // Any other window has no second face and adds no files.
    return {};
}
