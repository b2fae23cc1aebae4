#pragma once

// A grid over a table source: fixed headings, one column per field, the rows in the source's
// current order. It offers no adding or deleting of rows. A column marked editable, over an
// editable source, takes typed changes into the source's current record.

#include <QAbstractTableModel>
#include <QStringList>

class TableSource;

class TableGridModel final : public QAbstractTableModel
{
    Q_OBJECT
public:
    struct Column
    {
        QString heading;
        QString field;
        bool editable = false;
    };

    TableGridModel(TableSource& source, QList<Column> columns, QObject* parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role) const override;
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    TableSource& m_source;
    QList<Column> m_columns;
    int m_shownRows = 0;
};
