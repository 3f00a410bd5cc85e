#pragma once

#include "HttpTableModel.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>

class HttpListRequest;
#include "TableFilterModel.h"

// One entry of the service's colours or tool tips of a page: the whole
// row's value and the values of single cells by column key.
struct RowRule
{
    QString rowValue;
    QMap<QString, QString> columnValues;
};

// The model of every list table of the service: one page at a time from
// "<path>/list", sorted, searched and filtered by the service, with the row
// and cell colours and tool tips the service sends with every page, and an
// optional counter of a record's tab ("<table>/<id>/counters?tabs=<key>").
// Rows hold the visible columns in the column model's order at the time of
// the request, then the extraFields(); a cell finds its value by its
// column's key, so a column shown, hidden or moved before the next load
// shows its own value or none. Rows are never sorted or filtered locally.
//
// At most one list request and one counter request run; a select() asked
// for meanwhile runs once, 0 ms after the later of the two replies. A row's
// record is deleted and the list exported (as a job of the service) on the
// service too.
class HttpTableListModel : public HttpTableModel
{
    Q_OBJECT
    Q_PROPERTY(bool hasActiveOnlyFilter READ hasActiveOnlyFilter CONSTANT)
    Q_PROPERTY(bool useHttpExport READ useHttpExport WRITE setUseHttpExport NOTIFY useHttpExportChanged)
    Q_PROPERTY(bool activeOnly READ activeOnly WRITE setActiveOnly NOTIFY activeOnlyChanged)
    Q_PROPERTY(bool skipCount READ skipCount WRITE setSkipCount NOTIFY skipCountChanged)
    Q_PROPERTY(
        bool isExraFilterSet READ isExraFilterSet WRITE setIsExraFilterSet NOTIFY isExraFilterSetChanged)
    Q_PROPERTY(int page READ page WRITE setPage NOTIFY pageChanged)
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY filterChanged)
    Q_PROPERTY(QString messageForEmptyResult READ messageForEmptyResult WRITE setMessageForEmptyResult NOTIFY
            messageForEmptyResultChanged)
    Q_PROPERTY(TableFilterModel *filterModel READ filterModel WRITE setFilterModel NOTIFY filterModelChanged)

public:
    explicit HttpTableListModel(const QString &table, QObject *parent = nullptr);
    // The request must be an HttpListRequest or a kind derived from it.
    HttpTableListModel(const QString &table, HttpRequest *request, QObject *parent);
    ~HttpTableListModel() override;

    bool hasActiveOnlyFilter() const { return !m_activeOnlyColumn.isEmpty(); }
    bool useHttpExport() const { return m_useHttpExport; }
    void setUseHttpExport(bool on);
    bool activeOnly() const { return m_activeOnly; }
    void setActiveOnly(bool on);
    void setActiveOnlyFilter(bool on, const QString &column);
    bool skipCount() const { return m_skipCount; }
    void setSkipCount(bool skip);
    bool isExraFilterSet() const { return m_isExraFilterSet; }
    void setIsExraFilterSet(bool set);
    int page() const { return m_page; }
    void setPage(int page);
    QString filter() const { return m_filter; }
    void setFilter(const QString &filter);
    QString messageForEmptyResult() const { return m_messageForEmptyResult; }
    void setMessageForEmptyResult(const QString &message);
    TableFilterModel *filterModel() const { return m_filterModel; }
    void setFilterModel(TableFilterModel *model);
    void setIdName(const QString &name);
    bool distinct() const { return m_distinct; }
    void setDistinct(bool distinct);
    QString counterKey() const { return m_counterKey; }
    void setCounterKey(const QString &key);
    void setExtraCounterKeyPath(const QString &path);
    QString sortColumnName() const { return m_sortColumnName; }

    // Asks the service for the tab counter of the owner record.
    void updateCount();
    // The value of extraFields()[extraIndex] in a row; invalid when none.
    QVariant extraData(int row, int extraIndex) const;

    Q_INVOKABLE void sort(int visualColumn, Qt::SortOrder order = Qt::AscendingOrder) override;

    // Export of the list by the service, saved at fileUrl; a document's
    // title is `title` (the list's), else the file's name.
    Q_INVOKABLE void httpExport(const QUrl &fileUrl, int itemsToExport, int startPage,
        const QString &fileType, const QString &fileName, const QString &title = QString());
    Q_INVOKABLE void cancelExport();
    Q_INVOKABLE void showFolder(const QString &path);
    Q_INVOKABLE void openFile(const QString &path);
    HttpListRequest *currentExport() const { return exportRequest; }

