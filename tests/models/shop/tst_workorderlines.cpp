#include "common/DemoAccounts.h"
#include "common/EditRecordTestCase.h"
#include "integrations/quickbooks/IQBProcessor.h"
#include "models/shop/ServiceMechanicsComboboxModel.h"
#include "models/shop/WorkOrderModel.h"
#include "models/tables/TableModel.h"
#include "tools/http/HttpParams.h"

#include "integrations/quickbooks/QuickBooksConfig.h"
#include <QJsonArray>

#include <QJsonObject>

#include <QSignalSpy>
#include <QTest>

namespace {

// Stands in for the QuickBooks step of work orders: an update writes the
// order's QuickBooks link on the service and gives the order the invoice
// number "QB-<id>"; an unlink removes the link and gives it "WO-<id>".
class LinkProcessor : public IQBProcessor
{
public:
    LinkProcessor()
    {
        // The update runs once the frame has asked for the configuration,
        // whatever the company's QuickBooks connection.
        disconnect(m_config, nullptr, this, nullptr);
        connect(
            m_config, &QuickBooksConfig::finished, this, [this] { run(m_companyId, m_ids.value(0), true); });
    }
    IQBProcessor *create() override { return new LinkProcessor; }
    void unlink(uint companyId, const QString &id) override { run(companyId, id, false); }

protected:
    void init() override { }
    void processList() override { }

private:
    static HttpRequest *request(QObject *context, std::function<void(const HttpResult &)> then)
    {
        auto *request = new HttpRequest;
        request->setAutoDelete(true);
        QObject::connect(request, &HttpRequest::finished, context, std::move(then));
        return request;
    }
    void fail(const HttpResult &result)
    {
        addError(result.errorText.isEmpty() ? QStringLiteral("failed") : result.errorText);
        Q_EMIT finished();
    }
    // The order's invoice number, put back with the rest of its header.
    void renumber(const QString &id, const QString &number)
    {
        request(this, [this, id, number](const HttpResult &read) {
            if (!read.isSuccess())
                return fail(read);
            QVariantMap order = read.document.object().toVariantMap();
            order.insert("invoiceNumber", number);
            HttpParams params;
            for (auto it = order.cbegin(); it != order.cend(); ++it)
                params.insert(it.key(), it.value());
            request(this, [this](const HttpResult &result) {
                if (!result.isSuccess())
                    return fail(result);
                Q_EMIT finished();
            })->put(QStringLiteral("work-orders/%1").arg(id), params);
        })->get(QStringLiteral("work-orders/%1").arg(id));
    }
    void run(uint companyId, const QString &id, bool link)
    {
        clearErrors();
        if (link) {
            HttpParams params;
            params.insert("itemType", 12);
            params.insert("itemId", id.toInt());
            params.insert("companyId", int(companyId));
            params.insert("qbListId", QStringLiteral("TEST-%1").arg(id));
            request(this, [this, id](const HttpResult &result) {
                if (!result.isSuccess())
                    return fail(result);
                renumber(id, QStringLiteral("QB-%1").arg(id));
            })->post(QStringLiteral("quickbooks"), params);
            return;
        }
        request(this,
            [this, id](const HttpResult &found) {
                const QJsonArray items = found.document.object().value("items").toArray();
                if (!found.isSuccess() || items.isEmpty())
                    return fail(found);
                request(this,
                    [this, id](const HttpResult &result) {
                        if (!result.isSuccess())
                            return fail(result);
                        renumber(id, QStringLiteral("WO-%1").arg(id));
                    })
                    ->deleteResource(QStringLiteral("quickbooks/%1")
                                         .arg(items.first().toObject().value("id").toInteger()));
            })
            ->get(QStringLiteral(
                R"(quickbooks/list?fields=id&search={"itemType":{"$eq":12},"itemId":{"$eq":%1}})")
                      .arg(id));
    }
};

class TestWorkOrder : public WorkOrderModel
{
public:
    using EditModel::qbProcessor;
};

} // namespace

