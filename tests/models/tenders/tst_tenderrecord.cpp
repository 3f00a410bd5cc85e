/*
 * Opens tender records through TenderModel against the local service, then compares the model's
 * properties with the demo data and with what the service has stored. Tests either look up a demo
 * tender by load number or add one of their own through ownTender(), and open it with opened(),
 * which gives null when the load fails. Answers are sent by accept() and reject(); the tests wait
 * for the loaded signal and then look at the request log and the stored order. The admin sign-in
 * in initTestCase() comes before the rest, and cleanup() resets the fixed clock after each test.
 */
#include "catalogue/EditFactory.h"
#include "common/DemoAccounts.h"
#include "common/EditRecordTestCase.h"
#include "common/RequestLog.h"
#include "models/tenders/RejectTenderListModel.h"
#include "models/tenders/TenderModel.h"
#include "models/tenders/TenderStopsModel.h"
#include "tools/converters/DateHelper.h"

#include <QJsonDocument>
#include <QJsonObject>

// The EDI tender record against the local service: the demo tenders as a
// dispatcher opens them (NW-1002's with its parties, the open EDI-881xx and
// the accepted ones the orders were made from), the fall-back read when the
// partner gives nothing, and the answers to a tender (accept with the
// partner's warnings, reject in two steps) on tenders of the test's own.
class TestTenderRecord : public EditRecordTestCase
{
    Q_OBJECT

    static QString tenderOf(const char *loadNumber)
    {
        // The last argument names the field to search, since tenders are found here by load
        // number. An unknown number shows as an empty id, which is why callers check for that
        // before they open it.
        return idByName(
            QStringLiteral("edi-tenders"), QString::fromLatin1(loadNumber), QStringLiteral("loadNumber"));
    }

    static std::unique_ptr<TenderModel> opened(const QString &id)
    {
        auto tender = std::make_unique<TenderModel>();
        // A failed load returns null, so every caller verifies the pointer before using it.
        if (!load(*tender, id))
            return nullptr;
        return tender;
    }

    // A tender that no order came from yet, with what an order needs.
    qint64 ownTender(const QVariantMap &extra = {})
    {
        const QString northwind
            = idByName(QStringLiteral("companies"), QStringLiteral("Northwind Freight Lines"));
        // The counter is raised before use, so the first tender is OWN-1, the next OWN-2, and no
        // two in one run share a load number. The parties are looked up by name because their ids
        // belong to the service's data.
        QVariantMap fields { { "status", 0 }, { "loadNumber", QStringLiteral("OWN-%1").arg(++counter) },
            { "billCustomerId",
                idByName(QStringLiteral("customers"), QStringLiteral("Heartland Foods")).toInt() },
            { "invoicingCompanyId", northwind.toInt() },
            { "pickupId",
                idByName(QStringLiteral("locations"), QStringLiteral("Omaha Cold Storage")).toInt() },
            { "deliveryId",
                idByName(QStringLiteral("locations"), QStringLiteral("Chicago Cross-Dock")).toInt() },
            { "rate", 1800 }, { "loadedMiles", 450 } };
        // The extras go in after the defaults and replace a field of the same name: { "status", 4
        // } overrides the 0 above, while "stops" is simply added.
        for (auto it = extra.cbegin(); it != extra.cend(); ++it)
            fields.insert(it.key(), it.value());
        return add("edi-tenders", fields);
    }

    // Shared by all the tests and data functions of the object, which keeps the load numbers
    // distinct across them.
    int counter = 0;

private Q_SLOTS:
    void initTestCase()
    {
        // This slot hides the base class's one of the same name, so that one has to be called by
        // its qualified name, before the sign-in that relies on the session it prepares.
        SessionTestCase::initTestCase();
        QVERIFY(signInAs(DemoAccounts::admin));
    }

    // Runs after every test and every data row. Without it, a clock set for one expiration row
    // would still hold while the next row's status is worked out.
    void cleanup() { DateHelper::setFixedDateTime(QDateTime()); }

    void factoryMakesTheReadOnlyRecord()
    {
        QObject page;
        EditModel *model = EditFactory::model(QStringLiteral("tenders"), &page);
        QVERIFY(qobject_cast<TenderModel *>(model));
        QVERIFY(model->readOnly());
        // A record that has loaded nothing cannot be answered. Both values are read by property
        // name, the way a page binding would reach them.
        QVERIFY(!model->property("canAcceptReject").toBool());
        QVERIFY(model->property("powerOnly").toBool());
    }

