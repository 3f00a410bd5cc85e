/*
 * Edits one fuel-card provider connection: its fields, which of them a save sends, and the sign-in
 * some connections need. Answers from the service, whether to a load or a save, go through
 * parseData(), which fills the fields and announces them with one dataChanged. The chosen provider
 * steers the rest: it decides what saveBody() includes, and changing it empties the subject. The
 * sign-in state lives in ProviderSignIn; the methods here forward to it and the constructor passes
 * its signals on to the page.
 */
#include "FuelCardsProvidersModel.h"

#include "models/edit/RecordReply.h"
#include "models/lists/ComboBoxListModel.h"
#include "models/providers/ProviderSignIn.h"
#include "tools/converters/DateHelper.h"
#include "tools/converters/EnumFromKey.h"
#include "tools/http/HttpManager.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpPath.h"

FuelCardsProvidersModel::FuelCardsProvidersModel(QObject *parent)
    : EditModel(QStringLiteral("qrc:///qml/pages/edit/FuelCardsProvidersPage.qml"), parent)
    , m_providerModel(new ComboBoxListModel(this))
    , m_encryptionModel(new ComboBoxListModel(this))
    , m_typeModel(new ComboBoxListModel(this))
    , m_signIn(new ProviderSignIn(this))
{
    m_providerModel->addItem(QStringLiteral(" "), uint(None));
    // EfsIMAP is left out, so it cannot be picked for a new connection. loadExisting() adds it for
    // a record that already has it, and clear() takes it out again.
    for (const Provider provider :
        { Comdata, Compass, EfsSOAP, TcsIMAP, QuikqIMAP, PilotFlyJ, Motive, Relay })
        m_providerModel->addItem(getProviderName(provider), uint(provider));
    m_typeModel->addItem(getTypeName(Default), uint(Default));
    m_typeModel->addItem(getTypeName(Custom), uint(Custom));
    // These items carry the very text that m_encryption holds and saveBody() sends, while the
    // other two lists carry enum numbers.
    m_encryptionModel->addItem(QStringLiteral(" "), QString());
    m_encryptionModel->addItem(tr("SSL"), QStringLiteral("ssl"));
    m_encryptionModel->addItem(tr("TLS"), QStringLiteral("tls"));
    connect(m_signIn, &ProviderSignIn::processingChanged, this, &FuelCardsProvidersModel::processingChanged);
    connect(m_signIn, &ProviderSignIn::connectButtonEnabledChanged, this,
        &FuelCardsProvidersModel::connectButtonEnabledChanged);
    connect(m_signIn, &ProviderSignIn::redirected, this, &FuelCardsProvidersModel::motiveUrlAuthorized);
    connect(m_signIn, &ProviderSignIn::failed, this,
        [this](const QString &text) { Q_EMIT error(text, TextNormal); });
    // The login state is read through m_signIn, not stored here, so dataChanged is what makes the
    // page read it again after a logout.
    connect(m_signIn, &ProviderSignIn::loggedOut, this, [this](bool success, const QString &text) {
        if (success)
            Q_EMIT dataChanged();
        else
            Q_EMIT error(text, TextNormal);
    });
    connect(m_signIn, &ProviderSignIn::loggedInReloaded, this, [this] { Q_EMIT dataChanged(); });
}

QString FuelCardsProvidersModel::getProviderName(Provider provider)
{
    switch (provider) {
    case None:
        return QStringLiteral(" ");
    case Comdata:
        return tr("Comdata");
    case Compass:
        return tr("Compass");
    case EfsSOAP:
        return tr("EFS (SOAP)");
    case EfsIMAP:
        return tr("EFS (IMAP)");
    case FleetOne:
        return tr("Fleet One");
    case TcsIMAP:
        return tr("TCS");
    case QuikqIMAP:
        return tr("QuikQ");
    case LOVEs:
        return tr("LOVEs");
    case PilotFlyJ:
        return tr("Pilot Flying J");
    case Motive:
        return tr("Motive");
    case Relay:
        return tr("Relay");
    }
    // A provider value outside the enumerators ends here and gets no name.
    return QString();
}

QString FuelCardsProvidersModel::getTypeName(Type type)
{
    switch (type) {
    case Default:
        return tr("Default");
    case Custom:
        return tr("Custom");
    }
    return QString();
}

// Assigning an equal value emits nothing, so a page binding that writes back what it has just read
// does not start a loop.
template<typename T> void FuelCardsProvidersModel::write(T &field, const T &value)
{
    if (field == value)
        return;
    field = value;
    Q_EMIT dataChanged();
}

// This and the four getters after it read from m_signIn; no copy is kept here that could fall out
// of step.
QObject *FuelCardsProvidersModel::profile() const
{
    return m_signIn->profile();
}

bool FuelCardsProvidersModel::loggedIn() const
{
    return m_signIn->loggedIn();
}

