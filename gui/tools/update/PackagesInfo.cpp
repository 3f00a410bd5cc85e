#include "PackagesInfo.h"

#include <QDomDocument>
#include <QFile>
#include <QSaveFile>

namespace {
const QString rootTag = QStringLiteral("Packages");
const QString packageTag = QStringLiteral("Package");

QString packagesInfoChildText(const QDomElement &parent, const QString &tag)
{
    return parent.firstChildElement(tag).text();
}

void appendText(QDomDocument &doc, QDomElement &parent, const QString &tag, const QString &text)
{
    QDomElement element = doc.createElement(tag);
    if (!text.isEmpty())
        element.appendChild(doc.createTextNode(text));
    parent.appendChild(element);
}
} // namespace

void PackagesInfo::setFileName(const QString &fileName)
{
    m_fileName = fileName;
    m_error.clear();
    m_targetName.clear();
    m_targetVersion.clear();
    m_compatLevel = 0;
    m_packages.clear();
    m_modified = false;
    read();
}

bool PackagesInfo::read()
{
    QFile file(m_fileName);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("Cannot read %1: %2").arg(m_fileName, file.errorString());
        return false;
    }
    QDomDocument doc;
    QString parseError;
    int line = 0;
    if (!doc.setContent(&file, &parseError, &line) || doc.documentElement().tagName() != rootTag) {
        m_error = QStringLiteral("%1 is not a package file (line %2: %3)")
                      .arg(m_fileName)
                      .arg(line)
                      .arg(parseError);
        return false;
    }

    const QDomElement root = doc.documentElement();
    m_targetName = packagesInfoChildText(root, QStringLiteral("TargetName"));
    m_targetVersion = packagesInfoChildText(root, QStringLiteral("TargetVersion"));
    m_compatLevel = packagesInfoChildText(root, QStringLiteral("CompatLevel")).toInt();
    for (QDomElement e = root.firstChildElement(packageTag); !e.isNull();
         e = e.nextSiblingElement(packageTag)) {
        PackageInfo info;
        info.name = packagesInfoChildText(e, QStringLiteral("Name"));
        info.title = packagesInfoChildText(e, QStringLiteral("Title"));
        info.description = packagesInfoChildText(e, QStringLiteral("Description"));
        info.version = packagesInfoChildText(e, QStringLiteral("Version"));
        info.lastUpdateDate
            = QDate::fromString(packagesInfoChildText(e, QStringLiteral("LastUpdateDate")), Qt::ISODate);
        info.installDate
            = QDate::fromString(packagesInfoChildText(e, QStringLiteral("InstallDate")), Qt::ISODate);
        const QString dependencies = packagesInfoChildText(e, QStringLiteral("Dependencies"));
        info.dependencies = dependencies.split(QLatin1Char(','), Qt::SkipEmptyParts);
        info.uncompressedSize = packagesInfoChildText(e, QStringLiteral("UncompressedSize")).toULongLong();
        if (!info.name.isEmpty())
            m_packages.append(info);
    }
    return true;
}

void PackagesInfo::setTargetName(const QString &name)
{
    if (m_targetName != name) {
        m_targetName = name;
        m_modified = true;
    }
}

void PackagesInfo::setTargetVersion(const QString &version)
{
    if (m_targetVersion != version) {
        m_targetVersion = version;
        m_modified = true;
    }
}

void PackagesInfo::setCompatLevel(int level)
{
    if (m_compatLevel != level) {
        m_compatLevel = level;
        m_modified = true;
    }
}

int PackagesInfo::findPackageInfo(const QString &name) const
{
    for (int i = 0; i < m_packages.size(); ++i) {
        if (m_packages.at(i).name == name)
            return i;
    }
    return -1;
}

PackageInfo PackagesInfo::packageInfo(int index) const
{
    if (index < 0 || index >= m_packages.size())
        return PackageInfo();
    return m_packages.at(index);
}

void PackagesInfo::installPackage(const QString &name, const QString &version, const QString &title,
    const QString &description, const QStringList &dependencies, quint64 uncompressedSize)
{
    PackageInfo info;
    info.name = name;
    info.version = version;
    info.title = title;
    info.description = description;
    info.dependencies = dependencies;
    info.uncompressedSize = uncompressedSize;
    info.installDate = QDate::currentDate();
    info.lastUpdateDate = info.installDate;

    const int index = findPackageInfo(name);
    if (index >= 0)
        m_packages[index] = info;
    else
        m_packages.append(info);
    m_modified = true;
}

bool PackagesInfo::updatePackage(const QString &name, const QString &version, const QDate &date)
{
    const int index = findPackageInfo(name);
    if (index < 0)
        return false;
    m_packages[index].version = version;
    m_packages[index].lastUpdateDate = date;
    m_modified = true;
    return true;
}

bool PackagesInfo::writeToDisk()
{
    QDomDocument doc;
    doc.appendChild(doc.createProcessingInstruction(
        QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    QDomElement root = doc.createElement(rootTag);
    doc.appendChild(root);
    appendText(doc, root, QStringLiteral("TargetName"), m_targetName);
    appendText(doc, root, QStringLiteral("TargetVersion"), m_targetVersion);
    appendText(doc, root, QStringLiteral("CompatLevel"), QString::number(m_compatLevel));
    for (const PackageInfo &info : std::as_const(m_packages)) {
        QDomElement package = doc.createElement(packageTag);
        appendText(doc, package, QStringLiteral("Name"), info.name);
        appendText(doc, package, QStringLiteral("Title"), info.title);
        appendText(doc, package, QStringLiteral("Description"), info.description);
        appendText(doc, package, QStringLiteral("Version"), info.version);
        appendText(doc, package, QStringLiteral("LastUpdateDate"), info.lastUpdateDate.toString(Qt::ISODate));
        appendText(doc, package, QStringLiteral("InstallDate"), info.installDate.toString(Qt::ISODate));
        appendText(doc, package, QStringLiteral("Dependencies"), info.dependencies.join(QLatin1Char(',')));
        appendText(doc, package, QStringLiteral("UncompressedSize"), QString::number(info.uncompressedSize));
        root.appendChild(package);
    }

    QSaveFile file(m_fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(doc.toByteArray(4)) < 0 || !file.commit()) {
        m_error = QStringLiteral("Cannot write %1: %2").arg(m_fileName, file.errorString());
        return false;
    }
    m_modified = false;
    return true;
}
