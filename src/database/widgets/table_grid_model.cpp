/*
 * Presents a table source as a Qt table model: cells are read from the source on demand, and edits
 * are handed to it. The model stores just the columns and the row count last announced to the
 * views. The source's rowsReset and rowChanged signals drive the refreshes, so the source must
 * outlive the model's use of it.
 */
#include "database/widgets/table_grid_model.h"

#include "database/services/table_source.h"

TableGridModel::TableGridModel(TableSource& source, QList<Column> columns, QObject* parent)
    : QAbstractTableModel(parent), m_source(source), m_columns(std::move(columns))
{
    // A new order of the same rows is new data in every cell: no reset, so the grid keeps its
    // column widths and scroll bar.
    connect(&m_source, &TableSource::rowsReset, this, [this] {
        // Going from 50 rows to 50 refreshes the cells; from 50 to 49 resets the model. With no
        // rows before and after there is no cell to report.
        if (m_source.rowCount() == m_shownRows) {
            if (m_shownRows > 0)
                emit dataChanged(index(0, 0), index(m_shownRows - 1, columnCount() - 1));
            return;
        }
        beginResetModel();
        // Changed between begin and end, because rowCount() answers from m_shownRows and views
        // must see the old count until the reset starts.
        m_shownRows = m_source.rowCount();
        endResetModel();
    });
    connect(&m_source, &TableSource::rowChanged, this, [this](int position) {
        if (position >= 0 && position < rowCount())
            emit dataChanged(index(position, 0), index(position, columnCount() - 1));
    });
}

int TableGridModel::rowCount(const QModelIndex& parent) const
{
    // Cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : m_shownRows;
}

int TableGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant TableGridModel::data(const QModelIndex& index, int role) const
{
    if ((role != Qt::DisplayRole && role != Qt::EditRole) || !index.isValid())
        return {};
    return m_source.text(index.row(), m_columns[index.column()].field);
}

QVariant TableGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0
        || section >= m_columns.size())
        return {};
    return m_columns[section].heading;
}

Qt::ItemFlags TableGridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Column& column = m_columns[index.column()];
    // Both the column and the source must allow editing; setData repeats this test through
    // flags().
    if (column.editable && m_source.isEditable(column.field))
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

bool TableGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    // Emits no dataChanged itself; cells are refreshed by the two handlers in the constructor.
    return m_source.edit(index.row(), m_columns[index.column()].field, value.toString());
}
