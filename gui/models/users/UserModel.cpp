/*
 * Fills the lists a user's page chooses from, wires the record's dependent fields and returns it
 * to the defaults of a new user. installBindings sets up two kinds of link: bindings, which
 * compute a value from others (default charges and account type help decide whether load pay is
 * enabled), and notifiers, which write another field after a change. The notifiers chain: a lost
 * load pay sets the payment method, whose own notifier then zeroes the payment value. resetFields
 * goes through the same setters, so the order of its calls matters.
 */
#include "UserModel.h"

#include "UserTypeRights.h"
#include "models/lists/ComboBoxListModel.h"
#include "models/settlements/UserSettlementsListModel.h"
#include "models/tables/HttpTableListModel.h"
#include "models/tables/TableModel.h"
#include "tools/http/HttpRequest.h"
#include "tools/rights/RightsChecker.h"

#include <QCoreApplication>

// The rights let an Administrator do everything, by this type's number.
static_assert(int(UserModel::Administrator) == RightsChecker::administratorUserType);

UserModel::UserModel(QObject *parent)
    : EditModel(QStringLiteral("qrc:///qml/pages/edit/UserPage.qml"), parent)
    , m_userType(new ComboBoxListModel(this))
    , m_genderModel(new GenderComboBoxListModel(this))
    , m_taxFormModel(new TaxFormComboBoxListModel(this))
    , m_loadModel(new ComboBoxListModel(this))
    , m_userRightsModel(new UserRightsTreeModel(this))
{
    createTables();

    // "Shop User" stands before "Trial".
    for (Type type :
        { None, Dispatcher, Safety, Accounting, Administrator, ShopUser, Trial, Manager, DataEntry })
        m_userType->addItem(getAccountTypeName(type), int(type));
    // Flat is the bound, so a method numbered above it would not be listed until the bound moves.
    for (int method = 0; method <= int(PaymentMethod::Flat); ++method)
        m_loadModel->addItem(getPaymentMethodName(PaymentMethod(method)), method);
    m_genderModel->insertItem(0,
        GenderComboBoxListModel::getGenderName(GenderComboBoxListModel::Gender::None),
        int(GenderComboBoxListModel::Gender::None));

    // Done by hand here: the notifier that refills the tree is installed by the next call and does
    // not run for a value already in place.
    m_userRightsModel->fillRightsTree(m_rightLabel.value());
    installBindings();
}

UserModel::~UserModel() = default;

void UserModel::installBindings()
{
    m_isSystemGroupEnabled.setBinding([this] {
        // Asked again only when systemUser changes: the right is no property.
        return m_systemUser.value() && RightsChecker::getInstance()->hasRight(RightsChecker::SystemUserEdit);
    });
    m_doDefaultChargesSetInPreferences.setBinding([this] {
        const QSet<qint64> &companies = m_companiesWithDefaultCharges.value();
        const DB::ForeignKey company = m_invoicingCompanyId.value();
        // With no company chosen, one company having default charges is enough. With the set {3,
        // 7}, no company and company 7 give true, company 5 gives false.
        if (!company.isValid())
            return !companies.isEmpty();
        return companies.contains(company.toString().toLongLong());
    });
    m_isLoadEnabled.setBinding([this] {
        // Stopping at the first false loses nothing: that operand has been read, so its change
        // evaluates the binding again.
        return m_doDefaultChargesSetInPreferences.value() && m_systemUser.value()
            && m_accountType.value() == Dispatcher;
    });
    m_loadDisabilityReason.setBinding([this] {
        if (!m_doDefaultChargesSetInPreferences.value() && m_systemUser.value()
            && m_accountType.value() == Dispatcher)
            return tr("No default charges expense account set in Preferences");
        return QString();
    });

    // Observers run when the value has changed, before the change signal.
    m_accountTypeObserver = m_accountType.addNotifier([this] { fillUserTypeRigths(m_accountType.value()); });
    m_rightLabelObserver
        = m_rightLabel.addNotifier([this] { m_userRightsModel->fillRightsTree(m_rightLabel.value()); });
    m_taxFormObserver = m_taxForm.addNotifier([this] { m_payToId = DB::ForeignKey(); });
    // A notifier is not told the old value, so the present one is kept here before the first
    // change can come.
    m_loadWasEnabled = m_isLoadEnabled.value();
    m_loadEnabledObserver = m_isLoadEnabled.addNotifier([this] {
        const bool enabled = m_isLoadEnabled.value();
        // Going from Dispatcher to Safety turns true into false and clears the method; a change
        // from false to true leaves a method already set alone.
        const bool lost = m_loadWasEnabled && !enabled;
        m_loadWasEnabled = enabled;
        if (lost)
            setPaymentMethod(PaymentMethod::None);
    });
    m_paymentMethodObserver = m_paymentMethod.addNotifier([this] { setPaymentValue(0); });
}

