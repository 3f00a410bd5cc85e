/*
 * Loads a page of records over HTTP and keeps the rows along with the field list they were
 * requested with, so that cells are still found after columns are shown, hidden or moved. select()
 * builds the query from page, columns, sort and filters; handleResult() stores the answer and
 * emits rowsLoaded. A select() made while a request runs is remembered in pendingSelect and
 * carried out once both the list and the counter request are idle. The sort is held by column
 * name, not by position. Writes to the same records made elsewhere in the program trigger a fresh
 * read.
 */
#include "HttpTableListModel.h"

#include "ActiveColumnsModel.h"
#include "ColumnsModel.h"
#include "TableFilterModel.h"
#include "tools/http/HttpManager.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpResult.h"
#include "tools/http/filters/HttpFilterFormatter.h"
#include "tools/http/lists/HttpListRequest.h"
#include "tools/http/lists/HttpListResultParser.h"
#include "tools/logging/Logging.h"

#include <QTimer>

HttpTableListModel::HttpTableListModel(const QString &table, QObject *parent)
    : HttpTableListModel(table, new HttpListRequest(), parent)
{ }

HttpTableListModel::HttpTableListModel(const QString &table, HttpRequest *request, QObject *parent)
    : HttpTableModel(table, request, parent)
    , countRequest(new HttpRequest(this))
{
    // select() and handleResult() cast the request to this type without checking, and the
    // assertion is absent from release builds, so callers must keep to it.
    Q_ASSERT(qobject_cast<HttpListRequest *>(request));
    // Queued, so the answer is handled from the event loop and not inside the request's own
    // signal.
    connect(countRequest, &HttpRequest::finished, this, &HttpTableListModel::handleCountResult,
        Qt::QueuedConnection);
    connect(HttpManager::instance(), &HttpManager::written, this, &HttpTableListModel::followWrite);
}

// Every open list of the records a write changed shows the change: the
// orders list after an order's dispatch or status change in its window, the
// tenders list and the orders list after a tender is accepted into its order.
// Only a list that has been read is read again, once for the writes of one turn.
void HttpTableListModel::followWrite(const QString &path)
{
    if (!m_selectedOnce || m_followPending || m_path.isEmpty())
        return;
    const QStringList own = m_path.split(QLatin1Char('/'));
    for (const QString &part : own) {
        // A path with a number as one of its segments, such as "orders/15", belongs to one record,
        // and such a list does not follow writes.
        bool number = false;
        part.toLongLong(&number);
        if (number)
            return;
    }
    // Keeps the first segment without its query: "orders/15" and "orders?x=1" both give "orders".
    const QString records = path.section(QLatin1Char('/'), 0, 0).section(QLatin1Char('?'), 0, 0);
    const bool follows = records == own.first()
        || (own.first() == QLatin1String("orders") && records == QLatin1String("edi-tenders"));
    // A read under way now began as the write's answer was handled (the
    // list's own, after a write of its own): it shows the write already.
    if (!follows || !requestsIdle() || pendingSelect)
        return;
    // The read waits for the event loop, so further writes of this turn find the flag set and add
    // nothing. The flag drops before the read, so a later write can ask again, and idleness is
    // tested anew because a load may have begun in between.
    m_followPending = true;
    QTimer::singleShot(0, this, [this] {
        m_followPending = false;
        if (requestsIdle() && !pendingSelect)
            select();
    });
}

HttpTableListModel::~HttpTableListModel() = default;

// Settings ---------------------------------------------------------------------------

void HttpTableListModel::setUseHttpExport(bool on)
{
    if (m_useHttpExport == on)
        return;
    m_useHttpExport = on;
    Q_EMIT useHttpExportChanged();
}

void HttpTableListModel::setActiveOnly(bool on)
{
    if (m_activeOnly == on)
        return;
    m_activeOnly = on;
    Q_EMIT activeOnlyChanged(on);
}

void HttpTableListModel::setActiveOnlyFilter(bool on, const QString &column)
{
    // Set before the switch, because setActiveOnly() may signal at once and a listener that loads
    // then reads this column in bindSearch(). A change of the column alone is not signalled.
    m_activeOnlyColumn = column;
    setActiveOnly(on);
}

void HttpTableListModel::setSkipCount(bool skip)
{
    if (m_skipCount == skip)
        return;
    m_skipCount = skip;
    Q_EMIT skipCountChanged();
}

