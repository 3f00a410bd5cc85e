/*
 * Edits the factoring or billing provider record of a company and carries it between the form and
 * the service. The record's fields live here, while the web sign-in state (signed in, busy,
 * button, login address) lives in a ProviderSignIn object whose signals the constructor passes on
 * as this model's own. parseData() fills the fields from a reply and hands the sign-in object its
 * part; saveBody() goes the other way and picks the fields by provider. recordPath() needs an id,
 * so a new record is posted to the collection and takes its id from the reply.
 */
#include "FactoringProvidersModel.h"
#include "tools/files/FileWriter.h"

#include "ProviderSignIn.h"
#include "models/edit/RecordReply.h"
#include "models/lists/ComboBoxListModel.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/configuration/ServerConfiguration.h"
#include "tools/converters/EnumFromKey.h"
#include "tools/http/HttpManager.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpPath.h"

#include <QJsonObject>
#include <QMetaEnum>
#include <QSaveFile>
#include <QUrl>
#include <QUrlQuery>

// The server configuration acts on this provider's events by the same number.
static_assert(int(FactoringProvidersModel::WexCapital) == ServerConfiguration::WexCapitalFactoring);

namespace {

QString factoringProvidersModelConfigured(ConfigurationManager::ConfigurationName name)
{
    return ConfigurationManager::getInstance()->getStringValue(name, 0);
}

// The related invoicing company, asked for with every Apex save and every load.
QString withCompany(const QString &path)
{
    QUrlQuery query;
    HttpRequest::bindRelations(query, QJsonObject { { QStringLiteral("company"), true } }, true);
    // setQuery() replaces a query the path already has, so callers pass a bare path and get it
    // back with the relation request attached.
    QUrl url(path);
    url.setQuery(query);
    return url.toString();
}

// A file URL from the file dialog, or a plain path.
QString factoringProvidersModelLocalPath(const QString &target)
{
    const QUrl url(target);
    return url.isLocalFile() ? url.toLocalFile() : target;
}

} // namespace

// Expands to one setter. An equal value returns early, so a form binding that writes back what it
// has just read sets off no further signal. The type argument is the parameter type, which is why
// texts are listed as const references. The company and the subject have handwritten setters: one
// must become a key first, the other has its own signal.
#define FACTORING_SETTER(name, member, type)                                                                 \
    void FactoringProvidersModel::name(type value)                                                           \
    {                                                                                                        \
        if (member == value)                                                                                 \
            return;                                                                                          \
        member = value;                                                                                      \
        Q_EMIT dataChanged();                                                                                \
    }

FactoringProvidersModel::FactoringProvidersModel(QObject *parent)
    : EditModel(QStringLiteral("qrc:///qml/pages/edit/FactoringProvidersPage.qml"), parent)
    , m_providerModel(new ComboBoxListModel(this))
    , m_signIn(new ProviderSignIn(this))
    , m_subject(factoringProvidersModelConfigured(ConfigurationManager::BillingProviderFactoringSubject))
{
    // Empty is added by hand with a blank label, because getProviderName() gives an empty string
    // for it. A new provider needs an entry in the list below, a label in getProviderName() and,
    // if it has fields of its own, a case in saveBody().
    m_providerModel->addItem(QStringLiteral(" "), 0);
    for (const BillingProvider provider :
        { CustomerEmail, FactoringEmail, Compass, RTSFinancial, EngageFinancial, OTRCapital, TBSFactoring,
            WinFactor, TAFS, Triumph, SaintJohn, Apex, WexCapital, LovesFinancial, PorterFreight })
        m_providerModel->addItem(getProviderName(provider), int(provider));
    // The sign-in object owns this state, so its change signals have to be passed on; otherwise
    // bindings to processing and connectButtonEnabled would go stale.
    connect(m_signIn, &ProviderSignIn::processingChanged, this, &FactoringProvidersModel::processingChanged);
    connect(m_signIn, &ProviderSignIn::connectButtonEnabledChanged, this,
        &FactoringProvidersModel::connectButtonEnabledChanged);
    connect(m_signIn, &ProviderSignIn::redirected, this, &FactoringProvidersModel::apexUrlAuthorized);
    connect(m_signIn, &ProviderSignIn::failed, this,
        [this](const QString &text) { Q_EMIT error(text, TextNormal); });
    // dataChanged is the notify signal of loggedIn, so a successful logout refreshes the form
    // through it. A failed one only reports its text.
    connect(m_signIn, &ProviderSignIn::loggedOut, this, [this](bool success, const QString &text) {
        if (success)
            Q_EMIT dataChanged();
        else
            Q_EMIT error(text, TextNormal);
    });
    connect(m_signIn, &ProviderSignIn::loggedInReloaded, this, [this] { Q_EMIT dataChanged(); });
}

