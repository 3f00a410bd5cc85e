/*
 * Holds the editable settings of one accounting connection and moves them between the page, the
 * model's fields and the service. Loading runs from loadExisting through readRecord to parseData;
 * saving runs from saveModel through saveBody to a POST for a new record or a PUT for an existing
 * one. The page's setters compare first and announce real changes through the shared dataChanged
 * signal. Sign-in state lives in the ProviderSignIn member, whose signals the constructor passes
 * on as this model's own. The account keys are one table indexed by Account, which loading and
 * saving both walk.
 */
#include "QbProvidersModel.h"

#include "ProviderSignIn.h"
#include "models/edit/RecordReply.h"
#include "models/lists/ComboBoxListModel.h"
#include "tools/converters/EnumFromKey.h"
#include "tools/http/HttpManager.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpPath.h"

#include <QMetaEnum>

namespace {

// Indexed by Account, so the order must follow that enum exactly: ExpressCodes is 3 and
// accountKeys[3] is "moneyCodesAccountId". The array size rejects a surplus key at build time, but
// not a swapped pair, which would load and save two accounts under each other's keys.
const char *const accountKeys[QbProvidersModel::AccountCount]
    = { "fuelCardsAccountId", "fuelCardsOwnerAccountId", "fuelCardsLeaseAccountId", "moneyCodesAccountId",
          "moneyCodesOwnerAccountId", "moneyCodesLeaseAccountId", "paycheckAccountId",
          "paycheckOwnerAccountId", "paycheckLeaseAccountId", "paycheckStaffAccountId", "tollsAccountId",
          "tollsOwnerAccountId", "tollsLeaseAccountId", "chargesStaffAccountId" };

} // namespace

QbProvidersModel::QbProvidersModel(QObject *parent)
    : EditModel(QStringLiteral("qrc:///qml/pages/edit/QbProvidersPage.qml"), parent)
    , m_typeModel(new ComboBoxListModel(this))
    , m_signIn(new ProviderSignIn(this))
{
    // Online is listed first although its number is 1 and Desktop's is 0; each item carries the
    // enum number as its value, so the list position means nothing.
    for (const Type type : { Online, Desktop })
        m_typeModel->addItem(getTypeName(type), int(type));
    // The page binds to this model's properties while the values sit in m_signIn, so its change
    // signals have to be passed on or the bindings would keep old values.
    connect(m_signIn, &ProviderSignIn::processingChanged, this, &QbProvidersModel::processingChanged);
    connect(m_signIn, &ProviderSignIn::connectButtonEnabledChanged, this,
        &QbProvidersModel::connectButtonEnabledChanged);
    connect(m_signIn, &ProviderSignIn::redirected, this, &QbProvidersModel::urlAuthorized);
    connect(m_signIn, &ProviderSignIn::failed, this,
        [this](const QString &text) { Q_EMIT error(text, TextNormal); });
    // The answer to a logout ends in one of two ways: a refresh of the bound properties, or an
    // error text for the page.
    connect(m_signIn, &ProviderSignIn::loggedOut, this, [this](bool success, const QString &text) {
        if (success)
            Q_EMIT dataChanged();
        else
            Q_EMIT error(text, TextNormal);
    });
    connect(m_signIn, &ProviderSignIn::loggedInReloaded, this, [this] { Q_EMIT dataChanged(); });
}

QString QbProvidersModel::getTypeName(QbProvidersModel::Type type)
{
    switch (type) {
    case Desktop:
        return tr("Desktop");
    case Online:
        return tr("Online");
    }
    // Reached for a value outside the enum, such as the -1 that parseData stores for an unknown
    // type text.
    return QString();
}

QString QbProvidersModel::accountKey(Account account)
{
    // The range check covers AccountCount itself: 13 gives "chargesStaffAccountId", 14 gives an
    // empty string instead of a read past the table.
    return account >= 0 && account < AccountCount ? QString::fromLatin1(accountKeys[account]) : QString();
}

// Shared body of the text setters; member is one of the model's own fields, passed by reference.
// Returning early on an equal value keeps a two-way binding from announcing its own write again.
bool QbProvidersModel::setText(QString &member, const QString &value)
{
    if (member == value)
        return false;
    member = value;
    Q_EMIT dataChanged();
    return true;
}

bool QbProvidersModel::setFlag(bool &member, bool value)
{
    if (member == value)
        return false;
    member = value;
    Q_EMIT dataChanged();
    return true;
}

