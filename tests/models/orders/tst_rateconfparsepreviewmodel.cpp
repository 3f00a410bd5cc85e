/*
 * Feeds sample files to a RateConfParsePreviewModel and follows them from parsed fields to a
 * stored order with its file attached. The samples are fetched once an order with a used load
 * number is stored; parsed() then gives a test a loaded model, and save() runs one attempt up to
 * its saved signal. An attempt can stop at the customer, at the matching of locations or at the
 * upload, and a further save() carries on without creating a second order. Faults armed on the
 * server and its request counts show which steps were repeated.
 */
#include "OrderLegsFixture.h"
#include "common/SessionTestCase.h"
#include "models/customers/CustomerModel.h"
#include "models/dispatch/RateConfParserStopsModel.h"
#include "models/orders/RateConfParsePreviewModel.h"
#include "models/suggestions/SuggestLocationsModel.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResultParser.h"
#include "tools/http/support/HttpTestSupport.h"

#include "tools/http/filters/HttpFilterFormatter.h"
#include "tools/http/lists/HttpListRequest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

using namespace OrderLegsFixture;
using Type = OrderStopModel::Type;

// A rate confirmation turned into an order against the local service, with
// the sample files the service writes: the parsed fields and stops, the
// location choices, the bill-to customer, and the stages of the save.
class TestRateConfParsePreviewModel : public SessionTestCase
{
    Q_OBJECT

    QMap<QString, QByteArray> samples;

    // Replaces the whole map, so a second call picks up files written anew. A failed comparison
    // leaves only this helper, not the test that called it.
    void readSamples()
    {
        const LocalServer::Reply reply
            = server().exchange("GET", "/test/rate-confirmations?tenantId=" + session->tenant().toUtf8());
        QCOMPARE(reply.status, 200);
        samples.clear();
        const QJsonArray files = QJsonDocument::fromJson(reply.body).array();
        for (const QJsonValue &file : files)
            samples.insert(
                file["fileName"].toString(), QByteArray::fromBase64(file["base64"].toString().toLatin1()));
    }

    // Returns null when the file is not parsed in time, so callers check the pointer first. The
    // model is a child of the test object and needs no delete; a name missing from samples sends
    // empty content.
    RateConfParsePreviewModel *parsed(const QString &fileName)
    {
        auto *model = new RateConfParsePreviewModel(this);
        model->load(QStringLiteral("0"));
        // Made after load(), so a loaded signal emitted inside that call is not taken for the end
        // of the parsing.
        QSignalSpy loaded(model, &EditModel::loaded);
        model->parseFromFile(fileName, samples.value(fileName));
        if (!loaded.wait(10000) || !QTest::qWaitFor([&] { return !model->loading(); }, 10000))
            return nullptr;
        return model;
    }

    // False stands for a refused save as well as for no answer within 10 seconds; tests that must
    // tell the two apart use their own spy.
    static bool save(RateConfParsePreviewModel &model)
    {
        QSignalSpy saved(&model, &EditModel::saved);
        model.save();
        // A save refused on the spot emits before wait() could see it, hence the count. The order
        // of the conditions also keeps last() from running on an empty spy.
        return (saved.count() == 1 || saved.wait(10000)) && saved.last().at(0).toBool();
    }

    // Plain numbers let a whole stop list be compared with a literal one in a single step.
    static QList<int> types(const RateConfParserStopsModel &stops)
    {
        QList<int> values;
        for (const auto &stop : stops.stops())
            values.append(static_cast<int>(stop.type));
        return values;
    }

    // Reads rows through the service's list request. A failed request and an empty list both give
    // no rows, so callers take value(0), which yields an empty map instead of reading out of
    // range.
    static QList<QVariantMap> list(const QString &path, const QStringList &fields, const QString &filter = {})
    {
        QUrlQuery query;
        HttpListRequest::bindFields(query, fields);
        if (!filter.isEmpty())
            HttpListRequest::bindSearch(query, { filter });
        HttpListRequest request;
        request.getList(path, query);
        const HttpResult result = HttpTestSupport::waitForResult(request);
        QList<QVariantMap> rows;
        // An empty row marks the end of the parser's data, and a result without a parser skips the
        // loop.
        if (result.parser)
            for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next())
                rows.append(row);
        return rows;
    }

    // Gives an empty string when no location has exactly this name, so the caller has to check
    // before comparing ids.
    QString storedLocation(const QString &name)
    {
        return list("locations", { "id", "name" },
            HttpFilterFormatter::instance()->formatColumnFilter("name", HttpFilterFormatter::Equal, name))
            .value(0)
            .value("id")
            .toString();
    }

