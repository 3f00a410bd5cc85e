/*
 * Brings up a signed-in session and a window with the map, and gives tests a way into both the
 * page and the service. start() goes strictly in order: session, map settings, window, initialized
 * page; each stage needs the one before, and a failure leaves its text in error(). The other
 * methods rely on a start() that returned true. Calls that answer later are made synchronous by
 * running the event loop until the answer or a timeout.
 */
#include "MapViewFixture.h"

#include "application/Application.h"
#include "common/QmlObject.h"
#include "models/maps/WebMapModel.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResultParser.h"
#include "tools/http/support/HttpTestSupport.h"

#include <QJSValue>
#include <QQuickItem>
#include <QTest>

bool MapViewFixture::start(const char *email)
{
    m_session = std::make_unique<SessionFixture>();
    Application::registerQmlTypes();
    m_engine.addImportPath(QStringLiteral("qrc:/"));
    if (!m_session->start(email)) {
        m_error = m_session->error();
        return false;
    }
    // The company's map settings, as the program reads them after signing in.
    ConfigurationManager *config = ConfigurationManager::getInstance();
    // The answer comes later, so the key is polled for up to 10 seconds. The window must wait for
    // it: a WebMap made without a provider gets no model.
    config->readMapsServiceConfig();
    if (!QTest::qWaitFor(
            [config] { return !config->getStringValue(ConfigurationManager::MapKey, 0).isEmpty(); }, 10000)) {
        m_error = QStringLiteral("the map settings did not arrive");
        return false;
    }
    // runJavaScript() hands its result to a callback, so evaluate() in the window stores it in
    // lastResult and then sets resultReady, which C++ can poll. Console messages of the page are
    // passed on to the test output.
    m_window = createQmlObject(m_engine,
        "import QtQuick\n"
        "import QtQuick.Window\n"
        "import ferrow.components\n"
        "Window {\n"
        "    width: 900; height: 700; visible: true\n"
        "    property alias map: map\n"
        "    property var lastResult\n"
        "    property bool resultReady: false\n"
        "    function evaluate(script) {\n"
        "        resultReady = false;\n"
        "        map.view.runJavaScript(script, function (result) { lastResult = result; resultReady = true; "
        "});\n"
        "    }\n"
        "    WebMap { id: map; anchors.fill: parent }\n"
        "    Connections {\n"
        "        target: map.view\n"
        "        function onJavaScriptConsoleMessage(level, message, line, source) {\n"
        "            console.warn('page:', message, source + ':' + line);\n"
        "        }\n"
        "    }\n"
        "}\n",
        &m_error);
    if (!m_window)
        return false;
    m_map = m_window->property("map").value<QQuickItem *>();
    if (!model()) {
        m_error = QStringLiteral("no map model: the map provider is not configured");
        return false;
    }
    if (!QTest::qWaitFor([this] { return model()->isInitialized(); }, 60000)) {
        m_error = QStringLiteral("the map page did not initialize");
        return false;
    }
    return true;
}

WebMapModel *MapViewFixture::model() const
{
    return m_map ? qobject_cast<WebMapModel *>(m_map->property("model").value<QObject *>()) : nullptr;
}

QVariant MapViewFixture::evaluate(const QString &script)
{
    // resultReady is set to false before the script starts, so an earlier result is not taken for
    // this one. After 20 seconds without an answer the result is an invalid QVariant.
    QMetaObject::invokeMethod(m_window.get(), "evaluate", Q_ARG(QVariant, script));
    if (!QTest::qWaitFor([this] { return m_window->property("resultReady").toBool(); }, 20000))
        return QVariant();
    return m_window->property("lastResult");
}

// Passes at most four arguments; further ones are dropped. Unused slots stay empty and
// invokeMethod() ignores them.
QVariant MapViewFixture::call(const char *function, const QVariantList &arguments)
{
    QVariant result;
    QGenericArgument args[4];
    for (int i = 0; i < arguments.size() && i < 4; ++i)
        args[i] = Q_ARG(QVariant, arguments.at(i));
    QMetaObject::invokeMethod(
        m_map, function, Q_RETURN_ARG(QVariant, result), args[0], args[1], args[2], args[3]);
    return result;
}

uint MapViewFixture::create(const QString &path, const QVariantMap &fields)
{
    HttpRequest request;
    request.post(path, fields);
    const HttpResult result = HttpTestSupport::waitForResult(request);
    // 0 means failure: no parsed answer, or no usable id in it.
    return result.parser ? result.parser->first().value(QStringLiteral("id")).toUInt() : 0;
}

uint MapViewFixture::storeAsService(const QString &path, const QVariantMap &fields)
{
    // Writes straight into the server's records, with no request from the client. An empty result
    // also ends as 0.
    return server()
        .addRecords(m_session->tenant(), path, fields)
        .value(0)
        .toMap()
        .value(QStringLiteral("id"))
        .toUInt();
}

QVariantMap MapViewFixture::read(const QString &path)
{
    HttpRequest request;
    request.get(path);
    const HttpResult result = HttpTestSupport::waitForResult(request);
    return result.parser ? result.parser->first() : QVariantMap();
}
