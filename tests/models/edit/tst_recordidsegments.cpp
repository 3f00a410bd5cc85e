#include "catalogue/EditFactory.h"
#include "catalogue/EditFactoryTable.h"
#include "common/EditRecordTestCase.h"
#include "common/IdSegments.h"
#include "models/dispatch/OrderDispatchListModel.h"
#include "models/dispatch/TruckStartPointFinder.h"
#include "models/documents/DocumentsListModel.h"
#include "models/edit/EditModel.h"
#include "models/messaging/SmsConversationModel.h"
#include "models/planning/MovementLocationsListModel.h"
#include "models/settlements/OrdersTableModel.h"
#include "models/settlements/SettlementsCarriersListModel.h"
#include "models/settlements/SettlementsDriversListModel.h"
#include "models/settlements/SettlementsInterface.h"
#include "models/settlements/SettlementsStaffListModel.h"
#include "models/tables/HttpTableListModel.h"
#include "models/tenders/TenderStopsModel.h"
#include "tools/http/HttpRequest.h"
#include "tools/timing/Timing.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

using namespace IdSegments;

// The model properties that name the record a window's record is kept
// under: a stop's order, a contact's customer, a file's owner record, the
// movement whose pay method a window edits.
const char *const ownerProperties[] = { "carrierId", "claimId", "customerId", "driverId", "truckId",
    "trailerId", "orderId", "movementId", "inspectionId", "userId", "foreignKey" };

// Windows that open no record of their own: a load of an id reads nothing
// and reports nothing.
const QStringList loadNothing { QStringLiteral("rate_conf_parse_preview") };

// Models of other windows that read a record by an id their page gives:
// each is made under `parent` and starts its reads.
struct OtherModel
{
    const char *name;
    std::function<void(QObject *parent)> open;
};
const OtherModel otherModels[] = {
    { "an order's dispatch list",
        [](QObject *parent) { (new OrderDispatchListModel(parent))->setOrderId(awkwardId); } },
    { "a tender's stops",
        [](QObject *parent) {
            auto *stops = new TenderStopsModel(parent);
            stops->setTenderId(awkwardId);
            stops->loadModel();
        } },
    { "a movement's locations",
        [](QObject *parent) {
            (new MovementLocationsListModel(parent))->load(awkwardId, awkwardId, false);
        } },
    { "a truck's start point",
        [](QObject *parent) {
            (new TruckStartPointFinder(parent))
                ->findTruckStartPoint(awkwardId, awkwardId, QDateTime::currentDateTime());
        } },
    { "a record's documents",
        [](QObject *parent) {
            auto *documents = new DocumentsListModel(QStringLiteral("driver-document-types"), parent);
            documents->setForeignKeys(QStringLiteral("drivers"), awkwardId);
            documents->select();
        } },
    { "a driver's text messages",
        [](QObject *parent) {
            auto *messages = new SmsConversationModel(parent);
            messages->setProperty("useDriver", true);
            messages->setItemId(awkwardId);
            messages->select();
        } },
    { "a group's text messages",
        [](QObject *parent) {
            auto *messages = new SmsConversationModel(parent);
            messages->setProperty("useDriver", false);
            messages->setItemId(awkwardId);
            messages->select();
        } },
    { "a driver's settlement's orders",
        [](QObject *parent) {
            (new OrdersTableModel(awkwardId, awkwardId, awkwardId, false, 25, parent))->select();
        } },
    { "an owner's settlement's orders",
        [](QObject *parent) {
            (new OrdersTableModel(awkwardId, awkwardId, awkwardId, true, 75, parent))->select();
        } },
};

// The pay runs: each lists its payees from the service and prepares and
// posts one payee's settlement with a model of its own.
struct PayRun
{
    const char *name;
    const char *listPath;
    std::function<SettlementsItemsListModel *(QObject *parent)> make;
};
const PayRun payRuns[] = {
    { "drivers", "settlements/driver-list",
        [](QObject *parent) { return new SettlementsDriversListModel(parent); } },
    { "carriers", "settlements/carrier-list",
        [](QObject *parent) { return new SettlementsCarriersListModel(parent); } },
    { "staff", "settlements/staff-list",
        [](QObject *parent) { return new SettlementsStaffListModel(parent); } },
};

// Left out of the sweep, as no text reaches their paths: the chat's
// channels, members and messages and the trucks' planning notes are named
// by numbers (their models keep them as such); a driver pay run's
// preparation takes its driver's id as a number (a payee listed with
// another id prepares nothing, which its row shows). The lists of the table
// catalogue and the QuickBooks operations have sweeps of their own
// (tst_listidsegments, tst_qbidsegments).

} // namespace

// Every record window the window factory makes a model for, opened on a
// record whose id (and owner's id) holds "/", "?", "#", "%", "_" and a
// blank: every request the model sends, and every path its tabs' tables are
// given, keeps the id as one path segment; so does every request of each
// action it offers on a tab's record given such an id, and of its tabs'
// lists (a page, a row's delete, a list's own actions, an export). The
// windows come from the window table and the actions from the models' own
// methods, so a window or an action that is added joins the sweep by
// itself. Models of no record window (the pay runs, text messages, a
// settlement's orders, ...) are listed in tables.
class TestRecordIdSegments : public EditRecordTestCase
{
    Q_OBJECT