    void nw1002OpensWithItsPartiesRateAndStops()
    {
        // NW-1002 is the number of the order; the tender it was made from has the load number
        // EDI-77002. The order is matched further down by its own number.
        const QString id = tenderOf("EDI-77002");
        QVERIFY(!id.isEmpty());
        auto tender = opened(id);
        QVERIFY(tender);
        QCOMPARE(tender->pickupAddress(), QStringLiteral("1100 Jones St, Omaha, NE 68102, USA"));
        QCOMPARE(tender->deliveryAddress(), QStringLiteral("2200 S Halsted St, Chicago, IL 60608, USA"));
        QCOMPARE(tender->deliveryPhone(), QStringLiteral("+13125550160"));
        QCOMPARE(tender->sealNumber(), QStringLiteral("SL-770021"));
        QCOMPARE(tender->loadNumber(), QStringLiteral("EDI-77002"));
        QCOMPARE(tender->rate(), 2400.0);
        // Checked first because the expected rate per mile below divides by it.
        QVERIFY(tender->loadedMiles() > 0);
        QCOMPARE(tender->ratePerMile(), 2400.0 / tender->loadedMiles());
        QVERIFY(tender->pickupFrom().isValid());
        QVERIFY(tender->pickupFrom() < tender->deliveryFrom());
        QCOMPARE(tender->orderId(),
            idByName(QStringLiteral("orders"), QStringLiteral("NW-1002"), QStringLiteral("orderNumber")));
        QVERIFY(!tender->billToCustomerId().isEmpty());
        // The page opens on the partner's answer: one retrieve, no plain read.
        QCOMPARE(server().requestCount("edi-tenders/" + id + "/retrieve", "POST"), 1);
        QCOMPARE(server().requestCount("edi-tenders/" + id, "GET"), 0);

        auto *stops = tender->tenderStopModel();
        // The stops are not necessarily there when the record has loaded, so the count is polled
        // for up to ten seconds before any row is read.
        QTRY_COMPARE_WITH_TIMEOUT(stops->rowCount(), 2, 10000);
        QCOMPARE(stops->index(0).data(TenderStopsModel::NameRole).toString(),
            QStringLiteral("Pickup: Omaha Cold Storage"));
        QCOMPARE(stops->index(1).data(TenderStopsModel::NameRole).toString(),
            QStringLiteral("Delivery: Chicago Cross-Dock"));
        // The saved location's id, and its address from the location record.
        QCOMPARE(stops->index(1).data(TenderStopsModel::LocationRole).toString(),
            idByName(QStringLiteral("locations"), QStringLiteral("Chicago Cross-Dock")));
        QCOMPARE(stops->index(1).data(TenderStopsModel::AddressRole).toString(),
            QStringLiteral("2200 S Halsted St, Chicago, IL 60608, USA"));
    }

