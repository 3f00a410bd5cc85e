/*
 * Gives QML engines a network access manager that checks each request's URL scheme before sending
 * it. install() sets one shared factory on an engine, the engine calls create() for its managers,
 * and their createRequest() asks allows().
 */
#include "QmlNetworkGuard.h"

#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QQmlEngine>

Q_LOGGING_CATEGORY(lcQmlNetwork, "ferrow.http.qml")

namespace {

// Answers every request it may not send with an error reply of its own,
// without a connection.
class GuardedAccessManager : public QNetworkAccessManager
{
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request, QIODevice *data) override
    {
        if (QmlNetworkGuard::allows(request.url()))
            return QNetworkAccessManager::createRequest(op, request, data);
        // Logs the scheme alone, so the refused address does not reach the log.
        qCInfo(lcQmlNetwork) << "refused a page's request to" << request.url().scheme() << "address";
        // The caller still needs a reply object. Qt has no handler for the scheme "refused", so
        // the base class returns a reply that fails.
        QNetworkRequest refused(request);
        refused.setUrl(QUrl(QStringLiteral("refused:")));
        return QNetworkAccessManager::createRequest(op, refused, data);
    }
};

} // namespace

QNetworkAccessManager *QmlNetworkGuard::create(QObject *parent)
{
    return new GuardedAccessManager(parent);
}

void QmlNetworkGuard::install(QQmlEngine *engine)
{
    // A factory that is already set stays, so a repeated call changes nothing.
    if (engine->networkAccessManagerFactory())
        return;
    static QmlNetworkGuard guard; // stateless: one serves every engine
    engine->setNetworkAccessManagerFactory(&guard);
}

bool QmlNetworkGuard::allows(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("qrc") || scheme == QLatin1String("file") || scheme == QLatin1String("data")
        || scheme.isEmpty();
}