void HttpTableListModel::setIsExraFilterSet(bool set)
{
    if (m_isExraFilterSet == set)
        return;
    m_isExraFilterSet = set;
    Q_EMIT isExraFilterSetChanged();
}

void HttpTableListModel::setPage(int page)
{
    if (m_page == page)
        return;
    // Loads nothing by itself; the new page is used by the next select().
    m_page = page;
    Q_EMIT pageChanged();
}

void HttpTableListModel::setFilter(const QString &filter)
{
    if (m_filter == filter)
        return;
    m_filter = filter;
    Q_EMIT filterChanged();
}

void HttpTableListModel::setMessageForEmptyResult(const QString &message)
{
    if (m_messageForEmptyResult == message)
        return;
    m_messageForEmptyResult = message;
    Q_EMIT messageForEmptyResultChanged();
}

void HttpTableListModel::setFilterModel(TableFilterModel *model)
{
    // Deletes only a model this list is the parent of. Its destroyed signal comes later, from the
    // event loop, when the comparison in the handler below keeps it from clearing the successor.
    if (m_filterModel && m_filterModel != model && m_filterModel->parent() == this)
        m_filterModel->deleteLater();
    if (!model) {
        m_filterModel = nullptr;
        Q_EMIT filterModelChanged();
        return;
    }
    // Setting the same model again must not connect a second handler.
    if (m_filterModel != model) {
        // Followed also when it is ours: someone may still delete it.
        connect(model, &QObject::destroyed, this, [this, model] {
            if (m_filterModel == model) {
                m_filterModel = nullptr;
                Q_EMIT filterModelChanged();
            }
        });
        // A model without a parent is adopted, and so goes with the list or when it is replaced;
        // one with a parent stays with its owner.
        if (!model->parent())
            model->setParent(this);
    }
    m_filterModel = model;
    if (!m_activeOnlyColumn.isEmpty() && model->containsActiveFilter(m_activeOnlyColumn)) {
        // The page filters on the flag itself: the switch would fight it.
        m_activeOnlyColumn.clear();
        setActiveOnly(false);
    }
    Q_EMIT filterModelChanged();
}

void HttpTableListModel::setIdName(const QString &name)
{
    setRowIdName(name);
}

void HttpTableListModel::setDistinct(bool distinct)
{
    m_distinct = distinct;
}

void HttpTableListModel::setCounterKey(const QString &key)
{
    m_counterKey = key;
}

void HttpTableListModel::setExtraCounterKeyPath(const QString &path)
{
    m_extraCounterKeyPath = path;
}

// Loading ----------------------------------------------------------------------------

bool HttpTableListModel::requestsIdle() const
{
    return !m_request->isInProgress() && !countRequest->isInProgress();
}

QStringList HttpTableListModel::rowFieldNames() const
{
    // This order is relied on elsewhere: extraData() finds the extra fields by counting back from
    // the end of the row.
    QStringList names = columns() ? columns()->listActiveColumns() : QStringList();
    names.append(extraFields());
    return names;
}

void HttpTableListModel::bindPageAndLimit(QUrlQuery &query) const
{
    HttpListRequest::bindPageAndLimit(query, m_page, limitCount() > 0 ? limitCount() : 0);
}

void HttpTableListModel::bindSkipCount(QUrlQuery &query) const
{
    HttpListRequest::bindSkipCount(query, m_skipCount);
}

void HttpTableListModel::bindFields(QUrlQuery &query) const
{
    QStringList names = extraFields();
    if (columns())
        names.append(columns()->listActiveColumns());
    HttpListRequest::bindFields(query, names);
}

void HttpTableListModel::bindSort(QUrlQuery &query) const
{
    // The user's column comes first and the extra sort fields follow: a sort by "date" with the
    // extra field "id" sends date, then id. With no column chosen only the extra fields are sent.
    QStringList terms;
    if (!m_sortColumnName.isEmpty())
        terms.append(HttpListRequest::getSortParams(m_sortColumnName, sortOrder()));
    for (const auto &[key, order] : extraSortFields())
        terms.append(HttpListRequest::getSortParams(key, order));
    HttpListRequest::bindSort(query, terms);
}

