/*
 * Drives imports through the service as a client does: a workbook or CSV file goes to a kind's
 * parse route, which answers its rows as JSON, and rows go to the kind's bulk route, which answers
 * how many it inserted, updated, skipped and refused. Two plain tests call the readers directly;
 * the others run on the fixture, which raises the body limit and counts on the demo's records
 * being there. The tests of the save post rows written by hand, not parsed ones, then read the
 * stored records back to check links, duplicates and purchase amounts. The last test asks the
 * routes as an account with fewer rights.
 */
#include "RecordTest.h"

#include "demo/DemoRights.h"
#include "imports/CsvReader.h"
#include "imports/ImportRoutes.h"
#include "imports/XlsxReader.h"
#include "users/StaffAccounts.h"

#include <fstream>
#include <iterator>

namespace localserver::test {
namespace {

// The service as it runs: room for import files of 25 MB.
class ImportFiles : public RecordTest
{
protected:
    ServerOptions options() const override
    {
        // Starts from the base fixture's options, so that only the body limit differs from the
        // other record tests.
        ServerOptions o = RecordTest::options();
        // 32 MiB is 33,554,432 bytes. The limit counts the whole request, so it must hold the
        // largest import file and the multipart text around it; with a smaller one the oversized
        // upload below could be turned away before the import's own size check sees it.
        o.maxBodyBytes = 32u * 1024 * 1024;
        return o;
    }
};

// Reads a fixture whole, in binary mode, because a workbook is a zip archive and a translated line
// end would spoil it; the CSV fixtures also keep their own line ends this way. A file that cannot
// be opened gives an empty string and no error here, so a wrong name first shows as a failed
// parse.
std::string test_importfilesFixture(const std::string &name)
{
    std::ifstream in(std::string(FERROW_IMPORT_FIXTURES) + "/" + name, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

// Builds the form the parse routes take: the file under "file" and, for kinds with a layout per
// provider, the provider's name beside it.
httplib::MultipartFormDataItems test_importfilesUpload(
    const std::string &bytes, const std::string &fileName, const std::string &provider = {})
{
    // The members stand in httplib's order: field name, content, file name, content type. The
    // content type is the same for workbooks and CSV files, so it tells the service nothing of the
    // format.
    httplib::MultipartFormDataItems items { { "file", bytes, fileName, "application/octet-stream" } };
    // The provider is a plain form field, so its file name and content type stay empty. Without a
    // provider the field is left out altogether, not sent empty.
    if (!provider.empty())
        items.push_back({ "provider", provider, "", "" });
    return items;
}

// Calls the CSV reader without the service. The input mixes CRLF and LF line ends and has a line
// break inside quotes, which must stay in its cell and not end the row.
TEST(ImportReaders, CsvCellsKeepQuotedCommasQuotesAndLineBreaks)
{
    const auto rows = CsvReader::read("a,\"b, c\",\"say \"\"hi\"\"\"\r\n\r\n\"two\nlines\",,x\n");
    // Two rows and not three or four: the blank line between them and the line end after the last
    // row make no row of their own. The empty cell of the second row is kept, or "x" would move
    // one column to the left.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (CsvReader::Row { "a", "b, c", "say \"hi\"" }));
    EXPECT_EQ(rows[1], (CsvReader::Row { "two\nlines", "", "x" }));
    // Windows-1252 where the bytes are no UTF-8; the mark of UTF-8 dropped.
    EXPECT_EQ(CsvReader::toUtf8("Caf\xe9 \x96 1"), "Caf\xc3\xa9 \xe2\x80\x93 1");
    // The literal is split after the mark because a hex escape takes every hex digit that follows:
    // in one piece, "\xbf" would swallow the "Caf" as well, C, a and f all being hex digits.
    EXPECT_EQ(CsvReader::toUtf8("\xef\xbb\xbf"
                                "Caf\xc3\xa9"),
        "Caf\xc3\xa9");
}

// Serial days are how a workbook stores dates. In the 1900 system day 1 is 1 January 1900, in the
// 1904 system day 0 is 1 January 1904, so the same number means days 1462 apart and the reader
// must be told which system the workbook uses.
TEST(ImportReaders, SerialDaysCountFrom1900Or1904)
{
    EXPECT_EQ(XlsxReader::serialDate(1, false), "1900-01-01");
    EXPECT_EQ(XlsxReader::serialDate(59, false), "1900-02-28");
    // Day 59 is 28 February and day 61 is 1 March: the 1900 system counts a 29 February 1900 that
    // the calendar does not have, as day 60. Without allowing for it, each date from March 1900 on
    // would be a day off.
    EXPECT_EQ(XlsxReader::serialDate(61, false), "1900-03-01");
    EXPECT_EQ(XlsxReader::serialDate(45000, false), "2023-03-15");
    // The fraction is the part of the day gone by: 0.75 of 24 hours is 18:00. A whole number, as
    // on the line before, gives the date alone with no time.
    EXPECT_EQ(XlsxReader::serialDate(45000.75, false), "2023-03-15 18:00:00");
    EXPECT_EQ(XlsxReader::serialDate(0, true), "1904-01-01");
    // 43100 + 1462 = 44562, which is the same day, 1 January 2022, in the 1900 system.
    EXPECT_EQ(XlsxReader::serialDate(43100, true), "2022-01-01");
}

// Follows fixtures from the upload to the JSON rows. The parse types what it can read and passes
// on the rest as text, so that one odd cell does not cost the user the file.
TEST_F(ImportFiles, WorkbooksAndCsvFilesParseByTheirKindsLayout)
{
    const Reply drivers = sendForm("POST", "drivers/parse",
        test_importfilesUpload(test_importfilesFixture("drivers-messy.xlsx"), "drivers-messy.xlsx"));
    ASSERT_EQ(drivers.status, 200) << drivers.body;
    // Asserted, not expected, since the lines below index the rows up to the third.
    ASSERT_EQ(drivers.json.size(), 3u) << drivers.body;
    // Cells as the file holds them (the client cleans them); columns the
    // layout lacks are left out, and so are empty cells.
    EXPECT_EQ(drivers.json[0]["firstName"], "  nora   jean ");
    EXPECT_EQ(drivers.json[0]["hireDate"], "2024-01-01");
    EXPECT_EQ(drivers.json[1]["payToId"], 7);
    EXPECT_EQ(drivers.json[0]["active"], true);
    EXPECT_FALSE(drivers.json[0].contains("Unknown Column"));
    // The second driver has a payToId and the first does not: an empty cell leaves its key out of
    // the row, so a reader of the rows must not count on every column being there.
    EXPECT_FALSE(drivers.json[0].contains("payToId"));
    EXPECT_EQ(drivers.json[2]["active"], false);

    const Reply trucks = sendForm("POST", "trucks/parse",
        test_importfilesUpload(test_importfilesFixture("trucks.xlsx"), "trucks.xlsx"));
    ASSERT_EQ(trucks.status, 200) << trucks.body;
    EXPECT_EQ(trucks.json[0]["purchaseDate"], "2023-03-15");
    EXPECT_EQ(trucks.json[0]["locationDate"], "2023-03-15 18:00:00");
    EXPECT_EQ(trucks.json[0]["mpG"], 6.5);
    // A decimal comma is not read as a number: "6,5" comes back as the text of its cell, where 6.5
    // above comes back as a number.
    EXPECT_EQ(trucks.json[1]["mpG"], "6,5");

    // Inline strings, dates counted from 1904.
    const Reply trailers = sendForm("POST", "trailers/parse",
        test_importfilesUpload(test_importfilesFixture("trailers.xlsx"), "trailers.xlsx"));
    ASSERT_EQ(trailers.status, 200) << trailers.body;
    EXPECT_EQ(trailers.json[0]["make"], "  utility   3000r ");
    EXPECT_EQ(trailers.json[0]["purchaseDate"], "2022-01-01");
    // The same holds for dates: text in a date column is handed on as it is and does not fail the
    // parse.
    EXPECT_EQ(trailers.json[1]["expirationDate"], "soon");

    // Fuel card files differ by provider, so the provider sent with the file chooses the layout.
    // The three location names check quoted commas, doubled quotes and line breaks through the
    // whole route.
    const Reply efs = sendForm("POST", "fuel-card-transactions/parse",
        test_importfilesUpload(
            test_importfilesFixture("efs-transactions.csv"), "efs-transactions.csv", "EfsIMAP"));
    ASSERT_EQ(efs.status, 200) << efs.body;
    ASSERT_EQ(efs.json.size(), 3u) << efs.body;
    EXPECT_EQ(efs.json[0]["cardNumber"], "7083-0500-1001");
    EXPECT_EQ(efs.json[0]["locationName"], "Harbor Fuel, Exit 12");
    EXPECT_EQ(efs.json[1]["locationName"], "The \"Big\" Stop");
    EXPECT_EQ(efs.json[2]["locationName"], "Lakeside\nTravel Center");
    EXPECT_EQ(efs.json[0]["amount"], 469.83);

    const Reply old = sendForm("POST", "fuel-card-transactions/parse",
        test_importfilesUpload(test_importfilesFixture("efs-transactions-cp1252.csv"), "old.csv", "EfsIMAP"));
    ASSERT_EQ(old.status, 200) << old.body;
    // The bytes expected here are UTF-8, so the text was converted before it was put into JSON,
    // which must be UTF-8.
    EXPECT_EQ(old.json[0]["locationName"], "Caf\xc3\xa9 Fuel \xe2\x80\x93 Rt 9");
    EXPECT_EQ(old.json[0]["transactionDate"], "2026-12-02");

    // A provider without a file layout is refused; LOVEs' own file reads by its layout.
    EXPECT_EQ(sendForm("POST", "fuel-card-transactions/parse",
                  test_importfilesUpload(test_importfilesFixture("efs-transactions.csv"), "x.csv", "Relay"))
                  .status,
        400);
    const Reply loves = sendForm("POST", "fuel-card-transactions/parse",
        test_importfilesUpload(test_importfilesFixture("loves-transactions.csv"), "loves.csv", "LOVEs"));
    ASSERT_EQ(loves.status, 200) << loves.body;
    ASSERT_EQ(loves.json.size(), 5u) << loves.body;
    EXPECT_EQ(loves.json[0]["transactionDate"], "2026-12-02 06:40:00");
    EXPECT_EQ(loves.json[0]["truckStop"], "Love's #412, Exit 374");
    EXPECT_EQ(loves.json[1]["transactionDate"], "2026-12-01");
    EXPECT_FALSE(loves.json[2].contains("totalAmountDue"));
}

// Tells two refusals apart: a file whose content the import will not read answers 422, a file over
// the size limit 413.
TEST_F(ImportFiles, FilesThatCannotBeReadSafelyAreRefused)
{
    for (const char *name : { "zip-bomb.xlsx", "entity-bomb.xlsx", "renamed-pdf.xlsx" }) {
        const Reply reply = sendForm("POST", "company-document-types/parse",
            test_importfilesUpload(test_importfilesFixture(name), name));
        EXPECT_EQ(reply.status, 422) << name << ' ' << reply.body;
        // The refusal must carry a message, since a bare status would leave the user without a
        // reason.
        EXPECT_FALSE(reply.json.value("message", "").empty()) << name << ' ' << reply.body;
    }
    // One byte past the limit, under a CSV name, so that size alone is enough to refuse it.
    const Reply large = sendForm("POST", "drivers/parse",
        test_importfilesUpload(std::string(ImportRoutes::maxFileBytes + 1, 'a'), "large.csv"));
    EXPECT_EQ(large.status, 413) << large.body;
    // A CSV whose headers are none of the layout's says so.
    const Reply strange
        = sendForm("POST", "carriers/parse", test_importfilesUpload("Foo,Bar\n1,2\n", "strange.csv"));
    EXPECT_EQ(strange.status, 422) << strange.body;
}

// Ties the template to the parse: the workbook that parse-template answers goes straight back as
// an upload. A column renamed on one side only would lose its cell here.
TEST_F(ImportFiles, AFilledTemplateParsesBack)
{
    for (const char *kind :
        { "drivers", "trucks", "trailers", "carriers", "company-document-types", "driver-document-types" }) {
        const Reply sample = get(std::string(kind) + "/parse-template");
        ASSERT_EQ(sample.status, 200) << kind;
        const Reply parsed = sendForm(
            "POST", std::string(kind) + "/parse", test_importfilesUpload(sample.body, "template.xlsx"));
        ASSERT_EQ(parsed.status, 200) << kind << ' ' << parsed.body;
        // The template holds its headers and one sample row, so exactly one row comes back.
        ASSERT_EQ(parsed.json.size(), 1u) << kind << ' ' << parsed.body;
        EXPECT_FALSE(parsed.json[0].empty()) << kind;
    }
    // Looks at the values as well, since the loop above only asks that the row is not empty. Dates
    // return as year-month-day text and the pay value as a number.
    const Reply drivers = sendForm(
        "POST", "drivers/parse", test_importfilesUpload(get("drivers/parse-template").body, "t.xlsx"));
    EXPECT_EQ(drivers.json[0]["firstName"], "Maria");
    EXPECT_EQ(drivers.json[0]["birthDate"], "1985-04-12");
    EXPECT_EQ(drivers.json[0]["hireDate"], "2024-01-08");
    // The demo's drivers live in the "USA", and so does the sample.
    EXPECT_EQ(drivers.json[0]["country"], "USA");
    EXPECT_EQ(drivers.json[0]["payValue"], 0.55);
}

// The parse routes have a second form: a JSON body with a providerId, in place of a file, lists
// the drivers or trucks of that ELD account.
TEST_F(ImportFiles, AnEldAccountListsItsDriversAndTrucks)
{
    const auto account = get("eld-providers/list", { { "search", R"({"name":{"$eq":"Demo ELD"}})" } }).json;
    ASSERT_EQ(account["items"].size(), 1u) << account.dump();
    // The id is looked up by the account's name, so the test does not depend on the order in which
    // the demo's records were stored.
    const std::int64_t demoEld = account["items"][0]["id"];
    const Reply drivers = send("POST", "drivers/parse", { { "providerId", demoEld } });
    ASSERT_EQ(drivers.status, 200) << drivers.body;
    ASSERT_EQ(drivers.json.size(), 4u);
    EXPECT_EQ(drivers.json[0]["lastName"], "Lopez");
    // Each listed driver carries the pair of its id at the provider and the account it belongs to.
    // The save below takes the same pair back to link the record.
    EXPECT_EQ(drivers.json[0]["eld"], (nlohmann::json { { "eldId", 5001 }, { "providerId", demoEld } }));
    const Reply trucks = send("POST", "trucks/parse", { { "providerId", demoEld } });
    ASSERT_EQ(trucks.status, 200) << trucks.body;
    EXPECT_EQ(trucks.json.size(), 5u);

    const auto old = get("eld-providers/list", { { "search", R"({"name":{"$eq":"Old logs"}})" } }).json;
    ASSERT_EQ(old["items"].size(), 1u);
    const Reply off = send("POST", "drivers/parse", { { "providerId", old["items"][0]["id"] } });
    // The company does have this account, but its drivers cannot be listed: that is a 409 with a
    // message, while an id that is no account of the company's is a 404.
    EXPECT_EQ(off.status, 409) << off.body;
    EXPECT_FALSE(off.json.value("message", "").empty());
    // An account the company does not have.
    EXPECT_EQ(send("POST", "drivers/parse", { { "providerId", 999999 } }).status, 404);
}

// Rows of one save stand or fall alone: the request answers 200 and counts each row under one
// outcome, so a refused row does not undo those stored before it.
TEST_F(ImportFiles, TheImportSaveCountsWhatItInsertsUpdatesSkipsAndRefuses)
{
    const nlohmann::json drivers = nlohmann::json::array({
        { { "firstName", "NORA" }, { "lastName", "QUENNELL" }, { "licenseNumber", "OR-445-118" },
            { "payMethod", "1" }, { "fuelCardDeducted", "0" }, { "deductTolls", "1" },
            { "eld", { { "eldId", nullptr }, { "providerId", nullptr } } }, { "type", "Company" } },
        // The same driver again: skipped.
        { { "firstName", "Nora" }, { "lastName", "Quennell" }, { "licenseNumber", "or-445-118" } },
        // No last name: the drivers' rules refuse it.
        { { "firstName", "ALONE" }, { "lastName", "" } },
    });
    const Reply saved = send("POST", "drivers/bulk", drivers);
    ASSERT_EQ(saved.status, 200) << saved.body;
    EXPECT_EQ(saved.json["insertedCount"], 1);
    // The second row's names and license number differ from the first's only in the case of their
    // letters, so the match ignores case. It also has to see a row stored earlier in the same
    // request, not only the drivers there before it.
    EXPECT_EQ(saved.json["skippedCount"], 1);
    EXPECT_EQ(saved.json["errorCount"], 1);
    EXPECT_EQ(saved.json["updatedCount"], 0);
    EXPECT_EQ(saved.json["skippedMessages"].size(), 1u);
    EXPECT_NE(saved.json["errorMessages"][0].get<std::string>().find("last name"), std::string::npos);
    const auto stored = get("drivers/list", { { "search", R"({"lastName":{"$eq":"QUENNELL"}})" } }).json;
    ASSERT_EQ(stored["items"].size(), 1u);
    const Reply nora = get("drivers/" + stored["items"][0]["id"].dump());
    // An import may send a choice as a number in text, and the save stores the choice's name: "1"
    // becomes "Miles" for the pay method and "Driver" for the tolls, so the same number means
    // something else in each field.
    EXPECT_EQ(nora.json["payMethod"], "Miles");
    EXPECT_EQ(nora.json["deductTolls"], "Driver");

    // Trucks update by unit number; a provider's records link to it.
    const auto account = get("eld-providers/list", { { "search", R"({"name":{"$eq":"Demo ELD"}})" } }).json;
    const std::int64_t demoEld = account["items"][0]["id"];
    // Unit 104 is already among the demo's trucks and is updated; E-777 is new and is inserted.
    // Both come in one request, and only the row with an "eld" pair is checked for a link.
    const Reply trucks = send("POST", "trucks/bulk?providerId=" + std::to_string(demoEld),
        nlohmann::json::array({ { { "unitNumber", "104" }, { "make", "KENWORTH" },
                                    { "eld", { { "eldId", "eld-104" }, { "providerId", demoEld } } } },
            { { "unitNumber", "E-777" }, { "year", "2023" } } }));
    ASSERT_EQ(trucks.status, 200) << trucks.body;
    EXPECT_EQ(trucks.json["updatedCount"], 1);
    EXPECT_EQ(trucks.json["insertedCount"], 1);
    const auto truck104 = get("trucks/list", { { "search", R"({"unitNumber":{"$eq":"104"}})" } }).json;
    ASSERT_EQ(truck104["items"].size(), 1u);
    // The list only finds the truck; the link is read from the record itself.
    const Reply linked = get("trucks/" + truck104["items"][0]["id"].dump());
    EXPECT_EQ(linked.json["make"], "KENWORTH");
    EXPECT_EQ(linked.json["eldLinkId"], "eld-104");
    EXPECT_EQ(linked.json["eldLinkProviderId"], demoEld);

    // Maria Lopez is linked to the account's driver 5001: updated, not doubled.
    const Reply maria = send("POST", "drivers/bulk?providerId=" + std::to_string(demoEld),
        nlohmann::json::array({ { { "firstName", "MARIA" }, { "lastName", "LOPEZ" },
            { "eld", { { "eldId", 5001 }, { "providerId", demoEld } } } } }));
    EXPECT_EQ(maria.json["updatedCount"], 1) << maria.body;

    // An empty save is no error: it answers with a count of zero.
    EXPECT_EQ(send("POST", "carriers/bulk", nlohmann::json::array()).json["insertedCount"], 0);
    // 1001 rows are refused as too many, whatever they hold. The round brackets matter: they make
    // a vector of 1001 equal rows, where braces would make a list of two elements, the number and
    // the row.
    EXPECT_EQ(
        send("POST", "carriers/bulk", nlohmann::json(std::vector<nlohmann::json>(1001, { { "name", "X" } })))
            .status,
        413);
}

// Sends the same rows twice, as a user does who imports a file again.
TEST_F(ImportFiles, FuelCardTransactionsAreTaggedAndNotImportedTwice)
{
    const nlohmann::json rows = nlohmann::json::array({ { { "cardNumber", "7083-0500-1001" },
        { "transactionDate", "2026-11-28" }, { "invoice", "880101" }, { "amount", 469.83 },
        { "unitPrice", 3.899 }, { "driverName", "MARIA LOPEZ" }, { "retailAmount", 493.93 } } });
    const Reply first = send("POST", "fuel-card-transactions/bulk?provider=EfsIMAP", rows);
    ASSERT_EQ(first.status, 200) << first.body;
    EXPECT_EQ(first.json["insertedCount"], 1) << first.body;
    const Reply again = send("POST", "fuel-card-transactions/bulk?provider=EfsIMAP", rows);
    // The second save reports the row as skipped and not as an error, and the list must then still
    // hold one purchase.
    EXPECT_EQ(again.json["skippedCount"], 1) << again.body;
    const auto stored
        = get("fuel-card-transactions/list", { { "search", R"({"invoice":{"$eq":"880101"}})" } }).json;
    ASSERT_EQ(stored["items"].size(), 1u) << stored.dump();
    const Reply one = get("fuel-card-transactions/" + stored["items"][0]["id"].dump());
    // The row names no provider: the tag comes from the query. The file's unitPrice is kept as
    // yourUnitPrice.
    EXPECT_EQ(one.json["provider"], "EfsIMAP");
    EXPECT_EQ(one.json["yourUnitPrice"], 3.899);
}

// A purchase is the same when its card, invoice and amount are on the same
// company day: 17:30 and 18:30 in Chicago on 28 November are one day there,
// although 18:30 is already the 29th in UTC. The skipped row names that day.
TEST_F(ImportFiles, APurchaseIsTheSameOnOneCompanyDay)
{
    // The two rows differ in their time alone, so the day is all that can decide whether they are
    // one purchase. The time has no zone and is read on the company's clock.
    const auto row = [](const char *at) {
        return nlohmann::json { { "cardNumber", "7083-0500-1077" }, { "transactionDate", at },
            { "invoice", "880177" }, { "amount", 212.40 }, { "unitPrice", 3.899 } };
    };
    const Reply first = send("POST", "fuel-card-transactions/bulk?provider=EfsIMAP",
        nlohmann::json::array({ row("2026-11-28 17:30:00") }));
    ASSERT_EQ(first.status, 200) << first.body;
    EXPECT_EQ(first.json["insertedCount"], 1) << first.body;
    const Reply later = send("POST", "fuel-card-transactions/bulk?provider=EfsIMAP",
        nlohmann::json::array({ row("2026-11-28 18:30:00") }));
    ASSERT_EQ(later.status, 200) << later.body;
    // Compared by UTC day the two would be different purchases, 23:30 on the 28th and 00:30 on the
    // 29th, and this row would be inserted.
    EXPECT_EQ(later.json["skippedCount"], 1) << later.body;
    EXPECT_NE(later.json["skippedMessages"].dump().find("on 2026-11-28"), std::string::npos) << later.body;
    const auto stored
        = get("fuel-card-transactions/list", { { "search", R"({"invoice":{"$eq":"880177"}})" } }).json;
    EXPECT_EQ(stored["items"].size(), 1u) << stored.dump();
}

// The list shows an imported purchase as its record does: the total paid
// (EFS's Amt is already discounted: it and the fee), fuel for diesel, the driver the file names (the demo's
// Maria Lopez) with her own name.
TEST_F(ImportFiles, AnImportedPurchaseListsAsItsRecord)
{
    const nlohmann::json rows
        = nlohmann::json::array({ { { "cardNumber", "7083-0599-0001" }, { "transactionDate", "2026-11-28" },
            { "invoice", "880901" }, { "item", "ULSD" }, { "quantity", 120.5 }, { "amount", 469.83 },
            { "discount", 24.10 }, { "fees", 1.50 }, { "driverName", "MARIA LOPEZ" } } });
    const Reply saved = send("POST", "fuel-card-transactions/bulk?provider=EfsIMAP", rows);
    ASSERT_EQ(saved.status, 200) << saved.body;
    const auto listed = get("fuel-card-transactions/list",
        { { "fields", "id,total,type,driverName" }, { "search", R"({"invoice":{"$eq":"880901"}})" } })
                            .json;
    ASSERT_EQ(listed["items"].size(), 1u) << listed.dump();
    const auto &item = listed["items"][0];
    // 469.83 + 1.50 = 471.33. The discount of 24.10 must not be taken off again. The sum is made
    // in floating point, so it is compared with EXPECT_DOUBLE_EQ, which allows for the last bits.
    EXPECT_DOUBLE_EQ(item["total"].get<double>(), 471.33);
    EXPECT_EQ(item["type"], "Fuel");
    EXPECT_EQ(item["driverName"], "Maria Lopez");
    const Reply one = get("fuel-card-transactions/" + item["id"].dump());
    // The name in capitals was matched to the driver's record, so the purchase holds that driver's
    // id and not just a text.
    EXPECT_EQ(one.json["driverId"],
        get("drivers/list", { { "fields", "id" }, { "search", R"({"lastName":{"$eq":"Lopez"}})" } })
            .json["items"][0]["id"]);
}

// A TCS row's Amount is what was paid, its products less the discount with
// the fee: the purchase keeps it to the cent as its total, takes its item,
// type, quantity and price per gallon from its largest product, and its
// provider's record answers with a number of its own (the file gives none).
TEST_F(ImportFiles, TcsPurchasesKeepTheFilesAmount)
{
    // One file row and what its purchase must hold: card and row go in, the other members are
    // expected back. The card is different in each case, because the stored purchase is found by
    // it.
    struct Case
    {
        const char *card;
        nlohmann::json row;
        double total;
        // The amount is worked back from the file's total, as total + discount - fee: 462.76 +
        // 11.24 - 0 = 474.00 in the first case. In the second, 143.95 + 0.31 - 1.25 = 143.01,
        // although its parts add up to 142.70: the file's Amount leads, not the sum of the parts.
        double amount;
        // Item and type follow the part with the most money, not the most gallons or the first
        // place: in the oil case both parts have a quantity of 2, and 17.00 beats 8.00.
        const char *item;
        const char *type;
        double quantity;
        // Where the file gives no price per gallon it is the part's amount by its quantity, 17.00
        // / 2 = 8.5 for the oil. Cash has a quantity of 0 and so a price of 0, with no division.
        double price;
    };
    const Case cases[] = {
        { "7083-0599-0101",
            { { "fuelAmount", 455.10 }, { "fuelQuantity", 112.4 }, { "fuelPpg", 4.049 },
                { "defAmount", 18.90 }, { "defQuantity", 5 }, { "defPpg", 3.78 }, { "discount", 11.24 },
                { "fee", 0 }, { "amount", 462.76 } },
            462.76, 474.00, "ULSD", "Fuel", 112.4, 4.049 },
        // The reefer fuel is the largest part: its 22 gallons at 4.10, not
        // the diesel's 3.125 at 4.00 the file lists first.
        { "7083-0599-0102",
            { { "fuelAmount", 12.5 }, { "fuelQuantity", 3.125 }, { "fuelPpg", 4.00 },
                { "reeferAmount", 90.20 }, { "reeferQuantity", 22 }, { "reeferPpg", 4.10 }, { "cash", 40.00 },
                { "discount", 0.31 }, { "fee", 1.25 }, { "amount", 143.95 } },
            143.95, 143.01, "RFR", "Reefer", 22, 4.10 },
        { "7083-0599-0103", { { "cash", 25.00 }, { "amount", 25.00 } }, 25.00, 25.00, "CADV", "CashAdvance",
            0, 0 },
        { "7083-0599-0104",
            { { "gasAmount", 60.00 }, { "gasQuantity", 16 }, { "gasPpg", 3.75 }, { "fee", 2.00 },
                { "amount", 62.00 } },
            62.00, 60.00, "UNRG", "Fuel", 16, 3.75 },
        { "7083-0599-0105",
            { { "oilAmount", 17.00 }, { "oilQuantity", 2 }, { "defAmount", 8.00 }, { "defQuantity", 2 },
                { "defPpg", 4.00 }, { "amount", 25.00 } },
            25.00, 25.00, "OIL", "NonFuel", 2, 8.5 },
        // Cash has no gallons: the diesel's are not its.
        { "7083-0599-0106",
            { { "fuelAmount", 4.0 }, { "fuelQuantity", 1 }, { "fuelPpg", 4.0 }, { "cash", 25.00 },
                { "amount", 29.00 } },
            29.00, 29.00, "CADV", "CashAdvance", 0, 0 },
    };
    nlohmann::json rows = nlohmann::json::array();
    for (const Case &c : cases) {
        // A copy, since the cases are const and still needed for the checks after the save.
        nlohmann::json row = c.row;
        row["cardNumber"] = c.card;
        row["transactionDate"] = "2026-05-01 09:12:00";
        rows.push_back(row);
    }
    const Reply saved = send("POST", "fuel-card-transactions/bulk?provider=TcsIMAP", rows);
    ASSERT_EQ(saved.status, 200) << saved.body;
    // All rows share one time and have no invoice, so their cards are what keeps them apart as
    // purchases.
    EXPECT_EQ(saved.json["insertedCount"], std::size(cases)) << saved.body;
    for (const Case &c : cases) {
        const auto listed = get("fuel-card-transactions/list",
            { { "fields", "id" }, { "search", std::string(R"({"cardNumber":{"$eq":")") + c.card + "\"}}" } })
                                .json;
        ASSERT_EQ(listed["items"].size(), 1u) << c.card << listed.dump();
        // The provider's own record is asked for with extraData, for the checks of
        // originalTransaction below.
        const Reply one
            = get("fuel-card-transactions/" + listed["items"][0]["id"].dump(), { { "extraData", "true" } });
        EXPECT_DOUBLE_EQ(one.json["total"].get<double>(), c.total) << c.card;
        EXPECT_DOUBLE_EQ(one.json["amount"].get<double>(), c.amount) << c.card;
        EXPECT_EQ(one.json["item"], c.item) << c.card;
        EXPECT_EQ(one.json["type"], c.type) << c.card;
        EXPECT_DOUBLE_EQ(one.json["quantity"].get<double>(), c.quantity) << c.card;
        EXPECT_DOUBLE_EQ(one.json["yourUnitPrice"].get<double>(), c.price) << c.card;
        const auto &original = one.json["extraData"]["originalTransaction"];
        EXPECT_EQ(original["id"], one.json["fuelCardTransactionId"]) << c.card;
        // The provider's record keeps the file's Amount, which is the purchase's total. The
        // purchase's own amount, before discount and fee, is a different number: 462.76 here
        // against 474.00 in the first case.
        EXPECT_DOUBLE_EQ(original["amount"].get<double>(), c.total) << c.card;
    }
}

// EFS's Amt and Love's Total Amount Due already hold the discount taken off:
// a purchase pays what the file says was paid, and its amount is what the
// products cost before the discount.
TEST_F(ImportFiles, EfsAndLovesPurchasesPayTheFilesAmount)
{
    struct Case
    {
        const char *provider;
        const char *card;
        nlohmann::json row;
        // The providers treat the fee differently. EFS's comes on top of its Amt, 29.99 + 2.25 =
        // 32.24, while Love's is already within Total Amount Due, so 101.50 stays 101.50.
        double total;
        // What the products cost before the discount. For EFS it is Amt + discount, 29.99 + 2.00 =
        // 31.99; for Love's the fee has to come out too, 101.50 + 3.00 - 1.50 = 103.00.
        double amount;
    };
    const Case cases[] = {
        { "EfsIMAP", "7083-0599-0201",
            { { "amount", 469.83 }, { "discount", 24.10 }, { "fees", 1.50 }, { "retailAmount", 493.93 } },
            471.33, 493.93 },
        // Without a retail amount, the discount is added back to Amt.
        { "EfsIMAP", "7083-0599-0202", { { "amount", 29.99 }, { "discount", 2.00 }, { "fees", 2.25 } }, 32.24,
            31.99 },
        { "LOVEs", "7083-0599-0203",
            { { "totalAmountDue", 468.20 }, { "discount", 12.40 }, { "fee", 0 },
                { "dieselGrossCost", 480.60 } },
            468.20, 480.60 },
        { "LOVEs", "7083-0599-0204", { { "totalAmountDue", 101.50 }, { "discount", 3.00 }, { "fee", 1.50 } },
            101.50, 103.00 },
    };
    // One request for each case, since the provider stands in the query and holds for all rows of
    // a save.
    for (const Case &c : cases) {
        nlohmann::json row = c.row;
        row["cardNumber"] = c.card;
        row["transactionDate"] = "2026-05-02 10:00:00";
        const Reply saved = send("POST", std::string("fuel-card-transactions/bulk?provider=") + c.provider,
            nlohmann::json::array({ row }));
        ASSERT_EQ(saved.status, 200) << c.card << saved.body;
        const auto listed = get("fuel-card-transactions/list",
            { { "fields", "id,total,amount" },
                { "search", std::string(R"({"cardNumber":{"$eq":")") + c.card + "\"}}" } })
                                .json;
        ASSERT_EQ(listed["items"].size(), 1u) << c.card << listed.dump();
        EXPECT_DOUBLE_EQ(listed["items"][0]["total"].get<double>(), c.total) << c.card;
        EXPECT_DOUBLE_EQ(listed["items"][0]["amount"].get<double>(), c.amount) << c.card;
    }
}

// Checks the gates of the two steps apart: the template and the parse ask for the import right of
// the kind, the save for the rights of its bulk write.
TEST_F(ImportFiles, ParseNeedsTheImportRightSaveTheKindsRights)
{
    const Credentials safety = client().signIn("safety@northwind.example.com");
    const std::string rights = demoRightsHex(2);
    int refused = 0;
    for (const auto &[kind, right] :
        std::vector<std::pair<std::string, int>> { { "drivers", 241 }, { "trucks", 246 }, { "trailers", 245 },
            { "carriers", 105 }, { "fuel-card-transactions", 84 } }) {
        // A kind whose import right the account holds cannot show a refusal, so it is passed over.
        if (StaffAccounts::hasRight(rights, right))
            continue;
        ++refused;
        // The import dialog: its template and its parse.
        EXPECT_EQ(client().get(kind + "/parse-template", TestClient::bearer(safety)).status, 403) << kind;
        if (kind != "customers") { // a JSON body there is the registry's MC lookup
            EXPECT_EQ(client().send("POST", kind + "/parse", "[]", TestClient::bearer(safety)).status, 403)
                << kind;
        }
        // The save is the kind's bulk write, which asks the kind's rights in
        // each of its forms: the query chooses the answer, not the gate.
        const int save = client().send("POST", kind + "/bulk", "[]", TestClient::bearer(safety)).status;
        // The two forms are compared with each other and not with a fixed status, because the
        // account may hold a kind's write rights without its import right. The empty array keeps
        // the request from storing anything where the write is allowed.
        EXPECT_EQ(
            client().send("POST", kind + "/bulk?answer=records", "[]", TestClient::bearer(safety)).status,
            save)
            << kind;
    }
    // Without this the test would pass with nothing checked, should the account's rights ever grow
    // to cover all the kinds listed.
    EXPECT_GT(refused, 0);
}

} // namespace
} // namespace localserver::test
