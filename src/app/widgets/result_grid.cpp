/*
 * Stores the grid's texts, colours and column alignments in a model and shows them through a table
 * view. Callers address grid rows, heading included; the model shifts them by one for Qt and tells
 * the view which range changed after a write. ResultGrid forwards most calls to the model and adds
 * sizes, looks and a selection corner of its own, since the heading row cannot be part of the
 * view's selection. selectionText() and GridTexts() read the texts back through the same text()
 * call that outside callers use.
 */
#include "app/widgets/result_grid.h"

#include "core/twips.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QItemSelection>

#include <algorithm>

// Model row i is grid row i + 1; grid row 0 is served as the horizontal header.
class ResultGridModel final : public QAbstractTableModel
{
public:
    // The heading row exists from the start, so rowCount() begins at 0 and not at -1.
    explicit ResultGridModel(QObject* parent) : QAbstractTableModel(parent) { m_rows.resize(1); }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        // A valid parent means a cell, and cells of a table have no children. Five stored rows are
        // reported as four.
        return parent.isValid() ? 0 : static_cast<int>(m_rows.size()) - 1;
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : m_columns;
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid())
            return {};
        const int row = index.row() + 1;
        switch (role) {
        case Qt::DisplayRole:
            return text(row, index.column());
        case Qt::BackgroundRole: {
            const QColor colour = background(row, index.column());
            // Without a colour of its own a cell returns an empty variant, and the view's Base
            // colour shows through.
            return colour.isValid() ? QVariant(colour) : QVariant();
        }
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(alignment(index.column()));
        default:
            return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal)
            return {};
        if (role == Qt::DisplayRole)
            return text(0, section);
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(alignment(section) | Qt::TextWordWrap);
        return {};
    }

    int rows() const { return static_cast<int>(m_rows.size()); }
    int columns() const { return m_columns; }

    void setRows(int n)
    {
        // The heading row can never be removed.
        n = std::max(n, 1);
        const int now = rows();
        if (n < now) {
            // Qt wants the first and last model row that go. From 5 rows to 3, grid rows 3 and 4
            // leave, which are model rows 2 and 3.
            beginRemoveRows({}, n - 1, now - 2);
            m_rows.resize(static_cast<std::size_t>(n));
            endRemoveRows();
        } else if (n > now) {
            // From 3 rows to 5, grid rows 3 and 4 arrive, again model rows 2 and 3. The begin call
            // must come before the resize and the end call after it.
            beginInsertRows({}, now - 1, n - 2);
            m_rows.resize(static_cast<std::size_t>(n));
            endInsertRows();
        }
    }

    void setColumns(int n)
    {
        beginResetModel();
        m_columns = std::max(n, 0);
        // Columns that remain keep their alignment; added ones start left-aligned.
        m_alignments.resize(static_cast<std::size_t>(m_columns), Qt::AlignLeft | Qt::AlignVCenter);
        for (Row& row : m_rows) {
            // Cells beyond the new width are dropped, so going from 3 columns to 2 and back to 3
            // leaves the third one empty. Rows that are already shorter are not padded.
            row.texts.resize(std::min<std::size_t>(row.texts.size(), m_columns));
            row.backgrounds.resize(std::min<std::size_t>(row.backgrounds.size(), m_columns));
        }
        endResetModel();
    }

    QString text(int row, int column) const
    {
        if (!contains(row, column))
            return {};
        const QStringList& texts = m_rows[static_cast<std::size_t>(row)].texts;
        // A row may hold fewer texts than there are columns; a cell past its end reads as empty.
        return column < texts.size() ? texts[column] : QString();
    }

    void setText(int row, int column, const QString& text)
    {
        if (!contains(row, column))
            return;
        QStringList& texts = m_rows[static_cast<std::size_t>(row)].texts;
        // Pads the row only as far as this column, so untouched cells at the end of a row take no
        // storage.
        while (texts.size() <= column)
            texts.append(QString());
        texts[column] = text;
        changed(row, row, column, column);
    }

    void setTexts(int firstRow, const std::vector<QStringList>& rowTexts)
    {
        int row = firstRow;
        for (const QStringList& texts : rowTexts) {
            // Stops at the last row, so surplus lists are ignored. A negative first row, or a grid
            // without columns, stops it before anything is written.
            if (!contains(row, 0))
                break;
            // Replaces the whole row's texts: a short list empties the remaining cells and a long
            // one is cut to the columns. Backgrounds stay.
            m_rows[static_cast<std::size_t>(row)].texts = texts.mid(0, m_columns);
            ++row;
        }
        // One notice covers the whole block, which is cheaper than one for each cell.
        if (row > firstRow)
            changed(firstRow, row - 1, 0, m_columns - 1);
    }

    void clearRows(int firstRow)
    {
        // A negative start counts as 0 and therefore clears the heading too; a start past the last
        // row changes nothing.
        firstRow = std::max(firstRow, 0);
        for (int row = firstRow; row < rows(); ++row) {
            m_rows[static_cast<std::size_t>(row)].texts.clear();
            m_rows[static_cast<std::size_t>(row)].backgrounds.clear();
        }
        if (firstRow < rows())
            changed(firstRow, rows() - 1, 0, m_columns - 1);
    }

    QColor background(int row, int column) const
    {
        if (!contains(row, column))
            return {};
        const std::vector<QColor>& colours = m_rows[static_cast<std::size_t>(row)].backgrounds;
        return static_cast<std::size_t>(column) < colours.size() ? colours[column] : QColor();
    }

    void setBackground(int row, int column, const QColor& colour)
    {
        if (!contains(row, column))
            return;
        std::vector<QColor>& colours = m_rows[static_cast<std::size_t>(row)].backgrounds;
        // Cells skipped by the growth get invalid colours, which count as no colour.
        if (colours.size() <= static_cast<std::size_t>(column))
            colours.resize(static_cast<std::size_t>(column) + 1);
        colours[static_cast<std::size_t>(column)] = colour;
        changed(row, row, column, column);
    }

    Qt::Alignment alignment(int column) const
    {
        if (column < 0 || column >= m_columns)
            return Qt::AlignLeft | Qt::AlignVCenter;
        return m_alignments[static_cast<std::size_t>(column)];
    }

    void setAlignment(int column, Qt::Alignment value)
    {
        if (column < 0 || column >= m_columns)
            return;
        m_alignments[static_cast<std::size_t>(column)] = value;
        // Row 0 is included because the heading shares its column's alignment.
        changed(0, rows() - 1, column, column);
    }

