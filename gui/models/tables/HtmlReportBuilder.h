#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPageLayout>
#include <QString>
#include <QStringList>
#include <QUrl>

class ExportedTable;
class QTemporaryFile;
class TableModel;

// Assembles a printable report as HTML (titles, text, raw HTML and tables)
// and prints it into one PDF file. Tables are cut into parts of at most
// 2,500 rows, each with its header row; for printing, every part is
// rendered on its own into a temporary PDF and the parts are merged into the
// target. A builder serves one print.
//
// The content calls chain and add nothing for an empty text.
class HtmlReportBuilder : public QObject
{
    Q_OBJECT

public:
    explicit HtmlReportBuilder(QObject *parent = nullptr);
    ~HtmlReportBuilder() override;

    // The title in the header with the period after it. An invalid `from`
    // reads "N/A", an invalid `to` stays empty. Dates follow the date and
    // date-time formats of the settings.
    HtmlReportBuilder &title(const QString &text, const QDateTime &from, const QDateTime &to);
    HtmlReportBuilder &title(const QString &text, const QDate &from, const QDate &to);
    HtmlReportBuilder &title(const QString &text);
    HtmlReportBuilder &bigText(const QString &text);
    HtmlReportBuilder &text(const QString &text);
    // Added as it stands.
    HtmlReportBuilder &html(const QString &html);
    HtmlReportBuilder &newLine();
    HtmlReportBuilder &table(const TableModel *model);
    HtmlReportBuilder &table(const ExportedTable &table);

    // The document of one part; of all parts, joined by "<br>", for a
    // negative or too large `part`. A portrait page, narrower, takes the
    // smaller type from fewer columns.
    QString generate(int part, QPageLayout::Orientation orientation = QPageLayout::Landscape) const;
    int partCount() const { return int(parts.size()); }
    QString title() const { return reportTitle; }

    // Prints into the local file of `url`; callers pass part 0. The outcome
    // comes only through pdfPrintingFinished: false when the report is
    // empty, a part fails to render, the parts do not merge whole, the print
    // is cancelled or the file cannot be written. The target is written only
    // on success; temporary files are gone when the print ends.
    void printToPdf(const QUrl &url, QPageLayout::Orientation orientation, int part);

    // The style element that opens every document.
    static QString styleText();

    // Whether the report title becomes the PDF document title.
    bool usePdfTitle = true;

Q_SIGNALS:
    void pdfPrintingFinished(bool success);
    void pdfPrintingProgress(int progress);
    // The user asked to stop the print; pdfPrintingFinished(false) follows.
    void pdfPrintingCancelRequested();

public Q_SLOTS:
    void cancelPdfPrinting();

private:
    QString tableHeaderHtml(const ExportedTable &table) const;
    QString tableRowHtml(const ExportedTable &table, int row) const;
    void append(const QString &html);
    HtmlReportBuilder &addTitle(const QString &text, const QString &from, const QString &to);
    void readPdfPartsAndFinishPrinting(const QUrl &url);
    void finishPrinting(bool success);
    void removePartFiles();

    int rowsPerPart = 2500;
    bool cancelRequested = false;
    int partRowCount = 0;
    QStringList parts;
    QString reportTitle;
    QList<QTemporaryFile *> pdfPartFiles;
    QList<QByteArray> pdfParts;
};
