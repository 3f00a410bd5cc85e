/*
 * Drives a QuickBooks controller against the test service and checks its signals, list models,
 * progress numbers and joined error text. The usual path is connectedCompany(), then init() to
 * load the lists, then a process call whose end is the finished signal. Records come either from
 * the service's store, through add() and link(), or from faults armed before a load, which replace
 * the answers of chosen paths. Faults and the request log live in the shared server, so a test
 * that counts requests clears the log or compares with an earlier count.
 */
#include "QuickBooksTestCase.h"
#include "integrations/quickbooks/QBImportVendorsProcessor.h"
#include "integrations/quickbooks/QuickBooks.h"

#include <QRegularExpression>

namespace {

// A step adds this line once when the company has no QuickBooks provider, so two failed steps give
// it twice with a line break between.
const QString notConnected = QStringLiteral("Error: Quickbooks is not connected in Preferences");

// The controller hands out its lists as plain list models. The cast is not checked at run time, so
// pass only models that come from a QuickBooks controller.
QuickBooksItemsModel *itemsOf(QAbstractListModel *model)
{
    return static_cast<QuickBooksItemsModel *>(model);
}

// Each row of a list as "id name qbListId".
QStringList rowsOf(QAbstractListModel *model)
{
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row);
        // idList() returns ticked rows only, so its position matches the row number only while
        // every row is ticked. With ids 1 and 2 and the first row unticked it is just "2", and row
        // 0 would be shown with id 2. The three texts go into one arg() call, so a "%2" inside a
        // name is not replaced. A row without a link ends in a blank, as in "11 Fresh ".
        rows.append(QStringLiteral("%1 %2 %3")
                        .arg(itemsOf(model)->idList(IQBProcessor::All).value(row),
                            index.data(QuickBooksItemsModel::NameRole).toString(),
                            index.data(QuickBooksItemsModel::QBListIdRole).toString()));
    }
    return rows;
}

// The lists in the order of their properties.
QList<QAbstractListModel *> listsOf(const QuickBooks &controller)
{
    // Twelve lists with a request of their own come first. The four import lists follow; they are
    // filled from the same answers as vendors, customers, invoices and accounts.
    return { controller.vendorsItemsModel(), controller.carriersItemsModel(),
        controller.customersItemsModel(), controller.driversItemsModel(), controller.invoicesItemsModel(),
        controller.settlementsItemsModel(), controller.staffItemsModel(), controller.partsItemsModel(),
        controller.servicesItemsModel(), controller.stockOrdersItemsModel(),
        controller.workOrdersItemsModel(), controller.accountsItemsModel(),
        controller.importVendorsItemsModel(), controller.importCustomersItemsModel(),
        controller.importInvoicesItemsModel(), controller.importAccountsItemsModel() };
}

} // namespace

// The controller of the QuickBooks page against the service: a load of a
// company's lists, the steps it runs through the processors, their progress
// and the error lines it gathers.
class TestQBController : public QuickBooksTestCase
{
    Q_OBJECT

    static bool load(QuickBooks &controller, qint64 company)
    {
        // wait() reacts only to a signal that arrives while it waits, so this relies on a load
        // ending through the event loop and not inside init(). The result is false after 20
        // seconds without an end, or if the controller still reports busy.
        QSignalSpy finished(&controller, &QuickBooks::finished);
        controller.init(uint(company));
        return finished.wait(20000) && !controller.isBusy();
    }
    static QString listPath(const char *kind, qint64 company)
    {
        // For "parts" and company 7 this gives "quickbooks/parts/7". The same text arms a fault
        // for that list and finds its requests in the log.
        return QStringLiteral("quickbooks/%1/%2").arg(QLatin1String(kind)).arg(company);
    }
    // Posts the link straight to the service, so a record is linked before a load reads it. A
    // failed QVERIFY here returns from this helper only: the test is marked as failed, but its
    // remaining lines still run.
    void link(const char *itemType, qint64 item, qint64 company, const QString &listId)
    {
        HttpRequest request;
        QSignalSpy done(&request, &HttpRequest::finished);
        HttpParams params;
        params.insert("itemType", QString::fromLatin1(itemType));
        params.insert("itemId", item);
        params.insert("companyId", company);
        params.insert("qbListId", listId);
        request.post("quickbooks", params);
        QVERIFY(done.wait(10000));
        QVERIFY(done.first().at(0).value<HttpResult>().isSuccess());
    }

private Q_SLOTS:
    // Qt Test calls this after each test function, failed ones included. A fault with uses left
    // would otherwise answer a request of the next test.
    void cleanup() { server().clearFaults(); }

