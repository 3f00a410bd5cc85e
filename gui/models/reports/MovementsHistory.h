/*
 * Declares a report model whose filters share one change signal, filtersChanged, which also
 * discards the shown result. A caller sets the filters first and then runs calculate(); the answer
 * arrives later in handleResponse(), which fills the table behind reportModel(). Only after that
 * do order() and settlementId() have rows to read.
 */
#pragma once

#include "ReportsModel.h"

#include <QDateTime>

class TableModel;

// The movements history: the dispatched legs of orders in a period, for a
// truck, trailer, driver, location, order or coordinator when one is
// chosen, one row per movement with its order, equipment, people, start and
// end, stop type and settlement. Any change of a filter throws the shown
// result away. The truck, trailer and driver pages open it locked to their
// record.
class MovementsHistory : public ReportsModel
{
    Q_OBJECT
    Q_PROPERTY(TableModel *reportModel READ reportModel CONSTANT)
    Q_PROPERTY(QDateTime startDate READ startDate WRITE setStartDate NOTIFY filtersChanged)
    Q_PROPERTY(QDateTime endDate READ endDate WRITE setEndDate NOTIFY filtersChanged)
    Q_PROPERTY(QString truckId READ truckId WRITE setTruckId NOTIFY filtersChanged)
    Q_PROPERTY(QString trailerId READ trailerId WRITE setTrailerId NOTIFY filtersChanged)
    Q_PROPERTY(QString driverId READ driverId WRITE setDriverId NOTIFY filtersChanged)
    Q_PROPERTY(QString locationId READ locationId WRITE setLocationId NOTIFY filtersChanged)
    Q_PROPERTY(QString orderId READ orderId WRITE setOrderId NOTIFY filtersChanged)
    Q_PROPERTY(QString coordinatorId READ coordinatorId WRITE setCoordinatorId NOTIFY filtersChanged)
    Q_PROPERTY(bool drop READ drop WRITE setDrop NOTIFY filtersChanged)
    Q_PROPERTY(bool showPreassigned READ showPreassigned WRITE setShowPreassigned NOTIFY filtersChanged)
    Q_PROPERTY(bool powerOnly READ powerOnly WRITE setPowerOnly NOTIFY filtersChanged)
    Q_PROPERTY(bool truckEnabled MEMBER m_truckEnabled NOTIFY truckEnabledChanged)
    Q_PROPERTY(bool trailerEnabled MEMBER m_trailerEnabled NOTIFY trailerEnabledChanged)
    Q_PROPERTY(bool driverEnabled MEMBER m_driverEnabled NOTIFY driverEnabledChanged)
    Q_PROPERTY(QString truckName MEMBER m_truckName FINAL)
    Q_PROPERTY(QString trailerName MEMBER m_trailerName FINAL)
    Q_PROPERTY(QString driverName MEMBER m_driverName FINAL)
    Q_PROPERTY(QString locationName MEMBER m_locationName FINAL)
    Q_PROPERTY(QString orderName MEMBER m_orderName FINAL)
    Q_PROPERTY(QString coordinatorName MEMBER m_coordinatorName FINAL)

public:
    explicit MovementsHistory(QObject *parent = nullptr);

    // The pointer is set once in the constructor, which lets the property be CONSTANT.
    TableModel *reportModel() const { return m_table; }
    QDateTime startDate() const { return m_startDate; }
    QDateTime endDate() const { return m_endDate; }
    QString truckId() const { return m_truckId; }
    QString trailerId() const { return m_trailerId; }
    QString driverId() const { return m_driverId; }
    QString locationId() const { return m_locationId; }
    QString orderId() const { return m_orderId; }
    QString coordinatorId() const { return m_coordinatorId; }
    bool drop() const { return m_drop; }
    bool showPreassigned() const { return m_showPreassigned; }
    bool powerOnly() const { return m_powerOnly; }

    // Each setter that really changes its value emits filtersChanged once, so setting three new
    // filters resets the report three times.
    void setStartDate(const QDateTime &value);
    void setEndDate(const QDateTime &value);
    void setTruckId(const QString &value);
    void setTrailerId(const QString &value);
    void setDriverId(const QString &value);
    void setLocationId(const QString &value);
    void setOrderId(const QString &value);
    void setCoordinatorId(const QString &value);
    void setDrop(bool value);
    void setShowPreassigned(bool value);
    void setPowerOnly(bool value);

    // Returns without a signal or an error when there is neither an order key nor a pair of valid
    // dates.
    Q_INVOKABLE void calculate();
    // The row is an index into reportModel(). Without a number in that cell the result is 0, so 0
    // means no order to open.
    Q_INVOKABLE uint order(int selectedRow) const;
    Q_INVOKABLE uint settlementId(int selectedRow) const;

Q_SIGNALS:
    // Do not emit this for a change that should keep the result: the constructor connects it to
    // resetReport().
    void filtersChanged();
    // These three are emitted by the code moc generates for the MEMBER properties, when a write
    // changes the value.
    void truckEnabledChanged();
    void trailerEnabledChanged();
    void driverEnabledChanged();

protected:
    void handleResponse(const HttpResult &result) override;
    void reportToPdf(const QUrl &fileUrl, std::function<void(bool)> done, bool completeReport) override;
    QByteArray reportToXlsx() override;
    void clearReport() override;

private:
    // Defined in the .cpp file, so it can be used only there.
    template<class T> void setFilter(T &member, const T &value);

    TableModel *m_table = nullptr;
    QDateTime m_startDate;
    QDateTime m_endDate;
    // Kept as text and checked with DB::isKey() only when the query is built.
    QString m_truckId, m_trailerId, m_driverId, m_locationId, m_orderId, m_coordinatorId;
    bool m_drop = false;
    bool m_showPreassigned = true;
    bool m_powerOnly = false;
    // These switches are not part of the query, and changing them leaves the result alone.
    bool m_truckEnabled = true;
    bool m_trailerEnabled = true;
    bool m_driverEnabled = true;
    // The names are not sent either; calculate() reads only the ids. They have no NOTIFY signal,
    // so a binding does not follow a later change.
    QString m_truckName, m_trailerName, m_driverName, m_locationName, m_orderName, m_coordinatorName;
};
