/*
 * Keeps one trailer's fields as plain members and offers them to the page as properties, while the
 * overridden EditModel slots load, save and rebind them. A load fills the members first and
 * signals afterwards; a save reads the same members back into a request. The id ties the rest
 * together: when it changes the tables take new paths, and the row actions build theirs from it.
 * The writable properties notify through dataChanged, except year and yearColor, which have
 * signals of their own. Table and combo box models are CONSTANT properties, so their pointers must
 * not change once the page has read them.
 */
#pragma once

#include "models/edit/EditModel.h"
#include "models/edit/HighlightDateFieldItem.h"
#include "tools/db/ForeignKey.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <functional>

// Forward declarations are enough here because the class uses these types only through pointers
// and references. HighlightDateFieldItem and DB::ForeignKey are held by value and so need their
// full headers above.
class ComboBoxListModel;
class CommentsAllertPopupHelper;
class FilesListHttpModel;
class HttpResult;
class HttpTableListModel;
class TableFilterModel;
class TableModel;
class TrailerCommentsListModel;

// The record model behind the trailer page: one trailer ("trailers/<id>")
// with its identification and ownership, its cargo dimensions and equipment
// (a dimension record of its own on the service, sent back with the
// trailer), its expiration date highlighted as it comes near, its year shown
// in red once the trailer reaches the company's service age, and the tables
// of its tabs (inspections, files, comments, maintenance, engine hours,
// claims, accidents, charges, recurring charges). The tables get their paths
// only once the trailer has an id, so a new trailer lists nothing.
class TrailerModel : public EditModel
{
    Q_OBJECT
    Q_PROPERTY(QString type READ type WRITE setType NOTIFY dataChanged)
    Q_PROPERTY(QString make READ make WRITE setMake NOTIFY dataChanged)
    Q_PROPERTY(QString ownerId READ ownerId WRITE setOwnerId NOTIFY dataChanged)
    Q_PROPERTY(QString lessorId READ lessorId WRITE setLessorId NOTIFY dataChanged)
    Q_PROPERTY(QString lesseeId READ lesseeId WRITE setLesseeId NOTIFY dataChanged)
    Q_PROPERTY(QString vin READ vin WRITE setVin NOTIFY dataChanged)
    Q_PROPERTY(QString state READ state WRITE setState NOTIFY dataChanged)
    Q_PROPERTY(QString plate READ plate WRITE setPlate NOTIFY dataChanged)
    Q_PROPERTY(QString maxTemperature READ maxTemperature WRITE setMaxTemperature NOTIFY dataChanged)
    Q_PROPERTY(QString minTemperature READ minTemperature WRITE setMinTemperature NOTIFY dataChanged)
    Q_PROPERTY(int weight READ weight WRITE setWeight NOTIFY dataChanged)
    Q_PROPERTY(QString year READ year WRITE setYear NOTIFY yearChanged)
    Q_PROPERTY(QString unitNumber READ unitNumber WRITE setUnitNumber NOTIFY dataChanged)
    Q_PROPERTY(QString comments READ comments WRITE setComments NOTIFY dataChanged)
    Q_PROPERTY(QString truck READ truck WRITE setTruck NOTIFY dataChanged)
    Q_PROPERTY(QString driver READ driver WRITE setDriver NOTIFY dataChanged)
    Q_PROPERTY(QString customerId READ customerId WRITE setCustomerId NOTIFY dataChanged)
    Q_PROPERTY(QString locationId READ locationId WRITE setLocationId NOTIFY dataChanged)
    Q_PROPERTY(QDateTime locationDate READ locationDate WRITE setLocationDate NOTIFY dataChanged)
    Q_PROPERTY(QDate purchaseDate READ purchaseDate WRITE setPurchaseDate NOTIFY dataChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY dataChanged)
    Q_PROPERTY(int cargoHeight READ cargoHeight WRITE setCargoHeight NOTIFY dataChanged)
    Q_PROPERTY(int cargoLength READ cargoLength WRITE setCargoLength NOTIFY dataChanged)
    Q_PROPERTY(int cargoWidth READ cargoWidth WRITE setCargoWidth NOTIFY dataChanged)
    Q_PROPERTY(int rearDoorHeight READ rearDoorHeight WRITE setRearDoorHeight NOTIFY dataChanged)
    Q_PROPERTY(int rearDoorWidth READ rearDoorWidth WRITE setRearDoorWidth NOTIFY dataChanged)
    Q_PROPERTY(int weightCapacity READ weightCapacity WRITE setWeightCapacity NOTIFY dataChanged)
    Q_PROPERTY(QString rearDoorType READ rearDoorType WRITE setRearDoorType NOTIFY dataChanged)
    Q_PROPERTY(bool platedTrailer READ platedTrailer WRITE setPlatedTrailer NOTIFY dataChanged)
    Q_PROPERTY(bool airRide READ airRide WRITE setAirRide NOTIFY dataChanged)
    Q_PROPERTY(bool dockHigh READ dockHigh WRITE setDockHigh NOTIFY dataChanged)
    Q_PROPERTY(bool liftGate READ liftGate WRITE setLiftGate NOTIFY dataChanged)
    Q_PROPERTY(bool loadBars READ loadBars WRITE setLoadBars NOTIFY dataChanged)
    Q_PROPERTY(bool palletJacks READ palletJacks WRITE setPalletJacks NOTIFY dataChanged)
    Q_PROPERTY(bool straps READ straps WRITE setStraps NOTIFY dataChanged)
    Q_PROPERTY(ComboBoxListModel *typesModel READ typesModel CONSTANT)
    Q_PROPERTY(ComboBoxListModel *cargoTypesModel READ cargoTypesModel CONSTANT)
    Q_PROPERTY(TableModel *inspectionsModel READ inspectionsModel CONSTANT)
    Q_PROPERTY(TableModel *commentsModel READ commentsModel CONSTANT)
    Q_PROPERTY(TableModel *filesModel READ filesModel CONSTANT)
    Q_PROPERTY(TableModel *chargesModel READ chargesModel CONSTANT)
    Q_PROPERTY(TableModel *recurringChargesModel READ recurringChargesModel CONSTANT)
    Q_PROPERTY(HttpTableListModel *maintenanceTableModel READ maintenanceTableModel CONSTANT)
    Q_PROPERTY(HttpTableListModel *engineHoursTableModel READ engineHoursTableModel CONSTANT)
    Q_PROPERTY(HttpTableListModel *claimsTableModel READ claimsTableModel CONSTANT)
    Q_PROPERTY(HttpTableListModel *accidentsTableModel READ accidentsTableModel CONSTANT)
    Q_PROPERTY(QString yearColor READ yearColor WRITE setYearColor NOTIFY yearColorChanged)
    Q_PROPERTY(HighlightDateFieldItem *expirationDate READ expirationDate CONSTANT)

public:
    explicit TrailerModel(QObject *parent = nullptr);
    ~TrailerModel() override;

