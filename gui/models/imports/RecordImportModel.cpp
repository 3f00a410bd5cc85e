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
    if (!result.parser)
        return;
    const QList<bool> known = ImportFieldTable::knownFields(m_kind.cells, result);
    const int numberCell = rowNumberCell();
    for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next())
        appendPreviewRow(ImportFieldTable::previewRow(m_kind.cells, row, known, numberCell));
}

QVariantList RecordImportModel::dataToSave() const
{
    QVariantList records;
    const int numberCell = rowNumberCell();
    for (const QList<QVariant> &row : tableModel()->checkedItems())
        records.append(ImportFieldTable::record(m_kind.cells, row, numberCell));
    return records;
}

QList<std::pair<QString, QString>> RecordImportModel::extraQueryItems() const
{
    if (m_sourceProviderId == 0)
        return {};
    return { { QStringLiteral("providerId"), QString::number(m_sourceProviderId) } };
}

#include "moc_RecordImportModel.cpp"
