#pragma once

#include "models/edit/EditModel.h"
#include "models/edit/HighlightDateFieldItem.h"
#include "models/lists/GenderComboBoxListModel.h"
#include "models/lists/MultiComboBoxModel.h"
#include "models/lists/SearchMultiComboBoxModel.h"
#include "models/lists/TaxFormComboBoxListModel.h"
#include "models/tables/TableModel.h"
#include "tools/db/ForeignKey.h"
#include "tools/http/HttpParams.h"

#include <QAbstractListModel>
#include <QByteArray>
#include <QDate>
#include <QJsonArray>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>

class ComboBoxListModel;
class CommentsAllertPopupHelper;
class DocumentsListModel;
class DriverCommentsListModel;
class DriverGroupsLoader;
class EldLogModel;
class FilesListHttpModel;
class HttpRequest;
class HttpResult;
class HttpTableListModel;
class TableFilterModel;

// The record of one driver behind the driver page: profile, licence and
// compliance dates, pay settings, who bears fuel-card costs and tolls,
// groups, fuel cards and transponders, and the fourteen tabs of the
// driver's sub-records.
//
// Loading fetches the driver groups once per model, then the document
// ("drivers/<id>" with its fuel cards, transponders and extra data); dates
// that a document of the driver's files gives are shown read-only and are
// not written back. Saving may ask the page three questions on the way: may
// the coordinator of the driver's truck change too (a changed dispatcher),
// are the active recurring charges of a driver made inactive to be stopped,
// and is a terminated driver with an escrow balance really to be saved.
// Only a user holding both financial rights writes the pay settings.
class DriverModel : public EditModel
{
    Q_OBJECT
    // Several enumerations share key names (None, Owner): QML names their
    // values with the enumeration, Driver.PayMethod.Miles; the driver type
    // stays Driver.Lease.
    Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")
    Q_PROPERTY(QAbstractListModel *typeModel READ typeModel CONSTANT)
    Q_PROPERTY(QAbstractListModel *genderModel READ genderModel CONSTANT)
    Q_PROPERTY(QAbstractListModel *payMethodModel READ payMethodModel CONSTANT)
    Q_PROPERTY(QAbstractListModel *mainGroupModel READ mainGroupModel CONSTANT)
    Q_PROPERTY(QAbstractListModel *deductFuelCardModel READ deductFuelCardModel CONSTANT)
    Q_PROPERTY(QAbstractListModel *deductTollModel READ deductTollModel CONSTANT)
    Q_PROPERTY(QAbstractListModel *taxFormModel READ taxFormModel CONSTANT)
    Q_PROPERTY(QAbstractListModel *fuelDiscountTypesModel READ fuelDiscountTypesModel CONSTANT)
    Q_PROPERTY(QAbstractListModel *documentsModel READ documentsModel CONSTANT)
    Q_PROPERTY(MultiComboBoxModel *cdlClassificationModel MEMBER m_cdlClassificationModel CONSTANT)
    Q_PROPERTY(MultiComboBoxModel *licenseTypeModel MEMBER m_licenseTypeModel CONSTANT)
    Q_PROPERTY(MultiComboBoxModel *licenseRestrictionsModel MEMBER m_licenseRestrictionsModel CONSTANT)
    Q_PROPERTY(MultiComboBoxModel *groupModel MEMBER m_groupModel CONSTANT)
    Q_PROPERTY(MultiComboBoxModel *stopFeeTypeModel MEMBER m_stopFeeTypeModel CONSTANT)
    Q_PROPERTY(SearchMultiComboBoxModel *fuelCardsModel MEMBER m_fuelCardsModel CONSTANT)
    Q_PROPERTY(SearchMultiComboBoxModel *transpondersModel MEMBER m_transpondersModel CONSTANT)
    Q_PROPERTY(TableModel *filesModel READ filesModel CONSTANT)
    Q_PROPERTY(TableModel *commentsModel READ commentsModel CONSTANT)
    Q_PROPERTY(TableModel *ptoModel READ ptoModel CONSTANT)
    Q_PROPERTY(TableModel *chargesModel READ chargesModel CONSTANT)
    Q_PROPERTY(TableModel *deductionsModel READ deductionsModel CONSTANT)
    Q_PROPERTY(TableModel *expressCodesModel READ expressCodesModel CONSTANT)
    Q_PROPERTY(TableModel *fuelCardTransactionsModel READ fuelCardTransactionsModel CONSTANT)
    Q_PROPERTY(TableModel *tollsModel READ tollsModel CONSTANT)
    Q_PROPERTY(TableModel *settlementsModel READ settlementsModel CONSTANT)
    Q_PROPERTY(TableModel *ticketsModel READ ticketsModel CONSTANT)
    Q_PROPERTY(TableModel *claimsModel READ claimsModel CONSTANT)
    Q_PROPERTY(TableModel *accidentsModel READ accidentsModel CONSTANT)
    Q_PROPERTY(TableModel *inspectionsModel READ inspectionsModel CONSTANT)
    Q_PROPERTY(TableModel *inventoryModel READ inventoryModel CONSTANT)
    Q_PROPERTY(QObject *eldLogModel READ eldLogModel CONSTANT)
    Q_PROPERTY(QByteArray driverPhoto READ driverPhoto WRITE setDriverPhoto NOTIFY driverPhotoChanged)
    Q_PROPERTY(QString firstName MEMBER m_firstName NOTIFY dataChanged)
    Q_PROPERTY(QString lastName MEMBER m_lastName NOTIFY dataChanged)
    Q_PROPERTY(QString address MEMBER m_address NOTIFY dataChanged)
    Q_PROPERTY(QString city MEMBER m_city NOTIFY dataChanged)
    Q_PROPERTY(QString state MEMBER m_state NOTIFY dataChanged)
    Q_PROPERTY(QString country MEMBER m_country NOTIFY dataChanged)
    Q_PROPERTY(QString zip MEMBER m_zip NOTIFY zipChanged)
    Q_PROPERTY(QString phone MEMBER m_phone NOTIFY dataChanged)
    Q_PROPERTY(QString email MEMBER m_email NOTIFY dataChanged)
    Q_PROPERTY(QString comments MEMBER m_comments NOTIFY dataChanged)
    Q_PROPERTY(QString ssn MEMBER m_ssn NOTIFY dataChanged)
    Q_PROPERTY(QString emergencyContact MEMBER m_emergencyContact NOTIFY dataChanged)
    Q_PROPERTY(QString emergencyPhone MEMBER m_emergencyPhone NOTIFY dataChanged)
    Q_PROPERTY(QString licenseNumber MEMBER m_licenseNumber NOTIFY dataChanged)
    Q_PROPERTY(QString licenseState MEMBER m_licenseState NOTIFY dataChanged)
    Q_PROPERTY(QString totalEscrow MEMBER m_totalEscrow NOTIFY totalChargesChanged)
    Q_PROPERTY(QString totalAdvance MEMBER m_totalAdvance NOTIFY totalChargesChanged)
    Q_PROPERTY(QString truck MEMBER m_truck NOTIFY dataChanged)
    Q_PROPERTY(QString trailer MEMBER m_trailer NOTIFY dataChanged)
    Q_PROPERTY(QString coordinator MEMBER m_coordinator NOTIFY dataChanged)
    Q_PROPERTY(QString mainGroup READ mainGroup WRITE setMainGroup NOTIFY mainGroupChanged)
    Q_PROPERTY(QString payToDriver READ payToDriver WRITE setPayToDriver NOTIFY dataChanged)
    Q_PROPERTY(QString payToOwner READ payToOwner WRITE setPayToOwner NOTIFY payToOwnerChanged)
    Q_PROPERTY(QString companyId READ companyId WRITE setCompanyId NOTIFY dataChanged)
    Q_PROPERTY(QString dispatcherId READ dispatcherId WRITE setDispatcherId NOTIFY dataChanged)
    Q_PROPERTY(QDate birthDate MEMBER m_birthDate NOTIFY dataChanged)
    Q_PROPERTY(QDate hireDate MEMBER m_hireDate NOTIFY dataChanged)
    Q_PROPERTY(QDate preemploymentVerificationDate MEMBER m_preemploymentVerificationDate NOTIFY dataChanged)
    Q_PROPERTY(QDate firstCdlIssuanceDate MEMBER m_firstCdlIssuanceDate NOTIFY dataChanged)
    Q_PROPERTY(
        QDate lastDrugTestDate READ lastDrugTestDate WRITE setLastDrugTestDate NOTIFY lastDrugTestDateChanged)
    Q_PROPERTY(QDate terminationDate MEMBER m_terminationDate NOTIFY dataChanged)
    Q_PROPERTY(double stopFeeRate MEMBER m_stopFeeRate NOTIFY dataChanged)
    Q_PROPERTY(double payValue MEMBER m_payValue NOTIFY dataChanged)
    Q_PROPERTY(double payValue2 MEMBER m_payValue2 NOTIFY dataChanged)
    Q_PROPERTY(double percent MEMBER m_percent NOTIFY dataChanged)
    Q_PROPERTY(double payToOwnerValue MEMBER m_payToOwnerValue NOTIFY dataChanged)
    Q_PROPERTY(double fuelDiscountValue MEMBER m_fuelDiscountValue NOTIFY dataChanged)
    Q_PROPERTY(double fuelDiscountPercent MEMBER m_fuelDiscountPercent NOTIFY dataChanged)
    Q_PROPERTY(uint guaranteedMiles MEMBER m_guaranteedMiles NOTIFY dataChanged)
    Q_PROPERTY(DriverModel::Type type MEMBER m_type NOTIFY dataChanged)
    Q_PROPERTY(GenderComboBoxListModel::Gender gender MEMBER m_gender NOTIFY dataChanged)
    Q_PROPERTY(DriverModel::PayMethod payMethod MEMBER m_payMethod NOTIFY dataChanged)
    Q_PROPERTY(DriverModel::Deduct deductFuelCards READ deductFuelCards WRITE setDeductFuelCards NOTIFY
            deductValuesChanged)
    Q_PROPERTY(
        DriverModel::Deduct deductTolls READ deductTolls WRITE setDeductTolls NOTIFY deductValuesChanged)
    Q_PROPERTY(TaxFormComboBoxListModel::TaxForm taxForm MEMBER m_taxForm NOTIFY dataChanged)
    Q_PROPERTY(DriverModel::FuelDiscountTypes fuelDiscountType MEMBER m_fuelDiscountType NOTIFY dataChanged)
    Q_PROPERTY(bool active MEMBER m_active NOTIFY dataChanged)
    Q_PROPERTY(bool freezePayable MEMBER m_freezePayable NOTIFY dataChanged)
    Q_PROPERTY(bool sendTargetCost MEMBER m_sendTargetCost NOTIFY dataChanged)
    Q_PROPERTY(bool showSettlementsInApp MEMBER m_showSettlementsInApp NOTIFY dataChanged)
    Q_PROPERTY(bool eligibleForRehire MEMBER m_eligibleForRehire NOTIFY dataChanged)
    Q_PROPERTY(bool advance MEMBER m_advance NOTIFY dataChanged)
    Q_PROPERTY(bool licenseExpDateReadOnly MEMBER m_licenseExpDateReadOnly NOTIFY existsDocumntsChanged)
    Q_PROPERTY(
        bool medicalCardExpDateReadOnly MEMBER m_medicalCardExpDateReadOnly NOTIFY existsDocumntsChanged)
    Q_PROPERTY(bool lastCQDateReadOnly MEMBER m_lastCQDateReadOnly NOTIFY existsDocumntsChanged)
    Q_PROPERTY(bool lastMVRDateReadOnly MEMBER m_lastMVRDateReadOnly NOTIFY existsDocumntsChanged)
    Q_PROPERTY(bool lastDrugTestDateReadOnly MEMBER m_lastDrugTestDateReadOnly NOTIFY existsDocumntsChanged)
    Q_PROPERTY(bool truckIsConnected READ truckIsConnected NOTIFY dataChanged)
    Q_PROPERTY(bool isSettlementGroupPresented READ isSettlementGroupPresented NOTIFY fieldsModelChanged)
    Q_PROPERTY(bool payToOwnerEnabled MEMBER m_payToOwnerEnabled NOTIFY payToOwnerChanged)
    Q_PROPERTY(HighlightDateFieldItem *licenseExpDate READ licenseExpDate CONSTANT)
    Q_PROPERTY(HighlightDateFieldItem *medicalCardExpDate READ medicalCardExpDate CONSTANT)
    Q_PROPERTY(HighlightDateFieldItem *reviewDate READ reviewDate CONSTANT)
    Q_PROPERTY(HighlightDateFieldItem *lastCQDate READ lastCQDate CONSTANT)
    Q_PROPERTY(HighlightDateFieldItem *lastMvrDate READ lastMvrDate CONSTANT)
    Q_PROPERTY(bool waitForFile READ waitForFile NOTIFY waitForFileChanged)
    // Whether a photo is shown (the page offers to delete it).
    Q_PROPERTY(bool hasPhoto READ hasPhoto NOTIFY driverPhotoChanged)

public:
    enum Type {
        None = 0,
        Company = 1,
        Owner = 2,
        Lease = 3,
    };
    Q_ENUM(Type)

