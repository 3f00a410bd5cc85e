#include "RecordImportModel.h"

#include "models/tables/ColumnsModel.h"
#include "models/tables/TableModel.h"
#include "tools/http/HttpResultParser.h"

#include <QCoreApplication>

RecordImportModel::RecordImportModel(const Kind &kind, QObject *parent)
    : ImportTableModel(parent)
    , m_kind(kind)
{
    previewColumns = ImportFieldTable::columns(kind.cells, kind.context, this);
    setPreviewColumns(previewColumns);
    if (kind.sortKey)
        tableModel()->setDefaultSort(QString::fromLatin1(kind.sortKey), Qt::AscendingOrder);
    tableModel()->setCheckable(true);
    m_resourcePath = QString::fromLatin1(kind.resource);
    m_displayName = m_resourcePath;
}

void RecordImportModel::parseXLSX(const QString &path)
{
    setPreviewColumns(previewColumns);
    if (m_kind.clearOnFileParse)
        tableModel()->clear();
    setProcessing(true);
    beginParse();
    // A file import links no record to a provider, whatever ran before.
    m_sourceProviderId = 0;
    postFile(m_resourcePath, path, HttpParams(),
        [this](const HttpResult &result) { finishParse(result, true, 0); });
}

void RecordImportModel::parseFromProvider(const uint &providerId)
{
    if (!m_kind.fromProvider) {
        ImportTableModel::parseFromProvider(providerId);
        return;
    }
    setProcessing(true);
    beginParse();
    const uint id = providerId;
    postProvider(
        m_resourcePath, id, [this, id](const HttpResult &result) { finishParse(result, false, id); });
}

void RecordImportModel::finishParse(const HttpResult &result, bool fromFile, uint providerId)
{
    if (replyHasRows(result, QCoreApplication::translate(m_kind.context, m_kind.noRowsText))) {
        if (!fromFile)
            m_sourceProviderId = providerId;
        parseData(result);
        if (fromFile)
            Q_EMIT loaded();
    }
    setProcessing(false);
}

void RecordImportModel::parseData(const HttpResult &result)
{
    TableModel *table = tableModel();
    table->clear();
    clearRefusedRows();
    if (!result.parser)
        return;
    const QList<bool> known = ImportFieldTable::knownFields(m_kind.cells, result);
    const int numberCell = rowNumberCell();
    const int refusal = refusalCell();
    int fileRow = 1; // the header
    for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next()) {
        ++fileRow;
        QStringList problems;
        QList<QVariant> cells = ImportFieldTable::previewRow(m_kind.cells, row, known, numberCell,
            refusal >= 0 ? &problems : nullptr, m_kind.context, m_kind.refusesValues);
        if (refusal >= 0 && !problems.isEmpty()) {
            const QString reasons = problems.join(QStringLiteral("; "));
            QStringList named;
            for (int i = 0; i < m_kind.nameCells; ++i)
                named.append(cells.value(i).toString());
            const QString name = named.join(u' ').simplified();
            // The cell shows the reasons; the summary names the row too.
            cells[refusal] = reasons;
            appendRefusedRow(cells,
                name.isEmpty() ? tr("Row %1: %2").arg(fileRow).arg(reasons)
                               : tr("Row %1 (%2): %3").arg(fileRow).arg(name, reasons));
            continue;
        }
        appendPreviewRow(cells);
    }
}

int RecordImportModel::refusalCell() const
{
    if (!m_kind.refusesRows)
        return -1;
    for (std::size_t i = 0; i < m_kind.cells.size(); ++i)
        if (qstrcmp(m_kind.cells[i].field, ImportFieldTable::refusalField) == 0)
            return int(i) < rowNumberCell() ? int(i) : int(i) + 1;
    return -1;
}

QVariantList RecordImportModel::dataToSave() const
{
    QVariantList records;
    const int numberCell = rowNumberCell();
    const int refusal = refusalCell();
    // A refused row cannot be ticked; the summary names every one.
    for (const QList<QVariant> &row : tableModel()->checkedItems()) {
        if (refusal < 0 || row.value(refusal).toString().isEmpty())
            records.append(ImportFieldTable::record(m_kind.cells, row, numberCell));
    }
    return records;
}

QList<std::pair<QString, QString>> RecordImportModel::extraQueryItems() const
{
    if (m_sourceProviderId == 0)
        return {};
    return { { QStringLiteral("providerId"), QString::number(m_sourceProviderId) } };
}

#include "moc_RecordImportModel.cpp"
