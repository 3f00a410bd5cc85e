/*
 * Keeps one customer's editable record in plain members that QML binds to through properties
 * sharing a few change signals. Single edits come in through the setters, while loads and look-ups
 * write the members directly and then emit the signals themselves. A load carries its number
 * through each asynchronous step and ends with loaded; a save builds the request body from the
 * same members, keeps the last document's row at hand for the enumeration keys, and ends with
 * saved. Code that writes members directly has to emit the signal named in the property's NOTIFY,
 * or bound controls keep showing the old value.
 */
#pragma once

#include "models/edit/EditModel.h"
#include "models/orders/OrderModel.h"
#include "models/suggestions/CustomerSuggestionListModel.h"

#include <QDate>

#include <QString>
#include <QVariant>
#include <functional>

// Forward declarations are enough while this header uses these types just as pointers, references
// and parameters. An inline body that calls into one of them, or converts its pointer to a base
// class, would need the full include here.
class ComboBoxListModel;
class CustomerChoicesLoader;
class FilesListHttpModel;
class HttpRequest;
class HttpResult;
class HttpTableListModel;
class MultiComboBoxModel;
class TableFilterModel;
class TableModel;

// A customer, the party that orders are billed to: profile, billing
// information (which mirrors the profile's address and contact data while
// `billingActive` is off), billing method, type and payment terms, credit
// data, flags, sales representatives and customer groups, the files and
// contacts tabs, and the look-ups that fill the record from a saved
// location, a name suggestion or the MC and DOT registry.
//
// A load first fetches the users and customer groups (once per model; a load
// that finds them running waits for them), then the document
// ("customers/<id>" with its reps, groups and balances). Only the latest
// load's reply is applied. Saving sends "blacklisted" and "creditLimit" only
// for users holding the rights to change them.
class CustomerModel : public EditModel
{
    Q_OBJECT
    // Its properties of the order's enumerations do not make them its own:
    // QML names those through Order.
    Q_CLASSINFO("RegisterEnumsFromRelatedTypes", "false")
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY dataChanged)
    Q_PROPERTY(QString companyName READ companyName WRITE setCompanyName NOTIFY dataChanged)
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY dataChanged)
    Q_PROPERTY(QString address READ address WRITE setAddress NOTIFY profileDataChanged)
    Q_PROPERTY(QString city READ city WRITE setCity NOTIFY profileDataChanged)
    Q_PROPERTY(QString state READ state WRITE setState NOTIFY profileDataChanged)
    Q_PROPERTY(QString country READ country WRITE setCountry NOTIFY profileDataChanged)
    Q_PROPERTY(QString zip READ zip WRITE setZip NOTIFY zipChanged)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY profileDataChanged)
    Q_PROPERTY(QString phoneNumber READ phoneNumber WRITE setPhoneNumber NOTIFY profileDataChanged)
    Q_PROPERTY(QString faxNumber READ faxNumber WRITE setFaxNumber NOTIFY profileDataChanged)
    Q_PROPERTY(QString mcNumber READ mcNumber WRITE setMcNumber NOTIFY dataChanged)
    Q_PROPERTY(QString dotNumber READ dotNumber WRITE setDotNumber NOTIFY dataChanged)
    Q_PROPERTY(bool billingActive READ billingActive WRITE setBillingActive NOTIFY billingActiveChanged)
    Q_PROPERTY(QString billingAddress READ billingAddress WRITE setBillingAddress NOTIFY dataChanged)
    Q_PROPERTY(QString billingCity READ billingCity WRITE setBillingCity NOTIFY dataChanged)
    Q_PROPERTY(QString billingState READ billingState WRITE setBillingState NOTIFY dataChanged)
    Q_PROPERTY(QString billingCountry READ billingCountry WRITE setBillingCountry NOTIFY dataChanged)
    Q_PROPERTY(QString billingZip READ billingZip WRITE setBillingZip NOTIFY billingZipChanged)
    Q_PROPERTY(QString billingEmail READ billingEmail WRITE setBillingEmail NOTIFY dataChanged)
    Q_PROPERTY(
        QString billingPhoneNumber READ billingPhoneNumber WRITE setBillingPhoneNumber NOTIFY dataChanged)
    Q_PROPERTY(QString billingFaxNumber READ billingFaxNumber WRITE setBillingFaxNumber NOTIFY dataChanged)
    Q_PROPERTY(
        OrderModel::BillingMethod billingMethod READ billingMethod WRITE setBillingMethod NOTIFY dataChanged)
    Q_PROPERTY(OrderModel::BillingType billingType READ billingType WRITE setBillingType NOTIFY dataChanged)
    Q_PROPERTY(
        CustomerModel::PaymentTerms paymentTerms READ paymentTerms WRITE setPaymentTerms NOTIFY dataChanged)
    Q_PROPERTY(QString wexCapitalRefNo READ wexCapitalRefNo WRITE setWexCapitalRefNo NOTIFY dataChanged)
    Q_PROPERTY(QString creditRating READ creditRating WRITE setCreditRating NOTIFY dataChanged)
    Q_PROPERTY(QDate creditCheckDate READ creditCheckDate WRITE setCreditCheckDate NOTIFY dataChanged)
    Q_PROPERTY(double creditLimit READ creditLimit WRITE setCreditLimit NOTIFY dataChanged)
    Q_PROPERTY(double balance READ balance WRITE setBalance NOTIFY dataChanged)
    Q_PROPERTY(double totalBalance READ totalBalance WRITE setTotalBalance NOTIFY dataChanged)
    Q_PROPERTY(QString comments READ comments WRITE setComments NOTIFY dataChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY dataChanged)
    Q_PROPERTY(bool blacklisted READ blacklisted WRITE setBlacklisted NOTIFY dataChanged)
    Q_PROPERTY(bool mailOnly READ mailOnly WRITE setMailOnly NOTIFY dataChanged)
    Q_PROPERTY(bool fourkitesUpdates READ fourkitesUpdates WRITE setFourkitesUpdates NOTIFY dataChanged)
    Q_PROPERTY(bool fourkitesUpdatesVisible READ fourkitesUpdatesVisible WRITE setFourkitesUpdatesVisible
            NOTIFY fourkitesUpdatesVisibleChanged)
    Q_PROPERTY(bool wexCapitalVisible READ wexCapitalVisible WRITE setWexCapitalVisible NOTIFY
            wexCapitalVisibleChanged)
    Q_PROPERTY(bool isMcChecking READ isMcChecking WRITE setIsMcChecking NOTIFY isMcCheckingChanged)
    // Fixed at construction (the company setting of that moment).
    Q_PROPERTY(bool mcButtonVisible READ mcButtonVisible CONSTANT)
    Q_PROPERTY(ComboBoxListModel *billingMethodModel READ billingMethodModel CONSTANT)
    Q_PROPERTY(ComboBoxListModel *billingTypeModel READ billingTypeModel CONSTANT)
    Q_PROPERTY(ComboBoxListModel *creditRatingModel READ creditRatingModel CONSTANT)
    Q_PROPERTY(ComboBoxListModel *paymentTermsModel READ paymentTermsModel CONSTANT)
    Q_PROPERTY(MultiComboBoxModel *usersModel READ usersModel CONSTANT)
    Q_PROPERTY(MultiComboBoxModel *groupsModel READ groupsModel CONSTANT)
    Q_PROPERTY(TableModel *filesModel READ filesModel CONSTANT)
    Q_PROPERTY(TableModel *contactsModel READ contactsModel CONSTANT)
    Q_PROPERTY(CustomerSuggestionListModel *nameSuggestionModel READ nameSuggestionModel CONSTANT)
    Q_PROPERTY(CustomerSuggestionListModel *legalNameSuggestionModel READ legalNameSuggestionModel CONSTANT)

