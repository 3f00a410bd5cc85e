#pragma once

#include "HttpManager.h"

#include <QString>

// What the parts of HttpRequest (HttpRequest*.cpp) share; not for other classes.
namespace httprequest {

inline HttpManager *manager()
{
    return HttpManager::instance();
}

// The path of the service's API under its base URL.
inline const QString &serviceBasePath()
{
    static const QString base = QStringLiteral("/api/app/");
    return base;
}

} // namespace httprequest
