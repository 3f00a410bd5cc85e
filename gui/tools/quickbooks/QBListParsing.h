#pragma once

#include "QBResponse.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QXmlStreamReader>

#include <functional>
#include <memory>

// What the customer, vendor and account parsers read alike.
namespace QBListParsing {

// The digits of `text`, nothing else.
QString digitsOnly(const QString &text);

// The records under "QueryResponse" and `entity` of an Online answer; empty
// for a text that is not JSON, a fault, or an answer without that list.
QJsonArray onlineRecords(const QBResponseShared &response, const QString &entity);

// The text of member `key` of `object`; anything but a text reads as empty.
inline QString text(const QJsonObject &object, const QString &key)
{
    return object.value(key).toString();
}

// Makes one T per element of an Online list: fill(object, record) reads it;
// a record without identifier is dropped.
template<typename T, typename Fill> QList<T *> readOnlineRecords(const QJsonArray &list, Fill fill)
{
    QList<T *> records;
    for (const QJsonValue &value : list) {
        std::unique_ptr<T> record(new T(nullptr));
        fill(value.toObject(), *record);
        if (!record->id.isEmpty())
            records.append(record.release());
    }
    return records;
}

// Reads the `recordName` elements of a qbXML answer into new T objects.
// field(reader, record) reads one child element of the record whole (or
// skips it); finish(record) completes a record at its end. Reading stops at
// the first error: the records completed before are kept, the open one is
// dropped, as is a record without identifier.
template<typename T, typename Field, typename Finish>
QList<T *> readXmlRecords(const QString &text, QLatin1String recordName, Field field, Finish finish)
{
    QList<T *> records;
    QXmlStreamReader reader(text);
    while (!reader.atEnd() && !reader.hasError()) {
        reader.readNext();
        if (!reader.isStartElement() || reader.name() != recordName)
            continue;
        std::unique_ptr<T> record(new T(nullptr));
        while (reader.readNextStartElement())
            field(reader, *record);
        if (reader.hasError())
            break;
        finish(*record);
        if (!record->id.isEmpty())
            records.append(record.release());
    }
    return records;
}

// The children of the aggregate the reader stands on: `child` for those
// named `name`, the others skipped whole.
void readChild(QXmlStreamReader &reader, QLatin1String name, const std::function<void()> &child);

// The address of a customer or vendor record: the street from the first of
// Addr1 to Addr3 that does not merely repeat the addressee, the rest upper
// case, the postal code as it is; a vendor's Note into `notes`.
template<typename T> void readAddress(QXmlStreamReader &reader, T &record, QString *notes)
{
    const auto addresseeTest = [&record] {
        if (record.address == record.companyName || record.address == record.name
            || (!record.firstName.isEmpty() && record.address.startsWith(record.firstName)))
            record.address.clear();
    };
    while (reader.readNextStartElement()) {
        const auto name = reader.name();
        if (name == QLatin1String("Addr1")) {
            record.address = reader.readElementText().toUpper();
            addresseeTest();
        } else if (name == QLatin1String("Addr2") || name == QLatin1String("Addr3")) {
            const QString line = reader.readElementText().toUpper();
            if (record.address.isEmpty()) {
                record.address = line;
                if (name == QLatin1String("Addr2"))
                    addresseeTest();
            }
        } else if (name == QLatin1String("City")) {
            record.city = reader.readElementText().toUpper();
        } else if (name == QLatin1String("State")) {
            record.state = reader.readElementText().toUpper();
        } else if (name == QLatin1String("Country")) {
            record.country = reader.readElementText().toUpper();
        } else if (name == QLatin1String("PostalCode")) {
            record.postalCode = reader.readElementText();
        } else if (notes && name == QLatin1String("Note")) {
            *notes = reader.readElementText();
        } else {
            reader.skipCurrentElement();
        }
    }
}

} // namespace QBListParsing
