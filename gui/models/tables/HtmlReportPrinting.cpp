// HtmlReportBuilder: printing into one PDF, part by part.
#include "HtmlReportBuilder.h"

#include "tools/converters/FileConverter.h"
#include "tools/logging/Logging.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryFile>

// Runs as a chain: a call renders one part, and the converter's callback calls again with the next
// part, until the number equals the part count and the merge begins. Branches that give up go
// through finishPrinting(), so that the temporary files are removed and the outcome is signalled.
void HtmlReportBuilder::printToPdf(const QUrl &url, QPageLayout::Orientation orientation, int part)
{
    if (cancelRequested) {
        finishPrinting(false);
        return;
    }
    if (part == 0)
        Q_EMIT pdfPrintingProgress(1);
    const int count = partCount();
    if (count == 0) {
        qCWarning(lcExport) << "Nothing to print: the report is empty";
        finishPrinting(false);
        return;
    }
    // A single part needs neither temporary file nor merge: it is rendered straight into the
    // target with its title. Joining a list of one gives that part unchanged, so -1 serves here.
    if (count == 1) {
        Q_EMIT pdfPrintingProgress(20);
        FileConverter::printHtmlToPdf(
            generate(-1, orientation).toUtf8(), this, [this](const QVariant &result) { finishPrinting(result.toBool()); },
            url, orientation, usePdfTitle ? reportTitle : QString());
        return;
    }
    // Part 0 has had its 1 already.
    if (part > 0)
        Q_EMIT pdfPrintingProgress(qMax(1, int(double(part) / count * 100 - 1)));
    // All parts are rendered by now. With four parts the progress has gone 1, 24, 49, 74 and 99.
    if (part == count) {
        readPdfPartsAndFinishPrinting(url);
        return;
    }

    // Opening the file is what gives it its unique name, which the converter then writes to. The
    // builder is its parent.
    auto *file = new QTemporaryFile(
        QStringLiteral("%1/%2.XXXXXX.pdf").arg(QDir::tempPath(), QCoreApplication::applicationName()), this);
    if (!file->open()) {
        qCWarning(lcExport) << "Unable to make a temporary file for a report part:" << file->errorString();
        file->deleteLater();
        finishPrinting(false);
        return;
    }
    // Kept in part order, which is the order of reading and merging.
    pdfPartFiles.append(file);
    FileConverter::printHtmlToPdf(
        generate(part, orientation).toUtf8(), this,
        [this, url, orientation, part](const QVariant &result) {
            // A part that did not render would leave its rows out of the
            // merged file: the print fails instead.
            if (!result.toBool()) {
                qCWarning(lcExport) << "Report part" << part + 1 << "did not render";
                finishPrinting(false);
                return;
            }
            printToPdf(url, orientation, part + 1);
        },
        QUrl::fromLocalFile(file->fileName()), orientation, QString());
}

void HtmlReportBuilder::readPdfPartsAndFinishPrinting(const QUrl &url)
{
    // Takes the files one at a time from the front, each read starting the next. A file taken out
    // is no longer reached by removePartFiles(), so the callback removes it itself.
    if (!pdfPartFiles.isEmpty()) {
        QTemporaryFile *file = pdfPartFiles.takeFirst();
        FileConverter::readFileAsync(file->fileName(), this, [this, url, file](const QByteArray &bytes) {
            pdfParts.append(bytes);
            file->remove();
            file->deleteLater();
            readPdfPartsAndFinishPrinting(url);
        });
        return;
    }

    // Checked before the merge so that the log can name the part, counted from 1.
    for (qsizetype i = 0; i < pdfParts.size(); ++i) {
        if (pdfParts.at(i).isEmpty()) {
            qCWarning(lcExport) << "Report part" << i + 1 << "came back empty";
            finishPrinting(false);
            return;
        }
    }
    QList<int> skipped;
    QByteArray merged = FileConverter::mergePdfFiles(pdfParts, &skipped);
    pdfParts.clear();
    // Bytes alone do not prove success: a merge that passed over a part also gives a file, but one
    // with rows missing.
    if (merged.isEmpty() || !skipped.isEmpty()) {
        qCWarning(lcExport) << "The report parts did not merge whole; parts passed over:" << skipped;
        finishPrinting(false);
        return;
    }
    if (usePdfTitle) {
        merged = FileConverter::setPdfTitle(merged, reportTitle);
        if (merged.isEmpty()) {
            finishPrinting(false);
            return;
        }
    }
    FileConverter::writeFileAsync(url, merged, this, [this](bool written) { finishPrinting(written); });
}

void HtmlReportBuilder::finishPrinting(bool success)
{
    // Cleaning up comes before the signal, so listeners find the temporary files already gone.
    removePartFiles();
    pdfParts.clear();
    Q_EMIT pdfPrintingFinished(success);
}
