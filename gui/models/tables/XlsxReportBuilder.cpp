/*
 * Builds a workbook with libxlsxwriter in a temporary folder and returns the file's bytes. table()
 * takes the texts a table displays, reads them back into numbers and dates by column type, and
 * puts the figures of the header under the rows. Calls can be chained and share a current sheet,
 * row and column, counted from 1 where the library counts from 0. The first failure is kept in
 * m_error and makes generate() return no bytes. generate() closes the workbook, so tables and
 * texts have to be added before it.
 */
#include "XlsxReportBuilder.h"

#include "ExportedTable.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/converters/MoneyConverter.h"
#include "tools/converters/PlainDecimal.h"
#include "tools/converters/XlsxWriterFunctions.h"
#include "tools/logging/Logging.h"
#include "tools/platform/LoadableModule.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

namespace {
// Limits of the file format.
constexpr int MaxSheetNameLength = 31;
constexpr qsizetype MaxCellTextLength = 32767;
constexpr int MaxRows = LXW_ROW_MAX;
const QString DefaultSheetName = QStringLiteral("Sheet1");

// libxlsxwriter, loaded with the first workbook; null when the module
// cannot be loaded (no workbook starts).
const XlsxWriterFunctions *xlsx()
{
    // Loaded once for the whole run: a failure is remembered too, and later workbooks do not try
    // again. Callers reach the library only while they hold a workbook, which cannot exist without
    // it.
    static const XlsxWriterFunctions *const loaded = [] {
        const auto entry = reinterpret_cast<XlsxWriterEntry>(
            LoadableModule::resolve(QStringLiteral("xlsxwriter"), xlsxWriterEntryName));
        return entry ? entry() : nullptr;
    }();
    return loaded;
}

QString trXlsx(const char *text)
{
    return QCoreApplication::translate("XlsxReportBuilder", text);
}

// How much of a text fits in `length` characters without splitting a
// surrogate pair.
qsizetype cutLength(QStringView text, qsizetype length)
{
    if (text.size() <= length)
        return text.size();
    // A character outside the basic plane takes two units. If it starts at unit 31 of a text cut
    // to 31, the cut moves to 30 and drops it whole, as half a pair is not valid text. A text that
    // is too long needs a `length` of at least 1.
    return text.at(length - 1).isHighSurrogate() ? length - 1 : length;
}

QString cut(const QString &text, qsizetype length)
{
    return text.left(cutLength(text, length));
}

// A date format of the window ("MM/dd/yyyy hh:mm AP") as the sheet's
// number format ("mm/dd/yyyy hh:mm AM/PM").
QString sheetDateFormat(const QString &qtFormat)
{
    // In lower case, months and minutes are both "mm". The sheet tells them apart by position:
    // next to the hours or seconds they are minutes.
    QString out = qtFormat.toLower();
    out.replace(QStringLiteral("ap"), QStringLiteral("AM/PM"));
    return out.isEmpty() ? QStringLiteral("m/d/yyyy") : out;
}

// Puts an underscore for each character a sheet name may not hold, so the length stays the same:
// "Loads [A/B]" becomes "Loads _A_B_".
QString cleanSheetName(QString name)
{
    for (QChar &c : name) {
        if (QStringView(u"[]:*?/\\").contains(c))
            c = QLatin1Char('_');
    }
    // A name may neither begin nor end with an apostrophe.
    if (name.startsWith(QLatin1Char('\'')))
        name[0] = QLatin1Char('_');
    if (name.endsWith(QLatin1Char('\'')))
        name[name.size() - 1] = QLatin1Char('_');
    return name;
}
} // namespace

// A failure leaves no workbook behind. The object can still be used: the writing methods find no
// sheet and do nothing, and generate() returns empty bytes.
XlsxReportBuilder::XlsxReportBuilder()
    : m_folder(std::make_unique<QTemporaryDir>())
{
    if (!m_folder->isValid()) {
        fail(trXlsx("Unable to create a temporary folder for the workbook: %1").arg(m_folder->errorString()));
        return;
    }
    m_path = QFile::encodeName(m_folder->filePath(QStringLiteral("workbook.xlsx")));
    m_tmpdir = QFile::encodeName(m_folder->path());
    // In order: rows are not streamed to disk while writing, the library's own temporary files go
    // into our folder, and no ZIP64 extensions.
    lxw_workbook_options options = { LXW_FALSE, m_tmpdir.data(), LXW_FALSE };
    m_workbook = xlsx() ? xlsx()->workbook_new_opt(m_path.constData(), &options) : nullptr;
    if (!m_workbook)
        fail(trXlsx("Unable to start a workbook."));
}

