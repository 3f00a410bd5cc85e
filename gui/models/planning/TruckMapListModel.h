#pragma once

#include "models/lists/ListMenuItemsModel.h"

#include <QGeoCoordinate>

class HttpResult;

// The trucks of the company at their last reported positions, for the truck
// map: one checked item per truck (id, unit number, last known address) and,
// for the map beside the list, one addTruck() per truck with its tool tip
// and coordinate. Checking or unchecking an item asks the map to show or
// hide that truck's marker. Loads at construction and on refresh().
class TruckMapListModel : public ListMenuItemsModel
{
    Q_OBJECT
    Q_PROPERTY(bool processing READ processing NOTIFY processingChanged)

public:
    struct TruckInfo
    {
        // The last update as the tool tip shows it ("MM/dd/yyyy hh:mm:ss"); empty when unknown.
        QString updated;
        QString unitNumber;
        QString driverName;
        QString coDriverName;
        QString trailerUnitNumber;
        QString trailerType;
        QString provider;
    };

    explicit TruckMapListModel(QObject *parent = nullptr);

    bool processing() const { return m_processing; }

    Q_INVOKABLE void refresh();

    // The marker's tool tip: one line per known fact, no line break at the end.
    static QString toolTip(const TruckInfo &info, const QString &address);
    static TruckInfo truckInfo(const QVariantMap &row);
    static QGeoCoordinate coordinate(const QVariantMap &row);

Q_SIGNALS:
    void addTruck(QString truck, QString info, QGeoCoordinate coord);
    void showTruck(QString truck);
    void hideTruck(QString truck);
    void displayMap();
    void processingChanged();

private:
    // The benchmark times the handling of a whole reply.
    friend struct TruckMapReplyBench;
    struct ToolTipLines;

    static QString toolTip(const TruckInfo &info, const QString &address, const ToolTipLines &lines);

    void loadTrucks();
    void handleReply(const HttpResult &result);
    void handleCheck(const QModelIndex &first, const QList<int> &roles);
    void setProcessing(bool processing);
    void finish();

    bool m_processing = false;
    // Counts the loads: an answer to a load that a later one replaced is dropped.
    quint64 m_load = 0;
};
