// The record of UserModel: loading it, validating and saving it, and the
// invoicing companies whose default charges are set.

#include "UserModel.h"

#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"
#include "tools/logging/Logging.h"
#include "tools/rights/RightsChecker.h"

#include <QMetaEnum>

namespace {

// The value of an enum key name; -1 for a name that is no key.
template<class E> E userModelRecordEnumOf(const QVariant &name)
{
    bool ok = false;
    const int value = QMetaEnum::fromType<E>().keyToValue(name.toString().toLatin1().constData(), &ok);
    return E(ok ? value : -1);
}

template<class E> QString userModelRecordKeyOf(E value)
{
    return QString::fromLatin1(QMetaEnum::fromType<E>().valueToKey(int(value)));
}

} // namespace

void UserModel::loadNew()
{
    resetFields();
    Q_EMIT dataChanged();
    Q_EMIT loaded(false);
    requestCopmaniesWithDefaultCharges();
}

void UserModel::loadExisting()
{
    const int load = loadNumber();
    HttpRequest *request = newRequest();
    connect(
        request, &HttpRequest::finished, this,
        [this, load](const HttpResult &result) { handleRecord(load, result); }, Qt::QueuedConnection);
    request->get(HttpPath::format(u"users/%1?extraData=true", itemId()));
    requestCopmaniesWithDefaultCharges();
}

void UserModel::handleRecord(int load, const HttpResult &result)
{
    if (!isLatestLoad(load))
        return;
    const QVariantMap record = result.parser ? result.parser->first() : QVariantMap();
    if (!result.isSuccess() || record.isEmpty()) {
        m_errorText = result.errorText;
        if (m_errorText.isEmpty() && record.isEmpty())
            m_errorText = tr("Not found!");
        qCWarning(lcEdit) << "user" << itemId() << "not loaded:" << m_errorText;
        Q_EMIT loaded(false);
        return;
    }
    recordValues = record;
    readRecord(record);
    m_initialEmail = m_email;
    Q_EMIT dataChanged();
    Q_EMIT loaded(false);
}

void UserModel::readRecord(const QVariantMap &r)
{
    // Plain fields are stored silently (one dataChanged() follows); the
    // bindable ones run their couplings at once, in an order that keeps the
    // stored values: the type before the rights, the tax form before the
    // vendor, the payment method before its value.
    m_name = r.value(QStringLiteral("name")).toString();
    m_extention = r.value(QStringLiteral("extention")).toString();
    m_phoneNumber = r.value(QStringLiteral("phoneNumber")).toString();
    m_cellPhoneNumber = r.value(QStringLiteral("cellPhoneNumber")).toString();
    m_clientVersion = r.value(QStringLiteral("clientVersion")).toString();
    m_connectDate = r.value(QStringLiteral("connectDate")).toDateTime();
    m_ipAddress = r.value(QStringLiteral("ipAddress")).toString();
    m_active = r.value(QStringLiteral("active")).toBool();
    m_smsEnabled = r.value(QStringLiteral("smsEnabled")).toBool();
    m_emailEnabled = r.value(QStringLiteral("emailEnabled")).toBool();
    m_userPasswordCreated = r.value(QStringLiteral("extraData.userPasswordCreated")).toBool();
    m_comments = r.value(QStringLiteral("comments")).toString();
    m_email = r.value(QStringLiteral("email")).toString();
    m_title = r.value(QStringLiteral("title")).toString();
    m_ssn = r.value(QStringLiteral("ssn")).toString();
    m_birthDate = r.value(QStringLiteral("birthDate")).toDate();
    m_terminationDate = r.value(QStringLiteral("terminationDate")).toDate();
    m_reviewDate = r.value(QStringLiteral("reviewDate")).toDate();
    m_hireDate = r.value(QStringLiteral("hireDate")).toDate();
    m_flatPayment = r.value(QStringLiteral("flatPayment")).toDouble();
    m_personalEmail = r.value(QStringLiteral("personalEmail")).toString();
    setInvoicingCompanyId(r.value(QStringLiteral("invoicingCompanyId")).toString());
    m_address = r.value(QStringLiteral("address")).toString();
    m_city = r.value(QStringLiteral("city")).toString();
    m_state = r.value(QStringLiteral("state")).toString();
    m_country = r.value(QStringLiteral("country")).toString();
    m_zip = r.value(QStringLiteral("zip")).toString();
    setSystemUser(r.value(QStringLiteral("systemUser")).toBool());
    m_expressCodesLimit = r.value(QStringLiteral("expressCodesLimit")).toDouble();
    m_gender = userModelRecordEnumOf<GenderComboBoxListModel::Gender>(r.value(QStringLiteral("gender")));
    setTaxForm(userModelRecordEnumOf<TaxFormComboBoxListModel::TaxForm>(r.value(QStringLiteral("taxForm"))));
    setAccountType(userModelRecordEnumOf<Type>(r.value(QStringLiteral("type"))));
    setPaymentMethod(userModelRecordEnumOf<PaymentMethod>(r.value(QStringLiteral("paymentMethod"))));
    setRightLabel(r.value(QStringLiteral("rights")).toString());
    setPaymentValue(r.value(QStringLiteral("paymentValue")).toDouble());
    setPayToId(r.value(QStringLiteral("payToId")).toString());
}