    // The model of the window, owned by the caller, with its owner record's
    // id set and its own record loaded, the id of each the awkward one.
    static EditModel *opened(const QString &window)
    {
        EditModel *model = EditFactory::model(window);
        if (!model)
            return nullptr;
        const QMetaObject *meta = model->metaObject();
        for (const char *name : ownerProperties) {
            const int index = meta->indexOfProperty(name);
            if (index >= 0 && meta->property(index).isWritable())
                model->setProperty(name, awkwardId);
        }
        const bool loadsRecord = !loadNothing.contains(window);
        QSignalSpy loaded(model, &EditModel::loaded);
        model->load(awkwardId);
        // Whatever the answers, the load ends and its requests (and those
        // they lead to) are answered.
        if (loadsRecord && loaded.isEmpty() && !loaded.wait(10000))
            qWarning("%s reported no load", qPrintable(window));
        if (!QTest::qWaitFor([&] { return !(loadsRecord && model->loading()) && answered(); }, 10000))
            qWarning("%s is still loading", qPrintable(window));
        return model;
    }

    static bool answered() { return HttpRequest::sendsInFlight().isEmpty(); }

    QString northwind; // the invoicing company of the pay runs

    QStringList faultsOfLoggedRequests() { return IdSegments::faultsOfLoggedRequests(server()); }

private Q_SLOTS:
    void initTestCase()
    {
        SessionTestCase::initTestCase();
        Timing::setScale(0.1);
        northwind = idByName(QStringLiteral("companies"), QStringLiteral("Northwind Freight Lines"));
        QVERIFY(!northwind.isEmpty());
    }

