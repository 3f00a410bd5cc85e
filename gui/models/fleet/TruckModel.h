/*
 * Exposes one truck's fields to a QML page as properties and declares the steps that load, check
 * and save it, most of them asynchronous. A load fills the members and keeps a second copy of the
 * driver, co-driver and trailer keys; the check compares the two to decide whether the service has
 * to be asked anything. The check's outcome is reported through validated(bool), or through a
 * question signal that the page answers with an invokable. The accepted choices wait in
 * m_reassignments and two flags until the save uses them, and a successful save moves the kept
 * copies forward to the saved values.
 */
#pragma once

#include "models/edit/EditModel.h"
#include "models/edit/HighlightDateFieldItem.h"
#include "tools/db/ForeignKey.h"

#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariantList>

#include <functional>

// Forward declarations are enough for types that appear here only as pointers or references.
// DB::ForeignKey and HighlightDateFieldItem are held by value, so their headers have to be
// included above.
class ComboBoxListModel;
class CommentsAllertPopupHelper;
class DriverGroupsLoader;
class FilesListHttpModel;
class HttpRequest;
class HttpResult;
class HttpTableListModel;
class MultiComboBoxModel;
class ReassignmentModel;
class SearchMultiComboBoxModel;
class TableFilterModel;
class TableModel;
class TruckCommentsListModel;

