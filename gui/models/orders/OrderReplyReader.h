#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

class OrderModel;

// Puts an order record, as the service answers GET "orders/<id>" with its
// driver, co-driver, tender and group relations and its extra data, into
// an OrderModel: key by key in a fixed order (the status first, so that
// what follows sees it), with the signals each property owes.
//
// Missing keys are no errors: a text reads empty, a number 0, an
// enumeration key that is missing or unknown -1.
class OrderReplyReader
{
public:
    OrderReplyReader() = delete;

    // Also keeps the row as the model's record values.
    static void apply(OrderModel &order, const QVariantMap &row);
    // "The order is already scheduled ..." when the record's invoice waits
    // for factoring; empty otherwise.
    static QString factoringWarning(const QVariantMap &row);
    // A value of the record by its dotted path ("driver.firstName"), whether
    // the row holds it flat or nested.
    static QVariant value(const QVariantMap &row, const QString &path);
};