void HttpTableListModel::bindSearch(QUrlQuery &query) const
{
    HttpFilterFormatter *formatter = HttpFilterFormatter::instance();
    // Gathers up to three conditions: those of the filter model, the active flag and the JSON text
    // from setFilter(). Text that is not valid JSON is left out with a warning, and the others
    // still apply.
    QStringList filters;
    if (m_filterModel) {
        const QString conditions = m_filterModel->toHttpFilter();
        if (!conditions.isEmpty())
            filters.append(conditions);
    }
    if (m_activeOnly)
        filters.append(formatter->formatColumnFilter(m_activeOnlyColumn, HttpFilterFormatter::Equal, true));
    if (!m_filter.isEmpty()) {
        if (HttpFilterFormatter::isValidJSONString(m_filter))
            filters.append(m_filter);
        else
            qCWarning(lcLists) << "The filter of the list" << tableName() << "is no JSON; it is left out.";
    }
    HttpListRequest::bindSearch(query, filters);
}

void HttpTableListModel::select()
{
    // Returning before m_selectedOnce is set also keeps followWrite() from reading a list that has
    // no table name or path yet.
    if (tableName().isEmpty() || m_path.isEmpty())
        return;
    m_selectedOnce = true;
    // One flag, not a queue: three calls during a load lead to one more load, which uses the
    // settings in force when it starts.
    if (!requestsIdle()) {
        pendingSelect = true;
        return;
    }
    Q_EMIT startLoading();

    QUrlQuery query = extraQueryParameters();
    bindPageAndLimit(query);
    bindSkipCount(query);
    bindFields(query);
    bindSort(query);
    bindSearch(query);
    HttpListRequest::bindShowToolTipsAndColors(query, true);
    HttpListRequest::bindIdName(query, rowIdName());
    HttpListRequest::bindDistinct(query, m_distinct);

    auto *list = static_cast<HttpListRequest *>(m_request);
    // The columns may change before the answer arrives, so the request carries the field list and
    // handleResult() takes the row layout from there.
    list->fields = rowFieldNames();
    list->getList(m_path, query);

    // Now two requests may be under way. Whichever reply comes last finds both idle and lets a
    // remembered select() run.
    if (!m_counterKey.isEmpty())
        updateCount();
}

namespace {
// Brings tool tip rules, and colour rules in the overload below, into one shape, so that
// ruleValue() can look up either.
QMap<int, RowRule> toRowRules(const QMap<qint32, ToolTipRule> &rules)
{
    QMap<int, RowRule> out;
    for (auto it = rules.cbegin(); it != rules.cend(); ++it)
        out.insert(it.key(), RowRule { it->toolTip, it->columns });
    return out;
}

QMap<int, RowRule> toRowRules(const QMap<qint32, ColorRule> &rules)
{
    QMap<int, RowRule> out;
    for (auto it = rules.cbegin(); it != rules.cend(); ++it)
        out.insert(it.key(), RowRule { it->color, it->columns });
    return out;
}
} // namespace

void HttpTableListModel::handleResult(const HttpResult &result)
{
    // The old rows stay after a failure. rowsLoaded is emitted all the same, as the counterpart of
    // startLoading, and a remembered select() still gets its turn.
    if (!result.isSuccess()) {
        Q_EMIT error(result.errorText);
        Q_EMIT rowsLoaded();
        processPendingSelect();
        return;
    }

    // Rows, field positions and rules change together inside one reset, so that no view reads new
    // rows through old positions.
    beginResetModel();
    if (auto *list = qobject_cast<HttpListResultParser *>(result.parser)) {
        // A total of -1 leaves the count from an earlier load standing.
        if (list->total != -1)
            setCount(list->total);
        dataSet = list->rows;
        m_rowFields = static_cast<HttpListRequest *>(m_request)->fields;
        // Filled from the back because insert() replaces an equal key, which leaves the lowest
        // position in place: the fields id, name, id give 0 for id.
        m_rowPositions.clear();
        // A column's own place comes first, before an extra field of that key.
        for (int i = int(m_rowFields.size()) - 1; i >= 0; --i)
            m_rowPositions.insert(m_rowFields.at(i), i);
        m_rowLayoutKnown = true;
        toolTipRules = toRowRules(list->toolTips);
        colorRules = toRowRules(list->colors);
        resetTotalHeader();
    }
    resetExtraHeaderLines();
    endResetModel();

    Q_EMIT rowsLoaded();
    processPendingSelect();
    // Skipping the count holds for one successful load. A remembered select() only starts from the
    // event loop, so it runs after this line and asks for the count again.
    setSkipCount(false);
}

void HttpTableListModel::processPendingSelect()
{
    if (!pendingSelect || !requestsIdle())
        return;
    // Dropped before the timer is set, so that a second reply arriving in the meantime does not
    // schedule another load.
    pendingSelect = false;
    QTimer::singleShot(0, this, [this] {
        if (requestsIdle()) {
            select();
        } else {
            // A load started meanwhile (a counter update, say): its reply
            // runs the remembered one.
            pendingSelect = true;
        }
    });
}

