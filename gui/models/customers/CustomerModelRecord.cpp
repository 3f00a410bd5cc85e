// The customer's load and save: the users and groups lists, the document
// and the body sent back.

#include "CustomerChoicesLoader.h"
#include "CustomerModel.h"

#include "models/lists/MultiComboBoxModel.h"
#include "tools/converters/EnumFromKey.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"
#include "tools/logging/Logging.h"
#include "tools/rights/RightsChecker.h"

#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>

#include <memory>

namespace {

// Turns the relation's rows into the bare ids that setCheckedValues expects. A missing or non-list
// value gives an empty list, which means nothing is checked.
QVariantList customerModelRecordIdsOf(const QVariant &list)
{
    QVariantList ids;
    for (const QVariant &item : list.toList())
        ids.append(item.toMap().value(QStringLiteral("id")));
    return ids;
}

} // namespace

void CustomerModel::resetFields()
{
    for (QString *text : { &m_name, &m_companyName, &m_code, &m_address, &m_city, &m_state, &m_country,
             &m_zip, &m_email, &m_phoneNumber, &m_faxNumber, &m_mcNumber, &m_dotNumber, &m_billingAddress,
             &m_billingCity, &m_billingState, &m_billingCountry, &m_billingZip, &m_billingEmail,
             &m_billingPhoneNumber, &m_billingFaxNumber, &m_wexCapitalRefNo, &m_creditRating, &m_comments })
        text->clear();
    m_billingMethod = OrderModel::BillingMethod::None;
    m_billingType = OrderModel::BillingType::Factoring;
    m_paymentTerms = PaymentTerms::None;
    m_creditCheckDate = QDate();
    m_creditLimit = m_balance = m_totalBalance = 0;
    m_active = true;
    m_blacklisted = m_mailOnly = m_fourkitesUpdates = false;
    m_usersModel->setCheckedValues(QVariantList());
    m_groupsModel->setCheckedValues(QVariantList());
    // saveModel hands this row to insertEnumParam as the source of unknown keys. If it stayed, a
    // new customer could be saved with keys of the one loaded before.
    recordValues.clear();
    // The old state is remembered so that the signal goes out just on a real change. By now the
    // other fields are blank, so a listener to the signals below does not meet a half-cleared
    // record.
    const bool billingWasActive = m_billingActive;
    m_billingActive = false;
    if (billingWasActive)
        Q_EMIT billingActiveChanged(false);
    Q_EMIT zipChanged();
    Q_EMIT billingZipChanged();
    Q_EMIT profileDataChanged();
    Q_EMIT dataChanged();
}

void CustomerModel::prepareLists(std::function<void()> next)
{
    // Shared, because both loaders hold their own copy of the callback and must count down the
    // same number after this method has returned. It starts at 2 before either load begins: if the
    // first list is ready at once, the count goes to 1 and next still waits for the second.
    auto outstanding = std::make_shared<int>(2);
    const auto countDown = [outstanding, next] {
        if (--*outstanding == 0)
            next();
    };
    m_usersLoader->load(countDown);
    m_groupsLoader->load(countDown);
}

void CustomerModel::loadNew()
{
    // Taken before anything asynchronous starts, so that a later load makes this one recognisably
    // old.
    const int load = loadNumber();
    // A model used before starts the new customer from scratch.
    resetFields();
    prepareLists([this, load] {
        // An overtaken load ends silently; the newer one emits loaded for itself.
        if (!isLatestLoad(load))
            return;
        Q_EMIT loaded(false);
    });
}

void CustomerModel::loadExisting()
{
    const int load = loadNumber();
    // The document must wait for the lists, because readDocument ticks users and groups among rows
    // that are already there.
    prepareLists([this, load] {
        if (isLatestLoad(load))
            requestDocument(load);
    });
}

void CustomerModel::requestDocument(int load)
{
    HttpRequest *request = newRequest();
    connect(
        request, &HttpRequest::finished, this,
        [this, load](const HttpResult &result) { handleDocument(load, result); }, Qt::QueuedConnection);
    QUrlQuery query;
    // readDocument takes the checked groups and users from these two relations, so they have to be
    // requested along with the customer.
    HttpRequest::bindRelations(query,
        QJsonObject { { QStringLiteral("customerGroups"), true }, { QStringLiteral("users"), true } }, true);
    // Brings in the balances, which are read from the keys starting with extraData.
    query.addQueryItem(QStringLiteral("extraData"), QStringLiteral("true"));
    QUrl url(HttpPath::format(u"customers/%1", itemId()));
    url.setQuery(query);
    request->get(url.toString());
}