// A stored work order against the local service: each line change is one
// request and a reload, the totals go only after a reload that worked, a
// failed reload keeps what was shown, rows that do not exist send nothing,
// and the mechanics picker. Demo records named: the parts Oil Filter and
// Air Filter, the Shop Warehouse, the services "Oil change" and "Brake
// inspection", Shane Shop and Owen Brooks, trailer 5302's work order
// WO-1002 (exported to QuickBooks) and the company Northwind Freight Lines.
class TestWorkOrderLines : public EditRecordTestCase
{
    Q_OBJECT

    QString oil;
    QString airFilter;
    QString shopWarehouse;
    QString oilChange;
    QString brakes;

    static bool wait(const std::function<bool()> &condition) { return QTest::qWaitFor(condition, 10000); }
    static QStringList errorsOf(WorkOrderModel &model, const std::function<void()> &action, int expected = 1)
    {
        QSignalSpy errors(&model, &EditModel::error);
        action();
        if (expected > 0)
            (void)QTest::qWaitFor([&] { return errors.count() >= expected; }, 10000);
        QStringList texts;
        for (const QList<QVariant> &arguments : errors)
            texts.append(arguments.at(0).toString());
        return texts;
    }
    static int rowOfPart(const WorkOrderModel &model, const QString &partId)
    {
        for (int row = 0; row < model.parts().size(); ++row)
            if (model.parts().at(row).partId.toString() == partId)
                return row;
        return -1;
    }
    // A stored order of its own: two oil filters and one oil change.
    QString storedOrder()
    {
        WorkOrderModel model;
        if (!load(model, QStringLiteral("0")))
            return QString();
        model.setWarehouseId(shopWarehouse);
        model.addPart(oil);
        model.addService(oilChange, "Oil change", 89);
        if (!wait([&] { return model.parts().size() == 1; }))
            return QString();
        model.setPartQuantity(0, 2);
        bool ok = false;
        if (!save(model, &ok) || !ok)
            return QString();
        // The saved order reads its lines again. Those reads are waited for
        // (the service logs a request once it has answered it), so that none
        // comes after a case has armed a fault on the lines.
        const QString id = model.itemId();
        if (!wait([&] {
                return server().requestCount("work-orders/" + id + "/parts", "GET") > 0
                    && server().requestCount("work-orders/" + id + "/services", "GET") > 0;
            }))
            return QString();
        return id;
    }
    bool open(WorkOrderModel &model, const QString &id)
    {
        return load(model, id)
            && wait([&] { return model.parts().size() == 1 && model.services().size() == 1; });
    }

private Q_SLOTS:
    void initTestCase()
    {
        EditRecordTestCase::initTestCase();
        // The company's shop settings come with the sign-in.
        QVERIFY(signInAs(DemoAccounts::admin));
        oil = idByName("parts", "Oil Filter");
        airFilter = idByName("parts", "Air Filter");
        shopWarehouse = idByName("warehouses", "Shop Warehouse");
        oilChange = idByName("services", "Oil change");
        brakes = idByName("services", "Brake inspection");
        QVERIFY(!oil.isEmpty() && !airFilter.isEmpty() && !shopWarehouse.isEmpty() && !oilChange.isEmpty());
        // Oil filters enough for every order of these cases.
        QVERIFY(add("part-stock",
                    { { "partId", oil.toInt() }, { "warehouseId", shopWarehouse.toInt() },
                        { "quantity", 1000 }, { "serialNumber", "" } })
            > 0);
    }

    void eachChangeIsOneRequestAndAReload()
    {
        const QString id = storedOrder();
        QVERIFY(!id.isEmpty());
        WorkOrderModel model;
        QVERIFY(open(model, id));
        QCOMPARE(model.margin(), 12.5); // the company's, not the warehouse's
        server().clearRequestLog();
        model.setPartQuantity(0, 3);
        QVERIFY(wait([&] { return model.partQuantity(0) == 3.0; }));
        QVERIFY(wait([&] { return server().requestCount("work-orders/" + id + "/total", "PUT") == 1; }));
        QCOMPARE(server().requestCount("work-orders/*/parts/*/quantity", "PUT"), 1);
        QCOMPARE(server().requestCount("work-orders/" + id + "/parts", "GET"), 1);
        const QVariantMap totals = saves("work-orders/" + id + "/total").first().toMap();
        QCOMPARE(totals.value("subtotal").toDouble(), model.subtotal());
        QCOMPARE(totals.value("taxTotal").toDouble(), model.taxTotal());

        // A description change reloads without sending totals.
        server().clearRequestLog();
        model.setServiceDescription(0, "Synthetic");
        QVERIFY(wait([&] { return model.serviceDescription(0) == "Synthetic"; }));
        QCOMPARE(server().requestCount("work-orders/*/total"), 0);

        // A repeated part is put under the catalogue part's id.
        server().clearRequestLog();
        model.addPart(oil);
        QVERIFY(wait([&] { return model.partQuantity(0) == 4.0; }));
        QCOMPARE(server().requestCount("work-orders/*/parts/*/quantity", "PUT"), 1);
    }