QString FactoringProvidersModel::getProviderName(FactoringProvidersModel::BillingProvider provider)
{
    // With no default label the compiler can warn about an enumerator that lacks a name. A number
    // cast from outside the enum, such as 9, passes the switch and gets the empty string.
    switch (provider) {
    case CustomerEmail:
        return tr("Customer Email");
    case FactoringEmail:
        return tr("Factoring Email");
    case Compass:
        return tr("Compass");
    case RTSFinancial:
        return tr("RTS Financial");
    case EngageFinancial:
        return tr("Engage Financial");
    case OTRCapital:
        return tr("OTR Capital");
    case TBSFactoring:
        return tr("TBS Factoring");
    case WinFactor:
        return tr("WinFactor");
    case TAFS:
        return tr("TAFS");
    case Triumph:
        return tr("Triumph");
    case SaintJohn:
        return tr("Saint John Capital");
    case Apex:
        return tr("Apex Capital");
    case WexCapital:
        return tr("Wex Capital");
    case LovesFinancial:
        return tr("Love's Financial LLC");
    case PorterFreight:
        return tr("Porter Freight Funding");
    case Empty:
        break;
    }
    return QString();
}

void FactoringProvidersModel::setCompanyId(const QString &id)
{
    // The comparison is made between keys, not texts, so the new id is converted before it is
    // judged as changed.
    const DB::ForeignKey key(id);
    if (key == m_companyId)
        return;
    m_companyId = key;
    Q_EMIT dataChanged();
}

FACTORING_SETTER(setProvider, m_provider, uint)
FACTORING_SETTER(setEmail, m_email, const QString &)
FACTORING_SETTER(setSubmittalFormEmail, m_submittalFormEmail, const QString &)
FACTORING_SETTER(setHost, m_host, const QString &)
FACTORING_SETTER(setUser, m_user, const QString &)
FACTORING_SETTER(setPassword, m_password, const QString &)
FACTORING_SETTER(setClient, m_client, const QString &)
FACTORING_SETTER(setAccessKey, m_accessKey, const QString &)
FACTORING_SETTER(setSendOnlyApprovedOrdersFiles, m_sendOnlyApprovedOrdersFiles, bool)
FACTORING_SETTER(setMergeFiles, m_mergeFiles, bool)
FACTORING_SETTER(setSendSubmittalForm, m_sendSubmittalForm, bool)
FACTORING_SETTER(setMatchInvoicesByDriver, m_matchInvoicesByDriver, bool)
FACTORING_SETTER(setTestEnv, m_testEnv, bool)

void FactoringProvidersModel::setSubject(const QString &subject)
{
    if (m_subject == subject)
        return;
    m_subject = subject;
    Q_EMIT subjectChanged();
}

bool FactoringProvidersModel::loggedIn() const
{
    return m_signIn->loggedIn();
}

bool FactoringProvidersModel::connectButtonEnabled() const
{
    return m_signIn->connectButtonEnabled();
}

void FactoringProvidersModel::setConnectButtonEnabled(bool enabled)
{
    m_signIn->setConnectButtonEnabled(enabled);
}

bool FactoringProvidersModel::processing() const
{
    return m_signIn->processing();
}

void FactoringProvidersModel::setProcessing(bool processing)
{
    m_signIn->setProcessing(processing);
}

QObject *FactoringProvidersModel::profile() const
{
    return m_signIn->profile();
}

QString FactoringProvidersModel::loginUrl() const
{
    return m_signIn->loginUrl();
}

QString FactoringProvidersModel::recordPath() const
{
    return HttpPath::of(QStringLiteral("factoring-providers"), itemId());
}

QString FactoringProvidersModel::defaultHost() const
{
    // The host is returned, not stored: saveBody() sends m_host as it stands, so a caller that
    // wants the default has to pass it to setHost(). m_provider is a plain uint, and a number
    // without a case here gives an empty host.
    switch (m_provider) {
    case Compass:
        return factoringProvidersModelConfigured(ConfigurationManager::BillingProviderCompassDefaultHost);
    case RTSFinancial:
        return factoringProvidersModelConfigured(ConfigurationManager::BillingProviderRTSDefaultHost);
    case OTRCapital:
        return factoringProvidersModelConfigured(ConfigurationManager::BillingProviderOTRDefaultHost);
    case WinFactor:
        return factoringProvidersModelConfigured(ConfigurationManager::BillingProviderWinFactorDefaultHost);
    case Triumph:
        return factoringProvidersModelConfigured(ConfigurationManager::BillingProviderTriumphDefaultHost);
    case WexCapital:
        return factoringProvidersModelConfigured(ConfigurationManager::BillingProviderWexCapitalDefaultHost);
    default:
        return QString();
    }
}

