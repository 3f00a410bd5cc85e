/*
 * Gives the report tests a small concrete ReportsModel whose answers they can inspect. run sends
 * the query, handleResponse turns the answer into table rows, and the PDF and workbook exports
 * read that same table. Protected parts of the base are made public through using declarations so
 * that tests can call them directly.
 */
#pragma once

#include "models/reports/ReportsModel.h"
#include "models/tables/ColumnsModel.h"
#include "models/tables/HtmlReportBuilder.h"
#include "models/tables/SqlTableColumn.h"
#include "models/tables/TableConverter.h"
#include "models/tables/TableModel.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

// A report of the frame for its tests: the service's movements history
// (it takes "ids" and ignores them) laid out in one table of movement ids.
// It records what handleResponse saw.
class TestReport : public ReportsModel
{
public:
    explicit TestReport(QObject *parent = nullptr)
        : ReportsModel(parent)
    {
        auto *columns = new ColumnsModel();
        columns->addColumn(new SqlTableColumn(SqlTableColumn::AUTO_ID, QStringLiteral("Movement ID"),
            QStringLiteral("id"), 100, SqlTableColumn::Sortable | SqlTableColumn::VisibleByDefault,
            Qt::AlignLeft, SqlTableColumn::None, 0, QString(), 0));
        table.setColumns(columns);
    }

    using ReportsModel::fetchMultipart;
    using ReportsModel::request;
    using ReportsModel::resetReport;
    using ReportsModel::sendItemIds;

    // Replaces the menu entries with ids "1" to count, so 0 leaves the list empty. The reset calls
    // must enclose the change so that attached views drop their old indexes.
    void setItems(int count)
    {
        beginResetModel();
        ListMenuItemsModel::items.clear();
        for (int i = 1; i <= count; ++i)
            ListMenuItemsModel::items.append(Item { QString::number(i), QStringLiteral("Item %1").arg(i) });
        endResetModel();
    }

    void run(QList<std::pair<QString, QString>> query = { { "dateFrom", "2020-01-01T00:00:00" } })
    {
        fetch(QStringLiteral("movements-history"), query);
    }

    TableModel table;
    QList<int> progressSeen; // progress at each handleResponse
    int answers = 0;
    bool emptyWorkbook = false; // a workbook that could not be made
    QString lastError;

protected:
    void handleResponse(const HttpResult &result) override
    {
        ++answers;
        // Recorded before the success check, so failed answers are counted too.
        progressSeen.append(progress());
        if (!result.isSuccess()) {
            lastError = result.errorText;
            // A failure leaves here early, so the table and the summary and export switches keep
            // their earlier state.
            return;
        }
        QList<QList<QVariant>> rows;
        // Without a parser there are no rows: the table is emptied and both switches go off. An
        // empty row ends the loop.
        if (result.parser)
            for (auto row = result.parser->first(); !row.isEmpty(); row = result.parser->next())
                rows.append({ row.value("id") });
        table.setDataSet(rows);
        setSummaryEnabled(!rows.isEmpty());
        setExportEnabled(!rows.isEmpty());
    }

    void reportToPdf(const QUrl &fileUrl, std::function<void(bool)> done, bool) override
    {
        // The builder is set up first, with the callback, because the calls below go through
        // builder().
        initHtmlReportBuilder(done);
        builder()->title(QStringLiteral("Test Report")).table(&table);
        builder()->printToPdf(fileUrl, QPageLayout::Portrait, 0);
    }

    // An empty array is how a failed workbook is reported.
    QByteArray reportToXlsx() override { return emptyWorkbook ? QByteArray() : TableConverter::table2xlsx(&table); }

    void clearReport() override { table.clear(); }
};
