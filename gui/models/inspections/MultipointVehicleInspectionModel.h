/*
 * Declares the editable state of one inspection and the hooks through which EditModel clears,
 * loads and saves it. Pages read and write the properties, which share the one signal dataChanged,
 * so any change makes all the bindings on it read again. The ids pass through setKey, while the
 * other writable properties are bound straight to their members. The checklist members are also
 * reached through a table of member pointers, which clear, load and save walk in place of naming
 * each point.
 */
#pragma once

#include "models/edit/EditModel.h"
#include "tools/db/ForeignKey.h"

#include <QDateTime>
#include <QString>

#include <array>

// Forward declarations are enough here, as the header uses these types only by pointer or
// reference. The source file includes the full headers before the generated moc code at its end,
// where the TableModel property needs the complete type.
class HttpResult;
class PhotosHttpModel;
class TableModel;

// The record model behind the shop's multipoint inspection page
// ("multipoint-inspections/<id>"): a 22-point check of a truck and trailer
// for a customer (a mark and a short comment per point), who inspected and
// when, the miles, the next planned-maintenance reading and the tread of
// both steer tires, with the inspection's photos. A work order names the
// inspection; the model shows that work order's id and never sends it.
class MultipointVehicleInspectionModel : public EditModel
{
    Q_OBJECT
    Q_PROPERTY(TableModel *photosModel READ photosModel CONSTANT)
    Q_PROPERTY(QString userId READ userId WRITE setUserId NOTIFY dataChanged)
    Q_PROPERTY(QString customerId READ customerId WRITE setCustomerId NOTIFY dataChanged)
    Q_PROPERTY(QString truckId READ truckId WRITE setTruckId NOTIFY dataChanged)
    Q_PROPERTY(QString trailerId READ trailerId WRITE setTrailerId NOTIFY dataChanged)
    Q_PROPERTY(QString workOrderId READ workOrderId WRITE setWorkOrderId NOTIFY dataChanged)
    Q_PROPERTY(QDateTime date MEMBER m_date NOTIFY dataChanged)
    Q_PROPERTY(int miles MEMBER m_miles NOTIFY dataChanged)
    Q_PROPERTY(int nextPm MEMBER m_nextPm NOTIFY dataChanged)
    Q_PROPERTY(QString steerTiresThreadRh MEMBER m_steerTiresThreadRh NOTIFY dataChanged)
    Q_PROPERTY(QString steerTiresThreadLh MEMBER m_steerTiresThreadLh NOTIFY dataChanged)
    Q_PROPERTY(bool oilLevel MEMBER m_oilLevel NOTIFY dataChanged)
    Q_PROPERTY(QString oilLevelComment MEMBER m_oilLevelComment NOTIFY dataChanged)
    Q_PROPERTY(bool powerSteeringFluid MEMBER m_powerSteeringFluid NOTIFY dataChanged)
    Q_PROPERTY(QString powerSteeringFluidComment MEMBER m_powerSteeringFluidComment NOTIFY dataChanged)
    Q_PROPERTY(bool coolantOilLeaks MEMBER m_coolantOilLeaks NOTIFY dataChanged)
    Q_PROPERTY(QString coolantOilLeaksComment MEMBER m_coolantOilLeaksComment NOTIFY dataChanged)
    Q_PROPERTY(bool beltsHoses MEMBER m_beltsHoses NOTIFY dataChanged)
    Q_PROPERTY(QString beltsHosesComment MEMBER m_beltsHosesComment NOTIFY dataChanged)
    Q_PROPERTY(bool headlamps MEMBER m_headlamps NOTIFY dataChanged)
    Q_PROPERTY(QString headlampsComment MEMBER m_headlampsComment NOTIFY dataChanged)
    Q_PROPERTY(bool turnSignals MEMBER m_turnSignals NOTIFY dataChanged)
    Q_PROPERTY(QString turnSignalsComment MEMBER m_turnSignalsComment NOTIFY dataChanged)
    Q_PROPERTY(bool clearanceLight MEMBER m_clearanceLight NOTIFY dataChanged)
    Q_PROPERTY(QString clearanceLightComment MEMBER m_clearanceLightComment NOTIFY dataChanged)
    Q_PROPERTY(bool brakeLights MEMBER m_brakeLights NOTIFY dataChanged)
    Q_PROPERTY(QString brakeLightsComment MEMBER m_brakeLightsComment NOTIFY dataChanged)
    Q_PROPERTY(bool backUpLights MEMBER m_backUpLights NOTIFY dataChanged)
    Q_PROPERTY(QString backUpLightsComment MEMBER m_backUpLightsComment NOTIFY dataChanged)
    Q_PROPERTY(bool utilityLights MEMBER m_utilityLights NOTIFY dataChanged)
    Q_PROPERTY(QString utilityLightsComment MEMBER m_utilityLightsComment NOTIFY dataChanged)
    Q_PROPERTY(bool apuUnit MEMBER m_apuUnit NOTIFY dataChanged)
    Q_PROPERTY(QString apuUnitComment MEMBER m_apuUnitComment NOTIFY dataChanged)
    Q_PROPERTY(bool glass MEMBER m_glass NOTIFY dataChanged)
    Q_PROPERTY(QString glassComment MEMBER m_glassComment NOTIFY dataChanged)
    Q_PROPERTY(bool washerWipes MEMBER m_washerWipes NOTIFY dataChanged)
    Q_PROPERTY(QString washerWipesComment MEMBER m_washerWipesComment NOTIFY dataChanged)
    Q_PROPERTY(bool acHeaterDefroster MEMBER m_acHeaterDefroster NOTIFY dataChanged)
    Q_PROPERTY(QString acHeaterDefrosterComment MEMBER m_acHeaterDefrosterComment NOTIFY dataChanged)
    Q_PROPERTY(bool hornCityAir MEMBER m_hornCityAir NOTIFY dataChanged)
    Q_PROPERTY(QString hornCityAirComment MEMBER m_hornCityAirComment NOTIFY dataChanged)
    Q_PROPERTY(bool tireInflation MEMBER m_tireInflation NOTIFY dataChanged)
    Q_PROPERTY(QString tireInflationComment MEMBER m_tireInflationComment NOTIFY dataChanged)
    Q_PROPERTY(bool batteriesVisualInspection MEMBER m_batteriesVisualInspection NOTIFY dataChanged)
    Q_PROPERTY(QString batteriesVisualInspectionComment MEMBER m_batteriesVisualInspectionComment NOTIFY dataChanged)
    Q_PROPERTY(bool pitmanArm MEMBER m_pitmanArm NOTIFY dataChanged)
    Q_PROPERTY(QString pitmanArmComment MEMBER m_pitmanArmComment NOTIFY dataChanged)
    Q_PROPERTY(bool transmissionOilHose MEMBER m_transmissionOilHose NOTIFY dataChanged)
    Q_PROPERTY(QString transmissionOilHoseComment MEMBER m_transmissionOilHoseComment NOTIFY dataChanged)
    Q_PROPERTY(bool clutchAdjustmentsGreaseHose MEMBER m_clutchAdjustmentsGreaseHose NOTIFY dataChanged)
    Q_PROPERTY(QString clutchAdjustmentsGreaseHoseComment MEMBER m_clutchAdjustmentsGreaseHoseComment NOTIFY dataChanged)
    Q_PROPERTY(bool reverseOilCoolant MEMBER m_reverseOilCoolant NOTIFY dataChanged)
    Q_PROPERTY(QString reverseOilCoolantComment MEMBER m_reverseOilCoolantComment NOTIFY dataChanged)
    Q_PROPERTY(bool annualInspection MEMBER m_annualInspection NOTIFY dataChanged)
    Q_PROPERTY(QString annualInspectionComment MEMBER m_annualInspectionComment NOTIFY dataChanged)

public:
    explicit MultipointVehicleInspectionModel(QObject *parent = nullptr);
    ~MultipointVehicleInspectionModel() override;

