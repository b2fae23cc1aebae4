/*
 * Checks a grid widget whose row 0 is shown as the header yet counts as data, so its own row
 * numbers run one ahead of the model's. A fresh grid of three columns and four rows is built
 * before each test and deleted after it, so no test sees another's cells. The tests write through
 * the grid's methods and read back through both the grid and its model, which shows that the two
 * agree.
 */
#include "app/widgets/result_grid.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTest>

class ResultGridTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void headingRowIsTheHeader();
    void rowCountKeepsAndAppends();
    void textsStayExact();
    void backgrounds();
    void selectionText();
    void bulkWritesStopAtTheLastRow();

private:
    ResultGrid* m_grid = nullptr;
};

void ResultGridTest::init()
{
    m_grid = new ResultGrid;
    m_grid->resize(400, 200);
    m_grid->setColumns(3);
    m_grid->setRows(4);
    m_grid->setText(0, 0, "  Distanza in metri");
    m_grid->setText(0, 1, " Caduta");
    m_grid->setText(0, 2, "V");
}

void ResultGridTest::cleanup()
{
    delete m_grid;
    m_grid = nullptr;
}

void ResultGridTest::headingRowIsTheHeader()
{
    // Row 0 is drawn as the header and belongs to the data; the view scrolls rows 1 onward.
    QCOMPARE(m_grid->model()->rowCount(), 3);
    QCOMPARE(m_grid->model()->headerData(0, Qt::Horizontal).toString(), "  Distanza in metri");
    // Sizes come in twips and end up as whole pixels, at 15 twips a pixel: 500 / 15 = 33.3 gives
    // 33, and 937 / 15 = 62.47 gives 62.
    m_grid->setRowHeightTwips(0, 500);
    QCOMPARE(m_grid->horizontalHeader()->height(), 33);
    m_grid->setColumnWidthTwips(0, 937);
    QCOMPARE(m_grid->columnWidth(0), 62);
    m_grid->setColumnAlignment(1, Qt::AlignCenter);
    QCOMPARE(m_grid->model()->index(0, 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
             Qt::AlignCenter);
    QVERIFY(m_grid->model()->headerData(1, Qt::Horizontal, Qt::TextAlignmentRole)
                .value<Qt::Alignment>()
            & Qt::TextWordWrap);
}

void ResultGridTest::rowCountKeepsAndAppends()
{
    m_grid->setText(2, 1, "x");
    m_grid->setText(3, 1, "y");
    // The count includes the heading, so 3 keeps rows 0 to 2: the "x" in row 2 survives, while the
    // "y" in row 3 is dropped and must not return when the grid grows to 5.
    m_grid->setRows(3);
    QCOMPARE(m_grid->rows(), 3);
    QCOMPARE(m_grid->text(2, 1), "x");
    m_grid->setRows(5);
    QCOMPARE(m_grid->text(3, 1), QString());
    // Cut to the heading row and grown again: the headings stay over empty rows.
    m_grid->setRows(1);
    m_grid->setRows(15);
    QCOMPARE(m_grid->rows(), 15);
    QCOMPARE(m_grid->text(0, 0), "  Distanza in metri");
    QCOMPARE(m_grid->text(2, 1), QString());
    QCOMPARE(m_grid->model()->rowCount(), 14);
    // Zero is raised to 1, because the heading row cannot be removed.
    m_grid->setRows(0);
    QCOMPARE(m_grid->rows(), 1);
}

void ResultGridTest::textsStayExact()
{
    m_grid->setText(1, 0, "- 4,00");
    m_grid->setText(1, 1, "  ");
    QCOMPARE(m_grid->text(1, 0), "- 4,00");
    QCOMPARE(m_grid->model()->index(0, 0).data().toString(), "- 4,00");
    QCOMPARE(m_grid->text(1, 1), "  ");
    // Cells beyond the grid are not there to write or read.
    m_grid->setText(9, 0, "lost");
    m_grid->setText(1, 7, "lost");
    QCOMPARE(m_grid->text(9, 0), QString());
}

void ResultGridTest::backgrounds()
{
    QCOMPARE(m_grid->palette().color(QPalette::Base), QColor(253, 254, 226));
    QVERIFY(!m_grid->model()->index(0, 0).data(Qt::BackgroundRole).isValid());
    m_grid->setBackground(2, 1, QColor(254, 243, 201));
    QCOMPARE(m_grid->background(2, 1), QColor(254, 243, 201));
    QCOMPARE(m_grid->model()->index(1, 1).data(Qt::BackgroundRole).value<QColor>(),
             QColor(254, 243, 201));
    // Rows appended after a cut have the default background again.
    m_grid->setRows(2);
    m_grid->setRows(4);
    QVERIFY(!m_grid->background(2, 1).isValid());
}

void ResultGridTest::selectionText()
{
    m_grid->setText(1, 0, " 0");
    m_grid->setText(1, 2, " 850,0");
    m_grid->selectAllCells();
    // TAB between cells, CR between rows, every row including empty ones, no CR at the end.
    QCOMPARE(m_grid->selectionText(), "  Distanza in metri\t Caduta\tV\r 0\t\t 850,0\r\t\t\r\t\t");
    // The text has four rows but the selection only 3 × 3 = 9 indexes, since the heading is no
    // model row.
    QCOMPARE(m_grid->selectionModel()->selectedIndexes().size(), 9);
    QVERIFY(m_grid->selectionModel()->isSelected(m_grid->model()->index(2, 2)));
}

void ResultGridTest::bulkWritesStopAtTheLastRow()
{
    // Three rows are offered from row 2 on, but the grid ends at row 3: the third would be row 4
    // and is dropped, with no row added.
    m_grid->setTexts(2, {{"a", "b", "c"}, {"d", "e", "f"}, {"lost", "lost", "lost"}});
    QCOMPARE(m_grid->text(2, 0), "a");
    QCOMPARE(m_grid->text(3, 2), "f");
    QCOMPARE(m_grid->rows(), 4);
    m_grid->setBackground(3, 1, QColor(254, 243, 201));
    m_grid->setBackground(2, 1, QColor(254, 243, 201));
    // Text and colour both go from row 3, while row 2, which was given the same colour, stays as
    // it was.
    m_grid->clearRows(3);
    QCOMPARE(m_grid->text(3, 2), QString());
    QCOMPARE(m_grid->background(3, 1), QColor());
    QCOMPARE(m_grid->text(2, 0), "a");
    QCOMPARE(m_grid->background(2, 1), QColor(254, 243, 201));
}

QTEST_MAIN(ResultGridTest)
#include "result_grid_test.moc"