void UserModel::resetFields()
{
    // Plain members: assigning them emits no dataChanged, so views learn of their reset only from
    // a signal emitted elsewhere.
    m_connectDate = {};
    m_birthDate = {};
    m_terminationDate = {};
    m_hireDate = {};
    m_reviewDate = {};
    for (QString *text : { &m_name, &m_extention, &m_phoneNumber, &m_cellPhoneNumber, &m_clientVersion,
             &m_ipAddress, &m_comments, &m_email, &m_initialEmail, &m_title, &m_ssn, &m_personalEmail,
             &m_address, &m_city, &m_state, &m_country, &m_zip })
        text->clear();
    m_flatPayment = 0;
    m_expressCodesLimit = 1000;
    m_active = true;
    m_smsEnabled = true;
    m_emailEnabled = true;
    m_userPasswordCreated = false;
    m_gender = GenderComboBoxListModel::Gender::Male;
    recordValues.clear();

    // The couplings run as in an edit: the type's rights go, the vendor
    // with the tax form, the payment value with the method.
    setSystemUser(false);
    setInvoicingCompanyId(QString());
    setAccountType(None);
    // Comes after the type, whose change has just written the default rights of None.
    setRightLabel(QString());
    setTaxForm(TaxFormComboBoxListModel::TaxForm::None);
    setPayToId(QString());
    setPaymentMethod(PaymentMethod::None);
    // Needed when the method already was None: an unchanged property notifies nobody, so the old
    // value would stay.
    setPaymentValue(0);
    setWaitForFile(false);
}

void UserModel::setInvoicingCompanyId(const QString &id)
{
    // Notifies the observers (the default-charges check), emits nothing.
    m_invoicingCompanyId = DB::ForeignKey(id);
}

QString UserModel::getAccountTypeName(UserModel::Type type)
{
    // Indexed by the value of the type.
    static constexpr const char *names[] = {
        QT_TRANSLATE_NOOP("UserModel", "Custom User"),
        QT_TRANSLATE_NOOP("UserModel", "Coordinator"),
        QT_TRANSLATE_NOOP("UserModel", "Safety"),
        QT_TRANSLATE_NOOP("UserModel", "Accounting"),
        QT_TRANSLATE_NOOP("UserModel", "Administrator"),
        QT_TRANSLATE_NOOP("UserModel", "Trial"),
        QT_TRANSLATE_NOOP("UserModel", "Shop User"),
        QT_TRANSLATE_NOOP("UserModel", "Manager"),
        QT_TRANSLATE_NOOP("UserModel", "Data Entry"),
    };
    // A number outside the table, such as 9, gets a null string instead of a read past the end.
    if (type < 0 || type >= int(std::size(names)))
        return {};
    return QCoreApplication::translate("UserModel", names[type]);
}

QString UserModel::getPaymentMethodName(UserModel::PaymentMethod method)
{
    static constexpr const char *names[] = {
        QT_TRANSLATE_NOOP("UserModel", " "),
        QT_TRANSLATE_NOOP("UserModel", "Margin"),
        QT_TRANSLATE_NOOP("UserModel", "Rate %"),
        QT_TRANSLATE_NOOP("UserModel", "Gross Pay %"),
        QT_TRANSLATE_NOOP("UserModel", "Total %"),
        QT_TRANSLATE_NOOP("UserModel", "Flat"),
    };
    const int index = int(method);
    if (index < 0 || index >= int(std::size(names)))
        return {};
    return QCoreApplication::translate("UserModel", names[index]);
}

void UserModel::fillUserTypeRigths(UserModel::Type type)
{
    // An Administrator passes every check and holds no rights string.
    QString rights;
    if (type != Administrator)
        rights = RightsChecker::getInstance()->rightsToHexString(UserTypeRights::defaultRights(type));
    // Overwrites whatever rights the label held; its notifier rebuilds the tree if the string
    // differs.
    setRightLabel(rights);
}

QString UserModel::pathId() const
{
    const DB::ForeignKey id(itemId());
    return id.isValid() ? id.toString() : QString();
}

HttpRequest *UserModel::newRequest()
{
    // Without a parent the request can outlive this model, so a handler connected to it needs the
    // model as its context object.
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    return request;
}

#include "moc_UserModel.cpp"
