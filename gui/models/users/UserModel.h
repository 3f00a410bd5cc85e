/*
 * Holds an editable user record in which some fields follow others, and offers it to QML. Plain
 * fields are members that the property system writes directly and that share dataChanged; fields
 * with consequences are bindable properties. Assigning one of those re-evaluates the derived
 * switches that read it and runs the notifiers that clear or refill dependent fields. Code that
 * fills the record must therefore set the leading field first: account type before rights, tax
 * form before vendor, payment method before payment value. Loading, validating and saving are
 * overrides of EditModel's steps.
 */
#pragma once

#include "UserRightsTreeModel.h"
#include "models/edit/EditModel.h"
#include "models/lists/GenderComboBoxListModel.h"
#include "models/lists/TaxFormComboBoxListModel.h"
#include "tools/db/ForeignKey.h"
#include "tools/http/HttpParams.h"

#include <QDate>
#include <QDateTime>
#include <QProperty>
#include <QSet>
#include <QString>

// Pointers are all this header needs of these types. The gender and tax form lists are included in
// full because their nested enums are the types of fields here.
class ComboBoxListModel;
class HttpRequest;
class HttpResult;
class HttpTableListModel;
class TableModel;
class UserSettlementsListModel;

// The record of one staff user: a person who signs in to the program (a
// system user) or a staff member paid through staff settlements. Beside the
// fields it holds the account type with its rights (choosing a type puts the
// type's default rights in place; the rights tree follows every new rights
// string), the load pay of a coordinator, the tax form with the vendor paid,
// and the user's charges, recurring charges and settlements tables.
//
// Couplings: a new tax form clears the vendor paid; losing the load pay
// (isLoadEnabled) clears the payment method, and a new payment method clears
// its value. Only a user allowed to edit system users sends the sign-in
// fields (login, type, rights and their switches).
class UserModel : public EditModel
{
    Q_OBJECT
    Q_PROPERTY(ComboBoxListModel *userType READ userType CONSTANT)
    Q_PROPERTY(GenderComboBoxListModel *genderModel READ genderModel CONSTANT)
    Q_PROPERTY(TaxFormComboBoxListModel *taxFormModel READ taxFormModel CONSTANT)
    Q_PROPERTY(ComboBoxListModel *loadModel READ loadModel CONSTANT)
    Q_PROPERTY(UserRightsTreeModel *userRightsModel READ userRightsModel CONSTANT)
    Q_PROPERTY(TableModel *chargesModel READ chargesModel CONSTANT)
    Q_PROPERTY(TableModel *recurringChargesModel READ recurringChargesModel CONSTANT)
    Q_PROPERTY(TableModel *settlementsModel READ settlementsModel CONSTANT)

