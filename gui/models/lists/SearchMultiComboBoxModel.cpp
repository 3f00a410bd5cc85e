/*
 * Joins two checkable lists into one: the chosen items on top and the fetched results below, each
 * behind its own filter. search() sends one page request at a time, and handleReply adds the rows
 * to the results. A tick moves no row: setData notes it in newlyChecked or uncheckedValues, and
 * sortCheckedToTop later carries the notes over to the chosen list. The display text and the
 * checked getters read the chosen list alone, so a ticked result counts there after that step. A
 * new search text or owner value just marks a restart, which the next search() call serves.
 */
#include "SearchMultiComboBoxModel.h"

#include "MultiComboBoxItem.h"
#include "MultiComboBoxModel.h"
#include "SearchMultiComboBoxFilterCheckedModel.h"
#include "SearchMultiComboBoxFilterModel.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"
#include "tools/http/filters/HttpFilterFormatter.h"
#include "tools/http/lists/HttpListSearch.h"
#include "tools/http/lists/HttpListSearchRequest.h"

#include <QJsonObject>
#include <QScopeGuard>

#include <algorithm>

SearchMultiComboBoxModel::SearchMultiComboBoxModel(const QString &path, const QString &foreignKeyField,
    const QString &idField, const QList<QString> &searchFields, const QList<QString> &filters,
    QObject *parent)
    : QConcatenateTablesProxyModel(parent)
    , checkedModel(new MultiComboBoxModel(this))
    , resultsModel(new MultiComboBoxModel(this))
    , checkedFilterModel(new SearchMultiComboBoxFilterCheckedModel(this))
    , resultsFilterModel(new SearchMultiComboBoxFilterModel(this))
    , path(path)
    , idField(idField)
    , searchFields(searchFields)
    , foreignKeyField(foreignKeyField)
    , filters(filters)
{
    checkedFilterModel->setSourceModel(checkedModel);
    resultsFilterModel->setSourceModel(resultsModel);
    // The chosen part must be added first: setData takes the rows below
    // checkedFilterModel->rowCount() as chosen and the rest as results.
    addSourceModel(checkedFilterModel);
    addSourceModel(resultsFilterModel);
}

SearchMultiComboBoxModel::SearchMultiComboBoxModel(const QString &path, const QString &foreignKeyField,
    const QString &idField, const QList<QString> &searchFields, QObject *parent)
    : SearchMultiComboBoxModel(path, foreignKeyField, idField, searchFields, {}, parent)
{ }

QString SearchMultiComboBoxModel::displayText() const
{
    QStringList names;
    for (const MultiComboBoxModel::NamedValue &item : checkedModel->checkedItems())
        names.append(item.first);
    return names.join(QStringLiteral(", "));
}

void SearchMultiComboBoxModel::setSearchText(const QString &text)
{
    // The same text again marks no restart, so the pages already fetched stay.
    if (text == m_searchText)
        return;
    m_searchText = text;
    Q_EMIT searchTextChanged();
    markRestart();
}

QString SearchMultiComboBoxModel::tableName() const
{
    // For example, "order-groups" becomes "order_groups".
    return QString(path).replace(u'-', u'_');
}

void SearchMultiComboBoxModel::setIsFetching(bool fetching)
{
    if (fetching == m_isFetching)
        return;
    m_isFetching = fetching;
    Q_EMIT isFetchingChanged();
}

void SearchMultiComboBoxModel::markRestart()
{
    // Clearing allFetched makes canFetchMore() true again, so a view can ask for rows.
    // restartPending sends the next search to page 1 and makes handleReply drop an answer still
    // under way.
    allFetched = false;
    restartPending = true;
}

void SearchMultiComboBoxModel::setForeignKeyValue(const QString &value)
{
    foreignKeyValue = value;
    // An empty value is stored without a restart; from the next request on, conditions() then asks
    // for records without an owner where there is an owner column.
    if (!value.isEmpty())
        markRestart();
}