    // The thirteen answers are the twelve lists and the provider request, which
    // failedRequestsLeaveEmptyListsAndOneLineEach() arms separately.
    void aLoadFinishesOnceAtItsThirteenthAnswer()
    {
        const Company company = connectedCompany();
        const qint64 linked = add("vendors", { { "name", "Controller Linked Freight Supply" } });
        const qint64 unlinked = add("vendors", { { "name", "Controller Unlinked Tire Shop" } });
        link("VENDOR", linked, company.id, "501");
        QuickBooks controller;
        QSignalSpy finished(&controller, &QuickBooks::finished);
        QSignalSpy maximum(&controller, &QuickBooks::progressMaximumChanged);
        controller.init(uint(company.id));
        // No event has been handled since init(), so the maximum must be set inside the call,
        // before an answer can arrive.
        QCOMPARE(controller.progressMaximum(), 13);
        QCOMPARE(maximum.count(), 1);
        QVERIFY(controller.isBusy());
        QVERIFY(finished.wait(20000));
        // Every answer is in: one more turn of the events delivers nothing else.
        QCoreApplication::processEvents();
        QCOMPARE(finished.count(), 1);
        // The value goes back to 0 at the end of a load while the maximum keeps its 13.
        QCOMPARE(controller.progressValue(), 0);
        QCOMPARE(controller.progressMaximum(), 13);
        QCOMPARE(controller.error(), QString());
        QCOMPARE(controller.isOnline(), true);
        // The vendors list may hold vendors of other tests too, so it is searched for the two
        // rows. The import list holds only vendors linked to this new company and can be compared
        // exactly.
        const QStringList vendors = rowsOf(controller.vendorsItemsModel());
        QVERIFY(vendors.contains(QStringLiteral("%1 Controller Linked Freight Supply 501").arg(linked)));
        QVERIFY(vendors.contains(QStringLiteral("%1 Controller Unlinked Tire Shop ").arg(unlinked)));
        QCOMPARE(rowsOf(controller.importVendorsItemsModel()),
            QStringList { QStringLiteral("%1 Controller Linked Freight Supply 501").arg(linked) });
    }

    void failedRequestsLeaveEmptyListsAndOneLineEach()
    {
        const Company company = connectedCompany();
        QuickBooks controller;
        // Fills the lists first; without rows to lose, empty lists after the failed load would
        // prove nothing.
        QVERIFY(load(controller, company.id));
        QVERIFY(controller.vendorsItemsModel()->rowCount() > 0);
        server().armFault("quickbooks-providers/list", 422, 1,
            { { "body", QVariantMap { { "message", "Providers offline" } } } });
        // The pattern matches the twelve list paths of this company but not the provider path,
        // which has its own fault. Twelve uses are spent by one load, so the load at the end of
        // the test gets real answers without clearing the faults.
        server().armFault(QStringLiteral("quickbooks/*/%1").arg(company.id), 422, 12,
            { { "body", QVariantMap { { "message", "Lists offline" } } } });
        QVERIFY(load(controller, company.id));
        QCOMPARE(controller.progressValue(), 0);
        for (QAbstractListModel *list : listsOf(controller))
            QCOMPARE(list->rowCount(), 0);
        // A failed provider request keeps what the last load learnt.
        QCOMPARE(controller.isOnline(), true);
        // The answers may arrive in a different order each time, so the lines are sorted to match
        // the alphabetical names below. Twelve lines for thirteen failures: the provider's message
        // appears in none of them.
        QStringList lines = controller.error().split('\n');
        lines.sort();
        QStringList expected;
        for (const char *kind : { "Accounts", "Carriers", "Customers", "Drivers", "Invoices", "Parts",
                 "Services", "Settlements", "Staff", "Stock Orders", "Vendors", "Work Orders" })
            expected.append(QStringLiteral("%1 Error 422: Lists offline").arg(QLatin1String(kind)));
        QCOMPARE(lines, expected);
        // The next load starts afresh.
        QVERIFY(load(controller, company.id));
        QCOMPARE(controller.error(), QString());
    }

