// SearchTextFieldHelper: the suggestion list while the user types.
#include "SearchTextFieldHelper.h"

#include "models/suggestions/SuggestionsListModel.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"
#include "tools/http/filters/HttpFilterFormatter.h"
#include "tools/http/lists/HttpListRequest.h"

QAbstractItemModel *SearchTextFieldHelper::suggestionsModel() const
{
    return m_suggestions;
}

// Asks for the rows whose field, id or extra fields match the typed text, and leaves the list
// itself to handleSuggestions(). With no table or no text nothing is sent and the list stays as it
// is.
void SearchTextFieldHelper::initSuggestions()
{
    if (m_table.isEmpty() || m_text.isEmpty())
        return;
    // Has to come before the columns and filters below, which all read m_field.
    useIdNameWhenNoField();

    HttpFilterFormatter *formatter = HttpFilterFormatter::instance();
    // The id is asked for again under its plain name, the key by which handleSuggestions() reads
    // it from each row.
    const QStringList fieldList
        = QStringList { QStringLiteral("DISTINCT(%1)").arg(m_idName), m_idName, m_field } + m_extraFields
        + m_suggestionsFields;
    // The leading space in the second filter limits it to the start of a later word: "land" finds
    // "land trust" and "new land" through these two, but not "inland".
    QStringList alternatives {
        formatter->formatColumnFilter(m_field, HttpFilterFormatter::StartsWith, m_text),
        formatter->formatColumnFilter(m_field, HttpFilterFormatter::Contains, QStringLiteral(" ") + m_text),
    };
    if (textMayBeId(m_text))
        alternatives.append(formatter->formatColumnFilter(m_idName, HttpFilterFormatter::Equal, m_text));
    for (const QString &name : m_suggestionsFields)
        alternatives.append(formatter->formatColumnFilter(name, HttpFilterFormatter::Contains, m_text));

    QUrlQuery query;
    HttpListRequest::bindFields(query, fieldList);
    HttpListRequest::bindSearch(query, searchConditions(alternatives));
    // A limit of zero or less sends neither page nor limit.
    if (int(suggestionLimit) > 0)
        HttpListRequest::bindPageAndLimit(query, 1, int(suggestionLimit));
    appendExtraQueryItem(query);

    // Typing sends one request per pause: only the latest one's answer
    // may fill the list, however the answers overtake each other, and only
    // while the text is still the one it was asked for (a key typed since
    // outdates it before the next pause sends its own).
    const quint64 generation = ++suggestionGeneration;
    sendSearch(fieldList, query,
        [this, generation](const HttpResult &result) { handleSuggestions(generation, result); });
}

// Sends nothing: moving the counter is enough to make handleSuggestions() drop the answer still
// under way.
void SearchTextFieldHelper::outdateSuggestions()
{
    ++suggestionGeneration;
}

// A current answer without a parser still empties the list and signals, so suggestions for an
// earlier text don't linger.
void SearchTextFieldHelper::handleSuggestions(quint64 generation, const HttpResult &result)
{
    if (generation != suggestionGeneration)
        return;
    m_suggestions->clear();
    if (result.parser) {
        for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next())
            m_suggestions->addItem(row.value(m_idName).toString(), formatSuggestion(row));
    }
    Q_EMIT suggestionsModelChanged();
}

// A field value "Oak" with further values "Austin" and "TX" reads "Oak - Austin, TX". When the
// field is the id itself, its value is left out of the text.
QString SearchTextFieldHelper::formatSuggestion(const QVariantMap &row) const
{
    const QString display = m_field == m_idName ? QString() : row.value(m_field).toString();
    if (m_suggestionsFields.isEmpty())
        return display;
    QStringList values;
    values.reserve(m_suggestionsFields.size());
    for (const QString &name : m_suggestionsFields)
        values.append(row.value(name).toString());
    return display + QStringLiteral(" - ") + values.join(QStringLiteral(", "));
}

// A row outside the list gives an invalid index and picks nothing. What is picked is the stored
// id, never the text shown.
void SearchTextFieldHelper::setIdByIndex(int row)
{
    const QModelIndex index = suggestionsModel()->index(row, 0);
    if (!index.isValid())
        return;
    pick(index.data(SuggestionsListModel::ItemIdRole).toString());
}
