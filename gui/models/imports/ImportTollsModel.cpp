/*
 * Sends a file of tolls to the service for parsing and shows the answer as a preview. parseCSV
 * posts the file, and the reply to the latest parse comes back to readReply, which fills the table
 * and announces it. The constructor and readReply both ask hasAgency which columns apply, so
 * headings and cells match. The save is left to the base class, which uses the name and resource
 * path set here.
 */
#include "ImportTollsModel.h"

#include "ProviderImportColumns.h"

#include "models/tables/TableModel.h"
#include "tools/converters/EnumFromKey.h"
#include "tools/http/HttpResultParser.h"

namespace {
using ProviderImportColumns::As;

// The agency is the last column; only some providers have it.
const ProviderImportColumns::Column importTollsModelColumns[] = {
    { QT_TRANSLATE_NOOP("ImportTollsModel", "Post Date"), 100, 132, SqlTableColumn::DateTime, 2, "postDate",
        As::DateTime, true, "postDate" },
    { QT_TRANSLATE_NOOP("ImportTollsModel", "Transaction Date"), 150, 132, SqlTableColumn::DateTime, 2,
        "transactionDate", As::DateTime },
    { QT_TRANSLATE_NOOP("ImportTollsModel", "Transponder"), 150, 1, SqlTableColumn::None, 2, "transponder",
        As::Text },
    { QT_TRANSLATE_NOOP("ImportTollsModel", "Plaza"), 150, 1, SqlTableColumn::None, 2, "plaza", As::Text },
    { QT_TRANSLATE_NOOP("ImportTollsModel", "Amount"), 150, 2, SqlTableColumn::Money, 2, "amount",
        As::Number },
    { QT_TRANSLATE_NOOP("ImportTollsModel", "Agency"), 150, 1, SqlTableColumn::None, 2, "facilityAgency",
        As::Text },
};

// What a toll cannot go without.
} // namespace

ImportTollsModel::ImportTollsModel(TollProvidersModel::Provider provider, QObject *parent)
    : ImportTableModel(parent)
    , m_provider(provider)
{
    // Without the agency the span stops one entry short, five columns instead of six, so a new
    // column has to go before the agency.
    setPreviewColumns(ProviderImportColumns::columns(hasAgency()
            ? std::span(importTollsModelColumns)
            : std::span(importTollsModelColumns).first(std::size(importTollsModelColumns) - 1),
        "ImportTollsModel", nullptr));
    tableModel()->setDefaultSort(QStringLiteral("postDate"), Qt::DescendingOrder);
    m_displayName = QStringLiteral("toll transactions");
    m_resourcePath = QStringLiteral("tolls");
}

bool ImportTollsModel::hasAgency() const
{
    return m_provider == TollProvidersModel::IPass || m_provider == TollProvidersModel::PrePass;
}

void ImportTollsModel::parseCSV(const QString &path)
{
    // Comes before postFile, which switches processing off again when the file will not open.
    setProcessing(true);
    tableModel()->clear();
    // Has to precede postFile, which ties its reply to the parse number current at that moment.
    beginParse();
    QVariantMap fields;
    insertEnumParam(fields, QStringLiteral("provider"), m_provider);
    postFile(
        m_resourcePath, path, HttpParams(fields), [this](const HttpResult &result) { readReply(result); });
}

void ImportTollsModel::readReply(const HttpResult &result)
{
    if (!replyHasRows(result, tr("We couldn't find any Toll to import"))) {
        setProcessing(false);
        return;
    }
    // Must be the constructor's choice again: a different one would leave cells without a heading
    // or in the row number's place.
    const auto shown = hasAgency()
        ? std::span(importTollsModelColumns)
        : std::span(importTollsModelColumns).first(std::size(importTollsModelColumns) - 1);
    previewRows(result, [&](const QVariantMap &row) { return ProviderImportColumns::row(shown, row); });
    Q_EMIT loaded();
    setProcessing(false);
}

#include "moc_ImportTollsModel.cpp"
