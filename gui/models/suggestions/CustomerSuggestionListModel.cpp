/*
 * Offers customers that match a typed text as a list model. fillSuggestion starts a search, and
 * handleAnswer replaces the rows when the answer to the latest one arrives. When there is nothing
 * to offer, a single row carrying a message takes the place of customers; its filled `message`
 * field is what sets it apart in data and isValidIndex. Views learn of changes through the model
 * signals, and suggestionsUpdated follows once a search has been dealt with.
 */
#include "CustomerSuggestionListModel.h"

#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"
#include "tools/logging/Logging.h"

namespace {
// Shorter texts are not sent to the service; spaces at either end do not count towards the length.
constexpr int minimumLength = 3;
}

// Shows the MC number if there is one and the DOT number otherwise, for example "Blue Sky, MC:
// 123". With neither, the text ends in an empty "DOT: ".
QString CustomerSuggestionListModel::Suggestion::displayText() const
{
    const QString suffix = mcNumber.isEmpty() ? QStringLiteral(", DOT: %1").arg(dotNumber)
                                              : QStringLiteral(", MC: %1").arg(mcNumber);
    return QStringLiteral("%1%2").arg(name, suffix);
}

CustomerSuggestionListModel::CustomerSuggestionListModel(QObject *parent)
    : SuggestionsListModel(parent)
{ }

// The message row counts too, so a search without results has one row, not none.
int CustomerSuggestionListModel::rowCount(const QModelIndex &) const
{
    return int(m_suggestions.size());
}

QVariant CustomerSuggestionListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_suggestions.size())
        return {};
    const Suggestion &s = m_suggestions.at(index.row());
    switch (role) {
    case TextRole:
        return s.message.isEmpty() ? s.displayText() : s.message;
    case IsValidRole:
        // Lets a view tell a customer that can be chosen from the message row.
        return s.message.isEmpty();
    default:
        return {};
    }
}

QHash<int, QByteArray> CustomerSuggestionListModel::roleNames() const
{
    return { { TextRole, "text" }, { IsValidRole, "isValid" } };
}

void CustomerSuggestionListModel::fillSuggestion(const QString &text)
{
    const quint64 search = ++m_search; // also outdates every search still under way
    // Too short a text empties the list at once. The number has already been raised, so an answer
    // still on its way cannot fill it again.
    if (text.trimmed().size() < minimumLength) {
        reset({});
        Q_EMIT suggestionsUpdated();
        return;
    }
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    request->setUrlQueryItems({ { QStringLiteral("search"), trimmedText(text) } });
    connect(request, &HttpRequest::finished, this, [this, search](const HttpResult &result) {
        // An answer is used only if no later call has raised m_search: after searches 1 and 2, the
        // answer to 1 is ignored even if it comes last.
        if (search == m_search)
            handleAnswer(result);
    });
    request->get(QStringLiteral("customers/search"));
}

void CustomerSuggestionListModel::clear()
{
    reset({});
}

// Removes spaces at the start only. A space at the end is kept and sent, so "  blue " is searched
// as "blue ".
QString CustomerSuggestionListModel::trimmedText(const QString &text) const
{
    qsizetype start = 0;
    while (start < text.size() && text.at(start).isSpace())
        ++start;
    return text.mid(start);
}

// The row number is the size before appending, and the begin and end calls must enclose the change
// for attached views to stay in step.
void CustomerSuggestionListModel::addSuggestion(const Suggestion &suggestion)
{
    const int row = int(m_suggestions.size());
    beginInsertRows(QModelIndex(), row, row);
    m_suggestions.append(suggestion);
    endInsertRows();
}

// Gives an empty Suggestion for the message row as well as for an index outside the list.
CustomerSuggestionListModel::Suggestion CustomerSuggestionListModel::getCustomerByIndex(int index) const
{
    return isValidIndex(index) ? m_suggestions.at(index) : Suggestion();
}

bool CustomerSuggestionListModel::isValidIndex(int index) const
{
    return index >= 0 && index < m_suggestions.size() && m_suggestions.at(index).message.isEmpty();
}

void CustomerSuggestionListModel::handleAnswer(const HttpResult &result)
{
    reset({});
    // A failure and an empty answer look the same to the user; only the failure is logged.
    if (!result.isSuccess() || !result.parser || result.parser->rows.size() == 0) {
        if (!result.isSuccess())
            qCWarning(lcLists) << "Customer suggestions failed:" << result.status << result.errorText;
        Suggestion message;
        message.message = tr("No matching results found.");
        addSuggestion(message);
        Q_EMIT suggestionsUpdated();
        return;
    }
    const auto text
        = [](const QVariantMap &row, const char *key) { return row.value(QLatin1String(key)).toString(); };
    // The values follow the field order of Suggestion. The last one is `message`, left empty to
    // mark the row as a real customer.
    for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next())
        addSuggestion(
            { text(row, "name"), text(row, "mcNumber"), text(row, "dotNumber"), text(row, "address"),
                text(row, "city"), text(row, "state"), text(row, "zip"), text(row, "country"), QString() });
    Q_EMIT suggestionsUpdated();
}

// Replaces all rows in one model reset, so views drop what they held about the old ones.
void CustomerSuggestionListModel::reset(const QList<Suggestion> &suggestions)
{
    beginResetModel();
    m_suggestions = suggestions;
    endResetModel();
}

#include "moc_CustomerSuggestionListModel.cpp"