// Frees a workbook that was never generated; after generate() the pointer is null. The body runs
// before the members are destroyed, so the folder still exists when the library writes its file on
// closing.
XlsxReportBuilder::~XlsxReportBuilder()
{
    if (m_workbook)
        xlsx()->workbook_close(m_workbook);
}

XlsxReportBuilder &XlsxReportBuilder::table(const QString &sheetName, const TableModel *model)
{
    return table(sheetName, ExportedTable(model));
}

// The header goes into row 1, the rows below it and the header's figures under those. An empty
// sheet name keeps the current sheet, or starts the default one if there is none. A null table
// changes nothing, not even the position.
XlsxReportBuilder &XlsxReportBuilder::table(const QString &sheetName, const ExportedTable &table)
{
    if (table.isNull())
        return *this;
    currentRow = 1;
    currentColumn = 1;
    if (!sheetName.isEmpty())
        addSheet(sheetName);

    const QList<int> &columns = table.columns();
    lxw_format *headerFormat = format(true, Alignment::Center, QString());
    QList<QList<QString>> footers; // per line under the header, per column
    lxw_worksheet *sheet = currentSheet();
    for (int column : columns) {
        // -1 stands for a column without a width of its own, which keeps the sheet's default.
        const int width = table.headerWidth(column);
        if (width != -1 && sheet) {
            const auto sheetColumn = lxw_col_t(currentColumn - 1);
            xlsx()->worksheet_set_column(
                sheet, sheetColumn, sheetColumn, width / pixelsPerCharacter, nullptr);
        }
        // A header is its title; the figures a report prints under it
        // ("Total: $13,360.00", "Avg.: ...") go into rows under the table.
        const QStringList lines = table.headerText(column).split(QLatin1Char('\n'));
        writeString(1, currentColumn, lines.first(), headerFormat);
        // Line k of a header belongs to footer row k - 1. For "Rate", "Total: $100.00", "Avg.:
        // $50.00" the total goes into the first footer row and the average into the second. Lines
        // come in order, so at most one footer row is missing at a time; it is made with an empty
        // text for every column.
        for (qsizetype k = 1; k < lines.size(); ++k) {
            if (footers.size() < k)
                footers.append(QList<QString>(columns.size()));
            footers[k - 1][currentColumn - 1] = lines.at(k).trimmed();
        }
        ++currentColumn;
    }

    currentRow = 2;
    currentColumn = 1;
    const int rows = table.rowCount();
    // The header takes one of the sheet's rows. The check comes before any row is written, and the
    // failure makes the whole workbook come out empty instead of cut short.
    if (rows > MaxRows - 1) {
        fail(trXlsx("The table has %1 rows; a sheet holds at most %2 below its header.")
                 .arg(rows)
                 .arg(MaxRows - 1));
        return *this;
    }
    const QLocale locale;
    // Where the locale writes plain numbers as C does, they are read quickly.
    const bool plainNumbers = locale.decimalPoint() == QLatin1String(".")
        && locale.zeroDigit() == QLatin1String("0") && locale.negativeSign() == QLatin1String("-")
        && locale.positiveSign() == QLatin1String("+")
        && !locale.numberOptions().testFlag(QLocale::RejectTrailingZeroesAfterDot);
    // Group separators too, where the locale has a one-character one.
    const QString groupText = locale.groupSeparator();
    // A null character stands for no group separator. A point is not taken as one, because the
    // quick reading already uses it as the decimal point.
    const QChar group = groupText.size() == 1 && groupText != QLatin1String(".")
            && !locale.numberOptions().testFlag(QLocale::RejectGroupSeparator)
        ? groupText.at(0)
        : QChar();
    const QString dateFormat
        = ConfigurationManager::getInstance()->getStringValue(ConfigurationManager::DateFormat, 0);
    const QString dateTimeFormat
        = ConfigurationManager::getInstance()->getStringValue(ConfigurationManager::DateTimeFormat, 0);
    // Takes the quick reading where it applies and succeeds, and the locale's own otherwise. In a
    // US English locale "1,234.50" is read as 1234.5.
    const auto readDouble = [&](const QString &text) {
        double value = 0;
        return plainNumbers && PlainDecimal::read(text, value, group) ? value : locale.toDouble(text);
    };
    // What every exported column writes: its type and its one format.
    struct ColumnWrite
    {
        int column;
        SqlTableColumn::Type type;
        lxw_format *format;
    };
    QList<ColumnWrite> writes;
    for (int column : columns) {
        // The first row's alignment is taken for the whole column, so each column needs a single
        // format. A table without rows has nothing to ask and gets the general alignment.
        const int alignmentBits = rows > 0 ? table.alignment(0, column) : 0;
        const Alignment alignment = alignmentBits & Qt::AlignRight ? Alignment::Right
            : alignmentBits & Qt::AlignLeft                        ? Alignment::Left
            : alignmentBits & Qt::AlignHCenter                     ? Alignment::Center
                                                                   : Alignment::General;
        const SqlTableColumn::Type type = table.type(column);
        QString numberFormat;
        // With a precision of 2 the format is "[$$]#,##0.00". The cell holds the bare number, and
        // the sheet adds the symbol and the separators.
        if (type == SqlTableColumn::Money)
            numberFormat
                = QStringLiteral("[$$]#,##0.") + QString(qMax(table.precision(column), 0), QLatin1Char('0'));
        else if (type == SqlTableColumn::Date)
            numberFormat = sheetDateFormat(dateFormat);
        else if (type == SqlTableColumn::DateTime)
            numberFormat = sheetDateFormat(dateTimeFormat);
        writes.append({ column, type, format(false, alignment, numberFormat) });
    }

    // Row after row (the sheet keeps its rows in order, so this is the
    // quick way in); the cells are those of the table's columns.
    for (int row = 0; row < rows && sheet; ++row) {
        const int sheetRow = 2 + row;
        for (qsizetype i = 0; i < writes.size(); ++i) {
            const ColumnWrite &write = writes.at(i);
            const int sheetColumn = 1 + int(i);
            const QVariant value = table.display(row, write.column);
            // A blank cell of the window stays blank, never a 0.
            if (value.toString().isEmpty() && value.typeId() != QMetaType::Bool)
                continue;
            if (write.type == SqlTableColumn::Date || write.type == SqlTableColumn::DateTime) {
                // A date is the sheet's date, shown in the window's format.
                const QDateTime at = write.type == SqlTableColumn::Date
                    ? QDateTime(QDate::fromString(value.toString(), dateFormat), QTime(0, 0))
                    : QDateTime::fromString(value.toString(), dateTimeFormat);
                // A text that does not match the configured format is kept as text, so the cell's
                // content is not lost.
                if (at.isValid()) {
                    writeDateTime(sheetRow, sheetColumn, at, write.format);
                    continue;
                }
                writeString(sheetRow, sheetColumn, value.toString(), nullptr);
                continue;
            }
            if (write.type == SqlTableColumn::Money)
                writeNumber(
                    sheetRow, sheetColumn, MoneyConverter::string2Money(value.toString()), write.format);
            else if (write.type == SqlTableColumn::Double)
                writeNumber(sheetRow, sheetColumn, readDouble(value.toString()), write.format);
            else
                writeValue(sheetRow, sheetColumn, value, write.format);
        }
    }
    // The header's figures, a row each: a money or number figure as a
    // number in its column's format, its label ("Total") in the first
    // column that has no figure of its own.
    int footerRow = 2 + rows;
    // With 3 rows the table fills the sheet rows 2 to 4, and the first footer goes into row 5.
    // Each line has its own label and its own free column.
    for (const QList<QString> &line : footers) {
        QString label;
        int free = -1;
        for (qsizetype i = 0; i < writes.size(); ++i) {
            const QString text = line.value(i);
            if (text.isEmpty()) {
                if (free < 0)
                    free = int(i);
                continue;
            }
            // "Total: $13,360.00" splits into the label "Total" and the figure "$13,360.00". A
            // text without a colon is all figure. The label is taken from the first column that
            // has one and stands for the whole row.
            const qsizetype colon = text.indexOf(QLatin1Char(':'));
            const QString figure = colon >= 0 ? text.mid(colon + 1).trimmed() : text;
            if (label.isEmpty() && colon > 0)
                label = text.left(colon).trimmed();
            const ColumnWrite &write = writes.at(i);
            if (write.type == SqlTableColumn::Money)
                writeNumber(footerRow, 1 + int(i), MoneyConverter::string2Money(figure), write.format);
            else if (write.type == SqlTableColumn::Double || write.type == SqlTableColumn::Integer)
                writeNumber(footerRow, 1 + int(i), readDouble(figure), write.format);
            else
                writeString(footerRow, 1 + int(i), text, nullptr);
        }
        // With a figure in every column there is no cell for the label, and the row goes without
        // one.
        if (free >= 0 && !label.isEmpty())
            writeString(footerRow, 1 + free, label, format(true, Alignment::General, QString()));
        ++footerRow;
    }
    // The next text() lands in column 1 under the table.
    currentRow = writes.isEmpty() ? 2 : footerRow;
    currentColumn = 1;
    return *this;
}

