#pragma once

#include <QQmlNetworkAccessManagerFactory>

class QQmlEngine;

// The network access of QML engines. Texts that format on purpose (rich
// text, Markdown answers) and images may name any address; the engine loads
// only the program's resources, local files and inline data, so that words
// another user wrote can never make the program fetch an address (a tracking
// picture). Requests of the program's own services go through HttpManager,
// not through the engine.
class QmlNetworkGuard : public QQmlNetworkAccessManagerFactory
{
public:
    QNetworkAccessManager *create(QObject *parent) override;

    // Installs the guard on `engine` (one guard serves every engine).
    static void install(QQmlEngine *engine);
    // Whether the engine may load `url`.
    static bool allows(const QUrl &url);
};
