#include "EldProvidersModel.h"

#include "models/edit/RecordReply.h"
#include "models/lists/ComboBoxListModel.h"
#include "models/providers/ProviderSignIn.h"
#include "tools/configuration/DeploymentSettings.h"
#include "tools/converters/EnumFromKey.h"
#include "tools/http/HttpManager.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpPath.h"

EldProvidersModel::EldProvidersModel(QObject *parent)
    : EditModel(QStringLiteral("qrc:///qml/pages/edit/EldProvidersPage.qml"), parent)
    , m_providerModel(new ComboBoxListModel(this))
    , m_matchDocumentByModel(new ComboBoxListModel(this))
    , m_matchDriverByModel(new ComboBoxListModel(this))
    , m_matchTruckByModel(new ComboBoxListModel(this))
    , m_signIn(new ProviderSignIn(this))
{
    m_providerModel->addItem(QStringLiteral(" "), int(Provider::None));
    for (const Provider provider : { Provider::ELD, Provider::Motive, Provider::Samsara, Provider::TrackEnsure,
             Provider::AlfaELD, Provider::SwiftELD })
        m_providerModel->addItem(getProviderName(provider), int(provider));
    // Order ID is the usual choice: it comes first.
    for (const MatchDocumentBy value : { MatchDocumentBy::OrderID, MatchDocumentBy::LoadNumber })
        m_matchDocumentByModel->addItem(getMatchDocumentByName(value), int(value));
    for (const MatchDriverBy value : { MatchDriverBy::PhoneNumber, MatchDriverBy::DriverLicense })
        m_matchDriverByModel->addItem(getMatchDriverByName(value), int(value));
    for (const MatchTruckBy value : { MatchTruckBy::UnitNumber, MatchTruckBy::PlateAndState })
        m_matchTruckByModel->addItem(getMatchTruckByName(value), int(value));

    connect(m_signIn, &ProviderSignIn::processingChanged, this, &EldProvidersModel::processingChanged);
    connect(m_signIn, &ProviderSignIn::connectButtonEnabledChanged, this,
        &EldProvidersModel::connectButtonEnabledChanged);
    connect(m_signIn, &ProviderSignIn::redirected, this, &EldProvidersModel::motiveUrlAuthorized);
    connect(m_signIn, &ProviderSignIn::failed, this, [this](const QString &text) { Q_EMIT error(text, TextNormal); });
    connect(m_signIn, &ProviderSignIn::loggedOut, this, [this](bool success, const QString &text) {
        if (success)
            Q_EMIT dataChanged();
        else
            Q_EMIT error(text, TextNormal);
    });
    connect(m_signIn, &ProviderSignIn::loggedInReloaded, this, [this] { Q_EMIT dataChanged(); });
}

QString EldProvidersModel::getProviderName(Provider provider)
{
    if (provider == Provider::None)
        return QString();
    const char *key = QMetaEnum::fromType<Provider>().valueToKey(int(provider));
    return key ? QString::fromLatin1(key) : QString();
}

QString EldProvidersModel::getMatchDocumentByName(MatchDocumentBy value)
{
    switch (value) {
    case MatchDocumentBy::LoadNumber:
        return tr("Load Number");
    case MatchDocumentBy::OrderID:
        return tr("Order ID");
    }
    return QString();
}

QString EldProvidersModel::getMatchDriverByName(MatchDriverBy value)
{
    switch (value) {
    case MatchDriverBy::PhoneNumber:
        return tr("By phone number");
    case MatchDriverBy::DriverLicense:
        return tr("By driver license");
    }
    return QString();
}

QString EldProvidersModel::getMatchTruckByName(MatchTruckBy value)
{
    switch (value) {
    case MatchTruckBy::UnitNumber:
        return tr("By Unit number");
    case MatchTruckBy::PlateAndState:
        return tr("By Plate and State");
    }
    return QString();
}

QString EldProvidersModel::gpsTabHost() const
{
    return DeploymentSettings::eldPortalHost();
}

template<typename T> void EldProvidersModel::write(T &field, const T &value)
{
    if (field == value)
        return;
    field = value;
    Q_EMIT dataChanged();
}

void EldProvidersModel::setName(const QString &name)
{
    write(m_name, name);
}

void EldProvidersModel::setApiKey(const QString &apiKey)
{
    write(m_apiKey, apiKey);
}

void EldProvidersModel::setHost(const QString &host)
{
    write(m_host, host);
}

void EldProvidersModel::setLoginName(const QString &loginName)
{
    write(m_loginName, loginName);
}

void EldProvidersModel::setPassword(const QString &password)
{
    write(m_password, password);
}

void EldProvidersModel::setCompanyId(const QString &id)
{
    if (m_companyId.toString() == id)
        return;
    m_companyId = DB::ForeignKey(id);
    Q_EMIT dataChanged();
}

void EldProvidersModel::setProvider(Provider provider)
{
    if (m_provider == provider)
        return;
    m_provider = provider;
    changeMatchTruckModelText();
    Q_EMIT providerChanged();
}

void EldProvidersModel::setMatchDocumentBy(MatchDocumentBy value)
{
    write(m_matchDocumentBy, value);
}

void EldProvidersModel::setMatchDriverBy(MatchDriverBy value)
{
    write(m_matchDriverBy, value);
}

void EldProvidersModel::setMatchTruckBy(MatchTruckBy value)
{
    write(m_matchTruckBy, value);
}

void EldProvidersModel::setActive(bool active)
{
    write(m_active, active);
}

