/*
 * Holds a chat as model rows and sends each new request to the service. sendRequest() adds the
 * user's row and posts the text; handleResponse() adds the answer or an error as the next row. The
 * conversation id from the first usable answer goes along with later requests, which ties them
 * together. The prompt suggestions are loaded separately, once, at construction.
 */
#include "SmartReportModel.h"

#include "tools/http/HttpParams.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

SmartReportModel::SmartReportModel(QObject *parent)
    : ReportsModel(parent)
{
    loadSuggestions();
}

void SmartReportModel::loadSuggestions()
{
    // This request is not adopted, so cancel() does not stop it and it does not take the place of
    // a chat request.
    auto *request = new HttpRequest();
    request->setAutoDelete(true);
    request->setUrlQueryItems({});
    connect(request, &HttpRequest::finished, this, [this](const HttpResult &result) {
        if (result.isSuccess()) {
            const QVariantMap reply = result.parser ? result.parser->first() : QVariantMap();
            m_promptSuggestions = reply.value(QStringLiteral("suggestions")).toStringList();
        } else {
            Q_EMIT error(result.errorText);
        }
        Q_EMIT promptSuggestionsChanged();
    });
    request->get(QStringLiteral("reports/%1").arg(QStringLiteral("smart/prompt-suggestions")));
}

int SmartReportModel::rowCount(const QModelIndex &) const
{
    return int(m_messages.size());
}

QVariant SmartReportModel::data(const QModelIndex &index, int role) const
{
    // Rejects an index that is invalid, out of range or from another model, so the at() below
    // stays within the list.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Message &message = m_messages.at(index.row());
    if (role == RoleRole)
        return message.role;
    if (role == ContentRole)
        return message.content;
    return {};
}

QHash<int, QByteArray> SmartReportModel::roleNames() const
{
    return { { RoleRole, "role" }, { ContentRole, "content" } };
}

void SmartReportModel::addMessage(const Message &message)
{
    // A new message goes to the end: with two rows, the first and last inserted row are both 2.
    // The count comes from m_messages, so this must run before the append.
    beginInsertRows(QModelIndex(), rowCount(), rowCount());
    m_messages.append(message);
    endInsertRows();
}

void SmartReportModel::sendRequest(const QString &request)
{
    m_calculating = true;
    HttpParams params;
    params.insert(QStringLiteral("request"), request);
    // The first request goes without an id, and the service's answer then supplies one.
    if (!m_conversationId.isEmpty())
        params.insert(QStringLiteral("conversationId"), m_conversationId);
    auto *http = new HttpRequest();
    http->setAutoDelete(true);
    // Adopting the request lets the inherited cancel() stop it. It bypasses prepareRequest(), so
    // the progress and the item ids play no part here.
    adoptRequest(http);
    connect(http, &HttpRequest::finished, this, &SmartReportModel::handleResponse);
    // Added before the request is posted, so the user's row stands above its answer.
    addMessage({ QStringLiteral("user"), request });
    http->post(QStringLiteral("reports/%1").arg(QStringLiteral("smart")), params, 0);
}

void SmartReportModel::handleResponse(const HttpResult &result)
{
    // Each outcome adds exactly one row: a failed request, an empty reply, a reply without text,
    // or the answer itself. Failures appear in the chat and not through error().
    if (!result.isSuccess()) {
        addMessage({ QStringLiteral("error"), result.errorText });
    } else {
        const QVariantMap reply = result.parser ? result.parser->first() : QVariantMap();
        if (reply.isEmpty()) {
            addMessage({ QStringLiteral("error"), tr("Failed to retrieve conversation data") });
        } else {
            if (m_conversationId.isEmpty())
                m_conversationId = reply.value(QStringLiteral("conversationId")).toString();
            // QVariantMap takes "message.content" as one flat key and does not descend into a
            // nested "message" object.
            const QString content = reply.value(QStringLiteral("message.content")).toString();
            if (content.isEmpty())
                addMessage({ QStringLiteral("error"), tr("The server sent a response, but it contains no text") });
            else
                addMessage({ reply.value(QStringLiteral("message.role")).toString(), content });
        }
    }
    m_calculating = false;
}

#include "moc_SmartReportModel.cpp"
