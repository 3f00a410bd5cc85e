/*
 * Presents a carrier and its related tables to the QML page as one object. Plain fields are read
 * and written through properties that mostly share dataChanged, so one edit makes the bindings on
 * all of those evaluate again; the zip code, the Macropoint visibility and the file wait flag have
 * signals of their own. The tab tables are created once and handed out as constant pointers.
 * Actions on a tab row take the row's id as text, send a request and return at once; the outcome
 * arrives later as a signal or a reloaded table. The loading and saving slots are overrides that
 * plug the record into EditModel's life cycle.
 */
#pragma once

#include "models/edit/EditModel.h"
#include "models/tables/TableModel.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/http/HttpParams.h"

#include <QByteArray>
#include <QDate>
#include <QProperty>
#include <QString>

// Named without their headers, since this class only holds or passes pointers to them. Code that
// uses one as a TableModel needs the full class, which is why those getters are not inline.
class CarrierCommentsListModel;
class CarrierSettlementsListModel;
#include "models/lists/ComboBoxListModel.h"
class FilesListHttpModel;
class HttpRequest;
class HttpTableListModel;
class TableFilterModel;

// The record of one outside carrier behind the carrier page: profile,
// registration, terms, safety rating, insurance flags and its Macropoint id,
// with the six tab tables of its files, comments, charges, settlements,
// contacts and insurance policies, and the operations of those tabs
// (deletes, the settlement PDFs and their e-mail).
class CarrierModel : public EditModel
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY dataChanged)
    Q_PROPERTY(QString scac READ scac WRITE setScac NOTIFY dataChanged)
    Q_PROPERTY(QString address READ address WRITE setAddress NOTIFY dataChanged)
    Q_PROPERTY(QString city READ city WRITE setCity NOTIFY dataChanged)
    Q_PROPERTY(QString state READ state WRITE setState NOTIFY dataChanged)
    Q_PROPERTY(QString zip READ zip WRITE setZip NOTIFY zipChanged)
    Q_PROPERTY(QString country READ country WRITE setCountry NOTIFY dataChanged)
    Q_PROPERTY(QString usdot READ usdot WRITE setUsdot NOTIFY dataChanged)
    Q_PROPERTY(QString mcNumber READ mcNumber WRITE setMcNumber NOTIFY dataChanged)
    Q_PROPERTY(QString legalName READ legalName WRITE setLegalName NOTIFY dataChanged)
    Q_PROPERTY(QString phoneNumber READ phoneNumber WRITE setPhoneNumber NOTIFY dataChanged)
    Q_PROPERTY(QString faxNumber READ faxNumber WRITE setFaxNumber NOTIFY dataChanged)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY dataChanged)
    Q_PROPERTY(QString taxId READ taxId WRITE setTaxId NOTIFY dataChanged)
    Q_PROPERTY(QString website READ website WRITE setWebsite NOTIFY dataChanged)
    Q_PROPERTY(QString eldProvider READ eldProvider WRITE setEldProvider NOTIFY dataChanged)
    Q_PROPERTY(QString ferrowProvider READ ferrowProvider WRITE setFerrowProvider NOTIFY dataChanged)
    Q_PROPERTY(QString factoringCompany READ factoringCompany WRITE setFactoringCompany NOTIFY dataChanged)
    Q_PROPERTY(
        QString macropointCarrierId READ macropointCarrierId WRITE setMacropointCarrierId NOTIFY dataChanged)
    Q_PROPERTY(QDate contractDate READ contractDate WRITE setContractDate NOTIFY dataChanged)
    Q_PROPERTY(QDate creditCheckDate READ creditCheckDate WRITE setCreditCheckDate NOTIFY dataChanged)
    Q_PROPERTY(QDate safetyRatingDate READ safetyRatingDate WRITE setSafetyRatingDate NOTIFY dataChanged)
    Q_PROPERTY(uint daysToPay READ daysToPay WRITE setDaysToPay NOTIFY dataChanged)
    Q_PROPERTY(
        CarrierModel::SafetyRating safetyRating READ safetyRating WRITE setSafetyRating NOTIFY dataChanged)
    Q_PROPERTY(bool macropointCarrierIdVisible READ macropointCarrierIdVisible NOTIFY
            macropointCarrierIdVisibleChanged BINDABLE bindableMacropointCarrierIdVisible)
    Q_PROPERTY(TableModel *filesModel READ filesModel CONSTANT)
    Q_PROPERTY(TableModel *chargesModel READ chargesModel CONSTANT)
    Q_PROPERTY(TableModel *settlementsModel READ settlementsModel CONSTANT)
    Q_PROPERTY(TableModel *commentsModel READ commentsModel CONSTANT)
    Q_PROPERTY(TableModel *contactsModel READ contactsModel CONSTANT)
    Q_PROPERTY(TableModel *insuranceModel READ insuranceModel CONSTANT)
    Q_PROPERTY(ComboBoxListModel *safetyRatingModel READ safetyRatingModel CONSTANT)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY dataChanged)
    Q_PROPERTY(bool monitor READ monitor WRITE setMonitor NOTIFY dataChanged)
    Q_PROPERTY(bool certInsOnFile READ certInsOnFile WRITE setCertInsOnFile NOTIFY dataChanged)
    Q_PROPERTY(bool f1099 READ f1099 WRITE setF1099 NOTIFY dataChanged)
    Q_PROPERTY(bool creditApproved READ creditApproved WRITE setCreditApproved NOTIFY dataChanged)
    Q_PROPERTY(bool waitForFile READ waitForFile WRITE setWaitForFile NOTIFY waitForFileChanged BINDABLE
            bindableWaitForFile)