// Each text takes a row of its own. An empty one is skipped and leaves no blank row.
XlsxReportBuilder &XlsxReportBuilder::text(const QString &text)
{
    if (text.isEmpty())
        return *this;
    writeString(currentRow, currentColumn, text, nullptr);
    ++currentRow;
    currentColumn = 1;
    return *this;
}

// Does its work once: later calls return the same bytes, which are empty after a failure. An error
// noted at any time before, such as a cell that could not be written, also gives an empty result,
// so a caller never gets a partial workbook.
QByteArray XlsxReportBuilder::generate()
{
    if (m_generated)
        return m_bytes;
    m_generated = true;
    if (!m_workbook)
        return {};
    // Makes sure that a workbook nothing was added to has a sheet.
    currentSheet();
    // Closing writes the file and frees the workbook with its sheets and formats, whatever the
    // result, so the pointers are cleared at once.
    const lxw_error result = xlsx()->workbook_close(m_workbook);
    m_workbook = nullptr;
    m_sheet = nullptr;
    if (result != LXW_NO_ERROR)
        fail(trXlsx("Unable to write the workbook: %1").arg(QString::fromUtf8(xlsx()->lxw_strerror(result))));
    if (m_error.isEmpty()) {
        // The file has to be read before the folder is removed below, and the end of this block
        // closes it first.
        QFile file(QFile::decodeName(m_path));
        if (file.open(QIODevice::ReadOnly))
            m_bytes = file.readAll();
        if (m_bytes.isEmpty())
            fail(trXlsx("Unable to read the workbook back: %1").arg(file.errorString()));
    }
    m_folder.reset();
    if (!m_error.isEmpty())
        m_bytes.clear();
    return m_bytes;
}