    void loadKeepsTheIdOneSegment_data()
    {
        QTest::addColumn<QString>("window");
        int windows = 0;
        for (const QString &window : editfactory::names())
            if (EditFactory::hasModel(window)) {
                QTest::newRow(qPrintable(window)) << window;
                ++windows;
            }
        QVERIFY(windows > 0);
    }
    void loadKeepsTheIdOneSegment()
    {
        QFETCH(QString, window);
        const std::unique_ptr<EditModel> model(opened(window));
        QVERIFY(model);
        QVERIFY2(answered(), qPrintable(HttpRequest::sendsInFlight().join(QLatin1String("; "))));
        QStringList failures = faultsOfLoggedRequests();
        for (const HttpTableModel *table : model->findChildren<HttpTableModel *>()) {
            if (const QString wrong = faultOfPath(table->path()); !wrong.isEmpty())
                failures << QStringLiteral("the table %1 at %2: %3")
                                .arg(table->objectName(), table->path(), wrong);
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }

    // The lists of a window's tabs whose paths name the window's record:
    // each one's page load, the delete of a row it answers with the awkward
    // id, the list's own actions on a record (a photo's delete), and the
    // export of one the service exports, as the tab's pager starts it.
    void tabListsKeepTheIdOneSegment_data() { loadKeepsTheIdOneSegment_data(); }
    void tabListsKeepTheIdOneSegment()
    {
        QFETCH(QString, window);
        const std::unique_ptr<EditModel> model(opened(window));
        QVERIFY(model);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QStringList failures;
        for (HttpTableListModel *table : model->findChildren<HttpTableListModel *>()) {
            if (!holdsMark(table->path()))
                continue;
            server().clearRequestLog();
            // The list answers one row of the awkward id (with the record
            // it is kept under, a number, where a row carries one).
            QVariantMap row { { table->rowIdName(), awkwardId } };
            for (const QString &field : table->extraFields())
                row.insert(field, 7);
            server().armFault(QStringLiteral("*/list"), 200, 1,
                { { "body", QVariantMap { { "items", QVariantList { row } }, { "total", 1 } } } });
            QSignalSpy loaded(table, &HttpTableModel::rowsLoaded);
            table->select();
            QVERIFY(loaded.count() > 0 || loaded.wait(10000));
            // The tab's delete of that row (a list that shows no id offers none)
            // and the list's own actions on a record of it.
            if (table->rowCount() == 1)
                table->removeRow(0);
            for (const QByteArray &action :
                recordActions(table->metaObject(), HttpTableListModel::staticMetaObject)) {
                const QMetaMethod method
                    = table->metaObject()->method(table->metaObject()->indexOfMethod(action.constData()));
                QVERIFY(method.invoke(table, Qt::DirectConnection, Q_ARG(QString, awkwardId)));
            }
            // A list the service exports (the others write their file here).
            if (table->useHttpExport()) {
                const QString file = folder.filePath(QStringLiteral("tab.xlsx"));
                table->httpExport(QUrl::fromLocalFile(file), 0, 1, QStringLiteral("xlsx"), file, window);
            }
            QCoreApplication::processEvents();
            QVERIFY2(QTest::qWaitFor(answered, 20000),
                qPrintable(HttpRequest::sendsInFlight().join(QLatin1String("; "))));
            for (const QString &wrong : faultsOfLoggedRequests())
                failures << QStringLiteral("the table at %1: %2").arg(table->path(), wrong);
            if (!someRequestNamedIt(server()))
                failures << QStringLiteral("the table at %1 sent nothing that names its record")
                                .arg(table->path());
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }

    void actionsKeepTheIdOneSegment_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QByteArray>("action");
        int actions = 0;
        for (const QString &window : editfactory::names()) {
            if (!EditFactory::hasModel(window))
                continue;
            const std::unique_ptr<EditModel> model(EditFactory::model(window));
            for (const QByteArray &action : recordActions(model->metaObject(), EditModel::staticMetaObject)) {
                QTest::addRow("%s %s", qPrintable(window), action.constData()) << window << action;
                ++actions;
            }
        }
        QVERIFY(actions > 0);
        QVERIFY(QTest::qWaitFor(answered, 10000));
    }
    void actionsKeepTheIdOneSegment()
    {
        QFETCH(QString, window);
        QFETCH(QByteArray, action);
        const std::unique_ptr<EditModel> model(opened(window));
        QVERIFY(model);
        server().clearRequestLog();
        const QMetaMethod method
            = model->metaObject()->method(model->metaObject()->indexOfMethod(action.constData()));
        QVERIFY(method.invoke(model.get(), Qt::DirectConnection, Q_ARG(QString, awkwardId)));
        // A queued step of the action runs before its requests are counted.
        QCoreApplication::processEvents();
        QVERIFY2(QTest::qWaitFor(answered, 10000),
            qPrintable(HttpRequest::sendsInFlight().join(QLatin1String("; "))));
        const QStringList failures = faultsOfLoggedRequests();
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }

    // The windows that are no record windows, by a table: the dispatch
    // window's list and its truck's start, a tender's map, a movement's
    // route and a record's documents.
    void otherModelsKeepTheIdOneSegment_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(otherModels)); ++i)
            QTest::newRow(otherModels[i].name) << i;
    }
    void otherModelsKeepTheIdOneSegment()
    {
        QFETCH(int, index);
        QObject parent;
        otherModels[index].open(&parent);
        QCoreApplication::processEvents();
        QVERIFY2(QTest::qWaitFor(answered, 10000),
            qPrintable(HttpRequest::sendsInFlight().join(QLatin1String("; "))));
        const QStringList failures = faultsOfLoggedRequests();
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
        QVERIFY2(someRequestNamedIt(server()), "no request named the record");
    }

    // A pay run whose list answers a payee of the awkward id: the payee's
    // preparation, as the page starts it on a click of the payee, and the
    // run's post of that payee.
    void payRunsKeepThePayeesIdOneSegment_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("post");
        for (int i = 0; i < int(std::size(payRuns)); ++i) {
            QTest::addRow("%s preparation", payRuns[i].name) << i << false;
            QTest::addRow("%s post", payRuns[i].name) << i << true;
        }
    }
    void payRunsKeepThePayeesIdOneSegment()
    {
        QFETCH(int, index);
        QFETCH(bool, post);
        QObject parent;
        SettlementsItemsListModel *list = payRuns[index].make(&parent);
        list->setInvoicingCompanyId(northwind);
        list->setCutoffDate(QDate::currentDate());
        const QVariantMap payee { { "id", awkwardId }, { "name", "Awkward Payee" },
            { "fullName", "Awkward Payee" }, { "settlementApproved", true } };
        server().armFault(
            QString::fromLatin1(payRuns[index].listPath), 200, 1, { { "body", QVariantList { payee } } });
        QSignalSpy reset(list, &QAbstractItemModel::modelReset);
        list->addAll();
        QVERIFY(reset.count() > 0 || reset.wait(10000));
        QCOMPARE(list->rowCount(), 1);
        if (post) {
            QSignalSpy finished(list, &SettlementsItemsListModel::finished);
            list->process(awkwardId);
            QVERIFY(finished.count() > 0 || finished.wait(20000));
        } else {
            list->initModelById(awkwardId);
            auto *model = qobject_cast<SettlementsInterface *>(list->itemModel(awkwardId));
            QVERIFY(model);
            model->select();
        }
        QCoreApplication::processEvents();
        QVERIFY2(QTest::qWaitFor(answered, 10000),
            qPrintable(HttpRequest::sendsInFlight().join(QLatin1String("; "))));
        const QStringList failures = faultsOfLoggedRequests();
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
        // A driver's preparation and post take the driver's id as a number:
        // a payee listed with another id names nothing.
        if (QLatin1String(payRuns[index].name) != QLatin1String("drivers"))
            QVERIFY2(someRequestNamedIt(server()), "no request named the payee");
    }
};

QTEST_MAIN(TestRecordIdSegments)
#include "tst_recordidsegments.moc"
