#include "CustomerModel.h"

#include "CustomerChoicesLoader.h"
#include "models/edit/QBRecordProcessor.h"
#include "models/lists/ComboBoxListModel.h"
#include "models/lists/MultiComboBoxModel.h"
#include "models/tables/TableModel.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/http/HttpRequest.h"

#include <QCoreApplication>

#include <cmath>

namespace {

struct Rating
{
    char letter;
    const char *name;
};

constexpr Rating ratings[] = {
    { 'A', QT_TRANSLATE_NOOP("CustomerModel", "A (Excellent)") },
    { 'B', QT_TRANSLATE_NOOP("CustomerModel", "B (Above Average)") },
    { 'C', QT_TRANSLATE_NOOP("CustomerModel", "C (Average)") },
    { 'D', QT_TRANSLATE_NOOP("CustomerModel", "D (Below Average)") },
    { 'N', QT_TRANSLATE_NOOP("CustomerModel", "N (No RTS Credit Established)") },
    { 'F', QT_TRANSLATE_NOOP("CustomerModel", "F (Poor)") },
    { 'I', QT_TRANSLATE_NOOP("CustomerModel", "I (Ineligible)") },
};

bool customerModelConfigured(ConfigurationManager::ConfigurationName name)
{
    return ConfigurationManager::getInstance()->getValue(name, 0).toBool();
}

} // namespace

CustomerModel::CustomerModel(QObject *parent)
    : EditModel(QString::fromLatin1(viewSourceUrl), parent)
    , m_fourkitesUpdatesVisible(customerModelConfigured(ConfigurationManager::FourkitesEnabled))
    , m_wexCapitalVisible(customerModelConfigured(ConfigurationManager::WexEnabled))
    , m_mcButtonVisible(customerModelConfigured(ConfigurationManager::CustomerParseEnable))
{
    setTableName(QStringLiteral("customers"));
    m_billingMethodModel = new ComboBoxListModel(this);
    m_billingTypeModel = new ComboBoxListModel(this);
    m_usersModel = new MultiComboBoxModel(this);
    m_groupsModel = new MultiComboBoxModel(this);
    m_creditRatingModel = new ComboBoxListModel(this);
    createTables();
    m_paymentTermsModel = new ComboBoxListModel(this);
    m_nameSuggestionModel = new CustomerSuggestionListModel(this);
    m_legalNameSuggestionModel = new CustomerSuggestionListModel(this);
    qbProcessor = QBRecordProcessor::makeFor(staticMetaObject, this);

    m_usersLoader = new CustomerChoicesLoader(
        QStringLiteral("customers/users"), tr("Unable to load customer users."), m_usersModel, this);
    m_groupsLoader = new CustomerChoicesLoader(
        QStringLiteral("customers/groups"), tr("Unable to load customer groups."), m_groupsModel, this);
    for (CustomerChoicesLoader *loader : { m_usersLoader, m_groupsLoader })
        connect(loader, &CustomerChoicesLoader::failed, this, [this](const QString &text) {
            m_errorText = text;
            Q_EMIT error(text, TextNormal);
        });

    fillChoiceLists();

    const auto unique = static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::UniqueConnection);
    connect(
        this, &CustomerModel::billingActiveChanged, this, &CustomerModel::changeBillingInformation, unique);
    connect(this, &CustomerModel::profileDataChanged, this, &CustomerModel::changeBillingInformation, unique);
    // A ZIP typed alone reaches the billing ZIP too.
    connect(this, &CustomerModel::zipChanged, this, &CustomerModel::changeBillingInformation, unique);
    followConfiguration();
}

CustomerModel::~CustomerModel() = default;

void CustomerModel::fillChoiceLists()
{
    m_creditRatingModel->addItem(QStringLiteral(" "), QString());
    for (const Rating &rating : ratings) {
        const QString letter(QLatin1Char(rating.letter));
        m_creditRatingModel->addItem(getCreditRatingName(letter), letter);
    }
    using Method = OrderModel::BillingMethod;
    m_billingMethodModel->addItem(QStringLiteral(" "), 0);
    for (Method method : { Method::Prepaid, Method::Collect, Method::COD })
        m_billingMethodModel->addItem(OrderModel::getBillingMethodName(method), int(method));
    using Type = OrderModel::BillingType;
    for (Type type : { Type::Factoring, Type::Direct })
        m_billingTypeModel->addItem(OrderModel::getBillingTypeName(type), int(type));
    m_paymentTermsModel->addItem(QStringLiteral(" "), 0);
    for (PaymentTerms terms :
        { PaymentTerms::Net15, PaymentTerms::Net30, PaymentTerms::Net60, PaymentTerms::DueOnReceipt })
        m_paymentTermsModel->addItem(getPaymentTermsName(terms), int(terms));
}

void CustomerModel::followConfiguration()
{
    connect(ConfigurationManager::getInstance(), &ConfigurationManager::configChanged, this,
        [this](ConfigurationManager::ConfigurationName name, const QVariant &value) {
            if (name == ConfigurationManager::WexEnabled) {
                m_wexCapitalVisible = value.toBool();
                Q_EMIT wexCapitalVisibleChanged();
            } else if (name == ConfigurationManager::FourkitesEnabled) {
                m_fourkitesUpdatesVisible = value.toBool();
                Q_EMIT fourkitesUpdatesVisibleChanged();
            }
        });
}

