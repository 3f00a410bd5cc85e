/*
 * Imitates an import with fixed preview rows and an outcome that comes only when it is asked for.
 * Loading sets the source, fills the table and announces it; save just raises the processing flag,
 * and terminate or one of the finish methods lowers it again. The sample file alone is really
 * fetched, then kept in memory until it is written to disk.
 */
#include "TestImportModel.h"

#include "models/tables/ColumnsModel.h"
#include "models/tables/SqlTableColumn.h"
#include "models/tables/TableModel.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"

#include <QFile>
#include <QStringList>

TestImportModel::TestImportModel(const QString &name, QObject *parent)
    : QObject(parent)
    , m_table(new TableModel(this))
    , m_name(name)
{
    auto *columns = new ColumnsModel;
    columns->addColumn(new SqlTableColumn(SqlTableColumn::AUTO_ID, QStringLiteral("ID"), QStringLiteral("id"),
        60, SqlTableColumn::VisibleByDefault, Qt::AlignLeft, SqlTableColumn::Integer, 0));
    columns->addColumn(
        new SqlTableColumn(SqlTableColumn::AUTO_ID, QStringLiteral("Name"), QStringLiteral("name"), 160,
            SqlTableColumn::VisibleByDefault, Qt::AlignLeft, SqlTableColumn::None, 0));
    m_table->setColumns(columns);
    // valuesChecked is worked out from the table on each read, so both of the table's check
    // signals have to be passed on as its notification.
    connect(m_table, &TableModel::checkedChanged, this, &TestImportModel::valuesCheckedChanged);
    connect(m_table, &TableModel::checkedAllChanged, this, &TestImportModel::valuesCheckedChanged);
}

bool TestImportModel::valuesChecked() const
{
    return !m_table->checkedIdList().isEmpty();
}

void TestImportModel::load(const QString &fileSource)
{
    m_source = fileSource;
    Q_EMIT sourceChanged();
    if (m_checkable)
        m_table->setCheckable(true);
    m_table->setDataSet({ { 1, QStringLiteral("First row") }, { 2, QStringLiteral("Second row") },
        { 3, QStringLiteral("Third row") } });
    m_progress = 0;
    Q_EMIT progressChanged();
    Q_EMIT loaded();
}

void TestImportModel::loadFromProvider(const QString &providerId)
{
    // Id "7" gives the source "provider:7" and the same three rows as a file.
    load(QStringLiteral("provider:") + providerId);
}

void TestImportModel::save()
{
    setProcessing(true);
}

void TestImportModel::terminate()
{
    m_terminated = true;
    Q_EMIT terminatedChanged();
    setProcessing(false);
}

void TestImportModel::downloadSampleFile(const QString &tableName)
{
    // A sample already held is announced again without a request, so the counter grows only on
    // real fetches. A failed fetch leaves both members empty, and the next call asks again.
    if (!m_sampleName.isEmpty() || !m_sample.isEmpty()) {
        Q_EMIT sampleFileLoaded(m_sampleName);
        return;
    }
    ++m_sampleRequests;
    Q_EMIT sampleRequestsChanged();
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    // With the model as context, Qt drops the connection if the model dies before the reply.
    connect(request, &HttpRequest::finished, this, [this](const HttpResult &result) {
        if (!result.isSuccess()) {
            Q_EMIT error(result.errorText);
            return;
        }
        m_sample = result.file.content;
        m_sampleName = result.file.fileName;
        Q_EMIT sampleFileLoaded(m_sampleName);
    });
    // Underscores become dashes in the path: "drivers_eld" asks for "drivers-eld/parse-template".
    // The copy is there because replace() changes the string in place.
    request->get(QStringLiteral("%1/parse-template").arg(QString(tableName).replace(u'_', u'-')));
}

void TestImportModel::saveSampleFile(const QString &fileName)
{
    QFile file(fileName);
    if (file.open(QIODevice::WriteOnly))
        file.write(m_sample);
}

void TestImportModel::finishWithSuccess(const QString &tableName)
{
    setProcessing(false);
    Q_EMIT success(tableName);
}

void TestImportModel::finishWithErrors(int lines)
{
    setProcessing(false);
    QStringList text;
    // Two lines give "Row 1: refused<br>Row 2: refused"; zero sends an error with empty text.
    for (int line = 1; line <= lines; ++line)
        text.append(QStringLiteral("Row %1: refused").arg(line));
    Q_EMIT error(text.join(QStringLiteral("<br>")));
}

void TestImportModel::finishSaved()
{
    setProcessing(false);
    Q_EMIT saved();
}

void TestImportModel::setProcessing(bool processing)
{
    // Finishing without a save before it therefore sends the outcome but no processingChanged.
    if (m_processing == processing)
        return;
    m_processing = processing;
    Q_EMIT processingChanged();
}