    // An equipment type code with its name, aligned in a column: the code, a
    // gap (seven blanks after a one-character code, four after two
    // characters, two after a longer one) and the name. The code alone when
    // it has no name.
    static QString getTypeNameFull(const QString &code);

    // The "dimension" object of a save: the cargo space and equipment, the
    // trailer's id and, once the dimension record exists, its id.
    QVariantMap getCargoDimensions() const;
    // Whether any of the cargo space and equipment holds a value.
    bool hasCargoDimensions() const;

    QString type() const { return m_type; }
    void setType(const QString &type);
    QString make() const { return m_make; }
    void setMake(const QString &make);
    // The key is held as a DB::ForeignKey and handed out as text, like the other key properties;
    // saveModel sends the key object itself, not this text.
    QString ownerId() const { return m_ownerId.toString(); }
    void setOwnerId(const QString &id);
    QString lessorId() const { return m_lessorId.toString(); }
    void setLessorId(const QString &id);
    QString lesseeId() const { return m_lesseeId.toString(); }
    void setLesseeId(const QString &id);
    QString vin() const { return m_vin; }
    void setVin(const QString &vin);
    QString state() const { return m_state; }
    void setState(const QString &state);
    QString plate() const { return m_plate; }
    void setPlate(const QString &plate);
    QString maxTemperature() const { return m_maxTemperature; }
    void setMaxTemperature(const QString &temperature);
    QString minTemperature() const { return m_minTemperature; }
    void setMinTemperature(const QString &temperature);
    int weight() const { return m_weight; }
    void setWeight(int weight);
    // Text rather than a number, and the one record field whose property does not listen to
    // dataChanged: code that changes m_year must emit yearChanged or the page keeps the old year.
    QString year() const { return m_year; }
    void setYear(const QString &year);
    QString unitNumber() const { return m_unitNumber; }
    void setUnitNumber(const QString &unitNumber);
    QString comments() const { return m_comments; }
    void setComments(const QString &comments);
    QString truck() const { return m_truck; }
    void setTruck(const QString &truck);
    QString driver() const { return m_driver; }
    void setDriver(const QString &driver);
    QString customerId() const { return m_customerId.toString(); }
    void setCustomerId(const QString &id);
    QString locationId() const { return m_locationId.toString(); }
    void setLocationId(const QString &id);
    QDateTime locationDate() const { return m_locationDate; }
    void setLocationDate(const QDateTime &date);
    QDate purchaseDate() const { return m_purchaseDate; }
    void setPurchaseDate(const QDate &date);
    bool active() const { return m_active; }
    void setActive(bool active);
    int cargoHeight() const { return m_cargoHeight; }
    void setCargoHeight(int value);
    int cargoLength() const { return m_cargoLength; }
    void setCargoLength(int value);
    int cargoWidth() const { return m_cargoWidth; }
    void setCargoWidth(int value);
    int rearDoorHeight() const { return m_rearDoorHeight; }
    void setRearDoorHeight(int value);
    int rearDoorWidth() const { return m_rearDoorWidth; }
    void setRearDoorWidth(int value);
    int weightCapacity() const { return m_weightCapacity; }
    void setWeightCapacity(int value);
    QString rearDoorType() const { return m_rearDoorType; }
    void setRearDoorType(const QString &type);
    bool platedTrailer() const { return m_platedTrailer; }
    void setPlatedTrailer(bool on);
    bool airRide() const { return m_airRide; }
    void setAirRide(bool on);
    bool dockHigh() const { return m_dockHigh; }
    void setDockHigh(bool on);
    bool liftGate() const { return m_liftGate; }
    void setLiftGate(bool on);
    bool loadBars() const { return m_loadBars; }
    void setLoadBars(bool on);
    bool palletJacks() const { return m_palletJacks; }
    void setPalletJacks(bool on);
    bool straps() const { return m_straps; }
    void setStraps(bool on);
    QString yearColor() const { return m_yearColor; }
    void setYearColor(const QString &color);