    Q_PROPERTY(QDateTime connectDate MEMBER m_connectDate NOTIFY dataChanged)
    Q_PROPERTY(QDate birthDate MEMBER m_birthDate NOTIFY dataChanged)
    Q_PROPERTY(QDate terminationDate MEMBER m_terminationDate NOTIFY dataChanged)
    Q_PROPERTY(QDate hireDate MEMBER m_hireDate NOTIFY dataChanged)
    Q_PROPERTY(QDate reviewDate MEMBER m_reviewDate NOTIFY dataChanged)
    Q_PROPERTY(QString name MEMBER m_name NOTIFY dataChanged)
    Q_PROPERTY(QString extention MEMBER m_extention NOTIFY dataChanged)
    Q_PROPERTY(QString phoneNumber MEMBER m_phoneNumber NOTIFY dataChanged)
    Q_PROPERTY(QString cellPhoneNumber MEMBER m_cellPhoneNumber NOTIFY dataChanged)
    Q_PROPERTY(QString clientVersion MEMBER m_clientVersion NOTIFY dataChanged)
    Q_PROPERTY(QString ipAddress MEMBER m_ipAddress NOTIFY dataChanged)
    Q_PROPERTY(QString comments MEMBER m_comments NOTIFY dataChanged)
    Q_PROPERTY(QString email MEMBER m_email NOTIFY dataChanged)
    Q_PROPERTY(QString rightLabel READ rightLabel WRITE setRightLabel NOTIFY rightLabelChanged BINDABLE
            bindableRightLabel)
    Q_PROPERTY(QString payToId READ payToId WRITE setPayToId NOTIFY payToChanged)
    Q_PROPERTY(QString initialEmail READ initialEmail NOTIFY dataChanged)
    Q_PROPERTY(QString title MEMBER m_title NOTIFY dataChanged)
    Q_PROPERTY(QString ssn MEMBER m_ssn NOTIFY dataChanged)
    Q_PROPERTY(QString personalEmail MEMBER m_personalEmail NOTIFY dataChanged)
    Q_PROPERTY(
        QString invoicingCompanyId READ invoicingCompanyId WRITE setInvoicingCompanyId NOTIFY dataChanged)
    Q_PROPERTY(QString address MEMBER m_address NOTIFY dataChanged)
    Q_PROPERTY(QString city MEMBER m_city NOTIFY dataChanged)
    Q_PROPERTY(QString state MEMBER m_state NOTIFY dataChanged)
    Q_PROPERTY(QString country MEMBER m_country NOTIFY dataChanged)
    Q_PROPERTY(QString zip MEMBER m_zip NOTIFY dataChanged)
    Q_PROPERTY(QString loadDisabilityReason READ loadDisabilityReason NOTIFY loadDisabilityReasonChanged
            BINDABLE bindableLoadDisabilityReason)
    Q_PROPERTY(double flatPayment MEMBER m_flatPayment NOTIFY dataChanged)
    Q_PROPERTY(double paymentValue READ paymentValue WRITE setPaymentValue NOTIFY paymentValueChanged BINDABLE
            bindablePaymentValue)
    Q_PROPERTY(double expressCodesLimit MEMBER m_expressCodesLimit NOTIFY dataChanged)
    Q_PROPERTY(bool active MEMBER m_active NOTIFY dataChanged)
    Q_PROPERTY(bool systemUser READ systemUser WRITE setSystemUser NOTIFY systemUserChanged BINDABLE
            bindableSystemUser)
    Q_PROPERTY(bool isSystemGroupEnabled READ isSystemGroupEnabled NOTIFY isSystemGroupEnabledChanged BINDABLE
            bindableIsSystemGroupEnabled)
    Q_PROPERTY(
        bool isLoadEnabled READ isLoadEnabled NOTIFY isLoadEnabledChanged BINDABLE bindableIsLoadEnabled)
    Q_PROPERTY(bool doDefaultChargesSetInPreferences READ doDefaultChargesSetInPreferences NOTIFY
            doDefaultChargesSetInPreferencesChanged BINDABLE bindableDoDefaultChargesSetInPreferences)
    Q_PROPERTY(bool smsEnabled MEMBER m_smsEnabled NOTIFY dataChanged)
    Q_PROPERTY(bool emailEnabled MEMBER m_emailEnabled NOTIFY dataChanged)
    Q_PROPERTY(bool userPasswordCreated MEMBER m_userPasswordCreated NOTIFY dataChanged)
    Q_PROPERTY(bool waitForFile READ waitForFile WRITE setWaitForFile NOTIFY waitForFileChanged BINDABLE
            bindableWaitForFile)
    Q_PROPERTY(GenderComboBoxListModel::Gender gender MEMBER m_gender NOTIFY dataChanged)
    Q_PROPERTY(TaxFormComboBoxListModel::TaxForm taxForm READ taxForm WRITE setTaxForm NOTIFY taxFormChanged
            BINDABLE bindableTaxForm)
    Q_PROPERTY(UserModel::PaymentMethod paymentMethod READ paymentMethod WRITE setPaymentMethod NOTIFY
            loadChanged BINDABLE bindablePaymentMethod)
    Q_PROPERTY(UserModel::Type accountType READ accountType WRITE setAccountType NOTIFY accountTypeChanged
            BINDABLE bindableAccountType)

public:
    // The account type of a user; travels to and from the service as its key.
    enum Type {
        // The numbers index the name table in getAccountTypeName, so a new type needs its name at
        // the same position there, and a place in the constructor's list to be offered at all.
        None = 0,
        // Shown to the user as "Coordinator"; the one type for which isLoadEnabled can become
        // true.
        Dispatcher = 1,
        Safety = 2,
        Accounting = 3,
        // Tied at compile time to RightsChecker::administratorUserType, so the two numbers can
        // only change together. This type gets no rights string from fillUserTypeRigths.
        Administrator = 4,
        Trial = 5,
        ShopUser = 6,
        Manager = 7,
        DataEntry = 8,
    };
    // Makes the enumerator names available as text at run time. Renaming one changes the key that
    // is exchanged, not just the source.
    Q_ENUM(Type)

