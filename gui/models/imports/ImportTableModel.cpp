/*
 * Runs the preview half of a bulk import: a parse request goes out, its reply fills the table, and
 * the parsed records wait in itemsToSave for the save. A subclass sets the columns first; for a
 * parse it calls beginParse, then postFile or postProvider, checks the reply with replyHasRows and
 * hands it to previewRows. The parse number ties a reply to its request, and the row number ties a
 * table row to its record whatever the sort order. The template workbook is fetched apart from
 * this and kept in memory.
 */
#include "ImportTableModel.h"
#include "tools/files/FileWriter.h"

#include "models/tables/ColumnsModel.h"
#include "models/tables/SqlTableColumn.h"
#include "models/tables/TableModel.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResultParser.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

#include <cmath>

namespace {
// The hidden column of the row numbers, and the row id the table keys its
// ticks by.
constexpr auto rowNumberName = "importRow";
} // namespace

ImportTableModel::ImportTableModel(QObject *parent)
    : ImportModel(QString::fromLatin1(tableViewSource), parent)
    , m_table(new TableModel(this))
{
    m_table->setLimitCount(100);
    m_table->setRowIdName(QString::fromLatin1(rowNumberName));
    connect(m_table, &TableModel::checkedChanged, this, &ImportTableModel::valuesCheckedChanged);
    connect(m_table, &TableModel::checkedAllChanged, this, &ImportTableModel::valuesCheckedChanged);
    connect(m_table, &TableModel::checkedRangeChanged, this, &ImportTableModel::valuesCheckedChanged);
}

void ImportTableModel::setProcessing(bool processing)
{
    if (m_processing == processing)
        return;
    m_processing = processing;
    Q_EMIT processingChanged();
}

TableModel *ImportTableModel::tableModel() const
{
    return m_table;
}

bool ImportTableModel::checkable() const
{
    return m_table->isCheckable();
}

bool ImportTableModel::valuesChecked() const
{
    return m_table->isAnyDataChecked();
}

// Preview rows ------------------------------------------------------------------------------

void ImportTableModel::setPreviewColumns(ColumnsModel *columns)
{
    if (!columns)
        return;
    const int count = columns->rowCount();
    // Only the last column is tested: a set that already went through here ends in the number
    // column and gets no second one.
    const bool numbered = count > 0
        && columns->index(count - 1, 0).data(ColumnsModel::NameRole).toString()
            == QLatin1StringView(rowNumberName);
    if (!numbered) {
        columns->addColumn(
            new SqlTableColumn(SqlTableColumn::AUTO_ID, QString(), QString::fromLatin1(rowNumberName), 0,
                SqlTableColumn::NotSelectable | SqlTableColumn::NotSearchable | SqlTableColumn::NotExportable,
                Qt::AlignLeft, SqlTableColumn::None, 0));
    }
    // The number column is last, so six shown columns put it at index 6.
    m_rowNumberCell = columns->rowCount() - 1;
    m_table->setColumns(columns, QString());
}

// Takes the cells by value, so the caller's list stays as it was. With the number cell at 6, a row
// of four cells grows to seven; a row of nine has its cell 6 replaced and keeps 7 and 8. The
// counter runs on from parse to parse, so rows of different parses never share a number.
int ImportTableModel::appendPreviewRow(QList<QVariant> cells)
{
    if (m_rowNumberCell >= 0) {
        while (cells.size() <= m_rowNumberCell)
            cells.append(QVariant());
        cells[m_rowNumberCell] = ++m_nextRowNumber;
    }
    return m_table->appendRow(cells);
}

void ImportTableModel::previewRows(
    const HttpResult &result, const std::function<QList<QVariant>(const QVariantMap &)> &cellsOf)
{
    // An empty map ends the walk. Row and record are appended in the same pass, so the records of
    // a parse follow the order of their row numbers; numberSentRecords counts on that.
    for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next()) {
        appendPreviewRow(cellsOf(row));
        itemsToSave.append(row);
    }
}

// Parse requests ----------------------------------------------------------------------------

void ImportTableModel::beginParse()
{
    ++m_parseNumber;
    itemsToSave.clear();
}