    // Defined in the source file because turning a PhotosHttpModel pointer into a TableModel
    // pointer needs the full class. The pointer is set once in the constructor, which is what lets
    // the property be CONSTANT.
    TableModel *photosModel() const;
    // Ids are handed to the page as text and stored as keys; the setters turn the text back and
    // signal only a real change.
    QString userId() const { return m_userId.toString(); }
    void setUserId(const QString &id) { setKey(m_userId, id); }
    QString customerId() const { return m_customerId.toString(); }
    void setCustomerId(const QString &id) { setKey(m_customerId, id); }
    QString truckId() const { return m_truckId.toString(); }
    void setTruckId(const QString &id) { setKey(m_truckId, id); }
    QString trailerId() const { return m_trailerId.toString(); }
    void setTrailerId(const QString &id) { setKey(m_trailerId, id); }
    QString workOrderId() const { return m_workOrderId.toString(); }
    void setWorkOrderId(const QString &id) { setKey(m_workOrderId, id); }
    // For C++ callers only: the property itself is bound to the member. A write through the
    // property emits dataChanged when the value differs, but a plain assignment to the member in
    // C++ does not, so code that assigns has to emit it.
    QDateTime date() const { return m_date; }
    int miles() const { return m_miles; }

protected Q_SLOTS:
    void clear() override;
    void loadNew() override;
    // Returns before the data is there; the fields change only when onLoadReply runs, and loaded
    // marks the end.
    void loadExisting() override;
    // Only starts the save; the outcome arrives later through saved, with the error text already
    // set.
    void saveModel() override;
    // Ties the photos to the current id, so they follow the record when a create gives it one.
    void onIdChanged() override;
    void loadTabsCounters() override;

private:
    // One inspection point: its field name and where its mark and comment are kept. The member
    // pointers belong to the class and not to an object, so they are applied with this->*, and one
    // table serves all instances.
    struct ChecklistItem
    {
        // Read as Latin-1 and used unchanged as the key in requests and replies, so renaming it
        // changes what is exchanged with the service.
        const char *name;
        bool MultipointVehicleInspectionModel::*value;
        QString MultipointVehicleInspectionModel::*comment;
    };
    // A new point needs two members, two properties and a row in this table, and the size 22
    // raised here and in both places in the source file. A point left out of the table would still
    // show on the page but would not be cleared, loaded or saved.
    static const std::array<ChecklistItem, 22> &checklist();

