/*
 * Carries one request through a chain of asynchronous HTTP calls, where each callback picks the
 * next step. A shared Flow keeps the caller's request, as a guarded pointer, and the renewal count
 * across the chain, while the Ending passed along decides what becomes of an answer that needs no
 * repeat. errorText is one field for the whole sender and is cleared at each call, so a step that
 * needs an earlier text saves it first, and requests must not overlap. A request destroyed during
 * its own call ends the chain without finished().
 */
#include "QBOnlineRequestSender.h"

#include "QuickBooksConfig.h"
#include "tools/configuration/DeploymentSettings.h"
#include "tools/configuration/ServiceEndpoint.h"
#include "tools/http/HttpManager.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"
#include "tools/logging/Logging.h"
#include "tools/quickbooks/IQBAddFieldRequest.h"
#include "tools/quickbooks/IQBQueryFieldRequest.h"
#include "tools/quickbooks/QBOnlineResponse.h"
#include "tools/timing/Timing.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace {

// Only these two codes let ordinaryEnding() turn a refused create into an update; any other
// refusal is reported as it is.
bool isDuplicate(const QString &code)
{
    return code == QLatin1String("6240") || code == QLatin1String("6140");
}

// Gives null for a request that is no add request. The caller owns the result: send() deletes it
// at once, lookUp() keeps it until its answer is handled.
IQBQueryFieldRequest *lookupOf(const IQBFieldRequest *request)
{
    const auto *add = dynamic_cast<const IQBAddFieldRequest *>(request);
    return add ? add->query() : nullptr;
}

} // namespace

QBOnlineRequestSender::QBOnlineRequestSender(QObject *parent)
    : IQBRequestSender(parent)
    , m_network(new QNetworkAccessManager(this))
{ }

// A deployment host is returned untouched. The service host loses its trailing slashes first, so
// "name//" gives "name/qbo" and not "name///qbo".
QString QBOnlineRequestSender::apiHost(bool sandbox)
{
    const QString host
        = sandbox ? DeploymentSettings::quickBooksSandboxHost() : DeploymentSettings::quickBooksHost();
    if (!host.isEmpty())
        return host;
    QString service = HttpManager::instance()->getHostName().trimmed();
    while (service.endsWith(QLatin1Char('/')))
        service.chop(1);
    return service + (sandbox ? QLatin1String("/qbo-sandbox") : QLatin1String("/qbo"));
}

// A request with an editSequence, or one without an id (a create), goes out directly. Only an id
// without an editSequence takes the detour through lookUp().
void QBOnlineRequestSender::send(IQBFieldRequest *request)
{
    auto flow = std::make_shared<Flow>();
    flow->request = request;
    const Ending ordinary = [this, flow](const Answer &answer) { ordinaryEnding(flow, answer); };
    if (!request->editSequence.isEmpty() || request->id.isEmpty()) {
        sendRequest(flow, request, 0, ordinary);
        return;
    }
    // An update of a known record without its SyncToken: read the record's
    // current one first. A request that cannot look itself up goes out as it
    // stands and QuickBooks answers for it.
    if (IQBQueryFieldRequest *probe = lookupOf(request)) {
        // The probe only shows that a lookup is possible; lookUp() makes its own, so this one
        // would otherwise leak.
        delete probe;
        lookUp(flow, [this, flow] { afterLookup(flow); });
        return;
    }
    sendRequest(flow, request, 0, ordinary);
}

void QBOnlineRequestSender::sendUpdated(IQBFieldRequest *request)
{
    auto flow = std::make_shared<Flow>();
    flow->request = request;
    sendRequest(flow, request, 0, [this, flow](const Answer &answer) { ordinaryEnding(flow, answer); });
}

// Calls next whether the lookup succeeded, failed or could not be made. The callers tell these
// apart by the request's editSequence and by errorText, which still holds the earlier text when no
// lookup was sent.
void QBOnlineRequestSender::lookUp(const FlowPtr &flow, const std::function<void()> &next)
{
    IQBQueryFieldRequest *lookup = lookupOf(flow->request);
    if (!lookup) {
        next();
        return;
    }
    lookup->setParent(this);
    sendRequest(flow, lookup, 0, [flow, lookup, next](const Answer &answer) {
        // The caller's request may have been destroyed while the lookup, a separate object, was
        // under way.
        if (flow->request)
            flow->request->applyQueryResponse(answer);
        lookup->deleteLater();
        next();
    });
}

