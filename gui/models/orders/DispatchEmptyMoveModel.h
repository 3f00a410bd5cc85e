/*
 * Declares the form model that QML binds to. Keys are held as DB::ForeignKey and cross the
 * property boundary as strings, so the setters convert before they compare. Many plain fields
 * share dataChanged, while the truck, the destination, the distance and the flags for dropping and
 * calculating have signals of their own. The list models and the groups loader are QObject
 * children of the model and live as long as it does.
 */
#pragma once

#include "LegRoute.h"
#include "models/edit/EditModel.h"
#include "tools/db/ForeignKey.h"

#include <QAbstractListModel>
#include <QDateTime>

// Forward declarations are enough while this header handles only pointers. Code that needs the
// full types, such as the conversion to the base class in trucksModel, belongs in the .cpp file.
class ComboBoxListModel;
class DriverGroupsLoader;
class MultiComboBoxModel;

// A new empty move after a loaded movement of an order: the movement's truck
// drives empty from the movement's end to a destination the user picks,
// dropping its trailer there or, without one, picking one up. The leg's
// distance comes from the service whenever truck or destination change.
// The model only creates such moves.
class DispatchEmptyMoveModel : public EditModel
{
    Q_OBJECT
    Q_PROPERTY(MultiComboBoxModel *driverGroupsModel READ driverGroupsModel CONSTANT)
    Q_PROPERTY(QAbstractListModel *trucksModel READ trucksModel CONSTANT)
    Q_PROPERTY(QDateTime endDate READ endDate WRITE setEndDate NOTIFY dataChanged)
    Q_PROPERTY(QDateTime startDate READ startDate WRITE setStartDate NOTIFY dataChanged)
    Q_PROPERTY(QString destinationId READ destinationId WRITE setDestinationId NOTIFY destinationChanged)
    Q_PROPERTY(QString newTrailerId READ newTrailerId WRITE setNewTrailerId NOTIFY dataChanged)
    Q_PROPERTY(QString truckId READ truckId WRITE setTruckId NOTIFY truckIdChanged)
    Q_PROPERTY(QString trailerId READ trailerId WRITE setTrailerId NOTIFY dataChanged)
    Q_PROPERTY(QString originId READ originId WRITE setOriginId NOTIFY dataChanged)
    Q_PROPERTY(QString destinationFullLocationName READ destinationFullLocationName WRITE
            setDestinationFullLocationName NOTIFY fullLocationNameChanged)
    Q_PROPERTY(uint orderId READ orderId WRITE setOrderId NOTIFY dataChanged)
    Q_PROPERTY(uint movementId READ movementId WRITE setMovementId NOTIFY dataChanged)
    Q_PROPERTY(double distance READ distance WRITE setDistance NOTIFY distanceChanged)
    Q_PROPERTY(bool dropAndHookTrailer READ dropAndHookTrailer WRITE setDropAndHookTrailer NOTIFY dataChanged)
    Q_PROPERTY(bool dropTrailerEnabled READ dropTrailerEnabled WRITE setDropTrailerEnabled NOTIFY
            dropTrailerEnabledChanged)
    Q_PROPERTY(bool distanceCalculating READ distanceCalculating NOTIFY distanceCalculatingChanged)

public:
    static constexpr const char *viewSourceUrl = "qrc:///qml/pages/edit/dispatch/DispatchEmptyMovePage.qml";

    explicit DispatchEmptyMoveModel(QObject *parent = nullptr);

    MultiComboBoxModel *driverGroupsModel() const { return m_driverGroupsModel; }
    QAbstractListModel *trucksModel() const;
    QDateTime endDate() const { return m_endDate; }
    QDateTime startDate() const { return m_startDate; }
    QString destinationId() const { return m_destinationId.toString(); }
    QString newTrailerId() const { return m_newTrailerId.toString(); }
    QString truckId() const { return m_truckId.toString(); }
    QString trailerId() const { return m_trailerId.toString(); }
    QString originId() const { return m_originId.toString(); }
    QString destinationFullLocationName() const { return m_destinationFullLocationName; }
    uint orderId() const { return m_orderId; }
    uint movementId() const { return m_movementId; }
    double distance() const { return m_distance; }
    bool dropAndHookTrailer() const { return m_dropAndHookTrailer; }
    bool dropTrailerEnabled() const { return m_dropTrailerEnabled; }
    bool distanceCalculating() const { return m_distanceCalculating; }
    // A reference into the model: the next distance reply or clear changes what it shows, so a
    // caller that wants to keep a route must copy it.
    const LegRoute &route() const { return m_route; }

    void setEndDate(const QDateTime &value);
    void setStartDate(const QDateTime &value);
    void setDestinationId(const QString &id);
    void setNewTrailerId(const QString &id);
    void setTruckId(const QString &id);
    void setTrailerId(const QString &id);
    void setOriginId(const QString &id);
    void setDestinationFullLocationName(const QString &name);
    void setOrderId(uint id);
    void setMovementId(uint id);
    // Writes m_distance alone. The route details stay as they are, and saveModel sends this value,
    // not the route's own distance.
    void setDistance(double value);
    void setDropAndHookTrailer(bool value);
    void setDropTrailerEnabled(bool value);
    // The property has no WRITE, so QML can only read the flag; calculateDistance switches it on
    // and off.
    void setDistanceCalculating(bool value);
    void clearRouteDetails();

    // The page's report of the chosen destination's details.
    Q_INVOKABLE void addDestinationInfo(const QString &fullAddress, bool dropAndHook);
    // May be called repeatedly, and the latest call wins. Without a destination or truck, or when
    // origin and destination are the same, it sends no request and sets the distance to 0.
    void calculateDistance();

Q_SIGNALS:
    void truckIdChanged();
    void dropTrailerEnabledChanged();
    void destinationChanged();
    void distanceChanged();
    void distanceCalculatingChanged();
    void fullLocationNameChanged();

protected Q_SLOTS:
    void clear() override;
    void loadNew() override;
    void saveModel() override;

private:
    void requestNewMoveInfo();
    void applyNewMoveInfo(const QVariantMap &row);

    // Must stay declared before groupsLoader: members are initialised in declaration order, and
    // the loader's constructor is given this pointer.
    MultiComboBoxModel *m_driverGroupsModel;
    ComboBoxListModel *m_trucksModel;
    DriverGroupsLoader *groupsLoader;
    LegRoute m_route;
    QDateTime m_endDate;
    QDateTime m_startDate;
    DB::ForeignKey m_destinationId;
    DB::ForeignKey m_newTrailerId;
    // Every change goes along with a call of calculateDistance (setTruckId, clear,
    // applyNewMoveInfo). A new place that writes it has to do the same, or an old reply could
    // still set the distance.
    DB::ForeignKey m_truckId;
    DB::ForeignKey m_trailerId;
    DB::ForeignKey m_originId;
    QString m_destinationFullLocationName;
    uint m_orderId = 0;
    uint m_movementId = 0;
    double m_distance = 0;
    bool m_dropAndHookTrailer = false;
    // Starts as false and returns to false in clear, until addDestinationInfo decides for the
    // chosen destination.
    bool m_dropTrailerEnabled = false;
    bool m_distanceCalculating = false;
    // The number of the latest calculateDistance call. It is not reset by clear, since a restarted
    // count could make an old reply match a new call.
    quint64 distanceRequestCount = 0;
};
