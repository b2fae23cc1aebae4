#pragma once

// The drawing of the pictures, shared by the files that draw them. Each picture is drawn in its own
// pixel coordinates; pictures.cpp scales it to the size wanted.

#include <QFont>
#include <QPainter>

#include <vector>

namespace drawing {

[[nodiscard]] QFont Font(const char* family, double points, bool bold = false);
// A text centred and word-wrapped in its cell.
void Cell(QPainter& p, const QRectF& r, const QString& text, int flags = Qt::AlignCenter);
// A ruled table: column widths, row height, one row of texts each.
void Table(QPainter& p, QPointF origin, const std::vector<double>& widths, double rowHeight,
           const std::vector<std::vector<QString>>& rows);

void TrajectoryTable(QPainter& p);
void BeaufortTable(QPainter& p);
void SmoothBore(QPainter& p);
void Rifles(QPainter& p);
void Pistols(QPainter& p);
void LeadShot(QPainter& p);

} // namespace drawing
