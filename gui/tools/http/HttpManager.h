#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <functional>

class QNetworkAccessManager;
class QNetworkDiskCache;
class QNetworkReply;
class QTimer;
class ServerEventReader;

// The process-wide state of the REST client: the service address, the
// access and refresh tokens with their refresh, the three network managers
// through which every call leaves the program, the disk cache of downloaded
// media and the server-event stream. GUI thread only.
class HttpManager : public QObject
{
    Q_OBJECT

public:
    // Nominal delays and limits (turned into intervals through Timing::ms()).
    static constexpr int transferTimeoutMs = 100000;
    static constexpr int refreshTransferTimeoutMs = 180000;
    static constexpr int resumeBatchSize = 5;
    static constexpr int resumeBatchIntervalMs = 500;
    static constexpr int streamReopenDelayMs = 2000;
    static constexpr int streamReconnectLimit = 900;
    static constexpr qint64 mediaCacheMaximumSize = 524288000;
    // The text of one event block waiting for its end is bounded.
    static constexpr qsizetype streamBlockLimit = 4 * 1024 * 1024;

    static HttpManager *instance();

    // Service address.
    void setHostName(const QString &host);
    QString getHostName() const { return hostName; }
    QString getUrl() const;

    // Media cache in the folder "media" of the cache location, one
    // subfolder per tenant; emptied whenever it is moved.
    void setTenantCacheFolder(const QString &folder);

    // Forced sign-out: no stream, no refresh, waiting requests end with
    // the message; the shell then closes the program.
    void logout(const QString &message, bool serverSessionOpen);

    // Tokens.
    void updateTokens(const QJsonObject &token);
    void parsePayload();
    void setAccessTokenExpiresIn(int seconds);
    bool checkTokenExpiration() const;
    void refreshAccessToken(int attempts);
    bool cancelRefreshAccessToken();
    void registerRefreshWaiter();
    void unregisterRefreshWaiter();
    void enqueueRefreshResume(QObject *receiver, std::function<void()> resume);

    // A write the program sent (POST, PUT, DELETE) has succeeded: what
    // lives at its path changed, and the windows that show it read it again.
    void announceWrite(const QString &path) { Q_EMIT written(path); }

    // Server-event stream.
    void listenEvents();
    Q_INVOKABLE QVariantMap formatData(const QVariantMap &data);

    // The service's current time, against which token lifetimes count.
    // Tests replace it to move time forward; null restores the real one.
    void setClock(std::function<QDateTime()> clock);
    QDateTime currentServerDateTime() const;

    // State read by requests.
    QNetworkAccessManager *getRestManager() const { return restManager; }
    QNetworkAccessManager *getRefreshManager() const { return refreshManager; }
    QNetworkAccessManager *getMediaManager() const { return mediaManager; }
    QNetworkDiskCache *getMediaCache() const { return mediaCache; }
    QString getAccessToken() const { return accessToken; }
    QString getRefreshToken() const { return refreshToken; }
    quint64 getTokenGeneration() const { return tokenGeneration; }
    bool isRefreshing() const { return refreshing; }
    bool isSignedOut() const { return signedOut; }
    bool isStreamOpen() const { return streamReply != nullptr; }
    quint32 getLastEventId() const { return lastEventId; }
    int getRefreshWaiterCount() const { return refreshWaiterCount; }

Q_SIGNALS:
    void newEvent(int action, const QVariantMap &data);
    void written(const QString &path);
    void accessTokenRefreshed(QString error = QString());

public Q_SLOTS:
    void streamReceived();
    void streamFinished(QNetworkReply *reply);

private Q_SLOTS:
    void resumeRefreshWaiters();

private:
    struct RefreshResume
    {
        QPointer<QObject> receiver;
        std::function<void()> resume;
    };
    struct RefreshAttempt
    {
        quint64 cycle = 0;
        QString requestId;
        int attempt = 0;
        qint64 startedAtMs = 0;
        int attemptsLeft = 0;
    };

    HttpManager();
    void sendRefreshAccessTokenRequest(int attemptsLeft);
    void handleRefreshReply(QNetworkReply *reply, const RefreshAttempt &attempt);
    void endRefreshCycle();
    void handleEventBlock(const QString &eventText);
    void closeStream();

    QNetworkAccessManager *restManager = nullptr;
    QNetworkAccessManager *refreshManager = nullptr;
    QNetworkAccessManager *mediaManager = nullptr;
    QNetworkDiskCache *mediaCache = nullptr;
    QNetworkReply *streamReply = nullptr;
    QPointer<QNetworkReply> refreshReply;
    QTimer *refreshRetryTimer = nullptr;
    QTimer *resumeTimer = nullptr;
    QList<RefreshResume> resumeQueue;
    QDateTime tokenIssuedAt;
    QString hostName;
    QString accessToken;
    QString refreshToken;
    QString refreshRequestId;
    quint32 lastEventId = 0;
    quint64 tokenGeneration = 0;
    quint64 refreshCycle = 0;
    qint32 accessTokenExpiresIn = 0;
    qint32 reconnectCount = 0;
    qint32 refreshAttempt = 0;
    qint32 refreshWaiterCount = 0;
    bool refreshing = false;
    bool signedOut = false;

    ServerEventReader *eventReader = nullptr;
    QTimer *streamReopenTimer = nullptr;
    std::function<QDateTime()> clock;
};