QStringList SearchMultiComboBoxModel::conditions() const
{
    const HttpFilterFormatter *formatter = HttpFilterFormatter::instance();
    QStringList out = filters;
    out.append(formatter->formatColumnFilter(QStringLiteral("active"), HttpFilterFormatter::Equal, true));
    // Without an owner column (users, customers) every record is offered.
    if (!foreignKeyField.isEmpty()) {
        // Records without an owner are offered in each case. With the owner 7 the condition reads:
        // the column is null or equals 7.
        QStringList owner { formatter->formatColumnFilter(foreignKeyField, HttpFilterFormatter::IsNull) };
        if (!foreignKeyValue.isEmpty())
            owner.append(
                formatter->formatColumnFilter(foreignKeyField, HttpFilterFormatter::Equal, foreignKeyValue));
        out.append(formatter->formatCondition(HttpFilterFormatter::Or, owner));
    }
    QStringList text;
    // The fields are alternatives: a record matches when one of them contains the text.
    if (!m_searchText.isEmpty())
        for (const QString &field : searchFields)
            text.append(formatter->formatColumnFilter(field, HttpFilterFormatter::Contains, m_searchText));
    out.append(formatter->formatCondition(HttpFilterFormatter::Or, text));
    return out;
}

void SearchMultiComboBoxModel::search(bool forceRestModel)
{
    if (path.isEmpty())
        return;
    if (m_isFetching) {
        // One request at a time; a forced search (the list asked again for a
        // record just saved) goes out when the answer under way comes, which
        // it replaces.
        if (forceRestModel)
            restartPending = true;
        return;
    }
    if (allFetched && !restartPending && !forceRestModel)
        return;
    // Taken before the flags are cleared below, because handleReply needs them to choose between
    // replacing and adding rows, and to mark the restart again after a failure. After page 2 a
    // plain call asks for page 3, a restart for page 1.
    const Sent sent { restartPending || forceRestModel ? 1 : page + 1, restartPending, forceRestModel };
    if (restartPending || forceRestModel) {
        restartPending = false;
        allFetched = false;
    }
    page = sent.page;

    QStringList fields { idField };
    fields.append(searchFields);
    QUrlQuery query;
    HttpListRequest::bindFields(query, fields);
    HttpListRequest::bindSearch(query, conditions());
    HttpListRequest::bindIdName(query, idField);
    HttpListRequest::bindDistinct(query, false);
    HttpListRequest::bindPageAndLimit(query, page, pageSize);

    auto *request = new HttpListSearchRequest();
    request->setAutoDelete(true);
    request->fields = fields;
    // The fetch is marked and the handler connected before the request goes out, so even an
    // immediate answer would meet both.
    setIsFetching(true);
    // With this as the context object, an answer that comes after the model is destroyed calls
    // nothing.
    connect(request, &HttpRequest::finished, this,
        [this, sent](const HttpResult &result) { handleReply(result, sent); });
    getListSearch(request, path, query);
}

void SearchMultiComboBoxModel::handleReply(const HttpResult &result, const Sent &sent)
{
    // A restart marked meanwhile drops this reply for the page-1 search. A
    // listener may send that search itself as the fetch ends (the search box
    // sends the text typed meanwhile); the reply is dropped all the same.
    if (restartPending) {
        setIsFetching(false);
        if (!m_isFetching)
            search(false);
        return;
    }
    // The fetch ends once its answer is in: a search asked for as it ends
    // (the search box's, for a search asked for meanwhile) follows from the
    // rows it brought.
    const auto ended = qScopeGuard([this] { setIsFetching(false); });
    // When page 3 fails, page goes back to 2 and the next plain search asks for 3 again.
    if (!result.isSuccess()) {
        // Asked again by the next search: the page steps back, and a restart
        // this request was serving is marked again.
        page = sent.page - 1;
        // Without the mark, the repeated page 1 would be added below the old results instead of
        // replacing them.
        if (sent.restartPending || sent.forced)
            restartPending = true;
        return;
    }
    // The chosen part is narrowed when the results for the text arrive, not while typing, so both
    // parts change together.
    checkedFilterModel->setFilterText(m_searchText);

    const int count = result.parser ? int(result.parser->rows.size()) : 0;
    // A page that is not full is the last one. When the records end exactly at a page border, one
    // more request is needed, which brings 0 rows.
    if (count < pageSize) {
        allFetched = true;
        // Nothing after the last full page: the rows of the earlier pages stay.
        if (count == 0 && sent.page > 1)
            return;
    }
    // A restart replaces the results and a plain next page is added below them. An empty page 1
    // clears them too.
    if (count == 0 || sent.restartPending || sent.forced)
        discardAll(resultsModel);
    if (count == 0)
        return;

    // The rows hold the fields asked for: the id, then the searched fields.
    const HttpResultParser &parser = *result.parser;
    const auto column = [&](const QString &field) { return int(parser.fields.indexOf(field)); };
    const int idColumn = column(idField);
    QList<int> nameColumns;
    for (const QString &field : searchFields)
        nameColumns.append(column(field));
    QList<MultiComboBoxItem *> items;
    items.reserve(count);
    for (const QVariantList &row : parser.rows) {
        if (row.isEmpty())
            break;
        // A field missing from the answer has the column -1, and a row may be too short; both give
        // an empty value instead of a read outside the row.
        const auto valueAt = [&](int at) { return at >= 0 && at < row.size() ? row.at(at) : QVariant(); };
        QString name;
        // The first searched field with a text becomes the name: from "" and "North" the item is
        // called "North".
        for (int at : std::as_const(nameColumns)) {
            name = valueAt(at).toString();
            if (!name.isEmpty())
                break;
        }
        items.append(new MultiComboBoxItem(name, valueAt(idColumn), false, this));
    }
    resultsModel->appendItems(items);
}

