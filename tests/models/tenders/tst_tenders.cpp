/*
 * Runs the Tenders controller and its list against the local service and checks three places for
 * each action: the signals and status rows on the client, the request log, and the stored records.
 * A typical test opens a controller, which starts a retrieval and a list read by itself, adds its
 * own tenders, reads the list again, checks rows and starts an answer. Batches are watched through
 * processing() and judged by the rows of statusList(). The tests share one service and one
 * sign-in, so the one that signs in as the service operator stands last.
 */
#include "catalogue/TablesFactory.h"
#include "common/DemoAccounts.h"
#include "common/EditRecordTestCase.h"
#include "common/RequestLog.h"
#include "models/tables/TableModel.h"
#include "models/tenders/PartnerShipsDialogModel.h"
#include "models/tenders/ProcessingTendersDialogModel.h"
#include "models/tenders/RejectTenderListModel.h"
#include "models/tenders/Tenders.h"
#include "models/tenders/TendersListModel.h"
#include "tools/http/HttpRequest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>
#include <memory>

// The EDI tenders window's controller against the local service: the list
// by state (the demo tenders it finds, named by load number), the retrieval
// before each refresh, single and batch answers on tenders of the test's
// own, and the service operator's delete and reset.
class TestTenders : public EditRecordTestCase
{
    Q_OBJECT

    using Status = ProcessingTendersDialogModel::ProcessingTenderStatus;

    // A controller whose first retrieval and list read are done.
    static std::unique_ptr<Tenders> opened()
    {
        // The constructor starts the retrieval. The spies are attached straight after it, before
        // the event loop turns, so they see the answers to those requests.
        auto controller = std::make_unique<Tenders>();
        QSignalSpy finished(controller->tenders(), &TendersListModel::finishUpdating);
        QSignalSpy loaded(controller->tenders(), &HttpTableModel::rowsLoaded);
        // The rows may land before or after the retrieval is reported finished. QSignalSpy::wait()
        // needs a new emission, so it is called for the rows only if none has been recorded yet.
        if (!finished.wait(10000) || (loaded.isEmpty() && !loaded.wait(10000)))
            return nullptr;
        return controller;
    }

    // Waits until the list reads nothing and has no read left to send: the
    // opening asks for the rows more than once (its filter, then the update
    // from the partners), and a read still out could take a fault armed for
    // the next one.
    static bool quiet(HttpTableModel &list)
    {
        // One idle look is not enough, because a queued read may start right after it. Three in a
        // row are needed: idle, idle, busy puts the count back to 0 and it starts again.
        int quietTurns = 0;
        return QTest::qWaitFor(
            [&list, &quietTurns] {
                // Lets pending events run first, so a read that was only scheduled has started by
                // the time the next line asks.
                QCoreApplication::processEvents();
                quietTurns = list.request()->isInProgress() ? 0 : quietTurns + 1;
                return quietTurns >= 3;
            },
            10000);
    }

    static bool reload(HttpTableModel &list)
    {
        // Only waits for the next load and starts none. The caller must have triggered the read
        // just before, without letting the event loop run in between, or the signal is already
        // gone.
        QSignalSpy loaded(&list, &HttpTableModel::rowsLoaded);
        return loaded.wait(10000);
    }

    static QStringList loadNumbers(const TableModel &list)
    {
        // Reads the rows now loaded in the list, in their order, not everything the service holds.
        QStringList out;
        for (int row = 0; row < list.rowCount(); ++row)
            out.append(list.cellData(row, QStringLiteral("loadNumber")).toString());
        return out;
    }

    static void check(TableModel &list, const QStringList &ids)
    {
        // The rows are found by id among those loaded, so a test must have read its tenders into
        // the list before it checks them.
        for (const QString &id : ids)
            list.setChecked(list.rowIndexById(id), true);
    }

    // A tender of the test's own, Available and without an order.
    qint64 ownTender(const QVariantMap &extra = {})
    {
        // Numbered from the counter, so the load numbers differ: OWN-1, OWN-2 and so on. Status 0
        // with no accepted or rejected flag is what lets the tender show under Available.
        QVariantMap fields { { "status", 0 }, { "loadNumber", QStringLiteral("OWN-%1").arg(++counter) },
            { "billCustomerId",
                idByName(QStringLiteral("customers"), QStringLiteral("Heartland Foods")).toInt() },
            { "invoicingCompanyId",
                idByName(QStringLiteral("companies"), QStringLiteral("Northwind Freight Lines")).toInt() },
            { "pickupId",
                idByName(QStringLiteral("locations"), QStringLiteral("Omaha Cold Storage")).toInt() },
            { "deliveryId",
                idByName(QStringLiteral("locations"), QStringLiteral("Chicago Cross-Dock")).toInt() },
            { "rate", 1500 } };
        // Extras are inserted last and so override a default of the same name.
        for (auto it = extra.cbegin(); it != extra.cend(); ++it)
            fields.insert(it.key(), it.value());
        return add("edi-tenders", fields);
    }

