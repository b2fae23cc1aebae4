#pragma once

// Help texts are plain UTF-8 files under :/help/, one line to a label. A line may start with a
// mark that sets its look; the rest of the line is shown exactly, blanks included:
//   "# "  heading, bold            "* "  bold line
//   "! "  red bold line            "!! " red bold heading, 12 point
//   "~ "  orange line              "@ "  navy line
//   "% name"  a picture drawn by the program (see pictures.h), scaled into the room left
// An empty line leaves a gap.

#include <QString>
#include <QStringList>

class QWidget;

[[nodiscard]] QStringList ReadHelpText(const QString& file);

// Fills the frame with the labels of the text, top to bottom within its width; returns the height
// the text takes. Pictures take at most the height left up to maxHeight.
int FillTextFrame(QWidget& frame, const QString& file, int maxHeight);