// The record model behind the truck page: one truck ("trucks/<id>") with its
// identification, ownership and assignments (driver, co-driver, trailer,
// coordinator), its groups, fuel cards and transponders, three expiry dates
// highlighted as they come near, and the fourteen tables of its tabs.
//
// Picking a driver asks the service for the driver's coordinator: a truck
// without coordinator takes it, a different one makes the page ask. Saving
// first warns when the truck's coordinator changed under an assigned
// driver, then asks the service what the new assignments take from other
// trucks; the user's choices travel with the save.
//
// Besides the statics every part of the program uses (status and fuel-type
// names, miles per gallon), which stay usable without a model.
class TruckModel : public EditModel
{
    Q_OBJECT
    Q_PROPERTY(SearchMultiComboBoxModel *fuelCardsModel READ fuelCardsModel CONSTANT)
    Q_PROPERTY(SearchMultiComboBoxModel *transpondersModel READ transpondersModel CONSTANT)
    Q_PROPERTY(MultiComboBoxModel *groupModel READ groupModel CONSTANT)
    Q_PROPERTY(QAbstractListModel *mainGroupModel READ mainGroupModel CONSTANT)
    Q_PROPERTY(QString make READ make WRITE setMake NOTIFY dataChanged)
    Q_PROPERTY(QString model READ model WRITE setModel NOTIFY dataChanged)
    Q_PROPERTY(QString vin READ vin WRITE setVin NOTIFY dataChanged)
    Q_PROPERTY(QString state READ state WRITE setState NOTIFY dataChanged)
    Q_PROPERTY(QString plate READ plate WRITE setPlate NOTIFY dataChanged)
    Q_PROPERTY(QString year READ year WRITE setYear NOTIFY dataChanged)
    Q_PROPERTY(QString unit READ unit WRITE setUnit NOTIFY dataChanged)
    Q_PROPERTY(QString comments READ comments WRITE setComments NOTIFY dataChanged)
    Q_PROPERTY(QString fuelType READ fuelType WRITE setFuelType NOTIFY dataChanged)
    Q_PROPERTY(QString driverId READ driverId WRITE setDriverId NOTIFY driverIdChanged)
    Q_PROPERTY(QString coDriverId READ coDriverId WRITE setCoDriverId NOTIFY coDriverIdChanged)
    Q_PROPERTY(QString trailerId READ trailerId WRITE setTrailerId NOTIFY dataChanged)
    Q_PROPERTY(QString dispatcherId READ dispatcherId WRITE setDispatcherId NOTIFY dispatcherIdChanged)
    Q_PROPERTY(QString locationId READ locationId WRITE setLocationId NOTIFY dataChanged)
    Q_PROPERTY(QString companyId READ companyId WRITE setCompanyId NOTIFY dataChanged)
    Q_PROPERTY(QString customerId READ customerId WRITE setCustomerId NOTIFY dataChanged)
    Q_PROPERTY(QString ownerId READ ownerId WRITE setOwnerId NOTIFY dataChanged)
    Q_PROPERTY(QString lessorId READ lessorId WRITE setLessorId NOTIFY dataChanged)
    Q_PROPERTY(QString lesseeId READ lesseeId WRITE setLesseeId NOTIFY dataChanged)
    Q_PROPERTY(QString trailerInProgressOrderId READ trailerInProgressOrderId WRITE
            setTrailerInProgressOrderId NOTIFY dataChanged)
    Q_PROPERTY(QString loadBoardDatProviderId READ loadBoardDatProviderId WRITE setLoadBoardDatProviderId
            NOTIFY dataChanged)
    Q_PROPERTY(QString postingIdDAT READ postingIdDAT WRITE setPostingIdDAT NOTIFY postingIdDATChanged)
    Q_PROPERTY(QString mainGroup READ mainGroup WRITE setMainGroup NOTIFY mainGroupChanged)
    Q_PROPERTY(QDateTime locationDate READ locationDate WRITE setLocationDate NOTIFY dataChanged)
    Q_PROPERTY(QDate assignedDate READ assignedDate WRITE setAssignedDate NOTIFY dataChanged)
    Q_PROPERTY(QDate liabilityOnDate READ liabilityOnDate WRITE setLiabilityOnDate NOTIFY dataChanged)
    Q_PROPERTY(QDate purchaseDate READ purchaseDate WRITE setPurchaseDate NOTIFY dataChanged)
    Q_PROPERTY(double mpg READ mpg WRITE setMpg NOTIFY dataChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY dataChanged)
    Q_PROPERTY(bool trailerEnabled READ trailerEnabled WRITE setTrailerEnabled NOTIFY dataChanged)
    Q_PROPERTY(ReassignmentModel *reassignmentModel READ reassignmentModel CONSTANT)
    Q_PROPERTY(TableModel *inspectionModel READ inspectionModel CONSTANT)
    Q_PROPERTY(TableModel *vehicleInspectionModel READ vehicleInspectionModel CONSTANT)
    Q_PROPERTY(TableModel *commentsModel READ commentsModel CONSTANT)
    Q_PROPERTY(TableModel *inventoryModel READ inventoryModel CONSTANT)
    Q_PROPERTY(TableModel *filesModel READ filesModel CONSTANT)
    Q_PROPERTY(TableModel *chargesModel READ chargesModel CONSTANT)
    Q_PROPERTY(TableModel *recurringChargesModel READ recurringChargesModel CONSTANT)
    Q_PROPERTY(TableModel *ticketsTableModel READ ticketsTableModel CONSTANT)
    Q_PROPERTY(HttpTableListModel *fuelCardTransactionsModel READ fuelCardTransactionsModel CONSTANT)
    Q_PROPERTY(HttpTableListModel *odometersTableModel READ odometersTableModel CONSTANT)
    Q_PROPERTY(HttpTableListModel *maintenancesTableModel READ maintenancesTableModel CONSTANT)
    Q_PROPERTY(HttpTableListModel *tollsTableModel READ tollsTableModel CONSTANT)
    Q_PROPERTY(HttpTableListModel *claimsTableModel READ claimsTableModel CONSTANT)
    Q_PROPERTY(HttpTableListModel *accidentsTableModel READ accidentsTableModel CONSTANT)
    Q_PROPERTY(ComboBoxListModel *fuelTypes READ fuelTypes CONSTANT)
    Q_PROPERTY(HighlightDateFieldItem *expirationDate READ expirationDate CONSTANT)
    Q_PROPERTY(HighlightDateFieldItem *liabilityOffDate READ liabilityOffDate CONSTANT)
    Q_PROPERTY(HighlightDateFieldItem *tax2290DueDate READ tax2290DueDate CONSTANT)

public:
    // The values start at 1, so a Status made from 0 matches neither name and gets the empty text
    // of getStatusName.
    enum Status : int { Available = 1, InProgress = 2 };

    explicit TruckModel(QObject *parent = nullptr);
    ~TruckModel() override;

