/*
 * Turns the raw bytes of a feed index into PackageUpdate records, checking each entry before it
 * joins the list. The XML is first read whole into an element tree, then walked package by package
 * and file by file. The first entry that breaks a rule ends the parse with a reason, so the list
 * is to be used only when parse returned true.
 */
#include "UpdateFeed.h"

#include "tools/converters/XmlElement.h"

#include <QRegularExpression>
#include <QVersionNumber>
#include <QXmlStreamReader>

namespace {
QString updateFeedChildText(const XmlElement &parent, const char *tag)
{
    return parent.firstChildElement(QString::fromLatin1(tag)).text().trimmed();
}
} // namespace

bool UpdateFeed::parse(const QByteArray &index, QList<PackageUpdate> *updates, QString *error)
{
    static const QRegularExpression digestPattern(QStringLiteral("^[0-9a-fA-F]{64}$"));
    updates->clear();

    QXmlStreamReader reader(index);
    QString parseError;
    int line = 0;
    const XmlElement root = XmlElement::readDocument(reader, &parseError, &line);
    if (root.tagName() != QLatin1String("Updates")) {
        *error = QStringLiteral("The update feed's index cannot be read (line %1: %2).")
                     .arg(line)
                     .arg(parseError);
        return false;
    }

    for (XmlElement e = root.firstChildElement(QStringLiteral("PackageUpdate")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("PackageUpdate"))) {
        PackageUpdate update;
        update.name = updateFeedChildText(e, "Name");
        update.title = updateFeedChildText(e, "Title");
        update.version = updateFeedChildText(e, "Version");
        // A missing or malformed date gives an invalid QDate and is let through;
        // UpdateInstaller::recordPackages then uses the current date.
        update.releaseDate = QDate::fromString(updateFeedChildText(e, "ReleaseDate"), Qt::ISODate);
        // fromString reads the leading numeric segments, so "2.1.0-rc" passes as 2.1.0, while
        // "beta" gives a null version and is refused.
        if (update.name.isEmpty() || QVersionNumber::fromString(update.version).isNull()) {
            *error = QStringLiteral("The update feed lists a package without a name or version.");
            return false;
        }

        for (XmlElement f = e.firstChildElement(QStringLiteral("File")); !f.isNull();
             f = f.nextSiblingElement(QStringLiteral("File"))) {
            PackageFile file;
            file.source = f.attribute(QStringLiteral("source"));
            file.destination = f.attribute(QStringLiteral("destination"));
            const QString digest = f.attribute(QStringLiteral("sha256")).trimmed();
            // Only the exact text "true" counts; "1", "TRUE" or a missing attribute leave the flag
            // off.
            file.executable = f.attribute(QStringLiteral("executable")) == QLatin1String("true");
            if (!digestPattern.match(digest).hasMatch()) {
                *error = QStringLiteral("The update feed gives no valid SHA-256 digest for %1 %2.")
                             .arg(update.name, update.version);
                return false;
            }
            if (!PackageUpdate::isSafeRelativePath(file.source)
                || !PackageUpdate::isSafeRelativePath(file.destination)) {
                *error = QStringLiteral("The update feed names a file outside its folders for %1 %2.")
                             .arg(update.name, update.version);
                return false;
            }
            // Lower case gives one spelling per digest, since UpdateFinder and UpdateInstaller
            // compare it byte for byte with what sha256OfFile returns.
            file.sha256 = digest.toLower().toLatin1();
            update.files.append(file);
        }
        // UpdateFinder relies on this: it takes the first file of a package without looking and
        // divides by the total number of files.
        if (update.files.isEmpty()) {
            *error
                = QStringLiteral("The update feed lists no file for %1 %2.").arg(update.name, update.version);
            return false;
        }
        updates->append(update);
    }
    return true;
}