    // A failed reload keeps the lines and totals shown and sends no totals;
    // the next header save leaves out the kept ones, which the line's
    // change has made old, and the order keeps what its lines make.
    void aFailedReloadKeepsWhatWasShown()
    {
        const QString id = storedOrder();
        QVERIFY(!id.isEmpty());
        WorkOrderModel model;
        QVERIFY(open(model, id));
        const double subtotal = model.subtotal();
        const double tax = model.taxTotal();
        QVERIFY(subtotal > 0 && tax > 0);
        server().clearRequestLog();
        server().armFault("work-orders/" + id + "/parts", 500, 1,
            { { "method", "GET" }, { "body", QVariantMap { { "message", "Lines are not available." } } } });
        const QStringList errors = errorsOf(model, [&] { model.setPartQuantity(0, 5); });
        QCOMPARE(errors, QStringList { "Lines are not available." });
        QCOMPARE(model.parts().size(), 1);
        QCOMPARE(model.partsModel()->rowCount(), 1);
        QCOMPARE(model.subtotal(), subtotal);
        QCOMPARE(server().requestCount("work-orders/*/total"), 0);
        const QVariantMap counted = server().record(tenant(), "work-orders", id.toLongLong());
        QVERIFY(counted.value("subtotal").toDouble() != subtotal);
        bool ok = false;
        QVERIFY(save(model, &ok));
        QVERIFY2(ok, qPrintable(model.errorText()));
        const QVariantMap body = saves("work-orders/" + id).last().toMap();
        QVERIFY(!body.contains("subtotal"));
        QVERIFY(!body.contains("taxTotal"));
        const QVariantMap stored = server().record(tenant(), "work-orders", id.toLongLong());
        QCOMPARE(stored.value("subtotal").toDouble(), counted.value("subtotal").toDouble());
        QCOMPARE(stored.value("taxTotal").toDouble(), counted.value("taxTotal").toDouble());
    }

    // Saved before its lines could be read, an order keeps the service's totals.
    void aHeaderSaveBeforeTheLinesKeepsTheStoredTotals()
    {
        const QString id = storedOrder();
        QVERIFY(!id.isEmpty());
        const QVariantMap stored = server().record(tenant(), "work-orders", id.toLongLong());
        QVERIFY(stored.value("subtotal").toDouble() > 0);
        server().armFault("work-orders/" + id + "/parts", 500, 1,
            { { "method", "GET" }, { "body", QVariantMap { { "message", "Lines are not available." } } } });
        WorkOrderModel model;
        QSignalSpy errors(&model, &EditModel::error);
        QVERIFY(load(model, id));
        // The lines' answer may have come while the load was waited for.
        QVERIFY(!errors.isEmpty() || errors.wait(10000));
        server().clearRequestLog();
        bool ok = false;
        QVERIFY(save(model, &ok));
        QVERIFY(ok);
        const QVariantMap body = saves("work-orders/" + id).last().toMap();
        QCOMPARE(body.value("subtotal").toDouble(), stored.value("subtotal").toDouble());
        QCOMPARE(body.value("taxTotal").toDouble(), stored.value("taxTotal").toDouble());
    }

