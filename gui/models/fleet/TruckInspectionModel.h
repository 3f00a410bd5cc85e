/*
 * Binds the general fleet inspection to a truck. Type and owner are kept by the base class and
 * reached through typeValue() and ownerKey(), while the odometer lives here and is handed over
 * through the reading overrides.
 */
#pragma once

#include "FleetInspectionModel.h"

// A periodic inspection of a truck ("trucks/<truck>/inspections/<id>") with
// the odometer reading of the completed inspection. The truck page sets
// truckId before it loads one.
class TruckInspectionModel : public FleetInspectionModel
{
    Q_OBJECT
    Q_PROPERTY(QAbstractListModel *typesModel READ typesModel CONSTANT)
    Q_PROPERTY(int odometer READ odometer WRITE setOdometer NOTIFY dataChanged)
    Q_PROPERTY(TruckInspectionModel::Type type READ type WRITE setType NOTIFY dataChanged)
    Q_PROPERTY(QString comment READ comment WRITE setComment NOTIFY dataChanged)
    Q_PROPERTY(QDateTime date READ date WRITE setDate NOTIFY dataChanged)
    Q_PROPERTY(QString truckId READ truckId WRITE setTruckId NOTIFY dataChanged)

public:
    // The enumerator names are the keys themselves: typeKey() turns 2 into "PMI" and typeFromKey()
    // reads it back. Renaming one changes its key, and the values have to stay consecutive for the
    // loop in the constructor.
    enum class Type { None = 0, AI = 1, PMI = 2, QI = 3, TreadWear = 4, OnTheRoad = 5 };
    Q_ENUM(Type)

    explicit TruckInspectionModel(QObject *parent = nullptr);

    // " " for None; empty for a value outside the list.
    static QString getTypeName(const TruckInspectionModel::Type &type);

    int odometer() const { return m_odometer; }
    void setOdometer(int value);
    Type type() const { return Type(typeValue()); }
    void setType(TruckInspectionModel::Type value) { setTypeValue(int(value)); }
    QString truckId() const { return ownerKey(); }
    void setTruckId(const QString &id) { setOwnerKey(id); }

protected:
    QString typeKey(int value) const override;
    int typeFromKey(const QString &key) const override;
    const char *readingKey() const override { return "odometer"; }
    int reading() const override { return m_odometer; }
    // Stores without a signal, unlike setOdometer(), so announcing the change is left to the
    // caller.
    void setReadingValue(int value) override { m_odometer = value; }
    const char *ownerField() const override { return "truckId"; }
    QString noOwnerText() const override { return tr("The inspection has no truck."); }

private:
    int m_odometer = 0;
};