    enum class PayMethod {
        None = 0,
        Miles = 1,
        Percent = 2,
        FlatSalary = 3,
        LoadedMiles = 4,
        MovementFlat = 5,
        GuaranteedMiles = 6,
    };
    Q_ENUM(PayMethod)

    enum class Deduct {
        None = 0,
        Driver = 1,
        Owner = 2,
    };
    Q_ENUM(Deduct)

    enum class FuelDiscountTypes {
        Empty = 0,
        None = 1,
        TransactionAmount = 2,
        FuelProviderDiscount = 3,
        PerGallon = 4,
    };
    Q_ENUM(FuelDiscountTypes)

    explicit DriverModel(QObject *parent = nullptr);
    ~DriverModel() override;

    // Names of the enumerations and licence codes; the empty text for a
    // value or code that names none (a code is one character, any case).
    static QString getTypeName(DriverModel::Type type);
    static QString getPayMethodName(DriverModel::PayMethod method);
    static QString getDeductName(DriverModel::Deduct deduct);
    static QString getFuelDiscountTypeName(DriverModel::FuelDiscountTypes type);
    static QString getCdlClassificationDetailed(const QString &code);
    static QString getLicenseTypeDetailed(const QString &code);
    static QString getLicenseRestrictionType(const QString &code);
    // "0.55 mile", "25.00 percent", ...: the pay setting in words.
    static QString getPayMethodValueName(
        DriverModel::PayMethod method, double value, double value2, int precision);
    // The pay of one job under the method, to the cent.
    static double getPaycheck(DriverModel::PayMethod method, double rate, double emptyRate, double emptyMiles,
        double loadedMiles, double miles, double amount);
    // Whether the driver of a document or row ("driver." members) has an
    // owner to whom charges can go.
    static bool getOwnerChangeEnabled(const QVariantMap &row);

