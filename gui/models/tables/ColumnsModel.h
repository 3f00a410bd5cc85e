#pragma once

#include "SqlTableColumn.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QStringList>

// The columns of one table, one row per column, in display order, and the
// user's choices on them: order, widths, visibility, the search column and
// the sort column with its direction. The model owns its columns. Every
// change the user makes is written as one line of text (stateChanged) that
// the owning table keeps per user and hands back to restoreState() on the
// next start.
class ColumnsModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum ColumnRoles {
        TitleRole = Qt::UserRole + 1,
        NameRole,
        WidthRole,
        HiddenRole,
        TypeRole,
        PrecisionRole,
        RequiredRole,
        SelectableRole,
        IdRole,
        SortableRole,
        ToolTipRole,
        BaseIndexRole,
        SearchRole,
        SortedColumnRole,
        SortOrderRole,
        SearchableRole,
        DefaultSortedColumnRole,
        DefaultSortOrderRole,
        ShowTotal,
        ShowAverage,
        ExportableRole,
    };
    Q_ENUM(ColumnRoles)

    explicit ColumnsModel(QObject *parent = nullptr);

    // Appends the column and adopts it. Its base and visual index become
    // its row, and so does its id when it is SqlTableColumn::AUTO_ID.
    void addColumn(SqlTableColumn *column);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    // False when nothing changed: an equal value, an invalid index, or a
    // hide the hiding rule refuses (a required column, the last shown one);
    // a refused hide still announces the row, so a bound check box returns
    // to the state the model holds.
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE int indexById(int id) const;
    // Moves `count` rows from `from` so that the first of them lands on row
    // `to`; out-of-range or empty moves do nothing.
    Q_INVOKABLE void move(int from, int to, int count);
    // Back to the order, widths, visibility and sort of a fresh table; the
    // search column stays.
    Q_INVOKABLE void reset();
    // Shows every selectable column when one of them is hidden, else hides
    // them (the first stays shown when the table has no required column).
    Q_INVOKABLE void checkAll();

    void saveState();
    void restoreState(const QString &state);
    // Orders the rows by visual index; rows of equal index keep their order.
    void sortColumns();

    // Exclusive flags, by base index.
    void setSearchColumn(int baseIndex);
    void setSortedColumn(int baseIndex);
    // Visual index of the first sorted column, -1 when none is.
    int getSortedColumnIndex() const;

    // Keys of the shown columns, in row order and in visual order.
    QStringList listActiveColumns() const;
    QStringList listActiveColumnsInVisualOrder() const;
    // Their titles as the table's header shows them, in the same order.
    QStringList listActiveTitlesInVisualOrder() const;
    // How each shown column's numbers read ("money:2", "number:3",
    // "percent:1", "integer"; empty for other columns), in visual order.
    QStringList listActiveFormatsInVisualOrder() const;
    // The shown numeral columns whose header may show a total, in visual order.
    QStringList listActiveTotaledInVisualOrder() const;

Q_SIGNALS:
    void stateChanged(QString opts);
    void resetSort();

private:
    bool isValidRow(const QModelIndex &index) const;
    QList<const SqlTableColumn *> activeInVisualOrder() const;
    bool hideColumn(SqlTableColumn *column);
    void scheduleSave();
    void announceRow(int row, const QList<int> &roles);

    QList<SqlTableColumn *> m_columns;
};
