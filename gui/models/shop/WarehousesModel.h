#pragma once

#include "models/edit/EditModel.h"
#include "tools/db/ForeignKey.h"

#include <QString>

// The edit model of one warehouse of the shop ("warehouses[/<id>]"): its
// name, the system user it is assigned to, the location (one flagged as a
// warehouse) it stands at and the margin in percent its parts are sold
// with. The location's full address is shown beside it, as the page's
// location field looks it up; it is not part of the record.
class WarehousesModel : public EditModel
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY dataChanged)
    Q_PROPERTY(QString user READ user WRITE setUser NOTIFY dataChanged)
    Q_PROPERTY(QString location READ location WRITE setLocation NOTIFY dataChanged)
    Q_PROPERTY(QString fullAddress READ fullAddress WRITE setFullAddress NOTIFY locationChanged)
    Q_PROPERTY(double margin READ margin WRITE setMargin NOTIFY dataChanged)

public:
    explicit WarehousesModel(QObject *parent = nullptr);

    QString name() const { return m_name; }
    void setName(const QString &name);
    // Ids as text; empty (or "0") is none.
    QString user() const { return m_user.toString(); }
    void setUser(const QString &id);
    QString location() const { return m_location.toString(); }
    void setLocation(const QString &id);
    QString fullAddress() const { return m_fullAddress; }
    void setFullAddress(const QString &text);
    double margin() const { return m_margin; }
    void setMargin(double margin);

    // The address the page found for the location: shown for a location,
    // emptied for none. Always tells the page.
    Q_INVOKABLE void updateLocationAddress(const QString &locationId, const QString &fullAddress);

Q_SIGNALS:
    void locationChanged();

protected Q_SLOTS:
    void clear() override;
    void loadNew() override;
    void loadExisting() override;
    void saveModel() override;

private:
    QString m_name;
    DB::ForeignKey m_user;
    DB::ForeignKey m_location;
    QString m_fullAddress;
    double m_margin = 0;
};