void QbProvidersModel::setBankAccount(const QString &text)
{
    setText(m_bankAccount, text);
}

void QbProvidersModel::setInvoiceMemo(const QString &text)
{
    setText(m_invoiceMemo, text);
}

void QbProvidersModel::setInvoiceItem(const QString &text)
{
    setText(m_invoiceItem, text);
}

void QbProvidersModel::setInvoiceItemOwner(const QString &text)
{
    setText(m_invoiceItemOwner, text);
}

void QbProvidersModel::setInvoiceItemLease(const QString &text)
{
    setText(m_invoiceItemLease, text);
}

// A caller that sets both must set the company first and the accounts afterwards, since a change
// of company wipes accounts set earlier. Setting the same company again leaves them alone.
void QbProvidersModel::setCompanyId(const QString &id)
{
    const DB::ForeignKey key(id);
    if (key == m_companyId)
        return;
    m_companyId = key;
    // The accounts are records of the earlier company's chart: kept, the
    // exports would book into another company's accounts.
    m_accounts.fill(DB::ForeignKey());
    Q_EMIT dataChanged();
}

void QbProvidersModel::setAccount(Account account, const QString &id)
{
    // The comparison is made on the converted key, not on the text handed in. The account must be
    // below AccountCount, as it indexes the array directly.
    const DB::ForeignKey key(id);
    if (key == m_accounts[account])
        return;
    m_accounts[account] = key;
    Q_EMIT dataChanged();
}

void QbProvidersModel::setType(Type type)
{
    if (m_type == type)
        return;
    m_type = type;
    Q_EMIT dataChanged();
}

void QbProvidersModel::setRewriteExisting(bool on)
{
    setFlag(m_rewriteExisting, on);
}

void QbProvidersModel::setGenerateInvoice(bool on)
{
    setFlag(m_generateInvoice, on);
}

void QbProvidersModel::setIsSandbox(bool on)
{
    setFlag(m_sandbox, on);
}

void QbProvidersModel::setUseCheck(bool on)
{
    setFlag(m_useCheck, on);
}

QObject *QbProvidersModel::profile() const
{
    return m_signIn->profile();
}

bool QbProvidersModel::loggedIn() const
{
    return m_signIn->loggedIn();
}

void QbProvidersModel::setLoggedIn(bool loggedIn)
{
    if (m_signIn->setLoggedIn(loggedIn))
        Q_EMIT dataChanged();
}

bool QbProvidersModel::connectButtonEnabled() const
{
    return m_signIn->connectButtonEnabled();
}

void QbProvidersModel::setConnectButtonEnabled(bool enabled)
{
    m_signIn->setConnectButtonEnabled(enabled);
}

bool QbProvidersModel::processing() const
{
    return m_signIn->processing();
}

void QbProvidersModel::setProcessing(bool processing)
{
    m_signIn->setProcessing(processing);
}

QString QbProvidersModel::loginUrl() const
{
    return m_signIn->loginUrl();
}

QString QbProvidersModel::recordPath() const
{
    return HttpPath::of(QStringLiteral("quickbooks-providers"), itemId());
}

void QbProvidersModel::authorizeRedirect()
{
    m_signIn->requestRedirect();
}

// judge comes first because it settles the outcome of the attempt. It returns only an error text,
// so dataChanged goes out whatever the result, and enableUi then releases the page, with an empty
// text meaning no error to show.
void QbProvidersModel::login(const QString &url)
{
    const QString errorText = m_signIn->judge(url);
    Q_EMIT dataChanged();
    enableUi(errorText);
}

void QbProvidersModel::enableUi(const QString &errorText)
{
    m_signIn->end(errorText);
}

void QbProvidersModel::logout()
{
    m_signIn->logout(recordPath());
}

void QbProvidersModel::reloadLoggedIn()
{
    // A new record has no id yet, so there is no path to read from.
    if (!isNew())
        m_signIn->reloadLoggedIn(recordPath());
}

// Brings the fields back to the defaults declared in the header, with Online as the type.
void QbProvidersModel::clear()
{
    m_bankAccount.clear();
    m_invoiceMemo.clear();
    m_invoiceItem.clear();
    m_invoiceItemOwner.clear();
    m_invoiceItemLease.clear();
    m_companyId = DB::ForeignKey();
    m_accounts.fill(DB::ForeignKey());
    m_type = Online;
    m_rewriteExisting = false;
    m_generateInvoice = false;
    m_sandbox = false;
    m_useCheck = false;
    m_signIn->setLoggedIn(false);
}