    // "Available" or "In Progress"; empty text for any other value.
    static QString getStatusName(Status status);
    // The shown name of a fuel-type key ("lng" gives "LNG"); the key must
    // match exactly, anything else gives empty text.
    static QString getFuelTypeName(const QString &key);
    // Miles per gallon of a period: miles / gallons when fuel was bought,
    // else the truck's own figure (5.5 when that is below 1).
    static double getMpg(double mpg, double gallons, double miles);

    // The document's fuel cards and transponders as (shown text, id) pairs
    // for the pickers; a card without number shows its RFID.
    QList<QPair<QString, QString>> initialCheckedFuelCards(const QJsonArray &cards) const;
    // There is no fallback here as there is for the cards: a transponder without a number gets
    // empty shown text but keeps its id, so it still counts as picked.
    QList<QPair<QString, QString>> initialCheckedTransponders(const QJsonArray &transponders) const;

    // The properties for these models are CONSTANT, which promises QML that the pointer stays the
    // same. A load therefore clears and refills the models instead of replacing them.
    SearchMultiComboBoxModel *fuelCardsModel() const { return m_fuelCardsModel; }
    SearchMultiComboBoxModel *transpondersModel() const { return m_transpondersModel; }
    MultiComboBoxModel *groupModel() const { return m_groupModel; }
    // This getter and the TableModel ones below cannot be inline: turning the member's pointer
    // into one to its base class needs the full type, and this header only forward declares it.
    QAbstractListModel *mainGroupModel() const;
    ReassignmentModel *reassignmentModel() const { return m_reassignmentModel; }
    TableModel *inspectionModel() const;
    TableModel *vehicleInspectionModel() const;
    TableModel *commentsModel() const;
    TableModel *inventoryModel() const;
    TableModel *filesModel() const;
    TableModel *chargesModel() const;
    TableModel *recurringChargesModel() const;
    TableModel *ticketsTableModel() const;
    HttpTableListModel *fuelCardTransactionsModel() const { return m_fuelCardTransactionsModel; }
    HttpTableListModel *odometersTableModel() const { return m_odometersModel; }
    HttpTableListModel *maintenancesTableModel() const { return m_maintenancesModel; }
    HttpTableListModel *tollsTableModel() const { return m_tollsModel; }
    HttpTableListModel *claimsTableModel() const { return m_claimsModel; }
    HttpTableListModel *accidentsTableModel() const { return m_accidentsModel; }
    ComboBoxListModel *fuelTypes() const { return m_fuelTypes; }
    // Returns the address of a member, hence not const. The item lives exactly as long as the
    // model, so a receiver must not delete it or keep it longer.
    HighlightDateFieldItem *expirationDate() { return &m_expirationDate; }
    HighlightDateFieldItem *liabilityOffDate() { return &m_liabilityOffDate; }
    HighlightDateFieldItem *tax2290DueDate() { return &m_tax2290DueDate; }

