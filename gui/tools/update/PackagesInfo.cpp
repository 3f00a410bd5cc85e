/*
 * Keeps the list of installed packages in memory and stores it as an XML file. setFileName()
 * resets the state and loads the file, the setters and the install and update calls change the
 * copy in memory and mark it modified, and writeToDisk() writes the whole document anew and clears
 * the mark. Packages are looked up by name, and the position found serves as index into the list.
 * A failed read or write leaves its reason in the error text.
 */
#include "PackagesInfo.h"

#include "tools/converters/XmlElement.h"

#include <QFile>
#include <QSaveFile>
#include <QXmlStreamReader>

namespace {
const QString rootTag = QStringLiteral("Packages");
const QString packageTag = QStringLiteral("Package");

QString packagesInfoChildText(const XmlElement &parent, const QString &tag)
{
    return parent.firstChildElement(tag).text();
}

// Element `tag` with `text` on a line of its own, `depth` levels in: an
// empty one closed at once, the text escaped where XML needs it ("]]>" and a
// carriage return included).
void appendText(QString &out, int depth, const QString &tag, const QString &text)
{
    // Four spaces a level, so depth 2 starts at column 8.
    out += QString(depth * 4, QLatin1Char(' ')) + QLatin1Char('<') + tag;
    if (text.isEmpty()) {
        out += QLatin1String("/>\n");
        return;
    }
    out += QLatin1Char('>');
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('<'))
            out += QLatin1String("&lt;");
        else if (c == QLatin1Char('&'))
            out += QLatin1String("&amp;");
        else if (c == QLatin1Char('>') && i >= 2 && text.at(i - 1) == QLatin1Char(']')
            && text.at(i - 2) == QLatin1Char(']'))
            out += QLatin1String("&gt;");
        else if (c == QLatin1Char('\r'))
            out += QLatin1String("&#xd;");
        else
            out += c;
    }
    out += QLatin1String("</") + tag + QLatin1String(">\n");
}
} // namespace

void PackagesInfo::setFileName(const QString &fileName)
{
    // Everything of the previous file is cleared before read(), which appends packages and returns
    // early when the file is missing or unreadable. The result of read() is not passed on; a
    // failure shows in the error text.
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
    // A missing file counts as an empty package list, not as an error, so a first installation can
    // start from it.
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("Cannot read %1: %2").arg(m_fileName, file.errorString());
        return false;
    }
    QXmlStreamReader reader(&file);
    QString parseError;
    int line = 0;
    const XmlElement root = XmlElement::readDocument(reader, &parseError, &line);
    // The root's tag decides whether this is a package file; the parser's line and message only
    // explain a refusal.
    if (root.tagName() != rootTag) {
        m_error = QStringLiteral("%1 is not a package file (line %2: %3)")
                      .arg(m_fileName)
                      .arg(line)
                      .arg(parseError);
        return false;
    }

    m_targetName = packagesInfoChildText(root, QStringLiteral("TargetName"));
    m_targetVersion = packagesInfoChildText(root, QStringLiteral("TargetVersion"));
    // Text that is no number gives level 0, the same as a missing element.
    m_compatLevel = packagesInfoChildText(root, QStringLiteral("CompatLevel")).toInt();
    for (XmlElement e = root.firstChildElement(packageTag); !e.isNull();
         e = e.nextSiblingElement(packageTag)) {
        PackageInfo info;
        info.name = packagesInfoChildText(e, QStringLiteral("Name"));
        info.title = packagesInfoChildText(e, QStringLiteral("Title"));
        info.description = packagesInfoChildText(e, QStringLiteral("Description"));
        info.version = packagesInfoChildText(e, QStringLiteral("Version"));
        // An empty or malformed date becomes an invalid QDate, which is written back as an empty
        // element.
        info.lastUpdateDate
            = QDate::fromString(packagesInfoChildText(e, QStringLiteral("LastUpdateDate")), Qt::ISODate);
        info.installDate
            = QDate::fromString(packagesInfoChildText(e, QStringLiteral("InstallDate")), Qt::ISODate);
        const QString dependencies = packagesInfoChildText(e, QStringLiteral("Dependencies"));
        // Skipping empty parts makes an empty element an empty list instead of a list with one
        // empty name. Parts are not trimmed, so "a, b" yields "a" and " b".
        info.dependencies = dependencies.split(QLatin1Char(','), Qt::SkipEmptyParts);
        info.uncompressedSize = packagesInfoChildText(e, QStringLiteral("UncompressedSize")).toULongLong();
        // The name is the key for lookups, so an entry without one is dropped and will be absent
        // from the next write.
        if (!info.name.isEmpty())
            m_packages.append(info);
    }
    return true;
}