void FactoringProvidersModel::setDefaultBillingProviderSubject()
{
    // Going through the setter means subjectChanged is emitted only if the configured subject
    // differs from the current one.
    setSubject(factoringProvidersModelConfigured(ConfigurationManager::BillingProviderFactoringSubject));
}

void FactoringProvidersModel::downloadPublicKey(const QString &fileName)
{
    HttpRequest *request = newRecordRequest();
    // The file name is captured by value because the reply arrives after this method has returned.
    // A failed reply reports its text and returns before the write, so a file already at the
    // target is left as it was.
    connect(request, &HttpRequest::finished, this, [this, fileName](const HttpResult &result) {
        if (!result.isSuccess()) {
            Q_EMIT error(result.errorText, TextNormal);
            return;
        }
        // Written whole or not at all: a cut key file never looks done.
        const QByteArray &bytes = result.file.content;
        const bool written = FileWriter::save(factoringProvidersModelLocalPath(fileName), bytes);
        if (!written)
            Q_EMIT error(tr("Could not write the file to selected directory!"), TextNormal);
    });
    request->getMedia(recordPath() + QStringLiteral("/public-key"), false);
}

void FactoringProvidersModel::authorizeApexRedirect()
{
    m_signIn->requestRedirect();
}

void FactoringProvidersModel::login(const QString &url)
{
    // The order matters to the form: judge() works out the error text, dataChanged then makes
    // bindings read loggedIn again, and only after that does end() receive the text.
    const QString errorText = m_signIn->judge(url);
    Q_EMIT dataChanged();
    m_signIn->end(errorText);
}

void FactoringProvidersModel::logout()
{
    m_signIn->logout(recordPath());
}

void FactoringProvidersModel::reloadLoggedIn()
{
    // A new record has no id yet, so there is no path to ask about.
    if (!isNew())
        m_signIn->reloadLoggedIn(recordPath());
}

void FactoringProvidersModel::clear()
{
    m_companyId = DB::ForeignKey();
    m_provider = Empty;
    // The subject goes back to the configured text, as in the constructor, while the other texts
    // become empty.
    m_subject = factoringProvidersModelConfigured(ConfigurationManager::BillingProviderFactoringSubject);
    m_email.clear();
    m_submittalFormEmail.clear();
    m_host.clear();
    m_user.clear();
    m_password.clear();
    m_client.clear();
    m_accessKey.clear();
    m_sendOnlyApprovedOrdersFiles = false;
    m_mergeFiles = false;
    m_sendSubmittalForm = false;
    m_matchInvoicesByDriver = false;
    m_testEnv = false;
    // The fields were assigned past their setters, so these two signals announce the whole reset
    // at once. Both are needed, since subject does not notify through dataChanged.
    Q_EMIT dataChanged();
    Q_EMIT subjectChanged();
}

// A key missing from the record reads as empty text or false, so the row must be complete: a field
// it lacks is overwritten, not kept.
void FactoringProvidersModel::parseData(const QVariantMap &record)
{
    // The id has to be set before the login address further down is built from itemId().
    if (isNew())
        setId(record.value(QStringLiteral("id")).toString());
    const auto text = [&record](const char *key) { return record.value(QLatin1String(key)).toString(); };
    const auto flag = [&record](const char *key) { return record.value(QLatin1String(key)).toBool(); };
    // toUInt() gives 0 when the value is missing or not a number.
    m_companyId = DB::ForeignKey(record.value(QStringLiteral("companyId")).toUInt());
    m_provider = uint(enumFromKey<BillingProvider>(text("provider")));
    m_sendOnlyApprovedOrdersFiles = flag("sendOnlyApprovedOrdersFiles");
    m_mergeFiles = flag("mergeFiles");
    m_sendSubmittalForm = flag("sendSubmittalForm");
    m_subject = text("subject");
    m_email = text("email");
    m_submittalFormEmail = text("submittalFormEmail");
    m_host = text("host");
    m_user = text("user");
    m_password = text("password");
    m_client = text("client");
    m_accessKey = text("accessKey");
    m_matchInvoicesByDriver = flag("matchInvoicesByDriver");
    m_testEnv = flag("testEnv");
    m_signIn->setLoggedIn(flag("loggedIn"));
    // The address depends on the record: with id 12 it ends in "factoring-providers/12/login".
    m_signIn->setLoginUrl(
        HttpManager::instance()->getUrl() + HttpPath::format(u"factoring-providers/%1/login", itemId()));
    Q_EMIT dataChanged();
    Q_EMIT subjectChanged();
}