void QBOnlineRequestSender::afterLookup(const FlowPtr &flow)
{
    IQBFieldRequest *request = flow->request;
    if (!request)
        return;
    // Stops only when the lookup failed and left no editSequence. A lookup that ended without
    // error but found none still lets the request go out, and QuickBooks answers for it.
    if (request->editSequence.isEmpty() && !errorText.isEmpty()) {
        finish(Answer::create());
        return;
    }
    sendRequest(flow, request, 0, [this, flow](const Answer &answer) { ordinaryEnding(flow, answer); });
}

// An empty address stands for no configuration or no valid base; sendRequest() reports it without
// making a call.
QUrl QBOnlineRequestSender::callUrl(IQBFieldRequest *request) const
{
    const QuickBooksConfig *settings = config();
    if (!settings)
        return {};
    const QUrl base = ServiceEndpoint::url(apiHost(settings->isSandbox()), QString());
    if (!base.isValid())
        return {};
    // The realm id is one segment: whatever it holds, it can neither reach
    // another address nor become part of the query that follows it.
    const QString path = HttpPath::format(u"/v3/company/%1/", settings->realmId()) + request->toQuery();
    // Tolerant parsing encodes characters such as a space that the query left raw, instead of
    // rejecting the address.
    return QUrl(base.toString(QUrl::FullyEncoded) + path, QUrl::TolerantMode);
}

void QBOnlineRequestSender::sendRequest(
    const FlowPtr &flow, IQBFieldRequest *request, int attempt, const Ending &ending)
{
    // Each call starts without an error, so a text found later belongs to the latest call.
    errorText.clear();
    const QUrl url = callUrl(request);
    if (!url.isValid()) {
        qCWarning(lcQuickBooks) << "No usable QuickBooks Online address; the call is not made";
        errorText = tr("No response!");
        // The ending runs before this method returns, so finished() can be emitted from inside
        // send().
        ending(Answer::create());
        return;
    }
    QNetworkRequest call(url);
    // config() is not null here, because callUrl() gives a valid address only with a
    // configuration. The token is read for each call, so a repeat after a renewal carries the new
    // one.
    call.setRawHeader("Authorization", "Bearer " + config()->accessToken().toUtf8());
    call.setRawHeader("Accept", "application/json");
    call.setRawHeader("Content-Type", "application/json;charset=UTF-8");
    call.setTransferTimeout(Timing::ms(transferTimeoutMs));
    const QString body = request->toJson();
    // A request without a JSON body is a read and goes out as GET; a body makes it a POST.
    QNetworkReply *reply = body.isEmpty() ? m_network->get(call) : m_network->post(call, body.toUtf8());
    QPointer<IQBFieldRequest> alive(request);
    connect(reply, &QNetworkReply::finished, this, [this, reply, flow, alive, attempt, ending] {
        if (!alive) {
            reply->deleteLater();
            return;
        }
        handleReply(reply, flow, alive, attempt, ending);
    });
}

// Settles errorText first and the next step afterwards: renew on 401, wait on 429, otherwise hand
// the answer to the ending. Later texts win: the HTTP reason phrase, then the message in the body,
// then "No response!" for an empty body, even with status 200.
void QBOnlineRequestSender::handleReply(
    QNetworkReply *reply, const FlowPtr &flow, IQBFieldRequest *request, int attempt, const Ending &ending)
{
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Without an HTTP answer the attribute is missing and the status is 0, so a network failure
    // passes here too.
    if (status != 200)
        errorText = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    const QByteArray body = reply->readAll();
    const Answer answer = Answer::create(QString::fromUtf8(body));
    if (!body.isEmpty() && !answer->getStatusCode().isEmpty())
        errorText = answer->getStatusMessage();
    if (body.isEmpty())
        errorText = tr("No response!");
    reply->deleteLater();
    if (status == 401) {
        renewToken(flow, request, attempt, ending);
        return;
    }
    // Attempts 0 to 9 are repeated, so a call goes out at most eleven times, with about 100 s of
    // nominal waiting. The eleventh 429 reaches the ending with its error text.
    if (status == 429 && attempt < tooManyRequestsRepeats) {
        errorText.clear();
        QPointer<IQBFieldRequest> alive(request);
        QTimer::singleShot(
            Timing::ms(tooManyRequestsDelayMs), Qt::CoarseTimer, this, [this, flow, alive, attempt, ending] {
                if (alive)
                    sendRequest(flow, alive, attempt + 1, ending);
            });
        return;
    }
    ending(answer);
}