void HttpTableListModel::updateCount()
{
    // Without a path of its own the counter uses the first segment of the list's path:
    // "orders/active" gives "orders".
    const QString resource
        = !m_extraCounterKeyPath.isEmpty() ? m_extraCounterKeyPath : m_path.section(u'/', 0, 0);
    // The key is encoded because characters such as "&" would otherwise end the parameter early.
    countRequest->get(HttpPath::of(resource, m_foreignKey, "counters") + QStringLiteral("?tabs=")
        + HttpRequest::percentEncoded(m_counterKey));
}

void HttpTableListModel::handleCountResult(const HttpResult &result)
{
    if (result.isSuccess() && result.parser) {
        // The count of this table's tab; a record's counters may answer
        // every tab's, the first of which is another tab's.
        const QVariantMap counters = result.parser->first();
        // When the key is missing, the first counter stands in, which in a QVariantMap is the one
        // with the lowest key. An empty answer leaves the total as it was.
        const auto own = counters.constFind(m_counterKey);
        if (own != counters.cend())
            setTotalCount(own.value().toInt());
        else if (!counters.isEmpty())
            setTotalCount(counters.cbegin().value().toInt());
    }
    // Needed after a failed count too, or a select() remembered during this request would be left
    // waiting.
    processPendingSelect();
}

QVariant HttpTableListModel::extraData(int row, int extraIndex) const
{
    if (row < 0 || row >= dataSet.size())
        return {};
    const QStringList extras = extraFields();
    // The extra fields end the row as it was loaded, whatever columns are
    // shown since; rows a subclass fills itself follow the columns.
    const int width = m_rowLayoutKnown ? int(m_rowFields.size())
        : dataSet.isEmpty()            ? int(rowFieldNames().size())
                                       : int(dataSet.first().size());
    // Three columns and two extra fields make a width of 5, so extra field 0 is at 5 - 2 + 0 = 3
    // and field 1 at 4. Field 2 would be at 5, past the end, and gives an invalid value.
    const int position = width - int(extras.size()) + extraIndex;
    const QList<QVariant> &values = dataSet.at(row);
    if (extraIndex < 0 || position < 0 || position >= values.size())
        return {};
    return values.at(position);
}

// Colours and tool tips ----------------------------------------------------------------

QString HttpTableListModel::ruleValue(const QMap<int, RowRule> &rules, int row, const QString &column)
{
    if (column.isEmpty() || rules.isEmpty())
        return {};
    const auto it = rules.constFind(row);
    if (it == rules.cend())
        return {};
    // A value set for the column wins even when it is empty; other columns take the row's value.
    return it->columnValues.contains(column) ? it->columnValues.value(column) : it->rowValue;
}

QString HttpTableListModel::rowColor(int row) const
{
    // A row without a rule yields a default rule, hence an empty text, and value() adds no entry
    // to the map.
    return colorRules.value(row).rowValue;
}

QString HttpTableListModel::columnColor(int row, int visualColumn) const
{
    return ruleValue(colorRules, row, columnName(visualColumn));
}

QString HttpTableListModel::rowToolTip(int row) const
{
    return toolTipRules.value(row).rowValue;
}

QString HttpTableListModel::columnToolTip(int row, int position) const
{
    // The position counts within the loaded row and not among the shown columns, unlike the
    // argument of columnColor(). That is why the name comes from the stored field list once a load
    // has set it.
    return ruleValue(
        toolTipRules, row, m_rowLayoutKnown ? m_rowFields.value(position) : columnName(position));
}

// Sorting ----------------------------------------------------------------------------

void HttpTableListModel::sort(int visualColumn, Qt::SortOrder order)
{
    // setSort() may decline, for a column out of range or an unchanged sort, so the state before
    // and after is compared and only a real change loads again.
    const QString before = m_sortColumnName;
    const Qt::SortOrder beforeOrder = sortOrder();
    setSort(visualColumn, order);
    if (before != m_sortColumnName || beforeOrder != sortOrder())
        QTimer::singleShot(0, this, [this] { select(); });
}

