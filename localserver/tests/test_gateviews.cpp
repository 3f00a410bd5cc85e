#include "RecordTest.h"

#include "gate/RightsTable.h"
#include "records/KindRegistry.h"
#include "records/kinds/Kinds.h"

#include <map>
#include <sstream>

namespace localserver::test {
namespace {

constexpr const char *viewsAdmin = "admin@northwind.example.com";
constexpr const char *viewsCoordinator = "coordinator@northwind.example.com";
constexpr const char *viewsShop = "shop@northwind.example.com";     // no order, customer or driver view
constexpr const char *viewsCustom = "custom@northwind.example.com"; // drivers: view only
constexpr const char *viewsSafety = "safety@northwind.example.com"; // drivers, no orders or customers

// One demo server for the table: every row only reads.
class ViewsWorld
{
public:
    static ViewsWorld &get()
    {
        static ViewsWorld world;
        return world;
    }

    Reply send(const std::string &email, const std::string &path)
    {
        return m_client->send("GET", filled(path), {}, TestClient::bearer(as(email)));
    }

    std::string filled(std::string text) const
    {
        for (const auto &[name, id] : m_names)
            for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name))
                text.replace(at, name.size(), id);
        return text;
    }

    const std::string &error() const { return m_error; }

private:
    ViewsWorld()
    {
        ServerOptions o;
        o.port = 0;
        o.memory = true;
        o.demo = true;
        o.keepAlive = std::chrono::milliseconds(100);
        o.threads = 8;
        m_server = std::make_unique<Server>(o);
        m_port = m_server->bind();
        m_thread = std::thread([this] { m_server->run(); });
        m_client = std::make_unique<TestClient>(m_port);
        try {
            const auto eq = [](auto value) { return nlohmann::json { { "$eq", value } }; };
            m_names["{obrien}"] = idOf("customers", { { "name", eq("O'Brien Hauling") } });
            m_names["{maria}"] = idOf("drivers", { { "lastName", eq("Lopez") } });
            m_names["{order}"] = idOf("orders", { { "rate", { { "$gt", 0 } } } });
            m_names["{customers order}"]
                = idOf("orders", { { "customerId", eq(std::stoll(m_names["{obrien}"])) } });
        } catch (const std::exception &e) {
            m_error = e.what();
        }
    }
    ~ViewsWorld()
    {
        m_server->stop();
        if (m_thread.joinable())
            m_thread.join();
    }

    const Credentials &as(const std::string &email)
    {
        auto it = m_sessions.find(email);
        if (it == m_sessions.end())
            it = m_sessions.emplace(email, m_client->signIn(email)).first;
        return it->second;
    }

    std::string idOf(const std::string &kind, const nlohmann::json &search)
    {
        const std::string path = kind + "/list?fields=id&limit=1&sort=id||ASC&search="
            + httplib::detail::encode_query_param(search.dump());
        const Reply reply = m_client->send("GET", path, {}, TestClient::bearer(as(viewsAdmin)));
        const nlohmann::json &items = reply.json.is_object() ? reply.json["items"] : reply.json;
        if (!items.is_array() || items.empty())
            throw std::runtime_error("no " + kind + " record for " + search.dump());
        return std::to_string(items[0].value("id", std::int64_t(0)));
    }

    std::unique_ptr<Server> m_server;
    std::unique_ptr<TestClient> m_client;
    std::thread m_thread;
    int m_port = 0;
    std::map<std::string, Credentials> m_sessions;
    std::map<std::string, std::string> m_names;
    std::string m_error;
};

// One read of a user: the status, the members (JSON pointers into the record
// or into each row of a list, "/0/..." for an array's rows) its answer must
// not hold and those it must hold.
struct ViewsRow
{
    const char *name;
    const char *user;
    const char *path;
    int status;
    const char *absent = "";
    const char *present = "";
};

