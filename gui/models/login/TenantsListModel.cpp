/*
 * Turns the sign-in's JSON array into a flat, read-only list of rows and serves their texts by
 * role. Both fillTenants() and clear() swap the content inside a model reset, so attached views
 * and proxies reread everything.
 */
#include "TenantsListModel.h"

#include <QJsonObject>

TenantsListModel::TenantsListModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

int TenantsListModel::rowCount(const QModelIndex &) const
{
    return int(m_tenants.size());
}

QVariant TenantsListModel::data(const QModelIndex &index, int role) const
{
    // An invalid index has row -1, so it too ends here with an empty value.
    if (index.row() < 0 || index.row() >= m_tenants.size())
        return QVariant();
    const Tenant &tenant = m_tenants.at(index.row());
    switch (role) {
    case TextRole:
        return tenant.name;
    case IdRole:
        return tenant.id;
    case McNumberRole:
        return tenant.mcNumber;
    case DotNumberRole:
        return tenant.dotNumber;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> TenantsListModel::roleNames() const
{
    return {
        { TextRole, "name" },
        { IdRole, "tenantId" },
        { McNumberRole, "mcNumber" },
        { DotNumberRole, "dotNumber" },
    };
}

void TenantsListModel::fillTenants(const QJsonArray &tenants)
{
    beginResetModel();
    m_tenants.clear();
    m_tenants.reserve(tenants.size());
    for (const QJsonValue &element : tenants) {
        // An element that is not an object still makes a row, with four empty texts; the row count
        // equals the array size.
        const QJsonObject object = element.toObject();
        auto text = [&object](const char *key) { return object.value(QLatin1String(key)).toString(); };
        m_tenants.append(Tenant { text("id"), text("name"), text("mcNumber"), text("dotNumber") });
    }
    endResetModel();
}

void TenantsListModel::clear()
{
    beginResetModel();
    m_tenants.clear();
    endResetModel();
}

#include "moc_TenantsListModel.cpp"
