/*
 * Keeps the id, the display text and the fetched values of one record together, whichever of id
 * and text is given first. setId() goes from id to text and search() from text to id; both try the
 * shared caches and otherwise send a list request, answered later in handleIdAnswer() or
 * handleSearchAnswer(). Those compare the id or text they were asked for with the one held by
 * then, so a late answer does not overwrite a newer choice. Text changes go through setText(),
 * which also forgets the last search and outdates the suggestions. Neither look-up does anything
 * until a table is set.
 */
#include "SearchTextFieldHelper.h"

#include "models/suggestions/SuggestionsListModel.h"
#include "models/tables/TableFilterModel.h"
#include "tools/db/ForeignKey.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"
#include "tools/http/filters/HttpFilterFormatter.h"
#include "tools/http/lists/HttpListRequest.h"
#include "tools/http/lists/HttpListSearch.h"
#include "tools/http/lists/HttpListSearchRequest.h"

#include <QTimer>

#include <algorithm>

SearchTextFieldHelper::SearchTextFieldHelper(QObject *parent)
    : SearchTextFieldHelper(defaultSuggestionLimit, parent)
{ }

SearchTextFieldHelper::SearchTextFieldHelper(unsigned int limit, QObject *parent)
    : QObject(parent)
    , suggestionLimit(limit)
    , m_suggestions(new SuggestionsListModel(this))
{ }

SearchTextFieldHelper::~SearchTextFieldHelper() = default;

// Properties -------------------------------------------------------------------------

void SearchTextFieldHelper::setTable(const QString &table)
{
    if (m_table == table)
        return;
    m_table = table;
    Q_EMIT tableChanged();
}

void SearchTextFieldHelper::setPath(const QString &path)
{
    if (m_path == path)
        return;
    m_path = path;
    Q_EMIT pathChanged();
}

QString SearchTextFieldHelper::getPath() const
{
    // The replacement works on a copy, because replace() changes the string it is called on and
    // m_table also keys the caches. A table "work_orders" without a path of its own gives
    // "work-orders".
    return !m_path.isEmpty() ? m_path : QString(m_table).replace(u'_', u'-');
}

void SearchTextFieldHelper::setIdName(const QString &name)
{
    if (m_idName == name)
        return;
    m_idName = name;
    Q_EMIT idNameChanged();
}

void SearchTextFieldHelper::setField(const QString &field)
{
    if (m_field == field)
        return;
    m_field = field;
    // Forgetting the searched field makes the next search() run even when the field is changed and
    // then set back with the same text.
    lastSearchField.clear();
    Q_EMIT fieldChanged();
}

void SearchTextFieldHelper::setExtraFields(const QStringList &fields)
{
    m_extraFields = fields;
}

void SearchTextFieldHelper::setSuggestionsFields(const QStringList &fields)
{
    m_suggestionsFields = fields;
}

void SearchTextFieldHelper::setFilterModel(TableFilterModel *model)
{
    if (m_filterModel == model)
        return;
    m_filterModel = model;
    Q_EMIT filterModelChanged();
}

// An unchanged text returns early and keeps lastSearchText, which is what lets search() skip a
// repeat. A changed one clears it and outdates the suggestions before textChanged, so handlers of
// that signal may start new look-ups at once.
void SearchTextFieldHelper::setText(const QString &text)
{
    if (m_text == text)
        return;
    m_text = text;
    lastSearchText.clear();
    outdateSuggestions();
    Q_EMIT textChanged();
}

bool SearchTextFieldHelper::isValidItemId() const
{
    return DB::ForeignKey(m_id).isValid();
}

void SearchTextFieldHelper::setHasActive(bool active)
{
    if (m_hasActive == active)
        return;
    m_hasActive = active;
    Q_EMIT hasActiveChanged();
}

void SearchTextFieldHelper::setUseCache(bool use)
{
    if (m_useCache == use)
        return;
    m_useCache = use;
    Q_EMIT useCacheChanged();
}

