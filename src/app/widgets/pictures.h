#pragma once

// The program's pictures are SVG resources, drawn at the size of the control that shows them so
// that they stay sharp on any screen.

#include <QIcon>
#include <QPixmap>
#include <QString>

class QLabel;

// The picture at path, drawn to fill size (device pixels).
[[nodiscard]] QPixmap RenderPicture(const QString& path, QSize size);

// Shows the picture at path in a picture label, filling the label.
void ShowPicture(QLabel& label, const QString& path);

// The program's window icon: an upright cartridge with "KVT" beside it.
[[nodiscard]] QIcon ProgramIcon();

// The quick bar's icon, also used by the poster and the general notes: a shield with a tower and
// a sword.
[[nodiscard]] QIcon ShieldIcon();
