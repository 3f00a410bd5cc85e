#include "SmsContactsModel.h"

#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"
#include "tools/timing/Timing.h"

#include <QHash>

SmsContactsModel::SmsContactsModel(QObject *parent)
    : ContactsModel(parent)
{
    refreshTimer.setSingleShot(true);
    refreshTimer.setInterval(Timing::ms(pollIntervalMs));
    connect(&refreshTimer, &QTimer::timeout, this, &SmsContactsModel::selectUnreadCount);
}

void SmsContactsModel::selectUnreadCount()
{
    auto *request = new HttpRequest();
    request->setAutoDelete(true);
    connect(request, &HttpRequest::finished, this, [this](const HttpResult &result) {
        // A failed answer has no rows: every counter drops to 0 until the next one.
        QHash<QString, uint> counts;
        if (result.isSuccess() && result.parser) {
            for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next())
                counts.insert(row.value(QStringLiteral("phoneNumber")).toString(),
                    row.value(QStringLiteral("count")).toUInt());
        }
        for (Contact &contact : items) {
            contact.unreadCount = 0;
            for (const QString &phone : contact.identifiers.toStringList())
                contact.unreadCount += counts.value(phone);
        }
        if (!items.isEmpty())
            Q_EMIT dataChanged(index(0), index(int(items.size()) - 1), { UnreadCountRole });
        refreshTimer.start(Timing::ms(pollIntervalMs));
    });
    request->setUrlQueryItems({ { QStringLiteral("source"), source } });
    request->get(QStringLiteral("text-messages/unread-count"));
}

#include "moc_SmsContactsModel.cpp"
