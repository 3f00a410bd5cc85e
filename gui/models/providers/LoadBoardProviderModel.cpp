/*
 * Edits one load-board provider record and, where the provider uses it, its web sign-in.
 * ProviderSignIn holds the connection state and the constructor passes its signals on; the other
 * fields live here. Loads and the reply to a creation go through parseData(), and saves take their
 * body from saveBody(). The Uber Freight login type is not part of that body: parseData() infers
 * it from the credentials and the signed-in flag, so code that changes the type has to keep the
 * credentials in step with it.
 */
#include "LoadBoardProviderModel.h"

#include "ProviderSignIn.h"
#include "models/edit/RecordReply.h"
#include "models/lists/ComboBoxListModel.h"
#include "tools/converters/EnumFromKey.h"
#include "tools/http/HttpManager.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpPath.h"

#include <QMetaEnum>

// Expands to one setter that stays silent when the value is unchanged, so a binding writing back
// its own value does not loop.
#define LOAD_BOARD_SETTER(name, member, type)                                                                \
    void LoadBoardProviderModel::name(type value)                                                            \
    {                                                                                                        \
        if (member == value)                                                                                 \
            return;                                                                                          \
        member = value;                                                                                      \
        Q_EMIT dataChanged();                                                                                \
    }

// The variant for foreign keys: the text is converted first, so that the comparison and the
// assignment both work on a DB::ForeignKey.
#define LOAD_BOARD_KEY_SETTER(name, member)                                                                  \
    void LoadBoardProviderModel::name(const QString &id)                                                     \
    {                                                                                                        \
        const DB::ForeignKey key(id);                                                                        \
        if (key == member)                                                                                   \
            return;                                                                                          \
        member = key;                                                                                        \
        Q_EMIT dataChanged();                                                                                \
    }

LoadBoardProviderModel::LoadBoardProviderModel(QObject *parent)
    : EditModel(QStringLiteral("qrc:///qml/pages/edit/LoadBoardProviderPage.qml"), parent)
    , m_providerModel(new ComboBoxListModel(this))
    , m_loginTypeModel(new ComboBoxListModel(this))
    , m_signIn(new ProviderSignIn(this))
{
    // None has a blank label of its own, so it can stand in the loop with the others. A provider
    // added to the enum must be added here as well, or the form cannot offer it.
    for (const Provider provider : { Provider::None, Provider::Coyote, Provider::CHRobinson,
             Provider::UberFreight, Provider::DAT, Provider::TruckStop })
        m_providerModel->addItem(getProviderName(provider), int(provider));
    for (const UberFreightLoginType type :
        { UberFreightLoginType::ClientCredentials, UberFreightLoginType::OAuth })
        m_loginTypeModel->addItem(getLoginTypeName(type), int(type));
    // These properties read straight from the sign-in object, so their bindings refresh only if
    // its signals are passed on here.
    connect(m_signIn, &ProviderSignIn::processingChanged, this, &LoadBoardProviderModel::processingChanged);
    connect(m_signIn, &ProviderSignIn::connectButtonEnabledChanged, this,
        &LoadBoardProviderModel::connectButtonEnabledChanged);
    connect(m_signIn, &ProviderSignIn::redirected, this, &LoadBoardProviderModel::uberFreightUrlAuthorized);
    connect(m_signIn, &ProviderSignIn::failed, this,
        [this](const QString &text) { Q_EMIT error(text, TextNormal); });
    // Success is announced with dataChanged because loggedIn is read from the sign-in object and
    // may have changed; a failure goes out as an error text instead.
    connect(m_signIn, &ProviderSignIn::loggedOut, this, [this](bool success, const QString &text) {
        if (success)
            Q_EMIT dataChanged();
        else
            Q_EMIT error(text, TextNormal);
    });
    connect(m_signIn, &ProviderSignIn::loggedInReloaded, this, [this] { Q_EMIT dataChanged(); });
}

int LoadBoardProviderModel::providerFromKey(const QString &key)
{
    return int(enumFromKey<Provider>(key));
}

QString LoadBoardProviderModel::getProviderName(LoadBoardProviderModel::Provider provider)
{
    // A value outside the enum passes the switch and gets an empty string, unlike None, whose
    // label is a single space.
    switch (provider) {
    case Provider::None:
        return QStringLiteral(" ");
    case Provider::Coyote:
        return tr("Coyote Logistics");
    case Provider::CHRobinson:
        return tr("C.H. Robinson");
    case Provider::UberFreight:
        return tr("Uber Freight");
    case Provider::DAT:
        return tr("DAT");
    case Provider::TruckStop:
        return tr("Truckstop");
    }
    return QString();
}

