#pragma once

#include "common/SessionFixture.h"

#include <QQmlEngine>

#include <memory>

class QQuickItem;
class WebMapModel;

// A WebMap item in a window, its page loaded offscreen, for a signed-in
// session of the local service whose map provider is the company's.
class MapViewFixture
{
public:
    // Signs in as `email`, makes the map and waits until its page is initialized.
    bool start(const char *email);
    QString error() const { return m_error; }

    SessionFixture &session() { return *m_session; }
    LocalServer &server() { return m_session->server(); }
    QQuickItem *map() const { return m_map; }
    WebMapModel *model() const;

    // Runs a script in the page and waits for its result.
    QVariant evaluate(const QString &script);
    // Calls a function of the WebMap item.
    QVariant call(const char *function, const QVariantList &arguments = {});
    // Posts a record through the service; its "id".
    uint create(const QString &path, const QVariantMap &fields);
    // Stores a record as the service books it (an order with its number, a
    // movement as dispatch makes it); its "id".
    uint storeAsService(const QString &path, const QVariantMap &fields);
    QVariantMap read(const QString &path);

private:
    std::unique_ptr<SessionFixture> m_session;
    QQmlEngine m_engine;
    std::unique_ptr<QObject> m_window;
    QQuickItem *m_map = nullptr;
    QString m_error;
};
