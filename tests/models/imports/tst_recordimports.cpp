/*
 * Runs each import model as a user would: load a workbook or an account, look at the preview rows,
 * tick some, save, then compare three things, namely the outcome text, the bulk request the local
 * service logged and the records it now lists. One session with its service is started for the
 * whole run, while faults and the request log are cleared before each test. Stored records are not
 * cleared between tests, so what one test saves is still there for the next. Functions ending in
 * _data supply the rows for the test of the same name. The small helpers at the top turn timeouts
 * and missing requests into values that a comparison can report.
 */
#include "ImportTestSteps.h"
#include "catalogue/ImportFactory.h"
#include "common/SessionFixture.h"
#include "models/imports/DriversEldModel.h"
#include "models/imports/ImportCustomersModel.h"
#include "models/imports/ImportLocationsModel.h"
#include "models/imports/TrucksEldModel.h"
#include "models/imports/VendorsModel.h"
#include "models/tables/ColumnsModel.h"
#include "models/tables/TableModel.h"
#include "tools/http/HttpRequest.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

using ImportTestSteps::cell;
using ImportTestSteps::fixture;
using ImportTestSteps::load;
using ImportTestSteps::save;

} // namespace

// The customer, location and vendor workbooks and the drivers and trucks of
// an ELD account, from the file (or account) to the records the service
// keeps, against the local service and the fixtures of tests/fixtures/imports.
class TestRecordImports : public QObject
{
    Q_OBJECT

private:
    // Created in initTestCase and shared by all tests; server() dereferences it, so nothing may
    // call server() before that. It is destroyed with the test object.
    std::unique_ptr<SessionFixture> session;
    LocalServer &server() { return session->server(); }

    // Loads an ELD account's list and waits until processing ends: "" or the error.
    static QString loadAccount(ImportTableModel &model, uint account)
    {
        // The spy is attached before the load starts, so an error emitted during the call itself
        // is caught too.
        QSignalSpy failed(&model, &ImportModel::error);
        model.loadFromProvider(account);
        // A timeout gives its own text, since an empty string here would read as a successful
        // load.
        if (!QTest::qWaitFor([&] { return !model.processing(); }, 15000))
            return QStringLiteral("no outcome");
        // Takes the first argument of the first error emitted; later errors of the same load would
        // not show up here.
        return failed.isEmpty() ? QString() : failed.first().first().toString();
    }
    // Reads one column from top to bottom in the table's current order, so a single list
    // comparison checks the values, the sorting and the row count together. These are the stored
    // values turned to text, not the formatted ones that shown() gives.
    static QStringList columnOf(const ImportTableModel &model, int column)
    {
        QStringList out;
        for (const auto &row : model.tableModel()->rows())
            out.append(row.value(column).toString());
        return out;
    }
    // Passes the stored cell through the column's formatting. Paired with cell(), it tells what is
    // kept and sent from what is displayed: a customer's active cell holds false and is shown as
    // "No".
    static QString shown(const ImportTableModel &model, int row, int column)
    {
        return model.tableModel()->formatData(column, cell(model, row, column)).toString();
    }
    // Gives the newest logged bulk request for a resource, with its "body" and "params". With
    // nothing logged it returns an empty map, so a check on the body's size fails as a plain
    // mismatch. After a second save in the same test it describes the second request.
    QVariantMap lastBulk(const QString &path)
    {
        const QVariantList log = server().requestLog(path + QStringLiteral("/bulk"));
        return log.isEmpty() ? QVariantMap() : log.last().toMap();
    }
    // Asks the service itself what it has stored, independently of any model. The search is a JSON
    // filter: field name and value Cedar give {"name":{"$eq":"Cedar"}}. The value goes in as it
    // stands, so it must hold no double quote or backslash; the apostrophe of O'Brien is fine.
    QVariantList records(const QString &path, const QString &field, const QString &value)
    {
        HttpRequest request;
        QSignalSpy finished(&request, &HttpRequest::finished);
        // Braces, quotes and the dollar sign of the filter have to be percent-encoded to travel as
        // one query value.
        request.get(path + QStringLiteral("/list?search=")
            + QString::fromUtf8(
                QUrl::toPercentEncoding(QStringLiteral("{\"%1\":{\"$eq\":\"%2\"}}").arg(field, value))));
        // A timeout returns an empty list, the same as no match. Callers therefore compare with a
        // count of at least one, which a missing answer cannot satisfy.
        if (!finished.wait(10000))
            return {};
        const auto result = finished.first().first().value<HttpResult>();
        return result.document.object().value(QStringLiteral("items")).toArray().toVariantList();
    }
    // Looks an account's id up by name, so that no test depends on a fixed number. 0 means that no
    // such account was found.
    uint account(const char *name)
    {
        const QVariantList found
            = records(QStringLiteral("eld-providers"), QStringLiteral("name"), QLatin1String(name));
        return found.isEmpty() ? 0 : found.first().toMap().value(QStringLiteral("id")).toUInt();
    }

private Q_SLOTS:
    // Qt Test calls this once before the tests and skips them if it fails, so a service that does
    // not start is reported once with its own error.
    void initTestCase()
    {
        session = std::make_unique<SessionFixture>();
        QVERIFY2(session->start(), qPrintable(session->error()));
    }
    // Runs before each test and before each of its data rows. An armed fault left over would
    // answer the next test's request, and old log entries would upset the checks that count
    // requests or take the last one.
    void init()
    {
        server().clearFaults();
        server().clearRequestLog();
    }

