#pragma once

#include "IQBRequestSender.h"

#include <QPointer>

#include <functional>
#include <memory>

class HttpResult;
class QBOnlineResponse;
class QNetworkAccessManager;
class QNetworkReply;
class QUrl;

// Sends one request to the company's QuickBooks Online company and reports
// it once. Around the call it looks up an update's SyncToken first, renews
// the access token through the service on 401 (at most twice per request),
// repeats a 429 ten times 10 s apart, and, when the company allows it, turns
// a create refused as a duplicate into an update of the existing record.
// Each call gives up after 120 s without an answer. The token rides on every
// call, so plain http is taken only to a loopback stand-in.
class QBOnlineRequestSender : public IQBRequestSender
{
    Q_OBJECT

public:
    // Nominal delays, through Timing::ms().
    static constexpr int tooManyRequestsDelayMs = 10000;
    static constexpr int renewedSendDelayMs = 1;
    static constexpr int transferTimeoutMs = 120000;
    static constexpr int tooManyRequestsRepeats = 10;
    static constexpr int renewalLimit = 2;

    explicit QBOnlineRequestSender(QObject *parent = nullptr);

    // Looks the record up first when it is an update without a SyncToken.
    void send(IQBFieldRequest *request) override;
    // Sends the request as it stands.
    void sendUpdated(IQBFieldRequest *request);

    // The API's base address: the deployment setting, else the service host
    // followed by "/qbo" or "/qbo-sandbox".
    static QString apiHost(bool sandbox);

private:
    using Answer = QSharedPointer<QBOnlineResponse>;
    using Ending = std::function<void(const Answer &)>;
    // One request's chain of calls; the renewals count over all of them.
    struct Flow
    {
        QPointer<IQBFieldRequest> request;
        int renewals = 0;
    };
    using FlowPtr = std::shared_ptr<Flow>;

    void afterLookup(const FlowPtr &flow);
    void sendRequest(const FlowPtr &flow, IQBFieldRequest *request, int attempt, const Ending &ending);
    void handleReply(QNetworkReply *reply, const FlowPtr &flow, IQBFieldRequest *request, int attempt,
        const Ending &ending);
    void renewToken(const FlowPtr &flow, IQBFieldRequest *request, int attempt, const Ending &ending);
    void applyRenewal(const HttpResult &result, const FlowPtr &flow, IQBFieldRequest *request, int attempt,
        const Ending &ending);
    void ordinaryEnding(const FlowPtr &flow, const Answer &answer);
    void rewrite(const FlowPtr &flow, const Answer &duplicate);
    void afterDuplicateLookup(const FlowPtr &flow, const Answer &duplicate, const QString &savedText);
    void lookUp(const FlowPtr &flow, const std::function<void()> &next);
    void finish(const Answer &answer);
    QUrl callUrl(IQBFieldRequest *request) const;

    QNetworkAccessManager *m_network = nullptr;
};
