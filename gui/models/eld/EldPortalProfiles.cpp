#include "EldPortalProfiles.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>

EldPortalProfiles::EldPortalProfiles(QQmlEngine *engine)
    : QObject(engine)
    , m_engine(engine)
{
    setObjectName(QStringLiteral("EldPortalProfiles"));
}

EldPortalProfiles *EldPortalProfiles::of(QQmlEngine *engine)
{
    auto *found = engine->findChild<EldPortalProfiles *>(QStringLiteral("EldPortalProfiles"), Qt::FindDirectChildrenOnly);
    return found ? found : new EldPortalProfiles(engine);
}

std::shared_ptr<QObject> EldPortalProfiles::take(const QObject *user, bool emptyCache)
{
    QQmlEngine *engine = nullptr;
    for (const QObject *owner = user; owner && !engine; owner = owner->parent())
        engine = qmlEngine(owner);
    if (!engine)
        return {};
    EldPortalProfiles *profiles = of(engine);
    if (emptyCache || !profiles->m_current)
        profiles->m_current = profiles->newProfile();
    return profiles->m_current;
}

std::shared_ptr<QObject> EldPortalProfiles::newProfile()
{
    // No storage name: cookies and cache live in memory only.
    QQmlComponent component(m_engine);
    component.setData(QByteArrayLiteral("import QtWebEngine\nWebEngineProfile {}\n"), QUrl());
    QObject *profile = component.create();
    if (!profile)
        return {};
    QQmlEngine::setObjectOwnership(profile, QQmlEngine::CppOwnership);
    // Gone with the engine at the latest; else once no portal uses it, after
    // the deletion of the last window on it has run.
    profile->setParent(this);
    const QPointer<QObject> guard(profile);
    return std::shared_ptr<QObject>(profile, [guard](QObject *) {
        if (guard)
            guard->deleteLater();
    });
}