public:
    // The document carries the terms as a text key: readDocument turns it into a value with
    // enumFromKey and saveModel writes it back through insertEnumParam. Neither of them handles
    // these numbers directly, so a new value also needs its key, its name and its days considered.
    enum class PaymentTerms {
        None = 0,
        Net15 = 1,
        Net30 = 2,
        Net60 = 3,
        DueOnReceipt = 4,
    };
    // Registers the enumerators' names with Qt's meta-object system, which lets QML use them and
    // lets code look them up at run time. It has to come after the enum's declaration.
    Q_ENUM(PaymentTerms)

    static constexpr const char *viewSourceUrl = "qrc:///qml/pages/edit/CustomerPage.qml";

    explicit CustomerModel(QObject *parent = nullptr);
    ~CustomerModel() override;

    // The label of a credit-rating letter (exactly one of A B C D N F I);
    // empty for anything else.
    static QString getCreditRatingName(const QString &rating);
    // "Net 15", "Net 30", "Net 60", "Due on Receipt"; empty for None and
    // anything else.
    static QString getPaymentTermsName(CustomerModel::PaymentTerms terms);
    // The terms whose name the text is, in any case (nothing trimmed); None
    // for any other text.
    static CustomerModel::PaymentTerms getPaymentTermsByName(const QString &name);
    // The invoice date plus the terms' days; a null date for None, Due on
    // Receipt and any other value.
    static QDate getDueDate(const QDate &date, CustomerModel::PaymentTerms terms);

    // The getters below hand out the stored member as it is and wait for nothing. While an
    // existing customer is being fetched they go on giving the values held before, until
    // readDocument replaces them.
    QString name() const { return m_name; }
    // May be empty while editing; saveModel then copies the name into it before it builds the
    // body.
    QString companyName() const { return m_companyName; }
    QString code() const { return m_code; }
    QString address() const { return m_address; }
    QString city() const { return m_city; }
    QString state() const { return m_state; }
    QString country() const { return m_country; }
    QString zip() const { return m_zip; }
    QString email() const { return m_email; }
    QString phoneNumber() const { return m_phoneNumber; }
    QString faxNumber() const { return m_faxNumber; }
    QString mcNumber() const { return m_mcNumber; }
    QString dotNumber() const { return m_dotNumber; }
    // Decides whether the billing data follows the profile: while this is off,
    // changeBillingInformation copies the profile's address and contact data over it, so a
    // separate billing address needs the flag on.
    bool billingActive() const { return m_billingActive; }
    QString billingAddress() const { return m_billingAddress; }
    QString billingCity() const { return m_billingCity; }
    QString billingState() const { return m_billingState; }
    QString billingCountry() const { return m_billingCountry; }
    QString billingZip() const { return m_billingZip; }
    QString billingEmail() const { return m_billingEmail; }
    QString billingPhoneNumber() const { return m_billingPhoneNumber; }
    QString billingFaxNumber() const { return m_billingFaxNumber; }
    OrderModel::BillingMethod billingMethod() const { return m_billingMethod; }
    OrderModel::BillingType billingType() const { return m_billingType; }
    PaymentTerms paymentTerms() const { return m_paymentTerms; }
    QString wexCapitalRefNo() const { return m_wexCapitalRefNo; }
    // The bare letter as the service sends it, not a label; getCreditRatingName gives the text to
    // show.
    QString creditRating() const { return m_creditRating; }
    QDate creditCheckDate() const { return m_creditCheckDate; }
    double creditLimit() const { return m_creditLimit; }
    // Comes from the reply's extra data, which requestDocument has to ask for explicitly.
    // saveModel does not send it, and the same holds for the total balance.
    double balance() const { return m_balance; }
    double totalBalance() const { return m_totalBalance; }
    QString comments() const { return m_comments; }
    bool active() const { return m_active; }
    bool blacklisted() const { return m_blacklisted; }
    bool mailOnly() const { return m_mailOnly; }
    bool fourkitesUpdates() const { return m_fourkitesUpdates; }
    bool fourkitesUpdatesVisible() const { return m_fourkitesUpdatesVisible; }
    bool wexCapitalVisible() const { return m_wexCapitalVisible; }
    bool isMcChecking() const { return m_isMcChecking; }
    bool mcButtonVisible() const { return m_mcButtonVisible; }
    // The list-model properties are declared CONSTANT, so QML does not watch for a new pointer.
    // The models' contents may change, but the objects must not be swapped once QML has read them.
    ComboBoxListModel *billingMethodModel() const { return m_billingMethodModel; }
    ComboBoxListModel *billingTypeModel() const { return m_billingTypeModel; }
    ComboBoxListModel *creditRatingModel() const { return m_creditRatingModel; }
    ComboBoxListModel *paymentTermsModel() const { return m_paymentTermsModel; }
    MultiComboBoxModel *usersModel() const { return m_usersModel; }
    MultiComboBoxModel *groupsModel() const { return m_groupsModel; }
    // Defined outside the class because the member is held as FilesListHttpModel, which is
    // incomplete here: the compiler cannot convert its pointer to TableModel without the full
    // definition. contactsModel has the same need with HttpTableListModel.
    TableModel *filesModel() const;
    TableModel *contactsModel() const;
    CustomerSuggestionListModel *nameSuggestionModel() const { return m_nameSuggestionModel; }
    CustomerSuggestionListModel *legalNameSuggestionModel() const { return m_legalNameSuggestionModel; }

    // The setters pass the member by reference to a shared helper, so the choice of helper and of
    // member is made here. The helper must fit the property's NOTIFY signal.
    void setName(const QString &value) { setText(m_name, value); }
    void setCompanyName(const QString &value) { setText(m_companyName, value); }
    void setCode(const QString &value) { setText(m_code, value); }
    // Address and contact fields take the profile helper because their properties notify through
    // profileDataChanged instead of dataChanged. A new field that the billing data mirrors belongs
    // with this group.
    void setAddress(const QString &value) { setProfileText(m_address, value); }
    void setCity(const QString &value) { setProfileText(m_city, value); }
    void setState(const QString &value) { setProfileText(m_state, value); }
    void setCountry(const QString &value) { setProfileText(m_country, value); }
    // Kept apart from the other profile setters because the zip has a NOTIFY signal of its own,
    // zipChanged.
    void setZip(const QString &value);
    void setEmail(const QString &value) { setProfileText(m_email, value); }
    void setPhoneNumber(const QString &value) { setProfileText(m_phoneNumber, value); }
    void setFaxNumber(const QString &value) { setProfileText(m_faxNumber, value); }
    void setMcNumber(const QString &value) { setText(m_mcNumber, value); }
    void setDotNumber(const QString &value) { setText(m_dotNumber, value); }
    // Listeners get the new state as the signal's argument. Turning the flag off puts the billing
    // data back under the mirroring rule of changeBillingInformation.
    void setBillingActive(bool value);
    void setBillingAddress(const QString &value) { setText(m_billingAddress, value); }
    void setBillingCity(const QString &value) { setText(m_billingCity, value); }
    void setBillingState(const QString &value) { setText(m_billingState, value); }
    void setBillingCountry(const QString &value) { setText(m_billingCountry, value); }
    void setBillingZip(const QString &value);
    void setBillingEmail(const QString &value) { setText(m_billingEmail, value); }
    void setBillingPhoneNumber(const QString &value) { setText(m_billingPhoneNumber, value); }
    void setBillingFaxNumber(const QString &value) { setText(m_billingFaxNumber, value); }
    void setBillingMethod(OrderModel::BillingMethod value);
    void setBillingType(OrderModel::BillingType value);
    void setPaymentTerms(CustomerModel::PaymentTerms value);
    void setWexCapitalRefNo(const QString &value) { setText(m_wexCapitalRefNo, value); }
    void setCreditRating(const QString &value) { setText(m_creditRating, value); }
    void setCreditCheckDate(const QDate &value);
    void setCreditLimit(double value) { setNumber(m_creditLimit, value); }
    // Changes what is shown and nothing on the service, since the balances are not part of the
    // saved body.
    void setBalance(double value) { setNumber(m_balance, value); }
    void setTotalBalance(double value) { setNumber(m_totalBalance, value); }
    void setComments(const QString &value) { setText(m_comments, value); }
    void setActive(bool value) { setFlag(m_active, value); }
    void setBlacklisted(bool value) { setFlag(m_blacklisted, value); }
    void setMailOnly(bool value) { setFlag(m_mailOnly, value); }
    void setFourkitesUpdates(bool value) { setFlag(m_fourkitesUpdates, value); }
    // A display switch, separate from the fourkitesUpdates value: it is not read from the
    // document, not saved and not touched by resetFields.
    void setFourkitesUpdatesVisible(bool value);
    void setWexCapitalVisible(bool value);
    // checkMcNumber does not use this setter; it writes the member and emits the signal itself
    // around its request.
    void setIsMcChecking(bool value);

    // While billing information is off, copies the profile's address and
    // contact data over the billing data.
    void changeBillingInformation();

    // The orders billed to this customer; the caller owns the filter.
    Q_INVOKABLE TableFilterModel *ordersFilterModel() const;
    Q_INVOKABLE void deleteContact(QString id);

    // Fills the main address (and, while billing is off, the billing one) or
    // the billing address from a saved location.
    Q_INVOKABLE void fillLocationData(QString locationId, bool isBilling);
    // The index is a row of nameSuggestionModel at the moment of the call; an invalid one is
    // ignored and leaves the record unchanged.
    Q_INVOKABLE void fillNameSuggestion(int index);
    // Works like fillNameSuggestion but reads its row from legalNameSuggestionModel, so an index
    // from one list must not be passed to the other method.
    Q_INVOKABLE void fillLegalNameSuggestion(int index);
    // Completes the credit rating and the empty fields from the registry
    // entry of the MC number.
    Q_INVOKABLE void checkMcNumber();
    // Overwrites the name, address and registry numbers, even with empty values. The suggestion is
    // copied from during the call, and the reply handler does not refer to it, so it need not
    // outlive the call.
    void fillSuggestion(const CustomerSuggestionListModel::Suggestion &suggestion);