    // Most plain fields share dataChanged as their notifier, so one emission makes QML read all of
    // them again. A load can therefore write every member first and emit once.
    QString make() const { return m_make; }
    void setMake(const QString &value);
    QString model() const { return m_model; }
    void setModel(const QString &value);
    QString vin() const { return m_vin; }
    void setVin(const QString &value);
    QString state() const { return m_state; }
    void setState(const QString &value);
    QString plate() const { return m_plate; }
    void setPlate(const QString &value);
    QString year() const { return m_year; }
    void setYear(const QString &value);
    QString unit() const { return m_unit; }
    void setUnit(const QString &value);
    QString comments() const { return m_comments; }
    void setComments(const QString &value);
    QString fuelType() const { return m_fuelType; }
    void setFuelType(const QString &value);
    // Keys are handed to the page as text and compared as text throughout; the text is rebuilt
    // from the key on each read.
    QString driverId() const { return m_driverId.toString(); }
    void setDriverId(const QString &id);
    QString coDriverId() const { return m_coDriverId.toString(); }
    void setCoDriverId(const QString &id);
    QString trailerId() const { return m_trailerId.toString(); }
    void setTrailerId(const QString &id);
    QString dispatcherId() const { return m_dispatcherId.toString(); }
    void setDispatcherId(const QString &id);
    QString locationId() const { return m_locationId.toString(); }
    void setLocationId(const QString &id);
    QString companyId() const { return m_companyId.toString(); }
    void setCompanyId(const QString &id);
    QString customerId() const { return m_customerId.toString(); }
    void setCustomerId(const QString &id);
    QString ownerId() const { return m_ownerId.toString(); }
    void setOwnerId(const QString &id);
    QString lessorId() const { return m_lessorId.toString(); }
    void setLessorId(const QString &id);
    QString lesseeId() const { return m_lesseeId.toString(); }
    void setLesseeId(const QString &id);
    QString trailerInProgressOrderId() const { return m_trailerInProgressOrderId.toString(); }
    void setTrailerInProgressOrderId(const QString &id);
    QString loadBoardDatProviderId() const { return m_loadBoardDatProviderId.toString(); }
    void setLoadBoardDatProviderId(const QString &id);
    QString postingIdDAT() const { return m_postingIdDAT; }
    // The posting id is plain text rather than a key. A load sets it from the "postingData" entry
    // whose provider is "dat".
    void setPostingIdDAT(const QString &id);
    QString mainGroup() const { return m_mainGroup.toString(); }
    void setMainGroup(const QString &id);
    QDateTime locationDate() const { return m_locationDate; }
    void setLocationDate(const QDateTime &value);
    QDate assignedDate() const { return m_assignedDate; }
    void setAssignedDate(const QDate &value);
    QDate liabilityOnDate() const { return m_liabilityOnDate; }
    void setLiabilityOnDate(const QDate &value);
    QDate purchaseDate() const { return m_purchaseDate; }
    void setPurchaseDate(const QDate &value);
    double mpg() const { return m_mpg; }
    void setMpg(double value);
    bool active() const { return m_active; }
    void setActive(bool value);
    // Worked out on load: with the OrderTimeLocationContinuity setting on, it is false while the
    // truck has an in-progress order id. With the setting off it is true.
    bool trailerEnabled() const { return m_trailerEnabled; }
    void setTrailerEnabled(bool value);

    // Asks the service for the driver's coordinator (see the class comment).
    void getDriverCoordinator(const QString &driverId, const QString &previousId, bool updateCodriver);

