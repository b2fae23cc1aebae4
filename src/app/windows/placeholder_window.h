#pragma once

// A window kind that is not built yet: it opens with its caption and closes like any other.

#include <QWidget>

class PlaceholderWindow final : public QWidget
{
    Q_OBJECT
public:
    PlaceholderWindow(const QString& caption, QSize size);
};