    // Newest first, so the test's own tenders are on the first page.
    static std::unique_ptr<Tenders> openedNewestFirst()
    {
        auto controller = opened();
        if (!controller)
            return nullptr;
        // Later tenders have higher ids, so the descending sort brings them to the top. Changing
        // the sort makes the list read again, and that read is awaited before the controller is
        // handed out.
        controller->tenders()->setSort(QStringLiteral("id"), Qt::DescendingOrder);
        if (!reload(*controller->tenders()))
            return nullptr;
        return controller;
    }

    static bool idle(const Tenders &controller)
    {
        // Returns false after ten seconds of work, so a batch that never ends fails the test
        // instead of hanging it.
        return QTest::qWaitFor([&controller] { return !controller.processing(); }, 10000);
    }

    // Kept on the object so that load numbers stay distinct from one test to the next.
    int counter = 0;

private Q_SLOTS:
    void initTestCase() { SessionTestCase::initTestCase(); }

    void listShowsTheTendersOfEachState_data()
    {
        // searchHolds lists pieces of JSON the request's search must contain. The rows shown have
        // to include every number in found and none in notFound; other tenders may be there too.
        QTest::addColumn<uint>("filter");
        QTest::addColumn<QStringList>("searchHolds");
        QTest::addColumn<QStringList>("found");
        QTest::addColumn<QStringList>("notFound");
        QTest::addColumn<bool>("buttons");
        // An offer is open while its expiration lies ahead or when it has none. The raw strings
        // need the x delimiter because NOW()" contains the very characters that would end a plain
        // raw string.
        const QString open
            = R"x("$or":[{"offerExpiration":{"$gteSD":"NOW()"}},{"offerExpiration":{"$isnull":true}}])x";
        QTest::newRow("Available") << uint(TendersListModel::Available)
                                   << QStringList { R"x({"status":{"$ne":1}})x",
                                          R"x({"accepted":{"$ne":true}})x", open }
                                   << QStringList { "EDI-88101", "EDI-88102", "EDI-88103" }
                                   << QStringList { "EDI-88104", "EDI-88105", "EDI-77002", "EDI-77007",
                                          "EDI-77013", "EDI-77019", "LSS-5544" }
                                   << true;
        // A cancelled tender is listed only while its offer is open, as with Available.
        QTest::newRow("Canceled") << uint(TendersListModel::Canceled)
                                  << QStringList { R"x({"status":{"$eq":1}})x", open }
                                  << QStringList { "EDI-77013" } << QStringList { "EDI-88101" } << false;
        // EDI-77019 is here although its offer has run out, since this search does not look at the
        // expiration. EDI-77013 was accepted too but later canceled, and it shows under Canceled
        // instead.
        QTest::newRow("Accepted") << uint(TendersListModel::Accepted)
                                  << QStringList { R"x({"accepted":{"$eq":true}})x" }
                                  << QStringList { "LSS-5544", "EDI-77002", "EDI-77007", "EDI-77019" }
                                  << QStringList { "EDI-88101", "EDI-88104", "EDI-77013" } << false;
        QTest::newRow("Rejected") << uint(TendersListModel::Rejected)
                                  << QStringList { R"x({"rejected":{"$eq":true}})x" }
                                  << QStringList { "EDI-88104" } << QStringList { "LSS-5544" } << false;
        // The states overlap: EDI-77007 was accepted and updated afterwards, so it is found under
        // Accepted as well as here.
        QTest::newRow("Updated") << uint(TendersListModel::Updated)
                                 << QStringList { R"x({"status":{"$eq":4}})x" } << QStringList { "EDI-77007" }
                                 << QStringList { "EDI-88101" } << false;
        // A past expiration alone is not enough. EDI-77019 ran out as well, but it had been
        // accepted before and must stay out of this list.
        QTest::newRow("Expired") << uint(TendersListModel::Expired)
                                 << QStringList { R"x({"offerExpiration":{"$ltSD":"NOW()"}})x" }
                                 << QStringList { "EDI-88105" }
                                 << QStringList { "EDI-88101", "EDI-88104", "EDI-77019" } << false;
    }