    void badRowsSendNothing_data()
    {
        QTest::addColumn<int>("operation");
        QTest::newRow("quantity of a row past the end") << 0;
        QTest::newRow("price of a negative row") << 1;
        QTest::newRow("service quantity past the end") << 2;
        QTest::newRow("mechanics of a picker loaded for no line") << 3;
        QTest::newRow("warehouse that is no number") << 4;
    }
    void badRowsSendNothing()
    {
        QFETCH(int, operation);
        const QString id = storedOrder();
        QVERIFY(!id.isEmpty());
        WorkOrderModel model;
        QVERIFY(open(model, id));
        server().clearRequestLog();
        QSignalSpy errors(&model, &EditModel::error);
        switch (operation) {
        case 0:
            model.setPartQuantity(5, 2);
            break;
        case 1:
            model.setPartPrice(-1, 2);
            break;
        case 2:
            model.setServiceQuantity(1, 2);
            break;
        case 3:
            model.setServiceMechanics(0);
            break;
        case 4:
            model.updateWarehouseId("abc");
            break;
        }
        // What would have been sent is asked for once more: a marker.
        (void)idByName("services", "Oil change");
        QCOMPARE(server().requestCount("work-orders*"), 0);
        QCOMPARE(errors.count(), operation == 4 ? 1 : 0);
    }

    void theLastLineStays()
    {
        WorkOrderModel model;
        QVERIFY(load(model, QStringLiteral("0")));
        model.setWarehouseId(shopWarehouse);
        model.addService(oilChange, "Oil change", 89);
        QCOMPARE(errorsOf(model, [&] { model.deleteService(7); }),
            QStringList { "Cannot remove last service! At least one part/service required!" });
        model.addPart(oil);
        QVERIFY(wait([&] { return model.parts().size() == 1; }));
        model.deleteService(0);
        QCOMPARE(model.services().size(), 0);
        QCOMPARE(errorsOf(model, [&] { model.deletePart(0); }),
            QStringList { "Cannot remove last part! At least one part/service required!" });
        QCOMPARE(model.parts().size(), 1);
    }

    // A unit on a line of the same part is refused unasked; a unit the
    // warehouse lacks is refused by the check.
    void serialNumbersOfAStoredOrder()
    {
        const QString id = storedOrder();
        QVERIFY(!id.isEmpty());
        WorkOrderModel model;
        QVERIFY(open(model, id));
        const QString turbo = idByName("parts", "Turbocharger");
        // Moving units in: a stock row of the Shop Warehouse with a serial number.
        QVERIFY(add("part-stock",
                    { { "partId", turbo.toInt() }, { "warehouseId", shopWarehouse.toInt() },
                        { "quantity", 1 }, { "serialNumber", "TX-" + id } })
            > 0);
        model.addPart(turbo, "TX-" + id, "Turbocharger");
        QVERIFY(wait([&] { return model.parts().size() == 2; }));
        server().clearRequestLog();
        QCOMPARE(errorsOf(model, [&] { model.addPart(turbo, "TX-" + id); }),
            QStringList { "Serial Number is already in use!" });
        QCOMPARE(server().requestCount("warehouses/*"), 0);
        QCOMPARE(errorsOf(model, [&] { model.addPart(turbo, "TX-none"); }),
            QStringList { "There are no parts with this serial number in the selected warehouse" });
        QCOMPARE(errorsOf(model, [&] { model.setPartQuantity(rowOfPart(model, turbo), 2); }),
            QStringList { "Can not edit quantity of part with Serial Number!" });
    }

