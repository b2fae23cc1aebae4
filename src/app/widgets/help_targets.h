#pragma once

// Which help icon opens which help window, with its tooltip (empty: none).

#include <QString>

#include <optional>
#include <vector>

struct HelpTarget
{
    QString window;  // the window that holds the icon
    QString control; // the icon's objectName
    QString tooltip;
    QString opens;   // the help window's kind
};

[[nodiscard]] const std::vector<HelpTarget>& HelpTargets();
[[nodiscard]] std::optional<HelpTarget> FindHelpTarget(const QString& window,
                                                       const QString& control);
