/*
 * Fills the driver contact list from one request sent by the constructor, keeping the drivers that
 * have a phone number. The answer is handled inside a model reset, and the unread counts are asked
 * for afterwards if there are rows to carry them.
 */
#include "SmsDriverContactsModel.h"

#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

SmsDriverContactsModel::SmsDriverContactsModel(QObject *parent)
    : SmsContactsModel(parent)
{
    // Set before the request goes out, so it is in place when the answer calls selectUnreadCount.
    source = QStringLiteral("drivers");
    auto *request = new HttpRequest();
    request->setAutoDelete(true);
    connect(request, &HttpRequest::finished, this, [this](const HttpResult &result) {
        beginResetModel();
        if (result.isSuccess() && result.parser) {
            // The parser marks the end of the records with an empty map.
            for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next()) {
                const QString phone = row.value(QStringLiteral("phoneNumber")).toString();
                if (phone.isEmpty())
                    continue;
                Contact contact;
                contact.itemId = row.value(QStringLiteral("id")).toString();
                contact.name = row.value(QStringLiteral("name")).toString();
                contact.unitNumber = row.value(QStringLiteral("truckUnitNumber")).toString();
                contact.identifiers = phone;
                items.append(contact);
            }
        }
        endResetModel();
        if (!items.isEmpty())
            selectUnreadCount();
    });
    request->get(QStringLiteral("drivers/short-list"));
}

int SmsDriverContactsModel::getIndexByPhoneNumber(const QString &phoneNumber) const
{
    // The comparison is exact: "+1555" does not find "1555".
    for (int row = 0; row < items.size(); ++row) {
        if (items.at(row).identifiers.toString() == phoneNumber)
            return row;
    }
    return -1;
}

#include "moc_SmsDriverContactsModel.cpp"