    void theFactoryMakesEachImport_data()
    {
        // An empty sortedBy stands for a model that sets no sort column, as with vendors.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("sortedBy");
        QTest::newRow("customers") << "customers"
                                   << "ImportCustomersModel"
                                   << "name";
        QTest::newRow("locations") << "locations"
                                   << "ImportLocationsModel"
                                   << "name";
        QTest::newRow("vendors") << "vendors"
                                 << "VendorsModel"
                                 << "";
        QTest::newRow("ELD drivers") << "drivers_eld"
                                     << "DriversEldModel"
                                     << "firstName";
        QTest::newRow("ELD trucks") << "trucks_eld"
                                    << "TrucksEldModel"
                                    << "unitNumber";
    }
    void theFactoryMakesEachImport()
    {
        QFETCH(QString, name);
        QFETCH(QString, className);
        QFETCH(QString, sortedBy);
        // The caller owns what the factory makes, so the pointer goes straight into a unique_ptr
        // and is freed even when a check below returns early.
        std::unique_ptr<QObject> made(ImportFactory::model(name));
        QVERIFY(made);
        // Compares the object's real class, not just the base type it is returned as. A mismatch
        // ends the row here, before the cast pointer below is used.
        QCOMPARE(QString::fromLatin1(made->metaObject()->className()), className);
        auto *model = qobject_cast<ImportTableModel *>(made.get());
        QVERIFY(model->checkable());
        // A negative index means unsorted. Otherwise the index is a row of the columns model,
        // whose NameRole gives the field name; comparing names keeps the test valid if columns are
        // moved.
        const int sorted = model->tableModel()->sortColumn();
        QCOMPARE(sorted < 0
                ? QString()
                : model->tableModel()->columns()->index(sorted, 0).data(ColumnsModel::NameRole).toString(),
            sortedBy);
    }

    // A row without the name its kind needs is shown, ticked and sent like
    // any other; the service's answer names it and the other row is stored.
    void aNamelessRowIsSentAndTheServiceNamesIt_data()
    {
        // The refusal need only occur somewhere in the outcome, so for carriers and vendors the
        // field's name is enough.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("trucks") << "trucks" << "A truck needs a unit number.";
        QTest::newRow("trailers") << "trailers" << "A trailer needs a unit number.";
        QTest::newRow("carriers") << "carriers" << "name";
        QTest::newRow("customers") << "customers" << "The customer's name is required.";
        QTest::newRow("locations") << "locations" << "A location needs a name.";
        QTest::newRow("vendors") << "vendors" << "name";
    }
    void aNamelessRowIsSentAndTheServiceNamesIt()
    {
        QFETCH(QString, name);
        QFETCH(QString, refusal);
        std::unique_ptr<ImportTableModel> model(qobject_cast<ImportTableModel *>(ImportFactory::model(name)));
        QVERIFY(model);
        // Every kind reads the same workbook, which gives two rows for each of them.
        QCOMPARE(load(*model, fixture("nameless-rows.xlsx")), QString());
        TableModel *table = model->tableModel();
        QCOMPARE(table->rowCount(), 2);
        table->checkAll();
        // Both rows are in the data to save, so the model itself drops nothing for lack of a name;
        // the refusal has to come from the service.
        QCOMPARE(model->dataToSave().size(), 2);
        const QString outcome = save(*model);
        // The valid row may be stored as new or update a record that is already there, so either
        // wording passes. The outcome is the failure message, to show what was said instead.
        QVERIFY2(outcome.contains(QStringLiteral("were imported successfully.")) || outcome.contains("updated"),
            qPrintable(outcome));
        QVERIFY2(outcome.contains(QStringLiteral("1 unexpected errors:")), qPrintable(outcome));
        // The outcome is rich text, so the refusal is escaped before it is searched for. An
        // apostrophe is left alone by toHtmlEscaped, so "The customer's name is required." is
        // found unchanged.
        QVERIFY2(outcome.contains(refusal.toHtmlEscaped()), qPrintable(refusal + " in " + outcome));
        QCOMPARE(lastBulk(name).value("body").toList().size(), 2);
    }

