#pragma once

#include "WebMapModel.h"

#include <QHash>
#include <QJsonObject>
#include <QSet>

class QNetworkReply;

// The map model of the Google page. The page turns each route request into
// a Routes API computeRoutes body and hands it back through the bridge; this
// model posts it to the map services host itself (on the main network
// manager: no service token, tenant header or retries), reads the answer with
// GoogleRouteHandler and sends the leg polylines back for drawing. Stored
// routes are drawn without asking. Before a save, routes the user reshaped
// on the map (computed in OVERVIEW quality) are computed again in
// HIGH_QUALITY. No tolls and no miles per state.
class GoogleWebMapModel : public WebMapModel
{
    Q_OBJECT

public:
    static constexpr int transferTimeoutMs = 100000;
    static constexpr const char *computeRoutesPath = "/directions/v2:computeRoutes";
    static constexpr const char *fieldMask
        = "routes.legs.distanceMeters,routes.legs.polyline.encodedPolyline,"
          "routes.legs.startLocation,routes.legs.endLocation";

    explicit GoogleWebMapModel(QObject *parent = nullptr);

    bool prepareForSave() override;
    void onTitleChanged(const QString &title) override;
    void onError(const QString &error) override;

    Q_INVOKABLE void requestRoute(const QVariantMap &request, const QVariantList &endWaypoints, uint routeId,
        uint requestGeneration, const QString &polylineQuality);

    QJsonObject routeRequest(uint routeId) const;
    QString errorDescription(const QString &code) const;

protected:
    void calcImpl() override;

private:
    void drawStoredRoute(uint routeId);
    void onComputeRoutesReply(QNetworkReply *reply, const QList<bool> &endWaypointFlags, uint routeId,
        uint requestGeneration, quint64 token, const QString &polylineQuality);
    void applyComputedRoute(const QJsonObject &route, const QList<bool> &endWaypointFlags, uint routeId,
        uint requestGeneration, quint64 token, const QString &polylineQuality);
    // Reports a failed route; `message` is the service's own text of the failure, shown
    // in place of the code's general description when it has one.
    void handleRouteError(const QString &code, uint routeId, const QString &polylineQuality,
        const QString &message = QString());
    QString calcRouteScript(uint routeId, const QString &polylineQuality) const;
    QJsonObject locationObject(const QGeoLocation &location) const;

    QHash<uint, quint64> latestRequestTokens;
    QSet<uint> overviewRoutes;
    QSet<uint> pendingHighQualityRoutes;
    quint64 requestCounter = 0;
    bool preparingForSave = false;
};
