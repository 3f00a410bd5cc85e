/*
 * Collects the report as HTML fragments, appended to the last entry of a list of parts; generate()
 * wraps one part, or all joined, into a document with the style in front. Only table() starts a
 * further part, when the running row count reaches the limit. That count belongs to the builder
 * and not to a table, so a table of 2,000 rows leaves room for 500 rows of the next one before the
 * cut. Plain text is escaped as it comes in, so the parts hold finished HTML.
 */
#include "HtmlReportBuilder.h"

#include "ExportedTable.h"
#include "tools/configuration/ConfigurationManager.h"

#include <QFile>
#include <QTemporaryFile>

namespace {
// The opening holds two div elements and the closing ends both; change them together.
const QString TableOpen = QStringLiteral("<div class=\"report-data\"><div class=\"table-content\">");
const QString TableClose = QStringLiteral("</div></div>");

QString cellText(const QString &text)
{
    // Escaping has to come first, or the inserted tags would be escaped as well. The text "a<b", a
    // line break and "c" becomes "a&lt;b<br>c".
    return text.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>"));
}

QString dateFormat(ConfigurationManager::ConfigurationName name)
{
    return ConfigurationManager::getInstance()->getStringValue(name, 0);
}
} // namespace

HtmlReportBuilder::HtmlReportBuilder(QObject *parent)
    : QObject(parent)
{
    // Cleared when a print ends and not when one starts, so a cancel requested between two parts
    // is still set when printToPdf() is entered for the next.
    connect(this, &HtmlReportBuilder::pdfPrintingFinished, this, [this] { cancelRequested = false; });
}

HtmlReportBuilder::~HtmlReportBuilder()
{
    // A builder destroyed in the middle of a print still takes its temporary files off the disk.
    removePartFiles();
}

HtmlReportBuilder &HtmlReportBuilder::title(const QString &text, const QDateTime &from, const QDateTime &to)
{
    // Without a text the period is dropped too, and reportTitle keeps what an earlier call gave
    // it.
    if (text.isEmpty())
        return *this;
    const QString format = dateFormat(ConfigurationManager::DateTimeFormat);
    return addTitle(text, from.toString(format), to.toString(format));
}

HtmlReportBuilder &HtmlReportBuilder::title(const QString &text, const QDate &from, const QDate &to)
{
    if (text.isEmpty())
        return *this;
    const QString format = dateFormat(ConfigurationManager::DateFormat);
    return addTitle(text, from.toString(format), to.toString(format));
}

HtmlReportBuilder &HtmlReportBuilder::addTitle(const QString &text, const QString &from, const QString &to)
{
    // One pass over the template: a "%2" typed in the title stays as typed.
    append(
        QStringLiteral("<div class=\"header\"><div class=\"header-title\">%1&nbsp<div class=\"report-date\">"
                       "<span>%2</span> - <span>%3</span></div></div></div>")
            .arg(text.toHtmlEscaped(), from.isEmpty() ? QStringLiteral("N/A") : from.toHtmlEscaped(),
                to.toHtmlEscaped()));
    // Kept unescaped, because it also serves as the PDF document title, where HTML entities would
    // show as typed.
    reportTitle = text;
    return *this;
}

HtmlReportBuilder &HtmlReportBuilder::title(const QString &text)
{
    if (text.isEmpty())
        return *this;
    append(QStringLiteral("(<div class=\"header\"><div class=\"header-title\">") + text.toHtmlEscaped()
        + QStringLiteral("</div></div>)"));
    reportTitle = text;
    return *this;
}

HtmlReportBuilder &HtmlReportBuilder::bigText(const QString &text)
{
    if (!text.isEmpty())
        append(
            QStringLiteral("<div class=\"page-title\">") + text.toHtmlEscaped() + QStringLiteral("</div>"));
    return *this;
}

HtmlReportBuilder &HtmlReportBuilder::text(const QString &text)
{
    if (!text.isEmpty())
        append(QStringLiteral("<div>") + text.toHtmlEscaped() + QStringLiteral("</div>"));
    return *this;
}

HtmlReportBuilder &HtmlReportBuilder::html(const QString &html)
{
    if (!html.isEmpty())
        append(html);
    return *this;
}

HtmlReportBuilder &HtmlReportBuilder::newLine()
{
    append(QStringLiteral("<br>"));
    return *this;
}

HtmlReportBuilder &HtmlReportBuilder::table(const TableModel *model)
{
    return table(ExportedTable(model));
}