    // Sorted by name, texts as the file holds them, "No" and "n" inactive;
    // the ticked rows go whole, and a customer Northwind has is skipped.
    void customersFromAWorkbook()
    {
        ImportCustomersModel model;
        QCOMPARE(load(model, fixture("customers.xlsx")), QString());
        QCOMPARE(model.processing(), false);
        QCOMPARE(columnOf(model, 0),
            (QStringList { "Cedar Mills", "Cedar Mills", "Harvest Grain Co", "O'Brien Hauling" }));
        // Equal names keep the file's order.
        QCOMPARE(cell(model, 0, 3), QVariant(QStringLiteral("Rockford")));
        // The two Cedar Mills rows differ by city, which is what shows that the sort is stable:
        // Rockford first, Elgin second.
        QCOMPARE(cell(model, 1, 3), QVariant(QStringLiteral("Elgin")));
        // The cell must hold a real boolean, whatever text the sheet used; the wording "No"
        // appears only in the formatted value.
        QCOMPARE(cell(model, 2, 10), QVariant(false));
        QCOMPARE(cell(model, 1, 10), QVariant(false));
        QCOMPARE(cell(model, 0, 10), QVariant(true));
        QCOMPARE(shown(model, 2, 10), QStringLiteral("No"));
        // The zip was a number in the sheet; the phone stays as the file wrote it.
        QCOMPARE(cell(model, 2, 5), QVariant(QStringLiteral("61602")));
        QCOMPARE(cell(model, 2, 7), QVariant(QStringLiteral("(309) 555-0140")));
        // Formatting happens on display only: the stored "(309) 555-0140" is shown as "+1 309 555
        // 0140" and is not rewritten.
        QCOMPARE(shown(model, 2, 7), QStringLiteral("+1 309 555 0140"));
        QCOMPARE(cell(model, 0, 8), QVariant(QString()));

        // A fresh load ticks nothing, so the user has to choose the rows before a save has
        // anything to send.
        QVERIFY(!model.valuesChecked());
        model.tableModel()->checkAll();
        // Unticks the second Cedar Mills, which leaves table rows 0, 2 and 3. Two of these are
        // stored and O'Brien Hauling is skipped.
        model.tableModel()->setChecked(1, false);
        const QString outcome = save(model);
        QVERIFY2(outcome.contains("<b>2 customers were imported successfully.</b>"), qPrintable(outcome));
        QVERIFY2(outcome.contains("1 entries were skipped"), qPrintable(outcome));
        QVERIFY2(outcome.contains("O'Brien Hauling exists already"), qPrintable(outcome));
        const QVariantList sent = lastBulk(QStringLiteral("customers")).value("body").toList();
        // Three are sent though only two are stored: the existing customer is in the request too,
        // and it is the service that skips it.
        QCOMPARE(sent.size(), 3);
        // In table order, every key, "active" a boolean.
        const QVariantMap first = sent.first().toMap();
        QCOMPARE(first.keys().size(), 12);
        // Rockford proves that the ticked Cedar Mills went out and not the one from Elgin.
        QCOMPARE(first.value("city").toString(), QStringLiteral("Rockford"));
        // Harvest Grain Co is row 2 of the table but entry 1 of the request, because the unticked
        // row leaves no gap.
        QCOMPARE(sent.at(1).toMap().value("name").toString(), QStringLiteral("Harvest Grain Co"));
        // The type is checked as well as the value, since the text "false" would also turn into
        // false through toBool.
        QCOMPARE(sent.at(1).toMap().value("active").typeId(), QMetaType::Bool);
        const QVariantList harvest = records(
            QStringLiteral("customers"), QStringLiteral("name"), QStringLiteral("Harvest Grain Co"));
        QCOMPARE(harvest.size(), 1);
        QCOMPARE(harvest.first().toMap().value("active").toBool(), false);
        // Still one record: the skipped row has not made a second O'Brien Hauling.
        QCOMPARE(
            records(QStringLiteral("customers"), QStringLiteral("name"), QStringLiteral("O'Brien Hauling"))
                .size(),
            1);

        // A CSV file is not sent: loaded at once, the preview as it was.
        QCOMPARE(load(model, QStringLiteral("/tmp/customers.CSV")), QString());
        // The four rows are those of the workbook loaded before. The single parse request in the
        // log is that workbook's as well, which shows that the CSV never reached the service; the
        // upper-case extension must be recognised for this.
        QCOMPARE(model.tableModel()->rowCount(), 4);
        QCOMPARE(server().requestLog(QStringLiteral("customers/parse")).size(), 1);
    }

