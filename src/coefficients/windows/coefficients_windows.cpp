#include "app/window_catalogue.h"

#include "app/app_context.h"
#include "coefficients/windows/cb_window.h"
#include "coefficients/windows/coefficients_gallery.h"

#include <QCoreApplication>
#include <QDir>
#include <QPixmap>
#include <QStringList>

void AddCoefficientsWindows(Catalogue& catalogue, AppContext& context)
{
    catalogue.push_back({QStringLiteral("cb"), Placement::centred(),
                         [&context] { return new CbWindow(context); }});
}

void PrepareCoefficientsGallery(const QString& kind, QWidget* window)
{
    if (auto* coefficients = qobject_cast<CbWindow*>(window); coefficients && kind == QStringLiteral("cb"))
        ShowCoefficientExample(*coefficients, false);
}

QStringList SaveCoefficientsGalleryVariants(const QString& kind, QWidget* window,
                                            const QString& folder)
{
    auto* coefficients = qobject_cast<CbWindow*>(window);
    if (!coefficients || kind != QStringLiteral("cb"))
        return {};
    ShowCoefficientExample(*coefficients, true);
    QCoreApplication::processEvents();
    const QString file = QDir(folder).filePath(kind + QStringLiteral("-anglosassone.png"));
    window->grab().save(file);
    return {file};
}