    QAbstractListModel *typeModel() const;
    QAbstractListModel *genderModel() const;
    QAbstractListModel *payMethodModel() const;
    QAbstractListModel *mainGroupModel() const;
    QAbstractListModel *deductFuelCardModel() const;
    QAbstractListModel *deductTollModel() const;
    QAbstractListModel *taxFormModel() const;
    QAbstractListModel *fuelDiscountTypesModel() const;
    QAbstractListModel *documentsModel() const;
    TableModel *filesModel() const;
    TableModel *commentsModel() const;
    TableModel *ptoModel() const;
    TableModel *chargesModel() const;
    TableModel *deductionsModel() const;
    TableModel *expressCodesModel() const;
    TableModel *fuelCardTransactionsModel() const;
    TableModel *tollsModel() const;
    TableModel *settlementsModel() const;
    TableModel *ticketsModel() const;
    TableModel *claimsModel() const;
    TableModel *accidentsModel() const;
    TableModel *inspectionsModel() const;
    TableModel *inventoryModel() const;
    QObject *eldLogModel() const;
    HighlightDateFieldItem *licenseExpDate() { return &m_licenseExpDate; }
    HighlightDateFieldItem *medicalCardExpDate() { return &m_medicalCardExpDate; }
    HighlightDateFieldItem *reviewDate() { return &m_reviewDate; }
    HighlightDateFieldItem *lastCQDate() { return &m_lastCQDate; }
    HighlightDateFieldItem *lastMvrDate() { return &m_lastMvrDate; }