    // The stop panel and the tender read one window the same way: the
    // shipper's and the consignee's, of demo tenders and of one with stops
    // just before and at midnight.
    void stopWindowsReadAsTheTender_data()
    {
        QTest::addColumn<QString>("id");
        // Data functions run after initTestCase(), so the service is up and signed in, and the ids
        // can be looked up or created here.
        QTest::newRow("EDI-77007") << tenderOf("EDI-77007");
        QTest::newRow("EDI-88101") << tenderOf("EDI-88101");
        // The times sit at the edges of a day so that a small shift shows. One hour later, 23:59
        // on the 29th would read 00:59 on the 30th; one hour earlier, 00:00 on the 31st would read
        // 23:00 on the 30th.
        const QVariantList stops { QVariantMap { { "id", 1 }, { "type", "Pickup" },
                                       { "name", "Late shipper" }, { "dateFrom", "2026-12-29T23:00:00" },
                                       { "dateTo", "2026-12-29T23:59:00" } },
            QVariantMap { { "id", 2 }, { "type", "Delivery" }, { "name", "Early consignee" },
                { "dateFrom", "2026-12-31T00:00:00" }, { "dateTo", "2026-12-31T06:00:00" } } };
        // The same four times are given twice, in the tender's own date fields and in its stops,
        // because the test compares one reading with the other.
        QTest::newRow("around midnight")
            << QString::number(ownTender({ { "pickupDateFrom", "2026-12-29T23:00:00" },
                   { "pickupDateTo", "2026-12-29T23:59:00" }, { "deliveryDateFrom", "2026-12-31T00:00:00" },
                   { "deliveryDateTo", "2026-12-31T06:00:00" }, { "stops", stops } }));
    }
    void stopWindowsReadAsTheTender()
    {
        QFETCH(QString, id);
        QVERIFY(!id.isEmpty());
        auto tender = opened(id);
        QVERIFY(tender);
        auto *stops = tender->tenderStopModel();
        QTRY_VERIFY_WITH_TIMEOUT(stops->rowCount() >= 2, 10000);
        const auto at = [stops](int row, int role) { return stops->index(row).data(role).toDateTime(); };
        // The consignee is taken as the last row, not as row 1, so the comparison also holds for a
        // tender with stops in between.
        const int last = stops->rowCount() - 1;
        QCOMPARE(at(0, TenderStopsModel::DateFromRole), tender->pickupFrom());
        QCOMPARE(at(0, TenderStopsModel::DateToRole), tender->pickupTo());
        QCOMPARE(at(last, TenderStopsModel::DateFromRole), tender->deliveryFrom());
        QCOMPARE(at(last, TenderStopsModel::DateToRole), tender->deliveryTo());
        // The comparisons above would also pass if both models shifted the time by the same
        // amount. Only this tender has times known to the test, so here they are compared with
        // fixed text.
        if (QTest::currentDataTag() == QLatin1String("around midnight")) {
            // The company's wall-clock time, as the partner wrote it.
            QCOMPARE(tender->pickupTo().toString("yyyy-MM-dd HH:mm"), "2026-12-29 23:59");
            QCOMPARE(
                at(last, TenderStopsModel::DateFromRole).toString("yyyy-MM-dd HH:mm"), "2026-12-31 00:00");
        }
    }

    void statusAndAnswerability_data()
    {
        // A row either names a demo tender or leaves the load number empty and gives the fields
        // for a tender of its own. The clock offset counts from that tender's offerExpiration, so
        // it makes sense only for rows that set one.
        QTest::addColumn<QString>("loadNumber");
        QTest::addColumn<QVariantMap>("own");
        QTest::addColumn<int>("clockAfterExpiration"); // seconds; 0 leaves the clock alone
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("answerable");
        // The demo's open tenders, and those its orders were made from.
        QTest::newRow("Available (EDI-88101)") << "EDI-88101" << QVariantMap() << 0 << "Available" << true;
        QTest::newRow("Expired (EDI-88105)") << "EDI-88105" << QVariantMap() << 0 << "Expired" << false;
        QTest::newRow("Rejected (EDI-88104)") << "EDI-88104" << QVariantMap() << 0 << "Rejected" << false;
        QTest::newRow("accepted: NW-1002") << "EDI-77002" << QVariantMap() << 0 << "Accepted" << false;
        QTest::newRow("accepted, updated since: NW-1007")
            << "EDI-77007" << QVariantMap() << 0 << "Accepted" << false;
        // The acceptance outranks what came later: a tender canceled after it was accepted still
        // reads Accepted, and it cannot be answered again.
        QTest::newRow("accepted, canceled since: NW-1013")
            << "EDI-77013" << QVariantMap() << 0 << "Accepted" << false;
        QTest::newRow("accepted before its offer ran out: NW-1019")
            << "EDI-77019" << QVariantMap() << 0 << "Accepted" << false;
        // An update from the partner leaves the tender open, so Updated is answerable just like
        // Available. Canceled, in the next row, is not.
        QTest::newRow("Updated") << "" << QVariantMap { { "status", 4 } } << 0 << "Updated" << true;
        QTest::newRow("Canceled") << "" << QVariantMap { { "status", 1 } } << 0 << "Canceled" << false;
        // With the expiration at 15:00:00 UTC, an offset of -60 sets the clock to 14:59:00 and +60
        // to 15:01:00, one minute on either side of the limit.
        const QVariantMap expiring { { "offerExpiration", "2031-03-10T15:00:00.000Z" } };
        QTest::newRow("a minute before its expiration") << "" << expiring << -60 << "Available" << true;
        QTest::newRow("a minute after its expiration") << "" << expiring << 60 << "Expired" << false;
        // Accepted is looked at first: it wins over the rejected flag and over status 1, which
        // alone would read Canceled.
        QTest::newRow("both flags set")
            << "" << QVariantMap { { "accepted", true }, { "rejected", true }, { "status", 1 } } << 0
            << "Accepted" << false;
        QTest::newRow("rejected") << "" << QVariantMap { { "rejected", true } } << 0 << "Rejected" << false;
    }

