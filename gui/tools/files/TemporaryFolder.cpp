/*
 * Provides a private folder under the system's temporary path, open to its owner only; when it
 * could not be created, both path methods return empty text.
 */
#include "TemporaryFolder.h"

#include "FileHelper.h"

#include <QDir>
#include <QFile>

TemporaryFolder::TemporaryFolder(QObject *parent)
    : QObject(parent)
    , m_dir(QDir::tempPath() + QStringLiteral("/ferrow-XXXXXX"))
{
    if (m_dir.isValid())
        QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString TemporaryFolder::path() const
{
    return m_dir.isValid() ? m_dir.path() : QString();
}

QString TemporaryFolder::filePath(const QString &name) const
{
    if (!m_dir.isValid() || name.isEmpty())
        return {};
    // Cleaning the name keeps the result inside the folder: "../x" becomes "x".
    return m_dir.filePath(FileHelper::safeFileName(name));
}

#include "moc_TemporaryFolder.cpp"