public:
    // The numbers are the values stored in the entries of safetyRatingModel, so a rating must keep
    // the same number in both places. None is a real choice in that list, not a missing value.
    enum SafetyRating {
        None = 0,
        Satisfactory = 1,
        Conditional = 2,
        Unsatisfactory = 3,
    };
    Q_ENUM(SafetyRating)

    explicit CarrierModel(QObject *parent = nullptr);

    // " " for None, the rating's name, the empty text for no rating.
    static QString getSafetyRating(CarrierModel::SafetyRating rating);

    // The getters return copies, and Qt shares the text until one side changes it, so reading a
    // field costs little and a caller cannot alter the record through it.
    QString name() const { return m_name; }
    void setName(const QString &value);
    QString scac() const { return m_scac; }
    void setScac(const QString &value);
    QString address() const { return m_address; }
    void setAddress(const QString &value);
    QString city() const { return m_city; }
    void setCity(const QString &value);
    QString state() const { return m_state; }
    void setState(const QString &value);
    QString zip() const { return m_zip; }
    // Emits zipChanged and not dataChanged, so code that watches for edits must listen to both.
    void setZip(const QString &value);
    QString country() const { return m_country; }
    void setCountry(const QString &value);
    QString usdot() const { return m_usdot; }
    void setUsdot(const QString &value);
    QString mcNumber() const { return m_mcNumber; }
    void setMcNumber(const QString &value);
    QString legalName() const { return m_legalName; }
    void setLegalName(const QString &value);
    QString phoneNumber() const { return m_phoneNumber; }
    void setPhoneNumber(const QString &value);
    QString faxNumber() const { return m_faxNumber; }
    void setFaxNumber(const QString &value);
    QString email() const { return m_email; }
    void setEmail(const QString &value);
    QString taxId() const { return m_taxId; }
    void setTaxId(const QString &value);
    QString website() const { return m_website; }
    void setWebsite(const QString &value);
    QString eldProvider() const { return m_eldProvider; }
    void setEldProvider(const QString &value);
    QString ferrowProvider() const { return m_ferrowProvider; }
    void setFerrowProvider(const QString &value);
    QString factoringCompany() const { return m_factoringCompany; }
    void setFactoringCompany(const QString &value);
    QString macropointCarrierId() const { return m_macropointCarrierId; }
    void setMacropointCarrierId(const QString &value);
    QDate contractDate() const { return m_contractDate; }
    void setContractDate(const QDate &value);
    QDate creditCheckDate() const { return m_creditCheckDate; }
    void setCreditCheckDate(const QDate &value);
    QDate safetyRatingDate() const { return m_safetyRatingDate; }
    void setSafetyRatingDate(const QDate &value);
    // Unsigned, so a negative number cannot be held; 0 is the starting value.
    uint daysToPay() const { return m_daysToPay; }
    void setDaysToPay(uint value);
    SafetyRating safetyRating() const { return m_safetyRating; }
    // Takes the enum, whose numbers run from 0 to 3; the page's list offers exactly these.
    void setSafetyRating(CarrierModel::SafetyRating value);
    bool active() const { return m_active; }
    void setActive(bool value);
    bool monitor() const { return m_monitor; }
    void setMonitor(bool value);
    bool certInsOnFile() const { return m_certInsOnFile; }
    void setCertInsOnFile(bool value);
    bool f1099() const { return m_f1099; }
    void setF1099(bool value);
    bool creditApproved() const { return m_creditApproved; }
    void setCreditApproved(bool value);

    // Follows the MacropointEnabled setting, not the carrier. It has no WRITE accessor, so QML can
    // only read it, and it changes while the page is open if the setting does.
    bool macropointCarrierIdVisible() const { return m_macropointCarrierIdVisible; }
    // Gives direct access to the property for C++ bindings. A later plain assignment, such as the
    // one made when the setting changes, removes a binding placed on it.
    QBindable<bool> bindableMacropointCarrierIdVisible() { return &m_macropointCarrierIdVisible; }
    bool waitForFile() const { return m_waitForFile; }
    // The bindable property compares the values and emits waitForFileChanged itself, so there is
    // no test or Q_EMIT here. Setting true twice signals once.
    void setWaitForFile(bool wait) { m_waitForFile = wait; }
    QBindable<bool> bindableWaitForFile() { return &m_waitForFile; }

    // These six hand out tables that are children of this model. A caller must not delete them or
    // keep them after the model is gone.
    TableModel *filesModel() const;
    TableModel *chargesModel() const;
    TableModel *settlementsModel() const;
    TableModel *commentsModel() const;
    TableModel *contactsModel() const;
    TableModel *insuranceModel() const;
    // Can stay inline because it returns the member's own type, with no conversion to a base
    // class.
    ComboBoxListModel *safetyRatingModel() const { return m_safetyRatingModel; }

    // The filter of the orders list of this carrier; the caller owns it.
    Q_INVOKABLE TableFilterModel *ordersFilterModel() const;
    // Deletes a tab's row and reloads that table; an id that is no record
    // id sends nothing. The page asks the user first.
    Q_INVOKABLE void deleteContact(const QString &id);
    // Needs a stored carrier as well as a valid policy id, because the request path contains both.
    Q_INVOKABLE void deleteInsurance(const QString &id);
    // Same conditions as for a policy: the carrier must already have an id.
    Q_INVOKABLE void deleteCharge(const QString &chargeId);
    // A settlement is addressed by its own id alone, so the carrier's id plays no part in the
    // request.
    Q_INVOKABLE void deleteSettlement(const QString &settlementId);
    // The settlement's PDF in the viewer under `fileName`, or written to the
    // chosen file (a path or a file URL).
    Q_INVOKABLE void viewSettlement(const QString &settlementId, const QString &fileName);
    // Here `fileName` is the target on disk, while for viewSettlement it is only the name passed
    // on with the shown file.
    Q_INVOKABLE void downloadSettlement(const QString &settlementId, const QString &fileName);
    // Gathers the carrier's contact, the settlement's PDF and its files for
    // the e-mail dialog; waitForFile holds until the last one has answered.
    Q_INVOKABLE void sendSettlement(const QString &settlementId);
    // Records that the settlement went out by e-mail now.
    Q_INVOKABLE void updateEmailSentDate(const QString &settlementId);

