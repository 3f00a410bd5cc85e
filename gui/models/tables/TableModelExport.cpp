// TableModel: the export to a file.
#include "TableModel.h"
#include "tools/files/FileWriter.h"

#include "models/tables/TableConverter.h"
#include "tools/logging/Logging.h"

#include <QCoreApplication>
#include <QSaveFile>

namespace {
QString trTable(const char *text)
{
    return QCoreApplication::translate("TableModel", text);
}
} // namespace

void TableModel::exportToFile(const QUrl &fileUrl)
{
    exportToFile(fileUrl, QString());
}

void TableModel::exportToFile(const QUrl &fileUrl, const QString &format)
{
    const QString path = fileUrl.toLocalFile();
    // Without a type, the one the name ends in.
    const QString &named = format.isEmpty() ? path : format;
    QByteArray bytes;
    if (named.endsWith(QLatin1String("xlsx"), Qt::CaseInsensitive)) {
        QString workbookError;
        bytes = TableConverter::table2xlsx(this, &workbookError);
        if (bytes.isEmpty() && !workbookError.isEmpty()) {
            Q_EMIT error(trTable("Unable to export the table: %1").arg(workbookError));
            return;
        }
    } else if (named.endsWith(QLatin1String("pdf"), Qt::CaseInsensitive)) {
        exportPdf(fileUrl);
        return;
    } else if (named.endsWith(QLatin1String("csv"), Qt::CaseInsensitive)) {
        bytes = TableConverter::table2csv(this);
    } else if (named.endsWith(QLatin1String("html"), Qt::CaseInsensitive)) {
        bytes = TableConverter::table2html(this);
    } else {
        Q_EMIT error(trTable("Unable to export the table: choose an XLSX, PDF, CSV or HTML file."));
        return;
    }
    if (bytes.isEmpty()) {
        Q_EMIT error(trTable("Unable to export the table: nothing to write."));
        return;
    }
    saveFile(path, bytes);
}

bool TableModel::saveFile(const QString &path, const QByteArray &data)
{
    if (data.isEmpty())
        return false;
    // Written beside the target and moved over it when complete, so a
    // failed write leaves an existing file as it was; the chosen folder is
    // made when missing.
    if (FileWriter::save(path, data))
        return true;
    qCWarning(lcExport) << "Unable to write" << path;
    Q_EMIT error(trTable("Unable to save the file \"%1\".").arg(path));
    return false;
}

void TableModel::exportPdf(const QUrl &fileUrl)
{
    // Printed later, in parts; the table hears how it went unless it is gone.
    const QString path = fileUrl.toLocalFile();
    TableConverter::table2pdf(this, this, fileUrl, [this, path](bool written) {
        if (written)
            return;
        qCWarning(lcExport) << "Unable to write the PDF" << path;
        Q_EMIT error(trTable("Unable to save the file \"%1\".").arg(path));
    });
}