    // Takes one of the id members by reference, so the five setters share one comparison and one
    // signal.
    void setKey(DB::ForeignKey &key, const QString &id);
    // Gets the number its load was started with and ignores the reply if a later load has begun.
    void onLoadReply(int load, const HttpResult &result);
    void onSaveReply(bool creating, const HttpResult &result);
    void onCountersReply(const HttpResult &result);

    PhotosHttpModel *m_photosModel;
    DB::ForeignKey m_userId;
    DB::ForeignKey m_customerId;
    DB::ForeignKey m_truckId;
    DB::ForeignKey m_trailerId;
    // Filled from text, unlike the four ids above, which are read as numbers with 0 taken as
    // empty.
    DB::ForeignKey m_workOrderId;
    // Null after clear(); a new inspection gets the server's current time, not that of the local
    // clock.
    QDateTime m_date;
    // Here and in nextPm, 0 also stands for a missing value: a reply without the field reads as 0,
    // and a later save sends that 0.
    int m_miles = 0;
    int m_nextPm = 0;
    // Kept as text, so "6/32" is stored as typed and no number is checked or worked out.
    QString m_steerTiresThreadRh;
    QString m_steerTiresThreadLh;
    // From here on the members come in pairs, a mark and its comment. The initial false matters
    // because a bool without it would hold no defined value until clear() or a load ran.
    bool m_oilLevel = false;
    QString m_oilLevelComment;
    bool m_powerSteeringFluid = false;
    QString m_powerSteeringFluidComment;
    bool m_coolantOilLeaks = false;
    QString m_coolantOilLeaksComment;
    bool m_beltsHoses = false;
    QString m_beltsHosesComment;
    bool m_headlamps = false;
    QString m_headlampsComment;
    bool m_turnSignals = false;
    QString m_turnSignalsComment;
    bool m_clearanceLight = false;
    QString m_clearanceLightComment;
    bool m_brakeLights = false;
    QString m_brakeLightsComment;
    bool m_backUpLights = false;
    QString m_backUpLightsComment;
    bool m_utilityLights = false;
    QString m_utilityLightsComment;
    bool m_apuUnit = false;
    QString m_apuUnitComment;
    bool m_glass = false;
    QString m_glassComment;
    bool m_washerWipes = false;
    QString m_washerWipesComment;
    bool m_acHeaterDefroster = false;
    QString m_acHeaterDefrosterComment;
    bool m_hornCityAir = false;
    QString m_hornCityAirComment;
    bool m_tireInflation = false;
    QString m_tireInflationComment;
    bool m_batteriesVisualInspection = false;
    QString m_batteriesVisualInspectionComment;
    bool m_pitmanArm = false;
    QString m_pitmanArmComment;
    bool m_transmissionOilHose = false;
    QString m_transmissionOilHoseComment;
    bool m_clutchAdjustmentsGreaseHose = false;
    QString m_clutchAdjustmentsGreaseHoseComment;
    bool m_reverseOilCoolant = false;
    QString m_reverseOilCoolantComment;
    // As with the other pairs, mark and comment are independent: a point with the mark false can
    // still carry a comment, and a save sends both.
    bool m_annualInspection = false;
    QString m_annualInspectionComment;
};