    void listShowsTheTendersOfEachState()
    {
        QFETCH(uint, filter);
        QFETCH(QStringList, searchHolds);
        QFETCH(QStringList, found);
        QFETCH(QStringList, notFound);
        QFETCH(bool, buttons);
        auto controller = opened();
        QVERIFY(controller);
        auto *list = controller->tenders();
        // Available is the filter the controller opens with, and setting the same filter again
        // sends nothing. For that row the opening's own request is examined, so the log must not
        // be cleared.
        if (filter != TendersListModel::Available) {
            server().clearRequestLog();
            controller->setFilter(filter);
        }
        // The read of this filter: a read of the opening may still answer
        // after it was asked, so the test looks for it rather than the last.
        QUrlQuery query;
        // Goes through the whole log at each poll and keeps the last request whose status item
        // equals the filter. Reads sent for another filter are passed over.
        const auto asked = [&] {
            for (const QUrlQuery &q : RequestLog::queries(server(), QStringLiteral("edi-tenders/list")))
                if (q.queryItemValue(QStringLiteral("status")) == QString::number(filter))
                    query = q;
            return !query.isEmpty();
        };
        QTRY_VERIFY_WITH_TIMEOUT(asked(), 10000);
        // The search is JSON inside a query item, so it has to be fully decoded before pieces of
        // it can be compared.
        const QString search = query.queryItemValue(QStringLiteral("search"), QUrl::FullyDecoded);
        for (const QString &part : searchHolds)
            QVERIFY2(search.contains(part), qPrintable(search));
        // Polled as a whole, since the rows of an earlier read may still be on show when the right
        // request is already in the log.
        const auto shows = [&] {
            const QStringList numbers = loadNumbers(*list);
            return std::all_of(found.begin(), found.end(), [&](const QString &n) { return numbers.contains(n); })
                && std::none_of(notFound.begin(), notFound.end(), [&](const QString &n) { return numbers.contains(n); });
        };
        QTRY_VERIFY2_WITH_TIMEOUT(shows(), qPrintable(loadNumbers(*list).join(',')), 10000);
        // One accept/reject cell per row, enabled under Available only.
        TableModel *side = list->buttonsModel();
        // The button cells live in a model of their own beside the list, so row n of one must
        // belong to row n of the other, and the counts have to agree.
        QCOMPARE(side->rowCount(), list->rowCount());
        for (int row = 0; row < side->rowCount(); ++row)
            QCOMPARE(side->data(side->index(row, 0), Qt::DisplayRole).toBool(), buttons);
    }

    void sameFilterFetchesNothingAndNoneSendsMinusOne()
    {
        // The list is made without a controller, so no filter has been set. It has no parent
        // either, which leaves the unique_ptr as its only owner.
        std::unique_ptr<TableModel> table(
            TablesFactory::model(QStringLiteral("edi_tenders"), static_cast<QObject *>(nullptr)));
        auto *list = qobject_cast<TendersListModel *>(table.get());
        QVERIFY(list);
        QVERIFY(selectAndWait(*list));
        const QUrlQuery query = RequestLog::queries(server(), QStringLiteral("edi-tenders/list")).last();
        // With no filter the status goes out as -1 and the search item is missing altogether, not
        // sent empty.
        QCOMPARE(query.queryItemValue(QStringLiteral("status")), QStringLiteral("-1"));
        QVERIFY(!query.hasQueryItem(QStringLiteral("search")));

        QSignalSpy changed(list, &TendersListModel::tendersFilterChanged);
        // The second call sets the value already held: one signal, and one read to wait for. That
        // read must be over before the log is cleared, or it could be counted below.
        list->setTendersFilter(TendersListModel::Expired);
        list->setTendersFilter(TendersListModel::Expired);
        QCOMPARE(changed.count(), 1);
        QVERIFY(reload(*list));
        server().clearRequestLog();
        list->setTendersFilter(TendersListModel::Expired);
        // One turn of the event loop gives a read that was merely scheduled the chance to go out;
        // counting straight after the call would miss it.
        QTest::qWait(0);
        QCOMPARE(server().requestCount(QStringLiteral("edi-tenders/list")), 0);
    }

