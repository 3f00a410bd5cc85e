#include "common/RecordWindowBench.h"

#include "models/edit/EditModel.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/http/HttpManager.h"
#include "tools/rights/RightsChecker.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickWindow>
#include <QTimer>

namespace RecordWindowBench {

void takeSignedInUser()
{
    const QStringList parts = HttpManager::instance()->getAccessToken().split(u'.');
    const QByteArray payload
        = QByteArray::fromBase64(parts.value(1).toLatin1(), QByteArray::Base64UrlEncoding);
    RightsChecker::getInstance()->setUserId(
        uint(QJsonDocument::fromJson(payload).object().value(QLatin1String("userId")).toInteger()));
    ConfigurationManager *config = ConfigurationManager::getInstance();
    config->setTemporaryValue(ConfigurationManager::DateFormat, QStringLiteral("M/d/yyyy"), 0);
    config->setTemporaryValue(ConfigurationManager::DateTimeFormat, QStringLiteral("M/d/yyyy h:mm"), 0);
}

bool waitFor(const std::function<bool()> &done)
{
    QEventLoop loop;
    QTimer check;
    check.setInterval(1);
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, &loop, [&] { loop.exit(1); });
    check.start();
    giveUp.start(10000);
    return done() || loop.exec() == 0;
}

bool waitLoadedAndDrawn(QQuickWindow *window)
{
    int frames = 0;
    int framesAtLoad = -1;
    const QMetaObject::Connection counting
        = QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] { ++frames; });
    QMetaObject::Connection loading;
    QObject *page = window->property("page").value<QObject *>();
    const bool shown = waitFor([&] {
        auto *model
            = page ? qobject_cast<EditModel *>(page->property("editModel").value<QObject *>()) : nullptr;
        if (model && !loading)
            loading = QObject::connect(model, &EditModel::loaded, window, [&] { framesAtLoad = frames; });
        return framesAtLoad >= 0 && page->property("item").value<QObject *>() && frames > framesAtLoad;
    });
    QObject::disconnect(counting);
    QObject::disconnect(loading);
    return shown;
}

} // namespace RecordWindowBench
