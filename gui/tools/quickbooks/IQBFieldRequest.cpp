/*
 * Holds what additions and queries share: the record's identity, its refresh from a lookup and the
 * escaping of XML text.
 */
#include "IQBFieldRequest.h"

#include "QBOnlineResponse.h"

IQBFieldRequest::IQBFieldRequest(QObject *parent)
    : QObject(parent)
{ }

void IQBFieldRequest::applyQueryResponse(QSharedPointer<QBOnlineResponse> response)
{
    if (!response)
        return;
    if (id.isEmpty())
        id = response->getId();
    // QuickBooks Online changes the token with each update, so the one held may be stale.
    editSequence = response->getElement(QStringLiteral("SyncToken"));
}

QString IQBFieldRequest::fieldName() const
{
    return entityName;
}

QString IQBFieldRequest::encodeXmlValue(const QString &value) const
{
    QString text = value;
    // The ampersand goes first, or those brought in by the later replacements would be escaped
    // again.
    text.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    text.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    text.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    text.replace(QLatin1Char('\''), QLatin1String("&apos;"));
    text.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    return text;
}
