/*
 * Holds one outgoing mail account for an edit page and moves it between that page, the service and
 * a web sign-in. Loading fills the fields from the record last read, while a save and a test mail
 * both build their body in one place, which first resets whatever the chosen provider and type
 * don't use. The sign-in state lives in a helper object, whose signals the constructor passes on
 * as the model's own. Most changes are announced through one shared signal; the sender address has
 * its own, because it must be set after the page has reacted to a new provider.
 */
#include "SmtpProviderModel.h"

#include "ProviderSignIn.h"
#include "models/edit/RecordReply.h"
#include "models/lists/ComboBoxListModel.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/converters/EnumFromKey.h"
#include "tools/http/HttpManager.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpPath.h"

#include <QMetaEnum>

const QString SmtpProviderModel::s_endpointPath = QStringLiteral("email-smtp-providers");

namespace {

// clear() sets this port, and dataToMap() puts it back for each provider except Custom. A new
// object holds 0 until one of its writers runs.
constexpr uint defaultPort = 587;

} // namespace

// The comparison stops a page that writes a value straight back from starting another round of
// signals. setEmailFrom() is written out by hand because it emits a different signal.
#define SMTP_SETTER(name, member, type)                                                                      \
    void SmtpProviderModel::name(type value)                                                                 \
    {                                                                                                        \
        if (member == value)                                                                                 \
            return;                                                                                          \
        member = value;                                                                                      \
        Q_EMIT dataChanged();                                                                                \
    }

// The sender starts as a copy of the configured default. This relies on the header declaring
// m_defaultEmailFrom before m_emailFrom, since members are initialised in declaration order, not
// in the order of this list.
SmtpProviderModel::SmtpProviderModel(QObject *parent)
    : EditModel(QStringLiteral("qrc:///qml/pages/edit/SmtpProviderPage.qml"), parent)
    , m_typesModel(new ComboBoxListModel(this))
    , m_providersModel(new ComboBoxListModel(this))
    , m_signIn(new ProviderSignIn(this))
    , m_defaultEmailFrom(
          ConfigurationManager::getInstance()->getStringValue(ConfigurationManager::DefaultSmtpEmailFrom, 0))
    , m_emailFrom(m_defaultEmailFrom)
{
    for (const SMTPType type :
        { SMTPType::General, SMTPType::User, SMTPType::Settlements, SMTPType::Invoicing })
        m_typesModel->addItem(getTypeName(type), int(type));
    // The rows don't follow the enum numbers: Custom is 1 but stands last. The number stored with
    // the item identifies the provider, never its row.
    for (const EmailProvider provider :
        { EmailProvider::Default, EmailProvider::Gmail, EmailProvider::Outlook,
            EmailProvider::MicrosoftExchange, EmailProvider::Yahoo, EmailProvider::Custom })
        m_providersModel->addItem(getProviderName(provider), int(provider));
    // The page binds to this model, so the helper's changes have to be repeated as signals of the
    // model.
    connect(m_signIn, &ProviderSignIn::processingChanged, this, &SmtpProviderModel::processingChanged);
    connect(m_signIn, &ProviderSignIn::connectButtonEnabledChanged, this,
        &SmtpProviderModel::connectButtonEnabledChanged);
    connect(m_signIn, &ProviderSignIn::redirected, this, &SmtpProviderModel::urlAuthorized);
    connect(m_signIn, &ProviderSignIn::failed, this,
        [this](const QString &text) { Q_EMIT error(text, TextNormal); });
    connect(m_signIn, &ProviderSignIn::loggedOut, this, [this](bool success, const QString &text) {
        // Only the connection changes; a reload of the whole record could
        // answer after the next sign-in and take its connection back.
        if (success)
            Q_EMIT dataChanged();
        else
            Q_EMIT error(text, TextNormal);
    });
    // loggedIn() reads the helper directly, so nothing is copied here; bindings only need to be
    // told to read it again.
    connect(m_signIn, &ProviderSignIn::loggedInReloaded, this, [this] { Q_EMIT dataChanged(); });
}