QString LoadBoardProviderModel::getLoginTypeName(LoadBoardProviderModel::UberFreightLoginType type)
{
    switch (type) {
    case UberFreightLoginType::ClientCredentials:
        return tr("Client Credentials");
    case UberFreightLoginType::OAuth:
        return tr("OAuth 2.0");
    }
    return QString();
}

LOAD_BOARD_SETTER(setProvider, m_provider, Provider)
LOAD_BOARD_SETTER(setActive, m_active, bool)
LOAD_BOARD_SETTER(setName, m_name, const QString &)
LOAD_BOARD_SETTER(setClientId, m_clientId, const QString &)
LOAD_BOARD_SETTER(setClientSecret, m_clientSecret, const QString &)
LOAD_BOARD_SETTER(setCarrierCode, m_carrierCode, const QString &)
LOAD_BOARD_SETTER(setIntegrationId, m_integrationId, const QString &)
LOAD_BOARD_KEY_SETTER(setBillToCustomerId, m_billToCustomerId)
LOAD_BOARD_KEY_SETTER(setCompanyId, m_companyId)

void LoadBoardProviderModel::setUberFreightLoginType(UberFreightLoginType type)
{
    if (m_loginType == type)
        return;
    m_loginType = type;
    // Credentials entered for one login type are dropped when the type changes. The type itself is
    // not saved, so a client id left behind after switching to OAuth would make parseData() read a
    // record that is not signed in as ClientCredentials. The early return above keeps the
    // credentials when the same type is set again.
    m_clientId.clear();
    m_clientSecret.clear();
    Q_EMIT dataChanged();
    Q_EMIT uberFreightLoginTypeChanged();
}

QObject *LoadBoardProviderModel::profile() const
{
    return m_signIn->profile();
}

bool LoadBoardProviderModel::loggedIn() const
{
    return m_signIn->loggedIn();
}

bool LoadBoardProviderModel::connectButtonEnabled() const
{
    return m_signIn->connectButtonEnabled();
}

void LoadBoardProviderModel::setConnectButtonEnabled(bool enabled)
{
    m_signIn->setConnectButtonEnabled(enabled);
}

bool LoadBoardProviderModel::processing() const
{
    return m_signIn->processing();
}

void LoadBoardProviderModel::setProcessing(bool processing)
{
    m_signIn->setProcessing(processing);
}

QString LoadBoardProviderModel::loginUrl() const
{
    return m_signIn->loginUrl();
}

QString LoadBoardProviderModel::recordPath() const
{
    return HttpPath::of(QStringLiteral("load-board-providers"), itemId());
}

void LoadBoardProviderModel::authorizeUberFreightRedirect()
{
    m_signIn->requestRedirect();
}

void LoadBoardProviderModel::login(const QString &url)
{
    // judge() runs before dataChanged so that the form reads the state it leaves behind, and end()
    // gets the error text last.
    const QString errorText = m_signIn->judge(url);
    Q_EMIT dataChanged();
    m_signIn->end(errorText);
}

void LoadBoardProviderModel::logout()
{
    m_signIn->logout(recordPath());
}

void LoadBoardProviderModel::reloadLoggedIn()
{
    // Without an id there is no record path to query, so a new record is skipped.
    if (!isNew())
        m_signIn->reloadLoggedIn(recordPath());
}

void LoadBoardProviderModel::clear()
{
    m_provider = Provider::None;
    // OAuth agrees with the empty credentials below: parseData() picks the same type for a record
    // without any.
    m_loginType = UberFreightLoginType::OAuth;
    m_name.clear();
    m_clientId.clear();
    m_clientSecret.clear();
    m_billToCustomerId = DB::ForeignKey();
    m_companyId = DB::ForeignKey();
    m_carrierCode.clear();
    m_integrationId.clear();
    m_active = true;
    // The signed-in flag is kept outside this class, so it needs its own reset; otherwise the next
    // record would start with the connection of the previous one.
    m_signIn->setLoggedIn(false);
    Q_EMIT dataChanged();
}

