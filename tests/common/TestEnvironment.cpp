/*
 * Makes four folders inside the temporary one and points the process environment at them. The
 * variables stay set afterwards, while the folders are removed with the object, so it has to
 * outlive whatever still uses these paths.
 */
#include "TestEnvironment.h"

#include <QDir>

TestEnvironment::TestEnvironment()
{
    QDir root(m_dir.path());
    for (const char *sub : {"data", "cache", "config", "home"})
        root.mkpath(QString::fromLatin1(sub));
    qputenv("XDG_DATA_HOME", dataHome().toLocal8Bit());
    qputenv("XDG_CACHE_HOME", cacheHome().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", configHome().toLocal8Bit());
    qputenv("HOME", root.filePath(QStringLiteral("home")).toLocal8Bit());
}

QString TestEnvironment::dataHome() const
{
    return m_dir.filePath(QStringLiteral("data"));
}

QString TestEnvironment::cacheHome() const
{
    return m_dir.filePath(QStringLiteral("cache"));
}

QString TestEnvironment::configHome() const
{
    return m_dir.filePath(QStringLiteral("config"));
}