// Takes the parse number at the time of the call, which is why beginParse has to come before the
// post. If parse 1 is still out when parse 2 begins, its reply compares 1 with 2 and is dropped.
ImportTableModel::ReplyHandler ImportTableModel::current(ReplyHandler handler)
{
    const quint64 number = m_parseNumber;
    return [this, number, handler = std::move(handler)](const HttpResult &result) {
        if (number == m_parseNumber)
            handler(result);
    };
}

bool ImportTableModel::postFile(
    const QString &resource, const QString &path, const HttpParams &fields, ReplyHandler handler)
{
    // The file dialogs give URLs, the tests and the window paths.
    const QUrl url(path);
    // A Windows path such as C:/in.csv reads as a URL with the scheme c, so it is no local file
    // and is used as it came.
    const QString local = url.isLocalFile() ? url.toLocalFile() : path;
    QFile file(local);
    if (!file.open(QIODevice::ReadOnly)) {
        Q_EMIT error(tr("Unable to open file!"));
        // No request goes out, so no reply will end the processing state.
        setProcessing(false);
        return false;
    }
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    // The preview stores nothing: an answer cut off on its way (a large
    // file's preview runs to megabytes) is asked for once more.
    request->setRepeatable(true);
    connect(request, &HttpRequest::finished, this, current(std::move(handler)));
    // The part names the file, never the folders it was picked from.
    const QVariantMap files { { QFileInfo(local).fileName(), file.readAll() } };
    file.close();
    request->multipart(resource + QStringLiteral("/parse"), files, fields, true, QStringLiteral("file"));
    return true;
}

void ImportTableModel::postProvider(const QString &resource, uint providerId, ReplyHandler handler)
{
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    connect(request, &HttpRequest::finished, this, current(std::move(handler)));
    request->post(
        resource + QStringLiteral("/parse"), HttpParams { { QStringLiteral("providerId"), providerId } }, 0);
}

// Leaves the processing state alone: the caller has to switch it off on false. A reply without a
// parser counts as one without rows.
bool ImportTableModel::replyHasRows(const HttpResult &result, const QString &noRowsText)
{
    if (!result.isSuccess()) {
        // The window shows errors as rich text: the service's words stay text.
        Q_EMIT error(result.errorText.toHtmlEscaped());
        return false;
    }
    if (!result.parser || result.parser->rows.isEmpty()) {
        Q_EMIT error(noRowsText);
        return false;
    }
    return true;
}

bool ImportTableModel::replyHasField(const HttpResult &result, const QString &field)
{
    return result.parser && result.parser->fields.contains(field);
}

// The template workbook ---------------------------------------------------------------------

void ImportTableModel::downloadSampleFile(const QString &tableName)
{
    if (!sampleFileData.isEmpty()) {
        Q_EMIT sampleFileLoaded(sampleFileName);
        return;
    }
    // For example, toll_items asks for toll-items/parse-template.
    QString path = tableName;
    path.replace(u'_', u'-');
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    connect(request, &HttpRequest::finished, this, [this](const HttpResult &result) {
        if (!result.isSuccess()) {
            Q_EMIT error(result.errorText.toHtmlEscaped());
            return;
        }
        if (!result.file.content.isEmpty()) {
            sampleFileData = result.file.content;
            sampleFileName = result.file.fileName;
        }
        Q_EMIT sampleFileLoaded(result.file.fileName);
    });
    request->get(path + QStringLiteral("/parse-template"));
}

void ImportTableModel::saveSampleFile(const QString &fileName)
{
    const QUrl url(fileName);
    const QString path = url.isLocalFile() ? url.toLocalFile() : fileName;
    if (!FileWriter::save(path, sampleFileData)) {
        Q_EMIT error(tr("Could not write the file to selected directory!"));
    }
}

QDate ImportTableModel::getXLSXDate(double serial) const
{
    // NaN needs its own test, as it compares false with 2. A serial of 45292.75 gives 45290 whole
    // days after 1900-01-01, which is 2024-01-01.
    if (std::isnan(serial) || serial < 2)
        return {};
    return QDate(1900, 1, 1).addDays(qint64(std::floor(serial - 2)));
}

#include "moc_ImportTableModel.cpp"
