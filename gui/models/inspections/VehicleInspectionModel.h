/*
 * Declares the record model that the inspection page binds to, with nearly all its state exposed
 * as Qt properties. Most values come in pairs, a field for the record and one ending in "2" for
 * the linked Outbound inspection, and most share the single signal dataChanged, while type, truck,
 * driver and link have signals of their own. The checklist fields are reached by name from the
 * page and through a table of member pointers from C++. Requests are answered later in the reply
 * handlers, and a running state number tells the outbound and counter replies that are still
 * wanted from outdated ones.
 */
#pragma once

#include "models/edit/EditModel.h"
#include "tools/db/ForeignKey.h"

#include <QAbstractListModel>
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <array>

// Forward declarations suffice because this header uses these classes through pointers and
// references alone. The cpp includes the headers of the child models, and it pulls in the
// generated moc code at its end, after those includes.
class ComboBoxListModel;
class FilesListHttpModel;
class HttpResult;
class MultiComboBoxModel;
class TableModel;
class VehicleInspectionPhotosModel;

// The record model behind the vehicle inspection page: the checklist a
// company fills in when a truck changes hands, an Outbound inspection when
// it is issued to a driver and an Inbound one when the driver returns it
// ("vehicle-inspections/<id>"). Each holds who inspected and when, the truck
// and driver, the miles, the next oil change, 31 checklist points (a mark
// and a comment each), the keys handed over, the fuel and DEF gauges and the
// stickers on the truck.
//
// An Inbound inspection names its Outbound one: the truck and driver come
// from it, and a read-only copy of its values (the properties ending in
// "2", and stickersModel2) lets the page show issue and return side by
// side. Of the four attachment tables the Outbound pair shows the Outbound
// inspection (the record itself, or the one it links), the Inbound pair the
// record itself when it is Inbound. Photos, their comments and the
// signature go to the record's own id; the service turns a signature into a
// signed document listed with the files.
class VehicleInspectionModel : public EditModel
{
    Q_OBJECT
    Q_PROPERTY(TableModel *filesOutboundModel READ filesOutboundModel CONSTANT)
    Q_PROPERTY(TableModel *filesInboundModel READ filesInboundModel CONSTANT)
    Q_PROPERTY(QAbstractListModel *typeModel READ typeModel CONSTANT)
    Q_PROPERTY(QAbstractListModel *keysModel READ keysModel CONSTANT)
    Q_PROPERTY(QAbstractListModel *fuelGaugeModel READ fuelGaugeModel CONSTANT)
    Q_PROPERTY(QAbstractListModel *defGaugeModel READ defGaugeModel CONSTANT)
    Q_PROPERTY(MultiComboBoxModel *stickersModel READ stickersModel CONSTANT)
    Q_PROPERTY(MultiComboBoxModel *stickersModel2 READ stickersModel2 CONSTANT)
    Q_PROPERTY(TableModel *photosOutboundModel READ photosOutboundModel CONSTANT)
    Q_PROPERTY(TableModel *photosInboundModel READ photosInboundModel CONSTANT)
    Q_PROPERTY(QString userId READ userId WRITE setUserId NOTIFY dataChanged)
    Q_PROPERTY(QString userId2 READ userId2 WRITE setUserId2 NOTIFY dataChanged)
    Q_PROPERTY(QString outboundInspectionId READ outboundInspectionId WRITE setOutboundInspectionId NOTIFY
            outboundInspectionIdChanged)
    Q_PROPERTY(QString driverId READ driverId WRITE setDriverId NOTIFY driverChanged)
    Q_PROPERTY(QString truckId READ truckId WRITE setTruckId NOTIFY truckChanged)
    Q_PROPERTY(QDateTime date MEMBER m_date NOTIFY dataChanged)
    Q_PROPERTY(QDateTime date2 MEMBER m_date2 NOTIFY dataChanged)
    Q_PROPERTY(int miles MEMBER m_miles NOTIFY dataChanged)
    Q_PROPERTY(int miles2 MEMBER m_miles2 NOTIFY dataChanged)
    Q_PROPERTY(int nextOilChange MEMBER m_nextOilChange NOTIFY dataChanged)
    Q_PROPERTY(int nextOilChange2 MEMBER m_nextOilChange2 NOTIFY dataChanged)
    Q_PROPERTY(bool oilLevel MEMBER m_oilLevel NOTIFY dataChanged)
    Q_PROPERTY(bool oilLevel2 MEMBER m_oilLevel2 NOTIFY dataChanged)
    Q_PROPERTY(QString oilLevelComment MEMBER m_oilLevelComment NOTIFY dataChanged)
    Q_PROPERTY(QString oilLevelComment2 MEMBER m_oilLevelComment2 NOTIFY dataChanged)
    Q_PROPERTY(bool powerSteeringFluid MEMBER m_powerSteeringFluid NOTIFY dataChanged)
    Q_PROPERTY(bool powerSteeringFluid2 MEMBER m_powerSteeringFluid2 NOTIFY dataChanged)
    Q_PROPERTY(QString powerSteeringFluidComment MEMBER m_powerSteeringFluidComment NOTIFY dataChanged)
    Q_PROPERTY(QString powerSteeringFluidComment2 MEMBER m_powerSteeringFluidComment2 NOTIFY dataChanged)
    Q_PROPERTY(bool waterCoolantLevel MEMBER m_waterCoolantLevel NOTIFY dataChanged)
    Q_PROPERTY(bool waterCoolantLevel2 MEMBER m_waterCoolantLevel2 NOTIFY dataChanged)
    Q_PROPERTY(QString waterCoolantLevelComment MEMBER m_waterCoolantLevelComment NOTIFY dataChanged)
    Q_PROPERTY(QString waterCoolantLevelComment2 MEMBER m_waterCoolantLevelComment2 NOTIFY dataChanged)
    Q_PROPERTY(bool coolant MEMBER m_coolant NOTIFY dataChanged)
    Q_PROPERTY(bool coolant2 MEMBER m_coolant2 NOTIFY dataChanged)
    Q_PROPERTY(QString coolantComment MEMBER m_coolantComment NOTIFY dataChanged)
    Q_PROPERTY(QString coolantComment2 MEMBER m_coolantComment2 NOTIFY dataChanged)
    Q_PROPERTY(bool headlamps MEMBER m_headlamps NOTIFY dataChanged)
    Q_PROPERTY(bool headlamps2 MEMBER m_headlamps2 NOTIFY dataChanged)
    Q_PROPERTY(QString headlampsComment MEMBER m_headlampsComment NOTIFY dataChanged)
    Q_PROPERTY(QString headlampsComment2 MEMBER m_headlampsComment2 NOTIFY dataChanged)
    Q_PROPERTY(bool turnSignals MEMBER m_turnSignals NOTIFY dataChanged)
    Q_PROPERTY(bool turnSignals2 MEMBER m_turnSignals2 NOTIFY dataChanged)
    Q_PROPERTY(QString turnSignalsComment MEMBER m_turnSignalsComment NOTIFY dataChanged)
    Q_PROPERTY(QString turnSignalsComment2 MEMBER m_turnSignalsComment2 NOTIFY dataChanged)
    Q_PROPERTY(bool clearanceLights MEMBER m_clearanceLights NOTIFY dataChanged)
    Q_PROPERTY(bool clearanceLights2 MEMBER m_clearanceLights2 NOTIFY dataChanged)
    Q_PROPERTY(QString clearanceLightsComment MEMBER m_clearanceLightsComment NOTIFY dataChanged)
    Q_PROPERTY(QString clearanceLightsComment2 MEMBER m_clearanceLightsComment2 NOTIFY dataChanged)
    Q_PROPERTY(bool brakeLights MEMBER m_brakeLights NOTIFY dataChanged)
    Q_PROPERTY(bool brakeLights2 MEMBER m_brakeLights2 NOTIFY dataChanged)
    Q_PROPERTY(QString brakeLightsComment MEMBER m_brakeLightsComment NOTIFY dataChanged)
    Q_PROPERTY(QString brakeLightsComment2 MEMBER m_brakeLightsComment2 NOTIFY dataChanged)
    Q_PROPERTY(bool backupLights MEMBER m_backupLights NOTIFY dataChanged)
    Q_PROPERTY(bool backupLights2 MEMBER m_backupLights2 NOTIFY dataChanged)
    Q_PROPERTY(QString backupLightsComment MEMBER m_backupLightsComment NOTIFY dataChanged)
    Q_PROPERTY(QString backupLightsComment2 MEMBER m_backupLightsComment2 NOTIFY dataChanged)
    Q_PROPERTY(bool glassMirror MEMBER m_glassMirror NOTIFY dataChanged)
    Q_PROPERTY(bool glassMirror2 MEMBER m_glassMirror2 NOTIFY dataChanged)
    Q_PROPERTY(QString glassMirrorComment MEMBER m_glassMirrorComment NOTIFY dataChanged)
    Q_PROPERTY(QString glassMirrorComment2 MEMBER m_glassMirrorComment2 NOTIFY dataChanged)
    Q_PROPERTY(bool beltsHoses MEMBER m_beltsHoses NOTIFY dataChanged)
    Q_PROPERTY(bool beltsHoses2 MEMBER m_beltsHoses2 NOTIFY dataChanged)
    Q_PROPERTY(QString beltsHosesComment MEMBER m_beltsHosesComment NOTIFY dataChanged)
    Q_PROPERTY(QString beltsHosesComment2 MEMBER m_beltsHosesComment2 NOTIFY dataChanged)
    Q_PROPERTY(bool dashCam MEMBER m_dashCam NOTIFY dataChanged)
    Q_PROPERTY(bool dashCam2 MEMBER m_dashCam2 NOTIFY dataChanged)
    Q_PROPERTY(QString dashCamComment MEMBER m_dashCamComment NOTIFY dataChanged)
    Q_PROPERTY(QString dashCamComment2 MEMBER m_dashCamComment2 NOTIFY dataChanged)
    Q_PROPERTY(bool mattresses MEMBER m_mattresses NOTIFY dataChanged)
    Q_PROPERTY(bool mattresses2 MEMBER m_mattresses2 NOTIFY dataChanged)
    Q_PROPERTY(QString mattressesComment MEMBER m_mattressesComment NOTIFY dataChanged)
    Q_PROPERTY(QString mattressesComment2 MEMBER m_mattressesComment2 NOTIFY dataChanged)
    Q_PROPERTY(bool transponder MEMBER m_transponder NOTIFY dataChanged)
    Q_PROPERTY(bool transponder2 MEMBER m_transponder2 NOTIFY dataChanged)
    Q_PROPERTY(QString transponderComment MEMBER m_transponderComment NOTIFY dataChanged)
    Q_PROPERTY(QString transponderComment2 MEMBER m_transponderComment2 NOTIFY dataChanged)
    Q_PROPERTY(bool defroster MEMBER m_defroster NOTIFY dataChanged)
    Q_PROPERTY(bool defroster2 MEMBER m_defroster2 NOTIFY dataChanged)
    Q_PROPERTY(QString defrosterComment MEMBER m_defrosterComment NOTIFY dataChanged)
    Q_PROPERTY(QString defrosterComment2 MEMBER m_defrosterComment2 NOTIFY dataChanged)
    Q_PROPERTY(bool wipers MEMBER m_wipers NOTIFY dataChanged)
    Q_PROPERTY(bool wipers2 MEMBER m_wipers2 NOTIFY dataChanged)
    Q_PROPERTY(QString wipersComment MEMBER m_wipersComment NOTIFY dataChanged)
    Q_PROPERTY(QString wipersComment2 MEMBER m_wipersComment2 NOTIFY dataChanged)
    Q_PROPERTY(bool fireExtinguisher MEMBER m_fireExtinguisher NOTIFY dataChanged)
    Q_PROPERTY(bool fireExtinguisher2 MEMBER m_fireExtinguisher2 NOTIFY dataChanged)
    Q_PROPERTY(QString fireExtinguisherComment MEMBER m_fireExtinguisherComment NOTIFY dataChanged)
    Q_PROPERTY(QString fireExtinguisherComment2 MEMBER m_fireExtinguisherComment2 NOTIFY dataChanged)
    Q_PROPERTY(bool emergencyReflectors MEMBER m_emergencyReflectors NOTIFY dataChanged)
    Q_PROPERTY(bool emergencyReflectors2 MEMBER m_emergencyReflectors2 NOTIFY dataChanged)
    Q_PROPERTY(QString emergencyReflectorsComment MEMBER m_emergencyReflectorsComment NOTIFY dataChanged)
    Q_PROPERTY(QString emergencyReflectorsComment2 MEMBER m_emergencyReflectorsComment2 NOTIFY dataChanged)
    Q_PROPERTY(bool towingHooks MEMBER m_towingHooks NOTIFY dataChanged)
    Q_PROPERTY(bool towingHooks2 MEMBER m_towingHooks2 NOTIFY dataChanged)
    Q_PROPERTY(QString towingHooksComment MEMBER m_towingHooksComment NOTIFY dataChanged)
    Q_PROPERTY(QString towingHooksComment2 MEMBER m_towingHooksComment2 NOTIFY dataChanged)
    Q_PROPERTY(bool gauges MEMBER m_gauges NOTIFY dataChanged)
    Q_PROPERTY(bool gauges2 MEMBER m_gauges2 NOTIFY dataChanged)
    Q_PROPERTY(QString gaugesComment MEMBER m_gaugesComment NOTIFY dataChanged)
    Q_PROPERTY(QString gaugesComment2 MEMBER m_gaugesComment2 NOTIFY dataChanged)
    Q_PROPERTY(bool seatbelts MEMBER m_seatbelts NOTIFY dataChanged)
    Q_PROPERTY(bool seatbelts2 MEMBER m_seatbelts2 NOTIFY dataChanged)
    Q_PROPERTY(QString seatbeltsComment MEMBER m_seatbeltsComment NOTIFY dataChanged)
    Q_PROPERTY(QString seatbeltsComment2 MEMBER m_seatbeltsComment2 NOTIFY dataChanged)
    Q_PROPERTY(bool radio MEMBER m_radio NOTIFY dataChanged)
    Q_PROPERTY(bool radio2 MEMBER m_radio2 NOTIFY dataChanged)
    Q_PROPERTY(QString radioComment MEMBER m_radioComment NOTIFY dataChanged)
    Q_PROPERTY(QString radioComment2 MEMBER m_radioComment2 NOTIFY dataChanged)
    Q_PROPERTY(bool registrationInsurance MEMBER m_registrationInsurance NOTIFY dataChanged)
    Q_PROPERTY(bool registrationInsurance2 MEMBER m_registrationInsurance2 NOTIFY dataChanged)
    Q_PROPERTY(QString registrationInsuranceComment MEMBER m_registrationInsuranceComment NOTIFY dataChanged)
    Q_PROPERTY(QString registrationInsuranceComment2 MEMBER m_registrationInsuranceComment2 NOTIFY dataChanged)
    Q_PROPERTY(bool hornCityAir MEMBER m_hornCityAir NOTIFY dataChanged)
    Q_PROPERTY(bool hornCityAir2 MEMBER m_hornCityAir2 NOTIFY dataChanged)
    Q_PROPERTY(QString hornCityAirComment MEMBER m_hornCityAirComment NOTIFY dataChanged)
    Q_PROPERTY(QString hornCityAirComment2 MEMBER m_hornCityAirComment2 NOTIFY dataChanged)
    Q_PROPERTY(bool cleanInterior MEMBER m_cleanInterior NOTIFY dataChanged)
    Q_PROPERTY(bool cleanInterior2 MEMBER m_cleanInterior2 NOTIFY dataChanged)
    Q_PROPERTY(QString cleanInteriorComment MEMBER m_cleanInteriorComment NOTIFY dataChanged)
    Q_PROPERTY(QString cleanInteriorComment2 MEMBER m_cleanInteriorComment2 NOTIFY dataChanged)
    Q_PROPERTY(bool chains MEMBER m_chains NOTIFY dataChanged)
    Q_PROPERTY(bool chains2 MEMBER m_chains2 NOTIFY dataChanged)
    Q_PROPERTY(QString chainsComment MEMBER m_chainsComment NOTIFY dataChanged)
    Q_PROPERTY(QString chainsComment2 MEMBER m_chainsComment2 NOTIFY dataChanged)
    Q_PROPERTY(bool straps MEMBER m_straps NOTIFY dataChanged)
    Q_PROPERTY(bool straps2 MEMBER m_straps2 NOTIFY dataChanged)
    Q_PROPERTY(QString strapsComment MEMBER m_strapsComment NOTIFY dataChanged)
    Q_PROPERTY(QString strapsComment2 MEMBER m_strapsComment2 NOTIFY dataChanged)
    Q_PROPERTY(bool extraCoolant MEMBER m_extraCoolant NOTIFY dataChanged)
    Q_PROPERTY(bool extraCoolant2 MEMBER m_extraCoolant2 NOTIFY dataChanged)
    Q_PROPERTY(QString extraCoolantComment MEMBER m_extraCoolantComment NOTIFY dataChanged)
    Q_PROPERTY(QString extraCoolantComment2 MEMBER m_extraCoolantComment2 NOTIFY dataChanged)
    Q_PROPERTY(bool extraOil MEMBER m_extraOil NOTIFY dataChanged)
    Q_PROPERTY(bool extraOil2 MEMBER m_extraOil2 NOTIFY dataChanged)
    Q_PROPERTY(QString extraOilComment MEMBER m_extraOilComment NOTIFY dataChanged)
    Q_PROPERTY(QString extraOilComment2 MEMBER m_extraOilComment2 NOTIFY dataChanged)
    Q_PROPERTY(bool powerInverter MEMBER m_powerInverter NOTIFY dataChanged)
    Q_PROPERTY(bool powerInverter2 MEMBER m_powerInverter2 NOTIFY dataChanged)
    Q_PROPERTY(QString powerInverterComment MEMBER m_powerInverterComment NOTIFY dataChanged)
    Q_PROPERTY(QString powerInverterComment2 MEMBER m_powerInverterComment2 NOTIFY dataChanged)
    Q_PROPERTY(bool tires MEMBER m_tires NOTIFY dataChanged)
    Q_PROPERTY(bool tires2 MEMBER m_tires2 NOTIFY dataChanged)
    Q_PROPERTY(QString tiresComment MEMBER m_tiresComment NOTIFY dataChanged)
    Q_PROPERTY(QString tiresComment2 MEMBER m_tiresComment2 NOTIFY dataChanged)
    Q_PROPERTY(VehicleInspectionModel::Type type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(uint key MEMBER m_key NOTIFY dataChanged)
    Q_PROPERTY(uint key2 MEMBER m_key2 NOTIFY dataChanged)
    Q_PROPERTY(VehicleInspectionModel::Gauge fuelGauge MEMBER m_fuelGauge NOTIFY dataChanged)
    Q_PROPERTY(VehicleInspectionModel::Gauge fuelGauge2 MEMBER m_fuelGauge2 NOTIFY dataChanged)
    Q_PROPERTY(VehicleInspectionModel::Gauge defGauge MEMBER m_defGauge NOTIFY dataChanged)
    Q_PROPERTY(VehicleInspectionModel::Gauge defGauge2 MEMBER m_defGauge2 NOTIFY dataChanged)
    Q_PROPERTY(QString driverEmail READ driverEmail NOTIFY driverInfoChanged)
    Q_PROPERTY(QString driverName READ driverName NOTIFY driverInfoChanged)
    Q_PROPERTY(QString inboundId READ inboundId NOTIFY dataChanged)

public:
    // The numbers matter beyond this enum: the constructor puts int(type) into the type list as
    // the row's value, so the page's selection and the type property meet on them.
    enum class Type {
        // The state of a new object before a type is set. It has no row in the type list and an
        // empty name.
        None = 0,
        Outbound = 1,
        Inbound = 2,
    };
    // Registers the enum with the meta-object, so QML can use its names and the type property can
    // carry it.
    Q_ENUM(Type)
    enum class Gauge {
        // The value counts eighths of a tank: Quarter is 2 for 2/8, Half is 4 for 4/8 and Full is
        // 8 for 8/8. None takes the place of 0/8 and is shown as a blank, so a gauge that was not
        // filled in and an empty tank cannot be told apart.
        None = 0,
        OneEighth = 1,
        Quarter = 2,
        ThreeEighths = 3,
        Half = 4,
        FiveEighths = 5,
        ThreeQuarters = 6,
        SevenEighths = 7,
        // The highest value, 8, is also the last index of the text array in gaugeTypeToString(). A
        // value added after it needs a ninth index there, or its row in both gauge lists gets an
        // empty text.
        Full = 8,
    };
    // Required by the constructor, which lists the enumerators with QMetaEnum::fromType<Gauge>();
    // that call does not compile for an enum that is not registered.
    Q_ENUM(Gauge)
    enum StickerType {
        // This enum is unscoped, unlike the two above, so its short names are visible throughout
        // the class and stickerTypeName() can use them without a prefix. A further member with one
        // of these names would clash.
        AI = 0,
        ELD = 1,
        // The numbering goes from 1 to 3. Code must not treat the values as positions in a list:
        // HUT is the third sticker added, at index 2, but its value is 3.
        HUT = 3,
        IFTA = 4,
    };
    Q_ENUM(StickerType)

    explicit VehicleInspectionModel(QObject *parent = nullptr);
    ~VehicleInspectionModel() override;

    // "Outbound" or "Inbound"; empty text for any other value.
    static QString getTypeName(Type type);
    // " ", "1/8", ... "Full"; empty text outside None..Full.
    static QString gaugeTypeToString(Gauge gauge);
    // "Annual inspection", "ELD", "HUT" or "IFTA"; empty text for any other value.
    static QString stickerTypeName(StickerType sticker);

    // Returned as the base class TableModel, which is also the property's type, so the page
    // depends on the general table interface and not on the file list class.
    TableModel *filesOutboundModel() const;
    TableModel *filesInboundModel() const;
    QAbstractListModel *typeModel() const;
    // Holds four rows: a blank with value 0, then 1 to 3. A count above 3 can be stored in the key
    // field but has no row here.
    QAbstractListModel *keysModel() const;
    QAbstractListModel *fuelGaugeModel() const;
    QAbstractListModel *defGaugeModel() const;
    // The two sticker getters can stay inline because they return the very type of the field; the
    // getters that return a base class need the full definition and sit in the cpp.
    MultiComboBoxModel *stickersModel() const { return m_stickersModel; }
    MultiComboBoxModel *stickersModel2() const { return m_stickersModel2; }
    TableModel *photosOutboundModel() const;
    TableModel *photosInboundModel() const;

    // The key is stored as a DB::ForeignKey and crosses to QML as text, in this getter as in the
    // other id getters below.
    QString userId() const { return m_userId.toString(); }
    // Emits dataChanged after a real change. Since most properties name that signal, one new user
    // id makes the page re-read the bindings of all of them.
    void setUserId(const QString &id);
    QString userId2() const { return m_userId2.toString(); }
    void setUserId2(const QString &id);
    QString outboundInspectionId() const { return m_outboundInspectionId.toString(); }
    void setOutboundInspectionId(const QString &id);
    QString driverId() const { return m_driverId.toString(); }
    // Changes the id and nothing else: the stored e-mail and name of the driver stay as they were,
    // and driverInfoChanged is not emitted.
    void setDriverId(const QString &id);
    QString truckId() const { return m_truckId.toString(); }
    // Setting the truck id that is already stored does nothing, so a page that writes the same
    // selection back causes no further signal.
    void setTruckId(const QString &id);
    Type type() const { return m_type; }
    void setType(Type type);
    // For C++ callers. The properties for the date, the miles, the key count and the gauges are
    // declared with MEMBER and access the fields directly, so logic added to these getters would
    // not reach the page.
    QDateTime date() const { return m_date; }
    int miles() const { return m_miles; }
    uint key() const { return m_key; }
    Gauge fuelGauge() const { return m_fuelGauge; }
    Gauge defGauge() const { return m_defGauge; }
    // Reads the Outbound copy. For a record that has no such copy filled in, the value stays
    // Gauge::None, which gaugeTypeToString() turns into a blank.
    Gauge fuelGauge2() const { return m_fuelGauge2; }
    Gauge defGauge2() const { return m_defGauge2; }
    // The page can read the driver's e-mail and name but not assign them, as their properties have
    // no WRITE part; it passes them in through updateDriverInfo().
    QString driverEmail() const { return m_driverEmail; }
    QString driverName() const { return m_driverName; }
    QString inboundId() const { return m_inboundId; }

    // Copies an Outbound inspection's record into the read-only copy.
    void fillOutboundInspection(const QVariantMap &record);
    // Points the four attachment tables at their inspections (by type) and
    // asks their counts.
    void updateFilterModels();
    // Asks the numbers of files and photos of inspection `id` for one side.
    void loadCounters(Type side, const QString &id);

    // The page's truck and driver suggestions: each fills only an empty
    // field of an unlinked inspection.
    Q_INVOKABLE void updateDriverInfo(const QString &email, const QString &driverFullName);
    Q_INVOKABLE void updateDriverId(const QString &id);
    Q_INVOKABLE void updateTruckId(const QString &id);

    // Takes the row and the photo's id together: a row is just a position in a table, while the id
    // keeps naming the same photo when rows move.
    Q_INVOKABLE void editComment(int row, const QString &id, const QString &comment);
    // The invokable methods return nothing, so the page cannot read success from the call itself.
    Q_INVOKABLE void addPhoto(const QString &fileName, const QByteArray &data);
    Q_INVOKABLE void addPhotos(const QList<QUrl> &urls);
    Q_INVOKABLE void addLocalPhoto(const QString &url);
    // The upload ends after this call has returned, so the page has to wait for signatureSent to
    // learn the outcome.
    Q_INVOKABLE void signInspection(const QByteArray &signature);

Q_SIGNALS:
    // Belongs to the driver's id alone. A binding on the name or e-mail must rely on
    // driverInfoChanged, as the two signals are emitted independently.
    void driverChanged();
    void driverInfoChanged();
    void truckChanged();
    // Also the notify signal of the outboundInspectionId property, so a page can react to a new
    // link without listening to every dataChanged.
    void outboundInspectionIdChanged();
    void typeChanged();
    // The end of a signature's upload: the page lets the user sign again
    // when it failed.
    void signatureSent(bool success);

protected Q_SLOTS:
    // These slots replace virtual functions of the base class. They are protected, so outside code
    // reaches them through the base's own interface; the override keyword makes the build fail if
    // a signature there changes.
    void loadNew() override;
    void loadExisting() override;
    void loadTables() override;
    void saveModel() override;

private:
    // One row of the checklist table. The fields are pointers to members, which name a field of
    // the class without belonging to an object, so they need an instance to be read: with the
    // first row, this->*(item.value) is m_oilLevel and this->*(item.commentCopy) is
    // m_oilLevelComment2.
    struct ChecklistItem
    {
        // Points to a string literal, so it stays valid for the whole run and is never freed. The
        // text equals the name of the point's mark property; adding "Comment" gives the name of
        // its comment property, as in "oilLevelComment".
        const char *name;
        bool VehicleInspectionModel::*value;
        // The mark of the linked Outbound inspection. It has the same type as value, so the
        // compiler cannot notice when the two are exchanged.
        bool VehicleInspectionModel::*copy;
        QString VehicleInspectionModel::*comment;
        QString VehicleInspectionModel::*commentCopy;
    };
    // Returns a reference to one constant table, so a loop over it copies nothing. The size 31 is
    // written here and twice in the cpp, in the definition and in the static array, and the three
    // must agree.
    static const std::array<ChecklistItem, 31> &checklist();

    void onLoadReply(int load, const HttpResult &result);
    // The state argument is the link state at the time of the request, to be held against the
    // current m_linkState.
    void onOutboundInspectionReply(int state, const HttpResult &result);
    // Carries the side as well as the state, because the counts may belong to the Outbound or the
    // Inbound pair of tables.
    void onCountersReply(int state, Type side, const HttpResult &result);
    // The flag tells the first save of a new record from an update of an existing one.
    void onSaveReply(bool creating, const HttpResult &result);
    // Identifies the photo by id, not by the row editComment() received, since the table may have
    // changed while the request was under way.
    void onCommentReply(const QString &photoId, const QString &comment, const HttpResult &result);
    void onPhotoReply(const HttpResult &result);
    void onSignReply(const HttpResult &result);
    // False, with "Save the record first.", while the record has no id.
    bool checkSaved();
    VehicleInspectionPhotosModel *ownPhotos() const;
    // Replies of the outbound fetch and of the counters belong to the state
    // of type, link and id they were asked in; a later state drops them.
    void nextLinkState() { ++m_linkState; }

    // The ten child models are created in the constructor's initializer list and owned through the
    // QObject parent, so these pointers must not be deleted by hand. They are declared in the
    // order in which that list creates them.
    FilesListHttpModel *m_filesOutboundModel;
    FilesListHttpModel *m_filesInboundModel;
    ComboBoxListModel *m_typeModel;
    ComboBoxListModel *m_keysModel;
    ComboBoxListModel *m_fuelGaugeModel;
    ComboBoxListModel *m_defGaugeModel;
    MultiComboBoxModel *m_stickersModel;
    MultiComboBoxModel *m_stickersModel2;
    VehicleInspectionPhotosModel *m_photosOutboundModel;
    VehicleInspectionPhotosModel *m_photosInboundModel;

    // The user of the record itself, and below it the user of the Outbound copy. Each has a setter
    // of its own, and both setters emit dataChanged.
    DB::ForeignKey m_userId;
    DB::ForeignKey m_userId2;
    DB::ForeignKey m_outboundInspectionId;
    // Truck and driver have no second field: an Inbound inspection shares them with the Outbound
    // one it links, so there is nothing to compare side by side.
    DB::ForeignKey m_driverId;
    DB::ForeignKey m_truckId;
    // A default QDateTime is invalid, which distinguishes a date not yet set from any real one.
    QDateTime m_date;
    QDateTime m_date2;
    int m_miles = 0;
    int m_miles2 = 0;
    int m_nextOilChange = 0;
    int m_nextOilChange2 = 0;
    // The checklist points start here, each with four fields in the same pattern: mark, copy of
    // the mark, comment, copy of the comment. A new point needs these four fields, four
    // properties, a row in checklist() and a higher array size wherever 31 is written. The marks
    // need their false, as a bool has no default value of its own, while a QString starts empty.
    bool m_oilLevel = false;
    bool m_oilLevel2 = false;
    QString m_oilLevelComment;
    QString m_oilLevelComment2;
    bool m_powerSteeringFluid = false;
    bool m_powerSteeringFluid2 = false;
    QString m_powerSteeringFluidComment;
    QString m_powerSteeringFluidComment2;
    bool m_waterCoolantLevel = false;
    bool m_waterCoolantLevel2 = false;
    QString m_waterCoolantLevelComment;
    QString m_waterCoolantLevelComment2;
    // A point of its own next to m_waterCoolantLevel above and m_extraCoolant below. The three
    // have separate rows in the table, so a mark on one says nothing about the others.
    bool m_coolant = false;
    bool m_coolant2 = false;
    QString m_coolantComment;
    QString m_coolantComment2;
    bool m_headlamps = false;
    bool m_headlamps2 = false;
    QString m_headlampsComment;
    QString m_headlampsComment2;
    bool m_turnSignals = false;
    bool m_turnSignals2 = false;
    QString m_turnSignalsComment;
    QString m_turnSignalsComment2;
    bool m_clearanceLights = false;
    bool m_clearanceLights2 = false;
    QString m_clearanceLightsComment;
    QString m_clearanceLightsComment2;
    bool m_brakeLights = false;
    bool m_brakeLights2 = false;
    QString m_brakeLightsComment;
    QString m_brakeLightsComment2;
    bool m_backupLights = false;
    bool m_backupLights2 = false;
    QString m_backupLightsComment;
    QString m_backupLightsComment2;
    bool m_glassMirror = false;
    bool m_glassMirror2 = false;
    QString m_glassMirrorComment;
    QString m_glassMirrorComment2;
    bool m_beltsHoses = false;
    bool m_beltsHoses2 = false;
    QString m_beltsHosesComment;
    QString m_beltsHosesComment2;
    bool m_dashCam = false;
    bool m_dashCam2 = false;
    QString m_dashCamComment;
    QString m_dashCamComment2;
    bool m_mattresses = false;
    bool m_mattresses2 = false;
    QString m_mattressesComment;
    QString m_mattressesComment2;
    bool m_transponder = false;
    bool m_transponder2 = false;
    QString m_transponderComment;
    QString m_transponderComment2;
    bool m_defroster = false;
    bool m_defroster2 = false;
    QString m_defrosterComment;
    QString m_defrosterComment2;
    bool m_wipers = false;
    bool m_wipers2 = false;
    QString m_wipersComment;
    QString m_wipersComment2;
    bool m_fireExtinguisher = false;
    bool m_fireExtinguisher2 = false;
    QString m_fireExtinguisherComment;
    QString m_fireExtinguisherComment2;
    bool m_emergencyReflectors = false;
    bool m_emergencyReflectors2 = false;
    QString m_emergencyReflectorsComment;
    QString m_emergencyReflectorsComment2;
    bool m_towingHooks = false;
    bool m_towingHooks2 = false;
    QString m_towingHooksComment;
    QString m_towingHooksComment2;
    // A checklist mark for the gauges as an item to inspect. It is unrelated to the Gauge enum and
    // to the readings in m_fuelGauge and m_defGauge.
    bool m_gauges = false;
    bool m_gauges2 = false;
    QString m_gaugesComment;
    QString m_gaugesComment2;
    bool m_seatbelts = false;
    bool m_seatbelts2 = false;
    QString m_seatbeltsComment;
    QString m_seatbeltsComment2;
    bool m_radio = false;
    bool m_radio2 = false;
    QString m_radioComment;
    QString m_radioComment2;
    bool m_registrationInsurance = false;
    bool m_registrationInsurance2 = false;
    QString m_registrationInsuranceComment;
    QString m_registrationInsuranceComment2;
    bool m_hornCityAir = false;
    bool m_hornCityAir2 = false;
    QString m_hornCityAirComment;
    QString m_hornCityAirComment2;
    bool m_cleanInterior = false;
    bool m_cleanInterior2 = false;
    QString m_cleanInteriorComment;
    QString m_cleanInteriorComment2;
    bool m_chains = false;
    bool m_chains2 = false;
    QString m_chainsComment;
    QString m_chainsComment2;
    bool m_straps = false;
    bool m_straps2 = false;
    QString m_strapsComment;
    QString m_strapsComment2;
    bool m_extraCoolant = false;
    bool m_extraCoolant2 = false;
    QString m_extraCoolantComment;
    QString m_extraCoolantComment2;
    bool m_extraOil = false;
    bool m_extraOil2 = false;
    QString m_extraOilComment;
    QString m_extraOilComment2;
    bool m_powerInverter = false;
    bool m_powerInverter2 = false;
    QString m_powerInverterComment;
    QString m_powerInverterComment2;
    // The last row of the checklist table. The fields after this point are outside it, so a loop
    // over checklist() neither reads nor resets them.
    bool m_tires = false;
    bool m_tires2 = false;
    QString m_tiresComment;
    QString m_tiresComment2;
    Type m_type = Type::None;
    // Starts at 0, the value of the blank row in the keys list. The field is unsigned, whereas the
    // rows are added with int values; with 0 to 3 both agree.
    uint m_key = 0;
    uint m_key2 = 0;
    // None is the value of the blank first row in the gauge lists, so a new record shows an empty
    // selection and not a reading.
    Gauge m_fuelGauge = Gauge::None;
    Gauge m_fuelGauge2 = Gauge::None;
    Gauge m_defGauge = Gauge::None;
    Gauge m_defGauge2 = Gauge::None;
    // Kept as plain text beside m_driverId and announced by a signal of its own, so the id can
    // change without these two following by themselves.
    QString m_driverEmail;
    QString m_driverName;
    QString m_inboundId;
    // Grows by one with each nextLinkState(), for instance when the record gets its id at the
    // first save. If a request went out at state 3 and the id then changes, the state is 4 and the
    // reply that still carries 3 is outdated. It must only ever move forward, or an old reply
    // could match again.
    int m_linkState = 0;
};