void CustomerModel::handleDocument(int load, const HttpResult &result)
{
    // Only the reply of the latest load counts.
    if (!isLatestLoad(load))
        return;
    const QVariantMap row = result.parser ? result.parser->first() : QVariantMap();
    // Assigned before the success test, so a failed load does not leave the previous customer's
    // keys behind for a later save.
    recordValues = row;
    // A reply can succeed and still hold no record, which counts as a failure here. The service's
    // own text has priority; "Not found!" steps in when there is neither a text nor a row.
    if (!result.isSuccess() || row.isEmpty()) {
        m_errorText = result.errorText;
        if (m_errorText.isEmpty() && row.isEmpty())
            m_errorText = tr("Not found!");
        qCWarning(lcEdit) << "customer" << itemId() << "not loaded:" << m_errorText;
        // Emitted on failure too, with the error text already set, so that whoever waits for the
        // load is released.
        Q_EMIT loaded(false);
        return;
    }
    readDocument(row);
    Q_EMIT loaded(false);
}

// Copies the row into the members. A key that is absent becomes an empty text, false or 0 instead
// of keeping the old value, so the row has to be a full document.
void CustomerModel::readDocument(const QVariantMap &r)
{
    const auto text = [&r](const char *key) { return r.value(QLatin1String(key)).toString(); };
    const auto flag = [&r](const char *key) { return r.value(QLatin1String(key)).toBool(); };
    const auto number = [&r](const char *key) { return r.value(QLatin1String(key)).toDouble(); };
    m_billingAddress = text("billingAddress");
    m_billingCity = text("billingCity");
    m_billingState = text("billingState");
    m_billingCountry = text("billingCountry");
    m_billingZip = text("billingZip");
    m_code = text("code");
    // Set before the profile signals further down, so that code reacting to them sees this
    // customer's billing choice and not that of the previous one.
    m_billingActive = flag("billingActive");
    // At this point the billing address is new but the name and main address are still the old
    // ones; listeners to these two signals should not read the profile.
    Q_EMIT billingZipChanged();
    Q_EMIT billingActiveChanged(m_billingActive);
    // The dot is part of the key: the row is flat, and no nested map is opened.
    m_balance = number("extraData.cBalance");
    m_totalBalance = number("extraData.totalBalance");
    m_billingEmail = text("billingEmail");
    m_billingPhoneNumber = text("billingPhoneNumber");
    m_billingFaxNumber = text("billingFaxNumber");
    m_comments = text("comments");
    m_creditLimit = number("creditLimit");
    m_mcNumber = text("mcNumber");
    m_dotNumber = text("dotNumber");
    m_email = text("email");
    m_phoneNumber = text("phoneNumber");
    m_faxNumber = text("faxNumber");
    m_name = text("name");
    m_companyName = text("companyName");
    m_address = text("address");
    m_city = text("city");
    m_state = text("state");
    m_country = text("country");
    m_zip = text("zip");
    Q_EMIT zipChanged();
    Q_EMIT profileDataChanged();
    m_active = flag("active");
    m_blacklisted = flag("blacklisted");
    m_mailOnly = flag("mailOnly");
    m_fourkitesUpdates = flag("fourkitesUpdates");
    m_creditRating = text("creditRating");
    m_wexCapitalRefNo = text("wexCapitalRefNo");
    m_billingMethod = enumFromKey<OrderModel::BillingMethod>(text("billingMethod"));
    m_billingType = enumFromKey<OrderModel::BillingType>(text("billingType"));
    m_paymentTerms = enumFromKey<PaymentTerms>(text("paymentTerms"));
    // A missing or unreadable date becomes a null QDate.
    m_creditCheckDate = r.value(QStringLiteral("creditCheckDate")).toDate();
    Q_EMIT dataChanged();
    // A list that could not be loaded has no rows, so there is nothing to tick.
    if (m_groupsModel->rowCount() > 0)
        m_groupsModel->setCheckedValues(customerModelRecordIdsOf(r.value(QStringLiteral("customerGroups"))));
    if (m_usersModel->rowCount() > 0)
        m_usersModel->setCheckedValues(customerModelRecordIdsOf(r.value(QStringLiteral("users"))));
    setQbEnabled(qbProcessor != nullptr);
}

