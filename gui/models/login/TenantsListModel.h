#pragma once

#include <QAbstractListModel>
#include <QJsonArray>
#include <QList>
#include <QString>

// The companies (tenants) a sign-in offers, in the order the service sent
// them. Made and owned by LoginModel; the company choice lists it through
// TenantsFilterModel.
class TenantsListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum TenantsListModelRoles {
        TextRole = Qt::UserRole + 1,
        IdRole,
        McNumberRole,
        DotNumberRole,
    };
    Q_ENUM(TenantsListModelRoles)

    struct Tenant
    {
        QString id;
        QString name;
        QString mcNumber;
        QString dotNumber;
    };

    explicit TenantsListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Replaces every row with the tenant objects of the array. Each member
    // is read only as a JSON string: the service sends texts, and anything
    // else (a number, null, a missing member) reads as empty text.
    void fillTenants(const QJsonArray &tenants);
    void clear();

private:
    QList<Tenant> m_tenants;
};