    void updateDataRetrievesThenReads()
    {
        auto controller = opened();
        QVERIFY(controller);
        auto *list = controller->tenders();
        // Four handlers write to one list, so the test can compare the sequence of events and not
        // just that each happened.
        QStringList order;
        connect(list, &TendersListModel::startUpdating, this, [&order] { order << "start"; });
        connect(list, &TendersListModel::finishUpdating, this, [&order] { order << "finish"; });
        connect(list, &TableModel::error, this, [&order](const QString &text) { order << "error: " + text; });
        // The read that follows the retrieval; a read of the opening that
        // lands meanwhile on a loaded machine is not the one looked for.
        connect(list, &QAbstractItemModel::modelReset, this, [&order] {
            // The second condition records only the first reset after the retrieval. A later one
            // would add another "list" and break the exact comparison below.
            if (order.contains("finish") && !order.contains("list"))
                order << "list";
        });
        server().clearRequestLog();
        list->updateData();
        QTRY_VERIFY_WITH_TIMEOUT(order.contains("list"), 10000);
        // The retrieval must end before the rows are read, or the list would show the tenders as
        // they were before the partners' new ones came in.
        QCOMPARE(order, (QStringList { "start", "finish", "list" }));
        QCOMPARE(server().requestCount(QStringLiteral("edi-tenders/retrieve"), QStringLiteral("POST")), 1);

        // A failed retrieval is told, and the list is read all the same.
        order.clear();
        server().armFault(QStringLiteral("edi-tenders/retrieve"), 500, 1,
            { { "body", QVariantMap { { "message", "Partner down" } } } });
        list->updateData();
        QTRY_VERIFY_WITH_TIMEOUT(order.contains("list"), 10000);
        // The four entries are start, error, finish and list: the failure adds its message but
        // takes nothing out of the usual sequence.
        QCOMPARE(order.size(), 4);
        QCOMPARE(order.at(0), QStringLiteral("start"));
        // Only the beginning of the message is fixed here; what follows it may depend on the
        // failed request.
        QVERIFY2(order.at(1).startsWith("error: Can not update Tenders list. "), qPrintable(order.at(1)));
        QCOMPARE(order.mid(2), (QStringList { "finish", "list" }));
    }

    void retrievalBringsThePartnersWaitingTenders()
    {
        // Both demo partnerships' waiting tenders came in with the first window.
        auto controller = opened();
        QVERIFY(controller);
        // Looked up at the service and not in the list's rows, because the point is that the
        // retrieval stored them there.
        for (const char *number : { "EDI-88201", "EDI-88202" })
            QVERIFY2(!idByName(QStringLiteral("edi-tenders"), QString::fromLatin1(number),
                         QStringLiteral("loadNumber"))
                          .isEmpty(),
                number);
    }

    void singleAnswers()
    {
        auto controller = opened();
        QVERIFY(controller);
        QSignalSpy errors(controller.get(), &Tenders::error);
        QSignalSpy warnings(controller.get(), &Tenders::warning);

        // Id 0 sends nothing (once the opening's reads are done).
        QVERIFY(quiet(*controller->tenders()));
        server().clearRequestLog();
        // The calls with an id answer that one tender; the same names without an argument work on
        // the checked rows. Id 0 means no tender and must not even set the controller busy.
        controller->accept(0u);
        controller->reject(0u);
        controller->deleteTender(0u);
        QVERIFY(!controller->processing());
        QCOMPARE(server().requestCount(QStringLiteral("edi-tenders/*")), 0);

        // The order it made, then the partner's warnings, one per line; the
        // list is read again.
        const qint64 warned = ownTender({ { "warnings",
            QVariantList { QStringLiteral("Check the dock"), QStringLiteral("Late fee") } } });
        // Made before the accept, since the list's reread can land while the test is still waiting
        // for the warning.
        QSignalSpy loaded(controller->tenders(), &HttpTableModel::rowsLoaded);
        controller->accept(uint(warned));
        QVERIFY(controller->processing());
        QVERIFY(warnings.wait(10000));
        // One signal carries everything: the line about the order, then the two warnings, which
        // makes three lines.
        const QStringList lines = warnings.first().at(0).toString().split(u'\n');
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.mid(1), QStringList({ QStringLiteral("Check the dock"), QStringLiteral("Late fee") }));
        // Captures the order's id from the sentence, so the test can fetch that very order and see
        // that it points back to this tender.
        const QRegularExpressionMatch made
            = QRegularExpression(QStringLiteral("^Order (\\d+) was made from the tender\\.$")).match(lines.first());
        QVERIFY2(made.hasMatch(), qPrintable(lines.first()));
        QCOMPARE(server().record(tenant(), "orders", made.captured(1).toLongLong()).value("tenderId").toLongLong(),
            warned);
        // The next answer must not start while this one is still running, so the controller has to
        // be idle first.
        QVERIFY(idle(*controller));
        // The reread may already be in. A bare wait() would then look for a second one that never
        // comes.
        QVERIFY(loaded.count() > 0 || loaded.wait(10000));
        QVERIFY(server().record(tenant(), "edi-tenders", warned).value("accepted").toBool());