    Q_INVOKABLE void deleteInspection(QString id);
    Q_INVOKABLE void addFuelCardTransaction(QString fuelCardTransactionId);
    Q_INVOKABLE void deleteFuelCardTransaction(QString fuelCardTransactionId);
    Q_INVOKABLE void deleteOdometer(QString id);
    Q_INVOKABLE void deleteMaintenance(QString maintenanceId);
    Q_INVOKABLE void addToll(QString tollId);
    Q_INVOKABLE void deleteToll(QString tollId);
    Q_INVOKABLE void addTicket(QString ticketId);
    Q_INVOKABLE void deleteTicket(QString ticketId);
    Q_INVOKABLE void addClaim(QString claimId);
    Q_INVOKABLE void deleteClaim(QString claimId);
    Q_INVOKABLE void addAccident(QString accidentId);
    Q_INVOKABLE void deleteAccident(QString accidentId);
    Q_INVOKABLE void deleteVehicleInspection(QString id);
    Q_INVOKABLE void deleteInventory(QString id);
    Q_INVOKABLE void deleteRecurringCharge(QString id);
    Q_INVOKABLE void deleteCharge(QString id);
    Q_INVOKABLE void viewInspection(QString id, QString fileName);
    Q_INVOKABLE void downloadInspection(QString id, QString fileName);
    Q_INVOKABLE QString inspectionFileName(int row);
    Q_INVOKABLE void createRecurringCharges();
    // A filter on this truck's orders; the caller owns it.
    Q_INVOKABLE TableFilterModel *ordersFilterModel();
    // The page's answers to the model's questions.
    Q_INVOKABLE void driverWithDispatcherConnected(
        uint driverId, uint driverDispatcherId, bool updateCodriver);
    // Also the way on after notifyDriverCoordinatorUpdate: validate() stops there without emitting
    // validated, so the check goes no further until this is called.
    Q_INVOKABLE void validateReassignments();
    // Ends in validated(true) even when every move was refused, because the refused assignments
    // have been put back by then. rejectReassignments() is the way to stop, with validated(false).
    Q_INVOKABLE void applyReassignments();
    Q_INVOKABLE void rejectReassignments();
    // Rebuilds the main-group choices from the groups ticked at that moment, so it has to run
    // again whenever the ticks change.
    Q_INVOKABLE void fillMainGroups();

public Q_SLOTS:
    // Ends in one of four ways: validated(true), validated(false) after a failed request,
    // notifyDriverCoordinatorUpdate, or reassignmentRequired. The last two leave the check open
    // until the page answers.
    void validate() override;

Q_SIGNALS:
    // A successful load emits this signal and the next two without comparing old and new ids, so a
    // handler cannot take them as proof of a change.
    void driverIdChanged();
    void coDriverIdChanged();
    void dispatcherIdChanged();
    void postingIdDATChanged();
    // Emitted when the service lists at least one asset to be moved. Neither result of validated
    // follows until applyReassignments() or rejectReassignments() is called.
    void reassignmentRequired();
    void commentAlert(QString message);
    // Emitted only when the truck already has a coordinator and the driver has a different one.
    // The picked driver is already in the model at that point. An id of 0 stands for none, so
    // prevDriverId is 0 when the place was empty before.
    void connectingDriverWithDispatcher(uint driverId, uint driverDispatcherId, QString driverDispatcher,
        QString truckDispatcher, uint prevDriverId, bool updateCodriver);
    void notifyDriverCoordinatorUpdate();
    void mainGroupChanged();

protected Q_SLOTS:
    void clear() override;
    void loadNew() override;
    void loadExisting() override;
    void loadTables() override;
    // Relies on the check having run just before: it reads the flags and the list of accepted
    // moves that applyReassignments() left behind.
    void saveModel() override;
    void onIdChanged() override;
    void initFieldsModel() override;
    void initTabsModel() override;
    void loadTabsCounters() override;

private Q_SLOTS:
    void onDriverChanged();

private:
    // A coordinator question the page has been asked: its refusal writes the
    // previous driver back, which then needs no new look-up.
    struct CoordinatorQuestion
    {
        // True from the moment the page is asked until the driver is confirmed, another one is
        // written to the same place, or the model is cleared.
        bool open = false;
        // Tells which place the question is about, so that writing the co-driver does not close a
        // question about the driver, and the reverse.
        bool coDriver = false;
        // The picked driver whose coordinator differs from the truck's.
        QString askedId;
        // Stored in the text form DB::ForeignKey gives, because assignDriver compares it with the
        // text of such a key.
        QString previousId;
    };

    void makeTables();
    void applyNewTruckDefaults();
    // The load number is the one current when the load began; the reply is dropped if a newer load
    // has started since.
    void requestTruckDocument(int load);
    void readTruckDocument(const QVariantMap &row);
    // Common path of setDriverId and setCoDriverId; coDriver chooses the member and the signal.
    void assignDriver(bool coDriver, const QString &id);
    void handleCoordinator(
        const HttpResult &result, const QString &driverId, const QString &previousId, bool updateCodriver);
    // newRecord is what isNew() said when the request was sent, not when the reply arrives.
    void handleSaved(const HttpResult &result, bool newRecord);
    // Sends a row action on the truck; on success the tables select again.
    void runAction(const QByteArray &method, const QString &path, std::function<QList<TableModel *>()> reload,
        bool queued);
    void fetchInspection(const QString &id, std::function<void(const HttpResult &)> done);
    QList<HttpTableListModel *> listTables() const;

    QString m_make;
    QString m_model;
    QString m_vin;
    QString m_state;
    QString m_plate;
    QString m_year;
    QString m_unit;
    QString m_comments;
    // Holds the key, not the shown name. It is the starting value of a new truck; a load replaces
    // it with whatever the document has.
    QString m_fuelType = QStringLiteral("diesel");
    // A key type rather than text, so that "nobody assigned" can be asked with isValid() instead
    // of comparing with special strings.
    DB::ForeignKey m_driverId;
    DB::ForeignKey m_coDriverId;
    DB::ForeignKey m_trailerId;
    DB::ForeignKey m_dispatcherId;
    DB::ForeignKey m_locationId;
    DB::ForeignKey m_companyId;
    DB::ForeignKey m_customerId;
    DB::ForeignKey m_ownerId;
    DB::ForeignKey m_lessorId;
    DB::ForeignKey m_lesseeId;
    DB::ForeignKey m_trailerInProgressOrderId;
    DB::ForeignKey m_loadBoardDatProviderId;
    QString m_postingIdDAT;
    // After fillMainGroups() this is either empty or one of the ticked groups.
    DB::ForeignKey m_mainGroup;
    QDateTime m_locationDate;
    QDate m_assignedDate;
    QDate m_liabilityOnDate;
    QDate m_purchaseDate;
    // Starting value of a new truck. A loaded document without the figure turns it into 0.0, not
    // back into 5.5.
    double m_mpg = 5.5;
    bool m_active = true;
    bool m_trailerEnabled = true;