bool FuelCardsProvidersModel::connectButtonEnabled() const
{
    return m_signIn->connectButtonEnabled();
}

bool FuelCardsProvidersModel::processing() const
{
    return m_signIn->processing();
}

QString FuelCardsProvidersModel::loginUrl() const
{
    return m_signIn->loginUrl();
}

// The subject has a signal of its own because it can also change without being edited, through
// writeProvider() or parseData(). Those two emit subjectChanged and leave the shared dataChanged
// to the end of the whole change.
void FuelCardsProvidersModel::setSubject(const QString &subject)
{
    if (m_subject == subject)
        return;
    m_subject = subject;
    Q_EMIT subjectChanged();
    Q_EMIT dataChanged();
}

void FuelCardsProvidersModel::setName(const QString &name)
{
    write(m_name, name);
}

void FuelCardsProvidersModel::setEncryption(const QString &encryption)
{
    write(m_encryption, encryption);
}

void FuelCardsProvidersModel::setHost(const QString &host)
{
    write(m_host, host);
}

void FuelCardsProvidersModel::setPort(uint port)
{
    write(m_port, port);
}

void FuelCardsProvidersModel::setLoginName(const QString &loginName)
{
    write(m_loginName, loginName);
}

void FuelCardsProvidersModel::setPassword(const QString &password)
{
    write(m_password, password);
}

// Changes the provider without dataChanged, so that clear() and parseData() can change many fields
// and announce them once. A subject belongs to the provider it was entered for and is dropped with
// it; setting the same provider again keeps it.
void FuelCardsProvidersModel::writeProvider(Provider provider)
{
    if (m_provider == provider)
        return;
    m_provider = provider;
    if (!m_subject.isEmpty()) {
        m_subject.clear();
        Q_EMIT subjectChanged();
    }
}

void FuelCardsProvidersModel::setProvider(Provider provider)
{
    // Repeats the check in writeProvider(), which does not report whether it changed anything;
    // without it dataChanged would go out for an unchanged provider.
    if (m_provider == provider)
        return;
    writeProvider(provider);
    Q_EMIT dataChanged();
}

void FuelCardsProvidersModel::setType(Type type)
{
    write(m_type, type);
}

void FuelCardsProvidersModel::setStartDate(const QDate &date)
{
    write(m_startDate, date);
}

void FuelCardsProvidersModel::setCompanyId(const QString &id)
{
    write(m_companyId, DB::ForeignKey(id));
}

void FuelCardsProvidersModel::setActive(bool active)
{
    write(m_active, active);
}

void FuelCardsProvidersModel::setTestEnv(bool testEnv)
{
    write(m_testEnv, testEnv);
}

void FuelCardsProvidersModel::setConnectButtonEnabled(bool enabled)
{
    m_signIn->setConnectButtonEnabled(enabled);
}

void FuelCardsProvidersModel::setProcessing(bool processing)
{
    m_signIn->setProcessing(processing);
}

// EfsIMAP is not counted here although it is a mailbox too: saveBody() sends its login and
// password whatever the type is, sends no type for it, and names it separately where the mailbox
// fields are added.
bool FuelCardsProvidersModel::isIMAP() const
{
    return m_provider == TcsIMAP || m_provider == QuikqIMAP || m_provider == PilotFlyJ;
}

// Built from the current id at each call, so it is of use only once the record has one;
// saveModel() and reloadLoggedIn() check isNew() first.
QString FuelCardsProvidersModel::recordPath() const
{
    return HttpPath::of(QStringLiteral("fuel-card-providers"), itemId());
}

// Sets the fields directly, not through their setters, so the page gets one dataChanged when the
// values agree with each other and not one for each field.
void FuelCardsProvidersModel::clear()
{
    m_name.clear();
    m_host.clear();
    m_loginName.clear();
    m_password.clear();
    m_encryption = QStringLiteral("ssl");
    m_port = 993;
    writeProvider(None);
    m_type = Default;
    m_companyId = DB::ForeignKey();
    m_active = true;
    m_testEnv = false;
    // A new connection starts on the service's day, like other new records.
    m_startDate = DateHelper::currentServerDate();
    // Undoes what loadExisting() does for an EfsIMAP record: the extra list item here and the
    // read-only state on the next line.
    m_providerModel->removeItem(uint(EfsIMAP));
    setReadOnly(false);
    Q_EMIT dataChanged();
}