    QByteArray driverPhoto() const { return m_driverPhoto; }
    void setDriverPhoto(const QByteArray &photo) { setDriverPhoto(photo, false, QString()); }
    void setDriverPhoto(const QByteArray &photo, bool save, const QString &fileName);
    QString mainGroup() const { return m_mainGroup.toString(); }
    void setMainGroup(const QString &id);
    QString payToDriver() const { return m_payToDriver.toString(); }
    void setPayToDriver(const QString &id);
    QString payToOwner() const { return m_payToOwner.toString(); }
    void setPayToOwner(const QString &id);
    QString companyId() const { return m_companyId.toString(); }
    void setCompanyId(const QString &id);
    QString dispatcherId() const { return m_dispatcherId.toString(); }
    void setDispatcherId(const QString &id);
    QDate lastDrugTestDate() const { return m_lastDrugTestDate; }
    void setLastDrugTestDate(const QDate &date);
    Deduct deductFuelCards() const { return m_deductFuelCards; }
    void setDeductFuelCards(DriverModel::Deduct deduct);
    Deduct deductTolls() const { return m_deductTolls; }
    void setDeductTolls(DriverModel::Deduct deduct);
    bool truckIsConnected() const { return m_truckIsConnected; }
    bool isSettlementGroupPresented() const;
    bool waitForFile() const { return m_waitForFile; }
    bool hasPhoto() const;

