#pragma once

#include <QString>

// Decides whether the connection of an outside provider account succeeded.
// The provider settings pages open the provider's authorisation page in a web
// view and hand over the address at which the flow ended.
class OAuthHelper
{
public:
    OAuthHelper() = delete;

    // True when `url` carries "connected=1" (case-sensitive). `error` is
    // always overwritten: empty on success, the text for the user otherwise.
    static bool isLoggedIn(const QString &url, QString &error);
};
