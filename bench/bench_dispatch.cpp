// The dispatch window's load of a large order over loopback: 60 stops and a
// planned route of 5,000 via points, through the dispatch list (rows, stored
// route points with their merges, titles, tolls and the route signals)
// against a plain request of the same reply, which the REST client parses the
// generic way.
//
// Goal: the list's load takes at most twice the generic request and parse.
#include "models/dispatch/DispatchFixture.h"
#include "models/dispatch/OrderDispatchListModel.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResultParser.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include "common/BenchmarkMain.h"

#include "common/Smoke.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

std::unique_ptr<DispatchFixture> fixture;
QString orderId;

void setUp()
{
    fixture = std::make_unique<DispatchFixture>();
    if (!fixture->start())
        return;
    QVariantList stops;
    for (int i = 0; i < 60; ++i)
        stops.append(QVariantMap { { "type",
                                       i == 0        ? "Pickup"
                                           : i == 59 ? "Delivery"
                                                     : "Stop" },
            { "place", i % 3 + 1 }, { "status", "Available" } });
    orderId = fixture->order({ { "orderNumber", "BENCH-60" } }, stops);
    // The stops' places in turn, with the via points of a dragged route between them.
    const double places[3][2] = { { 41.6528, -83.5379 }, { 41.08, -81.52 }, { 40.0, -75.0 } };
    QVariantList coordinates;
    QVariantList legs;
    for (int i = 0; i < 60; ++i) {
        const auto &from = places[i % 3];
        coordinates.append(QVariantMap { { "lat", from[0] }, { "lng", from[1] }, { "waypoint", true } });
        if (i)
            legs.append(QVariantMap { { "distance", 1.5 }, { "polyline", "_p~iF~ps|U_ulLnnqC" } });
        if (i == 59)
            break;
        const auto &to = places[(i + 1) % 3];
        const int via = i < 20 ? 84 : 85; // 5,000 in all
        for (int v = 1; v <= via; ++v) {
            const double t = double(v) / (via + 1);
            coordinates.append(QVariantMap { { "lat", from[0] + (to[0] - from[0]) * t },
                { "lng", from[1] + (to[1] - from[1]) * t }, { "waypoint", false } });
            legs.append(QVariantMap { { "distance", 1.5 }, { "polyline", "_p~iF~ps|U_ulLnnqC" } });
        }
    }
    if (!fixture->plan(
            orderId, { QVariantMap { { "routeId", 1 }, { "coordinates", coordinates }, { "legs", legs } } }))
        orderId.clear();
}

void genericRequestAndParse(benchmark::State &state)
{
    if (orderId.isEmpty()) {
        state.SkipWithError("the order could not be set up");
        return;
    }
    for (auto _ : state) {
        HttpRequest request;
        QEventLoop loop;
        qsizetype stops = 0;
        QObject::connect(&request, &HttpRequest::finished, &loop, [&](const HttpResult &result) {
            stops = result.parser ? result.parser->first().value("stops").toList().size() : 0;
            loop.quit();
        });
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        request.get(QStringLiteral("orders/%1/prepare-dispatch").arg(orderId));
        loop.exec();
        if (stops != 60)
            state.SkipWithError("the reply has not 60 stops");
    }
}
BENCHMARK(genericRequestAndParse)->Iterations(Smoke::iterations(20))->Unit(benchmark::kMillisecond);

void dispatchListLoad(benchmark::State &state)
{
    if (orderId.isEmpty()) {
        state.SkipWithError("the order could not be set up");
        return;
    }
    OrderDispatchListModel model;
    model.setOrderId(orderId);
    for (auto _ : state) {
        QEventLoop loop;
        QObject::connect(&model, &OrderDispatchListModel::loaded, &loop, &QEventLoop::quit);
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        model.loadModel();
        loop.exec();
        if (model.rowCount() != 60 || model.routeWaypoints(OrderDispatchListModel::Editable).size() < 5000)
            state.SkipWithError("the list did not load the order");
    }
}
BENCHMARK(dispatchListLoad)->Iterations(Smoke::iterations(20))->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    const int result = BenchmarkMain::run(argc, argv, BenchmarkMain::Application::Core, setUp);
    fixture.reset();
    return result;
}