    void locationsFromAWorkbook()
    {
        ImportLocationsModel model;
        QCOMPARE(load(model, fixture("locations.xlsx")), QString());
        QCOMPARE(columnOf(model, 0),
            (QStringList {
                "Ames Cold Storage", "Harbor Terminal", "Northwind Shop Yard", "Northwind Shop Yard" }));
        // An empty cell of the sheet is kept as empty text.
        QCOMPARE(cell(model, 0, 1), QVariant(QString()));
        QCOMPARE(cell(model, 1, 4), QVariant(QStringLiteral("46402")));
        model.tableModel()->checkAll();
        const QString outcome = save(model);
        // Four rows are ticked and three are stored. The outcome has to give an address, because
        // two of the rows share a name and could not be told apart by it.
        QVERIFY2(outcome.contains("<b>3 locations were imported successfully.</b>"), qPrintable(outcome));
        QVERIFY2(outcome.contains("1500 Touhy Ave"), qPrintable(outcome));
        const QVariantList sent = lastBulk(QStringLiteral("locations")).value("body").toList();
        // A row of its name only still sends all six keys.
        QCOMPARE(sent.first().toMap(),
            (QVariantMap { { "name", "Ames Cold Storage" }, { "address", "" }, { "city", "" },
                { "state", "" }, { "zip", "" }, { "country", "" } }));
        // The same name at another address is another place.
        QCOMPARE(records(QStringLiteral("locations"), QStringLiteral("name"),
                     QStringLiteral("Northwind Shop Yard"))
                     .size(),
            2);
    }

