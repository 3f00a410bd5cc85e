/*
 * Turns the service's flat list of group members into one contact row per group. The constructor
 * asks for the list, its answer is collected into records, and setMembers builds the rows from
 * them.
 */
#include "SmsGroupContactsModel.h"

#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

SmsGroupContactsModel::SmsGroupContactsModel(QObject *parent)
    : SmsContactsModel(parent)
{
    source = QStringLiteral("driver-groups");
    auto *request = new HttpRequest();
    request->setAutoDelete(true);
    connect(request, &HttpRequest::finished, this, [this](const HttpResult &result) {
        QList<QVariantMap> records;
        if (result.isSuccess() && result.parser) {
            for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next())
                records.append(row);
        }
        // Also reached after a failed request: the empty list then leaves the model without rows.
        setMembers(records);
    });
    request->get(QStringLiteral("text-messages/driver-groups"));
}

// Records must arrive with a group's members next to each other. Names A, A, B give two rows, the
// first with two numbers; A, B, A give three.
void SmsGroupContactsModel::setMembers(const QList<QVariantMap> &records)
{
    beginResetModel();
    items.clear();
    Contact current;
    QStringList phones;
    for (const QVariantMap &record : records) {
        const QString name = record.value(QStringLiteral("name")).toString();
        if (!current.name.isEmpty() && current.name != name) {
            current.identifiers = phones;
            items.append(current);
            current = Contact();
            phones.clear();
        }
        current.itemId = record.value(QStringLiteral("id")).toString();
        current.name = name;
        current.contactNames.append(record.value(QStringLiteral("driverName")).toString());
        phones.append(record.value(QStringLiteral("phoneNumber")).toString());
    }
    // No change of name follows the last run, so it is closed here.
    current.identifiers = phones;
    if (!current.name.isEmpty())
        items.append(current);
    endResetModel();
    if (!items.isEmpty())
        selectUnreadCount();
}

#include "moc_SmsGroupContactsModel.cpp"
