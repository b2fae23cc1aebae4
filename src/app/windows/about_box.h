#pragma once

// The About box of the main menu's "?": the program's name and icon, the system's version lines
// and the author and version. It is modal to the main menu only.

#include <QDialog>

class AboutBox final : public QDialog
{
    Q_OBJECT
public:
    // owner: the main menu; the box blocks it until closed and goes with it.
    explicit AboutBox(QWidget* owner);

    static constexpr const char* FurtherText = "Pendravo By Nerasco   1.5.0.1";
};

// Shows the About box over owner without waiting for it to close.
AboutBox* ShowAboutBox(QWidget& owner);
