#pragma once

#include "models/edit/EditModel.h"
#include "tools/db/ForeignKey.h"

#include <QDate>
#include <QString>

// One inventory item kept under an owner record (a driver's issued
// equipment, a truck's on-board kit): its date, name, quantity and comment.
// The owner's page sets the owner key before load() and save(); every path
// is built from it, and without it nothing is sent.
class InventoryItemModel : public EditModel
{
    Q_OBJECT
    Q_PROPERTY(QDate date READ date WRITE setDate NOTIFY dataChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY dataChanged)
    Q_PROPERTY(QString comments READ comments WRITE setComments NOTIFY dataChanged)
    Q_PROPERTY(uint quantity READ quantity WRITE setQuantity NOTIFY dataChanged)

public:
    QDate date() const { return m_date; }
    void setDate(const QDate &date);
    QString name() const { return m_name; }
    void setName(const QString &name);
    QString comments() const { return m_comments; }
    void setComments(const QString &comments);
    uint quantity() const { return m_quantity; }
    void setQuantity(uint quantity);

protected:
    // ownerPath: "drivers" or "trucks"; ownerField: the body key of the owner.
    InventoryItemModel(const QString &ownerPath, const QString &ownerField, QObject *parent);

    QString ownerKey() const { return m_owner.toString(); }
    void setOwnerKey(const QString &id);
    // Shown when a load finds no item, in the subclass's own words.
    virtual QString notFoundText() const = 0;
    // Shown when the owner key is missing.
    virtual QString noOwnerText() const = 0;

protected Q_SLOTS:
    void loadNew() override;
    void loadExisting() override;
    void saveModel() override;

private:
    QString collectionPath() const;

    QString m_ownerPath;
    QString m_ownerField;
    DB::ForeignKey m_owner;
    QDate m_date;
    QString m_name;
    QString m_comments;
    uint m_quantity = 1;
};