    void statusAndAnswerability()
    {
        QFETCH(QString, loadNumber);
        QFETCH(QVariantMap, own);
        QFETCH(int, clockAfterExpiration);
        QFETCH(QString, status);
        QFETCH(bool, answerable);
        // The clock is set before the tender is added and opened, so loading and reading the
        // status see the same time. An offset of 0 is skipped here, and the real time applies.
        if (clockAfterExpiration)
            DateHelper::setFixedDateTime(
                QDateTime::fromString(own.value("offerExpiration").toString(), Qt::ISODateWithMs)
                    .addSecs(clockAfterExpiration));
        const QString id = loadNumber.isEmpty() ? QString::number(ownTender(own))
                                                : tenderOf(loadNumber.toLatin1().constData());
        auto tender = opened(id);
        QVERIFY(tender);
        QCOMPARE(tender->status(), status);
        QCOMPARE(tender->canAcceptReject(), answerable);
    }

    void emptyRetrieveReadsTheTenderOnce()
    {
        const QString id = tenderOf("EDI-77007");
        // The fault gives one retrieve a success answer with an empty body. That is not an error,
        // yet it holds no tender, so the model has to fall back to a plain read.
        server().armFault(
            "edi-tenders/" + id + "/retrieve", 200, 1, { { "method", "POST" }, { "body", QVariantMap() } });
        auto tender = opened(id);
        QVERIFY(tender);
        const QList<QUrlQuery> reads = RequestLog::queries(server(), "edi-tenders/" + id);
        // Exactly one read: the fall-back must neither be skipped nor repeated.
        QCOMPARE(reads.size(), 1);
        // The relations travel as JSON inside a query item, so they must be fully percent-decoded
        // before parsing. QJsonObject gives its keys sorted, so the expected list is alphabetical
        // whatever the order in the request.
        const QJsonObject relations
            = QJsonDocument::fromJson(reads.first().queryItemValue("relations", QUrl::FullyDecoded).toUtf8())
                  .object();
        QCOMPARE(relations.keys(), (QStringList { "consignee", "order", "shipper" }));
        QCOMPARE(reads.first().queryItemValue("mergeRelations"), QStringLiteral("true"));
        QCOMPARE(tender->status(), QStringLiteral("Accepted"));
        QCOMPARE(tender->loadNumber(), QStringLiteral("EDI-77007"));
    }

    void acceptZeroSendsNothing()
    {
        TenderModel tender;
        // Id 0 stands for no tender. The call has to return without starting a request, so
        // loading() is already false right after it.
        tender.accept(0);
        QVERIFY(!tender.loading());
        QCOMPARE(server().requestCount("edi-tenders/*", "POST"), 0);
    }

    void acceptMakesTheOrderAndShowsTheWarnings()
    {
        // The warnings are stored with the tender and come back in the service's answer to the
        // accept.
        const qint64 id
            = ownTender({ { "warnings", QVariantList { "Check the dock hours", "Rate is all-in" } } });
        auto tender = opened(QString::number(id));
        QVERIFY(tender);
        QVERIFY(tender->canAcceptReject());
        QCOMPARE(tender->orderId(), QString());
        // Both spies are made after the opening, so its signals are not counted, and before
        // accept(), so nothing the answer sends can be missed.
        QSignalSpy warnings(tender.get(), &EditModel::warning);
        QSignalSpy loaded(tender.get(), &EditModel::loaded);
        tender->accept(uint(id));
        // The request starts inside the call, so the page can show the record as busy at once.
        QVERIFY(tender->loading());
        QVERIFY(loaded.wait(10000));
        QCOMPARE(warnings.size(), 1);
        // Two warnings arrive as one signal with a line break between them, so the user sees one
        // message and not two.
        QCOMPARE(warnings.first().first().toString(), QStringLiteral("Check the dock hours\nRate is all-in"));
        // The reread shows the answered tender and the order made from it.
        QTRY_VERIFY_WITH_TIMEOUT(!tender->orderId().isEmpty(), 10000);
        QCOMPARE(tender->status(), QStringLiteral("Accepted"));
        QVERIFY(!tender->canAcceptReject());
        // Read from the service's own store and not from the model. The order must point back to
        // the tender and carry its rate, the 1800 that ownTender() sets by default.
        const QVariantMap order = server().record(tenant(), "orders", tender->orderId().toLongLong());
        QCOMPARE(order.value("status").toString(), QStringLiteral("Unassigned"));
        QCOMPARE(order.value("tenderId").toLongLong(), id);
        QCOMPARE(order.value("rate").toDouble(), 1800.0);
    }

