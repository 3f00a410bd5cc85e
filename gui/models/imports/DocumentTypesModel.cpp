/*
 * Turns an uploaded workbook into a one-column preview and sends its names to the service.
 * parseXLSX() posts the file and appends the names in the reply; save() copies the rows with
 * dataToSave(), then sends them by processNextChunk(), and finishSave() reports the outcome.
 */
#include "DocumentTypesModel.h"

#include "ImportValues.h"

#include "models/tables/ColumnsModel.h"
#include "models/tables/SqlTableColumn.h"
#include "models/tables/TableModel.h"
#include "tools/http/HttpResultParser.h"

DocumentTypesModel::DocumentTypesModel(const QString &name, QObject *parent)
    : ImportTableModel(parent)
    , m_typesPath(name)
{
    auto *columns = new ColumnsModel(this);
    // The only column: the name sits at index 0 of a row, where dataToSave() looks for it.
    columns->addColumn(new SqlTableColumn(SqlTableColumn::AUTO_ID, tr("Document Type"), QString(), 400,
        SqlTableColumn::Sortable | SqlTableColumn::VisibleByDefault, Qt::AlignCenter, SqlTableColumn::None,
        2));
    setPreviewColumns(columns);
    m_resourcePath = name;
    m_displayName = tr("document types");
}

void DocumentTypesModel::parseXLSX(const QString &path)
{
    setProcessing(true);
    beginParse();
    postFile(m_typesPath, path, HttpParams(), [this](const HttpResult &result) {
        if (replyHasRows(result, tr("We couldn't find any Document to import"))) {
            // An empty map marks the end of the rows.
            for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next()) {
                // A row without a name adds no type.
                const QString name = ImportValues::text(row.value(QStringLiteral("name")), nameLength, false);
                if (!name.isEmpty())
                    appendPreviewRow({ name });
            }
            Q_EMIT loaded();
        }
        // Reached with or without rows, so a reply that brings none does not leave the model busy.
        setProcessing(false);
    });
}

QVariantList DocumentTypesModel::dataToSave() const
{
    QVariantList names;
    for (const QList<QVariant> &row : tableModel()->rows())
        names.append(QVariantMap { { QStringLiteral("name"), row.value(0) } });
    return names;
}

void DocumentTypesModel::save()
{
    // Every row shown, in chunks the service takes.
    itemsToSave = dataToSave();
    prepareSaveRequest();
    // An empty preview stops here with an error, before any chunk goes out.
    if (itemsToSave.isEmpty()) {
        setProcessing(false);
        Q_EMIT error(tr("There is nothing to import."));
        return;
    }
    processNextChunk();
}

void DocumentTypesModel::finishSave()
{
    if (saveFailed())
        Q_EMIT error(errorText());
    else
        Q_EMIT saved();
}

#include "moc_DocumentTypesModel.cpp"