void SearchMultiComboBoxModel::discardAll(MultiComboBoxModel *model)
{
    // A copy is needed, since clear() empties the list that itemObjects() refers to. The items
    // leave the model before they are deleted, so no view can reach a deleted one; clear() alone
    // would keep them alive as children of this object.
    const QList<MultiComboBoxItem *> items = model->itemObjects();
    model->clear();
    for (MultiComboBoxItem *item : items)
        item->deleteLater();
}

QHash<int, QByteArray> SearchMultiComboBoxModel::roleNames() const
{
    return checkedModel->roleNames();
}

bool SearchMultiComboBoxModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.model() != this)
        return false;
    // The change is noted before the base class stores it, while data() still gives the old tick;
    // writing the same tick again notes nothing.
    if (data(index, role) != value && role == MultiComboBoxModel::CheckedRole && index.row() < rowCount()) {
        const QString valueText = data(index, MultiComboBoxModel::ValueRole).toString();
        const bool tick = value.toBool();
        // With 2 chosen rows showing, row 1 is a chosen item and row 2 the first result. Ticking a
        // chosen item again just takes back its noted untick.
        if (index.row() < checkedFilterModel->rowCount()) {
            if (tick)
                uncheckedValues.remove(valueText);
            else
                uncheckedValues.insert(valueText);
        } else if (tick) {
            // The name is kept with the value because a new search may discard the result item
            // before sortCheckedToTop makes the chosen one from this note.
            newlyChecked.insert(valueText, data(index, MultiComboBoxModel::NameRole).toString());
        } else {
            newlyChecked.remove(valueText);
        }
    }
    return QConcatenateTablesProxyModel::setData(index, value, role);
}

bool SearchMultiComboBoxModel::canFetchMore(const QModelIndex &) const
{
    // True before the first request as well, so a view can start the loading itself.
    return !allFetched;
}

void SearchMultiComboBoxModel::fetchMore(const QModelIndex &)
{
    search(false);
}

void SearchMultiComboBoxModel::sortCheckedToTop()
{
    const bool changed = !newlyChecked.isEmpty() || !uncheckedValues.isEmpty();
    for (const QString &valueText : std::as_const(uncheckedValues)) {
        // The list is a reference that takeItem shortens, so the loop has to end after taking an
        // item. One item goes per noted value.
        const QList<MultiComboBoxItem *> &items = checkedModel->itemObjects();
        for (int row = 0; row < items.size(); ++row) {
            if (items.at(row)->valueText() == valueText) {
                checkedModel->takeItem(row)->deleteLater();
                break;
            }
        }
    }
    if (!newlyChecked.isEmpty()) {
        QList<MultiComboBoxItem *> added;
        added.reserve(newlyChecked.size());
        // The new item holds the value as text, so a fetched 5 becomes "5". Exclusion and removal
        // compare value texts, so both forms match.
        for (auto it = newlyChecked.cbegin(); it != newlyChecked.cend(); ++it)
            added.append(new MultiComboBoxItem(it.value(), it.key(), true, this));
        checkedModel->appendItems(added);
    }
    checkedModel->sortItemsByName();
    checkedFilterModel->refilter();
    // Excluded before the results are unticked: the ticked ones leave the
    // results first, so the untick reaches fewer visible rows.
    resultsFilterModel->setExcludedValues(checkedModel->checkedValues());
    // The ticked results now have ticked copies in the chosen list. An item taken out of that list
    // is excluded no longer and shows among the results again if it was fetched.
    resultsModel->uncheckAllAtOnce();
    if (changed)
        Q_EMIT displayTextChanged();
    uncheckedValues.clear();
    newlyChecked.clear();
}

