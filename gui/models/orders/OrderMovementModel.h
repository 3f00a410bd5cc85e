/*
 * Offers a movement to QML as properties, with ids crossing the boundary as strings and kept
 * inside as DB::ForeignKey. Most properties share dataChanged; origin, distance, trailer and the
 * calculating indicator have signals of their own, so their bindings update separately. Edits come
 * in through the setters, while loading and saving enter through the slots overridden from
 * EditModel. The order id has to be set before either of them, because it is part of the request
 * path and is not read from the loaded row.
 */
#pragma once

#include "LegRoute.h"
#include "models/edit/EditModel.h"
#include "tools/db/ForeignKey.h"

class DriverGroupsLoader;
class MultiComboBoxModel;

// One movement (leg) of an order: its drivers or carrier, trailer,
// coordinator, origin and its distance to the destination, the driver's pay
// and the driver groups it counts for. It loads a stored movement and writes
// it back; movements are created by dispatching. Picking another origin asks
// the service for the leg's road distance, whose route details go back with
// the save.
class OrderMovementModel : public EditModel
{
    Q_OBJECT
    Q_PROPERTY(MultiComboBoxModel *driverGroupsModel READ driverGroupsModel CONSTANT)
    Q_PROPERTY(QString orderId READ orderId WRITE setOrderId NOTIFY dataChanged)
    Q_PROPERTY(QString driverId READ driverId WRITE setDriverId NOTIFY dataChanged)
    Q_PROPERTY(QString coDriverId READ coDriverId WRITE setCoDriverId NOTIFY dataChanged)
    Q_PROPERTY(QString carrierId READ carrierId WRITE setCarrierId NOTIFY dataChanged)
    Q_PROPERTY(QString trailerId READ trailerId WRITE setTrailerId NOTIFY trailerIdChanged)
    Q_PROPERTY(QString coordinatorId READ coordinatorId WRITE setCoordinatorId NOTIFY dataChanged)
    Q_PROPERTY(QString destinationId READ destinationId NOTIFY dataChanged)
    Q_PROPERTY(QString initOriginId READ initOriginId NOTIFY dataChanged)
    Q_PROPERTY(QString originId READ originId WRITE setOriginId NOTIFY originIdChanged)
    Q_PROPERTY(double distance READ distance WRITE setDistance NOTIFY distanceChanged)
    Q_PROPERTY(double targetCost READ targetCost WRITE setTargetCost NOTIFY dataChanged)
    Q_PROPERTY(bool driverSettlementGenerated READ driverSettlementGenerated NOTIFY dataChanged)
    Q_PROPERTY(bool coDriverSettlementGenerated READ coDriverSettlementGenerated NOTIFY dataChanged)
    Q_PROPERTY(bool carrierSettlementGenerated READ carrierSettlementGenerated NOTIFY dataChanged)
    Q_PROPERTY(bool distanceCalculating READ distanceCalculating WRITE setDistanceCalculating NOTIFY
            distanceCalculatingChanged)
    Q_PROPERTY(bool editOriginEnabled READ editOriginEnabled NOTIFY dataChanged)
    Q_PROPERTY(bool carrierConnected READ carrierConnected NOTIFY dataChanged)
    Q_PROPERTY(bool isOldOrder READ isOldOrder WRITE setIsOldOrder NOTIFY dataChanged)
    Q_PROPERTY(bool powerOnly READ powerOnly WRITE setPowerOnly NOTIFY dataChanged)
    Q_PROPERTY(bool isLtlOrder READ isLtlOrder WRITE setIsLtlOrder NOTIFY dataChanged)
    Q_PROPERTY(bool trailerNotRequired READ trailerNotRequired CONSTANT)
    Q_PROPERTY(bool driverNotRequired READ driverNotRequired CONSTANT)

public:
    // The constructor converts this with fromLatin1, so it has to stay within Latin-1.
    static constexpr const char *viewSourceUrl = "qrc:///qml/pages/edit/OrderMovementPage.qml";

    explicit OrderMovementModel(QObject *parent = nullptr);

