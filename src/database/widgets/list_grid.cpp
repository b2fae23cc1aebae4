/*
 * Sets up the table views of the list windows and keeps their selection in step with a
 * TableSource. A row made current in the grid goes to the source through a signal connection, and
 * ShowCurrentRow carries a position the other way. SetUpListGrid has to run first: it attaches the
 * model, and its edit triggers and heading alignment would undo those of MakeGridEditable.
 */
#include "database/widgets/list_grid.h"

#include "database/services/table_source.h"
#include "database/widgets/live_edit_delegate.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>

#include <vector>

QList<TableGridModel::Column> CartridgeGridColumns(const QString& bulletType,
                                                   const QString (&velocities)[3])
{
    // Each pair is the heading shown, then the table field it reads.
    return {{QStringLiteral("ID"), QStringLiteral("ID")},
            {QStringLiteral("             Calibro"), QStringLiteral("Calibro")},
            {QStringLiteral("             Marca"), QStringLiteral("Marca")},
            {QStringLiteral("         Tipo di palla"), bulletType},
            {QStringLiteral("Diam"), QStringLiteral("Diam")},
            {QStringLiteral("Peso"), QStringLiteral("Peso")},
            {QStringLiteral("V0"), QStringLiteral("V0")},
            {velocities[0], velocities[0]},
            {velocities[1], velocities[1]},
            {velocities[2], velocities[2]}};
}

void SetUpListGrid(QTableView& grid, TableGridModel& model, TableSource& source,
                   std::initializer_list<int> widths)
{
    grid.setModel(&model);
    grid.setSelectionBehavior(QAbstractItemView::SelectRows);
    grid.setSelectionMode(QAbstractItemView::SingleSelection);
    grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid.verticalHeader()->setDefaultSectionSize(17);
    grid.verticalHeader()->setFixedWidth(14);
    grid.horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A re-read table resets the grid, which forgets its widths.
    const auto setWidths = [&grid, kept = std::vector<int>(widths)] {
        // The widths are copied into the lambda because an initializer_list's array does not
        // outlive the call.
        for (std::size_t column = 0; column < kept.size(); ++column)
            grid.setColumnWidth(int(column), kept[column]);
    };
    setWidths();
    QObject::connect(&model, &QAbstractItemModel::modelReset, &grid, setWidths);
    // Connected after setModel, which creates this selection model. An invalid index has row -1,
    // meaning no current record.
    QObject::connect(grid.selectionModel(), &QItemSelectionModel::currentRowChanged, &source,
                     [&source](const QModelIndex& index) { source.setCurrent(index.row()); });
}

void ShowCurrentRow(QTableView& grid, int position)
{
    QItemSelectionModel* selection = grid.selectionModel();
    const QModelIndex row = grid.model()->index(position, 0);
    if (!row.isValid()) {
        selection->clear();
        return;
    }
    const auto flags = QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    // If the row is already current, it is only selected: with cell (4, 2) current and position 4,
    // setCurrentIndex would jump to column 0.
    if (selection->currentIndex().row() != position)
        selection->setCurrentIndex(row, flags);
    else
        selection->select(row, flags);
    grid.scrollTo(row);
}

void ShowHeadingsOnTwoLines(QTableView& grid)
{
    QHeaderView* header = grid.horizontalHeader();
    // TextWordWrap is not an alignment flag, so the two are joined as integers; setting the
    // alignment later would drop it.
    header->setDefaultAlignment(
        Qt::Alignment::fromInt(header->defaultAlignment().toInt() | Qt::TextWordWrap));
    header->setFixedHeight(34);
}

void MakeGridEditable(QTableView& grid)
{
    // The view does not own its delegate; the grid as parent deletes it.
    grid.setItemDelegate(new LiveEditDelegate(&grid));
    grid.setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                         | QAbstractItemView::AnyKeyPressed);
    grid.horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    ShowHeadingsOnTwoLines(grid);
}