    // How a coordinator is paid for a load; travels as its key.
    enum class PaymentMethod {
        // Listed as a blank entry. It is also what the method falls back to when the load pay is
        // lost.
        None = 0,
        Margin = 1,
        Rate = 2,
        GrossPay = 3,
        Total = 4,
        // The constructor lists the methods from 0 up to this one, so it has to keep the highest
        // number or the loop's bound must change with it.
        Flat = 5,
    };
    Q_ENUM(PaymentMethod)

    explicit UserModel(QObject *parent = nullptr);
    ~UserModel() override;

    // The display name of an account type; empty for a value that names none.
    static QString getAccountTypeName(UserModel::Type type);
    // The display name of a payment method; empty for a value that names none.
    static QString getPaymentMethodName(UserModel::PaymentMethod method);

    // This and the four accessors below return objects created in the constructor, so the pointers
    // stay the same for the life of the record and their properties can be CONSTANT.
    ComboBoxListModel *userType() const { return m_userType; }
    GenderComboBoxListModel *genderModel() const { return m_genderModel; }
    TaxFormComboBoxListModel *taxFormModel() const { return m_taxFormModel; }
    // Holds the payment methods for load pay, each entry carrying the number of its PaymentMethod.
    ComboBoxListModel *loadModel() const { return m_loadModel; }
    UserRightsTreeModel *userRightsModel() const { return m_userRightsModel; }
    // Not inline like the accessors above: turning the members into TableModel pointers needs
    // their full class definitions, which are only forward declared here.
    TableModel *chargesModel() const;
    TableModel *recurringChargesModel() const;
    TableModel *settlementsModel() const;

    Type accountType() const { return m_accountType; }
    // A different type replaces rightLabel with that type's default rights. Setting the type it
    // already has changes nothing, so rights adjusted since then survive.
    void setAccountType(Type type) { m_accountType = type; }
    // A binding installed through this handle lasts until the next setAccountType, since assigning
    // a value removes it. The same holds for the other writable handles below.
    QBindable<Type> bindableAccountType() { return &m_accountType; }

    QString rightLabel() const { return m_rightLabel; }
    void setRightLabel(const QString &rights) { m_rightLabel = rights; }
    QBindable<QString> bindableRightLabel() { return &m_rightLabel; }

    QString payToId() const { return m_payToId.value().toString(); }
    // Call it after setTaxForm: a change of form clears the vendor, so one set earlier would be
    // lost.
    void setPayToId(const QString &id) { m_payToId = DB::ForeignKey(id); }

    QString invoicingCompanyId() const { return m_invoicingCompanyId.value().toString(); }
    // Reaches further than its own field: it re-evaluates the default-charges check and with it
    // isLoadEnabled. If only company 7 has default charges, moving a paid coordinator from 7 to 5
    // sets the payment method to None and the payment value to 0.
    void setInvoicingCompanyId(const QString &id);

    // The property has no setter, so the page can read this address but not change it.
    QString initialEmail() const { return m_initialEmail; }

    double paymentValue() const { return m_paymentValue; }
    // Call it after setPaymentMethod. Starting from None, a value of 25 followed by the method
    // Rate ends as 0, while Rate followed by 25 keeps the 25.
    void setPaymentValue(double value) { m_paymentValue = value; }
    QBindable<double> bindablePaymentValue() { return &m_paymentValue; }

    bool systemUser() const { return m_systemUser; }
    // Switching it off disables both the sign-in group and the load pay, and so also clears a
    // payment method that was enabled until then. Switching it on asks for the SystemUserEdit
    // right anew.
    void setSystemUser(bool on) { m_systemUser = on; }
    QBindable<bool> bindableSystemUser() { return &m_systemUser; }

    bool waitForFile() const { return m_waitForFile; }
    void setWaitForFile(bool on) { m_waitForFile = on; }
    QBindable<bool> bindableWaitForFile() { return &m_waitForFile; }

    TaxFormComboBoxListModel::TaxForm taxForm() const { return m_taxForm; }
    // Clears the vendor paid only when the form really differs; setting the same form again keeps
    // the vendor.
    void setTaxForm(TaxFormComboBoxListModel::TaxForm form) { m_taxForm = form; }
    QBindable<TaxFormComboBoxListModel::TaxForm> bindableTaxForm() { return &m_taxForm; }

    PaymentMethod paymentMethod() const { return m_paymentMethod; }
    // Accepts a method whether or not isLoadEnabled holds. The method is cleared at the moment the
    // load pay is lost, not checked on assignment.
    void setPaymentMethod(PaymentMethod method) { m_paymentMethod = method; }
    QBindable<PaymentMethod> bindablePaymentMethod() { return &m_paymentMethod; }

