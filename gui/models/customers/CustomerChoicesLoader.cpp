#include "CustomerChoicesLoader.h"

#include "models/lists/MultiComboBoxModel.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResultParser.h"

#include <QJsonObject>

CustomerChoicesLoader::CustomerChoicesLoader(
    const QString &path, const QString &failureText, MultiComboBoxModel *choices, QObject *parent)
    : QObject(parent)
    , path(path)
    , failureText(failureText)
    , choices(choices)
{ }

void CustomerChoicesLoader::load(std::function<void()> next)
{
    if (request && finished) {
        next();
        return;
    }
    if (request) {
        connect(
            request, &HttpRequest::finished, this, [next](const HttpResult &) { next(); },
            static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
        return;
    }
    finished = false;
    request = new HttpRequest(this);
    connect(
        request, &HttpRequest::finished, this,
        [this, next](const HttpResult &result) {
            if (result.isSuccess()) {
                finished = true;
                for (QVariantMap row = result.parser ? result.parser->first() : QVariantMap(); !row.isEmpty();
                     row = result.parser->next()) {
                    const QVariant id = row.value(QStringLiteral("id"));
                    if (!choices->containsValue(id))
                        choices->add(row.value(QStringLiteral("name")).toString(), id, false);
                }
            } else {
                // The service's own message, else this list's text rather
                // than the transport's bare status.
                const QString message = result.document.object().value(QStringLiteral("message")).toString();
                Q_EMIT failed(message.isEmpty() ? failureText : message);
                request->deleteLater();
                request = nullptr;
            }
            next();
        },
        Qt::QueuedConnection);
    request->get(path);
}

#include "moc_CustomerChoicesLoader.cpp"