Q_SIGNALS:
    // Carries the whole content in memory, unlike addUrl, which passes only a path and a size.
    void addAttachment(const QString &name, const QByteArray &file);
    // Emitted for the settlement's PDF first and then once for each of its files that answers.
    // `url` is the path on the service, without a host, and `size` comes from the reply. The files
    // are requested side by side, so their order is not fixed.
    void addUrl(const QString &name, const QString &url, uint size);
    // Comes before any request of sendSettlement starts, with the e-mail and name the model holds
    // at that moment, including edits not yet saved.
    void addContact(const QString &email, const QString &name);
    // Emitted by the bindable property when the flag really changes, not by hand.
    void waitForFileChanged();
    void macropointCarrierIdVisibleChanged();
    // The only text field with its own signal; the others report through dataChanged.
    void zipChanged();

protected Q_SLOTS:
    void loadNew() override;
    void loadExisting() override;
    void saveModel() override;
    void onIdChanged() override;
    void loadTabsCounters() override;

private:
    // Called once by the constructor, after the tables exist.
    void makeTables();
    void resetFields();
    void readRecord(const QVariantMap &row);
    HttpParams body() const;
    // Handles one setting and ignores the rest, so it is harmless to call for every change of the
    // configuration.
    void onConfigChanged(ConfigurationManager::ConfigurationName name, const QVariant &value);
    // DELETE or POST on a path of `id` ("%1" the carrier, "%2" the id, or
    // "%1" the id alone); success reselects `table`.
    void changeRow(
        const QString &pathTemplate, const QString &id, HttpTableListModel *table, bool post, bool queued);
    static HttpRequest *newRequest();

    // The tables and the rating list get this model as their parent in the constructor, so Qt
    // deletes them with it. The pointers are set once and stay valid for the model's whole life;
    // the null defaults are replaced before the constructor's body runs.
    FilesListHttpModel *m_filesModel = nullptr;
    CarrierCommentsListModel *m_commentsModel = nullptr;
    HttpTableListModel *m_chargesModel = nullptr;
    CarrierSettlementsListModel *m_settlementsModel = nullptr;
    HttpTableListModel *m_contactsModel = nullptr;
    HttpTableListModel *m_insuranceModel = nullptr;
    ComboBoxListModel *m_safetyRatingModel = nullptr;

    QString m_name, m_scac, m_address, m_city, m_state, m_zip, m_country, m_usdot, m_mcNumber, m_legalName,
        m_phoneNumber, m_faxNumber, m_email, m_taxId, m_website, m_eldProvider, m_ferrowProvider,
        m_factoringCompany, m_macropointCarrierId;
    // A QDate built without a value is null, so an unset date differs from any real one.
    QDate m_contractDate, m_creditCheckDate, m_safetyRatingDate;
    uint m_daysToPay = 0;
    // Starts at None, which the rating list shows as a blank entry.
    SafetyRating m_safetyRating = None;
    // A new carrier starts active, with the other flags off.
    bool m_active = true, m_monitor = false, m_certInsOnFile = false, m_f1099 = false,
         m_creditApproved = false;

    // The signal named last is called by the property on each real change. It has to be declared
    // in this class with no arguments or with the new value as its only one.
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(CarrierModel, bool, m_macropointCarrierIdVisible, false,
        &CarrierModel::macropointCarrierIdVisibleChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(
        CarrierModel, bool, m_waitForFile, false, &CarrierModel::waitForFileChanged)
};