        // A tender answered once is refused the second time.
        controller->accept(uint(warned));
        QVERIFY(errors.wait(10000));
        QCOMPARE(errors.first().at(0).toString(), QStringLiteral("The tender has been answered."));
        QVERIFY(idle(*controller));

        // A reject takes the queue's first reason, for the id given.
        const qint64 rejected = ownTender();
        // The queued id 999 is deliberately a different one. The reason T03 is used, the tender
        // rejected is the one passed to reject(), and the entry is gone afterwards.
        controller->rejectQueue()->append(999, QStringLiteral("other"), QStringLiteral("T03"));
        server().clearRequestLog();
        controller->reject(uint(rejected));
        QVERIFY(idle(*controller));
        QCOMPARE(controller->rejectQueue()->rowCount(), 0);
        // The log was cleared just before, so the first entry for this path is the request under
        // test.
        const QVariantMap body = server()
                                     .requestLog(QStringLiteral("edi-tenders/%1/reject").arg(rejected))
                                     .first()
                                     .toMap()
                                     .value("body")
                                     .toMap();
        QCOMPARE(body.value("reason").toString(), QStringLiteral("T03"));
        QCOMPARE(body.value("description").toString(), QStringLiteral("Trailer Not Available"));
        QCOMPARE(body.value("id").toInt(), int(rejected));
        QVERIFY(server().record(tenant(), "edi-tenders", rejected).value("rejected").toBool());