// Writes the fields directly instead of through the setters: setCompanyId would empty the
// accounts, and each setter would send its own dataChanged, where one at the end is enough. A key
// absent from the record reads as an empty text or false.
void QbProvidersModel::parseData(const QVariantMap &record)
{
    // The id has to be taken before the login address is built below, as that address contains
    // itemId().
    if (isNew())
        setId(record.value(QStringLiteral("id")).toString());
    const auto text = [&record](const char *key) { return record.value(QLatin1String(key)).toString(); };
    // QVariant reads the texts "", "0" and "false" as false and other texts as true, so a flag may
    // arrive as a number, a boolean or text.
    const auto flag = [&record](const char *key) { return record.value(QLatin1String(key)).toBool(); };
    m_bankAccount = text("bankAccount");
    m_invoiceMemo = text("invoiceMemo");
    m_invoiceItem = text("invoiceItem");
    m_invoiceItemOwner = text("invoiceItemOwner");
    m_invoiceItemLease = text("invoiceItemLease");
    m_companyId = DB::ForeignKey(text("companyId"));
    for (int account = 0; account < AccountCount; ++account)
        m_accounts[account] = DB::ForeignKey(text(accountKeys[account]));
    m_type = enumFromKey<Type>(text("type"));
    m_rewriteExisting = flag("rewriteExisting");
    m_generateInvoice = flag("generateInvoice");
    m_sandbox = flag("sandbox");
    m_useCheck = flag("useChecks");
    m_signIn->setLoggedIn(flag("loggedIn"));
    m_signIn->setLoginUrl(
        HttpManager::instance()->getUrl() + HttpPath::format(u"quickbooks-providers/%1/login", itemId()));
    Q_EMIT dataChanged();
}

void QbProvidersModel::loadExisting()
{
    readRecord(recordPath(), [this] { parseData(recordValues); });
}

HttpParams QbProvidersModel::saveBody() const
{
    // valueToKey returns null for a number without a key, such as a type read as -1; the body then
    // carries an empty type rather than building a string from a null pointer.
    const char *typeKey = QMetaEnum::fromType<Type>().valueToKey(int(m_type));
    HttpParams body;
    body.insert(QStringLiteral("companyId"), m_companyId);
    body.insert(QStringLiteral("bankAccount"), m_bankAccount);
    body.insert(QStringLiteral("invoiceMemo"), m_invoiceMemo);
    body.insert(QStringLiteral("type"), typeKey ? QString::fromLatin1(typeKey) : QString());
    body.insert(QStringLiteral("rewriteExisting"), m_rewriteExisting);
    body.insert(QStringLiteral("generateInvoice"), m_generateInvoice);
    body.insert(QStringLiteral("sandbox"), m_sandbox);
    body.insert(QStringLiteral("useChecks"), m_useCheck);
    body.insert(QStringLiteral("invoiceItem"), m_invoiceItem);
    body.insert(QStringLiteral("invoiceItemOwner"), m_invoiceItemOwner);
    body.insert(QStringLiteral("invoiceItemLease"), m_invoiceItemLease);
    // Adds the fourteen account keys to the eleven inserted above, which makes the 25 of the
    // record.
    for (int account = 0; account < AccountCount; ++account)
        body.insert(QString::fromLatin1(accountKeys[account]), m_accounts[account]);
    return body;
}

void QbProvidersModel::saveModel()
{
    // Remembered before sending, because isNew() may answer differently by the time the reply
    // arrives.
    const bool creating = isNew();
    HttpRequest *request = newRecordRequest();
    connect(request, &HttpRequest::finished, this, [this, creating](const HttpResult &result) {
        // Only a create that still lacks an id takes the returned row. This runs before saved is
        // emitted, so listeners already find the id and the login address in place.
        if (creating && isNew() && result.isSuccess())
            parseData(firstRowOf(result));
        m_errorText = result.errorText;
        Q_EMIT saved(result.isSuccess());
    });
    if (creating)
        request->post(QStringLiteral("quickbooks-providers"), saveBody(), 0);
    else
        request->put(recordPath(), saveBody());
}

#include "moc_QbProvidersModel.cpp"