    void rejectAsksForTheReasonFirst_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("answered") << false;
        QTest::newRow("refused by the service") << true;
    }

    void rejectAsksForTheReasonFirst()
    {
        QFETCH(bool, refused);
        const qint64 id = ownTender();
        // An order linked to the tender and on hold makes the effect of the reject visible: an
        // answered one voids the order and lifts the hold, a refused one leaves its status alone.
        const qint64 order = add("orders",
            { { "orderNumber", QStringLiteral("TR-%1").arg(id) }, { "status", "Unassigned" },
                { "tenderId", id }, { "hold", true } });
        auto tender = opened(QString::number(id));
        QVERIFY(tender);
        auto *queue = qobject_cast<RejectTenderListModel *>(tender->rejectTenderModel());
        QSignalSpy asked(tender.get(), &TenderModel::startReject);
        // The first call only puts the tender into the queue with an empty reason and asks for
        // one. Nothing is sent until reject() is called again with the reason filled in.
        tender->reject();
        QCOMPARE(asked.size(), 1);
        QCOMPARE(queue->rowCount(), 1);
        QCOMPARE(queue->index(0).data(RejectTenderListModel::IdRole).toUInt(), uint(id));
        QCOMPARE(
            queue->index(0).data(RejectTenderListModel::LoadNumberRole).toString(), tender->loadNumber());
        QCOMPARE(queue->index(0).data(RejectTenderListModel::ReasonRole).toString(), QString());
        QCOMPARE(server().requestCount("edi-tenders/*/reject", "POST"), 0);

        // The reason is written through the model's role, as an editor in a view would do it. This
        // changes the queue only; the second reject() sends it.
        queue->setData(queue->index(0), QStringLiteral("A13"), RejectTenderListModel::ReasonRole);
        // Armed for a single request, and only for the refused row. The 409 and its message stand
        // for a service that no longer takes the answer.
        if (refused)
            server().armFault(
                "edi-tenders/*/reject", 409, 1, { { "body", QVariantMap { { "message", "Too late" } } } });
        QSignalSpy errors(tender.get(), &EditModel::error);
        QSignalSpy loaded(tender.get(), &EditModel::loaded);
        tender->reject();
        // The loaded signal is awaited in both rows: the record is read again even when the
        // service refuses, so the page shows the tender's real state.
        QVERIFY(loaded.wait(10000));
        // The entry leaves the queue whether or not the service agreed, which puts the queue back
        // to how it was before the first reject().
        QCOMPARE(queue->rowCount(), 0);
        QCOMPARE(server().requestCount(QStringLiteral("edi-tenders/%1/reject").arg(id), "POST"), 1);
        const QVariantMap stored = server().record(tenant(), "orders", order);
        if (refused) {
            QCOMPARE(errors.size(), 1);
            QCOMPARE(errors.first().first().toString(), QStringLiteral("Too late"));
            QCOMPARE(stored.value("status").toString(), QStringLiteral("Unassigned"));
        } else {
            QVERIFY(errors.isEmpty());
            // The request carries the code together with its text, so the service gets "Other" for
            // A13 without a lookup of its own.
            const QVariantMap body = saves(QStringLiteral("edi-tenders/%1/reject").arg(id)).first().toMap();
            QCOMPARE(body.value("id").toLongLong(), id);
            QCOMPARE(body.value("reason").toString(), QStringLiteral("A13"));
            QCOMPARE(body.value("description").toString(), QStringLiteral("Other"));
            QCOMPARE(stored.value("status").toString(), QStringLiteral("Void"));
            QCOMPARE(stored.value("hold").toBool(), false);
            // The status follows from the reread, so it is polled and not compared straight away.
            QTRY_COMPARE_WITH_TIMEOUT(tender->status(), QStringLiteral("Rejected"), 10000);
        }
    }
};

// A core application without a GUI is enough here, since the test works on models and requests and
// opens no window.
QTEST_GUILESS_MAIN(TestTenderRecord)
#include "tst_tenderrecord.moc"