// Adds the default sheet at the first write that finds none. It returns null without a workbook,
// so each writer checks the result.
lxw_worksheet *XlsxReportBuilder::currentSheet()
{
    if (!m_sheet && m_workbook)
        addSheet(DefaultSheetName);
    return m_sheet;
}

void XlsxReportBuilder::addSheet(const QString &name)
{
    if (!m_workbook)
        return;
    // Cleaned first and made unique second, because two different names can become the same by
    // cleaning: "A/B" and "A:B" are both "A_B".
    const QString sheetName = uniqueSheetName(cleanSheetName(name));
    lxw_worksheet *sheet = xlsx()->workbook_add_worksheet(m_workbook, sheetName.toUtf8().constData());
    if (!sheet) {
        // Not expected after the cleaning above; the table then stays out
        // rather than landing on another sheet.
        fail(trXlsx("Unable to add the sheet \"%1\".").arg(sheetName));
        return;
    }
    m_sheet = sheet;
    m_sheetNames.append(sheetName);
}

// Compares without regard to case, as spreadsheet programs do. The suffix counts towards the
// limit: when a 31-character name is taken, its first 27 characters and " (2)" make 31 again.
QString XlsxReportBuilder::uniqueSheetName(const QString &name) const
{
    const auto used
        = [this](const QString &candidate) { return m_sheetNames.contains(candidate, Qt::CaseInsensitive); };
    QString candidate = cut(name, MaxSheetNameLength);
    for (int n = 2; used(candidate); ++n) {
        const QString suffix = QStringLiteral(" (%1)").arg(n);
        candidate = cut(name, MaxSheetNameLength - suffix.size()) + suffix;
    }
    return candidate;
}

// Cells with the same look share one format, found by its three properties. Null means the sheet's
// default look. The check for a workbook comes before the lookup, because the cached formats are
// freed with the workbook.
lxw_format *XlsxReportBuilder::format(bool bold, Alignment alignment, const QString &numberFormat)
{
    if (!m_workbook || (!bold && alignment == Alignment::General && numberFormat.isEmpty()))
        return nullptr;
    const QString key = QStringLiteral("%1|%2|%3").arg(int(bold)).arg(int(alignment)).arg(numberFormat);
    // A reference to the map's entry, so the assignment below also fills the cache.
    lxw_format *&format = m_formats[key];
    if (format)
        return format;
    format = xlsx()->workbook_add_format(m_workbook);
    if (bold)
        xlsx()->format_set_bold(format);
    switch (alignment) {
    case Alignment::General:
        break;
    case Alignment::Left:
        xlsx()->format_set_align(format, LXW_ALIGN_LEFT);
        break;
    case Alignment::Center:
        xlsx()->format_set_align(format, LXW_ALIGN_CENTER);
        break;
    case Alignment::Right:
        xlsx()->format_set_align(format, LXW_ALIGN_RIGHT);
        break;
    }
    if (!numberFormat.isEmpty())
        xlsx()->format_set_num_format(format, numberFormat.toUtf8().constData());
    return format;
}

