/*
 * Looks for one marker anywhere in the final address, without parsing it as a URL.
 */
#include "OAuthHelper.h"

bool OAuthHelper::isLoggedIn(const QString &url, QString &error)
{
    error.clear();
    const bool connected = url.contains(QStringLiteral("connected=1"), Qt::CaseSensitive);
    if (!connected)
        error = QStringLiteral("Failed to connect. Please try again.");
    return connected;
}