    ComboBoxListModel *typesModel() const { return m_typesModel; }
    ComboBoxListModel *cargoTypesModel() const { return m_cargoTypesModel; }
    // These five getters return the base type TableModel and cannot be written inline: the table
    // classes are only declared above, and the compiler needs their full definitions to convert
    // the pointers to the base class.
    TableModel *inspectionsModel() const;
    TableModel *commentsModel() const;
    TableModel *filesModel() const;
    TableModel *chargesModel() const;
    TableModel *recurringChargesModel() const;
    // The member already has the returned type, so no conversion is needed and the body can stay
    // in the header.
    HttpTableListModel *maintenanceTableModel() const { return m_maintenanceModel; }
    HttpTableListModel *engineHoursTableModel() const { return m_engineHoursModel; }
    HttpTableListModel *claimsTableModel() const { return m_claimsModel; }
    HttpTableListModel *accidentsTableModel() const { return m_accidentsModel; }
    // Points into this model, which keeps ownership: the pointer must not be deleted and is good
    // only while the model lives. It is not const because the page gets an item it can change.
    HighlightDateFieldItem *expirationDate() { return &m_expirationDate; }

    // Takes the maintenance record's own id; the path does not name the trailer, so this is the
    // one delete here that does not check the trailer's id.
    Q_INVOKABLE void deleteMaintenance(QString maintenanceId);
    Q_INVOKABLE void deleteInspection(QString id);
    // fileName is the target the content is written to. A failed fetch, an empty file and a failed
    // write each end in the error signal.
    Q_INVOKABLE void downloadInspection(QString id, QString fileName);
    // fileName serves only to announce the loading; the name passed on with the content is the one
    // in the service's reply. The view stays disabled until that reply arrives.
    Q_INVOKABLE void viewInspection(QString id, QString fileName);
    // Takes a row of the inspections table, not an inspection id, so the answer depends on what
    // the table holds at the moment of the call.
    Q_INVOKABLE QString inspectionFileName(int row);
    Q_INVOKABLE void deleteEngineHours(QString id);
    // Links a claim that already has an id to this trailer, by a POST without parameters; the
    // claims table is selected again when the service accepts it.
    Q_INVOKABLE void addClaim(QString claimId);
    Q_INVOKABLE void deleteClaim(QString claimId);
    Q_INVOKABLE void addAccident(QString accidentId);
    Q_INVOKABLE void deleteAccident(QString accidentId);
    // On success this can refresh two tables, the recurring charges and the charges, as a
    // recurring charge's own charges are removed with it.
    Q_INVOKABLE void deleteRecurringCharge(QString id);
    Q_INVOKABLE void deleteCharge(QString id);
    // Asks the service to make charges from this trailer's recurring charges. Nothing is passed,
    // since the path names the trailer, and nothing is sent while the trailer has no valid id.
    Q_INVOKABLE void createRecurringCharges();
    // A filter on this trailer's orders; the caller owns it.
    Q_INVOKABLE TableFilterModel *ordersFilterModel();

Q_SIGNALS:
    // Emitted beside dataChanged after a load, because the year property listens to this signal
    // alone.
    void yearChanged(QString year);
    void yearColorChanged(QString color);
    void commentAlert(QString message);

protected Q_SLOTS:
    // Asynchronous: it returns before anything is read. The outcome comes with loaded, which is
    // emitted for a failed load too, with the reason left in m_errorText.
    void loadExisting() override;
    // Refreshes the tab counters only; it does not select the rows of any table.
    void loadTables() override;
    // Creates the trailer with a POST while it is new and replaces it with a PUT afterwards. The
    // result is reported through saved, and a new trailer takes its id from the reply before that
    // signal.
    void saveModel() override;
    // Points the tables at the current id, or empties their paths when the id is not valid. Any
    // table added to the page has to be bound here as well as counted in loadTabsCounters.
    void onIdChanged() override;
    // May be called repeatedly: the fields are added on the first call that finds a fields model,
    // and later calls change nothing. initTabsModel works in the same way.
    void initFieldsModel() override;
    void initTabsModel() override;
    void loadTabsCounters() override;

private Q_SLOTS:
    void updateYearColor();

private:
    void makeTables();
    // Copies a fetched row into the members and emits neither dataChanged nor yearChanged; the
    // caller does that once the whole row is in place.
    void readRecord(const QVariantMap &row);
    // Sends a row action on the trailer; on success the tables select again.
    void runAction(
        const QByteArray &method, const QString &path, const QList<TableModel *> &reload, bool queued);
    // Fetches an inspection's file; done gets the successful result.
    void fetchInspection(const QString &id, std::function<void(const HttpResult &)> done);