void SearchTextFieldHelper::setIsIdIntType(bool isInt)
{
    if (m_isIdIntType == isInt)
        return;
    m_isIdIntType = isInt;
    Q_EMIT isIdIntTypeChanged();
}

QVariant SearchTextFieldHelper::fieldValue(const QString &name) const
{
    return m_fieldValues.value(name);
}

// An empty name or value leaves the former item in place. Once an item is set, cacheReadable() is
// false and every look-up of this helper goes to the service.
void SearchTextFieldHelper::updateExtraQuery(const QString &name, const QString &value)
{
    if (name.isEmpty() || value.isEmpty())
        return;
    extraQueryItem = { name, value };
}

// Sets m_field directly, without fieldChanged. It has to run before the caches are used, because
// the display field is part of their group key.
void SearchTextFieldHelper::useIdNameWhenNoField()
{
    if (m_field.isEmpty())
        m_field = m_idName;
}

// Requests ---------------------------------------------------------------------------

bool SearchTextFieldHelper::textMayBeId(const QString &text) const
{
    if (!m_isIdIntType)
        return true;
    bool ok = false;
    // With integer ids, "105" passes, while "0", "12a" and a number too large for uint do not, so
    // such texts are searched in the display field only.
    const uint number = text.toUInt(&ok, 10);
    return ok && number != 0;
}

QStringList SearchTextFieldHelper::searchConditions(const QStringList &alternatives) const
{
    HttpFilterFormatter *formatter = HttpFilterFormatter::instance();
    // The alternatives become one "or" condition, and the filter and the active check follow as
    // entries of their own. Put among the alternatives, they would widen the search instead of
    // narrowing it.
    QStringList conditions { formatter->formatCondition(HttpFilterFormatter::Or, alternatives) };
    if (m_filterModel) {
        const QString filter = m_filterModel->toHttpFilter();
        if (!filter.isEmpty())
            conditions.append(filter);
    }
    if (m_hasActive)
        conditions.append(
            formatter->formatColumnFilter(QStringLiteral("active"), HttpFilterFormatter::Equal, true));
    return conditions;
}

void SearchTextFieldHelper::appendExtraQueryItem(QUrlQuery &query) const
{
    if (!extraQueryItem.first.isEmpty())
        query.addQueryItem(extraQueryItem.first, extraQueryItem.second);
}

void SearchTextFieldHelper::sendSearch(const QStringList &fieldList, const QUrlQuery &query,
    const std::function<void(const HttpResult &)> &answer) const
{
    auto *request = new HttpListSearchRequest();
    request->setAutoDelete(true);
    request->fields = fieldList;
    // With this helper as the context object, the connection ends when the helper is destroyed, so
    // a late answer never calls into a deleted object.
    connect(request, &HttpRequest::finished, this, answer);
    getListSearch(request, getPath(), query);
}

// Look-up by id -----------------------------------------------------------------------

