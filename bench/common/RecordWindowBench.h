#pragma once

#include <QObject>
#include <QQmlAbstractUrlInterceptor>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <functional>
#include <memory>

class QQmlEngine;
class QQuickWindow;
class QTemporaryDir;
class SessionFixture;

// What the benchmarks of record windows share: the signed-in user as the
// sign-in page hands it over, calls into a QML opener object, waiting on
// the event loop, closing a window, and a record page swapped for a bare
// copy of it while `bare` is on.
namespace RecordWindowBench {

// The user id from the access token and the formats of the sign-in.
void takeUserId();

// Starts the local service with a signed-in demo user and the program's own
// delays; false with the reason when it did not start.
bool startSignedIn(std::unique_ptr<SessionFixture> &fixture, QString *error);

// Calls `function` of the opener with one or two arguments; its returned object.
QObject *call(QObject *opener, const char *function, const QVariant &first, const QVariant &second = {});

// Runs the event loop until `done` holds, checking after every event burst;
// false after ten seconds.
bool waitFor(const std::function<bool()> &done);

// Waits until the record model of the window's page reports `loaded` and
// the window has drawn a frame after it; false when that took over ten seconds.
bool waitLoadedAndDrawn(QQuickWindow *window);

// Closes the window through the opener's close() and lets it go.
void closeWindow(QObject *opener, QQuickWindow *window);

class BarePageInterceptor;

// Writes the bare page as `fileName` into `folder` for the interceptor and
// makes the engine (the program's look, the interceptor) and the opener
// object of `openerSource`; false with the reason when one failed.
bool makeEngine(BarePageInterceptor &interceptor, const QTemporaryDir &folder, const QString &fileName,
    const QString &bareText, const char *openerSource, std::unique_ptr<QQmlEngine> &engine,
    std::unique_ptr<QObject> &opener, QString *error);

// Hands out `bareUrl` for the page at `pagePath` ("/qml/pages/edit/X.qml")
// while `bare` is on.
class BarePageInterceptor : public QQmlAbstractUrlInterceptor
{
public:
    explicit BarePageInterceptor(QString pagePath)
        : m_pagePath(std::move(pagePath))
    { }

    bool bare = false;
    QUrl bareUrl;

    QUrl intercept(const QUrl &url, DataType type) override;

private:
    QString m_pagePath;
};

} // namespace RecordWindowBench