QString SmtpProviderModel::getTypeName(SmtpProviderModel::SMTPType type)
{
    switch (type) {
    case SMTPType::General:
        return tr("General");
    case SMTPType::User:
        return tr("User");
    case SMTPType::Settlements:
        return tr("Settlements");
    case SMTPType::Invoicing:
        return tr("Invoicing");
    }
    return QString();
}

// A number outside the enum falls through the switch and gives an empty text.
QString SmtpProviderModel::getProviderName(SmtpProviderModel::EmailProvider provider)
{
    switch (provider) {
    case EmailProvider::Default:
        return tr("Default");
    case EmailProvider::Custom:
        return tr("Custom");
    case EmailProvider::Gmail:
        return tr("Gmail");
    case EmailProvider::Outlook:
        return tr("Outlook");
    case EmailProvider::MicrosoftExchange:
        return tr("Microsoft Exchange");
    case EmailProvider::Yahoo:
        return tr("Yahoo!");
    }
    return QString();
}

QObject *SmtpProviderModel::profile() const
{
    return m_signIn->profile();
}

// The text becomes a key before the comparison, so a change is judged by the key and not by how
// the id was written.
void SmtpProviderModel::setUserId(const QString &id)
{
    const DB::ForeignKey key(id);
    if (key == m_userId)
        return;
    m_userId = key;
    Q_EMIT dataChanged();
}

void SmtpProviderModel::setCompanyId(const QString &id)
{
    const DB::ForeignKey key(id);
    if (key == m_companyId)
        return;
    m_companyId = key;
    Q_EMIT dataChanged();
}

// Kept apart from dataChanged so that parseData() can announce the other values first and the
// sender last.
void SmtpProviderModel::setEmailFrom(const QString &email)
{
    if (m_emailFrom == email)
        return;
    m_emailFrom = email;
    Q_EMIT emailFromChanged();
}

SMTP_SETTER(setSenderDisplayName, m_senderDisplayName, const QString &)
SMTP_SETTER(setReplyTo, m_replyTo, const QString &)
SMTP_SETTER(setHost, m_host, const QString &)
SMTP_SETTER(setUserName, m_userName, const QString &)
SMTP_SETTER(setPassword, m_password, const QString &)
SMTP_SETTER(setPort, m_port, uint)
SMTP_SETTER(setType, m_type, uint)
SMTP_SETTER(setProvider, m_provider, EmailProvider)
SMTP_SETTER(setEncryption, m_encryption, bool)

bool SmtpProviderModel::loggedIn() const
{
    return m_signIn->loggedIn();
}

void SmtpProviderModel::setLoggedIn(bool loggedIn)
{
    if (m_signIn->setLoggedIn(loggedIn))
        Q_EMIT dataChanged();
}

bool SmtpProviderModel::processing() const
{
    return m_signIn->processing();
}

// Nothing is emitted here; a change reaches the page through the helper's signal, which the
// constructor forwards. setConnectButtonEnabled() works the same way.
void SmtpProviderModel::setProcessing(bool processing)
{
    m_signIn->setProcessing(processing);
}

bool SmtpProviderModel::connectButtonEnabled() const
{
    return m_signIn->connectButtonEnabled();
}

void SmtpProviderModel::setConnectButtonEnabled(bool enabled)
{
    m_signIn->setConnectButtonEnabled(enabled);
}

QString SmtpProviderModel::recordPath() const
{
    return HttpPath::of(s_endpointPath, itemId());
}

// An id of "0" counts as no record, just like an empty one.
bool SmtpProviderModel::isSaved() const
{
    return !itemId().isEmpty() && itemId() != QLatin1String("0");
}

