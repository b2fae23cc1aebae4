#pragma once

// The table of a trajectory window: a grid of texts whose row 0 is a fixed heading row, drawn as
// the header, and whose other rows scroll beneath it. Rows are counted as the windows count them,
// the heading row included. A model of plain texts keeps large tables (32 767 rows) fast.

#include <QColor>
#include <QStringList>
#include <QTableView>

#include <memory>
#include <string>
#include <vector>

class ResultGridModel;

class ResultGrid : public QTableView
{
    Q_OBJECT
public:
    static inline const QColor CellBackground{253, 254, 226};
    static inline const QColor GridLines{192, 192, 192};

    explicit ResultGrid(QWidget* parent = nullptr);
    ~ResultGrid() override;

    [[nodiscard]] int rows() const;
    // Keeps rows 0 to n - 1 with their texts and colours; appended rows are empty. At least 1.
    void setRows(int n);
    [[nodiscard]] int columns() const;
    void setColumns(int n);

    [[nodiscard]] QString text(int row, int column) const;
    void setText(int row, int column, const QString& text);
    // Rows firstRow, firstRow + 1, ... at once, each a list of its cells from column 0.
    void setTexts(int firstRow, const std::vector<QStringList>& rowTexts);
    // Empties the cells of rows firstRow to the last one and gives them the grid's background.
    void clearRows(int firstRow);

    [[nodiscard]] QColor background(int row, int column) const;
    void setBackground(int row, int column, const QColor& colour);

    // Row 0's height sets the heading row; the other rows share one height.
    void setRowHeightTwips(int row, int twips);
    void setColumnWidthTwips(int column, int twips);
    void setColumnAlignment(int column, Qt::Alignment alignment);

    // Selects from (0, 0) to the last cell, the heading row included, and shows it highlighted.
    void selectAllCells();
    // The selected cells: TAB between the cells of a row, CR between rows, none after the last.
    [[nodiscard]] QString selectionText() const;

private:
    void showSelection();

    ResultGridModel* m_model;
    int m_selectionBottom = -1; // the selection runs from (0, 0); -1: nothing selected
    int m_selectionRight = -1;
};

// The displayed text of every cell, [row][column], the heading row first: what the table files,
// the clipboard and the printouts take, as plain data.
[[nodiscard]] std::vector<std::vector<std::string>> GridTexts(const ResultGrid& grid);
