/*
 * Sends requests to the work order routes and checks each answer together with what later reads
 * report: warehouse stock, the part's log, maintenance records and the order list. The fixture
 * first turns the demo records' names into ids, and the tests then build bodies and paths from
 * those ids, so no record id is written into them. Most tests take a baseline, make a change and
 * read the data back through another route, which also shows that a refused write stored nothing.
 * Requests through the fixture's own `send` and `get` may approve orders, so tests about missing
 * rights sign in another user and go through `client()`.
 */
#include "RecordTest.h"

namespace localserver::test {
namespace {

// Work orders on the demo shop: Northwind's Shop Warehouse with its Oil
// Filter and Turbocharger units, the services "Oil change" (89) and "Brake
// inspection", the mechanics Shane Shop and Owen Brooks, truck 101 and its
// multipoint inspection, and the work orders WO-1001 (truck 101) and
// WO-1002 (exported to QuickBooks).
class WorkOrders : public RecordTest
{
protected:
    // The base set-up has to come first, as every lookup here is a request. `idOf` gives 0 for a
    // name it does not find, so the closing assertion stops the test before its body runs with a
    // wrong id.
    void SetUp() override
    {
        RecordTest::SetUp();
        shop = idOf("warehouses/list", "name", "Shop Warehouse");
        main = idOf("warehouses/list", "name", "Main Warehouse");
        oil = idOf("parts/list", "name", "Oil Filter");
        turbo = idOf("parts/list", "name", "Turbocharger");
        oilChange = idOf("services/list", "name", "Oil change");
        open = idOf("work-orders/list", "invoiceNumber", "WO-1001");
        exported = idOf("work-orders/list", "invoiceNumber", "WO-1002");
        truck = idOf("trucks/list", "unitNumber", "101");
        ASSERT_TRUE(shop && main && oil && turbo && oilChange && open && exported && truck);
    }

    // Asks the list for just the id and the compared field, then takes the first row whose value
    // matches exactly. It returns 0 when no row matches, so callers must check for 0 before using
    // the id in a path.
    std::int64_t idOf(const std::string &list, const std::string &field, const std::string &value)
    {
        const Reply reply = get(list, { { "fields", "id," + field }, { "limit", "1000" } });
        for (const auto &row : reply.json["items"])
            if (row[field] == value)
                return row["id"].get<std::int64_t>();
        return 0;
    }
    // Reads the stock through the parts list filtered by warehouse, the same figure a client sees.
    // A part missing from the answer counts as 0 units, so an empty stock and an unlisted part
    // look alike here.
    double units(std::int64_t part, std::int64_t warehouse)
    {
        const Reply list = get("parts/list",
            { { "fields", "id,quantitySum" }, { "limit", "100" },
                { "warehouseId", std::to_string(warehouse) } });
        for (const auto &p : list.json["items"])
            if (p["id"] == part)
                return p["quantitySum"].get<double>();
        return 0;
    }
    // A complete order header without lines. `update` replaces top-level keys and adds new ones,
    // so `header({ { "date", ... } })` changes the date and keeps the other six values, while
    // "parts" or "services" are simply added.
    nlohmann::json header(const nlohmann::json &more = nlohmann::json::object())
    {
        nlohmann::json body = { { "date", "2026-04-02T09:00:00Z" }, { "truckId", truck }, { "tax", 8.25 },
            { "margin", 12.5 }, { "taxable", true }, { "approved", false }, { "invoiceNumber", "T-WO" } };
        body.update(more);
        return body;
    }
    // `rest` brings its own leading slash: `path(7, "/parts")` gives "work-orders/7/parts", and
    // without it the path names the order itself.
    std::string path(std::int64_t id, const std::string &rest = {})
    {
        return "work-orders/" + std::to_string(id) + rest;
    }

