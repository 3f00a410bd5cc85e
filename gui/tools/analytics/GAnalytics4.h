#pragma once

#include <QJsonObject>
#include <QNetworkRequest>
#include <QObject>
#include <QString>

#include <memory>

class QNetworkAccessManager;

// Client of the analytics measurement protocol: turns usage events (sign-in,
// page views, record creation, change and deletion, named events) into JSON
// posts to "/mp/collect" of the analytics host. It never reads the answers;
// each finished post only raises finished(). Without a measurement id, an
// API secret or an analytics host nothing is sent and nothing is raised.
class GAnalytics4 : public QObject
{
    Q_OBJECT

public:
    // The parameters of one event.
    struct Params
    {
        QString pageTitle;
        QString pageLocation;
        QString pageReferrer;
        QString eventItemId;
        QString sessionId;
        quint32 engagementTimeMsec = 0;

        // Empty when the five texts are; the engagement time does not count.
        bool isEmpty() const;
    };

    GAnalytics4(const QString &measurementId, const QString &apiSecret, const QString &tenantName,
        const QString &userId, QObject *parent = nullptr);
    ~GAnalytics4() override;

    // The id of this computer account, kept in the platform settings under
    // "GAnalytics4-cid"; made and stored on first use.
    static QString getClientId();
    static inline const char *clientIdKey = "GAnalytics4-cid";

    void sendLogin(const QString &userType, const QString &sessionId, int loadTime);
    void sendScreenView(const Params &params);
    void sendCreateItem(const Params &params);
    void sendUpdateItem(const Params &params);
    void sendDeleteItem(const Params &params);
    void sendCustomItem(const Params &params, const QString &eventName);

    // The top-level object of every post, without events.
    QJsonObject mainObject() const;
    // The "params" object of an event.
    QJsonObject paramsToObject(const Params &params) const;
    // The request to the collection endpoint; its URL is invalid when no
    // analytics host is configured.
    QNetworkRequest initRequest() const;

    QString clientId() const { return m_clientId; }
    // How many posts are on their way: sent, not yet answered.
    int postsUnderWay() const { return m_postsUnderWay; }

Q_SIGNALS:
    void finished();

private:
    void sendRequest(const Params &params, const QString &eventName);
    void post(const QJsonObject &body);
    bool canSend() const;

    std::unique_ptr<QNetworkAccessManager> m_manager;
    QString m_measurementId;
    QString m_apiSecret;
    QString m_clientId;
    QString m_tenantName;
    QString m_userId;
    int m_postsUnderWay = 0;
};
