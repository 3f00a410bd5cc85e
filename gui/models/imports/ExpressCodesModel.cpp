/*
 * Sends a CSV file to the service and previews the rows of its answer. parseCSV() empties the
 * table and posts the file; readReply() then either stops for want of rows or fills the table and
 * emits loaded(). The processing state set by the first is ended by the second on both of its ways
 * out.
 */
#include "ExpressCodesModel.h"

#include "ProviderImportColumns.h"

#include "models/tables/TableModel.h"
#include "tools/http/HttpResultParser.h"

namespace {
using ProviderImportColumns::As;

// Titles and reply fields differ in places: "Notes" is read from "comments" and "Voided" from
// "void". "Issued To" is the one title not marked for translation.
const ProviderImportColumns::Column expressCodesModelColumns[] = {
    { QT_TRANSLATE_NOOP("ExpressCodesModel", "Ref #"), 100, 1, SqlTableColumn::None, 2, "refNumber",
        As::Whole32 },
    { "Issued To", 200, 1, SqlTableColumn::None, 2, "issuedTo", As::Text, false },
    { QT_TRANSLATE_NOOP("ExpressCodesModel", "Issued Date"), 150, 132, SqlTableColumn::Date, 2, "issuedDate",
        As::Date },
    { QT_TRANSLATE_NOOP("ExpressCodesModel", "Fee"), 150, 2, SqlTableColumn::Money, 2, "fee", As::Number },
    { QT_TRANSLATE_NOOP("ExpressCodesModel", "Original Amount"), 150, 2, SqlTableColumn::Money, 2,
        "originalAmount", As::Number },
    { QT_TRANSLATE_NOOP("ExpressCodesModel", "Amount Used"), 150, 2, SqlTableColumn::Money, 2, "amountUsed",
        As::Number },
    { QT_TRANSLATE_NOOP("ExpressCodesModel", "Notes"), 250, 1, SqlTableColumn::None, 2, "comments",
        As::Text },
    { QT_TRANSLATE_NOOP("ExpressCodesModel", "Code"), 100, 1, SqlTableColumn::None, 2, "code", As::Whole32 },
    { QT_TRANSLATE_NOOP("ExpressCodesModel", "Voided"), 80, 132, SqlTableColumn::YesNo, 2, "void", As::Bool },
};

// What a money code cannot go without.
} // namespace

ExpressCodesModel::ExpressCodesModel(QObject *parent)
    : ImportTableModel(parent)
{
    setPreviewColumns(ProviderImportColumns::columns(expressCodesModelColumns, "ExpressCodesModel", nullptr));
    // The summary names what was imported ("All money codes were imported
    // successfully.").
    m_displayName = QStringLiteral("money codes");
    m_resourcePath = QStringLiteral("express-codes");
}

void ExpressCodesModel::parseCSV(const QString &path)
{
    setProcessing(true);
    // Emptied before the post, so that codes of an earlier file don't stay on show if this one
    // brings none.
    tableModel()->clear();
    beginParse();
    postFile(m_resourcePath, path, HttpParams(), [this](const HttpResult &result) { readReply(result); });
}

void ExpressCodesModel::readReply(const HttpResult &result)
{
    if (!replyHasRows(result, tr("We couldn't find any Money Codes to import"))) {
        setProcessing(false);
        return;
    }
    previewRows(
        result, [&](const QVariantMap &row) { return ProviderImportColumns::row(expressCodesModelColumns, row); });
    // Comes before processing ends, so a slot connected directly to loaded() runs while the model
    // still counts as processing.
    Q_EMIT loaded();
    setProcessing(false);
}

#include "moc_ExpressCodesModel.cpp"