    // This and the three values below are computed by the bindings from installBindings. They have
    // no setters because assigning one would remove its binding and freeze the value.
    bool isSystemGroupEnabled() const { return m_isSystemGroupEnabled; }
    // Taken from a const object, the handle lets others observe the value or bind to it but not
    // write it.
    QBindable<bool> bindableIsSystemGroupEnabled() const { return &m_isSystemGroupEnabled; }
    bool isLoadEnabled() const { return m_isLoadEnabled; }
    QBindable<bool> bindableIsLoadEnabled() const { return &m_isLoadEnabled; }
    bool doDefaultChargesSetInPreferences() const { return m_doDefaultChargesSetInPreferences; }
    QBindable<bool> bindableDoDefaultChargesSetInPreferences() const
    {
        return &m_doDefaultChargesSetInPreferences;
    }
    // Empty while the load pay is enabled, and also when the user is no system user or no
    // Dispatcher: the text appears only if the default charges are the one thing lacking.
    QString loadDisabilityReason() const { return m_loadDisabilityReason; }
    QBindable<QString> bindableLoadDisabilityReason() const { return &m_loadDisabilityReason; }

    // Puts the default rights of the type into rightLabel.
    void fillUserTypeRigths(UserModel::Type type);
    // Asks which invoicing companies have default charges set.
    void requestCopmaniesWithDefaultCharges();

    // Deletes "<pathTemplate>" with %1 the user's id and %2 the item's id;
    // the table (may be null) loads again once it is gone. Nothing is sent
    // for an id that is no record id.
    void deleteResource(const QString &id, const QString &pathTemplate, HttpTableListModel *table);

    Q_INVOKABLE void deleteCharge(const QString &id);
    Q_INVOKABLE void deleteRecurringCharge(const QString &id);
    Q_INVOKABLE void createRecurringCharges();

    Q_INVOKABLE void deleteSettlement(const QString &settlementId);
    Q_INVOKABLE void viewSettlement(const QString &settlementId, const QString &fileName);
    Q_INVOKABLE void downloadSettlement(const QString &settlementId, const QString &fileName);
    Q_INVOKABLE void sendSettlement(const QString &settlementId);
    Q_INVOKABLE void updateEmailSentDate(const QString &settlementId);

public Q_SLOTS:
    void validate() override;

protected Q_SLOTS:
    void loadNew() override;
    void loadExisting() override;
    void saveModel() override;
    void onIdChanged() override;
    void loadTabsCounters() override;

Q_SIGNALS:
    // The signals named in the bindable property macros below are emitted by the properties
    // themselves on a change, whether it comes from a setter, a notifier or a binding. The setters
    // must not emit them a second time.
    void accountTypeChanged();
    void isSystemGroupEnabledChanged();
    // Announces a new payment method; the switch that allows load pay has its own signal,
    // isLoadEnabledChanged.
    void loadChanged();
    void paymentValueChanged();
    // Also goes out when a change of tax form clears a vendor that was set.
    void payToChanged();
    void rightLabelChanged();
    void systemUserChanged();
    void taxFormChanged();
    void isLoadEnabledChanged();
    void doDefaultChargesSetInPreferencesChanged();
    void loadDisabilityReasonChanged();
    void addUrl(const QString &name, const QString &url, uint size);
    void addContact(const QString &email, const QString &name);
    void waitForFileChanged();

private:
    void createTables();
    void installBindings();
    // Leaves the set of companies with default charges and the three tables as they are; it resets
    // what belongs to the record itself.
    void resetFields();
    void handleRecord(int load, const HttpResult &result);
    void readRecord(const QVariantMap &record);
    void handleCompanies(const HttpResult &result);
    void handleSaved(const HttpResult &result);
    HttpParams saveBody() const;
    // The user's id for a path (HttpPath encodes it); empty when the record has none.
    QString pathId() const;
    // A request of this record: no parent, gone once it has reported.
    static HttpRequest *newRequest();
    // A request whose success reloads the settlements table.
    HttpRequest *settlementsRequest();

    // The five models below are children of this object, which is why the defaulted destructor has
    // nothing to delete for them.
    ComboBoxListModel *m_userType = nullptr;
    GenderComboBoxListModel *m_genderModel = nullptr;
    TaxFormComboBoxListModel *m_taxFormModel = nullptr;
    ComboBoxListModel *m_loadModel = nullptr;
    UserRightsTreeModel *m_userRightsModel = nullptr;
    // Kept under their list types for use inside the class, while the accessors hand them out as
    // plain TableModel.
    HttpTableListModel *m_chargesModel = nullptr;
    HttpTableListModel *m_recurringChargesModel = nullptr;
    UserSettlementsListModel *m_settlementsModel = nullptr;