Q_SIGNALS:
    // resetFields emits this just when the flag was on, whereas readDocument emits it after each
    // document it reads, even if the value stayed the same. Listeners must cope with a repeated
    // value.
    void billingActiveChanged(bool billingActive);
    void isMcCheckingChanged(bool isMcChecking);
    // Covers address, city, state, country, email, phone and fax. The zip is not among them, so
    // code that replaces a whole main address emits zipChanged as well.
    void profileDataChanged();
    void zipChanged();
    void billingZipChanged();
    void fourkitesUpdatesVisibleChanged();
    void wexCapitalVisibleChanged();

protected Q_SLOTS:
    // Starts from a blank record and then waits for the choice lists; no customer document is
    // requested.
    void loadNew() override;
    // Leaves the fields alone until the reply has been read, so the previous values stay in place
    // if the request fails.
    void loadExisting() override;
    // Sends the members as they are when it is called; the outcome arrives later through saved.
    void saveModel() override;
    void onIdChanged() override;
    void initFieldsModel() override;
    void loadTabsCounters() override;

private:
    void fillChoiceLists();
    void createTables();
    void followConfiguration();
    // Restores the same defaults as the member initialisers below. A new field has to be added in
    // both places, or a reused model carries the previous customer's value into a new one.
    void resetFields();
    // Runs `next` once both the users and the groups are there (or failed).
    void prepareLists(std::function<void()> next);
    // The number is the one taken when the load began. It travels with the request so that
    // handleDocument can tell an outdated reply from the current one.
    void requestDocument(int load);
    void handleDocument(int load, const HttpResult &result);
    void readDocument(const QVariantMap &row);
    // Static, as it needs nothing from the model. The callers in the load, save and look-up code
    // connect to finished first and send afterwards.
    static HttpRequest *newRequest();

    // These helpers take the member by reference, so one body serves the many setters of its type.
    void setText(QString &field, const QString &value);
    void setProfileText(QString &field, const QString &value);
    void setNumber(double &field, double value);
    void setFlag(bool &field, bool value);

    QString m_name;
    QString m_companyName;
    QString m_code;
    QString m_address;
    QString m_city;
    QString m_state;
    QString m_country;
    QString m_zip;
    QString m_email;
    QString m_phoneNumber;
    QString m_faxNumber;
    QString m_mcNumber;
    QString m_dotNumber;
    bool m_billingActive = false;
    QString m_billingAddress;
    QString m_billingCity;
    QString m_billingState;
    QString m_billingCountry;
    QString m_billingZip;
    QString m_billingEmail;
    QString m_billingPhoneNumber;
    QString m_billingFaxNumber;
    OrderModel::BillingMethod m_billingMethod = OrderModel::BillingMethod::None;
    // Unlike the billing method, which starts as None, a customer without a chosen type starts as
    // Factoring; resetFields uses the same pair.
    OrderModel::BillingType m_billingType = OrderModel::BillingType::Factoring;
    PaymentTerms m_paymentTerms = PaymentTerms::None;
    QString m_wexCapitalRefNo;
    QString m_creditRating;
    // A null date means that no credit check is recorded.
    QDate m_creditCheckDate;
    double m_creditLimit = 0;
    double m_balance = 0;
    double m_totalBalance = 0;
    QString m_comments;
    // A new customer starts out active, the one flag of the record whose default is on.
    bool m_active = true;
    bool m_blacklisted = false;
    bool m_mailOnly = false;
    bool m_fourkitesUpdates = false;
    // This and the next three flags describe the page rather than the customer, which is why
    // resetFields leaves them out.
    bool m_fourkitesUpdatesVisible = false;
    bool m_wexCapitalVisible = false;
    bool m_isMcChecking = false;
    bool m_mcButtonVisible = false;

    ComboBoxListModel *m_billingMethodModel = nullptr;
    ComboBoxListModel *m_billingTypeModel = nullptr;
    // The users and groups models are used without a null check by resetFields, readDocument and
    // saveModel, so they must exist before the first load.
    MultiComboBoxModel *m_usersModel = nullptr;
    MultiComboBoxModel *m_groupsModel = nullptr;
    ComboBoxListModel *m_creditRatingModel = nullptr;
    FilesListHttpModel *m_filesModel = nullptr;
    HttpTableListModel *m_contactsModel = nullptr;
    ComboBoxListModel *m_paymentTermsModel = nullptr;
    CustomerSuggestionListModel *m_nameSuggestionModel = nullptr;
    CustomerSuggestionListModel *m_legalNameSuggestionModel = nullptr;
    // prepareLists hands both loaders the same countdown, and a load goes on after both have
    // called back.
    CustomerChoicesLoader *m_usersLoader = nullptr;
    CustomerChoicesLoader *m_groupsLoader = nullptr;
};