// The fields are written directly so that listeners get one dataChanged for the whole reset. The
// sender goes through its setter because dataChanged doesn't cover it.
void SmtpProviderModel::clear()
{
    setEmailFrom(m_defaultEmailFrom);
    m_senderDisplayName.clear();
    m_replyTo.clear();
    m_host.clear();
    m_userName.clear();
    m_password.clear();
    m_userId = DB::ForeignKey();
    m_companyId = DB::ForeignKey();
    m_type = uint(SMTPType::General);
    m_port = defaultPort;
    m_encryption = true;
    m_provider = EmailProvider::Default;
    Q_EMIT dataChanged();
}

// Changes the model as well as reading it, so call it only when the settings are about to be sent.
// With Gmail chosen, a typed host and port 25 become an empty host and port 587 with encryption
// on; the user name is kept. With Custom these fields go out as typed.
HttpParams SmtpProviderModel::dataToMap()
{
    if (m_provider != EmailProvider::Custom) {
        // Only Default forces the configured sender; a hosted account keeps the address that was
        // entered.
        if (m_provider == EmailProvider::Default)
            setEmailFrom(m_defaultEmailFrom);
        m_host.clear();
        m_password.clear();
        m_encryption = true;
        m_port = defaultPort;
        Q_EMIT dataChanged();
    }
    // A user belongs only to type User, and a company only to Settlements and Invoicing. Type
    // Invoicing therefore drops the user and keeps the company, and General drops both.
    if (m_type != uint(SMTPType::User))
        m_userId = DB::ForeignKey();
    if (m_type != uint(SMTPType::Settlements) && m_type != uint(SMTPType::Invoicing))
        m_companyId = DB::ForeignKey();
    // The provider travels as its key name, such as "Gmail", so renaming an enumerator changes
    // what is sent. The type goes out as its number. valueToKey() returns null for a number that
    // is no key, which is sent as an empty text.
    const char *authType = QMetaEnum::fromType<EmailProvider>().valueToKey(int(m_provider));
    HttpParams map;
    map.insert(QStringLiteral("emailFrom"), m_emailFrom);
    map.insert(QStringLiteral("senderDisplayName"), m_senderDisplayName);
    map.insert(QStringLiteral("emailReplyTo"), m_replyTo);
    map.insert(QStringLiteral("emailSmtpHost"), m_host);
    map.insert(QStringLiteral("emailSmtpUsername"), m_userName);
    map.insert(QStringLiteral("emailSmtpPassword"), m_password);
    map.insert(QStringLiteral("emailSmtpEncryption"), m_encryption);
    map.insert(QStringLiteral("userId"), m_userId);
    map.insert(QStringLiteral("companyId"), m_companyId);
    map.insert(QStringLiteral("type"), m_type);
    map.insert(QStringLiteral("emailSmtpPort"), m_port);
    map.insert(QStringLiteral("authType"), authType ? QString::fromLatin1(authType) : QString());
    return map;
}

// A key absent from the record gives an empty text, false or 0; a record with no port gives 0, not
// the default port.
void SmtpProviderModel::parseData()
{
    const QVariantMap &record = recordValues;
    const auto text = [&record](const char *key) { return record.value(QLatin1String(key)).toString(); };
    m_provider = enumFromKey<EmailProvider>(text("authType"));
    m_senderDisplayName = text("senderDisplayName");
    m_replyTo = text("emailReplyTo");
    m_host = text("emailSmtpHost");
    m_userName = text("emailSmtpUsername");
    m_password = text("emailSmtpPassword");
    m_encryption = record.value(QStringLiteral("emailSmtpEncryption")).toBool();
    m_userId = DB::ForeignKey(record.value(QStringLiteral("userId")).toUInt());
    m_companyId = DB::ForeignKey(record.value(QStringLiteral("companyId")).toUInt());
    m_type = uint(enumFromKey<SMTPType>(text("type")));
    m_port = record.value(QStringLiteral("emailSmtpPort")).toUInt();
    // Set before the signal below, so that bindings reading loggedIn() then see the new state
    // together with the other fields.
    m_signIn->setLoggedIn(record.value(QStringLiteral("loggedIn")).toBool());
    Q_EMIT dataChanged();
    // Last: the page resets the sender whenever the provider box changes,
    // which the values above just did.
    setEmailFrom(m_provider == EmailProvider::Default ? m_defaultEmailFrom : text("emailFrom"));
}