// Text beyond the cell limit is cut without an error. Rows and columns come in counted from 1 and
// are lowered by one for the library.
void XlsxReportBuilder::writeString(int row, int column, const QString &text, lxw_format *format)
{
    lxw_worksheet *sheet = currentSheet();
    if (!sheet || !checkRow(row))
        return;
    // One buffer for every cell's UTF-8 text.
    const QStringView cell = QStringView(text).first(cutLength(text, MaxCellTextLength));
    // requiredSpace() gives the most the text can take in UTF-8; the extra byte is for the closing
    // zero the C library needs.
    m_utf8.resize(m_encoder.requiredSpace(cell.size()) + 1);
    char *end = m_encoder.appendToBuffer(m_utf8.data(), cell);
    *end = '\0';
    const lxw_error result = xlsx()->worksheet_write_string(
        sheet, lxw_row_t(row - 1), lxw_col_t(column - 1), m_utf8.constData(), format);
    if (result != LXW_NO_ERROR)
        fail(trXlsx("Unable to write a cell: %1").arg(QString::fromUtf8(xlsx()->lxw_strerror(result))));
}

// Chooses the kind of cell by the variant's type, so a number held as text is written as text.
// Whole numbers pass through a double and are exact up to 2^53.
void XlsxReportBuilder::writeValue(int row, int column, const QVariant &value, lxw_format *format)
{
    lxw_worksheet *sheet = currentSheet();
    if (!sheet || !checkRow(row))
        return;
    const auto sheetRow = lxw_row_t(row - 1);
    const auto sheetColumn = lxw_col_t(column - 1);
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        // A blank cell is only worth writing for its format.
        if (format)
            xlsx()->worksheet_write_blank(sheet, sheetRow, sheetColumn, format);
        break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        writeNumber(row, column, value.toDouble(), format);
        break;
    case QMetaType::Bool:
        xlsx()->worksheet_write_boolean(sheet, sheetRow, sheetColumn, value.toBool(), format);
        break;
    default:
        writeString(row, column, value.toString(), format);
    }
}

// The sheet's date is filled from the local parts of `at`, with no time zone conversion, down to
// whole seconds.
void XlsxReportBuilder::writeDateTime(int row, int column, const QDateTime &at, lxw_format *format)
{
    lxw_worksheet *sheet = currentSheet();
    if (!sheet || !checkRow(row))
        return;
    lxw_datetime when {};
    when.year = at.date().year();
    when.month = at.date().month();
    when.day = at.date().day();
    when.hour = at.time().hour();
    when.min = at.time().minute();
    when.sec = at.time().second();
    const lxw_error result
        = xlsx()->worksheet_write_datetime(sheet, lxw_row_t(row - 1), lxw_col_t(column - 1), &when, format);
    if (result != LXW_NO_ERROR)
        fail(trXlsx("Unable to write a cell: %1").arg(QString::fromUtf8(xlsx()->lxw_strerror(result))));
}

void XlsxReportBuilder::writeNumber(int row, int column, double number, lxw_format *format)
{
    lxw_worksheet *sheet = currentSheet();
    if (!sheet || !checkRow(row))
        return;
    const lxw_error result
        = xlsx()->worksheet_write_number(sheet, lxw_row_t(row - 1), lxw_col_t(column - 1), number, format);
    if (result != LXW_NO_ERROR)
        fail(trXlsx("Unable to write a cell: %1").arg(QString::fromUtf8(xlsx()->lxw_strerror(result))));
}

// `row` counts from 1, so the last allowed row is MaxRows itself. A row beyond it records an
// error, and the cell is not written.
bool XlsxReportBuilder::checkRow(int row)
{
    if (row <= MaxRows)
        return true;
    fail(trXlsx("The workbook is full: a sheet holds at most %1 rows.").arg(MaxRows));
    return false;
}

// Only the first error is kept and logged, since those after it are often its consequences, and a
// full sheet would otherwise log one for each cell.
void XlsxReportBuilder::fail(const QString &error)
{
    if (!m_error.isEmpty())
        return;
    m_error = error;
    qCWarning(lcExport) << "XLSX export failed:" << error;
}
