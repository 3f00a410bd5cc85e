/*
 * Ties a package file to its feed source and saves pending package changes on destruction.
 */
#include "UpdateTarget.h"

#include "IUpdateSource.h"
#include "tools/logging/Logging.h"

#include <QFileInfo>

UpdateTarget::~UpdateTarget()
{
    if (m_info && m_info->isModified() && !m_info->writeToDisk())
        qCWarning(lcUpdate) << m_info->errorString();
}

void UpdateTarget::setPackagesXMLFileName(const QString &fileName)
{
    m_packagesFile = fileName;
    // Unsaved changes of a previously set file are dropped, and pointers obtained from
    // packagesInfo() become invalid.
    m_info = std::make_unique<PackagesInfo>();
    m_info->setFileName(fileName);
    if (!m_info->errorString().isEmpty())
        qCWarning(lcUpdate) << m_info->errorString();
}

QString UpdateTarget::installFolder() const
{
    return QFileInfo(m_packagesFile).absolutePath();
}
