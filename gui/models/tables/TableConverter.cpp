/*
 * Writes a table out in four formats. CSV is put together here from ExportedTable, while the XLSX,
 * HTML and PDF paths each hand the table to a report builder. The first three return their bytes
 * directly; PDF printing reports its end through a callback.
 */
#include "TableConverter.h"

#include "ExportedTable.h"
#include "HtmlReportBuilder.h"
#include "XlsxReportBuilder.h"

#include <QObject>

namespace {
QString csvField(QString text, bool quoteId)
{
    // Inner quotes are doubled before the outer ones are added, or those would be doubled as well:
    // 5" pipe becomes "5"" pipe".
    text.replace(QLatin1Char('"'), QLatin1String("\"\""));
    // A quote, CR or LF left bare would break the file's rows.
    const bool quoted = text.contains(QLatin1Char(' ')) || text.contains(QLatin1Char(','))
        || text.contains(QLatin1Char('"')) || text.contains(QLatin1Char('\r'))
        || text.contains(QLatin1Char('\n')) || (quoteId && text == QLatin1String("ID"));
    return quoted ? QLatin1Char('"') + text + QLatin1Char('"') : text;
}
} // namespace

QByteArray TableConverter::table2csv(const TableModel *table)
{
    if (!table)
        return {};
    const ExportedTable exported(table);
    const QList<int> &columns = exported.columns();
    QString text;
    for (int column : columns)
        text += csvField(exported.headerText(column), true) + QLatin1Char(',');
    text += QLatin1Char('\n');
    const int rows = exported.rowCount();
    for (int row = 0; row < rows; ++row) {
        for (qsizetype i = 0; i < columns.size(); ++i) {
            if (i > 0)
                text += QLatin1Char(',');
            text += csvField(exported.text(row, columns.at(i)), false);
        }
        text += QLatin1Char('\n');
    }
    return text.toUtf8();
}

QByteArray TableConverter::table2xlsx(const TableModel *table, QString *error)
{
    XlsxReportBuilder builder;
    const QByteArray bytes = builder.table(QString(), table).generate();
    // Read after generate(), which is the step that can fail.
    if (error)
        *error = builder.errorString();
    return bytes;
}

QByteArray TableConverter::table2html(const TableModel *table)
{
    HtmlReportBuilder builder;
    builder.table(table);
    return builder.generate(-1).toUtf8();
}

void TableConverter::table2pdf(
    const TableModel *table, QObject *context, const QUrl &url, std::function<void(bool)> finished)
{
    // The builder lives with the context: when the context goes first, so
    // does the print, and nobody is called.
    auto *builder = new HtmlReportBuilder(context);
    builder->usePdfTitle = false;
    builder->table(table);
    // Connected before printing starts, so an early finish is not missed. The builder is still
    // emitting when the lambda runs, hence deleteLater() and not delete.
    QObject::connect(builder, &HtmlReportBuilder::pdfPrintingFinished, builder,
        [builder, finished = std::move(finished)](bool success) {
            builder->deleteLater();
            if (finished)
                finished(success);
        });
    builder->printToPdf(url, QPageLayout::Portrait, 0);
}
