/*
 * Runs the operations of a carrier's tabs against a local test service and checks the model's
 * signals together with the records and the request log on the server. A test loads a
 * CarrierModel, either for the demo carrier looked up once into redRiver or for a carrier it adds
 * itself, calls an operation and waits for its effect. Replies arrive through the event loop, so
 * spies are created before the call. Where requests are counted after a delete or a send, the log
 * is cleared first, so that loading and set-up do not count.
 */
#include "CarrierTestSupport.h"
#include "models/carriers/CarrierModel.h"
#include "models/carriers/CarrierSettlementsListModel.h"
#include "models/tables/ColumnsModel.h"
#include "models/tables/HttpTableListModel.h"
#include "models/tables/SqlTableColumn.h"
#include "models/tables/TableFilterColumn.h"
#include "models/tables/TableFilterModel.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

// The operations of the carrier's tabs against the local service: deletes
// that reload only their table, the settlement PDF viewed, downloaded and
// gathered for e-mail, the e-mail date, and the carrier's orders filter.
class TestCarrierActions : public CarrierTestCase
{
    Q_OBJECT

    QString redRiver;

    // A carrier of its own with one settlement; the settlement's id.
    QString carrierWithSettlement(CarrierModel &carrier)
    {
        // The carrier comes first because the settlement refers to it by id, and the model is
        // loaded last, when both records exist. An empty string means that the load failed.
        const qint64 id
            = add("carriers", { { "name", "Action Carrier" }, { "email", "ops@action.example" } });
        const qint64 settlement = add("settlements",
            { { "carrierId", id }, { "date", "2026-02-02" }, { "total", 120.5 },
                { "invoicingCompanyId", 1 } });
        if (!load(carrier, QString::number(id)))
            return QString();
        return QString::number(settlement);
    }

    // A single GET outside the models. A timeout and an empty list both give {}, so a caller
    // cannot tell them apart.
    static QVariantList rows(const QString &path)
    {
        HttpRequest request;
        QSignalSpy done(&request, &HttpRequest::finished);
        request.get(path);
        if (!done.wait(10000))
            return {};
        return rowsOf(done.first().at(0).value<HttpResult>());
    }

    // Red River's settlement with two files of its own, and the files' ids.
    QString settlementWithFiles(QStringList *fileIds)
    {
        // The settlement is recognised by having exactly two files, not by a fixed id. The ids are
        // appended in the order the service lists them, and sendGathersTheFiles relies on that for
        // its first and last file. `fileIds` should be empty when passed in; it stays untouched if
        // no settlement fits.
        for (const QVariant &settlement : rows("carriers/" + redRiver + "/settlements/list?fields=id")) {
            const QString id = settlement.toMap().value("id").toString();
            const QVariantList files = rows("settlements/" + id + "/files");
            if (files.size() != 2)
                continue;
            for (const QVariant &file : files)
                fileIds->append(file.toMap().value("id").toString());
            return id;
        }
        return QString();
    }