HtmlReportBuilder &HtmlReportBuilder::table(const ExportedTable &table)
{
    if (table.isNull())
        return *this;
    // Built once and repeated at the top of each part the table runs into.
    const QString header = tableHeaderHtml(table);
    // The more columns, the smaller the type, so that the table keeps to
    // the page's width: "wide" and "wider" on a landscape page, "narrow" and
    // "narrower" on a portrait one (seven tenths as wide).
    const qsizetype columns = table.columns().size();
    // The classes add up, and the style decides which of them count for the page's orientation. 10
    // columns give "narrow", 17 give "wide narrow narrower", 25 give all four, and 9 or fewer give
    // none and need no extra div.
    QStringList fits;
    if (columns > 14)
        fits << QStringLiteral("wide");
    if (columns > 24)
        fits << QStringLiteral("wider");
    if (columns > 9)
        fits << QStringLiteral("narrow");
    if (columns > 16)
        fits << QStringLiteral("narrower");
    const QString open = fits.isEmpty()
        ? TableOpen
        : QStringLiteral("<div class=\"") + fits.join(QLatin1Char(' ')) + QStringLiteral("\">") + TableOpen;
    // A longer opening means that the div with the classes was added, which needs one more closing
    // tag.
    const QString close = open.size() > TableOpen.size() ? TableClose + QStringLiteral("</div>") : TableClose;
    QString block = open + header;
    const int rows = table.rowCount();
    for (int row = 0; row < rows; ++row) {
        // Tested before a row is added, so a table that ends exactly at the limit leaves no empty
        // part behind. In a fresh report, 5,000 rows make two parts, with the one cut falling
        // before row 2500.
        if (partRowCount >= rowsPerPart) {
            // A part is rendered as a document of its own, so its elements are closed before the
            // cut and opened again, header row included, after it.
            block += close;
            append(block);
            parts.append(QString());
            partRowCount = 0;
            block = open + header;
        }
        block += tableRowHtml(table, row);
        ++partRowCount;
    }
    block += close;
    append(block);
    return *this;
}

QString HtmlReportBuilder::tableHeaderHtml(const ExportedTable &table) const
{
    QString html = QStringLiteral("<div class=\"table-row table-title\">");
    for (int column : table.columns())
        html += QStringLiteral("<div class=\"table-cell\">") + cellText(table.headerText(column))
            + QStringLiteral("</div>");
    html += QStringLiteral("</div>");
    return html;
}

QString HtmlReportBuilder::tableRowHtml(const ExportedTable &table, int row) const
{
    QString html = QStringLiteral("<div class=\"table-row table-data\">");
    for (int column : table.columns()) {
        const int alignment = table.alignment(row, column);
        // Only the horizontal bits matter here. A cell with none of them gets no attribute and
        // follows the style.
        const QLatin1String align = alignment & Qt::AlignRight ? QLatin1String("align=\"right\"")
            : alignment & Qt::AlignLeft                        ? QLatin1String("align=\"left\"")
            : alignment & Qt::AlignHCenter                     ? QLatin1String("align=\"center\"")
                                                               : QLatin1String("");
        html += QStringLiteral("<div class=\"table-cell\" ") + align + QLatin1Char('>')
            + cellText(table.text(row, column)) + QStringLiteral("</div>");
    }
    html += QStringLiteral("</div>");
    return html;
}

void HtmlReportBuilder::append(const QString &html)
{
    // The first part comes into being with the first content, so an untouched builder has a
    // partCount() of 0, which printToPdf() reports as a failure.
    if (parts.isEmpty())
        parts.append(QString());
    parts.last() += html;
}

QString HtmlReportBuilder::generate(int part, QPageLayout::Orientation orientation) const
{
    const QString body
        = part >= 0 && part < parts.size() ? parts.at(part) : parts.join(QStringLiteral("<br>"));
    // The "portrait" class switches on the style's rules for "narrow" and "narrower"; under the
    // plain wrapper those two classes change nothing.
    const QString wrapper = orientation == QPageLayout::Portrait
        ? QStringLiteral("<div class=\"wrapper portrait\">")
        : QStringLiteral("<div class=\"wrapper\">");
    return styleText() + wrapper + body + QStringLiteral("</div>");
}

void HtmlReportBuilder::cancelPdfPrinting()
{
    // The flag stops nothing by itself: printToPdf() looks at it on entry, so in a report of
    // several parts the one being rendered is finished first.
    cancelRequested = true;
    Q_EMIT pdfPrintingCancelRequested();
}

void HtmlReportBuilder::removePartFiles()
{
    for (QTemporaryFile *file : std::as_const(pdfPartFiles)) {
        // The file leaves the disk at once, while the object waits for the event loop, as this may
        // run inside a callback of the print.
        file->remove();
        file->deleteLater();
    }
    pdfPartFiles.clear();
}

#include "moc_HtmlReportBuilder.cpp"
