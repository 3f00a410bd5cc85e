/*
 * Drives record windows from C++ for the window benchmarks. startSignedIn() comes first, then an
 * engine with an opener object whose QML functions call() invokes by name. The waits run a local
 * event loop, so loading and drawing go on while they poll. closeWindow() finishes the deletion,
 * so that it does not spill into the next measurement.
 */
#include "RecordWindowBench.h"

#include "common/QuickTestSetup.h"
#include "common/SessionFixture.h"
#include "models/edit/EditModel.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/http/HttpManager.h"
#include "tools/rights/RightsChecker.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

namespace RecordWindowBench {

// Reads the user id from the access token itself: the second dot-separated part is base64url-coded
// JSON with a userId. A missing part or field gives 0. It also sets the date formats, so they do
// not depend on stored settings.
void takeUserId()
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

// On failure the fixture still exists and *error holds its message.
bool startSignedIn(std::unique_ptr<SessionFixture> &fixture, QString *error)
{
    fixture = std::make_unique<SessionFixture>();
    if (!fixture->start()) {
        *error = fixture->error();
        return false;
    }
    // The program's own delays, not the tests' shortened ones.
    QuickTestSetup::useProgramLook(1.0);
    takeUserId();
    return true;
}

// Writes the bare page to a file and makes an engine that can load it in place of the real one.
// The engine does not own the interceptor, which must outlive it, as must the folder holding the
// file.
bool makeEngine(BarePageInterceptor &interceptor, const QTemporaryDir &folder, const QString &fileName,
    const QString &bareText, const char *openerSource, std::unique_ptr<QQmlEngine> &engine,
    std::unique_ptr<QObject> &opener, QString *error)
{
    QFile bareFile(folder.filePath(fileName));
    if (bareText.isEmpty() || !bareFile.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("the tabs of %1 were not found").arg(fileName);
        return false;
    }
    bareFile.write(bareText.toUtf8());
    bareFile.close();
    interceptor.bareUrl = QUrl::fromLocalFile(bareFile.fileName());

    engine = std::make_unique<QQmlEngine>();
    QuickTestSetup::prepareEngine(engine.get());
    // Added before the opener is created, so that the addresses it loads already pass through
    // intercept().
    engine->addUrlInterceptor(&interceptor);
    QQmlComponent component(engine.get());
    component.setData(openerSource, QUrl(QStringLiteral("qrc:/bench/Opener.qml")));
    opener.reset(component.create());
    if (!opener)
        *error = component.errorString();
    return opener != nullptr;
}

// QML functions take and return QVariant. An invalid second argument means the function has one
// parameter, as with close(window). The result is null when the call fails or returns no object.
QObject *call(QObject *opener, const char *function, const QVariant &first, const QVariant &second)
{
    QVariant returned;
    if (second.isValid())
        QMetaObject::invokeMethod(opener, function, Q_RETURN_ARG(QVariant, returned), Q_ARG(QVariant, first),
            Q_ARG(QVariant, second));
    else
        QMetaObject::invokeMethod(opener, function, Q_RETURN_ARG(QVariant, returned), Q_ARG(QVariant, first));
    return returned.value<QObject *>();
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
    // The two endings differ by exit code: quit() gives 0 for success, exit(1) marks the time
    // limit.
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, &loop, [&] { loop.exit(1); });
    check.start();
    // Ten seconds, or what FERROW_BENCH_WAIT_MS says (a run under callgrind
    // or another slow tool needs longer).
    bool given = false;
    const int patience = qEnvironmentVariableIntValue("FERROW_BENCH_WAIT_MS", &given);
    // An unset, non-numeric, zero or negative value falls back to 10000 ms.
    giveUp.start(given && patience > 0 ? patience : 10000);
    // A condition that already holds returns at once, without running the event loop.
    return done() || loop.exec() == 0;
}

// Frames drawn before the data came do not count: if `loaded` arrives after 3 frames, the wait
// ends at the fourth. A signal sent before the connection is made is missed, so call this straight
// after opening the window.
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
        // The model may not exist at the first checks, so it is looked up each time and connected
        // once, when found.
        if (model && !loading)
            loading = QObject::connect(model, &EditModel::loaded, window, [&] { framesAtLoad = frames; });
        // Without a page there is no model and framesAtLoad stays -1, so the first test also
        // guards the use of page.
        return framesAtLoad >= 0 && page->property("item").value<QObject *>() && frames > framesAtLoad;
    });
    // The handlers refer to this function's local counters and must be gone before it returns, as
    // the window lives on.
    QObject::disconnect(counting);
    QObject::disconnect(loading);
    return shown;
}

void closeWindow(QObject *opener, QQuickWindow *window)
{
    call(opener, "close", QVariant::fromValue<QObject *>(window));
    // Processing events alone may leave a deferred delete pending, so these are sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

QUrl BarePageInterceptor::intercept(const QUrl &url, DataType type)
{
    // Only while `bare` is set is the one page swapped; every other address passes unchanged, so
    // one engine can serve both variants.
    if (bare && type == QmlFile && url.scheme() == u"qrc" && url.path() == m_pagePath)
        return bareUrl;
    return url;
}

} // namespace RecordWindowBench