    // Refills the two deduct lists for the pay-to-owner vendor: "Owner" is
    // offered only for a valid one; a driver without it never keeps Owner.
    Q_INVOKABLE void fillDeductModels(const QString &payToOwnerId);
    // Rebuilds the main-group choice from the checked groups.
    Q_INVOKABLE void fillMainGroups();
    // The filter of the orders list of this driver (driving or co-driving);
    // the caller owns it.
    Q_INVOKABLE TableFilterModel *ordersFilterModel() const;

    // Links and unlinks existing records, deletes sub-records; each reloads
    // its table. An id that is no record id sends nothing.
    Q_INVOKABLE void addFuelCardTransactions(const QString &id);
    Q_INVOKABLE void deleteFuelCardTransactions(const QString &id);
    Q_INVOKABLE void addToll(const QString &id);
    Q_INVOKABLE void deleteToll(const QString &id);
    Q_INVOKABLE void addTicket(const QString &id);
    Q_INVOKABLE void deleteTicket(const QString &id);
    Q_INVOKABLE void addClaim(const QString &id);
    Q_INVOKABLE void deleteClaim(const QString &id);
    Q_INVOKABLE void addAccident(const QString &id);
    Q_INVOKABLE void deleteAccident(const QString &id);
    Q_INVOKABLE void addInspection(const QString &id);
    Q_INVOKABLE void deleteInspection(const QString &id);
    Q_INVOKABLE void deletePto(const QString &id);
    Q_INVOKABLE void deleteCharge(const QString &id);
    Q_INVOKABLE void deleteInventory(const QString &id);
    Q_INVOKABLE void deleteDeduction(const QString &id);
    Q_INVOKABLE void deleteExpressCodes(const QString &id);
    Q_INVOKABLE void createRecurringCharges();
    // The answer to handleActiveRecurringCharges(): ends them, then validated().
    Q_INVOKABLE void deactivateRecurringCharges();
    Q_INVOKABLE void viewSettlement(const QString &id, const QString &fileName);
    Q_INVOKABLE void downloadSettlement(const QString &id, const QString &name);
    // Prepares the settlement e-mail (addEmailMessage, addUrl, addContact);
    // waitForFile holds until the last call in flight has ended.
    Q_INVOKABLE void sendSettlement(const QString &id, int vendorId);
    Q_INVOKABLE void deleteSettlement(const QString &settlementId);
    Q_INVOKABLE void updateEmailSentDate(const QString &settlementId);