    MultiComboBoxModel *driverGroupsModel() const { return m_driverGroupsModel; }
    QString orderId() const { return m_orderId.toString(); }
    QString driverId() const { return m_driverId.toString(); }
    QString coDriverId() const { return m_coDriverId.toString(); }
    QString carrierId() const { return m_carrierId.toString(); }
    QString trailerId() const { return m_trailerId.toString(); }
    QString coordinatorId() const { return m_coordinatorId.toString(); }
    // Has no setter: the destination changes only when a movement is loaded.
    QString destinationId() const { return m_destinationId.toString(); }
    // The origin as last loaded. setOriginId leaves it alone, so comparing it with originId shows
    // whether the origin has been edited.
    QString initOriginId() const { return m_initOriginId.toString(); }
    QString originId() const { return m_originId.toString(); }
    double distance() const { return m_distance; }
    double targetCost() const { return m_targetCost; }
    bool driverSettlementGenerated() const { return m_driverSettlementGenerated; }
    bool coDriverSettlementGenerated() const { return m_coDriverSettlementGenerated; }
    bool carrierSettlementGenerated() const { return m_carrierSettlementGenerated; }
    bool distanceCalculating() const { return m_distanceCalculating; }
    bool editOriginEnabled() const { return m_editOriginEnabled; }
    // Derived from the carrier key, so it needs no member; setCarrierId emits the dataChanged that
    // this property notifies with.
    bool carrierConnected() const { return m_carrierId.isValid(); }
    bool isOldOrder() const { return m_isOldOrder; }
    bool powerOnly() const { return m_powerOnly; }
    bool isLtlOrder() const { return m_isLtlOrder; }
    bool trailerNotRequired() const { return m_trailerNotRequired; }
    bool driverNotRequired() const { return m_driverNotRequired; }
    // Filled only by a successful distance request. It is empty after a load and from the moment
    // another origin is set until the answer arrives.
    const LegRoute &route() const { return m_route; }

    void setOrderId(const QString &id);
    void setDriverId(const QString &id);
    void setCoDriverId(const QString &id);
    void setCarrierId(const QString &id);
    void setTrailerId(const QString &id);
    void setCoordinatorId(const QString &id);
    void setOriginId(const QString &id);
    // Changes only the number. A distance typed in by hand therefore keeps the route details of
    // the last request.
    void setDistance(double value);
    void setTargetCost(double value);
    void setDistanceCalculating(bool value);
    void setIsOldOrder(bool value);
    void setPowerOnly(bool value);
    void setIsLtlOrder(bool value);
    void clearRouteDetails();

    // These two are plain calls without a notify signal, so a QML binding does not follow them;
    // they have to be called again after a load. Both are false until a movement has been loaded.
    Q_INVOKABLE bool changeDrivers() const { return m_changeDrivers; }
    Q_INVOKABLE bool changeTrailer() const { return m_changeTrailer; }
    // Whether a settlement already covers the movement: a settlement id
    // other than 0 whose skip mark is anything but "NoSkip".
    static bool settlementGenerated(int settlementId, const QString &skipMark);

Q_SIGNALS:
    // Emitted after a load as well as after an edit, so a handler must not take it for a user's
    // change; modified is the signal that setOriginId adds for that.
    void originIdChanged();
    void distanceChanged();
    void distanceCalculatingChanged();
    void trailerIdChanged();

protected Q_SLOTS:
    void loadNew() override;
    void loadExisting() override;
    void saveModel() override;

private:
    // Second step of loadExisting, run once the driver groups are there. It takes the current load
    // number itself, so that its answer can be dropped if yet another load begins.
    void requestMovement();
    void applyMovement(const QVariantMap &row);
    // Takes the member by reference and compares, stores and notifies in one place for the ids
    // that share dataChanged.
    void setKey(DB::ForeignKey &key, const QString &text);

    // Must stay declared before groupsLoader: members are initialized in declaration order, and
    // the loader is constructed with this pointer.
    MultiComboBoxModel *m_driverGroupsModel;
    DriverGroupsLoader *groupsLoader;
    LegRoute m_route;
    DB::ForeignKey m_orderId;
    DB::ForeignKey m_driverId;
    DB::ForeignKey m_coDriverId;
    DB::ForeignKey m_carrierId;
    DB::ForeignKey m_trailerId;
    DB::ForeignKey m_coordinatorId;
    DB::ForeignKey m_destinationId;
    DB::ForeignKey m_initOriginId;
    DB::ForeignKey m_originId;
    // 0 also stands for a distance that is not known, as after an origin change.
    double m_distance = 0;
    double m_targetCost = 0;
    // The three settlement flags are worked out from the loaded row and do not follow later edits
    // of the driver or carrier.
    bool m_driverSettlementGenerated = false;
    bool m_coDriverSettlementGenerated = false;
    bool m_carrierSettlementGenerated = false;
    bool m_distanceCalculating = false;
    bool m_editOriginEnabled = false;
    bool m_isOldOrder = false;
    bool m_powerOnly = false;
    bool m_isLtlOrder = false;
    bool m_trailerNotRequired = false;
    bool m_driverNotRequired = false;
    bool m_changeDrivers = false;
    bool m_changeTrailer = false;
    // Number of the latest origin change. Each request keeps its own copy, and only the one still
    // equal to this may write the route and distance.
    quint64 distanceRequestCount = 0;
};