void FuelCardsProvidersModel::parseData(const QVariantMap &map)
{
    // The id comes first because the login address at the end is built from it through
    // recordPath(). For a new record it arrives with the reply to the first save.
    if (isNew())
        setId(map.value(QStringLiteral("id")).toString());
    const auto text = [&map](const char *key) { return map.value(QLatin1String(key)).toString(); };
    m_name = text("name");
    m_loginName = text("login");
    m_password = text("password");
    // The provider first: its change must not empty the record's own subject.
    writeProvider(enumFromKey<Provider>(text("provider")));
    // Compared after writeProvider(), which may just have emptied the subject. Reading the same
    // record again changes neither provider nor subject and emits no subjectChanged.
    const QString subject = text("subject");
    if (subject != m_subject) {
        m_subject = subject;
        Q_EMIT subjectChanged();
    }
    m_host = text("host");
    // A missing or unreadable port becomes 0; the default that clear() sets is not kept.
    m_port = map.value(QStringLiteral("port")).toUInt();
    m_encryption = text("encryption");
    m_type = enumFromKey<Type>(text("type"));
    m_active = map.value(QStringLiteral("active")).toBool();
    m_testEnv = map.value(QStringLiteral("testEnv")).toBool();
    m_companyId = DB::ForeignKey(map.value(QStringLiteral("companyId")).toUInt());
    m_signIn->setLoggedIn(map.value(QStringLiteral("loggedIn")).toBool());
    m_startDate = map.value(QStringLiteral("startDate")).toDate();
    // Built from the service's own address, never from an answer: the
    // sign-in request carries the user's token.
    m_signIn->setLoginUrl(HttpManager::instance()->getUrl() + recordPath() + QStringLiteral("/login"));
    Q_EMIT dataChanged();
}

// The provider is known only after parseData(), so the check has to follow it. Without the added
// item the list would have no entry for the record's provider.
void FuelCardsProvidersModel::loadExisting()
{
    readRecord(recordPath(), [this] {
        parseData(recordValues);
        if (m_provider == EfsIMAP) {
            m_providerModel->addItem(getProviderName(EfsIMAP), uint(EfsIMAP));
            setReadOnly(true);
        }
    });
}

// What is sent depends on provider and type. TcsIMAP with type Default sends subject, host, port,
// encryption and type but neither login nor password; with Custom it sends those two as well.
// EfsSOAP sends login, password, testEnv and subject; Relay sends the same without the login.
// Comdata adds only login and password to the common fields.
HttpParams FuelCardsProvidersModel::saveBody() const
{
    HttpParams body;
    body.insert(QStringLiteral("active"), m_active);
    body.insert(QStringLiteral("name"), m_name);
    // A mailbox of the service has the service's address and no password.
    if (!isIMAP() || m_type == Custom) {
        if (m_provider != Relay)
            body.insert(QStringLiteral("login"), m_loginName);
        body.insert(QStringLiteral("password"), m_password);
    }
    // The loaded record goes along so that a provider key this client does not know can go back as
    // it came.
    insertEnumParam(body, QStringLiteral("provider"), m_provider, recordValues, QStringLiteral("provider"));
    body.insert(QStringLiteral("companyId"), m_companyId);
    body.insert(QStringLiteral("startDate"), m_startDate);
    if (m_provider == EfsIMAP || isIMAP()) {
        body.insert(QStringLiteral("subject"), m_subject);
        body.insert(QStringLiteral("host"), m_host);
        body.insert(QStringLiteral("port"), m_port);
        body.insert(QStringLiteral("encryption"), m_encryption);
        if (m_provider != EfsIMAP)
            insertEnumParam(body, QStringLiteral("type"), m_type, recordValues, QStringLiteral("type"));
    } else if (m_provider == EfsSOAP || m_provider == Relay) {
        body.insert(QStringLiteral("testEnv"), m_testEnv);
        body.insert(QStringLiteral("subject"), m_subject);
    }
    return body;
}

// The reply is parsed like a loaded record, which gives a new connection its id and its login
// address without another read.
void FuelCardsProvidersModel::saveModel()
{
    writeRecordTakingReply(isNew() ? QStringLiteral("fuel-card-providers") : recordPath(), saveBody(),
        [this] { parseData(recordValues); });
}

// Returns without a result: the outcome comes through the constructor's connections, as
// motiveUrlAuthorized or as error.
void FuelCardsProvidersModel::authorizeMotiveRedirect()
{
    m_signIn->requestRedirect();
}

// The address is judged first, since that yields the text with which the sign-in is then ended.
// dataChanged goes out in between, so the page reads the login state before the sign-in is closed.
void FuelCardsProvidersModel::login(const QString &url)
{
    const QString errorText = m_signIn->judge(url);
    Q_EMIT dataChanged();
    enableMotiveUi(errorText);
}

void FuelCardsProvidersModel::enableMotiveUi(const QString &error)
{
    m_signIn->end(error);
}

// The answer comes later through loggedOut: success refreshes the page, failure shows the text.
void FuelCardsProvidersModel::logout()
{
    m_signIn->logout(recordPath());
}

void FuelCardsProvidersModel::reloadLoggedIn()
{
    // A connection not yet saved has no path of its own to ask about.
    if (!isNew())
        m_signIn->reloadLoggedIn(recordPath());
}

#include "moc_FuelCardsProvidersModel.cpp"
