#include "CustomerChoicesLoader.h"

#include "models/lists/MultiComboBoxModel.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResultParser.h"

#include <QJsonObject>

#include <utility>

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
    // A load that comes while the request runs waits with the others, not on
    // the request's signal: its answer may already be in the event queue.
    waiting.push_back(std::move(next));
    if (request)
        return;
    finished = false;
    request = new HttpRequest(this);
    connect(
        request, &HttpRequest::finished, this, [this](const HttpResult &result) { handle(result); },
        Qt::QueuedConnection);
    request->get(path);
}

void CustomerChoicesLoader::handle(const HttpResult &result)
{
    if (result.isSuccess()) {
        finished = true;
        for (QVariantMap row = result.parser ? result.parser->first() : QVariantMap(); !row.isEmpty();
             row = result.parser->next()) {
            const QVariant id = row.value(QStringLiteral("id"));
            if (!choices->containsValue(id))
                choices->add(row.value(QStringLiteral("name")).toString(), id, false);
        }
    } else {
        // The service's own message, else this list's text rather than the
        // transport's bare status.
        const QString message = result.document.object().value(QStringLiteral("message")).toString();
        Q_EMIT failed(message.isEmpty() ? failureText : message);
        request->deleteLater();
        request = nullptr;
    }
    const std::vector<std::function<void()>> ready = std::exchange(waiting, {});
    for (const std::function<void()> &next : ready)
        next();
}

#include "moc_CustomerChoicesLoader.cpp"
