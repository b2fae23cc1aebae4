#pragma once

// What the grids of the list windows share: the ten columns of the cartridge tables, the look
// and the link between the grid's current row and the table source's current record.

#include "database/widgets/table_grid_model.h"

#include <QList>
#include <QString>

#include <initializer_list>

class QTableView;
class TableSource;

// ID, calibre, brand, bullet type, diameter, weight and the four velocities, with the lists'
// headings; bulletType and the three down-range fields are named as the table names them.
[[nodiscard]] QList<TableGridModel::Column> CartridgeGridColumns(const QString& bulletType,
                                                                 const QString (&velocities)[3]);

// Whole rows, one at a time, compact; the column widths in pixels. A row that becomes current
// in the grid (click, arrows) becomes the source's current record.
void SetUpListGrid(QTableView& grid, TableGridModel& model, TableSource& source,
                   std::initializer_list<int> widths);

// The grid shows the source's current record: selected and scrolled to, or no selection.
void ShowCurrentRow(QTableView& grid, int position);

// The heading row is two lines high and a heading wraps at its column's width.
void ShowHeadingsOnTwoLines(QTableView& grid);

// The editable grids: a cell is typed into in place (a key, a double click or F2), every
// keystroke reaching the source at once; headings centred, on two lines.
void MakeGridEditable(QTableView& grid);