void PackagesInfo::setTargetName(const QString &name)
{
    // Setting the value already held does not mark the list modified; the two setters below keep
    // the same rule.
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
    // Compares names exactly, case included, and returns the first match should the file hold a
    // name twice.
    for (int i = 0; i < m_packages.size(); ++i) {
        if (m_packages.at(i).name == name)
            return i;
    }
    return -1;
}

PackageInfo PackagesInfo::packageInfo(int index) const
{
    // An index out of range, including the -1 of a failed search, gives a default-constructed
    // entry.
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
    // A fresh installation counts as its own last update; updatePackage() later moves this date
    // alone.
    info.lastUpdateDate = info.installDate;

    // Installing a known name replaces its whole entry in place, install date included, so the
    // list gains no second entry and the other indexes stay valid.
    const int index = findPackageInfo(name);
    if (index >= 0)
        m_packages[index] = info;
    else
        m_packages.append(info);
    m_modified = true;
}

bool PackagesInfo::updatePackage(const QString &name, const QString &version, const QDate &date)
{
    // Changes an existing entry and does not create one: for an unknown name it returns false and
    // leaves the modified mark as it was.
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
    // The document is built completely in memory before the file is opened. It holds just the
    // elements written here, so others present in the file that was read are not carried over.
    QString out = QLatin1String("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<") + rootTag
        + QLatin1String(">\n");
    appendText(out, 1, QStringLiteral("TargetName"), m_targetName);
    appendText(out, 1, QStringLiteral("TargetVersion"), m_targetVersion);
    appendText(out, 1, QStringLiteral("CompatLevel"), QString::number(m_compatLevel));
    for (const PackageInfo &info : std::as_const(m_packages)) {
        out += QLatin1String("    <") + packageTag + QLatin1String(">\n");
        appendText(out, 2, QStringLiteral("Name"), info.name);
        appendText(out, 2, QStringLiteral("Title"), info.title);
        appendText(out, 2, QStringLiteral("Description"), info.description);
        appendText(out, 2, QStringLiteral("Version"), info.version);
        appendText(out, 2, QStringLiteral("LastUpdateDate"), info.lastUpdateDate.toString(Qt::ISODate));
        appendText(out, 2, QStringLiteral("InstallDate"), info.installDate.toString(Qt::ISODate));
        // Joined by the separator that read() splits at, so a dependency name must not contain a
        // comma.
        appendText(out, 2, QStringLiteral("Dependencies"), info.dependencies.join(QLatin1Char(',')));
        appendText(out, 2, QStringLiteral("UncompressedSize"), QString::number(info.uncompressedSize));
        out += QLatin1String("    </") + packageTag + QLatin1String(">\n");
    }
    out += QLatin1String("</") + rootTag + QLatin1String(">\n");

    // QSaveFile writes to a temporary file and puts it in place on commit(), so a failed write
    // leaves the previous file as it was.
    QSaveFile file(m_fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(out.toUtf8()) < 0 || !file.commit()) {
        m_error = QStringLiteral("Cannot write %1: %2").arg(m_fileName, file.errorString());
        return false;
    }
    // Cleared after a successful commit; on failure the mark stays, and the changes still count as
    // unsaved.
    m_modified = false;
    return true;
}
