#pragma once

#include "WebMapModel.h"

#include <QJsonArray>
#include <QJsonObject>

// The map model of the Trimble page. The page computes every route itself
// and reports it with its tolls and miles per state; this model hands it the
// stops and options, reads the reports with TrimbleRouteHandler and keeps
// the results. Locked routes are redrawn from their stored polylines only.
class TrimbleWebMapModel : public WebMapModel
{
    Q_OBJECT

public:
    explicit TrimbleWebMapModel(QObject *parent = nullptr);

    bool prepareForSave() override;
    void onTitleChanged(const QString &title) override;
    void onError(const QString &error) override;
    void onRouteChanged(const QVariantMap &response, uint routeId) override;
    void onRouteCalculationStarted(uint routeId) override;

    QJsonArray routeStops(uint routeId) const;
    static QJsonObject stopFromLocation(const QGeoLocation &location);

protected:
    void calcImpl() override;

private:
    void drawStoredRoute(uint routeId);
    void drawLockedRoute(uint routeId, const QList<QString> &polylines, bool removeCalculatedRoute);
    static QString stopTitle(const QGeoLocation &location);
};
