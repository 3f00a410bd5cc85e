/*
 * Gives the provider records a common way to fill themselves from a map. A record passes its key
 * table to readKeys(), which writes the properties by name with signals blocked, then calls
 * finishParse() with the result to tell the page. Between the two it may call keepCode() to list
 * unknown codes. Amount, discount and quantity are kept here for all records, and their setters
 * signal only on change.
 */
#include "FuelCardTransactionModel.h"

#include "models/lists/ComboBoxListModel.h"

#include <QDate>
#include <QDateTime>
#include <QMetaProperty>
#include <QSignalBlocker>

namespace {

// The value of a key as a property of type `type` holds it.
QVariant converted(const QVariant &value, QMetaType type)
{
    // Text that cannot be read gives the type's empty value, not an error: "12.5" as a double is
    // 12.5 and "abc" is 0. A property of a further type needs its own case here.
    switch (type.id()) {
    case QMetaType::QString:
        return value.toString();
    case QMetaType::Double:
        return value.toDouble();
    case QMetaType::UInt:
        return value.toUInt();
    case QMetaType::Int:
        return value.toInt();
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::QDate:
        return value.toDate();
    case QMetaType::QDateTime:
        return value.toDateTime();
    default:
        break;
    }
    Q_ASSERT_X(false, "FuelCardTransactionModel", "a key table names a property of an unread type");
    // Where asserts are compiled out, the property gets a default value of its type.
    return QVariant(type);
}

} // namespace

FuelCardTransactionModel::FuelCardTransactionModel(const QString &viewSource, QObject *parent)
    : EditModel(viewSource, parent)
{ }

void FuelCardTransactionModel::write(double &field, double value)
{
    // A NaN never equals: writing one always stores it.
    if (field == value)
        return;
    field = value;
    Q_EMIT dataChanged();
}

void FuelCardTransactionModel::setAmount(double value)
{
    write(m_amount, value);
}

void FuelCardTransactionModel::setDiscount(double value)
{
    write(m_discount, value);
}

void FuelCardTransactionModel::setQuantity(double value)
{
    write(m_quantity, value);
}

bool FuelCardTransactionModel::readKeys(const QVariantMap &transaction, std::span<const Key> keys)
{
    // A missing or unreadable id converts to 0, so such a map counts as no record and the fields
    // stay as they were.
    if (transaction.isEmpty() || transaction.value(QStringLiteral("id")).toUInt() == 0)
        return false;
    // metaObject() is virtual, so this finds the properties of the derived record as well as the
    // base's.
    const QMetaObject *meta = metaObject();
    // One dataChanged for the whole fill follows.
    const QSignalBlocker quiet(this);
    for (const Key &key : keys) {
        const QMetaProperty property = meta->property(meta->indexOfProperty(key.property));
        Q_ASSERT_X(property.isValid(), key.property, "a key table names no property of its record");
        // A key missing from the map resets its property, so nothing of an earlier record remains.
        // Converting first matters: QMetaProperty::write refuses text it cannot convert and would
        // leave the old value.
        property.write(this, converted(transaction.value(QLatin1String(key.key)), property.metaType()));
    }
    return true;
}

void FuelCardTransactionModel::finishParse(bool filled)
{
    if (filled)
        Q_EMIT dataChanged();
    // Sent whether or not a record was read, and after dataChanged, so a listener to loaded finds
    // the new values in place.
    Q_EMIT loaded(false);
}

void FuelCardTransactionModel::keepCode(ComboBoxListModel *list, const QString &code)
{
    // Parsing the same code again adds no second row.
    if (list->findData(code) < 0)
        list->addItem(code, code);
}

#include "moc_FuelCardTransactionModel.cpp"