void SmtpProviderModel::loadExisting()
{
    readRecord(recordPath(), [this] { parseData(); });
}

void SmtpProviderModel::saveModel()
{
    // Taken now and captured, because the reply handler itself sets the id and must judge by the
    // state in which the request was sent.
    const bool creating = isNew();
    HttpRequest *request = newRecordRequest();
    connect(request, &HttpRequest::finished, this, [this, creating](const HttpResult &result) {
        // The id is stored before saved() is emitted, so listeners already find the new record's
        // id. After a failure the id stays as it was.
        if (creating && result.isSuccess())
            setId(firstRowOf(result).value(QStringLiteral("id")).toString());
        m_errorText = result.errorText;
        Q_EMIT saved(result.isSuccess());
    });
    const HttpParams body = dataToMap();
    if (creating)
        request->post(s_endpointPath, body, 0);
    else
        request->put(recordPath(), body);
}

// The test uses the same tidied settings as a save, so it also resets unused fields on the page.
void SmtpProviderModel::sendTestEmail(const QString &emailTo)
{
    QVariantMap config = dataToMap();
    // The id goes along only when there is a record; an unsaved account is tested from its
    // settings alone.
    if (isSaved())
        config.insert(QStringLiteral("id"), itemId());
    const HttpParams body { { QStringLiteral("emailConfig"), config },
        { QStringLiteral("emailTo"), emailTo } };
    const bool existing = isSaved() && !isNew();
    HttpRequest *request = newRecordRequest();
    // The queued connection runs the handler later from the event loop, with a copy of the result,
    // and not inside the request's own emit.
    connect(
        request, &HttpRequest::finished, this,
        [this, existing](const HttpResult &result) {
            if (result.isSuccess()) {
                Q_EMIT message(tr("Email has been sent successfully. Please check your mailbox"), TextNormal);
                return;
            }
            Q_EMIT error(result.errorText, TextNormal);
            // Only the connection is read again: what the user typed, such as
            // the host under test, stays on the page.
            if (existing)
                reloadLoggedIn();
        },
        Qt::QueuedConnection);
    request->post(QStringLiteral("send/test-email"), body, 0);
}

// The address must be set before the redirect is requested. The answer arrives later through the
// helper's redirected signal, which leaves here as urlAuthorized.
void SmtpProviderModel::authorizeRedirect()
{
    m_signIn->setLoginUrl(
        HttpManager::instance()->getUrl() + HttpPath::of(s_endpointPath, itemId(), "login"));
    m_signIn->requestRedirect();
}

// judge() returns an empty text when the sign-in succeeded, and only then is the record read.
// end() is called on both paths with the same text, so a refused sign-in is finished too.
void SmtpProviderModel::login(const QString &url)
{
    // The connection shows at once; the record read after a sign-in only
    // brings what the service stored with it.
    const QString errorText = m_signIn->judge(url);
    Q_EMIT dataChanged();
    if (errorText.isEmpty())
        loadExisting();
    m_signIn->end(errorText);
}

// The outcome comes back through the loggedOut handler in the constructor, as a data change or an
// error.
void SmtpProviderModel::logout()
{
    m_signIn->logout(recordPath());
}

// Without a saved record there is no path to ask, so the call does nothing. An answer arrives
// through loggedInReloaded.
void SmtpProviderModel::reloadLoggedIn()
{
    if (isSaved())
        m_signIn->reloadLoggedIn(recordPath());
}

#undef SMTP_SETTER

#include "moc_SmtpProviderModel.cpp"