void SearchTextFieldHelper::setId(const QString &id)
{
    if (id == m_id || m_table.isEmpty())
        return;
    const DB::ForeignKey key(id);
    // An id that is no valid key empties the field: text, id and values are all cleared without a
    // request.
    if (!key.isValid()) {
        setText(QString());
        m_id.clear();
        m_fieldValues.clear();
        Q_EMIT idChanged();
        Q_EMIT fieldValuesChanged();
        return;
    }

    m_id = key.toString();
    useIdNameWhenNoField();
    const QStringList fieldList = QStringList { m_idName, m_field } + m_extraFields;

    if (m_useCache && cacheContainsId(m_id)) {
        m_fieldValues = cacheRestoreId(m_id);
        QStringList wanted = fieldList;
        std::sort(wanted.begin(), wanted.end());
        // A cached record serves only if it has exactly the wanted fields. One stored by a helper
        // with other extra fields lacks some values or has others, and then the request below is
        // sent.
        if (wanted == m_fieldValues.keys()) { // the keys of a map come sorted
            const QString display = m_fieldValues.value(m_field).toString();
            const QString shownId = m_id;
            Q_EMIT idChanged();
            // The text follows from the event loop, after idChanged, in the same order as when the
            // service answers. The id is captured because setId() may run again before the timer
            // fires.
            QTimer::singleShot(0, this, [this, shownId, display] {
                // Another id set meanwhile has its own look-up.
                if (m_id != shownId)
                    return;
                setText(display.isEmpty() ? m_id : display);
                Q_EMIT fieldValuesChanged();
            });
            return;
        }
    }

    QUrlQuery query;
    HttpListRequest::bindFields(query, fieldList);
    // The id is the only condition here. The filter model, the active check and the extra query
    // item are left out, so a record already chosen still gets its text when it lies outside the
    // narrowed set.
    HttpListRequest::bindSearch(query,
        { HttpFilterFormatter::instance()->formatColumnFilter(m_idName, HttpFilterFormatter::Equal, m_id) });
    const QString askedId = m_id;
    sendSearch(
        fieldList, query, [this, askedId](const HttpResult &result) { handleIdAnswer(askedId, result); });
    Q_EMIT idChanged();
}

void SearchTextFieldHelper::pick(const QString &id)
{
    const QString before = m_id;
    setId(id);
    // setId() may leave the id as it was, for the same id or without a table, so the comparison
    // decides about picked(). The signal can come before the text, which may still be on its way.
    if (m_id != before)
        Q_EMIT picked();
}

void SearchTextFieldHelper::handleIdAnswer(const QString &askedId, const HttpResult &result)
{
    if (!result.isSuccess()) {
        Q_EMIT error(result.errorText);
        return;
    }
    if (askedId != m_id)
        return; // the field holds another record by now
    const QVariantMap row = result.parser ? result.parser->first() : QVariantMap();
    // A missing parser or an empty answer gives an empty row, whose id cannot equal m_id, so both
    // cases end here too.
    if (row.value(m_idName).toString() != m_id) {
        // The service knows no such record: show what the field holds,
        // not the former record's text.
        m_fieldValues.clear();
        setText(m_id);
        Q_EMIT fieldValuesChanged();
        return;
    }
    m_fieldValues = row;
    if (m_useCache)
        cacheStoreId(m_id, m_fieldValues);
    if (isValidItemId()) {
        const QString display = row.value(m_field).toString();
        setText(display.isEmpty() ? m_id : display);
        Q_EMIT fieldValuesChanged();
    }
}

// Look-up by text ---------------------------------------------------------------------