    // Fields exposed with MEMBER emit dataChanged when written through the property system and the
    // value differs. An assignment from C++ emits nothing, so code that fills them has to announce
    // the change itself.
    QDateTime m_connectDate;
    QDate m_birthDate;
    QDate m_terminationDate;
    QDate m_hireDate;
    QDate m_reviewDate;
    QString m_name;
    QString m_extention;
    QString m_phoneNumber;
    QString m_cellPhoneNumber;
    QString m_clientVersion;
    QString m_ipAddress;
    QString m_comments;
    QString m_email;
    QString m_initialEmail;
    QString m_title;
    QString m_ssn;
    QString m_personalEmail;
    QString m_address;
    QString m_city;
    QString m_state;
    QString m_country;
    QString m_zip;
    // Separate from m_paymentValue: the notifier that zeroes the payment value for a new method
    // does not touch this one.
    double m_flatPayment = 0;
    // The starting values from here to m_gender are repeated in resetFields. Change both together,
    // or a reset record will differ from a newly built one.
    double m_expressCodesLimit = 1000;
    bool m_active = true;
    bool m_smsEnabled = true;
    bool m_emailEnabled = true;
    bool m_userPasswordCreated = false;
    GenderComboBoxListModel::Gender m_gender = GenderComboBoxListModel::Gender::Male;

    // These properties find their owner through their offset in UserModel, so they must stay
    // direct members of it. Assigning an equal value neither notifies nor emits. The invoicing
    // company and the set of companies name no signal: a change in them shows only through the
    // bindings that read them.
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(UserModel, Type, m_accountType, None, &UserModel::accountTypeChanged)
    Q_OBJECT_BINDABLE_PROPERTY(UserModel, QString, m_rightLabel, &UserModel::rightLabelChanged)
    Q_OBJECT_BINDABLE_PROPERTY(UserModel, DB::ForeignKey, m_payToId, &UserModel::payToChanged)
    Q_OBJECT_BINDABLE_PROPERTY(UserModel, DB::ForeignKey, m_invoicingCompanyId)
    Q_OBJECT_BINDABLE_PROPERTY(UserModel, QSet<qint64>, m_companiesWithDefaultCharges)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(
        UserModel, double, m_paymentValue, 0, &UserModel::paymentValueChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(UserModel, bool, m_systemUser, false, &UserModel::systemUserChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(
        UserModel, bool, m_waitForFile, false, &UserModel::waitForFileChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(UserModel, TaxFormComboBoxListModel::TaxForm, m_taxForm,
        TaxFormComboBoxListModel::TaxForm::None, &UserModel::taxFormChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(
        UserModel, PaymentMethod, m_paymentMethod, PaymentMethod::None, &UserModel::loadChanged)

    Q_OBJECT_BINDABLE_PROPERTY(
        UserModel, bool, m_isSystemGroupEnabled, &UserModel::isSystemGroupEnabledChanged)
    Q_OBJECT_BINDABLE_PROPERTY(UserModel, bool, m_doDefaultChargesSetInPreferences,
        &UserModel::doDefaultChargesSetInPreferencesChanged)
    Q_OBJECT_BINDABLE_PROPERTY(UserModel, bool, m_isLoadEnabled, &UserModel::isLoadEnabledChanged)
    Q_OBJECT_BINDABLE_PROPERTY(
        UserModel, QString, m_loadDisabilityReason, &UserModel::loadDisabilityReasonChanged)

    QPropertyNotifier m_accountTypeObserver;
    // An observer works only as long as its notifier object lives, so these are members rather
    // than locals of installBindings. Standing after the properties, they are destroyed first and
    // unhook while the properties still exist.
    QPropertyNotifier m_rightLabelObserver;
    QPropertyNotifier m_taxFormObserver;
    // Watches a computed property, so it reacts to whatever input took the load pay away: the
    // system user switch, the account type, the company or the set of companies.
    QPropertyNotifier m_loadEnabledObserver;
    QPropertyNotifier m_paymentMethodObserver;
    // The last isLoadEnabled seen by its notifier, needed to tell a loss from a gain. If the set
    // of companies arrives after the method was set, the switch goes from false to true and the
    // method stays.
    bool m_loadWasEnabled = false;
};