    // The driver's coordinator as the service last reported it.
    DB::ForeignKey m_driverDispatcherId;
    // The assignments as last loaded or saved, and the loaded driver's date.
    DB::ForeignKey m_initialDriverId;
    // The check treats an assignment as changed when its key differs from the one here, and a
    // refused move is undone by copying it back. clear() empties all three keys, so on a new truck
    // any assignment counts as changed.
    DB::ForeignKey m_initialCoDriverId;
    DB::ForeignKey m_initialTrailerId;
    QDate m_initialAssignedDate;
    // False while readTruckDocument() fills the members and emits its signals, so a slot called
    // directly by those signals can tell a load from a later edit.
    bool m_loaded = false;
    // This flag and the next are set by applyReassignments() and tell saveModel() to replace the
    // picked cards or transponders with those ticked in the reassignment list. They fall back to
    // false when the save is answered or a new check starts.
    bool m_reassignFuelCards = false;
    bool m_reassignTransponders = false;
    // Set on load when the truck has groups but no main group. It stops fillMainGroups() from
    // choosing the first ticked group, which the next save would otherwise write to the truck.
    bool m_keepMainGroupEmpty = false;
    bool m_fieldsRegistered = false;
    bool m_tabsRegistered = false;
    // The picks as they were before saveModel() replaced them; a failed save puts them back, a
    // successful one empties both lists.
    QList<QPair<QString, QString>> m_fuelCardsBeforeReassignment;
    QList<QPair<QString, QString>> m_transpondersBeforeReassignment;
    // Kinds of moves the user accepted, sent as "reassignments[]" with the save. Emptied at the
    // start of each check and after each save, so that an old consent is not sent again.
    QVariantList m_reassignments;
    CoordinatorQuestion m_question;

    HttpRequest *m_request = nullptr;
    SearchMultiComboBoxModel *m_fuelCardsModel = nullptr;
    SearchMultiComboBoxModel *m_transpondersModel = nullptr;
    ReassignmentModel *m_reassignmentModel = nullptr;
    HttpTableListModel *m_inspectionModel = nullptr;
    HttpTableListModel *m_ticketsModel = nullptr;
    FilesListHttpModel *m_filesModel = nullptr;
    TruckCommentsListModel *m_commentsModel = nullptr;
    HttpTableListModel *m_fuelCardTransactionsModel = nullptr;
    HttpTableListModel *m_odometersModel = nullptr;
    HttpTableListModel *m_maintenancesModel = nullptr;
    HttpTableListModel *m_tollsModel = nullptr;
    HttpTableListModel *m_claimsModel = nullptr;
    HttpTableListModel *m_accidentsModel = nullptr;
    HttpTableListModel *m_vehicleInspectionModel = nullptr;
    HttpTableListModel *m_inventoryModel = nullptr;
    HttpTableListModel *m_chargesModel = nullptr;
    HttpTableListModel *m_recurringChargesModel = nullptr;
    MultiComboBoxModel *m_groupModel = nullptr;
    // A subset of m_groupModel, the ticked groups, with a blank entry in front.
    ComboBoxListModel *m_mainGroupModel = nullptr;
    ComboBoxListModel *m_fuelTypes = nullptr;
    CommentsAllertPopupHelper *m_alert = nullptr;
    // Its load has to end before the truck's document is requested, because reading the document
    // ticks groups in the model it fills.
    DriverGroupsLoader *m_groupsLoader = nullptr;
    HighlightDateFieldItem m_expirationDate;
    HighlightDateFieldItem m_liabilityOffDate;
    HighlightDateFieldItem m_tax2290DueDate;
};
