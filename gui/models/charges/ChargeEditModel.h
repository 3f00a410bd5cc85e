#pragma once

#include "models/edit/EditModel.h"
#include "tools/db/ForeignKey.h"

#include <QMetaEnum>
#include <QVariantMap>

class HttpRequest;
class HttpParams;
struct HttpResult;

// The frame the charge forms of drivers, trucks and trailers share: one
// self-deleting request per load and save, the same reading of their
// replies, and enumerations that arrive as key names and go back as numbers.
class ChargeEditModel : public EditModel
{
    Q_OBJECT

protected:
    ChargeEditModel(const QString &viewSource, QObject *parent);

    // A request without parent that deletes itself once it has reported.
    static HttpRequest *newRequest();
    static QVariantMap firstRow(const HttpResult &result);
    // The value of a key name of E; -1 for a name E lacks or no name.
    template<typename E> static uint enumValue(const QVariant &name)
    {
        const QByteArray key = name.toString().toUtf8();
        return uint(QMetaEnum::fromType<E>().keyToValue(key.constData()));
    }
    // What a save sends for an enumeration: its number, or, for a value the
    // client could not read (-1), the name the record came with, so that a
    // save never turns an unknown name into a number the service refuses.
    template<typename E> QVariant enumParam(uint value, const char *recordKey) const
    {
        if (QMetaEnum::fromType<E>().valueToKey(int(value)))
            return value;
        return recordValues.value(QLatin1String(recordKey));
    }

    // Keeps the reply's first row as the loaded record and says whether it
    // can be read; otherwise sets the error text ("Not found!" for an empty
    // answer). The caller reads the row, then emits loaded().
    bool acceptLoad(const HttpResult &result);
    // Ends a save: a new record takes the reply's id, the error text the
    // reply's, and saved() tells the outcome.
    void finishSave(const HttpResult &result, bool wasNew);
    // Ends a load or save that cannot name its owner in the path: nothing
    // is sent, the error text says what is missing.
    void refuseLoad(const QString &text);
    void refuseSave(const QString &text);
    // The company id of the configuration, the default invoicing company.
    static QString configuredCompany();
};
