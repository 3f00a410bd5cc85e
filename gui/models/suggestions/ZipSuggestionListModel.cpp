/*
 * Turns typed text into a location search and holds the places answered, or a single message row.
 * fillSuggestion() numbers each search and sends it; handleAnswer() replaces the rows and emits
 * suggestionsUpdated(). The rows live in m_suggestions and not in the inherited m_items, so
 * rowCount() and data() are overridden to read them. An empty message is what marks a row as a
 * place throughout.
 */
#include "ZipSuggestionListModel.h"

#include "models/suggestions/AddressFormat.h"
#include "models/suggestions/LocationSuggestionListModel.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"
#include "tools/logging/Logging.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

namespace {

double zipSuggestionListModelCoordinatePart(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::numeric_limits<double>::quiet_NaN();
    return value.toDouble();
}

} // namespace

bool ZipSuggestionListModel::containsPostalCode(const QString &text)
{
    // The pattern is not anchored, so "Austin 78701" matches, and so does a run of six digits. The
    // Canadian form needs its blank: "K1A0B1" fails here but still passes isPlaceName() as letters
    // and digits.
    static const QRegularExpression code(QStringLiteral("([0-9]{5})|([A-VXY][0-9][A-Z] [0-9][A-Z][0-9])"),
        QRegularExpression::CaseInsensitiveOption);
    return code.match(text).hasMatch();
}

// The expression is compiled once and shared by reference. "Winston-Salem" passes as two runs
// joined by a hyphen; "Winston--Salem" fails because a run needs at least one character, and
// "Austin, TX" fails on the comma.
const QRegularExpression &ZipSuggestionListModel::placeNamePattern()
{
    // Blanks belong to the runs only: a separator class that also held the
    // blank would let runs split in exponentially many ways on a refused text.
    static const QRegularExpression name(
        QStringLiteral("^[a-zA-Z0-9.'() ]+(?:[\\t\\n\\x0B\\f\\r-][a-zA-Z0-9.'() ]+)*$"));
    return name;
}

bool ZipSuggestionListModel::isPlaceName(const QString &text)
{
    return placeNamePattern().match(text).hasMatch();
}

ZipSuggestionListModel::ZipSuggestionListModel(QObject *parent)
    : SuggestionsListModel(parent)
{ }

int ZipSuggestionListModel::rowCount(const QModelIndex &) const
{
    return int(m_suggestions.size());
}

QVariant ZipSuggestionListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_suggestions.size())
        return {};
    const Suggestion &s = m_suggestions.at(index.row());
    switch (role) {
    case TextRole:
        return s.message.isEmpty() ? formatZipCityState(s) : s.message;
    case ZipRole:
        return s.zip;
    case IsValidRole:
        return s.message.isEmpty();
    default:
        return {};
    }
}

QHash<int, QByteArray> ZipSuggestionListModel::roleNames() const
{
    return { { TextRole, "text" }, { ZipRole, "zip" }, { IsValidRole, "isValid" } };
}

void ZipSuggestionListModel::fillSuggestion(const QString &text)
{
    const quint64 search = ++m_search; // also outdates every search still under way
    if ((!containsPostalCode(text) && !isPlaceName(text)) || text.size() < minimumLength) {
        reset();
        Q_EMIT suggestionsUpdated();
        return;
    }
    const QString source = QString::fromUtf8(QJsonDocument(
        QJsonArray { LocationSuggestionListModel::getSearchSource(LocationSuggestionListModel::Zips) })
                                                 .toJson(QJsonDocument::Compact));
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    request->setUrlQueryItems({ { QStringLiteral("source"), source },
        { QStringLiteral("sourceLimit"), QStringLiteral("10") }, { QStringLiteral("search"), text } });
    // This model is the connection's context, so an answer that arrives after its destruction does
    // not reach the lambda. Until an answer is applied, the previous rows stay in the list.
    connect(request, &HttpRequest::finished, this, [this, search](const HttpResult &result) {
        // On a new model, typing "787" and then "7870" makes searches 1 and 2. If the answer to 1
        // comes last, 1 differs from m_search and it is dropped.
        if (search == m_search)
            handleAnswer(result);
    });
    request->get(QStringLiteral("locations/search"));
}

void ZipSuggestionListModel::clear()
{
    reset();
}

void ZipSuggestionListModel::addSuggestion(const Suggestion &suggestion)
{
    const int row = int(m_suggestions.size());
    beginInsertRows(QModelIndex(), row, row);
    m_suggestions.append(suggestion);
    endInsertRows();
}

ZipSuggestionListModel::Suggestion ZipSuggestionListModel::getZipByIndex(int index) const
{
    // A row out of range or the message row gives an empty Suggestion, whose coordinates are NaN.
    return isValidIndex(index) ? m_suggestions.at(index) : Suggestion();
}

bool ZipSuggestionListModel::isValidIndex(int index) const
{
    return index >= 0 && index < m_suggestions.size() && m_suggestions.at(index).message.isEmpty();
}

int ZipSuggestionListModel::indexOfZip(const QString &zip) const
{
    const QString wanted = zip.trimmed();
    // A blank text would otherwise match a place that came without a postal code.
    if (wanted.isEmpty())
        return -1;
    for (int row = 0; row < m_suggestions.size(); ++row)
        if (isValidIndex(row) && m_suggestions.at(row).zip.compare(wanted, Qt::CaseInsensitive) == 0)
            return row;
    return -1;
}

void ZipSuggestionListModel::handleAnswer(const HttpResult &result)
{
    // Done before the result is looked at, so a failed search also drops the places of the
    // previous text.
    reset();
    // A failure and an empty answer show the same message row; the log alone tells them apart.
    if (!result.isSuccess() || !result.parser || result.parser->rows.size() == 0) {
        if (!result.isSuccess())
            qCWarning(lcLists) << "ZIP suggestions failed:" << result.status << result.errorText;
        Suggestion message;
        message.message = tr("No matching results found.");
        addSuggestion(message);
        Q_EMIT suggestionsUpdated();
        return;
    }
    // The walk stops at the first empty map, so a row without fields would end it early.
    for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next()) {
        Suggestion s;
        s.city = row.value(QStringLiteral("city")).toString();
        s.zip = row.value(QStringLiteral("zip")).toString();
        s.state = row.value(QStringLiteral("state")).toString();
        s.latitude = zipSuggestionListModelCoordinatePart(row.value(QStringLiteral("latitude")));
        s.longitude = zipSuggestionListModelCoordinatePart(row.value(QStringLiteral("longitude")));
        addSuggestion(s);
    }
    // Emitted once after the last row, so that a listener calling indexOfZip() searches the whole
    // answer.
    Q_EMIT suggestionsUpdated();
}

void ZipSuggestionListModel::reset()
{
    beginResetModel();
    m_suggestions.clear();
    endResetModel();
}

#include "moc_ZipSuggestionListModel.cpp"
