#pragma once

#include "SqlTableColumn.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>

class ActiveColumnsModel;
class ColumnsModel;
class SearchColumnsModel;

// The base of every table: rows held in memory as lists of values under the
// columns of a ColumnsModel, of which the views see the shown ones in the
// user's order. The user's arrangement is kept per user in the local
// settings; cells are formatted by their column's type; numeric columns get
// total and average header lines; rows sort locally, carry check marks by
// row id and export to XLSX, PDF, CSV and HTML.
//
// Column positions: a column's visible position (its row among the active
// columns, the column number of the views), and its base index (its place in
// a stored row). columnWithOffset() maps the first to the second. The sort
// column is always kept as a position in the row values.
class TableModel : public QAbstractTableModel
{
    Q_OBJECT
    Q_PROPERTY(int sortColumn READ sortColumn NOTIFY sortColumnChanged)
    Q_PROPERTY(Qt::SortOrder sortOrder READ sortOrder NOTIFY sortOrderChanged)
    Q_PROPERTY(int limitOffset READ limitOffset WRITE setLimitOffset)
    Q_PROPERTY(int limitCount READ limitCount WRITE setLimitCount NOTIFY limitCountChanged)
    Q_PROPERTY(int totalCount READ totalCount NOTIFY totalCountChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int headerHeight READ headerHeight NOTIFY headerHeightChanged)
    Q_PROPERTY(bool checkable READ isCheckable CONSTANT)
    Q_PROPERTY(bool countLimited READ countLimited NOTIFY countChanged)
    Q_PROPERTY(bool isIdIntType READ isIdIntType WRITE setIsIdIntType NOTIFY isIdIntTypeChanged)
    Q_PROPERTY(QString tableName READ tableName CONSTANT)
    Q_PROPERTY(QString rowIdName READ rowIdName NOTIFY rowIdNameChanged)
    Q_PROPERTY(QStringList rowColors READ rowColors WRITE setRowColors NOTIFY rowColorsChanged)

public:
    // Per-key roles: KeyRoleBase + the column's base index, named after its
    // key. Roles from FirstColumnRole up to it give the cell's column type.
    static constexpr int FirstColumnRole = Qt::UserRole + 1;
    static constexpr int KeyRoleBase = 356;

    explicit TableModel(QObject *parent = nullptr);
    ~TableModel() override;

    // Item model.
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    // Sorts the rows by a visible column.
    Q_INVOKABLE void sort(int visualColumn, Qt::SortOrder order = Qt::AscendingOrder) override;

    // Columns.
    void setColumns(ColumnsModel *columns, const QString &key = QString(), bool hashTitles = false);
    // Shows the columns of `holder` (a table given them by setColumns()):
    // its column model and its shown and search columns stay the holder's,
    // which keeps their state in the settings. Many tables of one kind
    // share one set this way instead of making and restoring a set each.
    void shareColumns(TableModel *holder);
    Q_INVOKABLE ColumnsModel *columns() const;
    Q_INVOKABLE ActiveColumnsModel *activeColumns() const;
    Q_INVOKABLE SearchColumnsModel *searchColumns() const;
    // The first visible position whose key equals `key` ignoring case; -1.
    int columnIndex(const QString &key) const;
    // The key of a visible column; empty past the visible columns.
    QString columnName(int column) const;

    // Rows.
    QList<QVariant> rowItems(int row) const;
    // Inserts the row at its sorted place (after equal values) when a sort
    // column is set; returns its stored position.
    int appendRow(const QList<QVariant> &values);
    // Replaces the rows, keeps the sort, then select().
    void setDataSet(const QList<QList<QVariant>> &rows);
    const QList<QList<QVariant>> &rows() const { return dataSet; }
    int rowIndexById(const QString &id) const;

    int limitOffset() const { return m_limitOffset; }
    // Stores only: the views see the new window at their next reset.
    void setLimitOffset(int offset) { m_limitOffset = offset; }
    int limitCount() const { return m_limitCount; }
    void setLimitCount(int count);
    int totalCount() const { return m_totalCount; }
    int count() const { return m_count; }
    void setCount(int count);
    bool countLimited() const { return m_count >= m_countLimit; }

    QString tableName() const { return m_tableName; }
    QString rowIdName() const { return m_rowIdName; }
    void setRowIdName(const QString &name);
    bool isIdIntType() const { return m_isIdIntType; }
    void setIsIdIntType(bool isInt);

    QStringList rowColors() const { return m_rowColors; }
    void setRowColors(const QStringList &colors);
    Q_INVOKABLE void updateRowColors();
    Q_INVOKABLE void changeParent(const QVariant &newParent);

    // Header lines.
    int headerHeight() const;
    bool hasTotalHeader() const;
    bool hasAverageHeader() const;
    void setHasTotalHeader(bool has);
    void setHasAverageHeader(bool has);
    // Whether the header may show the totals and the averages lines at all.
    void setSummaryLines(bool totals, bool averages)
    {
        totalsEnabled = totals;
        averagesEnabled = averages;
    }
    // Adds one cell of a visible column to the totals.
    void calcTotalHeader(int column, const QVariant &value);
    void addExtraHeaderLines(int lines, SqlTableColumn::Type type);
    void removeExtraHeaderLines();
    void setBaseHeaderHeight(int height);
    bool isNumeralColumnType(SqlTableColumn::Type type) const;

    // Sorting.
    Qt::SortOrder sortOrder() const { return m_sortOrder; }
    // Marks the column with that key as the default sort and sorts by it.
    void setDefaultSort(const QString &name, Qt::SortOrder order);

    // Check marks, kept by row id.
    bool isCheckable() const { return m_checkable; }
    Q_INVOKABLE void setCheckable(bool checkable = true);
    Q_INVOKABLE bool isChecked(int row) const;
    Q_INVOKABLE QStringList checkedIdList() const;
    bool isAnyDataChecked() const;
    QList<QList<QVariant>> checkedItems() const;

