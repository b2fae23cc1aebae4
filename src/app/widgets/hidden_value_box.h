#pragma once

// An invisible box used as a variable: read and written like any other box, never shown.

#include <QLineEdit>

class HiddenValueBox final : public QLineEdit
{
    Q_OBJECT
public:
    explicit HiddenValueBox(QWidget* parent = nullptr) : QLineEdit(parent) { hide(); }
};
