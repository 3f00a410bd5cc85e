#pragma once

#include "DemoAccounts.h"

#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

// The service for client tests: starts `ferrow-localserver --port 0 --memory
// --demo --test-hooks [extra arguments]` (with "--data <folder>" among them,
// no --memory: the folder keeps what it stores), reads its port from the
// first line of its output and stops it when destroyed. Point the client at hostUrl()
// (HttpManager::setHostName or FERROW_SERVICE_HOST).
//
// The hook calls talk to the server with a small blocking exchange on
// loopback: they never run the caller's event loop, so the client under test
// sees nothing happen while a test arms a fault or reads the request log.
// A call that fails writes a warning and answers an empty result (0, false,
// empty text or list); lastError() tells why.
class LocalServer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString hostUrl READ hostUrl CONSTANT)
    Q_PROPERTY(int port READ port CONSTANT)
    Q_PROPERTY(QVariantMap demo READ demo CONSTANT)

public:
    explicit LocalServer(const QStringList &extraArguments = {}, QObject *parent = nullptr);
    ~LocalServer() override;

    bool isRunning() const { return m_port > 0; }
    int port() const { return m_port; }
    QString hostUrl() const; // "http://127.0.0.1:<port>"
    QString lastError() const { return m_lastError; }
    qint64 processId() const { return m_process.processId(); }
    // Stops the server and starts it again on the same port, as a service
    // restarted in the night: with a data folder it finds what it stored,
    // and the client's session goes on. Whether it listens again.
    Q_INVOKABLE bool restart();

    // Arms a fault for the next `count` requests whose path matches
    // `pathPattern` ('*' matches anything; a pattern without a leading '/' is
    // relative to "/api/app/"). `options` may hold: "method", "retryAfter"
    // (seconds or an HTTP date), "location", "delayMs", "drop" (true: close
    // the connection without an answer), "body" (the JSON reply), "bodyText"
    // (a reply body as it stands) with "contentType" (default
    // "application/json"), "cutShort" (true: announce the whole body, close
    // half-way through it), "headers" (a map of further reply headers), "query" (a map of
    // query items the request must carry to match). A status of 0 with "delayMs" only delays. Returns
    // the fault's id, or 0.
    Q_INVOKABLE qint64 armFault(
        const QString &pathPattern, int status, int count = 1, const QVariantMap &options = {});
    Q_INVOKABLE qint64 armDelay(const QString &pathPattern, int delayMs, int count = 1);
    Q_INVOKABLE qint64 armDrop(const QString &pathPattern, int count = 1);
    Q_INVOKABLE bool clearFaults();
    // The faults still armed, each as the server lists it ("id", "pattern",
    // "remaining", ...). A fault leaves the list once its last request has
    // taken it, so a test can wait for a request to reach the server.
    Q_INVOKABLE QVariantList armedFaults();

    // Publishes an event on a tenant's stream ({"action": action, "data":
    // data}); with userId, only that user's sessions see it. The event's id, or 0.
    Q_INVOKABLE qint64 pushEvent(
        const QString &tenantId, int action, const QVariantMap &data = {}, qint64 userId = 0);

    // The requests received since the last clear, oldest first, optionally
    // only those whose path matches the pattern. Each is a map with "method",
    // "path", "query", "params", "headers", "body" (parsed JSON, or text),
    // "bodyText" (as sent; null when it holds a secret), "parts" (of a
    // multipart body: maps with "name", "filename", "contentType", "size" and,
    // for parts that are no file, "value"; null for other bodies), "status",
    // "tokenFingerprint" and "seq". Secrets (the bearer token,
    // passwords, refresh tokens, codes) appear as "fingerprint:" + fingerprint().
    Q_INVOKABLE QVariantList requestLog(const QString &pathPattern = {});
    Q_INVOKABLE QVariantList takeRequestLog(const QString &pathPattern = {}); // read, then clear
    Q_INVOKABLE bool clearRequestLog();

    // What the report sinks received, oldest first: "crashreports" (each
    // {"parts": [{"name", "filename", "contentType", "size", "value"}]}),
    // "collect" (the analytics protocol: {"query", "contentType", "body"}), "email" (the
    // messages of "send/email": {"id", "tenantId", "userId", "type", "to", "cc", "bcc",
    // "companyId", "subject", "body", "urls", "fields" (the names sent), "files"
    // ([{"name", "type", "size", "sha256"}])})
    // or "analytics" (posts to "main/analytics": {"tenantId", "userId", "body"}).
    Q_INVOKABLE QVariantList sinkEntries(const QString &sink);
    Q_INVOKABLE bool clearSinks();

    // The last code mailed to an address: kind "two-factor" or "reset".
    Q_INVOKABLE QString lastCode(const QString &email, const QString &kind = QStringLiteral("two-factor"));
    Q_INVOKABLE QString twoFactorCode(const QString &email)
    {
        return lastCode(email, QStringLiteral("two-factor"));
    }
    Q_INVOKABLE QString resetCode(const QString &email) { return lastCode(email, QStringLiteral("reset")); }

    // Moves the server's clock forward (token expiry, code lifetimes). The
    // server's new time in seconds since the epoch, or 0.
    Q_INVOKABLE qint64 advanceClock(qint64 seconds);

    // How the request log shows a secret: the first 16 hexadecimal digits of
    // its SHA-256.
    Q_INVOKABLE static QString fingerprint(const QString &secret);

    // A stored record of a company (path: a described kind such as "orders"),
    // read without signing in; an empty map when there is none.
    Q_INVOKABLE QVariantMap record(const QString &tenantId, const QString &path, qint64 id);
    // Stores records (one map or a list of maps) without signing in; the stored records with their ids.
    Q_INVOKABLE QVariantList addRecords(
        const QString &tenantId, const QString &path, const QVariant &records);
    // How many logged requests match the path pattern (and the method, when given).
    Q_INVOKABLE int requestCount(const QString &pathPattern, const QString &method = {});
    // Holds running jobs (exports) at their next step, or lets them go on.
    Q_INVOKABLE bool holdJobs(bool hold);
    // How many connections are open to the server with no byte of a request
    // yet (the client's kept-alive and unused ones); -1 when the call failed.
    Q_INVOKABLE int idleConnections();
    // The events of a tenant's stream after afterId, waiting up to waitMs for one to come:
    // maps with "id", "action", "data", "userId".
    Q_INVOKABLE QVariantList events(const QString &tenantId, qint64 afterId = 0, int waitMs = 0);

    // What the stand-in ELD portal received at its sign-in, oldest first:
    // maps with "login" and "password", as posted.
    Q_INVOKABLE QVariantList eldPortalSignIns();
    // A chat message written into a channel by one of its members (`from`:
    // {"userId"} or {"driverId"}), announced as the service announces any; its id, or 0.
    Q_INVOKABLE qint64 chatMessage(qint64 channelId, const QVariantMap &from, const QString &body);
    Q_INVOKABLE bool clearEldPortal();

    // The demo sign-ins for QML tests: name -> {"email", "password", "tenantId"}.
    QVariantMap demo() const;

    struct Reply
    {
        int status = 0; // 0: no answer
        QByteArray body;
    };
    // One blocking HTTP exchange with the server (also for requests a test
    // makes without the client).
    Reply exchange(const QByteArray &method, const QByteArray &path, const QByteArray &jsonBody = {},
        const QList<QPair<QByteArray, QByteArray>> &headers = {});

private:
    QVariant hookJson(const QByteArray &method, const QByteArray &path, const QVariantMap &body = {},
        int expectedStatus = 200)
    {
        return hookValue(method, path, body, expectedStatus);
    }
    // The same with any JSON body (an object or an array).
    QVariant hookValue(
        const QByteArray &method, const QByteArray &path, const QVariant &body, int expectedStatus = 200);

    void start(int port);
    void stop();

    QStringList m_arguments;
    QProcess m_process;
    int m_port = 0;
    QString m_lastError;
};