    // Writes the table to a local file of the type its name ends in (xlsx,
    // pdf, csv, html); error() tells what went wrong.
    Q_INVOKABLE void exportToFile(const QUrl &fileUrl);
    // The same in the type `format` names ("xlsx", "pdf", "csv", "html"),
    // whatever the name ends in: the file the user chose for that type.
    Q_INVOKABLE void exportToFile(const QUrl &fileUrl, const QString &format);

public Q_SLOTS:
    virtual QString rowColor(int row) const;
    virtual QString columnColor(int row, int visualColumn) const;
    virtual QString rowToolTip(int row) const;
    virtual QString columnToolTip(int row, int column) const;
    // The text of the row's value in the id column, else the row number.
    virtual QString rowId(int row, bool useOffset = true) const;
    // The raw value of the named column (exact key) in a view row.
    virtual QVariant cellData(int row, const QString &column) const;
    virtual void setChecked(int row, bool checked);
    virtual void setCheckedRange(const QList<int> &rowList, bool checked);
    virtual void checkAll();
    virtual void uncheckAll();
    // Stores the sort column (a position in the row values) and order.
    virtual void setSort(int column, Qt::SortOrder order);
    // Sorts by every column whose key is `name`.
    virtual void setSort(const QString &name, Qt::SortOrder order = Qt::AscendingOrder);
    virtual void clearSort(const QString &columnName = QString());
    // The visible position of the sort column; -1 when it is hidden or none.
    virtual int sortColumn() const;
    virtual void resetTotalHeader();
    virtual void resetExtraHeaderLines();
    virtual void setTable(const QString &name);
    virtual void select();
    virtual QVariant formatData(int column, const QVariant &value) const;
    virtual QString headerName(int column) const;
    // Sorts the stored rows (stable) by the stored sort column.
    virtual void sortData(int column, Qt::SortOrder order);
    virtual bool defaultCheckedValue(int row) const;
    virtual int rowWithOffset(int row) const;
    virtual int columnWithOffset(int column) const;
    virtual QAbstractItemModel *columnsSource() const;

    void clear();
    void setTotalCount(int totalCount);

Q_SIGNALS:
    void limitCountChanged(int);
    void countChanged(int);
    void totalCountChanged(int);
    void hasTotalHeaderChanged();
    void hasAverageHeaderChanged();
    void headerHeightChanged();
    void checkedChanged(QString id, bool checked);
    void checkedRangeChanged(QStringList idList, bool checked);
    void checkedAllChanged(bool checked);
    void sortColumnChanged();
    void sortOrderChanged();
    void rowColorsChanged();
    void columnsChanged();
    void rowIdNameChanged();
    void isIdIntTypeChanged();
    void error(QString errString);

private Q_SLOTS:
    void updateSort();

protected:
    // The position in the row values of the column at `sourcePosition` of
    // columnsSource().
    int valuePosition(int sourcePosition) const;
    bool saveFile(const QString &path, const QByteArray &data);
    // For tables sorted elsewhere (by the service), which keep no sort
    // column of their own.
    void storeSortOrder(Qt::SortOrder order) { m_sortOrder = order; }
    // The sort setDefaultSort() gives the table itself; a sort the user
    // saved with the columns stays theirs.
    virtual void applyDefaultSort(const QString &name, Qt::SortOrder order) { setSort(name, order); }

    bool totalsEnabled = true;
    bool averagesEnabled = true;
    int sortColumnIndex = -1;
    QList<QList<QVariant>> dataSet;

private:
    struct ColumnFacts
    {
        SqlTableColumn::Type type = SqlTableColumn::None;
        int precision = 0;
        QString key;
    };
    ColumnFacts visibleColumn(int column) const;
    // The base index, type and precision of every visible column, read from
    // the column model once per change of the shown columns: cells read
    // them on every call.
    struct CachedColumn
    {
        int baseIndex = 0;
        SqlTableColumn::Type type = SqlTableColumn::None;
        int precision = 0;
    };
    const CachedColumn *cachedColumn(int column) const;
    void dropColumnCache() { m_columnCacheValid = false; }
    int baseIndexOfColumnRow(int row) const;
    // The row of the column model whose base index is `baseIndex`; -1.
    int columnRowOfBaseIndex(int baseIndex) const;
    void connectColumns(const QString &settingsKey);
    void connectResetSort();
    // Stops showing another table's columns (nothing when they are owned).
    void leaveSharedColumns();
    void forwardActiveColumns();
    void exportPdf(const QUrl &fileUrl);

    bool m_checkable = false;
    int m_totalCount = 0;
    int m_count = 0;
    int m_limitOffset = 0;
    int m_limitCount = -1;
    QStringList m_rowColors;
    QPointer<ColumnsModel> m_columns;
    // Owned when they are children of this table, else another table's.
    QPointer<ActiveColumnsModel> m_activeColumns;
    QPointer<SearchColumnsModel> m_searchColumns;
    QList<QMetaObject::Connection> m_columnsConnections;
    mutable QList<CachedColumn> m_columnCache;
    mutable bool m_columnCacheValid = false;
    // Totals by column key.
    QHash<QString, qint64> m_integerTotals;
    QHash<QString, double> m_realTotals;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    QString m_rowIdName = QStringLiteral("id");
    QString m_tableName;
    bool m_isIdIntType = true;
    bool m_hasTotalHeader = false;
    bool m_hasAverageHeader = false;
    int m_extraHeaderLines = 0;
    int m_baseHeaderHeight = 30;
    const int m_countLimit = 10000;
    QHash<QString, bool> m_checkedRows;
};
