#pragma once

#include "FleetInspectionModel.h"

// A periodic inspection of a trailer ("trailers/<trailer>/inspections/<id>")
// with the service hours of a reefer unit. The trailer page sets trailerId
// and the trailer's type before it loads one: only a reefer trailer ("R")
// is offered the reefer unit's PM service.
class TrailerInspectionModel : public FleetInspectionModel
{
    Q_OBJECT
    Q_PROPERTY(QAbstractListModel *typesModel READ typesModel CONSTANT)
    Q_PROPERTY(QString comment READ comment WRITE setComment NOTIFY dataChanged)
    Q_PROPERTY(QString trailerId READ trailerId WRITE setTrailerId NOTIFY dataChanged)
    Q_PROPERTY(QDateTime date READ date WRITE setDate NOTIFY dataChanged)
    Q_PROPERTY(TrailerInspectionModel::Type type READ type WRITE setType NOTIFY dataChanged)
    Q_PROPERTY(int serviceHours READ serviceHours WRITE setServiceHours NOTIFY dataChanged)

public:
    enum class Type { None = 0, AI = 1, PMI = 2, QI = 3, RUPMS = 4, OnTheRoad = 5 };
    Q_ENUM(Type)

    explicit TrailerInspectionModel(QObject *parent = nullptr);

    static QString getTypeName(const TrailerInspectionModel::Type &type);

    // Offers the reefer unit's PM service for the equipment code "R" (once).
    Q_INVOKABLE void setTrailerType(const QString &type);

    QString trailerId() const { return ownerKey(); }
    void setTrailerId(const QString &id) { setOwnerKey(id); }
    Type type() const { return Type(typeValue()); }
    void setType(TrailerInspectionModel::Type value) { setTypeValue(int(value)); }
    int serviceHours() const { return m_serviceHours; }
    void setServiceHours(int value);

protected:
    QString typeKey(int value) const override;
    int typeFromKey(const QString &key) const override;
    const char *readingKey() const override { return "serviceHours"; }
    int reading() const override { return m_serviceHours; }
    void setReadingValue(int value) override { m_serviceHours = value; }
    const char *ownerField() const override { return "trailerId"; }
    QString noOwnerText() const override { return tr("The inspection has no trailer."); }

private:
    int m_serviceHours = 0;
};
