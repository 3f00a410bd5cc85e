// The figures a kind counts from its lines (RecordKind::counted: a work
// order's subtotal and tax total) are the service's: on every door a
// client sends them as read or as counted, any other value is refused
// naming the field, and what is stored is what the lines make.
#include "DemoWorld.h"

#include "records/KindRegistry.h"
#include "records/RecordDispatch.h"
#include "records/RecordKind.h"
#include "records/kinds/Kinds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

namespace localserver::test {
namespace {

class FigureWorld : public DemoWorld
{
public:
    static FigureWorld &get()
    {
        static FigureWorld world;
        return world;
    }
    const KindRegistry &kinds() const { return m_kinds; }

private:
    FigureWorld()
        : DemoWorld(4, true)
        , m_kinds(describedKinds())
    { }

    const KindRegistry m_kinds;
};

// What a work order's lines make: the amounts of its parts and services,
// and its tax rate of its parts when it is taxable (tax is charged on parts
// only), each to the cent.
std::pair<double, double> serviceFiguresOfLines(FigureWorld &world, const nlohmann::json &order)
{
    const std::string id = std::to_string(order.value("id", 0));
    const auto sum = [&](const char *lines) {
        double total = 0;
        for (const nlohmann::json &line : DemoWorld::recordsOf(world.read("work-orders/" + id + "/" + lines)))
            total += line.value("amount", 0.0);
        return total;
    };
    const double parts = sum("parts"), services = sum("services");
    const auto cents = [](double value) { return std::round(value * 100) / 100; };
    return { cents(parts + services),
        order.value("taxable", false) ? cents(parts * order.value("tax", 0.0) / 100) : 0.0 };
}

// Every kind's counted figures, each sent changed through every door that
// writes the record (its PATCH, its PUT as read, its bulk write as read,
// and any route under the record whose body names the figure), as the
// shop's user and the administrator: refused naming the figure, and the
// record keeps it.
TEST(ServiceFigures, ASentFigureIsRefusedOnEveryDoor)
{
    FigureWorld &world = FigureWorld::get();
    std::size_t kinds = 0;
    for (const auto &kind : world.kinds().kinds()) {
        if (kind->counted.empty())
            continue;
        ++kinds;
        // The routes under a record that take a counted figure in their body.
        std::vector<std::string> routes;
        for (const Api::Route &route : world.apiRoutes())
            for (const BodyMember &member : route.body.members)
                if (route.path.rfind(kind->path + "/(\\d+)/", 0) == 0
                    && std::find(kind->counted.begin(), kind->counted.end(), member.name)
                        != kind->counted.end()
                    && std::find(routes.begin(), routes.end(), route.method + " " + route.path)
                        == routes.end())
                    routes.push_back(route.method + " " + route.path);
        const Reply list = world.send(DemoWorld::northwindAdmin, "GET", kind->path + "/list?limit=1000");
        ASSERT_EQ(list.status, 200) << kind->path << ": " << list.body.substr(0, 300);
        ASSERT_FALSE(DemoWorld::recordsOf(list.json).empty()) << kind->path;
        for (const nlohmann::json &record : DemoWorld::recordsOf(list.json)) {
            const std::string path = kind->path + "/" + std::to_string(record.value("id", 0));
            for (const std::string &field : kind->counted) {
                for (const char *user : { "shop@northwind.example.com", DemoWorld::northwindAdmin }) {
                    const nlohmann::json read = world.read(path);
                    const double changed = read.value(field, 0.0) + 1000;
                    nlohmann::json asRead = read;
                    asRead[field] = changed;
                    std::vector<std::tuple<std::string, std::string, std::string>> doors = {
                        { "PATCH", path, nlohmann::json { { field, changed } }.dump() },
                        { "PUT", path, asRead.dump() },
                        { "POST", kind->path + "/bulk", nlohmann::json::array({ asRead }).dump() },
                        { "POST", kind->path + "/bulk?answer=records",
                            nlohmann::json::array({ { { "id", read["id"] }, { field, changed } } }).dump() }
                    };
                    for (const std::string &route : routes) {
                        std::string at = route.substr(route.find(' ') + 1);
                        at.replace(0, kind->path.size() + 6, path);
                        doors.emplace_back(route.substr(0, route.find(' ')), at,
                            nlohmann::json { { field, changed } }.dump());
                    }
                    for (const auto &[method, at, body] : doors) {
                        SCOPED_TRACE(std::string(user) + " " + method + " " + at + " " + body.substr(0, 80));
                        const Reply reply = world.send(user, method, at, body);
                        // (A bulk write answers its items' refusals in its counts.)
                        if (reply.status == 200 && at.find("/bulk") != std::string::npos) {
                            EXPECT_EQ(reply.json.value("errorCount", 0), 1) << reply.body.substr(0, 300);
                        } else {
                            EXPECT_GE(reply.status, 400) << reply.body.substr(0, 300);
                        }
                        EXPECT_LT(reply.status, 500) << reply.body.substr(0, 300);
                        if (reply.status == 400) {
                            EXPECT_NE(reply.message().find("\"" + field + "\""), std::string::npos)
                                << reply.body;
                        }
                        EXPECT_EQ(world.read(path).value(field, nlohmann::json()), read[field]);
                    }
                }
            }
        }
    }
    EXPECT_GT(kinds, 0u);
}

// A work order holds what its lines make: each demo order, and one whose
// line changes, without the page sending its totals after.
TEST(ServiceFigures, AWorkOrderHoldsWhatItsLinesMake)
{
    FigureWorld &world = FigureWorld::get();
    const std::vector<nlohmann::json> orders
        = DemoWorld::recordsOf(world.read("work-orders/list?limit=1000"));
    ASSERT_FALSE(orders.empty());
    for (const nlohmann::json &order : orders) {
        SCOPED_TRACE(order.value("invoiceNumber", nlohmann::json()).dump());
        const auto [subtotal, tax] = serviceFiguresOfLines(world, order);
        EXPECT_NEAR(order.value("subtotal", 0.0), subtotal, 0.005);
        EXPECT_NEAR(order.value("taxTotal", 0.0), tax, 0.005);
    }
    const std::string id = world.keyed("{work-orders:invoiceNumber=WO-1001}");
    const nlohmann::json parts = world.read("work-orders/" + id + "/parts");
    ASSERT_FALSE(DemoWorld::recordsOf(parts).empty());
    const nlohmann::json line = DemoWorld::recordsOf(parts).front();
    const Reply more = world.send(DemoWorld::northwindAdmin, "PUT",
        "work-orders/" + id + "/parts/" + std::to_string(line.value("id", 0)) + "/quantity",
        nlohmann::json { { "quantity", line.value("quantity", 1.0) + 1 } }.dump());
    ASSERT_EQ(more.status, 200) << more.body.substr(0, 300);
    const nlohmann::json order = world.read("work-orders/" + id);
    const auto [subtotal, tax] = serviceFiguresOfLines(world, order);
    EXPECT_NEAR(order.value("subtotal", 0.0), subtotal, 0.005);
    EXPECT_NEAR(order.value("taxTotal", 0.0), tax, 0.005);
    EXPECT_NEAR(order.value("total", 0.0), subtotal + tax, 0.005);
    // The page's totals as its lines make them are taken.
    const Reply sent = world.send("shop@northwind.example.com", "PUT", "work-orders/" + id + "/total",
        nlohmann::json { { "subtotal", subtotal }, { "taxTotal", tax } }.dump());
    EXPECT_EQ(sent.status, 200) << sent.body.substr(0, 300);
}

// An order's invoice bills its rate and the charges billed to the
// customer, and a stock order's total is what its lines make (each price
// to the cent): every demo record holds them so.
TEST(ServiceFigures, AnInvoiceAndAStockOrderHoldWhatTheirLinesMake)
{
    FigureWorld &world = FigureWorld::get();
    const auto cents = [](double value) { return std::round(value * 100) / 100; };
    const std::vector<nlohmann::json> orders = DemoWorld::recordsOf(world.read(
        "orders/list?limit=1000&fields=id,loadNumber,rate,accessorialsTotal,orderTotal,totalRate"));
    ASSERT_FALSE(orders.empty());
    for (const nlohmann::json &order : orders) {
        SCOPED_TRACE(order.dump().substr(0, 200));
        double billed = 0;
        const std::string charges
            = "orders/" + std::to_string(order.value("id", 0)) + "/charges/list?limit=1000";
        for (const nlohmann::json &charge : DemoWorld::recordsOf(world.read(charges)))
            if (charge.value("customerCharge", nlohmann::json()) == true)
                billed += charge.value("rate", 0.0) * charge.value("quantity", 0.0);
        const double rate
            = order.value("rate", nlohmann::json()).is_number() ? order["rate"].get<double>() : 0;
        EXPECT_NEAR(order.value("accessorialsTotal", 0.0), cents(billed), 0.005);
        EXPECT_NEAR(order.value("orderTotal", 0.0), cents(rate + cents(billed)), 0.005);
        EXPECT_NEAR(order.value("totalRate", 0.0), cents(rate + cents(billed)), 0.005);
    }
    const std::vector<nlohmann::json> stock
        = DemoWorld::recordsOf(world.read("stock-orders/list?limit=1000"));
    ASSERT_FALSE(stock.empty());
    for (const nlohmann::json &order : stock) {
        SCOPED_TRACE(order.value("invoiceNumber", nlohmann::json()).dump());
        const nlohmann::json search = { { "stockOrderId", { { "$eq", order.value("id", 0) } } } };
        double total = 0;
        for (const nlohmann::json &line :
            DemoWorld::recordsOf(world.read("stock-order-parts/list?limit=1000&search=" + search.dump())))
            total += line.value("quantity", 0.0) * cents(line.value("price", 0.0));
        EXPECT_NEAR(order.value("total", 0.0), total, 0.005);
    }
}

} // namespace
} // namespace localserver::test
