#pragma once

#include "models/edit/EditModel.h"

// The edit model of one entry of the shop's service catalogue
// ("services[/<id>]"): a named service with its price and description,
// which work orders take as service lines. The price is sent as it is held,
// also by a user who may not see it.
class ServicesModel : public EditModel
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY dataChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY dataChanged)
    Q_PROPERTY(double price READ price WRITE setPrice NOTIFY dataChanged)

public:
    explicit ServicesModel(QObject *parent = nullptr);

    QString name() const { return m_name; }
    void setName(const QString &name);
    QString description() const { return m_description; }
    void setDescription(const QString &description);
    double price() const { return m_price; }
    void setPrice(double price);

protected Q_SLOTS:
    void loadExisting() override;
    void saveModel() override;

private:
    QString m_name;
    QString m_description;
    double m_price = 0;
};