    bool reloaded(const QString &table, int before)
    {
        // True as soon as the server has logged more than `before` requests for the list,
        // whichever carrier it was for. It does not mean that the reply has reached the model.
        return QTest::qWaitFor(
            [&] { return server().requestCount("carriers/*/" + table + "/list", "GET") > before; }, 10000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The lookup by name needs the signed-in session, so the base set-up has to run first.
        CarrierTestCase::initTestCase();
        redRiver = carrierId(QStringLiteral("Red River Carriers"));
        QVERIFY(!redRiver.isEmpty());
    }

    void deletesReloadOnlyTheirTable_data()
    {
        // `kind` names the record type on the server, `segment` the part of the address under
        // which the carrier's list of these records is loaded.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("segment");
        QTest::newRow("contact") << "carrier-contacts"
                                 << "contacts";
        QTest::newRow("insurance") << "carrier-insurance"
                                   << "insurance";
        QTest::newRow("charge") << "carrier-charges"
                                << "charges";
    }
    void deletesReloadOnlyTheirTable()
    {
        QFETCH(QString, kind);
        QFETCH(QString, segment);
        CarrierModel carrier;
        QVERIFY(load(carrier, redRiver));
        // Begins with the fields of contacts and insurance together and then takes out the one
        // that does not belong: a contact keeps its name, an insurance its type. A charge gets a
        // set of its own.
        QVariantMap fields { { "carrierId", redRiver.toInt() }, { "name", "Gone" }, { "type", "Cargo" } };
        if (segment == "charges")
            fields = { { "carrierId", redRiver.toInt() }, { "type", "Deduction" }, { "rate", 5 } };
        if (segment == "contacts")
            fields.remove("type");
        if (segment == "insurance")
            fields.remove("name");
        const QString row = QString::number(add(kind.toLatin1().constData(), fields));
        // An id of 0 means that no record was added, and the delete below would then be skipped as
        // one without a record.
        QVERIFY(row != "0");
        // Cleared after the load and the add, so that what is counted from here on was caused by
        // the delete.
        server().clearRequestLog();
        QSignalSpy errors(&carrier, &EditModel::error);
        if (segment == "contacts")
            carrier.deleteContact(row);
        else if (segment == "insurance")
            carrier.deleteInsurance(row);
        else
            carrier.deleteCharge(row);
        // The reload is taken as the sign that the delete has gone through; only then is the
        // record looked up on the server.
        QVERIFY(reloaded(segment, 0));
        QCOMPARE(errors.count(), 0);
        QCOMPARE(server().record(tenant(), kind, row.toLongLong()), QVariantMap());
        // The settlements are in this list too, though no data row deletes one: deleting a
        // contact, an insurance or a charge must not reload them.
        for (const char *other : { "contacts", "insurance", "charges", "settlements" })
            if (segment != QLatin1String(other))
                QCOMPARE(server().requestCount(QStringLiteral("carriers/*/%1/list").arg(other)), 0);

        // No record id, nothing sent.
        server().clearRequestLog();
        // An empty id and "0" both stand for a row without a record. Four deletes with each, eight
        // calls in all, must leave the log empty.
        for (const QString &none : { QString(), QStringLiteral("0") }) {
            carrier.deleteContact(none);
            carrier.deleteInsurance(none);
            carrier.deleteCharge(none);
            carrier.deleteSettlement(none);
        }
        QCOMPARE(server().requestLog().size(), 0);
    }

    void settledChargeIsRefused()
    {
        CarrierModel carrier;
        QVERIFY(load(carrier, redRiver));
        // The settlement is added first because the charge has to carry its id; this link is what
        // makes the service refuse the delete.
        const qint64 settlement
            = add("settlements", { { "carrierId", redRiver.toInt() }, { "date", "2026-01-05" } });
        const qint64 charge = add("carrier-charges",
            { { "carrierId", redRiver.toInt() }, { "type", "Deduction" }, { "settlementId", settlement },
                { "settlementSkipped", "Paid" } });
        QSignalSpy errors(&carrier, &EditModel::error);
        carrier.deleteCharge(QString::number(charge));
        QVERIFY(errors.wait(10000));
        QVERIFY(errors.first().at(0).toString().contains("settlement"));
        // Nothing was deleted, so the table of charges must not be loaded again.
        QCOMPARE(server().requestCount("carriers/*/charges/list"), 0);
        QVERIFY(!server().record(tenant(), "carrier-charges", charge).isEmpty());

        // Deleting the settlement frees the charge and reloads the settlements.
        carrier.deleteSettlement(QString::number(settlement));
        QVERIFY(reloaded("settlements", 0));
        // The charge itself outlives the settlement and only loses its link, so it is no longer
        // bound to one.
        QVERIFY(server().record(tenant(), "carrier-charges", charge).value("settlementId").isNull());
    }

    void viewAndDownload()
    {
        CarrierModel carrier;
        const QString settlement = carrierWithSettlement(carrier);
        QVERIFY(!settlement.isEmpty());
        // The spies cover one full round: viewing is disabled within the call, which prevents a
        // second view while the file is on its way, and enabled again when it has come. That makes
        // the two changes counted below.
        QSignalSpy shown(&carrier, &EditModel::showFile);
        QSignalSpy enabled(&carrier, &EditModel::viewEnabledChanged);
        carrier.viewSettlement(settlement, QStringLiteral("My settlement.pdf"));
        QVERIFY(!carrier.viewEnabled());
        QVERIFY(shown.wait(10000));
        QVERIFY(carrier.viewEnabled());
        QCOMPARE(enabled.count(), 2);
        // PDF data begins with "%PDF", so this tells a real document from an error reply. The
        // title passed in comes back unchanged beside the bytes.
        QVERIFY(shown.first().at(0).toByteArray().startsWith("%PDF"));
        QCOMPARE(shown.first().at(1).toString(), QStringLiteral("My settlement.pdf"));

        QTemporaryDir dir;
        QSignalSpy attachments(&carrier, &CarrierModel::addAttachment);
        QSignalSpy errors(&carrier, &EditModel::error);
        const QString path = dir.filePath("plain.pdf");
        const QString viaUrl = dir.filePath("url.pdf");
        // The target may be a plain path or a file URL, and both must end up as a local file. The
        // second download starts without waiting for the first, so neither may replace the other.
        carrier.downloadSettlement(settlement, path);
        carrier.downloadSettlement(settlement, QUrl::fromLocalFile(viaUrl).toString());
        QVERIFY(QTest::qWaitFor([&] { return attachments.count() == 2; }, 10000));
        QCOMPARE(errors.count(), 0);
        for (const QString &file : { path, viaUrl }) {
            QFile written(file);
            QVERIFY(written.open(QIODevice::ReadOnly));
            QVERIFY(written.readAll().startsWith("%PDF"));
        }
        // The attachment is named after the settlement's id, not after the chosen file, which here
        // was plain.pdf or url.pdf.
        QCOMPARE(attachments.first().at(0).toString(), QStringLiteral("Settlement_%1.pdf").arg(settlement));

        // A folder that cannot take the file: the error, and the attachment still.
        // A file holds the name of the folder, so the folder cannot be made.
        {
            // The inner block closes the file at once; it only has to exist on disk, and its
            // content does not matter.
            QFile blocker(dir.filePath(QStringLiteral("blocker")));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        carrier.downloadSettlement(settlement, dir.filePath("blocker/folder/x.pdf"));
        QVERIFY(errors.wait(10000));
        // The earlier check found no errors, so the first one recorded belongs to this download.
        QCOMPARE(errors.first().at(0).toString(),
            QStringLiteral("Could not write the file to selected directory!"));
        QVERIFY(QTest::qWaitFor([&] { return attachments.count() == 3; }, 10000));
        QVERIFY(!QFile::exists(dir.filePath("blocker/folder/x.pdf")));
    }

    void sendGathersTheFiles()
    {
        CarrierModel carrier;
        QVERIFY(load(carrier, redRiver));
        QStringList files;
        const QString settlement = settlementWithFiles(&files);
        QVERIFY(!settlement.isEmpty());
        // Sending only gathers what an e-mail needs: the contact, then a name and an address for
        // each file, with waitForFile true until the last of them is in.
        QSignalSpy contacts(&carrier, &CarrierModel::addContact);
        QSignalSpy urls(&carrier, &CarrierModel::addUrl);
        QSignalSpy waiting(&carrier, &CarrierModel::waitForFileChanged);
        // The first file answers last.
        server().armDelay(QStringLiteral("settlements/%1/files/%2/file").arg(settlement, files.first()), 700);
        carrier.sendSettlement(settlement);
        // The contact is out when the call returns, since the name and the e-mail address are
        // already in the loaded carrier. The files depend on replies, so none has been announced
        // yet.
        QCOMPARE(contacts.count(), 1);
        QCOMPARE(contacts.first().at(0).toString(), QStringLiteral("dispatch@redriver.example.com"));
        QCOMPARE(contacts.first().at(1).toString(), QStringLiteral("Red River Carriers"));
        QCOMPARE(urls.count(), 0);
        QVERIFY(carrier.waitForFile());
        QVERIFY(QTest::qWaitFor([&] { return !carrier.waitForFile(); }, 15000));
        // Once to true and once to false: the waiting spans all the files together and does not
        // flicker between them.
        QCOMPARE(waiting.count(), 2);
        // The settlement's own PDF and its two files make three. The PDF comes first because the
        // file list is asked for only after its HEAD has succeeded.
        QCOMPARE(urls.count(), 3);
        QCOMPARE(urls.at(0).at(0).toString(), QStringLiteral("Settlement_%1.pdf").arg(settlement));
        QCOMPARE(urls.at(0).at(1).toString(), QStringLiteral("settlements/%1/file").arg(settlement));
        QVERIFY(urls.at(0).at(2).toUInt() > 0);
        // Reply order: the delayed first file comes after the second.
        QCOMPARE(urls.at(1).at(1).toString(),
            QStringLiteral("settlements/%1/files/%2/file").arg(settlement, files.last()));
        QCOMPARE(urls.at(2).at(1).toString(),
            QStringLiteral("settlements/%1/files/%2/file").arg(settlement, files.first()));
        QVERIFY(urls.at(1).at(0).toString().endsWith(".pdf"));
        QVERIFY(urls.at(2).at(2).toUInt() > 0);

        // A failed HEAD asks for no file list and stops the waiting.
        urls.clear();
        server().clearRequestLog();
        // The fault is limited to HEAD requests for the settlement's PDF, which is the first step
        // of a send.
        server().armFault(
            QStringLiteral("settlements/%1/file").arg(settlement), 500, 1, { { "method", "HEAD" } });
        QSignalSpy errors(&carrier, &EditModel::error);
        carrier.sendSettlement(settlement);
        QVERIFY(errors.wait(10000));
        QVERIFY(QTest::qWaitFor([&] { return !carrier.waitForFile(); }, 10000));
        // With the first step failed no file is announced at all, so an e-mail cannot go out with
        // only part of the files.
        QCOMPARE(urls.count(), 0);
        QCOMPARE(server().requestCount(QStringLiteral("settlements/%1/files").arg(settlement)), 0);
    }

    void emailDateFillsTheTable()
    {
        CarrierModel carrier;
        const QString settlement = carrierWithSettlement(carrier);
        // The table is the carrier's own, as the reload after the update has to reach this very
        // instance.
        auto *table = qobject_cast<CarrierSettlementsListModel *>(carrier.settlementsModel());
        QSignalSpy loaded(table, &HttpTableModel::rowsLoaded);
        table->select();
        QVERIFY(loaded.wait(10000));
        // The starting point: without it, a date that was there all along would pass for the
        // result of the update.
        QVERIFY(table->cellData(0, "emailSentDate").toString().isEmpty());
        carrier.updateEmailSentDate(settlement);
        // The test does not call select() again, so this second load must have been started by
        // updateEmailSentDate().
        QVERIFY(loaded.wait(10000));
        QVERIFY(table->cellData(0, "emailSentDate").toDateTime().isValid());
        // The request has no body, so the date that appears in the table was set by the service
        // and not by the client's clock.
        QCOMPARE(server()
                     .requestLog(QStringLiteral("settlements/%1/update-email-sent-date").arg(settlement))
                     .first()
                     .toMap()
                     .value("bodyText")
                     .toString(),
            QString());
    }

    void ordersOfThisCarrier()
    {
        CarrierModel carrier;
        QVERIFY(load(carrier, redRiver));
        // One order for this carrier and one for another, so that the filter has something to keep
        // and something to leave out.
        const qint64 mine = add("orders",
            { { "orderNumber", "CR-1" }, { "carrierId", redRiver.toInt() }, { "status", "Assigned" } });
        const qint64 other = add("orders",
            { { "orderNumber", "CR-2" }, { "carrierId", carrierId("Prairie Wind Transport").toInt() } });
        QVERIFY(mine && other);
        // The filter comes without a parent, so it belongs to the caller. The unique_ptr frees it
        // if a check fails before it is handed to the table.
        std::unique_ptr<TableFilterModel> filter(carrier.ordersFilterModel());
        QVERIFY(!filter->parent());
        QCOMPARE(filter->data(0)->name(), QStringLiteral("CarrierID"));
        QCOMPARE(filter->data(0)->value().toString(), redRiver);
        HttpTableListModel orders(QStringLiteral("orders"));
        // A single ID column is enough, as the test reads nothing but rowId().
        auto *columns = new ColumnsModel;
        columns->addColumn(
            new SqlTableColumn(SqlTableColumn::AUTO_ID, QStringLiteral("ID"), QStringLiteral("id"), 50,
                QFlags<SqlTableColumn::Attribute>::fromInt(13), Qt::AlignLeft, SqlTableColumn::None, 2));
        orders.setColumns(columns, QString(), false);
        // A high limit keeps the new order from falling off the end of the page, which would look
        // like a fault of the filter.
        orders.setLimitCount(1000);
        orders.setPath(QStringLiteral("orders"));
        // release() ends the test's ownership; from here on the unique_ptr is empty and must not
        // be used.
        orders.setFilterModel(filter.release());
        QSignalSpy ordersLoaded(&orders, &HttpTableModel::rowsLoaded);
        orders.select();
        QVERIFY(ordersLoaded.wait(10000));
        QStringList ids;
        for (int row = 0; row < orders.rowCount(); ++row)
            ids << orders.rowId(row);
        // On failure this prints the id looked for and all ids received, as the demo data may add
        // orders of its own to the list.
        QVERIFY2(
            ids.contains(QString::number(mine)), qPrintable(QString::number(mine) + " " + ids.join(',')));
        QVERIFY(!ids.contains(QString::number(other)));
        // The two checks above cover only the added orders; this one goes back to the server's
        // record for every row, demo orders included.
        for (const QString &id : ids)
            QCOMPARE(
                server().record(tenant(), "orders", id.toLongLong()).value("carrierId").toString(), redRiver);
    }
};

QTEST_MAIN(TestCarrierActions)
#include "tst_carrieractions.moc"