        // Only the service operator deletes.
        errors.clear();
        // The account signed in here is not the operator, so the service turns the delete down,
        // and its words reach the user through the error signal.
        controller->deleteTender(uint(ownTender()));
        QVERIFY(errors.wait(10000));
        QVERIFY2(errors.first().at(0).toString().contains("service operator"),
            qPrintable(errors.first().at(0).toString()));
    }

    void acceptBatchRecordsEachTender()
    {
        auto controller = openedNewestFirst();
        QVERIFY(controller);
        const QStringList ids { QString::number(ownTender()),
            QString::number(
                ownTender({ { "warnings", QVariantList { QStringLiteral("Dock closes at 4") } } })),
            QString::number(ownTender()) };
        // The tenders were added after the list had been read, so the list is read once more;
        // otherwise there would be no rows to check.
        QVERIFY(selectAndWait(*controller->tenders()));
        TendersListModel *list = controller->tenders();
        check(*list, ids);
        QCOMPARE(list->checkedIdList().size(), 3);
        // The first fails, the second brings a warning, the third goes through.
        server().armFault(QStringLiteral("edi-tenders/%1/accept").arg(ids.at(0)), 500, 1,
            { { "body", QVariantMap { { "message", "Partner refused" } } } });
        // From here on this name hides the static opened() of the class within the test.
        QSignalSpy opened(controller.get(), &Tenders::openStatusBox);
        QSignalSpy errors(controller.get(), &Tenders::error);
        controller->accept();
        // The status box is asked for inside accept(), before any answer can arrive, so the user
        // can watch the batch from its start.
        QCOMPARE(opened.count(), 1);
        QVERIFY(idle(*controller));
        auto *status = controller->statusList();
        QCOMPARE(status->rowCount(), 3);
        // The rows follow the list (newest first): each tender's own row.
        const auto rowOf
            = [status, &ids](int i) { return status->index(status->getIndexById(ids.at(i).toUInt())); };
        // Looks the row up afresh by tender id each time, because the rows stand in the opposite
        // order to ids.
        const auto statusOf
            = [&rowOf](int i) { return rowOf(i).data(ProcessingTendersDialogModel::StatusRole).toUInt(); };
        // The third tender was added last, has the highest id, and so stands in row 0; the first
        // one stands in row 2.
        QCOMPARE(status->getIndexById(ids.at(2).toUInt()), 0);
        // A tender that fails does not stop the batch: the others are still sent, and the message
        // stays with the row it belongs to.
        QCOMPARE(statusOf(0), uint(ProcessingTendersDialogModel::FinishedWithErrors));
        QCOMPARE(rowOf(0).data(ProcessingTendersDialogModel::ErrorsRole).toStringList(),
            QStringList { "Partner refused" });
        QCOMPARE(statusOf(1), uint(ProcessingTendersDialogModel::FinishedWithWarnings));
        QCOMPARE(rowOf(1).data(ProcessingTendersDialogModel::WarningsRole).toStringList(),
            QStringList { "Dock closes at 4" });
        QCOMPARE(statusOf(2), uint(ProcessingTendersDialogModel::Finished));
        QVERIFY(rowOf(2).data(ProcessingTendersDialogModel::LoadNumberRole).toString().startsWith("OWN-"));
        // Progress counts tenders dealt with, not tenders accepted, so the failed one is included:
        // 3 of 3.
        QCOMPARE(controller->progressValue(), 3u);
        // In a batch the failures are shown in the rows. The controller's error signal, used for
        // single answers, stays quiet.
        QCOMPARE(errors.count(), 0);
        QVERIFY(server().record(tenant(), "edi-tenders", ids.at(2).toLongLong()).value("accepted").toBool());
        QVERIFY(!server().record(tenant(), "edi-tenders", ids.at(0).toLongLong()).value("accepted").toBool());

        // A second batch while one runs, or with nothing checked, does nothing.
        opened.clear();
        // Clears every check, whichever rows still hold one, so that the next accept() has nothing
        // to work on and must not open the status box.
        for (int row = 0; row < list->rowCount(); ++row)
            list->setChecked(row, false);
        controller->accept();
        QCOMPARE(opened.count(), 0);
        QVERIFY(!controller->processing());
    }

    // Checked ids that are no tender number are never sent; each keeps its
    // own status row, though both read as tender 0.
    void idsThatAreNoNumberKeepRowsOfTheirOwn()
    {
        auto controller = opened();
        QVERIFY(controller);
        TendersListModel *list = controller->tenders();
        // The altered answer below serves one request only. A read left over from the opening
        // would take it, and the select() after it would get the real rows.
        QVERIFY(quiet(*list));
        const QVariantList items { QVariantMap { { "id", "X-1" }, { "loadNumber", "ODD-1" } },
            QVariantMap { { "id", "X-2" }, { "loadNumber", "ODD-2" } } };
        // Replaces one list answer with two rows whose ids are text, something the service's own
        // tenders do not offer.
        server().armFault(QStringLiteral("edi-tenders/list"), 200, 1,
            { { "method", "GET" }, { "body", QVariantMap { { "items", items }, { "total", 2 } } } });
        QSignalSpy loaded(list, &HttpTableModel::rowsLoaded);
        list->select();
        QVERIFY(loaded.wait(10000));
        check(*list, { QStringLiteral("X-1"), QStringLiteral("X-2") });
        QCOMPARE(list->checkedIdList().size(), 2);
        server().clearRequestLog();
        controller->accept();
        QVERIFY(idle(*controller));
        auto *status = controller->statusList();
        QCOMPARE(status->rowCount(), 2);
        // Both ids convert to 0, so a search by id could not tell the rows apart. They are read by
        // position, and each must carry its own load number and its own message.
        for (int row = 0; row < 2; ++row) {
            const QModelIndex index = status->index(row);
            QCOMPARE(index.data(ProcessingTendersDialogModel::LoadNumberRole).toString(),
                QStringLiteral("ODD-%1").arg(row + 1));
            QCOMPARE(index.data(ProcessingTendersDialogModel::StatusRole).toUInt(),
                uint(ProcessingTendersDialogModel::FinishedWithErrors));
            QCOMPARE(index.data(ProcessingTendersDialogModel::ErrorsRole).toStringList(),
                QStringList { QStringLiteral("\"X-%1\" is not a tender id.").arg(row + 1) });
        }
        // Both count as dealt with although no request was sent, so the progress still reaches the
        // end of the batch.
        QCOMPARE(controller->progressValue(), 2u);
        QCOMPARE(server().requestCount(QStringLiteral("edi-tenders/*/accept")), 0);
    }

    void cancelDuringTheFirstTender()
    {
        auto controller = openedNewestFirst();
        QVERIFY(controller);
        const QStringList ids { QString::number(ownTender()), QString::number(ownTender()),
            QString::number(ownTender()) };
        QVERIFY(selectAndWait(*controller->tenders()));
        check(*controller->tenders(), ids);
        // Each accept is held back for 300 ms, so the first is still on its way when the cancel
        // comes.
        server().armDelay(QStringLiteral("edi-tenders/*/accept"), 300, 3);
        controller->accept();
        // Called with no event loop turn after accept(), so the batch has only its first tender in
        // hand.
        controller->cancelProcessing();
        QVERIFY(idle(*controller));
        auto *status = controller->statusList();
        // The request already sent is not withdrawn: its tender ends as Finished, and only the two
        // that had not begun become Canceled.
        QCOMPARE(status->index(0).data(ProcessingTendersDialogModel::StatusRole).toUInt(),
            uint(ProcessingTendersDialogModel::Finished));
        for (int row : { 1, 2 })
            QCOMPARE(status->index(row).data(ProcessingTendersDialogModel::StatusRole).toUInt(),
                uint(ProcessingTendersDialogModel::Canceled));
        // Canceled tenders do not count as progress, and the single request shows that the batch
        // really stopped after the first.
        QCOMPARE(controller->progressValue(), 1u);
        QCOMPARE(server().requestCount(QStringLiteral("edi-tenders/*/accept"), QStringLiteral("POST")), 1);
    }

    void rejectBatchEndsWhenTheReasonsRunOut()
    {
        auto controller = openedNewestFirst();
        QVERIFY(controller);
        const QStringList ids { QString::number(ownTender()), QString::number(ownTender()),
            QString::number(ownTender()) };
        QVERIFY(selectAndWait(*controller->tenders()));
        check(*controller->tenders(), ids);
        // Two of the three checked tenders have a reason queued.
        controller->rejectQueue()->append(ids.at(0).toUInt(), QStringLiteral("A"), QStringLiteral("D02"));
        // Queued without a reason, which the next line fills in by row number. Row 7 does not
        // exist, and setting its reason has no effect.
        controller->rejectQueue()->append(ids.at(1).toUInt(), QStringLiteral("B"));
        controller->rejectQueue()->setReason(1, QStringLiteral("A13"));
        controller->rejectQueue()->setReason(7, QStringLiteral("A13"));
        // The queue decides who is rejected and with which reason. The list shows the newest
        // tender first, which is ids 2, yet that one has no entry and is passed over, while ids 0
        // and 1 get their own reasons.
        controller->reject();
        QVERIFY(idle(*controller));
        auto *status = controller->statusList();
        const auto statusOf = [status, &ids](int i) {
            return status->index(status->getIndexById(ids.at(i).toUInt()))
                .data(ProcessingTendersDialogModel::StatusRole)
                .toUInt();
        };
        QCOMPARE(statusOf(0), uint(ProcessingTendersDialogModel::Finished));
        QCOMPARE(statusOf(1), uint(ProcessingTendersDialogModel::Finished));
        // Running out of reasons is not a cancel: the tender left over stays at None, and the
        // service still holds it unrejected.
        QCOMPARE(statusOf(2), uint(ProcessingTendersDialogModel::None));
        QCOMPARE(server()
                     .requestLog(QStringLiteral("edi-tenders/%1/reject").arg(ids.at(1)))
                     .first()
                     .toMap()
                     .value("body")
                     .toMap()
                     .value("reason")
                     .toString(),
            QStringLiteral("A13"));
        QVERIFY(server().record(tenant(), "edi-tenders", ids.at(1).toLongLong()).value("rejected").toBool());
        QVERIFY(!server().record(tenant(), "edi-tenders", ids.at(2).toLongLong()).value("rejected").toBool());
    }

    void partnershipsToChoose()
    {
        PartnerShipsDialogModel partnerships;
        // The model asks for the partnerships by itself once made, so the test only waits for the
        // rows.
        QVERIFY(QTest::qWaitFor([&] { return partnerships.rowCount() >= 2; }, 10000));
        const QList<MultiComboBoxModel::NamedValue> items = partnerships.items();
        const QString prairie = idByName(QStringLiteral("edi-partnerships"), QStringLiteral("PRAIRIE-EDI"),
            QStringLiteral("partnershipId"));
        int row = -1;
        // The position is searched by name, since nothing here fixes the order in which the
        // partnerships arrive.
        for (int i = 0; i < items.size(); ++i)
            if (items.at(i).first == QStringLiteral("PRAIRIE-EDI"))
                row = i;
        QVERIFY(row >= 0);
        QCOMPARE(items.at(row).second.toUInt(), prairie.toUInt());
        QVERIFY(partnerships.checkedValues().isEmpty());
        // Checking goes through the role, as a view would do it, and the checked value is the
        // numeric partnership id and not its name.
        partnerships.setData(partnerships.index(row), true, MultiComboBoxModel::CheckedRole);
        QCOMPARE(partnerships.checkedValues(), QVariantList { prairie.toUInt() });
        // One read serves the model's whole use; checking a row does not ask the service again.
        QCOMPARE(server().requestCount(QStringLiteral("edi-partnerships"), QStringLiteral("GET")), 1);
    }

    void filterDecidesWhoChecks()
    {
        // Signs in explicitly, because whether rows can be checked depends on the account as well
        // as on the filter. The operator's test further down gets the other result for Accepted.
        QVERIFY(signInAs(DemoAccounts::admin));
        auto controller = opened();
        QVERIFY(controller);
        controller->setFilter(TendersListModel::Accepted);
        QVERIFY(!controller->tenders()->isCheckable());
        controller->setFilter(TendersListModel::Available);
        QVERIFY(controller->tenders()->isCheckable());
    }

    // Last: signs in as the service operator.
    void operatorDeletesAndResets()
    {
        // The sign-in lasts beyond this test, so a test placed after it would run with the
        // operator's rights.
        QVERIFY(signInAs(DemoAccounts::serviceOperator));
        auto controller = openedNewestFirst();
        QVERIFY(controller);
        controller->setFilter(TendersListModel::Accepted);
        // For the operator the rows stay checkable under Accepted, where the admin's do not.
        QVERIFY(controller->tenders()->isCheckable());
        // The tenders added next have not been answered, so the list must be back on Available to
        // show them. The change starts a read, which is waited for before going on.
        controller->setFilter(TendersListModel::Available);
        QVERIFY(reload(*controller->tenders()));

        // A batch delete, one request per tender.
        const QStringList ids { QString::number(ownTender()), QString::number(ownTender()) };
        QVERIFY(selectAndWait(*controller->tenders()));
        check(*controller->tenders(), ids);
        server().clearRequestLog();
        controller->deleteTenders();
        QVERIFY(idle(*controller));
        QCOMPARE(server().requestCount(QStringLiteral("edi-tenders/*"), QStringLiteral("DELETE")), 2);
        auto *status = controller->statusList();
        // The row's errors are used as the failure text, so a refused delete tells why. A deleted
        // record shows at the service as one without a load number.
        for (const QString &id : ids) {
            const QModelIndex row = status->index(status->getIndexById(id.toUInt()));
            QVERIFY2(row.data(ProcessingTendersDialogModel::StatusRole).toUInt()
                    == ProcessingTendersDialogModel::Finished,
                qPrintable(row.data(ProcessingTendersDialogModel::ErrorsRole).toStringList().join(',')));
            QVERIFY(server().record(tenant(), "edi-tenders", id.toLongLong()).value("loadNumber").isNull());
        }

        // The reset sends the partnerships' ids; the waiting tenders come again.
        const QString obrien = idByName(QStringLiteral("edi-partnerships"), QStringLiteral("OBRIEN-EDI-204"),
            QStringLiteral("partnershipId"));
        QVERIFY(!obrien.isEmpty());
        QSignalSpy errors(controller.get(), &Tenders::error);
        // With no partnership chosen nothing is sent, and the controller is not busy even for a
        // moment.
        controller->resetMarkRetrieved({});
        QVERIFY(!controller->processing());
        controller->resetMarkRetrieved({ obrien.toUInt() });
        QVERIFY(idle(*controller));
        QCOMPARE(errors.count(), 0);
        // The first reset in the log already carries the id, which also shows that the empty call
        // before it sent no request.
        const QVariantMap body
            = server().requestLog(QStringLiteral("edi-tenders/reset")).first().toMap().value("body").toMap();
        QCOMPARE(body.value("ids").toList(), QVariantList { obrien.toUInt() });
        // The reset only makes the tenders available to fetch again; they come in with the next
        // retrieval, so updateData() is run and its end awaited.
        QSignalSpy finished(controller->tenders(), &TendersListModel::finishUpdating);
        controller->tenders()->updateData();
        QVERIFY(finished.wait(10000));
        // EDI-88201 came again: the list holds it once, now Updated.
        const QString again = idByName(
            QStringLiteral("edi-tenders"), QStringLiteral("EDI-88201"), QStringLiteral("loadNumber"));
        QCOMPARE(server().record(tenant(), "edi-tenders", again.toLongLong()).value("status").toInt(), 4);

        // A failed reset is told.
        controller->resetMarkRetrieved({ 999999u });
        // No error had been recorded up to here, so the one awaited belongs to the reset with the
        // unknown partnership. The controller must also come back to idle after a failure, ready
        // for the next action.
        QVERIFY(errors.wait(10000));
        QVERIFY(idle(*controller));
    }
};

QTEST_MAIN(TestTenders)
#include "tst_tenders.moc"