void FactoringProvidersModel::loadExisting()
{
    readRecord(withCompany(recordPath()), [this] { parseData(recordValues); });
}

QVariantMap FactoringProvidersModel::saveBody() const
{
    // valueToKey() returns null for a number without an enumerator, so 13 is sent as "Apex" but 9
    // as an empty string.
    const char *key = QMetaEnum::fromType<BillingProvider>().valueToKey(int(m_provider));
    HttpParams body;
    body.insert(QStringLiteral("provider"), key ? QString::fromLatin1(key) : QString());
    body.insert(QStringLiteral("companyId"), m_companyId);
    // Optional fields first go in empty or false, and those the provider uses are then put over
    // them. After a change from Compass to TAFS the body still has a host key, but with an empty
    // value, whatever m_host holds. loggedIn is in the false list too, and no case below changes
    // it.
    for (const char *name : { "subject", "email", "host", "user", "password", "client", "accessKey" })
        body.insert(QLatin1String(name), QString());
    for (const char *name : { "sendOnlyApprovedOrdersFiles", "mergeFiles", "sendSubmittalForm",
             "matchInvoicesByDriver", "testEnv", "loggedIn" })
        body.insert(QLatin1String(name), false);
    // For CustomerEmail the false from above stays, even if the form has the flag switched on.
    if (m_provider != CustomerEmail)
        body.insert(QStringLiteral("sendOnlyApprovedOrdersFiles"), m_sendOnlyApprovedOrdersFiles);
    // Each value is read through the Qt property of the same name, so one string serves as
    // property name and body key. A misspelt or renamed one still compiles, but property() then
    // returns an invalid value.
    const auto take = [&body, this](std::initializer_list<const char *> names) {
        for (const char *name : names)
            body.insert(QLatin1String(name), property(name));
    };
    switch (m_provider) {
    case FactoringEmail:
        take({ "subject", "email", "mergeFiles", "sendSubmittalForm" });
        break;
    case Compass:
    case EngageFinancial:
    case WinFactor:
    case Triumph:
    case WexCapital:
        take({ "host", "user", "password" });
        break;
    case RTSFinancial:
    case OTRCapital:
        take({ "host", "user", "password", "client" });
        break;
    case TBSFactoring:
        take({ "email", "client" });
        break;
    case TAFS:
        take({ "user", "password", "accessKey", "matchInvoicesByDriver", "testEnv" });
        break;
    case SaintJohn:
        take({ "client", "testEnv" });
        break;
    case Apex:
        take({ "testEnv" });
        break;
    case LovesFinancial:
        take({ "email", "submittalFormEmail", "client" });
        break;
    case PorterFreight:
        take({ "accessKey" });
        break;
    // Empty and CustomerEmail end here with no fields of their own. A provider added to the enum
    // without a case would also land here and be saved with blank credentials.
    default:
        break;
    }
    return body;
}

void FactoringProvidersModel::saveModel()
{
    // Read now and captured by value, so the reply is handled as the kind of save that was
    // started, even if the record has gained an id by then.
    const bool creating = isNew();
    HttpRequest *request = newRecordRequest();
    connect(request, &HttpRequest::finished, this, [this, creating](const HttpResult &result) {
        // The reply to a creation is parsed before saved() goes out, so a listener already finds
        // the new id. An update keeps the fields as the form left them.
        if (creating && result.isSuccess())
            parseData(firstRowOf(result));
        m_errorText = result.errorText;
        Q_EMIT saved(result.isSuccess());
    });
    QString path = creating ? QStringLiteral("factoring-providers") : recordPath();
    if (m_provider == Apex)
        path = withCompany(path);
    // A record that leaves Apex is signed out of the portal first.
    if (m_provider != Apex && loggedIn())
        logout();
    const HttpParams body(saveBody());
    if (creating)
        request->post(path, body, 0);
    else
        request->put(path, body);
}

#undef FACTORING_SETTER

#include "moc_FactoringProvidersModel.cpp"