private:
    struct Row
    {
        QStringList texts;               // shorter than the columns: the rest are empty
        std::vector<QColor> backgrounds; // invalid or missing: the grid's own background
    };

    // Guards the cell accessors: outside the grid, reads return an empty value and writes are
    // ignored.
    bool contains(int row, int column) const
    {
        return row >= 0 && row < rows() && column >= 0 && column < m_columns;
    }

    // Grid rows first..last changed; row 0 is the header.
    void changed(int first, int last, int left, int right)
    {
        if (first == 0)
            emit headerDataChanged(Qt::Horizontal, left, right);
        // The heading has no model index, so it is left out of dataChanged. A change of rows 0 to
        // 4 reports model rows 0 to 3; a change of row 0 alone reports only the header.
        first = std::max(first, 1);
        if (first <= last && left <= right)
            emit dataChanged(index(first - 1, left), index(last - 1, right));
    }

    // Indexed by grid row, and never empty.
    std::vector<Row> m_rows;
    int m_columns = 0;
    // Holds exactly one entry for each column, which alignment() and setAlignment() rely on.
    std::vector<Qt::Alignment> m_alignments;
};

ResultGrid::ResultGrid(QWidget* parent)
    : QTableView(parent), m_model(new ResultGridModel(this))
{
    setModel(m_model);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    setFont(font);
    verticalHeader()->hide();
    // One height for every row keeps scrolling through tens of thousands of rows instant.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(tw(240));
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setDefaultSectionSize(tw(1020));
    horizontalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setHighlightSections(true);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setFixedHeight(tw(240));
    horizontalHeader()->setStyleSheet(QStringLiteral(
        "QHeaderView::section { background-color: palette(button); color: black;"
        " border: none; border-right: 1px solid black; border-bottom: 1px solid black;"
        " padding: 0px 1px; }"));
    setWordWrap(true);
    setTextElideMode(Qt::ElideNone);
    // The user cannot select cells until showSelection() changes the mode.
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setStyleSheet(QStringLiteral("QTableView { gridline-color: rgb(192, 192, 192); }"));
    QPalette colours = palette();
    // This is the colour seen in cells for which the model returns no background.
    colours.setColor(QPalette::Base, CellBackground);
    setPalette(colours);
}