    void rowsGoToTheirLists()
    {
        const Company company = connectedCompany();
        const auto answer = [&](const char *kind, const QVariantList &rows) {
            // One use per path: the load asks for each list once. Lists that are not armed keep
            // the service's own answer.
            server().armFault(listPath(kind, company.id), 200, 1, { { "body", rows } });
        };
        const QVariantMap fresh { { "id", 11 }, { "name", "Fresh" }, { "qbListId", "" } };
        const QVariantMap known { { "id", 12 }, { "name", "Known" }, { "qbListId", "Q12" } };
        // Neither a name nor a link: added with empty texts, as new.
        const QVariantMap bare { { "id", 13 } };
        for (const char *kind :
            { "vendors", "customers", "accounts", "invoices", "stock-orders", "work-orders" })
            answer(kind, { fresh, known, bare });
        // The linked row comes first here, which shows that carriers keep the order of the answer
        // and are not split by link.
        answer("carriers", { known, fresh });
        QuickBooks controller;
        QVERIFY(load(controller, company.id));
        // The trailing blank stands before an empty link. Record 13 has neither name nor link, so
        // its text is the id and two blanks.
        const QStringList every { "11 Fresh ", "12 Known Q12", "13  " };
        const QStringList linkedOnly { "12 Known Q12" };
        const QStringList unlinkedOnly { "11 Fresh ", "13  " };
        QCOMPARE(rowsOf(controller.vendorsItemsModel()), every);
        QCOMPARE(rowsOf(controller.importVendorsItemsModel()), linkedOnly);
        QCOMPARE(rowsOf(controller.customersItemsModel()), every);
        QCOMPARE(rowsOf(controller.importCustomersItemsModel()), linkedOnly);
        QCOMPARE(rowsOf(controller.accountsItemsModel()), every);
        QCOMPARE(rowsOf(controller.importAccountsItemsModel()), linkedOnly);
        // Invoices are split: those without a link stay here and the linked one goes to the import
        // list. Vendors, customers and accounts show the linked row in both lists.
        QCOMPARE(rowsOf(controller.invoicesItemsModel()), unlinkedOnly);
        QCOMPARE(rowsOf(controller.importInvoicesItemsModel()), linkedOnly);
        QCOMPARE(rowsOf(controller.stockOrdersItemsModel()), unlinkedOnly);
        QCOMPARE(rowsOf(controller.workOrdersItemsModel()), unlinkedOnly);
        QCOMPARE(rowsOf(controller.carriersItemsModel()), (QStringList { "12 Known Q12", "11 Fresh " }));
        // A row counts as new when its link is empty: 11 and 13 are new, 12 exists.
        QCOMPARE(itemsOf(controller.vendorsItemsModel())->label(), "2 new, 1 existing");
        QCOMPARE(itemsOf(controller.importInvoicesItemsModel())->label(), "1 not paid");
    }

    void uncheckedRowsStayUncheckedOverAReload()
    {
        const Company company = connectedCompany();
        const QVariantList rows { QVariantMap { { "id", 1 }, { "name", "One" } },
            QVariantMap { { "id", 2 }, { "name", "Two" } } };
        // Two uses, so that both loads bring the same two rows.
        server().armFault(listPath("parts", company.id), 200, 2, { { "body", rows } });
        QuickBooks controller;
        QVERIFY(load(controller, company.id));
        // Taken once and used again after the second load, so the controller has to keep its model
        // object and refill it.
        auto *parts = itemsOf(controller.partsItemsModel());
        parts->setData(parts->index(0), false, QuickBooksItemsModel::SelectedRole);
        QVERIFY(load(controller, company.id));
        // The reload delivers record 1 again, yet it stays out of the id list because its tick was
        // remembered as off.
        QCOMPARE(parts->idList(IQBProcessor::All), QStringList { "2" });
    }