    // GoogleTest builds a new fixture object for each test, so these start at 0 and are looked up
    // again every time. 0 means not found.
    std::int64_t shop = 0, main = 0, oil = 0, turbo = 0, oilChange = 0, open = 0, exported = 0, truck = 0;
};

// Follows one part line through create, refused change, accepted change and delete, comparing the
// stock with the starting figure after each accepted step.
TEST_F(WorkOrders, LinesTakeTheirUnitsAndGiveThemBack)
{
    // Taken before the order exists. Later checks are relative to it, so they hold for whatever
    // stock the demo has, as long as it covers the 3 units used below.
    const double before = units(oil, shop);
    // The figures agree with the header's margin of 12.5: 10.125 * 1.125 = 11.390625, rounded to
    // 11.39, and two units make 22.78.
    const Reply created = send("POST", "work-orders",
        header({ { "warehouseId", shop },
            { "parts",
                nlohmann::json::array({ { { "partId", std::to_string(oil) }, { "quantity", 2 },
                    { "price", 10.125 }, { "salePrice", 11.39 }, { "amount", 22.78 } } }) },
            { "services",
                nlohmann::json::array({ { { "serviceId", std::to_string(oilChange) }, { "quantity", 1 },
                    { "price", 89 }, { "salePrice", 89 }, { "amount", 89 },
                    { "mechanics",
                        nlohmann::json::array(
                            { { { "mechanicId", idOf("users/list", "name", "Owen Brooks") } } }) } } }) } }));
    ASSERT_EQ(created.status, 200) << created.body;
    const std::int64_t id = created.json["id"].get<std::int64_t>();
    EXPECT_EQ(units(oil, shop), before - 2);
    const Reply services = get(path(id, "/services"));
    ASSERT_EQ(services.json.size(), 1u);
    EXPECT_EQ(services.json[0]["service"]["name"], "Oil change");
    EXPECT_EQ(services.json[0]["mechanics"][0]["mechanic"]["name"], "Owen Brooks");
    const Reply parts = get(path(id, "/parts"));
    const std::string line = std::to_string(parts.json[0]["id"].get<std::int64_t>());
    // More than the warehouse holds is refused.
    EXPECT_EQ(
        send("PUT", path(id, "/parts/" + line + "/quantity"), { { "quantity", before + 1 } }).status, 400);
    // The refused change must have left the line at 2 units, so this one takes a single unit more
    // and the stock ends at `before - 3`, not `before - 5`.
    EXPECT_EQ(send("PUT", path(id, "/parts/" + line + "/quantity"), { { "quantity", 3 } }).status, 200);
    // The request sent a quantity alone, so the service works out the amount itself, from the sale
    // price: 3 * 11.39 = 34.17. The plain price would give 30.375.
    EXPECT_EQ(get(path(id, "/parts")).json[0]["amount"], 34.17);
    EXPECT_EQ(units(oil, shop), before - 3);
    EXPECT_EQ(send("DELETE", path(id, "/parts/" + line)).status, 200);
    EXPECT_EQ(units(oil, shop), before);
    // The part line is already gone, which leaves this service as the order's only line. Deleting
    // the service before the part would not reach this refusal.
    const Reply last
        = send("DELETE", path(id, "/services/" + std::to_string(services.json[0]["id"].get<std::int64_t>())));
    EXPECT_EQ(last.status, 409);
    EXPECT_EQ(last.message(), "Cannot remove last service! At least one part/service required!");
}

// The part's Log tab holds what each work order's lines use, as the lines change.
TEST_F(WorkOrders, ThePartLogFollowsTheLines)
{
    // Flattens each log row of one order into "activity quantity orderName date", so a single
    // comparison covers all four. `dump()` prints a floating-point 2 as "2.0", which is why the
    // expected texts carry the decimal. A missing text field becomes an empty string.
    const auto usedOn = [&](std::int64_t part, std::int64_t order) {
        std::vector<std::string> rows;
        for (const auto &row : get("parts/" + std::to_string(part) + "/log").json)
            if (row["orderId"] == order && row["type"] == "WorkOrder")
                rows.push_back(row.value("activity", std::string()) + " " + row["quantity"].dump() + " "
                    + row.value("orderName", std::string()) + " " + row.value("date", std::string()));
        return rows;
    };
    // The demo's open order logs both of its parts, the serial turbocharger too.
    const std::string openName = "Work Order " + std::to_string(open);
    // Has to be an assertion that ends the test, because the next check indexes the first row.
    ASSERT_EQ(usedOn(turbo, open).size(), 1u);
    // `rfind(text, 0) == 0` asks whether the row starts with the text. The date that follows is
    // left out of the comparison.
    EXPECT_EQ(usedOn(turbo, open)[0].rfind("Used 1.0 " + openName, 0), 0u) << usedOn(turbo, open)[0];

    const Reply created = send("POST", "work-orders",
        header({ { "warehouseId", shop },
            { "parts",
                nlohmann::json::array({ { { "partId", std::to_string(oil) }, { "quantity", 2 },
                    { "price", 10.125 }, { "salePrice", 11.39 }, { "amount", 22.78 } } }) } }));
    ASSERT_EQ(created.status, 200) << created.body;
    const std::int64_t id = created.json["id"].get<std::int64_t>();
    const std::string name = "Work Order " + std::to_string(id);
    // Comparing the whole vector also proves there is exactly one row. Its date is the order's
    // own, written with milliseconds.
    EXPECT_EQ(
        usedOn(oil, id), (std::vector<std::string> { "Used 2.0 " + name + " 2026-04-02T09:00:00.000Z" }));

    const std::string line = std::to_string(get(path(id, "/parts")).json[0]["id"].get<std::int64_t>());
    ASSERT_EQ(send("PUT", path(id, "/parts/" + line + "/quantity"), { { "quantity", 3 } }).status, 200);
    // This body has no "parts", and the line must survive it: the row below still reads 3.0 while
    // its date moves to the new header's. There is still one row, so both changes rewrite the
    // entry instead of adding another.
    ASSERT_EQ(send("PUT", path(id), header({ { "date", "2026-04-03T10:00:00Z" } })).status, 200);
    EXPECT_EQ(
        usedOn(oil, id), (std::vector<std::string> { "Used 3.0 " + name + " 2026-04-03T10:00:00.000Z" }));

    ASSERT_EQ(send("DELETE", path(id)).status, 200);
    EXPECT_TRUE(usedOn(oil, id).empty());
}

// Checks that a serial number counts only in the warehouse that holds it free, and that adding it
// to an order elsewhere is refused.
TEST_F(WorkOrders, SerialUnitsOfTheWarehouse)
{
    // TC-5003 is on WO-1001 already; TC-5001 is in the Main Warehouse only.
    const auto count = [&](std::int64_t warehouse, const std::string &serial) {
        // Mind the order of the ids: this route takes the part after "warehouses/" and the
        // warehouse after "parts/".
        return get("warehouses/" + std::to_string(turbo) + "/parts/" + std::to_string(warehouse)
                + "/serial-number-in-use",
            { { "serialNumber", serial } })
            .json["count"]
            .get<double>();
    };
    EXPECT_EQ(count(shop, "TC-5003"), 0);
    EXPECT_EQ(count(main, "TC-5001"), 1);
    EXPECT_EQ(count(shop, "TC-5001"), 0);
    // TC-5001 does exist, but not in this order's warehouse, so the refusal comes from where the
    // unit is and not from an unknown serial number.
    const Reply refused = send("POST", path(open, "/parts"),
        { { "partId", turbo }, { "quantity", 1 }, { "price", 0 }, { "serialNumber", "TC-5001" } });
    EXPECT_EQ(refused.status, 400);
    EXPECT_EQ(refused.message(), "There are no parts with this serial number in the selected warehouse");
    EXPECT_EQ(get("work-orders/max-price/" + std::to_string(oil)).json["price"], 10.125);
    EXPECT_EQ(get("work-orders/max-price/" + std::to_string(turbo), { { "serialNumber", "TC-5001" } })
                  .json["price"],
        0);
}

TEST_F(WorkOrders, ApprovalAndPricesNeedTheApprover)
{
    // This user may edit work orders but holds no right to approve them or to change their prices,
    // which the 200 and 403 answers below tell apart.
    const Credentials shopUser = client().signIn("shop@northwind.example.com");
    const auto as = [&](const std::string &method, const std::string &to, const nlohmann::json &body) {
        return client().send(method, "/api/app/" + to, body.dump(), TestClient::bearer(shopUser));
    };
    // The whole stored record is sent back, as a form would do. Unchanged protected fields must
    // pass, so the service has to compare values and not refuse a field for being present.
    const nlohmann::json stored = get(path(open)).json;
    nlohmann::json same = stored;
    EXPECT_EQ(as("PUT", path(open), same).status, 200);
    same["approved"] = true;
    EXPECT_EQ(as("PUT", path(open), same).status, 403);
    // Put back to its stored value so that "taxable" is the only difference and the next 403 can
    // come from nothing else.
    same["approved"] = false;
    same["taxable"] = false;
    EXPECT_EQ(as("PUT", path(open), same).status, 403);
    const Reply services = get(path(open, "/services"));
    const std::string line = std::to_string(services.json[0]["id"].get<std::int64_t>());
    EXPECT_EQ(as("PUT", path(open, "/services/" + line + "/price"), { { "price", 1 } }).status, 403);
    // The same route and user as the refusal above, but with the stored price, so it is the change
    // of price that needs the right.
    EXPECT_EQ(
        as("PUT", path(open, "/services/" + line + "/price"), { { "price", services.json[0]["price"] } })
            .status,
        200);
    // The catalogue price passes, another one does not.
    EXPECT_EQ(as("POST", path(open, "/services"),
                  { { "serviceId", oilChange }, { "quantity", 1 }, { "price", 89 } })
                  .status,
        200);
    EXPECT_EQ(
        as("POST", path(open, "/services"), { { "serviceId", oilChange }, { "quantity", 1 }, { "price", 9 } })
            .status,
        403);
    // A user with no access to this area at all: even reading the order or a catalogue service
    // answers 403.
    const Credentials safety = client().signIn("safety@northwind.example.com");
    EXPECT_EQ(client().get("/api/app/" + path(open), TestClient::bearer(safety)).status, 403);
    EXPECT_EQ(
        client().get("/api/app/services/" + std::to_string(oilChange), TestClient::bearer(safety)).status,
        403);
}

TEST_F(WorkOrders, MaintenanceWarehouseAndQuickBooks)
{
    const Reply created = send("POST", "work-orders", header({ { "createMaintenance", true } }));
    ASSERT_EQ(created.status, 200) << created.body;
    const std::int64_t maintenance = created.json["maintenanceId"].get<std::int64_t>();
    EXPECT_EQ(get("maintenances/" + std::to_string(maintenance)).json["truckId"], truck);
    const std::int64_t id = created.json["id"].get<std::int64_t>();
    // A second save with the link makes no second record.
    EXPECT_EQ(
        send("PUT", path(id), header({ { "createMaintenance", true }, { "maintenanceId", maintenance } }))
            .json["maintenanceId"],
        maintenance);

    // Changing the warehouse drops the part lines, since they were taken from the old one; the
    // list is empty afterwards.
    const Reply moved = send("PUT", path(open, "/warehouse"), { { "warehouseId", main } });
    ASSERT_EQ(moved.status, 200) << moved.body;
    EXPECT_TRUE(moved.json["qbListId"].is_null());
    EXPECT_EQ(get(path(open, "/parts")).json.size(), 0u);
    const Reply refused = send("PUT", path(exported, "/warehouse"), { { "warehouseId", shop } });
    EXPECT_EQ(refused.status, 409);
    // The refused move must leave the exported order's link in place, while the order that was
    // moved has none.
    EXPECT_EQ(
        get(path(exported), { { "extraData", "true" } }).json["extraData"]["qbListId"].is_string(), true);
    EXPECT_TRUE(get(path(open), { { "extraData", "true" } }).json["extraData"]["qbListId"].is_null());
}

// The maintenance record a work order books carries the order's total and
// the truck's odometer as it read on the day of the work: WO-1001 (truck 101
// in the shop since yesterday morning, read at 414,385 at its outbound
// inspection three days ago and at 415,250 last night) and the demo's WO-1003
// (truck 102, read at 287,950 the day before).
TEST_F(WorkOrders, MaintenanceCarriesTheTotalAndTheOdometer)
{
    nlohmann::json body = get(path(open)).json;
    // Worked out from the stored order before the save, so the booked amount is compared with a
    // figure the save did not supply.
    const double total = body["subtotal"].get<double>() + body["taxTotal"].get<double>();
    // Without this, an order worth 0 would match an empty maintenance amount and the test would
    // prove nothing.
    ASSERT_GT(total, 0);
    body["createMaintenance"] = true;
    const Reply saved = send("PUT", path(open), body);
    ASSERT_EQ(saved.status, 200) << saved.body;
    const nlohmann::json booked
        = get("maintenances/" + std::to_string(saved.json["maintenanceId"].get<std::int64_t>())).json;
    // Half a cent of tolerance, because the sum of two doubles need not equal the stored amount
    // exactly.
    EXPECT_NEAR(booked["amount"].get<double>(), total, 0.005);
    // Last night's 415,250 is the newest reading but was taken after the work's day began, so the
    // inspection's earlier 414,385 is the one that counts.
    EXPECT_EQ(booked["odometer"], 414385);
    EXPECT_EQ(booked["invoiceNumber"], "WO-1001");
    EXPECT_EQ(booked["truckId"], truck);

    const std::int64_t seeded = idOf("work-orders/list", "invoiceNumber", "WO-1003");
    ASSERT_NE(seeded, 0);
    const nlohmann::json order = get(path(seeded)).json;
    const nlohmann::json maintenance
        = get("maintenances/" + std::to_string(order["maintenanceId"].get<std::int64_t>())).json;
    EXPECT_NEAR(maintenance["amount"].get<double>(),
        order["subtotal"].get<double>() + order["taxTotal"].get<double>(), 0.005);
    EXPECT_GT(maintenance["amount"].get<double>(), 0);
    EXPECT_EQ(maintenance["odometer"], 287950);
}

TEST_F(WorkOrders, TotalsOfAnApprovedOrExportedOrderStay)
{
    const Credentials shopUser = client().signIn("shop@northwind.example.com");
    // Sends as the shop user, who lacks the approver's right, with a tax total of 0 each time.
    const auto total = [&](std::int64_t id, double subtotal) {
        return client().send("PUT", "/api/app/" + path(id, "/total"),
            nlohmann::json { { "subtotal", subtotal }, { "taxTotal", 0 } }.dump(),
            TestClient::bearer(shopUser));
    };
    const double exportedBefore = get(path(exported)).json.value("subtotal", 0.0);
    const Reply refused = total(exported, 99999);
    EXPECT_EQ(refused.status, 409);
    EXPECT_EQ(refused.message(), "A work order exported to QuickBooks keeps its totals.");
    EXPECT_EQ(get(path(exported)).json.value("subtotal", 0.0), exportedBefore);
    // What its lines add to still passes: the page sends it after each change.
    EXPECT_EQ(total(exported, exportedBefore).status, 200);

    // An approved order's totals change only with the right to approve,
    // and even its approver sends what its lines make, not a figure of his.
    nlohmann::json approved = get(path(open)).json;
    approved["approved"] = true;
    ASSERT_EQ(send("PUT", path(open), approved).status, 200);
    // Read after the approval, so the last check compares against the approved order's own
    // subtotal.
    const double counted = get(path(open)).json.value("subtotal", 0.0);
    EXPECT_EQ(total(open, 12345).status, 403);
    // The same figure as the shop user's, now from a user who may approve. The answer changes from
    // 403 to 400: the right is there, but the figure does not match the lines, and the message
    // names the field.
    const Reply own = send("PUT", path(open, "/total"), { { "subtotal", 12345 }, { "taxTotal", 0 } });
    EXPECT_EQ(own.status, 400);
    EXPECT_NE(own.message().find("\"subtotal\""), std::string::npos) << own.body;
    EXPECT_EQ(get(path(open)).json.value("subtotal", 0.0), counted);
}

TEST_F(WorkOrders, MechanicsAndInspections)
{
    const Reply services = get(path(open, "/services"));
    std::int64_t brakes = 0;
    for (const auto &line : services.json)
        if (line["service"]["name"] == "Brake inspection")
            brakes = line["id"].get<std::int64_t>();
    ASSERT_TRUE(brakes);
    const Reply users
        = get("work-orders-service-mechanics/users", { { "workOrderServiceId", std::to_string(brakes) } });
    std::vector<std::string> checked;
    for (const auto &user : users.json)
        if (user["checked"] == true)
            checked.push_back(user["name"]);
    // Vectors compare in order, so this checks the sequence of the answer as well as who is
    // ticked.
    EXPECT_EQ(checked, (std::vector<std::string> { "Owen Brooks", "Shane Shop" }));
    EXPECT_EQ(send("PUT", path(open, "/services/" + std::to_string(brakes) + "/mechanics"),
                  { { "ids", { "999999" } } })
                  .status,
        400);

    const Reply free = get("multipoint-inspections/list",
        { { "fields", "id,truckId" }, { "search", R"({"id": {"$notinsql": "unassignedInspections"}})" } });
    ASSERT_EQ(free.status, 200) << free.body;
    const std::int64_t named = get(path(open)).json["multipointInspectionId"].get<std::int64_t>();
    for (const auto &row : free.json["items"])
        EXPECT_NE(row["id"], named);
    // Needed for the loop above to mean anything: an empty list would pass it without a single
    // comparison.
    EXPECT_FALSE(free.json["items"].empty());
}

// The list's technician names each mechanic once, in the order they were
// first put on the work order, however many lines they work on: WO-1001's
// oil change (Shane Shop) and brake inspection (Owen Brooks, Shane Shop),
// and an order of the test's own with one mechanic on two lines.
TEST_F(WorkOrders, TheListNamesEachTechnicianOnce)
{
    // "(none)" marks an order the search did not return, which keeps it apart from an order whose
    // technician is blank.
    const auto technicianOf = [this](std::int64_t id) {
        const Reply list = get("work-orders/list",
            { { "fields", "id,technician" }, { "search", "{\"id\":{\"$eq\":" + std::to_string(id) + "}}" } });
        EXPECT_EQ(list.status, 200) << list.body;
        return list.json["items"].empty() ? std::string("(none)")
                                          : list.json["items"][0].value("technician", std::string());
    };
    EXPECT_EQ(technicianOf(open), "Shane Shop, Owen Brooks");
    const std::int64_t owen = idOf("users/list", "name", "Owen Brooks");
    const std::int64_t shane = idOf("users/list", "name", "Shane Shop");
    ASSERT_TRUE(owen && shane);
    const auto line = [this](std::vector<std::int64_t> mechanics) {
        nlohmann::json named = nlohmann::json::array();
        for (const std::int64_t m : mechanics)
            named.push_back({ { "mechanicId", m } });
        return nlohmann::json { { "serviceId", std::to_string(oilChange) }, { "quantity", 1 },
            { "price", 89 }, { "salePrice", 89 }, { "amount", 89 }, { "mechanics", named } };
    };
    // The mechanics come as one, both, then the other, so each appears on two lines. The expected
    // order is the reverse of the demo order's, which rules out a list sorted by name.
    const Reply created = send("POST", "work-orders",
        header({ { "warehouseId", shop }, { "invoiceNumber", "T-WO-TECH" },
            { "services",
                nlohmann::json::array({ line({ owen }), line({ owen, shane }), line({ shane }) }) } }));
    ASSERT_EQ(created.status, 200) << created.body;
    EXPECT_EQ(technicianOf(created.json["id"].get<std::int64_t>()), "Owen Brooks, Shane Shop");
}

TEST_F(WorkOrders, ServiceCatalogue)
{
    // Three bodies with one fault each: no name, a negative price, and a description of 1025
    // characters. The create below shows that 300 characters are accepted.
    for (const nlohmann::json &refused :
        { nlohmann::json { { "price", 5 } }, nlohmann::json { { "name", "X" }, { "price", -1 } },
            nlohmann::json { { "name", "X" }, { "description", std::string(1025, 'd') } } })
        EXPECT_EQ(send("POST", "services", refused).status, 400) << refused.dump();
    const Reply created = send("POST", "services",
        { { "name", "Wash" }, { "price", 40 }, { "description", std::string(300, 'd') } });
    ASSERT_EQ(created.status, 200) << created.body;
    // The full description has 300 characters, so 100 shows that the short form is cut and not
    // copied.
    EXPECT_EQ(created.json["descriptionShort"].get<std::string>().size(), 100u);
    // The demo's work order has a line with this service, and the catalogue entry must not be
    // deleted from under it.
    EXPECT_EQ(send("DELETE", "services/" + std::to_string(oilChange)).status, 409);
}

} // namespace
} // namespace localserver::test