void UserModel::requestCopmaniesWithDefaultCharges()
{
    HttpRequest *request = newRequest();
    connect(request, &HttpRequest::finished, this, &UserModel::handleCompanies, Qt::QueuedConnection);
    request->get(QStringLiteral("quickbooks-providers/companies-with-charges"));
}

void UserModel::handleCompanies(const HttpResult &result)
{
    if (!result.isSuccess()) {
        // Shown, but kept out of errorText: a loaded record stays savable.
        Q_EMIT error(result.errorText, TextNormal);
        return;
    }
    QSet<qint64> companies;
    if (result.parser) {
        for (const QVariantList &row : result.parser->rows) {
            // A company without any field names none.
            if (row.isEmpty() || !row.first().isValid() || row.first().isNull())
                continue;
            companies.insert(row.first().toLongLong());
        }
    }
    m_companiesWithDefaultCharges = companies; // observers hear of it only when it differs
}

void UserModel::validate()
{
    if (isSystemGroupEnabled() && accountType() != Administrator && rightLabel().isEmpty()) {
        m_errorText = tr("Not allowed to create user without rights!");
        Q_EMIT validated(false);
        return;
    }
    Q_EMIT validated(true);
}

HttpParams UserModel::saveBody() const
{
    // What the signed-in user may not read he does not send back: the
    // service refuses a write of it whatever its value. A staff member's
    // personal and employment data, his rights and his limit are read with
    // "Staff: View"; his pay (method, values, tax form, whom it goes to) with
    // it or with the staff pay run's "Generate Settlements". A text, date or
    // choice he entered all the same goes out, for the service to refuse
    // naming it; a figure or key the form only shows as its default does not.
    const RightsChecker *rights = RightsChecker::getInstance();
    const bool readsPersonal = rights->hasRight(RightsChecker::UserView);
    const bool readsPay = readsPersonal || rights->hasRight(RightsChecker::Settlements);
    HttpParams body;
    const auto entered = [&body](bool reads, const char *key, const QVariant &value) {
        const bool given = value.typeId() == QMetaType::QDate
            ? value.toDate().isValid()
            : !value.isNull() && !value.toString().isEmpty();
        if (reads || given)
            body.insert(QString::fromLatin1(key), value);
    };
    body.insert(QStringLiteral("name"), m_name);
    body.insert(QStringLiteral("extention"), m_extention);
    body.insert(QStringLiteral("phoneNumber"), m_phoneNumber);
    body.insert(QStringLiteral("active"), m_active);
    body.insert(QStringLiteral("comments"), m_comments);
    body.insert(QStringLiteral("systemUser"), systemUser());
    body.insert(QStringLiteral("title"), m_title);
    body.insert(QStringLiteral("invoicingCompanyId"), m_invoicingCompanyId.value());
    const std::pair<const char *, QVariant> personal[] = { { "cellPhoneNumber", m_cellPhoneNumber },
        { "birthDate", m_birthDate }, { "terminationDate", m_terminationDate },
        { "reviewDate", m_reviewDate }, { "hireDate", m_hireDate }, { "ssn", m_ssn },
        { "personalEmail", m_personalEmail }, { "address", m_address }, { "city", m_city },
        { "state", m_state }, { "zip", m_zip }, { "country", m_country } };
    for (const auto &[key, value] : personal)
        entered(readsPersonal, key, value);
    if (readsPay || !payToId().isEmpty())
        body.insert(QStringLiteral("payToId"), m_payToId.value());
    if (readsPersonal)
        body.insert(QStringLiteral("gender"), userModelRecordKeyOf(m_gender));
    if (readsPay) {
        body.insert(QStringLiteral("taxForm"), userModelRecordKeyOf(taxForm()));
        body.insert(QStringLiteral("flatPayment"), m_flatPayment);
        body.insert(QStringLiteral("paymentMethod"), userModelRecordKeyOf(paymentMethod()));
        body.insert(QStringLiteral("paymentValue"), paymentValue());
    }
    if (isSystemGroupEnabled()) {
        body.insert(QStringLiteral("email"), m_email);
        body.insert(QStringLiteral("type"), userModelRecordKeyOf(accountType()));
        body.insert(QStringLiteral("emailEnabled"), m_emailEnabled);
        body.insert(QStringLiteral("smsEnabled"), m_smsEnabled);
        // "Full" stands for every right, which the service keeps as no rights string.
        entered(readsPersonal, "rights", rightLabel() == tr("Full") ? QString() : rightLabel());
        if (readsPersonal)
            body.insert(QStringLiteral("expressCodesLimit"), m_expressCodesLimit);
    }
    return body;
}

void UserModel::saveModel()
{
    HttpRequest *request = newRequest();
    connect(request, &HttpRequest::finished, this, &UserModel::handleSaved, Qt::QueuedConnection);
    if (isNew())
        request->post(QStringLiteral("users"), saveBody(), 0);
    else
        request->put(HttpPath::of(QStringLiteral("users"), itemId()), saveBody());
}

void UserModel::handleSaved(const HttpResult &result)
{
    if (!result.isSuccess()) {
        m_errorText = result.errorText;
        Q_EMIT saved(false);
        return;
    }
    if (isNew() && result.parser)
        setId(result.parser->first().value(QStringLiteral("id")).toString());
    if (m_initialEmail != m_email) {
        // The new login counts as unconfirmed until the user creates a password.
        m_initialEmail = m_email;
        m_userPasswordCreated = false;
        Q_EMIT dataChanged();
    }
    Q_EMIT saved(true);
}