void CustomerModel::saveModel()
{
    // Written into the member and announced, not just put into the body, so the form shows the
    // company name that is being saved.
    if (m_companyName.isEmpty()) {
        m_companyName = m_name;
        Q_EMIT dataChanged();
    }
    // Fills gaps in the billing address part by part. With billing city "Reno", an empty billing
    // zip and main zip "89501", the body carries "Reno" and "89501". The members stay as they are,
    // and billing email, phone and fax are sent without this fallback.
    const auto orMain
        = [](const QString &billing, const QString &main) { return billing.isEmpty() ? main : billing; };
    HttpParams params;
    const auto put
        = [&params](const char *name, const QVariant &value) { params.insert(QLatin1String(name), value); };
    put("active", m_active);
    put("mailOnly", m_mailOnly);
    put("fourkitesUpdates", m_fourkitesUpdates);
    put("name", m_name);
    put("address", m_address);
    put("city", m_city);
    put("state", m_state);
    put("zip", m_zip);
    put("mcNumber", m_mcNumber);
    put("email", m_email);
    put("phoneNumber", m_phoneNumber);
    put("billingEmail", m_billingEmail);
    put("billingPhoneNumber", m_billingPhoneNumber);
    put("billingFaxNumber", m_billingFaxNumber);
    put("comments", m_comments);
    put("billingAddress", orMain(m_billingAddress, m_address));
    put("billingCity", orMain(m_billingCity, m_city));
    put("billingState", orMain(m_billingState, m_state));
    put("billingZip", orMain(m_billingZip, m_zip));
    put("billingCountry", orMain(m_billingCountry, m_country));
    put("billingActive", m_billingActive);
    put("companyName", m_companyName);
    put("country", m_country);
    put("code", m_code);
    put("faxNumber", m_faxNumber);
    put("dotNumber", m_dotNumber);
    put("creditRating", m_creditRating);
    put("wexCapitalRefNo", m_wexCapitalRefNo);
    // A key this client does not know goes back as the service sent it.
    insertEnumParam(params, QStringLiteral("billingMethod"), m_billingMethod, recordValues,
        QStringLiteral("billingMethod"));
    insertEnumParam(
        params, QStringLiteral("billingType"), m_billingType, recordValues, QStringLiteral("billingType"));
    insertEnumParam(
        params, QStringLiteral("paymentTerms"), m_paymentTerms, recordValues, QStringLiteral("paymentTerms"));
    put("creditCheckDate", m_creditCheckDate);
    // The counterpart of the ids ticked in readDocument: the body lists the checked rows' ids, not
    // whole rows.
    put("customerGroups", m_groupsModel->checkedVariantList(QStringLiteral("id")));
    put("users", m_usersModel->checkedVariantList(QStringLiteral("id")));
    RightsChecker *rights = RightsChecker::getInstance();
    // Without the right the key is left out altogether, so the body makes no statement about the
    // value, not even the unchanged one.
    if (rights->hasRight(RightsChecker::CustomerBlacklist))
        put("blacklisted", m_blacklisted);
    if (rights->hasRight(RightsChecker::CustomerEditCreditLimit))
        put("creditLimit", m_creditLimit);

    HttpRequest *request = newRequest();
    connect(
        request, &HttpRequest::finished, this,
        [this](const HttpResult &result) {
            const bool success = result.isSuccess();
            // A created customer takes its id from the reply before saved is emitted, so listeners
            // can already use it and the next save updates the record instead of creating another.
            if (success && isNew())
                setId((result.parser ? result.parser->first() : QVariantMap())
                          .value(QStringLiteral("id"))
                          .toString());
            setQbEnabled(success && qbProcessor != nullptr);
            // Taken over on success as well, so the message of an earlier failed attempt does not
            // linger.
            m_errorText = result.errorText;
            Q_EMIT saved(success);
        },
        Qt::QueuedConnection);
    // A new customer has no id to address and is posted to the collection; an existing one is put
    // to its own path.
    if (isNew())
        request->post(QStringLiteral("customers"), params, 0);
    else
        request->put(HttpPath::format(u"customers/%1", itemId()), params);
}
