#pragma once

#include <QObject>

#include <memory>

class QQmlEngine;

// The web profile the ELD portal windows of one QML engine share, in memory
// only. A portal that must start from an empty cache (another provider than
// the last one) gets a new profile, which the portals opened after it share.
// Clearing a profile's cache instead would leave the portal to guess when
// to load: Qt 6.4 clears in the background and tells nobody when it has
// ended, and a page asked for before then may never finish loading.
// A profile lives while it is the newest or a portal still shows on it.
class EldPortalProfiles : public QObject
{
    Q_OBJECT

public:
    // The shared profile of the engine that made `user`; a new one when
    // `emptyCache` or when there is none yet. Null outside a QML engine.
    static std::shared_ptr<QObject> take(const QObject *user, bool emptyCache);

private:
    explicit EldPortalProfiles(QQmlEngine *engine);
    static EldPortalProfiles *of(QQmlEngine *engine);
    std::shared_ptr<QObject> newProfile();

    QQmlEngine *m_engine;
    std::shared_ptr<QObject> m_current;
};