QString CustomerModel::getCreditRatingName(const QString &rating)
{
    if (rating.size() != 1)
        return {};
    for (const Rating &entry : ratings)
        if (rating.at(0) == QLatin1Char(entry.letter))
            return QCoreApplication::translate("CustomerModel", entry.name);
    return {};
}

QString CustomerModel::getPaymentTermsName(CustomerModel::PaymentTerms terms)
{
    switch (terms) {
    case PaymentTerms::Net15:
        return tr("Net 15");
    case PaymentTerms::Net30:
        return tr("Net 30");
    case PaymentTerms::Net60:
        return tr("Net 60");
    case PaymentTerms::DueOnReceipt:
        return tr("Due on Receipt");
    default:
        return {};
    }
}

CustomerModel::PaymentTerms CustomerModel::getPaymentTermsByName(const QString &name)
{
    const QString lower = name.toLower();
    if (lower == QLatin1String("net 15"))
        return PaymentTerms::Net15;
    if (lower == QLatin1String("net 30"))
        return PaymentTerms::Net30;
    if (lower == QLatin1String("net 60"))
        return PaymentTerms::Net60;
    if (lower == QLatin1String("due on receipt"))
        return PaymentTerms::DueOnReceipt;
    return PaymentTerms::None;
}

QDate CustomerModel::getDueDate(const QDate &date, CustomerModel::PaymentTerms terms)
{
    switch (terms) {
    case PaymentTerms::Net15:
        return date.addDays(15);
    case PaymentTerms::Net30:
        return date.addDays(30);
    case PaymentTerms::Net60:
        return date.addDays(60);
    default:
        return {};
    }
}

void CustomerModel::setText(QString &field, const QString &value)
{
    if (field == value)
        return;
    field = value;
    Q_EMIT dataChanged();
}

void CustomerModel::setProfileText(QString &field, const QString &value)
{
    if (field == value)
        return;
    field = value;
    Q_EMIT profileDataChanged();
}

void CustomerModel::setNumber(double &field, double value)
{
    if (!std::isnan(field) && !std::isnan(value) && field == value)
        return;
    field = value;
    Q_EMIT dataChanged();
}

void CustomerModel::setFlag(bool &field, bool value)
{
    if (field == value)
        return;
    field = value;
    Q_EMIT dataChanged();
}

void CustomerModel::setZip(const QString &value)
{
    if (m_zip == value)
        return;
    m_zip = value;
    Q_EMIT zipChanged();
}

void CustomerModel::setBillingZip(const QString &value)
{
    if (m_billingZip == value)
        return;
    m_billingZip = value;
    Q_EMIT billingZipChanged();
}

void CustomerModel::setBillingActive(bool value)
{
    if (m_billingActive == value)
        return;
    m_billingActive = value;
    Q_EMIT billingActiveChanged(value);
}

void CustomerModel::setBillingMethod(OrderModel::BillingMethod value)
{
    if (m_billingMethod == value)
        return;
    m_billingMethod = value;
    Q_EMIT dataChanged();
}

void CustomerModel::setBillingType(OrderModel::BillingType value)
{
    if (m_billingType == value)
        return;
    m_billingType = value;
    Q_EMIT dataChanged();
}

void CustomerModel::setPaymentTerms(CustomerModel::PaymentTerms value)
{
    if (m_paymentTerms == value)
        return;
    m_paymentTerms = value;
    Q_EMIT dataChanged();
}

void CustomerModel::setCreditCheckDate(const QDate &value)
{
    if (m_creditCheckDate == value)
        return;
    m_creditCheckDate = value;
    Q_EMIT dataChanged();
}

void CustomerModel::setFourkitesUpdatesVisible(bool value)
{
    if (m_fourkitesUpdatesVisible == value)
        return;
    m_fourkitesUpdatesVisible = value;
    Q_EMIT fourkitesUpdatesVisibleChanged();
}

void CustomerModel::setWexCapitalVisible(bool value)
{
    if (m_wexCapitalVisible == value)
        return;
    m_wexCapitalVisible = value;
    Q_EMIT wexCapitalVisibleChanged();
}

void CustomerModel::setIsMcChecking(bool value)
{
    if (m_isMcChecking == value)
        return;
    m_isMcChecking = value;
    Q_EMIT isMcCheckingChanged(value);
}

void CustomerModel::changeBillingInformation()
{
    if (m_billingActive)
        return;
    m_billingAddress = m_address;
    m_billingCity = m_city;
    m_billingState = m_state;
    m_billingCountry = m_country;
    m_billingZip = m_zip;
    m_billingEmail = m_email;
    m_billingPhoneNumber = m_phoneNumber;
    m_billingFaxNumber = m_faxNumber;
    Q_EMIT billingZipChanged();
    Q_EMIT dataChanged();
}

HttpRequest *CustomerModel::newRequest()
{
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    return request;
}

#include "moc_CustomerModel.cpp"