public Q_SLOTS:
    QString rowColor(int row) const override;
    QString columnColor(int row, int visualColumn) const override;
    QString rowToolTip(int row) const override;
    // `position` is the value's place in the row (columnWithOffset()).
    QString columnToolTip(int row, int position) const override;
    QString rowId(int row, bool useOffset = true) const override;
    void setSort(int visualColumn, Qt::SortOrder order) override;
    void setSort(const QString &name, Qt::SortOrder order = Qt::AscendingOrder) override;
    int sortColumn() const override;
    void select() override;
    int rowWithOffset(int row) const override { return row; }
    // The position of the column's value in the loaded rows; -1 when the
    // rows were loaded without it.
    int columnWithOffset(int column) const override;
    QAbstractItemModel *columnsSource() const override;
    void handleResult(const HttpResult &result) override;
    // Deletes the record of a row on the service, then reloads.
    Q_INVOKABLE virtual bool removeRow(int row, const QModelIndex &parent = QModelIndex());
    virtual QList<QPair<QString, Qt::SortOrder>> extraSortFields() const { return {}; }
    virtual QUrlQuery extraQueryParameters() const { return {}; }
    virtual QStringList extraFields() const { return {}; }

Q_SIGNALS:
    void useHttpExportChanged();
    void activeOnlyChanged(bool activeOnly);
    void skipCountChanged();
    void isExraFilterSetChanged();
    void pageChanged();
    void filterChanged();
    void messageForEmptyResultChanged();
    void filterModelChanged();
    void exportProgressChanged(int progress);
    void exportFinished(QString path);
    void exportError(QString error);

protected:
    void handleCountResult(const HttpResult &result);
    void processPendingSelect();

    void bindPageAndLimit(QUrlQuery &query) const;
    void bindSkipCount(QUrlQuery &query) const;
    void bindFields(QUrlQuery &query) const;
    void bindSort(QUrlQuery &query) const;
    void bindSearch(QUrlQuery &query) const;
    void bindExportFields(QUrlQuery &query) const;
    // The visible columns' keys, then the extra fields: the row layout.
    QStringList rowFieldNames() const;
    bool requestsIdle() const;
    // The row's value in the id column; empty and false when the id column
    // is not among the loaded ones.
    bool idFromColumn(int row, QString *id) const;
    // The path of this list's record `id`, its id one encoded segment, with
    // `tail` after it ("photo" gives "<path>/12/photo"). Empty, with error()
    // emitted, for an id that names no record (empty or 0), so that no
    // request reaches the list's own path instead.
    QString rowResource(const QString &id, const QString &tail = QString());
    // The path under which a row's record is deleted: the list's path with
    // its table's name ("fuel_cards") spelt as the service's resource
    // ("fuel-cards"). Only that first part is respelt: the ids after it
    // stay as they are.
    QString deletePath() const;
    // The row of the column with that key in columns(); -1 when none has it.
    int columnRowNamed(const QString &name) const;
    // The service's sort of the next loads, announced when it changes.
    void storeSort(const QString &name, Qt::SortOrder order);
    void applyDefaultSort(const QString &name, Qt::SortOrder order) override;
    // DELETEs the resource of the row's record `id`; on success `removed`
    // and a reload follow, a failure is reported by `error`.
    void removeResource(const QString &id, const QString &resource);
    void handleRemoveResult(const QString &id, const HttpResult &result);
    void handleExportResult(const QUrl &fileUrl, const HttpResult &result);

    QString m_sortColumnName;
    // The position of each field in the loaded rows, by key; the rows of a
    // subclass that fills them itself have none, and follow the columns.
    QHash<QString, int> m_rowPositions;
    QStringList m_rowFields;
    bool m_rowLayoutKnown = false;
    int m_page = 1;
    bool m_skipCount = false;
    TableFilterModel *m_filterModel = nullptr;
    HttpRequest *countRequest = nullptr;
    HttpListRequest *exportRequest = nullptr;
    QMap<int, RowRule> toolTipRules;
    QMap<int, RowRule> colorRules;
    QString m_filter;
    QString m_activeOnlyColumn;
    QString m_messageForEmptyResult;
    QString m_counterKey;
    QString m_extraCounterKeyPath;
    bool m_activeOnly = false;
    bool m_isExraFilterSet = false;
    bool m_distinct = false;
    bool m_useHttpExport = false;

private:
    static QString ruleValue(const QMap<int, RowRule> &rules, int row, const QString &column);
    // A write the program made to the list's records is read again (see the
    // source); a record's tab list is its window's to reload.
    void followWrite(const QString &path);

    bool m_selectedOnce = false;
    bool m_followPending = false;
};