    QString m_type;
    QString m_make;
    DB::ForeignKey m_ownerId;
    DB::ForeignKey m_lessorId;
    DB::ForeignKey m_lesseeId;
    QString m_vin;
    QString m_state;
    QString m_plate;
    // Both limits are text, so a trailer without a limit (empty) stays distinct from one set to
    // "0", which an int could not express.
    QString m_maxTemperature;
    QString m_minTemperature;
    // Read together with m_weightKnown: 0 with the flag unset means no weight is recorded, while 0
    // with the flag set is a real value and is saved as such.
    int m_weight = 0;
    // Whether the record holds a weight (none is shown as 0).
    bool m_weightKnown = false;
    QString m_year;
    QString m_unitNumber;
    QString m_comments;
    // The truck's unit number and, below it, the driver come with a load from related data.
    // saveModel sends neither, so setting them changes what is shown but not what is stored.
    QString m_truck;
    QString m_driver;
    DB::ForeignKey m_customerId;
    DB::ForeignKey m_locationId;
    QDateTime m_locationDate;
    QDate m_purchaseDate;
    // A new trailer starts as active and is saved so unless the user turns it off.
    bool m_active = true;
    // In the cargo sizes and capacity 0 stands for no value, as false does in the equipment flags
    // and empty text in the door type; hasCargoDimensions relies on these defaults.
    int m_cargoHeight = 0;
    int m_cargoLength = 0;
    int m_cargoWidth = 0;
    int m_rearDoorHeight = 0;
    int m_rearDoorWidth = 0;
    int m_weightCapacity = 0;
    QString m_rearDoorType;
    bool m_platedTrailer = false;
    bool m_airRide = false;
    bool m_dockHigh = false;
    bool m_liftGate = false;
    bool m_loadBars = false;
    bool m_palletJacks = false;
    bool m_straps = false;
    // Valid when the loaded trailer came with a dimension record. From then on each save sends the
    // dimensions, even if all of them were cleared, so that clearing reaches the service.
    DB::ForeignKey m_dimensionId;
    QString m_yearColor;
    // Set once the fields have been added, so that a repeated initFieldsModel does not add them
    // twice; tabsRegistered does the same for the tabs.
    bool fieldsRegistered = false;
    bool tabsRegistered = false;

    // The models start as null, yet onIdChanged and several row actions use the tables without a
    // check, so they must exist before an id is set or an action is called.
    ComboBoxListModel *m_typesModel = nullptr;
    ComboBoxListModel *m_cargoTypesModel = nullptr;
    HttpTableListModel *m_inspectionsModel = nullptr;
    FilesListHttpModel *m_filesModel = nullptr;
    TrailerCommentsListModel *m_commentsModel = nullptr;
    HttpTableListModel *m_maintenanceModel = nullptr;
    HttpTableListModel *m_engineHoursModel = nullptr;
    HttpTableListModel *m_claimsModel = nullptr;
    HttpTableListModel *m_accidentsModel = nullptr;
    HttpTableListModel *m_chargesModel = nullptr;
    HttpTableListModel *m_recurringChargesModel = nullptr;
    // Called with the collection name and the trailer's id after each successful load that is
    // still the latest one.
    CommentsAllertPopupHelper *m_alert = nullptr;
    // A member by value, so its address stays the same for the model's lifetime, as the CONSTANT
    // property requires. A load changes only the date inside it.
    HighlightDateFieldItem m_expirationDate;
};