void LoadBoardProviderModel::parseData(const QVariantMap &record)
{
    // The id comes first because the login address below is built from itemId(). It also turns the
    // next save into an update.
    if (isNew())
        setId(record.value(QStringLiteral("id")).toString());
    const auto text = [&record](const char *key) { return record.value(QLatin1String(key)).toString(); };
    m_name = text("name");
    m_provider = enumFromKey<Provider>(text("provider"));
    m_billToCustomerId = DB::ForeignKey(text("customerId"));
    m_companyId = DB::ForeignKey(text("companyId"));
    m_clientId = text("clientId");
    m_clientSecret = text("clientSecret");
    m_active = record.value(QStringLiteral("active")).toBool();
    // The dotted names are looked up as single flat keys, not as a path into a nested map.
    // saveBody() sends the same values without the "additionalData." prefix.
    if (m_provider == Provider::TruckStop)
        m_integrationId = text("additionalData.integrationId");
    else if (m_provider == Provider::CHRobinson)
        m_carrierCode = text("additionalData.carrierCode");
    m_signIn->setLoginUrl(
        HttpManager::instance()->getUrl() + HttpPath::format(u"load-board-providers/%1/login", itemId()));
    // This must come before the login type is worked out, since loggedIn() below reads the flag
    // back from the sign-in object.
    m_signIn->setLoggedIn(record.value(QStringLiteral("loggedIn")).toBool());
    if (m_provider == Provider::UberFreight) {
        // A signed-in record counts as OAuth even if it has credentials. If it is not signed in, a
        // client id of "abc" alone is enough for ClientCredentials, while two empty texts give
        // OAuth.
        const bool credentials = !m_clientId.isEmpty() || !m_clientSecret.isEmpty();
        m_loginType = loggedIn() || !credentials ? UberFreightLoginType::OAuth
                                                 : UberFreightLoginType::ClientCredentials;
    }
    Q_EMIT uberFreightLoginTypeChanged();
    Q_EMIT dataChanged();
}

void LoadBoardProviderModel::loadExisting()
{
    readRecord(recordPath(), [this] { parseData(recordValues); });
}

HttpParams LoadBoardProviderModel::saveBody() const
{
    // valueToKey() returns null for a value without an enumerator, and the provider is then sent
    // as an empty string.
    const char *key = QMetaEnum::fromType<Provider>().valueToKey(int(m_provider));
    HttpParams body;
    body.insert(QStringLiteral("active"), m_active);
    body.insert(QStringLiteral("name"), m_name);
    body.insert(QStringLiteral("provider"), key ? QString::fromLatin1(key) : QString());
    body.insert(QStringLiteral("companyId"), m_companyId);
    // Fields of other providers are left out of the body altogether, not sent blank. For
    // CHRobinson that means a carrierCode but no clientId or clientSecret; providers without a
    // branch of their own send the credentials pair.
    if (m_provider == Provider::TruckStop) {
        body.insert(QStringLiteral("integrationId"), m_integrationId);
    } else if (m_provider == Provider::CHRobinson) {
        body.insert(QStringLiteral("carrierCode"), m_carrierCode);
    } else {
        body.insert(QStringLiteral("clientId"), m_clientId);
        body.insert(QStringLiteral("clientSecret"), m_clientSecret);
    }
    // The bill-to customer travels as "customerId", the key parseData() reads it from; a DAT
    // record is sent without it.
    if (m_provider != Provider::DAT)
        body.insert(QStringLiteral("customerId"), m_billToCustomerId);
    return body;
}

void LoadBoardProviderModel::saveModel()
{
    // Kept for the reply, because parseData() gives the record an id and isNew() can then no
    // longer tell a creation from an update.
    const bool creating = isNew();
    HttpRequest *request = newRecordRequest();
    connect(request, &HttpRequest::finished, this, [this, creating](const HttpResult &result) {
        // Parsing happens before saved(), so listeners see the new id. On failure the fields stay
        // as entered, and the error text is stored before the signal goes out.
        if (creating && result.isSuccess())
            parseData(firstRowOf(result));
        m_errorText = result.errorText;
        Q_EMIT saved(result.isSuccess());
    });
    if (creating)
        request->post(QStringLiteral("load-board-providers"), saveBody(), 0);
    else
        request->put(recordPath(), saveBody());
}

#undef LOAD_BOARD_SETTER
#undef LOAD_BOARD_KEY_SETTER

#include "moc_LoadBoardProviderModel.cpp"