    // The photo: a local image becomes a 200-pixel thumbnail, shown and
    // uploaded; removing it deletes the service's. A failed upload or
    // delete shows the photo the service holds again.
    Q_INVOKABLE void addPhoto(const QString &fileName);
    Q_INVOKABLE void removePhoto();
    void saveDriverPhoto(const QString &fileName);
    void showSavedPhoto();

    Q_INVOKABLE void validateActiveRecurringCharges();
    Q_INVOKABLE void rejectSaving();

    // The fuel discount number a save sends for the discount type.
    double fuelDiscount() const;
    void initFuelDiscount(double discount);
    static QList<QPair<QString, QString>> initialCheckedFuelCards(const QJsonArray &cards);
    static QList<QPair<QString, QString>> initialCheckedTransponders(const QJsonArray &transponders);

    // The body of a save, by the signed-in user's rights.
    HttpParams saveBody() const;

public Q_SLOTS:
    void validate() override;

protected Q_SLOTS:
    void clear() override;
    void loadNew() override;
    void loadExisting() override;
    void loadTables() override;
    void saveModel() override;
    void onIdChanged() override;
    void initFieldsModel() override;
    void initTabsModel() override;
    void loadTabsCounters() override;

Q_SIGNALS:
    void mainGroupChanged();
    void deductValuesChanged();
    void payToOwnerChanged();
    void totalBalanceChanged();
    void totalChargesChanged();
    void driverPhotoChanged();
    void lastDrugTestDateChanged();
    void handleActiveRecurringCharges();
    void notifyTruckCoordinatorUpdate();
    void addUrl(const QString &name, const QString &url, uint size);
    void addContact(const QString &email, const QString &name);
    void addEmailMessage(const QString &message);
    void zipChanged();
    void commentAlert(const QString &message);
    void existsDocumntsChanged();
    void openTerminationConfDialog(const QString &driverName, const QString &escrow);
    void waitForFileChanged();

private Q_SLOTS:
    void afterChargesTableUpdate();

private:
    void createTables();
    void fillChoiceLists();
    void readDocument(const QVariantMap &r);
    void handleDocument(int load, const HttpResult &result);
    // Asks for the photo of the load beside its document; it shows once the
    // document has been read (showEarlyPhoto) and has answered.
    void requestPhoto(int load);
    void showEarlyPhoto();
    void loadPhoto();
    void showPhoto(bool found, const QByteArray &content);
    void fillLicenseExpDate();
    void fillMedicalCardExpDate();
    void fillLastMvrDate();
    void fillLastCQDate();
    void fillLastDrugTestDate();
    void checkTermination();
    void saveDriver();
    void handleSaved(const HttpResult &result);
    void loadChargeTotals();
    static HttpRequest *newRequest();
    QList<HttpTableListModel *> listTables() const;
    // Sends `verb` to the path when the id is a record id (and the driver is
    // saved); on success reloads the table (and `also`), else reports.
    void changeSubRecord(const QString &verb, const QString &pathTemplate, const QString &id,
        HttpTableListModel *table, bool queued, HttpTableListModel *also = nullptr);
    void setWaitForFile(bool wait);