    void anEmptySelectionFinishesInsideTheCall()
    {
        const Company company = connectedCompany();
        QuickBooks controller;
        QVERIFY(load(controller, company.id));
        // No vendor is linked to the new company: the import ends in the call.
        QSignalSpy finished(&controller, &QuickBooks::finished);
        controller.processImportVendors(IQBProcessor::Existing);
        // Checked without waiting: the signal must have been sent before processImportVendors()
        // returned.
        QCOMPARE(finished.count(), 1);
        QVERIFY(!controller.isBusy());
        IQBProcessor *previous = controller.processor();
        QVERIFY(qobject_cast<QBImportVendorsProcessor *>(previous));
        // The pattern covers the exports of every company, so the later check compares with this
        // count and not with zero.
        const int requests = server().requestLog(QStringLiteral("quickbooks/vendors-export/*")).size();
        for (int type : { int(IQBProcessor::None), int(IQBProcessor::Existing) }) {
            controller.processVendors(type);
            // The count goes on from the import's 1: None brings it to 2, Existing to 3. Neither
            // call replaces the processor, sends a request or touches the progress.
            QCOMPARE(finished.count(), type == IQBProcessor::None ? 2 : 3);
            QCOMPARE(controller.processor(), previous);
        }
        QCOMPARE(controller.progressValue(), 0);
        QCOMPARE(controller.progressMaximum(), 13);
        QCOMPARE(controller.error(), QString());
        QCOMPARE(server().requestLog(QStringLiteral("quickbooks/vendors-export/*")).size(), requests);
        // An import with None runs all the same.
        controller.processImportVendors(IQBProcessor::None);
        QVERIFY(controller.isBusy());
        QVERIFY(finished.wait(20000));
        // The old pointer is only compared, not followed, as a new step has put its own processor
        // in place.
        QVERIFY(controller.processor() != previous);
    }

    void aStepCountsItsRecords()
    {
        const Company company = connectedCompany();
        QList<qint64> ids;
        for (int i = 1; i <= 5; ++i)
            ids.append(add("vendors",
                { { "name", QStringLiteral("Controller Step Vendor %1 %2").arg(i).arg(company.realm) } }));
        QuickBooks controller;
        QVERIFY(load(controller, company.id));
        auto *vendors = itemsOf(controller.vendorsItemsModel());
        // The rows are ticked after a load, and checkAll() on a fully ticked list unticks them, as
        // the empty id list below confirms.
        vendors->checkAll(IQBProcessor::All);
        QCOMPARE(vendors->idList(IQBProcessor::All), QStringList());
        for (int row = 0; row < vendors->rowCount(); ++row) {
            const QString name = vendors->index(row).data(QuickBooksItemsModel::NameRole).toString();
            // The realm at the end of the name picks out this company's five vendors, even if the
            // list holds similar names from elsewhere.
            if (name.startsWith("Controller Step Vendor") && name.endsWith(company.realm))
                vendors->setData(vendors->index(row), true, QuickBooksItemsModel::SelectedRole);
        }
        QList<int> values;
        connect(&controller, &QuickBooks::progressValueChanged, this,
            [&] { values.append(controller.progressValue()); });
        QSignalSpy finished(&controller, &QuickBooks::finished);
        controller.processVendors(IQBProcessor::New);
        QVERIFY(finished.wait(30000));
        QCOMPARE(controller.error(), QString());
        // One 0 when the step starts, one value for each of the five vendors, and a 0 at the end.
        // The maximum stays at the number of records.
        QCOMPARE(values, (QList<int> { 0, 1, 2, 3, 4, 5, 0 }));
        QCOMPARE(controller.progressMaximum(), 5);
        for (const qint64 id : ids)
            QCOMPARE(links(13, id, company.id).size(), 1);
        // The next load lists them as existing.
        QVERIFY(load(controller, company.id));
        QCOMPARE(controller.importVendorsItemsModel()->rowCount(), 5);
    }