void EldProvidersModel::setImportTrucks(bool importTrucks)
{
    write(m_importTrucks, importTrucks);
}

void EldProvidersModel::setImportDrivers(bool importDrivers)
{
    write(m_importDrivers, importDrivers);
}

bool EldProvidersModel::loggedIn() const
{
    return m_signIn->loggedIn();
}

bool EldProvidersModel::connectButtonEnabled() const
{
    return m_signIn->connectButtonEnabled();
}

void EldProvidersModel::setConnectButtonEnabled(bool enabled)
{
    m_signIn->setConnectButtonEnabled(enabled);
}

bool EldProvidersModel::processing() const
{
    return m_signIn->processing();
}

void EldProvidersModel::setProcessing(bool processing)
{
    m_signIn->setProcessing(processing);
}

QObject *EldProvidersModel::profile() const
{
    return m_signIn->profile();
}

QString EldProvidersModel::loginUrl() const
{
    return m_signIn->loginUrl();
}

void EldProvidersModel::changeMatchTruckModelText()
{
    const QString text = m_provider == Provider::Samsara ? tr("By Plate")
                                                         : getMatchTruckByName(MatchTruckBy::PlateAndState);
    const QModelIndex item = m_matchTruckByModel->index(1, 0);
    if (m_matchTruckByModel->data(item, ComboBoxListModel::TextRole).toString() != text)
        m_matchTruckByModel->setData(item, text, ComboBoxListModel::TextRole);
}

QString EldProvidersModel::recordPath() const
{
    return HttpPath::of(QStringLiteral("eld-providers"), itemId());
}

void EldProvidersModel::clear()
{
    m_name.clear();
    m_apiKey.clear();
    m_host.clear();
    m_loginName.clear();
    m_password.clear();
    m_companyId = DB::ForeignKey();
    setProvider(Provider::None);
    m_active = true;
    m_importTrucks = true;
    m_importDrivers = true;
    Q_EMIT dataChanged();
}

void EldProvidersModel::parseData(const QVariantMap &map)
{
    if (isNew())
        setId(map.value(QStringLiteral("id")).toString());
    const auto text = [&map](const char *key) { return map.value(QLatin1String(key)).toString(); };
    const auto flag = [&map](const char *key) { return map.value(QLatin1String(key)).toUInt() != 0; };
    m_name = text("name");
    m_apiKey = text("apiKey");
    m_host = text("host");
    m_loginName = text("login");
    m_password = text("password");
    setProvider(enumFromKey<Provider>(text("provider")));
    m_matchDocumentBy = enumFromKey<MatchDocumentBy>(text("matchDocumentBy"));
    m_matchDriverBy = enumFromKey<MatchDriverBy>(text("matchDriverBy"));
    m_matchTruckBy = enumFromKey<MatchTruckBy>(text("matchTruckBy"));
    m_active = flag("active");
    m_importTrucks = flag("importTrucks");
    m_importDrivers = flag("importDrivers");
    m_companyId = DB::ForeignKey(map.value(QStringLiteral("companyId")).toUInt());
    m_signIn->setLoggedIn(map.value(QStringLiteral("loggedIn")).toBool());
    // Built from the service's own address, never from an answer: the
    // sign-in request carries the user's token.
    m_signIn->setLoginUrl(HttpManager::instance()->getUrl() + recordPath() + QStringLiteral("/login"));
    Q_EMIT dataChanged();
}

void EldProvidersModel::loadExisting()
{
    readRecord(recordPath(), [this] { parseData(recordValues); });
}

HttpParams EldProvidersModel::saveBody() const
{
    const auto key = [](auto value) {
        const char *name = QMetaEnum::fromType<decltype(value)>().valueToKey(int(value));
        return name ? QString::fromLatin1(name) : QString();
    };
    HttpParams body;
    body.insert(QStringLiteral("active"), m_active);
    body.insert(QStringLiteral("name"), m_name);
    body.insert(QStringLiteral("apiKey"), m_apiKey);
    body.insert(QStringLiteral("host"),
        m_provider == Provider::ELD && m_host.isEmpty() ? gpsTabHost() : m_host);
    body.insert(QStringLiteral("login"), m_loginName);
    body.insert(QStringLiteral("password"), m_password);
    body.insert(QStringLiteral("provider"), key(m_provider));
    body.insert(QStringLiteral("matchDocumentBy"), key(m_matchDocumentBy));
    body.insert(QStringLiteral("matchDriverBy"), key(m_matchDriverBy));
    body.insert(QStringLiteral("matchTruckBy"), key(m_matchTruckBy));
    body.insert(QStringLiteral("companyId"), m_companyId);
    body.insert(QStringLiteral("importTrucks"), m_importTrucks);
    body.insert(QStringLiteral("importDrivers"), m_importDrivers);
    return body;
}

void EldProvidersModel::saveModel()
{
    writeRecordTakingReply(isNew() ? QStringLiteral("eld-providers") : recordPath(), saveBody(),
        [this] { parseData(recordValues); });
}

void EldProvidersModel::authorizeMotiveRedirect()
{
    m_signIn->requestRedirect();
}

void EldProvidersModel::login(const QString &url)
{
    const QString errorText = m_signIn->judge(url);
    Q_EMIT dataChanged();
    m_signIn->end(errorText);
}

void EldProvidersModel::logout()
{
    m_signIn->logout(recordPath());
}

void EldProvidersModel::reloadLoggedIn()
{
    if (!isNew())
        m_signIn->reloadLoggedIn(recordPath());
}

#include "moc_EldProvidersModel.cpp"