void HttpTableListModel::setSort(int visualColumn, Qt::SortOrder order)
{
    const ActiveColumnsModel *active = activeColumns();
    if (!active || visualColumn >= active->rowCount())
        return;
    // A negative column clears the sort.
    const QString key = visualColumn < 0
        ? QString()
        : active->index(visualColumn, 0).data(ColumnsModel::NameRole).toString();
    if (key == m_sortColumnName && order == sortOrder())
        return;
    // Name and order are both stored before either signal, so a listener to the first already
    // reads the new order.
    m_sortColumnName = key;
    storeSortOrder(order);
    Q_EMIT sortColumnChanged();
    Q_EMIT sortOrderChanged();
}

int HttpTableListModel::columnRowNamed(const QString &name) const
{
    // Searches all columns, hidden ones included, whereas sortColumn() looks only among the shown
    // ones.
    const ColumnsModel *all = columns();
    if (!all)
        return -1;
    for (int row = 0; row < all->rowCount(); ++row) {
        if (all->index(row, 0).data(ColumnsModel::NameRole).toString() == name)
            return row;
    }
    return -1;
}

void HttpTableListModel::storeSort(const QString &name, Qt::SortOrder order)
{
    if (name == m_sortColumnName && order == sortOrder())
        return;
    m_sortColumnName = name;
    storeSortOrder(order);
    Q_EMIT sortColumnChanged();
    Q_EMIT sortOrderChanged();
}

void HttpTableListModel::setSort(const QString &name, Qt::SortOrder order)
{
    const int row = columnRowNamed(name);
    if (row < 0)
        return;
    // The columns carry the sort the list view shows, and the view gives it
    // back to the model at every reload: a sort set on the model alone
    // would last until the next page arrives.
    ColumnsModel *all = columns();
    const QModelIndex column = all->index(row, 0);
    if (!column.data(ColumnsModel::SortedColumnRole).toBool())
        all->setData(column, true, ColumnsModel::SortedColumnRole);
    if (column.data(ColumnsModel::SortOrderRole).toInt() != int(order))
        all->setData(column, int(order), ColumnsModel::SortOrderRole);
    // Comes last: if the writes above have already brought the sort back through the view,
    // storeSort() finds it unchanged and signals nothing.
    storeSort(name, order);
}

void HttpTableListModel::applyDefaultSort(const QString &name, Qt::SortOrder order)
{
    // Leaves the sort marks on the columns as they are, unlike setSort(), and ignores a name that
    // no column has.
    if (columnRowNamed(name) >= 0)
        storeSort(name, order);
}

int HttpTableListModel::sortColumn() const
{
    const ActiveColumnsModel *active = activeColumns();
    if (!active || m_sortColumnName.isEmpty())
        return -1;
    // A sorted column that is hidden gives -1 as well, yet bindSort() goes on sending its name.
    for (int column = 0; column < active->rowCount(); ++column) {
        if (active->index(column, 0).data(ColumnsModel::NameRole).toString() == m_sortColumnName)
            return column;
    }
    return -1;
}

int HttpTableListModel::columnWithOffset(int column) const
{
    // Turns a shown column into its place in the loaded row. If id, name and city were loaded and
    // name is hidden since, shown column 1 is city and gives 2. A column that was not among the
    // loaded fields gives -1 until the next load.
    if (!m_rowLayoutKnown)
        return column;
    return m_rowPositions.value(columnName(column), -1);
}

QAbstractItemModel *HttpTableListModel::columnsSource() const
{
    return activeColumns();
}

// Row ids ----------------------------------------------------------------------------

bool HttpTableListModel::idFromColumn(int row, QString *id) const
{
    const ActiveColumnsModel *active = activeColumns();
    if (row < 0 || !active || row >= dataSet.size())
        return false;
    // Names are compared in lower case, so "ID" and "id" match.
    const QString idName = rowIdName().toLower();
    for (int column = 0; column < active->rowCount(); ++column) {
        if (active->index(column, 0).data(ColumnsModel::NameRole).toString().toLower() != idName)
            continue;
        const QList<QVariant> &values = dataSet.at(row);
        // A matching column that was not loaded yet has no place in the row, and the search ends
        // without an id.
        const int position = columnWithOffset(column);
        if (position < 0 || position >= values.size())
            return false;
        *id = values.at(position).toString();
        return true;
    }
    return false;
}

QString HttpTableListModel::rowId(int row, bool) const
{
    // The row number stands in when the id column is not shown or its value is not loaded, so the
    // result is a record's id only if idFromColumn() succeeded.
    QString id;
    return idFromColumn(row, &id) ? id : QString::number(row);
}

#include "moc_HttpTableListModel.cpp"