    void mechanics()
    {
        const QString id = storedOrder();
        QVERIFY(!id.isEmpty());
        WorkOrderModel model;
        QVERIFY(open(model, id));
        auto *picker = static_cast<ServiceMechanicsComboboxModel *>(model.serviceMechanicsModel());
        QSignalSpy finished(picker, &ServiceMechanicsComboboxModel::loadingFinished);
        server().clearRequestLog();
        picker->setWorkOrderServiceId(0);
        QVERIFY(finished.wait(10000));
        QCOMPARE(server()
                     .requestLog("work-orders-service-mechanics/users")
                     .first()
                     .toMap()
                     .value("query")
                     .toString(),
            QString());
        const int people = picker->rowCount();
        QVERIFY(people >= 2);
        // Two quick writes: one list, the second line's.
        const uint line = model.getWorkOrderServiceId(0);
        finished.clear();
        picker->setWorkOrderServiceId(0);
        picker->setWorkOrderServiceId(line);
        QVERIFY(wait([&] { return finished.count() >= 1; }));
        QTest::qWait(0);
        QVERIFY(wait([&] { return server().requestCount("work-orders-service-mechanics/users") == 3; }));
        QCOMPARE(picker->rowCount(), people);
        QCOMPARE(picker->checkedValues(), QVariantList());
        // Shane Shop and Owen Brooks go on the line.
        const QString shane = idByName("users", "Shane Shop");
        const QString owen = idByName("users", "Owen Brooks");
        picker->setCheckedValues(QList<QString> { shane, owen });
        model.setServiceMechanics(0);
        QVERIFY(wait([&] { return model.services().value(0).technician.contains(","); }));
        QCOMPARE(model.services().at(0).technician.split(',').size(), 2);
        QCOMPARE(saves("work-orders/*/services/*/mechanics").last().toMap().value("ids").toList().size(), 2);
        // A failed reading says why and leaves the list empty.
        server().armFault("work-orders-service-mechanics/users", 500, 1,
            { { "body", QVariantMap { { "message", "Mechanics are not available." } } } });
        QCOMPARE(errorsOf(model, [&] { picker->setWorkOrderServiceId(line); }),
            QStringList { "Mechanics are not available." });
        QCOMPARE(picker->rowCount(), 0);
    }

    void quickBooks_data()
    {
        QTest::addColumn<bool>("unlink");
        QTest::newRow("update") << false;
        QTest::newRow("unlink") << true;
    }
    void quickBooks()
    {
        QFETCH(bool, unlink);
        const QString id = unlink ? idByName("work-orders", "WO-1002", "invoiceNumber") : storedOrder();
        QVERIFY(!id.isEmpty());
        TestWorkOrder model;
        model.qbProcessor = new LinkProcessor;
        model.qbProcessor->setParent(&model);
        QVERIFY(load(model, id));
        QCOMPARE(model.exportedQb(), unlink);
        const uint company = idByName("companies", "Northwind Freight Lines").toUInt();
        QSignalSpy exported(&model, &WorkOrderModel::exportedQbChanged);
        QSignalSpy invoice(&model, &WorkOrderModel::invoiceNumberChanged);
        if (unlink)
            model.unlinkQB(company);
        else
            model.updateQB(company);
        QVERIFY(invoice.wait(10000));
        QCOMPARE(model.exportedQb(), !unlink);
        QCOMPARE(model.invoiceNumber(),
            unlink ? QStringLiteral("WO-%1").arg(id) : QStringLiteral("QB-%1").arg(id));
        QCOMPARE(exported.count(), 1);
    }

    // A saved order moves to another warehouse and loses its parts; a second
    // move waits for the first answer; an exported order stays.
    void warehouseChange()
    {
        const QString id = storedOrder();
        QVERIFY(!id.isEmpty());
        WorkOrderModel model;
        QVERIFY(open(model, id));
        const QString main = idByName("warehouses", "Main Warehouse");
        server().clearRequestLog();
        model.updateWarehouseId(main);
        QVERIFY(model.warehouseChanging());
        model.updateWarehouseId(shopWarehouse);
        QVERIFY(wait([&] { return model.warehouseId() == main && !model.warehouseChanging(); }));
        QVERIFY(wait([&] { return model.parts().isEmpty(); }));
        QCOMPARE(server().requestCount("work-orders/*/warehouse", "PUT"), 1);
        QCOMPARE(model.margin(), 12.5); // the Main Warehouse names none

        // An order of its own exported to QuickBooks.
        const QString linked = storedOrder();
        QVERIFY(add("quickbooks",
                    { { "itemType", 12 }, { "itemId", linked.toInt() },
                        { "companyId", idByName("companies", "Northwind Freight Lines").toInt() },
                        { "qbListId", "EXPORTED-" + linked } })
            > 0);
        WorkOrderModel exported;
        QVERIFY(load(exported, linked));
        QVERIFY(exported.exportedQb());
        const QStringList errors = errorsOf(exported, [&] { exported.updateWarehouseId(main); });
        QCOMPARE(
            errors, QStringList { "Changing Warehouse is not allowed for the Work Order exported to QB" });
        QCOMPARE(exported.warehouseId(), shopWarehouse);
    }
};

QTEST_MAIN(TestWorkOrderLines)
#include "tst_workorderlines.moc"
