#pragma once

#include "common/SessionFixture.h"
#include "models/maps/WebMapModel.h"

#include <QVariantList>
#include <QVariantMap>

#include <memory>

// A signed-in session of the local service with the places, truck and
// orders the dispatch tests build their cases from.
class DispatchFixture
{
public:
    bool start();
    QString error() const { return m_session->error(); }
    SessionFixture &session() { return *m_session; }
    LocalServer &server() { return m_session->server(); }

    // Posts a record; its "id" as text (empty when refused).
    QString create(const QString &path, const QVariantMap &fields);
    // An order with the given fields and stops (each a map of stop fields,
    // "place" naming an index of places()); the order id.
    QString order(const QVariantMap &fields, const QVariantList &stops);
    // The ids of the order's stops, in their order.
    QStringList stopIds(const QString &orderId);
    // A location; its id.
    QString place(const QString &name, double lat, double lng, const QString &zip);
    // Stores planned miles for the order as the window's save sends them.
    bool plan(const QString &orderId, const QVariantList &routes);

    QStringList places; // Gary Yard (drop and hook), Toledo Dock, Akron Lot, Depot
    QString truck;

private:
    std::unique_ptr<SessionFixture> m_session;
};

// A map whose computed routes the test sets: the route arithmetic of the
// dispatch list without a page.
class ComputedMap : public WebMapModel
{
    Q_OBJECT

public:
    using WebMapModel::WebMapModel;
    void setComputed(uint routeId, const RouteRecord &record) { routes[routeId] = record; }
    void announce() { Q_EMIT finished(); }
    bool prepareForSave() override { return pending; }
    bool pending = false;

protected:
    void calcImpl() override { }
};
