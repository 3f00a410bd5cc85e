#pragma once

#include <QObject>
#include <QString>

#include <functional>

// The portal login of one ELD provider account: GET "main/gpstab-view/<id>".
// The password comes as a Base64 secret packet and is opened here; the
// plain text is handed to `done` only and never stored or logged. A failed
// or empty answer calls `failed` with the sentence to show instead.
namespace EldLoginInfo {

struct Login
{
    QString title;
    QString host;
    QString login;
    QString password;
};

// `done` and `failed` run on `context`'s thread, and not at all once
// `context` is gone.
void fetch(unsigned int providerId, QObject *context, std::function<void(const Login &)> done,
    std::function<void(const QString &)> failed);

} // namespace EldLoginInfo