    // Cleaned and cut to the vendor's fields; what does not hold is blanked.
    void vendorsFromAWorkbook()
    {
        VendorsModel model;
        QCOMPARE(load(model, fixture("vendors.xlsx")), QString());
        QCOMPARE(model.tableModel()->rowCount(), 3);
        // No sort of its own: the file's order.
        QCOMPARE(columnOf(model, 0),
            (QStringList { "MIDWEST TIRE SERVICE", "MIDWAY TRUCK REPAIR", "LAKEVIEW FUEL SUPPLY" }));
        QCOMPARE(cell(model, 0, 2), QVariant(QStringLiteral("Driver")));
        QCOMPARE(shown(model, 0, 2), QStringLiteral("Driver"));
        // A type that does not hold is displayed as a single space, so comparing with an empty
        // string here would fail.
        QCOMPARE(shown(model, 1, 2), QStringLiteral(" "));
        // From here on the cells are compared as cleaned at load, before any save: the address is
        // in capitals, the phone number is reduced to a plus sign and digits, and the e-mail cell
        // keeps its lower case and its "Shop:" prefix.
        QCOMPARE(cell(model, 0, 3), QVariant(QStringLiteral("14 DEPOT RD")));
        QCOMPARE(cell(model, 0, 5), QVariant(QStringLiteral("TE")));
        QCOMPARE(cell(model, 0, 6), QVariant(QStringLiteral("7730123456")));
        QCOMPARE(cell(model, 0, 8), QVariant(QStringLiteral("+17135550142")));
        QCOMPARE(cell(model, 0, 9), QVariant(QStringLiteral("Shop: repairs@midwesttire.example.com")));
        QCOMPARE(cell(model, 0, 10), QVariant(QStringLiteral("MC123456")));
        QCOMPARE(cell(model, 0, 12), QVariant(false));
        QCOMPARE(cell(model, 0, 13), QVariant(QStringLiteral("123456789")));
        // Row 2 is the case of blanking: its phone and e-mail cells end up empty while the row
        // itself stays in the preview.
        QCOMPARE(cell(model, 2, 8), QVariant(QString()));
        QCOMPARE(cell(model, 2, 9), QVariant(QString()));
        QCOMPARE(cell(model, 2, 12), QVariant(true));

        model.tableModel()->checkAll();
        const QString outcome = save(model);
        // All three rows are ticked; two are stored and the third is named as existing, so one
        // known vendor does not hold up the others.
        QVERIFY2(outcome.contains("<b>2 vendors were imported successfully.</b>"), qPrintable(outcome));
        QVERIFY2(outcome.contains("The vendor MIDWAY TRUCK REPAIR exists already."), qPrintable(outcome));
        const QVariantList midwest = records(
            QStringLiteral("vendors"), QStringLiteral("name"), QStringLiteral("MIDWEST TIRE SERVICE"));
        QCOMPARE(midwest.size(), 1);
        QCOMPARE(midwest.first().toMap().value("type").toString(), QStringLiteral("Driver"));

        // Without a Type column the vendor goes without "type" and is stored
        // with the service's default.
        VendorsModel plain;
        // A separate model, so that neither the rows nor the ticks of the first workbook can reach
        // this save.
        QCOMPARE(load(plain, fixture("vendors-no-type.xlsx")), QString());
        QCOMPARE(cell(plain, 0, 2), QVariant(QString()));
        plain.tableModel()->setChecked(0, true);
        // With nothing skipped or refused the outcome is just the resource's name, without the
        // counts seen above.
        QCOMPARE(save(plain), QStringLiteral("vendors"));
        // The key must be absent, not empty: the cell holds empty text, but the stored record
        // below shows the service's own "NA".
        QVERIFY(!lastBulk(QStringLiteral("vendors")).value("body").toList().first().toMap().contains("type"));
        const QVariantList towing = records(
            QStringLiteral("vendors"), QStringLiteral("name"), QStringLiteral("QUARRY ROAD TOWING"));
        QCOMPARE(towing.size(), 1);
        QCOMPARE(towing.first().toMap().value("type").toString(), QStringLiteral("NA"));
    }