// The first two 401 answers of a flow lead to a renewal, the third ends it. Failures here and in
// applyRenewal() call finish() directly and skip the pending ending, so a lookup refused this way
// never goes on to the request itself.
void QBOnlineRequestSender::renewToken(
    const FlowPtr &flow, IQBFieldRequest *request, int attempt, const Ending &ending)
{
    // A token the service renews but QuickBooks keeps refusing would go
    // round without end.
    if (flow->renewals >= renewalLimit || !config()) {
        errorText = tr("Unauthorized");
        finish(Answer::create());
        return;
    }
    ++flow->renewals;
    bool ok = false;
    uint provider = config()->providerId().toUInt(&ok, 10);
    // A provider id that is not a number is asked for as provider 0.
    if (!ok)
        provider = 0;
    auto *renewal = new HttpRequest;
    renewal->setAutoDelete(true);
    renewal->setUrlQueryItems({ { QStringLiteral("refresh"), QStringLiteral("true") } });
    QPointer<IQBFieldRequest> alive(request);
    connect(
        renewal, &HttpRequest::finished, this,
        [this, flow, alive, attempt, ending](const HttpResult &result) {
            if (alive)
                applyRenewal(result, flow, alive, attempt, ending);
        },
        Qt::QueuedConnection);
    renewal->get(HttpPath::format(u"quickbooks-providers/%1/token", provider));
}

// Stores the renewed token and realm id in the shared configuration, where the repeated call and
// all later ones read them.
void QBOnlineRequestSender::applyRenewal(const HttpResult &result, const FlowPtr &flow,
    IQBFieldRequest *request, int attempt, const Ending &ending)
{
    QuickBooksConfig *settings = config();
    if (!settings || result.status != 0 || !result.errorText.isEmpty()) {
        errorText = result.errorText.isEmpty() ? tr("Unauthorized") : result.errorText;
        finish(Answer::create());
        return;
    }
    const QVariantMap row = result.parser ? result.parser->first() : QVariantMap();
    // An empty row leaves the old token in place; the call is then repeated with it, and the
    // renewal limit ends the round if it is refused again.
    if (!row.isEmpty()) {
        settings->setAccessToken(row.value(QStringLiteral("token")).toString());
        settings->setRealmId(row.value(QStringLiteral("realmId")).toString());
    }
    if (settings->accessToken().isEmpty() || settings->realmId().isEmpty()) {
        errorText = tr("Unauthorized");
        finish(Answer::create());
        return;
    }
    QPointer<IQBFieldRequest> alive(request);
    // The attempt is passed on unchanged, so a renewal does not restart the count of 429 repeats.
    QTimer::singleShot(
        Timing::ms(renewedSendDelayMs), Qt::PreciseTimer, this, [this, flow, alive, attempt, ending] {
            if (alive)
                sendRequest(flow, alive, attempt, ending);
        });
}

// Rewrites only a create, recognised by its empty id, and only when the company allows it. The
// update sent by the rewrite has another ending, so a second duplicate answer cannot start another
// round.
void QBOnlineRequestSender::ordinaryEnding(const FlowPtr &flow, const Answer &answer)
{
    const QuickBooksConfig *settings = config();
    if (flow->request && isDuplicate(answer->getStatusCode()) && settings && settings->rewriteExisting()
        && flow->request->id.isEmpty()) {
        rewrite(flow, answer);
        return;
    }
    finish(answer);
}

void QBOnlineRequestSender::rewrite(const FlowPtr &flow, const Answer &duplicate)
{
    // The lookup's call clears errorText, so the refusal's text is saved before it.
    const QString savedText = errorText;
    lookUp(flow, [this, flow, duplicate, savedText] { afterDuplicateLookup(flow, duplicate, savedText); });
}

void QBOnlineRequestSender::afterDuplicateLookup(
    const FlowPtr &flow, const Answer &duplicate, const QString &savedText)
{
    IQBFieldRequest *request = flow->request;
    if (!request)
        return;
    // Without an editSequence no update is possible: the caller gets the duplicate answer, with
    // the id emptied again so that the record still counts as new.
    if (request->editSequence.isEmpty() && !errorText.isEmpty()) {
        request->id.clear();
        finish(duplicate);
        return;
    }
    const QString kept = errorText.isEmpty() ? savedText : errorText;
    sendRequest(flow, request, 0, [this, flow, kept](const Answer &answer) {
        // If the update fails as well, the text of the first refusal is reported, since that is
        // what the user has to resolve, along with the update's own answer.
        if (!errorText.isEmpty() && !kept.isEmpty())
            errorText = kept;
        // Without an id the caller links the record to the Id the answer holds.
        if (flow->request)
            flow->request->id.clear();
        finish(answer);
    });
}

// The one place that emits finished(); errorText must be final by now, as receivers read it
// separately from the answer.
void QBOnlineRequestSender::finish(const Answer &answer)
{
    Q_EMIT finished(answer);
}

#include "moc_QBOnlineRequestSender.cpp"
