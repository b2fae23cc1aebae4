#pragma once

// The pictures of the help and information windows, drawn by the program from their data: each has
// a native size in pixels and is drawn into any size by scaling that drawing.
//   libro, libro_viola   the topic bullets            tabella    a computed trajectory table
//   mildot               the Mil Dot reticle          beaufort   the Beaufort wind scale
//   decibel_liscia, decibel_carabine, decibel_pistola  the decibel tables
//   proiettili           the artillery shells         pallini    the lead-shot table
//   poster, cartuccia

#include <QPixmap>
#include <QSize>
#include <QString>

[[nodiscard]] QSize PictureSize(const QString& name);
[[nodiscard]] QPixmap DrawPicture(const QString& name, QSize size);

// The lead-shot table: loads in grams (rows), shot numbers and pellet weights (columns), and the
// pellets of a load: the load divided by the weight of one pellet, to the nearest whole number.
[[nodiscard]] int LeadShotRows();
[[nodiscard]] int LeadShotColumns();
[[nodiscard]] int LeadShotLoad(int row);
[[nodiscard]] int LeadShotCount(int row, int column);
