/*
 * Holds the fields of one warehouse between the page and the service. Setters store a changed
 * value and signal it, loadExisting() fills the fields from the record, and saveModel() writes
 * them back. The full address stands apart: it has its own signal, locationChanged, and is neither
 * loaded nor saved here.
 */
#include "WarehousesModel.h"

#include "tools/http/HttpParams.h"
#include "tools/http/HttpPath.h"

WarehousesModel::WarehousesModel(QObject *parent)
    : EditModel(QStringLiteral("qrc:///qml/pages/edit/WarehousesPage.qml"), parent)
{ }

void WarehousesModel::setName(const QString &name)
{
    if (m_name == name)
        return;
    m_name = name;
    Q_EMIT dataChanged();
}

void WarehousesModel::setUser(const QString &id)
{
    // The comparison is made between the texts of two keys, not with the raw argument, so
    // different spellings that yield the same key count as no change.
    const DB::ForeignKey key(id);
    if (key.toString() == m_user.toString())
        return;
    m_user = key;
    Q_EMIT dataChanged();
}

void WarehousesModel::setLocation(const QString &id)
{
    const DB::ForeignKey key(id);
    if (key.toString() == m_location.toString())
        return;
    m_location = key;
    Q_EMIT dataChanged();
}

void WarehousesModel::setFullAddress(const QString &text)
{
    if (m_fullAddress == text)
        return;
    m_fullAddress = text;
    Q_EMIT locationChanged();
}

void WarehousesModel::setMargin(double margin)
{
    if (m_margin == margin)
        return;
    m_margin = margin;
    Q_EMIT dataChanged();
}

// Skips the comparison that setFullAddress() makes, so the signal goes out even when the address
// stays the same.
void WarehousesModel::updateLocationAddress(const QString &locationId, const QString &fullAddress)
{
    m_fullAddress = DB::ForeignKey(locationId).isValid() ? fullAddress : QString();
    Q_EMIT locationChanged();
}

void WarehousesModel::clear()
{
    EditModel::clear();
    m_name.clear();
    m_user = DB::ForeignKey();
    m_location = DB::ForeignKey();
    m_fullAddress.clear();
    m_margin = 0;
    // Both signals are needed, as fullAddress is not notified by dataChanged. They follow the
    // resets so that readers find every field cleared.
    Q_EMIT dataChanged();
    Q_EMIT locationChanged();
}

void WarehousesModel::loadNew()
{
    Q_EMIT loaded(false);
}

void WarehousesModel::loadExisting()
{
    readRecord(HttpPath::format(u"warehouses/%1", itemId()), [this] {
        m_name = recordValues.value(QStringLiteral("name")).toString();
        m_user = DB::ForeignKey(recordValues.value(QStringLiteral("userId")).toString());
        m_location = DB::ForeignKey(recordValues.value(QStringLiteral("locationId")).toString());
        m_margin = recordValues.value(QStringLiteral("margin")).toDouble();
    });
}

void WarehousesModel::saveModel()
{
    HttpParams params;
    params.insert(QStringLiteral("name"), m_name);
    params.insert(QStringLiteral("locationId"), m_location);
    params.insert(QStringLiteral("userId"), m_user);
    params.insert(QStringLiteral("margin"), m_margin);
    // The fields are the same either way; only the path differs. A new warehouse goes to
    // "warehouses", a stored one with id 7 to "warehouses/7".
    writeRecord(
        isNew() ? QStringLiteral("warehouses") : HttpPath::format(u"warehouses/%1", itemId()), params);
}

#include "moc_WarehousesModel.cpp"