    void aFailedOrEmptyParseSaysSo_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown"); // the rich text of error(): the service's words escaped
        // In the 422 rows the service supplies the message. In the 200 rows it answers with an
        // empty list, so there the text has to come from the model itself.
        QTest::newRow("customers refused") << "customers" << 422 << "Bad sheet"
                                           << "Bad sheet";
        // The service's words end up in rich text. Angle brackets, double quotes and the ampersand
        // must arrive as entities, so that an image tag is displayed as text and not loaded as a
        // picture.
        QTest::newRow("a refusal holding markup")
            << "customers" << 422
            << "<img src=\"http://127.0.0.1:9/p.png\"> Files of the provider \"Bogus\" & more"
            << "&lt;img src=&quot;http://127.0.0.1:9/p.png&quot;&gt; Files of the provider &quot;Bogus&quot; "
               "&amp; more";
        QTest::newRow("customers empty") << "customers" << 200 << "We couldn't find any Customers to import"
                                         << "We couldn't find any Customers to import";
        QTest::newRow("locations empty") << "locations" << 200 << "We couldn't find any Locations to import"
                                         << "We couldn't find any Locations to import";
        QTest::newRow("vendors empty") << "vendors" << 200 << "We couldn't find any Vendor to import"
                                       << "We couldn't find any Vendor to import";
    }
    void aFailedOrEmptyParseSaysSo()
    {
        QFETCH(QString, name);
        QFETCH(int, status);
        QFETCH(QString, message);
        QFETCH(QString, shown);
        std::unique_ptr<QObject> made(ImportFactory::model(name));
        auto *model = qobject_cast<ImportTableModel *>(made.get());
        // Status 200 gets an empty list and no message, which is the shape of a workbook without
        // usable rows; other statuses get a map holding the message.
        const QVariant body
            = status == 200 ? QVariant(QVariantList()) : QVariant(QVariantMap { { "message", message } });
        server().armFault(name + QStringLiteral("/parse"), status, 1, { { "body", body } });
        QSignalSpy loaded(model, &ImportModel::loaded);
        // The workbook is the same for every kind, because the armed answer replaces whatever
        // parsing it would have given.
        QCOMPARE(load(*model, fixture("customers.xlsx")), shown);
        // A failed or empty parse ends in error alone: no loaded signal, processing switched off
        // again and no rows.
        QCOMPARE(loaded.count(), 0);
        QCOMPARE(model->processing(), false);
        QCOMPARE(model->tableModel()->rowCount(), 0);
    }

    // Demo ELD's drivers: sorted by first name, ticked and saved with their
    // link and the account; Maria, linked before, is updated.
    void driversOfTheDemoEldAccount()
    {
        const uint demoEld = account("Demo ELD");
        // account() gives 0 when the lookup fails, so this stops the test before it loads an
        // account that does not exist.
        QVERIFY(demoEld > 0);
        DriversEldModel model;
        QSignalSpy loaded(&model, &ImportModel::loaded);
        QCOMPARE(loadAccount(model, demoEld), QString());
        // Loading an account does not emit loaded even when it succeeds, which is why loadAccount
        // waits for processing to end instead.
        QCOMPARE(loaded.count(), 0);
        QCOMPARE(columnOf(model, 0), (QStringList { "KWAME", "LENA", "MARIA", "ODETTE" }));
        QCOMPARE(cell(model, 2, 1), QVariant(QStringLiteral("LOPEZ")));
        QCOMPARE(cell(model, 2, 2), QVariant(QStringLiteral("+17735550142")));
        QCOMPARE(cell(model, 2, 3), QVariant(QStringLiteral("IL-L5120-4471")));
        QCOMPARE(cell(model, 1, 5), QVariant(QStringLiteral("lena.fischer@example.com")));
        QCOMPARE(model.tableModel()->columns()->rowCount(), 7); // six and the row number
        // The account's id must be in the body of the parse request, as that is what tells the
        // service whose drivers to fetch.
        QCOMPARE(server()
                     .requestLog(QStringLiteral("drivers/parse"))
                     .last()
                     .toMap()
                     .value("body")
                     .toMap()
                     .value("providerId")
                     .toUInt(),
            demoEld);

        QVERIFY(!model.valuesChecked());
        model.tableModel()->checkAll();
        const QString outcome = save(model);
        const QVariantMap bulk = lastBulk(QStringLiteral("drivers"));
        // In the bulk request the account is a parameter, compared as text, while the body holds
        // only the rows.
        QCOMPARE(bulk.value("params").toMap().value("providerId").toString(), QString::number(demoEld));
        const QVariantList sent = bulk.value("body").toList();
        QCOMPARE(sent.size(), 4);
        // Entry 1 is Lena because the request follows the sorted table. Her missing phone number
        // is sent as empty text, and her link to the ELD goes along although no column shows it.
        const QVariantMap lena = sent.at(1).toMap();
        QCOMPARE(lena.value("active"), QVariant(false));
        QCOMPARE(lena.value("phoneNumber").toString(), QString());
        QCOMPARE(lena.value("eld").toMap(), (QVariantMap { { "eldId", 5004 }, { "providerId", demoEld } }));
        // A QVariantMap returns its keys in sorted order, so this comparison pins the exact set: a
        // key added or dropped fails it.
        QCOMPARE(QStringList(sent.at(2).toMap().keys()),
            (QStringList { "active", "eld", "email", "firstName", "lastName", "licenseNumber", "licenseState",
                "phoneNumber" }));
        QCOMPARE(outcome, QStringLiteral("drivers"));
        // One updated and three inserted account for all four rows sent.
        QCOMPARE(model.bulkResult().updatedCount, 1);
        QCOMPARE(model.bulkResult().insertedCount, 3);
        // Still one LOPEZ: Maria was updated through her link and not added a second time.
        QCOMPARE(
            records(QStringLiteral("drivers"), QStringLiteral("lastName"), QStringLiteral("LOPEZ")).size(),
            1);
        const QVariantList odette
            = records(QStringLiteral("drivers"), QStringLiteral("lastName"), QStringLiteral("MARSH"));
        QCOMPARE(odette.size(), 1);
    }

    void trucksOfTheDemoEldAccount()
    {
        const uint demoEld = account("Demo ELD");
        TrucksEldModel model;
        QCOMPARE(loadAccount(model, demoEld), QString());
        // The units are ordered as text, so those starting with a digit come before the E units.
        QCOMPARE(columnOf(model, 2), (QStringList { "101", "104", "E-201", "E-202", "E-203" }));
        QCOMPARE(cell(model, 2, 0), QVariant(QStringLiteral("VOLVO")));
        QCOMPARE(cell(model, 2, 1), QVariant(QStringLiteral("2023")));
        QCOMPARE(cell(model, 2, 3), QVariant(QStringLiteral("VNL 760")));
        model.tableModel()->checkAll();
        // The outcome text is not looked at here; the counts of bulkResult below judge the save.
        save(model);
        const QVariantMap bulk = lastBulk(QStringLiteral("trucks"));
        QCOMPARE(bulk.value("params").toMap().value("providerId").toString(), QString::number(demoEld));
        const QVariantMap first = bulk.value("body").toList().first().toMap();
        // The ELD id stays text; no fuel type, no key; no company, no value.
        QCOMPARE(
            first.value("eld").toMap(), (QVariantMap { { "eldId", "eld-101" }, { "providerId", demoEld } }));
        QVERIFY(!first.contains("fuelType"));
        // Both halves are needed: value() on a missing key is null too, so isNull alone would pass
        // without the key.
        QVERIFY(first.contains("companyId") && first.value("companyId").isNull());
        QCOMPARE(first.value("unitNumber").toString(), QStringLiteral("101"));
        // 101 by its link, 104 by its unit number; the other three are new.
        QCOMPARE(model.bulkResult().updatedCount, 2);
        QCOMPARE(model.bulkResult().insertedCount, 3);
        const QVariantList truck104
            = records(QStringLiteral("trucks"), QStringLiteral("unitNumber"), QStringLiteral("104"));
        // Unit 104 was matched by its number, so the update has left one record and not two.
        QCOMPARE(truck104.size(), 1);
    }

    // What an account may answer beyond the demo's: letters, equal names,
    // ids as numbers, a fuel-type key, fields missing.
    void eldRowsAreCleanedAsTheyCome()
    {
        const uint demoEld = account("Demo ELD");
        // The armed answer puts zoe first and gives her no last name and a phone number that
        // cannot be read as one. The two Adams differ only by last name, which makes their order
        // visible after sorting.
        const QVariantList drivers { QVariantMap { { "firstName", "zoe" }, { "email", "Zoe.Ray@Example.com" },
                                         { "phoneNumber", "not a number" } },
            QVariantMap { { "firstName", "Adam" }, { "lastName", "first" },
                { "phoneNumber", "(312) 555 0101" },
                { "eld", QVariantMap { { "eldId", 9 }, { "providerId", 3 } } } },
            QVariantMap { { "firstName", "Adam" }, { "lastName", "second" } } };
        server().armFault(QStringLiteral("drivers/parse"), 200, 1, { { "body", drivers } });
        DriversEldModel people;
        QCOMPARE(loadAccount(people, demoEld), QString());
        QCOMPARE(columnOf(people, 0), (QStringList { "ADAM", "ADAM", "ZOE" }));
        QCOMPARE(columnOf(people, 1), (QStringList { "FIRST", "SECOND", "" }));
        QCOMPARE(cell(people, 0, 2), QVariant(QStringLiteral("+13125550101")));
        // A phone number that cannot be normalised is kept as it came, unlike the vendor import,
        // which blanks what does not hold.
        QCOMPARE(cell(people, 2, 2), QVariant(QStringLiteral("not a number")));
        // Names are put in capitals, but the e-mail address keeps its upper and lower case.
        QCOMPARE(cell(people, 2, 5), QVariant(QStringLiteral("Zoe.Ray@Example.com")));
        people.tableModel()->checkAll();
        // dataToSave builds the rows without sending them, so these made-up drivers never become
        // records.
        const QVariantList sent = people.dataToSave();
        // The provider id 3 of the answer is kept; the account that was asked does not overwrite
        // it.
        QCOMPARE(
            sent.at(0).toMap().value("eld").toMap(), (QVariantMap { { "eldId", 9 }, { "providerId", 3 } }));
        const QVariantMap zoe = sent.at(2).toMap();
        QCOMPARE(zoe.value("active"), QVariant(false));
        // Without a link in the answer the "eld" map is still sent, with a null eldId and its
        // providerId key present.
        QVERIFY(zoe.value("eld").toMap().value("eldId").isNull());
        QVERIFY(zoe.value("eld").toMap().contains("providerId"));

        const QVariantList trucks { QVariantMap { { "unitNumber", "t-9" }, { "vinNumber", "1abc" },
                                        { "tag", "pl-1" }, { "year", "2021a" }, { "fuelType", "diesel" },
                                        { "companyId", 4 },
                                        { "eld", QVariantMap { { "eldId", 42 }, { "providerId", 3 } } } },
            QVariantMap { { "unitNumber", "T-1" }, { "fuelType", "" } } };
        server().armFault(QStringLiteral("trucks/parse"), 200, 1, { { "body", trucks } });
        TrucksEldModel fleet;
        QCOMPARE(loadAccount(fleet, demoEld), QString());
        // The answer had t-9 first. It is now in capitals and second, so row 1 is the full truck
        // and row 0 the one with almost nothing filled in.
        QCOMPARE(columnOf(fleet, 2), (QStringList { "T-1", "T-9" }));
        QCOMPARE(cell(fleet, 1, 6), QVariant(QStringLiteral("1ABC")));
        QCOMPARE(cell(fleet, 1, 4), QVariant(QStringLiteral("PL-1")));
        // A year that is not a number passes through unchanged as text.
        QCOMPARE(cell(fleet, 1, 1), QVariant(QStringLiteral("2021a")));
        QCOMPARE(cell(fleet, 1, 7), QVariant(QStringLiteral("diesel")));
        // The key "diesel" is what gets stored and sent; the capital letter belongs to the display
        // only.
        QCOMPARE(shown(fleet, 1, 7), QStringLiteral("Diesel"));
        fleet.tableModel()->checkAll();
        const QVariantList saved = fleet.dataToSave();
        // An empty fuel type drops the key altogether, the same as a fuel type that was never
        // given.
        QVERIFY(!saved.at(0).toMap().contains("fuelType"));
        QVERIFY(saved.at(0).toMap().value("companyId").isNull());
        const QVariantMap t9 = saved.at(1).toMap();
        QCOMPARE(t9.value("fuelType"), QVariant(QStringLiteral("diesel")));
        QCOMPARE(t9.value("companyId"), QVariant(qint64(4)));
        // A truck's eldId becomes text, so the number 42 is sent as "42", whereas a driver's 9
        // above stays a number. The providerId remains a number in both.
        QCOMPARE(t9.value("eld").toMap(), (QVariantMap { { "eldId", "42" }, { "providerId", qint64(3) } }));
    }

    // Only the latest load fills the preview, and processing lasts until its
    // answer: a switched-off account asked first says nothing.
    void aSecondLoadBeforeTheFirstAnswer()
    {
        const uint demoEld = account("Demo ELD");
        const uint oldLogs = account("Old logs");
        QVERIFY(oldLogs > 0);
        DriversEldModel model;
        QSignalSpy failed(&model, &ImportModel::error);
        QSignalSpy processing(&model, &ImportTableModel::processingChanged);
        // The delay holds the answers back, so the second load begins while the first is still
        // open.
        server().armDelay(QStringLiteral("drivers/parse"), 400, 2);
        model.loadFromProvider(oldLogs);
        model.loadFromProvider(demoEld);
        QVERIFY(QTest::qWaitFor([&] { return !model.processing(); }, 15000));
        // Processing ends with the answer to the latest load, so this waits separately until the
        // service has counted both requests, the abandoned one included.
        QTRY_COMPARE_WITH_TIMEOUT(server().requestCount(QStringLiteral("drivers/parse")), 2, 10000);
        // Four rows are the Demo ELD drivers. The refusal of the other account, asked first, must
        // neither clear them nor raise an error.
        QCOMPARE(model.tableModel()->rowCount(), 4);
        QCOMPARE(failed.count(), 0);
        // On once, off once.
        QCOMPARE(processing.count(), 2);

        // The switched-off account alone: its reason, an empty preview.
        QCOMPARE(loadAccount(model, oldLogs).contains(QStringLiteral("switched off")), true);
        // The four drivers loaded before are gone: a failed load empties the preview, so rows of
        // one account cannot be saved under another.
        QCOMPARE(model.tableModel()->rowCount(), 0);
    }
};

// Creates the application object, whose event loop the network requests and signal waits depend
// on, and runs the private slots. The moc file has to be included below it because a Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_MAIN(TestRecordImports)
#include "tst_recordimports.moc"