    void theErrorsOfARunAreJoined()
    {
        // A company without a QuickBooks provider: every step fails at its
        // configuration. Each next step starts from the last one's end.
        const qint64 company = add("companies", { { "name", "QB Controller Unconnected" } });
        QuickBooks controller;
        QVERIFY(load(controller, company));
        QCOMPARE(controller.isOnline(), false);
        // Must be connected before the lambda below. Slots run in the order of connection, so the
        // spy already counts 1 when the lambda looks at it.
        QSignalSpy finished(&controller, &QuickBooks::finished);
        connect(&controller, &QuickBooks::finished, this, [&] {
            // Only the first end starts another step. The second end, and that of the load further
            // down, find a higher count and start nothing.
            if (finished.count() == 1)
                controller.processCarriers(IQBProcessor::All);
        });
        controller.processVendors(IQBProcessor::All);
        // A single wait() could return after the first end, so this polls until both have come.
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 20000);
        QCOMPARE(controller.error(), notConnected + '\n' + notConnected);
        QVERIFY(load(controller, company));
        QCOMPARE(controller.error(), QString());
    }

    void isOnlineFollowsTheProvider()
    {
        QuickBooks controller;
        QSignalSpy changed(&controller, &QuickBooks::isOnlineChanged);
        // A 5 written through the property is read back as 1, and writing 1 after that sends no
        // change signal.
        QVERIFY(controller.setProperty("isOnline", 5));
        QCOMPARE(controller.property("isOnline").toInt(), 1);
        QCOMPARE(changed.count(), 1);
        controller.setProperty("isOnline", 1);
        QCOMPARE(changed.count(), 1);
        controller.setProperty("isOnline", 0);
        QCOMPARE(controller.property("isOnline").toInt(), 0);
        QCOMPARE(changed.count(), 2);
        // Every provider type counts as Online; a company without one keeps the value.
        const Company desktop = connectedCompany({ { "type", "Desktop" } });
        QVERIFY(load(controller, desktop.id));
        QCOMPARE(controller.property("isOnline").toInt(), 1);
        const qint64 bare = add("companies", { { "name", "QB Controller Without Provider" } });
        QVERIFY(load(controller, bare));
        QCOMPARE(controller.property("isOnline").toInt(), 1);
        // The three changes are 0 to 1 by the write of 5, 1 to 0 by the write of 0, and 0 to 1 by
        // the load of the Desktop company. The company without a provider adds none.
        QCOMPARE(changed.count(), 3);
    }

    void anOverlappingCallIsRefused()
    {
        const Company company = connectedCompany();
        QuickBooks controller;
        QSignalSpy finished(&controller, &QuickBooks::finished);
        server().clearRequestLog();
        controller.init(uint(company.id));
        // Has to stand before the call that warns. Qt Test also fails the test if the announced
        // message does not come, so this checks the refusal itself.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("init refused"));
        controller.init(uint(company.id));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("processVendors refused"));
        controller.processVendors(IQBProcessor::All);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("processImportVendors refused"));
        controller.processImportVendors(IQBProcessor::All);
        QCOMPARE(finished.count(), 0);
        QVERIFY(finished.wait(20000));
        QCoreApplication::processEvents();
        QCOMPARE(finished.count(), 1);
        // No step was started, so there is no processor. The single vendors request below shows
        // that the refused init() sent nothing.
        QCOMPARE(controller.processor(), nullptr);
        QCOMPARE(server().requestLog(listPath("vendors", company.id)).size(), 1);
    }
};

// Supplies main() with an application object, which the waits need for their event loop. The class
// is declared in a .cpp file, so its moc output has to be included below.
QTEST_MAIN(TestQBController)
#include "tst_qbcontroller.moc"