void SearchTextFieldHelper::search(bool openTable, bool strict, bool silent)
{
    // Leaving a field without changing it sends no second request. A call with openTable always
    // goes on, since the user asked for the list.
    if (!openTable && !lastSearchText.isEmpty() && lastSearchText == m_text && !lastSearchField.isEmpty()
        && lastSearchField == m_field)
        return;
    lastSearchText = m_text;
    m_fieldValues.clear();
    useIdNameWhenNoField();
    lastSearchField = m_field;

    if (m_table.isEmpty())
        return;
    if (m_text.isEmpty()) {
        if (openTable && !silent)
            Q_EMIT openTableView();
        return;
    }

    QVariantMap record;
    bool cached = false;
    // The typed text is looked up first as a text and only then as an id, so a record displayed as
    // "105" wins over the one whose id is 105.
    if (m_useCache && cacheContainsText(m_text)) {
        record = cacheRestoreText(m_text);
        cached = true;
    } else if (m_useCache && cacheContainsId(m_text)) {
        record = cacheRestoreId(m_text);
        cached = true;
    }
    if (cached) {
        const QString before = m_id;
        m_fieldValues = record;
        m_id = DB::ForeignKey(record.value(m_idName).toString()).toString();
        const QString display = record.value(m_field).toString();
        // Worked out before setText(), whose textChanged handlers run at once and could change
        // m_id themselves.
        const bool changed = m_id != before;
        setText(display.isEmpty() ? m_id : display);
        Q_EMIT idChanged();
        if (changed)
            Q_EMIT picked();
        Q_EMIT fieldValuesChanged();
        return;
    }

    HttpFilterFormatter *formatter = HttpFilterFormatter::instance();
    const QStringList fieldList
        = QStringList { QStringLiteral("DISTINCT(%1)").arg(m_idName), m_idName, m_field } + m_extraFields;
    // The second alternative finds the text at the start of a later word: "Smi" matches "Smith
    // John" by its beginning and "John Smith" through " Smi". strict tightens only the first one.
    QStringList alternatives {
        formatter->formatColumnFilter(
            m_field, strict ? HttpFilterFormatter::Equal : HttpFilterFormatter::StartsWith, m_text),
        formatter->formatColumnFilter(m_field, HttpFilterFormatter::Contains, QStringLiteral(" ") + m_text),
    };
    if (textMayBeId(m_text))
        alternatives.append(formatter->formatColumnFilter(m_idName, HttpFilterFormatter::Equal, m_text));

    QUrlQuery query;
    HttpListRequest::bindFields(query, fieldList);
    HttpListRequest::bindSearch(query, searchConditions(alternatives));
    appendExtraQueryItem(query);
    const QString askedText = m_text;
    sendSearch(fieldList, query, [this, askedText, openTable, silent](const HttpResult &result) {
        handleSearchAnswer(askedText, openTable, silent, result);
    });
}

void SearchTextFieldHelper::handleSearchAnswer(
    const QString &askedText, bool openTable, bool silent, const HttpResult &result)
{
    // The user typed on while the service answered: the answer is of a
    // text the field no longer holds, and the new text has its own search.
    if (askedText != m_text)
        return;
    if (!result.isSuccess()) {
        // A lost connection is no "not found".
        Q_EMIT error(result.errorText);
        return;
    }
    struct Found
    {
        QString shown;
        QVariantMap row;
    };
    // Keyed by id, so several rows of the same record count as one and can still be picked as a
    // single match.
    QHash<QString, Found> found;
    QString matchId;
    bool haveMatch = false;
    bool anyRow = false;
    if (result.parser) {
        for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next()) {
            anyRow = true;
            const QString id = row.value(m_idName).toString();
            found.insert(id, Found { row.value(m_field).toString(), row });
            // A record whose id is the typed text wins over other hits: for "105", record 105 is
            // picked even if record 230 is shown as "105 North".
            if (id == m_text) {
                matchId = id;
                haveMatch = true;
            }
        }
    }
    if (!haveMatch && found.size() == 1) {
        matchId = found.cbegin().key();
        haveMatch = true;
    }

    if (!haveMatch || openTable) {
        // No rows give notFound(), unless openTable without silent asks for the list anyway.
        // Several records without an id match open the list, or do nothing when silent.
        if ((!anyRow && !openTable) || silent) {
            if (!anyRow)
                Q_EMIT notFound();
        } else {
            Q_EMIT openTableView();
        }
        return;
    }

    const Found &match = found.value(matchId);
    m_fieldValues = match.row;
    const QString pickedId = DB::ForeignKey(matchId).toString();
    if (pickedId == m_id)
        return;
    m_id = pickedId;
    // Stored before setText(), while m_text is still what the user typed; afterwards the typed
    // text would no longer lead to this record.
    if (m_useCache)
        cacheStoreText(m_text, m_fieldValues);
    setText(match.shown.isEmpty() ? matchId : match.shown);
    Q_EMIT idChanged();
    Q_EMIT picked();
    Q_EMIT fieldValuesChanged();
}

#include "moc_SearchTextFieldHelper.cpp"