// clang-format off
const ViewsRow viewsRows[] = {
    // Orders, to users without "Orders: View": the picker's fields only.
    { "ShopReadsOrder", viewsShop, "orders/{order}", 200,
        "/rate,/payUnit,/customerId,/totalRate,/pickupName,/dispatchNotes", "/id,/status,/driverId" },
    { "CustomReadsOrder", viewsCustom, "orders/{order}", 200, "/rate,/payUnit,/customerId", "/status" },
    { "SafetySearchesOrderPicker", viewsSafety,
        "orders/list/search?fields=id,driverId,truckId,status,rate,payUnit&search=%7B%22id%22%3A%7B%22%24eq%22%3A{order}%7D%7D",
        200, "/0/rate,/0/payUnit", "/0/driverId" },
    { "ShopListsOrders", viewsShop, "orders/list?limit=5", 200, "/rate,/payUnit,/customerId,/pickupName", "/id" },
    { "ShopListsOrderColumns", viewsShop, "orders/list?limit=5&fields=id,rate,orderTotal,customer.name", 200,
        "/rate,/orderTotal,/customer", "/id" },
    { "ShopSortsOrdersByRate", viewsShop, "orders/list?sort=rate%7C%7CDESC", 400 },
    { "ShopFiltersOrdersByRate", viewsShop, "orders/list?search=%7B%22rate%22%3A%7B%22%24gt%22%3A1000%7D%7D", 400 },
    { "ShopReadsOrdersCustomer", viewsShop, "orders/{customers order}?relations=%7B%22customer%22%3Atrue%7D", 200,
        "/customer", "/id" },
    { "ShopReadsOrdersAccounting", viewsShop, "orders-accounting/list?limit=5", 200, "/rate,/ordersTotal", "" },
    { "ShopListsMovements", viewsShop, "movements/list?limit=5", 200, "/payUnit,/distance", "" },
    // ... and the rest of an order is refused.
    { "ShopListsOrdersStops", viewsShop, "orders/{order}/stops", 403 },
    { "ShopListsOrdersCharges", viewsShop, "orders/{order}/charges/list", 403 },
    { "ShopReadsOrdersCounters", viewsShop, "orders/{order}/counters?tabs=files", 403 },
    { "ShopReadsOrdersFiles", viewsShop, "orders/{order}/files", 403 },
    // Customers: the name and contact of the pickers, not the money.
    { "ShopReadsCustomer", viewsShop, "customers/{obrien}", 200,
        "/creditLimit,/balance,/companyName,/billingEmail", "/name,/email" },
    { "SafetyReadsCustomer", viewsSafety, "customers/{obrien}", 200, "/creditLimit,/balance", "/name" },
    { "ShopSearchesCustomerPicker", viewsShop,
        "customers/list/search?fields=id,name,creditLimit,balance&search=%7B%22name%22%3A%7B%22%24starts%22%3A%22O%27B%22%7D%7D",
        200, "/0/creditLimit,/0/balance", "/0/name" },
    { "ShopFiltersCustomersByCreditLimit", viewsShop,
        "customers/list?search=%7B%22creditLimit%22%3A%7B%22%24gt%22%3A19000%7D%7D", 400 },
    { "ShopReadsCustomersOrders", viewsShop, "customers/{obrien}?relations=%7B%22orders%22%3Atrue%7D", 200,
        "/orders,/creditLimit", "/name" },
    { "ShopReadsCustomersContacts", viewsShop, "customers/{obrien}/contacts", 403 },
    // Drivers: their names, not their papers.
    { "ShopReadsDriver", viewsShop, "drivers/{maria}", 200,
        "/licenseNumber,/phone,/address,/emergencyContact,/dateOfBirth", "/driverFullName,/firstName" },
    { "ShopSearchesDriverPicker", viewsShop,
        "drivers/list/search?fields=id,driverFullName,truckId,licenseNumber,phone", 200,
        "/0/licenseNumber,/0/phone", "/0/driverFullName" },
    { "ShopReadsDriversComments", viewsShop, "drivers/{maria}/comments", 403 },
    // Those who hold the view right read it whole.
    { "CoordinatorReadsOrder", viewsCoordinator, "orders/{order}", 200, "", "/rate" },
    { "CoordinatorListsOrdersStops", viewsCoordinator, "orders/{order}/stops", 200 },
    { "AdminReadsCustomer", viewsAdmin, "customers/{obrien}", 200, "", "/creditLimit" },
    { "CustomReadsDriver", viewsCustom, "drivers/{maria}", 200, "", "/licenseNumber" },
    { "CoordinatorReadsCustomer", viewsCoordinator, "customers/{obrien}", 200, "", "/creditLimit" },
};
// clang-format on

void PrintTo(const ViewsRow &row, std::ostream *out)
{
    *out << row.name;
}

std::vector<std::string> viewsPointers(const std::string &list)
{
    std::vector<std::string> out;
    std::stringstream in(list);
    for (std::string item; std::getline(in, item, ',');)
        if (!item.empty())
            out.push_back(item.rfind("/0/", 0) == 0 ? item.substr(2) : item);
    return out;
}

class GateViews : public ::testing::TestWithParam<ViewsRow>
{ };

TEST_P(GateViews, AUserWithoutAKindsViewReadsWhatItsPickersShow)
{
    ViewsWorld &world = ViewsWorld::get();
    ASSERT_EQ(world.error(), "");
    const ViewsRow &row = GetParam();
    const Reply reply = world.send(row.user, row.path);
    ASSERT_EQ(reply.status, row.status) << reply.body.substr(0, 600);
    if (row.status == 403)
        EXPECT_NE(reply.message().find("you may read only what their pickers show"), std::string::npos)
            << reply.body;
    if (row.status == 400)
        EXPECT_NE(reply.message().find("no right"), std::string::npos) << reply.body;
    if (row.status != 200)
        return;
    const nlohmann::json &items
        = reply.json.is_object() && reply.json.contains("items") ? reply.json["items"] : reply.json;
    std::vector<nlohmann::json> records;
    if (items.is_array())
        records.assign(items.begin(), items.end());
    else
        records.push_back(reply.json);
    ASSERT_FALSE(records.empty()) << reply.body.substr(0, 600);
    for (const nlohmann::json &record : records) {
        for (const std::string &pointer : viewsPointers(row.absent))
            EXPECT_FALSE(record.contains(nlohmann::json::json_pointer(pointer)))
                << pointer << " in " << record.dump().substr(0, 600);
        for (const std::string &pointer : viewsPointers(row.present))
            EXPECT_TRUE(record.contains(nlohmann::json::json_pointer(pointer)))
                << pointer << " not in " << record.dump().substr(0, 600);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, GateViews, ::testing::ValuesIn(viewsRows),
    [](const ::testing::TestParamInfo<ViewsRow> &info) { return std::string(info.param.name); });

// Every field a picker is said to read is a field the kind has: a name
// misspelt here would leave the pickers of users without the view empty.
TEST(GateViewsDeclarations, EveryPickerFieldIsAFieldOfItsKind)
{
    const KindRegistry kinds(describedKinds(false));
    for (const char *path : { "orders", "customers", "drivers" }) {
        const RecordKind *kind = kinds.find(path);
        ASSERT_NE(kind, nullptr) << path;
        EXPECT_NE(kind->viewRight, 0) << path;
        const auto fields = gate::pickerFields(path);
        EXPECT_FALSE(fields.empty()) << path;
        for (std::string_view name : fields)
            EXPECT_TRUE(kind->field(std::string(name)) || kind->computedField(std::string(name))
                || kind->alias(std::string(name)))
                << path << "." << name;
    }
}

} // namespace
} // namespace localserver::test