ResultGrid::~ResultGrid() = default;

int ResultGrid::rows() const
{
    return m_model->rows();
}

void ResultGrid::setRows(int n)
{
    m_model->setRows(n);
    // Shrinking pulls the selection in: one that ends at row 9 ends at row 4 after setRows(5).
    // Growing does not extend it, and -1 stays -1.
    m_selectionBottom = std::min(m_selectionBottom, rows() - 1);
}

int ResultGrid::columns() const
{
    return m_model->columns();
}

void ResultGrid::setColumns(int n)
{
    m_model->setColumns(n);
    m_selectionRight = std::min(m_selectionRight, columns() - 1);
}

QString ResultGrid::text(int row, int column) const
{
    return m_model->text(row, column);
}

void ResultGrid::setText(int row, int column, const QString& text)
{
    m_model->setText(row, column, text);
}

void ResultGrid::setTexts(int firstRow, const std::vector<QStringList>& rowTexts)
{
    m_model->setTexts(firstRow, rowTexts);
}

void ResultGrid::clearRows(int firstRow)
{
    m_model->clearRows(firstRow);
}

QColor ResultGrid::background(int row, int column) const
{
    return m_model->background(row, column);
}

void ResultGrid::setBackground(int row, int column, const QColor& colour)
{
    m_model->setBackground(row, column, colour);
}

// Any row other than 0 sets the height of all rows below the heading, whichever number is passed.
void ResultGrid::setRowHeightTwips(int row, int twips)
{
    if (row == 0)
        horizontalHeader()->setFixedHeight(tw(twips));
    else
        verticalHeader()->setDefaultSectionSize(tw(twips));
}

void ResultGrid::setColumnWidthTwips(int column, int twips)
{
    setColumnWidth(column, tw(twips));
}

void ResultGrid::setColumnAlignment(int column, Qt::Alignment alignment)
{
    m_model->setAlignment(column, alignment);
}

void ResultGrid::selectAllCells()
{
    // With 5 rows and 3 columns the corner is (4, 2), and the view highlights model rows 0 to 3.
    m_selectionBottom = rows() - 1;
    m_selectionRight = columns() - 1;
    showSelection();
}

void ResultGrid::showSelection()
{
    // The view highlights only what its selection model holds, so it needs to select.
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    // With only the heading row there is no model row to highlight, though selectionText() still
    // returns the heading.
    if (m_selectionBottom >= 1 && m_selectionRight >= 0) {
        selectionModel()->select(QItemSelection(m_model->index(0, 0),
                                                m_model->index(m_selectionBottom - 1,
                                                               m_selectionRight)),
                                 QItemSelectionModel::ClearAndSelect);
    }
}

QString ResultGrid::selectionText() const
{
    QString out;
    // Reads from the stored corner and not from the view's selection model, so the heading is
    // included. Two rows of two cells give A, TAB, B, CR, C, TAB, D; with nothing selected the
    // loop does not run and the text is empty.
    for (int row = 0; row <= m_selectionBottom; ++row) {
        if (row > 0)
            out += QLatin1Char('\r');
        for (int column = 0; column <= m_selectionRight; ++column) {
            if (column > 0)
                out += QLatin1Char('\t');
            out += text(row, column);
        }
    }
    return out;
}

std::vector<std::vector<std::string>> GridTexts(const ResultGrid& grid)
{
    std::vector<std::vector<std::string>> cells(static_cast<std::size_t>(grid.rows()));
    for (int row = 0; row < grid.rows(); ++row) {
        auto& texts = cells[static_cast<std::size_t>(row)];
        texts.reserve(static_cast<std::size_t>(grid.columns()));
        // Unset cells become empty strings, so every row has the same length. The strings are
        // UTF-8.
        for (int column = 0; column < grid.columns(); ++column)
            texts.push_back(grid.text(row, column).toStdString());
    }
    return cells;
}