private Q_SLOTS:
    void initTestCase()
    {
        SessionTestCase::initTestCase();
        // One sample is written with the load number of a stored order, so this order has to exist
        // before the samples are read.
        create("orders", { { "orderNumber", "RC-USED" }, { "loadNumber", "LN-500" } });
        readSamples();
        QCOMPARE(samples.size(), 4);
    }

    void fieldsAndStops()
    {
        RateConfParsePreviewModel *model = parsed("rc-known-locations.pdf");
        QVERIFY(model);
        QCOMPARE(model->loadNumber(), QStringLiteral("RC-7001"));
        QCOMPARE(model->rate(), 2450.0);
        // None in the document: 0, though the rate gave one a moment before.
        QCOMPARE(model->grossPay(), 0.0);
        QCOMPARE(model->commodity(), QStringLiteral("Steel coils"));
        QCOMPARE(model->equipmentType(), QStringLiteral("VZ"));
        QCOMPARE(model->weight(), 42000);
        QCOMPARE(model->pallets(), 18);
        QCOMPARE(model->pieces(), QStringLiteral("36 coils"));
        QCOMPARE(model->cargoValue(), 48000.0);
        // Several numbers reach the model as one string, separated by a comma and a space.
        QCOMPARE(model->pickupNumber(), QStringLiteral("PU-RC-7001, A1, B2"));
        QCOMPARE(model->deliveryNumber(), QStringLiteral("D7"));
        // The outer stops carry types 10 and 11, named Shipper and Consignee below, while the stop
        // between them keeps type 1.
        QCOMPARE(types(*model->stops()), (QList<int> { 10, 1, 11 }));
        QCOMPARE(model->stops()->getTypeName(0), QStringLiteral("Shipper"));
        QCOMPARE(model->stops()->getTypeName(2), QStringLiteral("Consignee"));
        QCOMPARE(model->customer()->name(), QStringLiteral("O'Brien Hauling"));
        QVERIFY(!model->customer()->isNew()); // a stored customer
        QCOMPARE(model->fileName(), QStringLiteral("rc-known-locations.pdf"));
    }

    void pickupNumbersOnce()
    {
        RateConfParserStopsModel stops;
        stops.fill({ QVariantMap { { "type", "Pickup" }, { "stopNumber", "A1" } },
            QVariantMap { { "type", "Pickup" }, { "stopNumber", "B2" } },
            QVariantMap { { "type", "Pickup" }, { "stopNumber", "A1" } } });
        // Three pickups go in and four stops come out: the first becomes 10, the other two stay 1,
        // and 11 is added at the end because no delivery was given.
        QCOMPARE(types(stops), (QList<int> { 10, 1, 1, 11 })); // an empty consignee comes last
        QCOMPARE(stops.pickupNumbers(), (QStringList { "A1", "B2", "A1" }));
    }

    void rateRule()
    {
        // With 10 percent, a rate of 1000 gives a gross pay of 1000 - 100 = 900.
        ConfigurationManager::getInstance()->setTemporaryValue(
            ConfigurationManager::OrderTargetCostPercent, 10);
        RateConfParsePreviewModel model;
        model.setRate(1000);
        QCOMPARE(model.grossPay(), 900.0);
        // A gross pay set by hand ends the link to the rate: the rate of 2000 that follows would
        // give 1800, yet 850 stays.
        model.setGrossPay(850);
        model.setRate(2000);
        QCOMPARE(model.grossPay(), 850.0);
        // The configuration is a singleton shared with the tests that follow, so the percentage
        // goes back to 0.
        ConfigurationManager::getInstance()->setTemporaryValue(
            ConfigurationManager::OrderTargetCostPercent, 0);

        // The numbers are the billing type and then the method: 0 reads back as Factoring and 3 as
        // COD.
        model.setBillingInfo(0, 3);
        QCOMPARE(model.billingType(), OrderModel::BillingType::Factoring);
        QCOMPARE(model.billingMethod(), OrderModel::BillingMethod::COD);
    }

    // When the document states a gross pay, that figure is kept over one worked out from the rate.
    void documentGrossPayWins()
    {
        RateConfParsePreviewModel *model = parsed("rc-new-customer.pdf");
        QVERIFY(model);
        QCOMPARE(model->grossPay(), 1900.0);
    }

    void usedLoadNumberWarns()
    {
        readSamples(); // written with the load number of a stored order
        // Built by hand and not through parsed(), because the warning may come during parsing and
        // the spy must be in place before it.
        auto *model = new RateConfParsePreviewModel(this);
        model->load(QStringLiteral("0"));
        QSignalSpy warnings(model, &EditModel::warning);
        model->parseFromFile("rc-used-load-number.pdf", samples.value("rc-used-load-number.pdf"));
        QVERIFY(warnings.wait(10000));
        QCOMPARE(warnings.first().at(0).toString(), QStringLiteral("Load Number already exists"));
        QCOMPARE(warnings.first().at(1).value<EditModel::MessageSize>(), EditModel::TextLarge);

        // Another load number, or the same in other letters, warns of nothing.
        RateConfParsePreviewModel *other = parsed("rc-known-locations.pdf");
        QVERIFY(other);
        QSignalSpy none(other, &EditModel::warning);
        // Differs from the stored LN-500 only in case, which shows that the comparison is
        // case-sensitive.
        other->setLoadNumber(QStringLiteral("ln-500"));
        other->checkLoadNumber();
        // Silence means something only after the lookups have reached the service, so the third
        // list request is awaited first, and then 200 ms are left for a late warning.
        QVERIFY(QTest::qWaitFor([&] { return server().requestCount("orders/list") >= 3; }, 10000));
        QVERIFY(!none.wait(200));
    }

    void notAPdf()
    {
        auto *model = new RateConfParsePreviewModel(this);
        model->load(QStringLiteral("0"));
        QSignalSpy errors(model, &RateConfParsePreviewModel::parseError);
        model->parseFromFile(QStringLiteral("notes.txt"), QByteArray("just some text"));
        QVERIFY(errors.wait(10000));
        QVERIFY(!errors.first().at(0).toString().isEmpty());
        // The model stays in its loading state after a parse error; parsed() waits for that state
        // to end and would return null here.
        QVERIFY(model->loading());
    }

    void knownLocationsMakeTheOrderWithItsFile()
    {
        RateConfParsePreviewModel *model = parsed("rc-known-locations.pdf");
        QVERIFY(model);
        QSignalSpy opened(model, &RateConfParsePreviewModel::openSuggestLocationDialog);
        QVERIFY2(save(*model), qPrintable(model->errorText()));
        // Each stop matched a stored location, so nobody had to be asked to choose one.
        QCOMPARE(opened.count(), 0);
        QVERIFY(!model->isNew());
        const QString order = model->itemId();
        QCOMPARE(read("orders/" + order).value("loadNumber").toString(), QStringLiteral("RC-7001"));
        QStringList stopTypes;
        // These are the stored counterparts of the types 10, 1 and 11 that the preview shows for
        // the same sample.
        for (const QVariantMap &row : list("orders/" + order + "/stops", { "id", "type", "priority" }))
            stopTypes.append(row.value("type").toString());
        QCOMPARE(stopTypes, (QStringList { "OrderPickup", "Pickup", "OrderDelivery" }));
        const QVariantMap file = list("orders/" + order + "/files", { "name", "type", "approved" }).value(0);
        QCOMPARE(file.value("name").toString(), QStringLiteral("rc-known-locations.pdf"));
        QCOMPARE(file.value("type").toString(), QStringLiteral("RC"));
        QCOMPARE(file.value("approved").toBool(), true);
    }

    void nearMissIsChosen()
    {
        RateConfParsePreviewModel *model = parsed("rc-near-address.pdf");
        QVERIFY(model);
        QSignalSpy opened(model, &RateConfParsePreviewModel::openSuggestLocationDialog);
        // The test's own spy proves that saved(false) really arrived, which the result of save()
        // could not tell from a timeout.
        QSignalSpy saved(model, &EditModel::saved);
        model->save();
        QVERIFY(saved.wait(10000));
        QVERIFY(!saved.first().at(0).toBool());
        // Stopping for a choice is no error: the text stays empty while the dialog opens once and
        // the stage moves to 1.
        QCOMPARE(model->errorText(), QString());
        QCOMPARE(opened.count(), 1);
        QCOMPARE(model->saveStage(), 1);
        const QString crossDock = storedLocation("Chicago Cross-Dock");
        QVERIFY(!crossDock.isEmpty());
        // The near match is already selected for the stop with key 0, so the next save can use it
        // without further input.
        QCOMPARE(model->suggestions()->getCurrentLocationByKey(0).toString(), crossDock);

        QVERIFY2(save(*model), qPrintable(model->errorText()));
        const QVariantMap body = lastBody(server(), "orders");
        // The first stop of the posted order carries the chosen location, and the count below
        // shows that the attempt that stopped had posted no order.
        QCOMPARE(body.value("stops").toList().value(0).toMap().value("locationId").toString(), crossDock);
        QCOMPARE(server().requestCount("orders", "POST"), 1);
    }

    void newCustomerFirst()
    {
        RateConfParsePreviewModel *model = parsed("rc-new-customer.pdf");
        QVERIFY(model);
        QVERIFY(model->customer()->isNew());
        QSignalSpy saved(model, &EditModel::saved);
        model->save();
        // The refusal may come within save() itself, so one signal already caught is accepted as
        // well as a later one.
        QVERIFY(saved.count() == 1 || saved.wait(10000));
        QVERIFY(!saved.first().at(0).toBool());
        QCOMPARE(
            model->errorText(), QStringLiteral("Please add the customer or select an existing one first."));
        QCOMPARE(model->saveStage(), 0);
        // The customer is checked before any location is matched, so no matching request has gone
        // out.
        QCOMPARE(server().requestCount("orders/match-stops-locations"), 0);

        // Adding the customer lets the order through.
        QSignalSpy customerSaved(model->customer(), &EditModel::saved);
        // The customer is saved through its own model; the preview then finds it stored and lets
        // the next attempt pass.
        model->customer()->save();
        QVERIFY(customerSaved.wait(10000));
        QVERIFY(!model->customer()->isNew());
        QVERIFY2(save(*model), qPrintable(model->errorText()));
        QCOMPARE(read("orders/" + model->itemId()).value("billCustomerId").toString(),
            model->customer()->itemId());
    }

    void failedMatchingMatchesAgain()
    {
        RateConfParsePreviewModel *model = parsed("rc-known-locations.pdf");
        QVERIFY(model);
        // Only the first matching request fails; the second save gets a normal answer.
        QVERIFY(server().armFault("orders/match-stops-locations", 500, 1,
            { { "body", QVariantMap { { "message", "Matching is down" } } } }));
        QVERIFY(!save(*model));
        QCOMPARE(model->errorText(), QStringLiteral("Matching is down"));
        // The stage returns to 0, so the next save has to match again, which makes two matching
        // requests but a single order.
        QCOMPARE(model->saveStage(), 0);
        QVERIFY2(save(*model), qPrintable(model->errorText()));
        QCOMPARE(server().requestCount("orders/match-stops-locations"), 2);
        QCOMPARE(server().requestCount("orders", "POST"), 1);
    }

    void failedUploadIsRetriedAlone()
    {
        RateConfParsePreviewModel *model = parsed("rc-known-locations.pdf");
        QVERIFY(model);
        // The refusal closes its connection: the upload it answers is left unread.
        QVERIFY(server().armFault("orders/*/files", 500, 1,
            { { "body", QVariantMap { { "message", "Disk full" } } },
                { "headers", QVariantMap { { "Connection", "close" } } } }));
        QVERIFY(!save(*model));
        QVERIFY(model->errorText().contains("Disk full"));
        QVERIFY(!model->isNew()); // the order exists
        QVERIFY2(save(*model), qPrintable(model->errorText()));
        // The second save repeats only the upload: one POST for the order, two for the file.
        QCOMPARE(server().requestCount("orders", "POST"), 1);
        QCOMPARE(server().requestCount("orders/*/files", "POST"), 2);
        const QList<QVariantMap> files = list("orders/" + model->itemId() + "/files", { "type" });
        // The refused upload left no record behind, so the retry does not produce a duplicate.
        QCOMPARE(files.size(), 1);
        QCOMPARE(files.first().value("type").toString(), QStringLiteral("RC"));
    }
};

QTEST_MAIN(TestRateConfParsePreviewModel)
#include "tst_rateconfparsepreviewmodel.moc"
