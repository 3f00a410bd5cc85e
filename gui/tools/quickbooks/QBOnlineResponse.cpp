/*
 * Reads an Online answer by parsing the kept text afresh on each question. getJsonObject() picks
 * the record, and the element, id and status getters all go through it.
 */
#include "QBOnlineResponse.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

namespace {

// Numbers read with six significant digits, texts as they are; anything
// else reads as nothing.
QString qbOnlineResponseTextOf(const QJsonValue &value)
{
    // 1234.567 becomes "1234.57".
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 6);
    if (value.isString())
        return value.toString();
    return {};
}

} // namespace

QBOnlineResponse::QBOnlineResponse() = default;

QBOnlineResponse::QBOnlineResponse(const QString &text)
    : QBResponse(text)
{ }

QString QBOnlineResponse::getResponseText() const
{
    return responseText;
}

QJsonObject QBOnlineResponse::getJsonObject() const
{
    // Text that is not a JSON object parses to an empty one, so the getters built on this return
    // empty texts.
    QJsonObject object = QJsonDocument::fromJson(responseText.toUtf8()).object();
    const auto query = object.constFind(QLatin1String("QueryResponse"));
    if (query != object.constEnd())
        object = query->toObject();
    // QJsonObject iterates in key order, so in a query answer "Invoice" comes before "maxResults"
    // and is taken as the record.
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        if (it.key() == QLatin1String("Fault") || it.key() == QLatin1String("time"))
            continue;
        if (it->isArray())
            return it->toArray().at(0).toObject();
        return it->toObject();
    }
    // An answer of just "Fault" and "time" ends up here whole, which is why the status getters can
    // start their path at "Fault".
    return object;
}

QString QBOnlineResponse::getElement(const QString &name) const
{
    return qbOnlineResponseTextOf(getJsonObject().value(name));
}

QString QBOnlineResponse::getElement(const QStringList &path, int index) const
{
    QJsonObject object = getJsonObject();
    for (qsizetype i = 0; i < path.size(); ++i) {
        const auto found = object.constFind(path.at(i));
        if (found == object.constEnd())
            return {};
        // The last step must be a text or a number; a list or object there reads as empty.
        if (i == path.size() - 1)
            return qbOnlineResponseTextOf(*found);
        if (found->isArray()) {
            const QJsonArray list = found->toArray();
            // index counts from 1 and applies to each list on the path. A shorter list falls back
            // to its first entry: index 3 in a list of two reads entry 1. An empty list yields an
            // empty object.
            object = (list.size() < index ? list.at(0) : list.at(index - 1)).toObject();
        } else {
            object = found->toObject();
        }
    }
    return {};
}

QString QBOnlineResponse::getId() const
{
    return getElement(QStringLiteral("Id"));
}

QString QBOnlineResponse::getStatusCode() const
{
    return getElement({ QStringLiteral("Fault"), QStringLiteral("Error"), QStringLiteral("code") }, 1);
}

QString QBOnlineResponse::getStatusMessage() const
{
    const QString detail
        = getElement({ QStringLiteral("Fault"), QStringLiteral("Error"), QStringLiteral("Detail") }, 1);
    if (!detail.isEmpty())
        return detail;
    return getElement({ QStringLiteral("Fault"), QStringLiteral("Error"), QStringLiteral("Message") }, 1);
}