void SearchMultiComboBoxModel::setInitialCheckedValues(const QList<NamedValue> &values)
{
    if (values.isEmpty())
        return;
    QList<MultiComboBoxItem *> items;
    items.reserve(values.size());
    // The loaded order starts afresh with an empty chosen part; otherwise the new values are
    // ranked after the earlier ones.
    if (checkedModel->rowCount() == 0)
        loadedOrder.clear();
    for (const NamedValue &value : values) {
        items.append(new MultiComboBoxItem(value.first, value.second, true, this));
        // Noted in the order given, before the sort by name below, for checkedVariantList to
        // return to.
        loadedOrder.append(value.second);
    }
    std::stable_sort(items.begin(), items.end(),
        [](const MultiComboBoxItem *a, const MultiComboBoxItem *b) { return a->name() < b->name(); });
    if (checkedModel->rowCount() == 0) {
        checkedModel->appendItems(items);
    } else {
        // Owners empty the chosen part first; otherwise the whole part is new.
        QList<MultiComboBoxItem *> all = checkedModel->itemObjects();
        all.append(items);
        std::stable_sort(all.begin(), all.end(),
            [](const MultiComboBoxItem *a, const MultiComboBoxItem *b) { return a->name() < b->name(); });
        checkedModel->resetItems(all);
    }
    // Without this, a chosen record that was also fetched would show in both parts.
    resultsFilterModel->setExcludedValues(checkedModel->checkedValues());
    Q_EMIT displayTextChanged();
}

qsizetype SearchMultiComboBoxModel::loadedRank(const QString &value) const
{
    // With 7 and 3 loaded, 3 has rank 1, and a value not loaded gets rank 2, behind all loaded
    // ones.
    const qsizetype at = loadedOrder.indexOf(value);
    return at < 0 ? loadedOrder.size() : at;
}

QList<SearchMultiComboBoxModel::NamedValue> SearchMultiComboBoxModel::checkedItems() const
{
    QList<NamedValue> out;
    for (const MultiComboBoxModel::NamedValue &item : checkedModel->checkedItems())
        out.append({ item.first, item.second.toString() });
    return out;
}

QVariantList SearchMultiComboBoxModel::checkedValues() const
{
    return checkedModel->checkedValues();
}

QVariantList SearchMultiComboBoxModel::checkedVariantList(const QString &key) const
{
    QVariantList out = checkedModel->checkedVariantList(key);
    const auto rank = [this, &key](const QVariant &entry) {
        return loadedRank(QString::number(entry.toJsonObject().value(key).toInteger()));
    };
    // Puts the entries back in loaded order. With 7 and 3 loaded and 5 ticked later, entries in
    // the order 3, 5, 7 have the ranks 1, 2, 0 and come out as 7, 3, 5. Being stable, the sort
    // leaves later ticks in the order of the chosen list.
    std::stable_sort(
        out.begin(), out.end(), [&rank](const QVariant &a, const QVariant &b) { return rank(a) < rank(b); });
    return out;
}

void SearchMultiComboBoxModel::clear()
{
    allFetched = false;
    // Page 0 makes the next plain search ask for page 1.
    page = 0;
    uncheckedValues.clear();
    newlyChecked.clear();
    loadedOrder.clear();
    discardAll(resultsModel);
    discardAll(checkedModel);
    resultsFilterModel->setExcludedValues({});
    checkedFilterModel->setFilterText(QString());
    // A text that is dropped needs the restart mark, so that an answer still under way for it is
    // not added to the emptied results.
    if (!m_searchText.isEmpty()) {
        m_searchText.clear();
        Q_EMIT searchTextChanged();
        markRestart();
    }
    Q_EMIT displayTextChanged();
}

#include "moc_SearchMultiComboBoxModel.cpp"