    ComboBoxListModel *m_typeModel = nullptr;
    GenderComboBoxListModel *m_genderModel = nullptr;
    ComboBoxListModel *m_payMethodModel = nullptr;
    ComboBoxListModel *m_mainGroupModel = nullptr;
    ComboBoxListModel *m_deductFuelCardModel = nullptr;
    ComboBoxListModel *m_deductTollModel = nullptr;
    TaxFormComboBoxListModel *m_taxFormModel = nullptr;
    ComboBoxListModel *m_fuelDiscountTypesModel = nullptr;
    MultiComboBoxModel *m_stopFeeTypeModel = nullptr;
    MultiComboBoxModel *m_groupModel = nullptr;
    MultiComboBoxModel *m_cdlClassificationModel = nullptr;
    MultiComboBoxModel *m_licenseTypeModel = nullptr;
    MultiComboBoxModel *m_licenseRestrictionsModel = nullptr;
    SearchMultiComboBoxModel *m_fuelCardsModel = nullptr;
    SearchMultiComboBoxModel *m_transpondersModel = nullptr;
    DriverCommentsListModel *m_commentsModel = nullptr;
    HttpTableListModel *m_settlementsModel = nullptr;
    FilesListHttpModel *m_filesModel = nullptr;
    HttpTableListModel *m_chargesModel = nullptr;
    HttpTableListModel *m_deductionsModel = nullptr;
    HttpTableListModel *m_ptoModel = nullptr;
    HttpTableListModel *m_expressCodesModel = nullptr;
    HttpTableListModel *m_fuelCardTransactionsModel = nullptr;
    HttpTableListModel *m_tollsModel = nullptr;
    HttpTableListModel *m_claimsModel = nullptr;
    HttpTableListModel *m_accidentsModel = nullptr;
    HttpTableListModel *m_inspectionsModel = nullptr;
    HttpTableListModel *m_inventoryModel = nullptr;
    HttpTableListModel *m_ticketsModel = nullptr;
    EldLogModel *m_eldLogModel = nullptr;
    DocumentsListModel *m_documentsModel = nullptr;
    CommentsAllertPopupHelper *m_alertHelper = nullptr;
    DriverGroupsLoader *m_groupsLoader = nullptr;
    HttpRequest *m_request = nullptr;

    QString m_firstName, m_lastName, m_address, m_city, m_state, m_country, m_zip, m_phone, m_email,
        m_comments, m_ssn, m_emergencyContact, m_emergencyPhone, m_licenseNumber, m_licenseState;
    QString m_totalEscrow, m_totalAdvance, m_truck, m_trailer, m_coordinator;
    DB::ForeignKey m_mainGroup, m_payToDriver, m_payToOwner, m_companyId, m_dispatcherId;
    DB::ForeignKey m_initialDispatcherId;
    QDate m_birthDate, m_hireDate, m_preemploymentVerificationDate, m_firstCdlIssuanceDate,
        m_lastDrugTestDate, m_terminationDate;
    double m_stopFeeRate = 0, m_payValue = 0, m_payValue2 = 0, m_percent = 0, m_payToOwnerValue = 0,
           m_fuelDiscountValue = 0, m_fuelDiscountPercent = 0;
    uint m_guaranteedMiles = 0;
    Type m_type = None;
    GenderComboBoxListModel::Gender m_gender = GenderComboBoxListModel::Gender::Male;
    PayMethod m_payMethod = PayMethod::None;
    Deduct m_deductFuelCards = Deduct::None;
    Deduct m_deductTolls = Deduct::None;
    TaxFormComboBoxListModel::TaxForm m_taxForm = TaxFormComboBoxListModel::TaxForm::None;
    FuelDiscountTypes m_fuelDiscountType = FuelDiscountTypes::Empty;
    bool m_active = true, m_freezePayable = true, m_sendTargetCost = true, m_showSettlementsInApp = true,
         m_eligibleForRehire = true, m_advance = true;
    bool m_licenseExpDateReadOnly = false, m_medicalCardExpDateReadOnly = false, m_lastCQDateReadOnly = false,
         m_lastMVRDateReadOnly = false, m_lastDrugTestDateReadOnly = false;
    bool m_truckIsConnected = false;
    bool m_payToOwnerEnabled = false;
    bool m_keepMainGroupEmpty = false;
    bool m_waitForFile = false;
    int m_saveStage = 0;
    int m_sendsInFlight = 0;
    int m_sendNumber = 0;
    QByteArray m_driverPhoto;
    QByteArray m_savedPhoto; // the photo as the service holds it
    // A refused upload showed the service's photo again: an earlier upload
    // answered after it shows what the service then holds.
    bool m_photoShowsSaved = false;
    // The photo asked for with the document of load `load` (-1: none),
    // held until the document has been read.
    struct EarlyPhoto
    {
        int load = -1;
        bool answered = false;
        bool found = false;
        bool wanted = false; // the document has been read
        QByteArray content;
    } m_earlyPhoto;

    HighlightDateFieldItem m_licenseExpDate;
    HighlightDateFieldItem m_medicalCardExpDate;
    HighlightDateFieldItem m_reviewDate;
    HighlightDateFieldItem m_lastCQDate;
    HighlightDateFieldItem m_lastMvrDate;
};
