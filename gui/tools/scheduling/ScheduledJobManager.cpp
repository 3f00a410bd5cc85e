/*
 * Provides one lazily created manager object to C++ and QML alike, and maps job statuses and types
 * to texts by plain switches that need no object state.
 */
#include "ScheduledJobManager.h"

#include <QQmlEngine>

ScheduledJobManager *ScheduledJobManager::instance()
{
    // Created on the first call and not deleted here, so the pointer stays valid until the process
    // ends.
    static ScheduledJobManager *manager = new ScheduledJobManager;
    return manager;
}

ScheduledJobManager *ScheduledJobManager::qmlInstance(QQmlEngine *, QJSEngine *)
{
    ScheduledJobManager *manager = instance();
    // The process owns the object: the engine must not delete it, or a later
    // instance() would hand out a dangling pointer.
    QQmlEngine::setObjectOwnership(manager, QQmlEngine::CppOwnership);
    return manager;
}

QString ScheduledJobManager::getStatusName(Status status)
{
    // Without a default label a compiler can warn about a new status that has no text; stray
    // numbers fall through to the empty string.
    switch (status) {
    case Status::Scheduled:
        return tr("Scheduled");
    case Status::Successful:
        return tr("Successful");
    case Status::Error:
        return tr("Error");
    case Status::Canceled:
        return tr("Canceled");
    case Status::None:
        break;
    }
    return QString();
}

QString ScheduledJobManager::getItemsTablename(Type type)
{
    switch (type) {
    case Type::Settlements:
        return QStringLiteral("settlements");
    case Type::Invoicing:
        return QStringLiteral("orders_accounting");
    case Type::None:
        break;
    }
    return QString();
}

#include "moc_ScheduledJobManager.cpp"
