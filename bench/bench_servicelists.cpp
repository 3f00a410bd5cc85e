// A page of a list table from the service, over loopback: select() of the
// list model to its rowsLoaded, against a bare HttpListRequest::getList of
// the same query to its parsed result. The page is 200 rows of 30 fields,
// served as the same bytes to both.
//
// Goal: the model's load takes at most 1.2 times the bare request.
#include "common/DemoAccounts.h"
#include "common/LocalServer.h"
#include "models/tables/ColumnsModel.h"
#include "models/tables/HttpTableListModel.h"
#include "models/tables/SqlTableColumn.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"
#include "tools/http/lists/HttpListRequest.h"
#include "tools/http/support/HttpTestSupport.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include "common/BenchmarkMain.h"

#include "common/Smoke.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {
// The size of the served page, the limit both requests ask for and the row count both check at the
// end, so these cannot drift apart.
constexpr int rows = 200;
constexpr int fields = 30;

// Must give the names page() uses for its items: they become the model's columns and the field
// list of the bare query.
QStringList fieldNames()
{
    QStringList names;
    for (int i = 0; i < fields; ++i)
        names.append(QStringLiteral("field%1").arg(i));
    return names;
}

// The reply of the page: texts, numbers, dates and flags, with colours.
QVariantMap page()
{
    QVariantList items;
    for (int row = 0; row < rows; ++row) {
        QVariantMap item;
        for (int i = 0; i < fields; ++i) {
            const QString name = QStringLiteral("field%1").arg(i);
            // The four kinds take turns: of 30 fields, 8 are texts, 8 numbers, 7 dates and 7
            // flags.
            switch (i % 4) {
            case 0:
                item.insert(name, QStringLiteral("Order NW-%1 text %2").arg(row).arg(i));
                break;
            case 1:
                item.insert(name, row * 31.5 + i);
                break;
            case 2:
                // The day runs from 01 to 28 and is padded to two digits, so the date is valid for
                // any row: row 30 gives 2026-03-03.
                item.insert(name, QStringLiteral("2026-03-%1").arg(1 + row % 28, 2, 10, QChar(u'0')));
                break;
            default:
                item.insert(name, row % 3 == 0);
                break;
            }
        }
        items.append(item);
    }
    QVariantList colors;
    // Every seventh row gets a colour, 0 to 196, which makes 29 entries; each also carries a
    // separate colour for field1.
    for (int row = 0; row < rows; row += 7)
        colors.append(QVariantMap { { "index", row }, { "color", "#ff9933" },
            { "columns", QVariantMap { { "field1", "#4caf50" } } } });
    // The total is larger than the page, as for a list of 20 pages of which one is fetched.
    return { { "items", items }, { "total", 4000 }, { "colors", colors }, { "toolTips", QVariantList {} } };
}

struct Service
{
    std::unique_ptr<LocalServer> server;
    bool ready = false;
};

// Started on the first call and kept until exit, so both benchmarks talk to the same server and
// the start is not timed.
Service &service()
{
    static Service s = [] {
        Service made;
        made.server = HttpTestSupport::startService();
        // The steps depend on each other and stop at the first failure: sign-in needs a running
        // server, and the page is set up only after signing in. ready stays false otherwise, and
        // the benchmarks skip.
        made.ready = made.server->isRunning() && HttpTestSupport::signIn(*made.server, DemoAccounts::admin)
            && made.server->armFault(QStringLiteral("wide/list"), 200, 1000000, { { "body", page() } }) > 0;
        return made;
    }();
    return s;
}

// Fields, limit and sort must stay equal to the query written out in bareGetList; otherwise the
// two would ask for different things.
std::unique_ptr<HttpTableListModel> wideList()
{
    auto model = std::make_unique<HttpTableListModel>(QStringLiteral("wide"));
    model->setPath(QStringLiteral("wide"));
    auto *columns = new ColumnsModel(nullptr);
    for (const QString &name : fieldNames())
        columns->addColumn(
            new SqlTableColumn(SqlTableColumn::AUTO_ID, name, name, 100, SqlTableColumn::Attributes(9),
                Qt::AlignLeft, SqlTableColumn::None, 2, QString(), Qt::AscendingOrder));
    model->setColumns(columns);
    model->setLimitCount(rows);
    model->setSort(QStringLiteral("field0"), Qt::AscendingOrder);
    return model;
}

void selectToRowsLoaded(benchmark::State &state)
{
    if (!service().ready) {
        state.SkipWithError("the local service did not start");
        return;
    }
    auto model = wideList();
    for (auto _ : state) {
        // A new loop for each round. It is the receiver of the signal and the context of the
        // timer, so both connections end with it and none pile up on the model, which lives
        // through all rounds.
        QEventLoop loop;
        QObject::connect(model.get(), &HttpTableModel::rowsLoaded, &loop, &QEventLoop::quit);
        // Ends the wait after 10 s if no rowsLoaded arrives, so a lost reply cannot hang the run.
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        model->select();
        loop.exec();
    }
    if (model->rowCount() != rows)
        state.SkipWithError("the page did not load");
}
BENCHMARK(selectToRowsLoaded)->Unit(benchmark::kMillisecond)->Apply(Smoke::minTime<2>);

void bareGetList(benchmark::State &state)
{
    if (!service().ready) {
        state.SkipWithError("the local service did not start");
        return;
    }
    // The query the model sends.
    QUrlQuery query;
    // Page 1 with the limit of 200, the size wideList() sets on the model.
    HttpListRequest::bindPageAndLimit(query, 1, rows);
    HttpListRequest::bindSkipCount(query, false);
    HttpListRequest::bindFields(query, fieldNames());
    HttpListRequest::bindSort(query, { HttpListRequest::getSortParams("field0", Qt::AscendingOrder) });
    HttpListRequest::bindShowToolTipsAndColors(query, true);
    HttpListRequest::bindIdName(query, QStringLiteral("id"));
    HttpListRequest::bindDistinct(query, false);
    HttpListRequest request;
    request.fields = fieldNames();
    qsizetype loaded = 0;
    for (auto _ : state) {
        QEventLoop loop;
        QObject::connect(&request, &HttpRequest::finished, &loop, [&](const HttpResult &result) {
            // A result without a parser counts as no rows, so the check after the loop reports it
            // instead of a null pointer being read.
            loaded = result.parser ? result.parser->rows.size() : 0;
            loop.quit();
        });
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        request.getList(QStringLiteral("wide"), query);
        loop.exec();
        // The request outlives the loop, and the handler holds the loop by reference, so it is
        // detached before the loop goes out of scope.
        QObject::disconnect(&request, &HttpRequest::finished, &loop, nullptr);
    }
    if (loaded != rows)
        state.SkipWithError("the page did not load");
}
BENCHMARK(bareGetList)->Unit(benchmark::kMillisecond)->Apply(Smoke::minTime<2>);
} // namespace

int main(int argc, char **argv)
{
    return BenchmarkMain::run(argc, argv);
}
