/*
 * Runs a user record against a local service and checks what its charges, recurring charges and
 * settlements tables show and which requests they send. A test loads a UserModel for a demo user,
 * calls one of its actions, waits for signals or totals, then compares the service's request log
 * with the expected paths. Faults and delays are armed on the service before the call they are
 * meant to hit. Rows and totals arrive in separate answers, so many checks poll rather than read
 * once. The log outlives a single call, so tests that judge which requests were sent clear it just
 * beforehand.
 */
#include "UserTestSupport.h"
#include "common/DemoAccounts.h"
#include "common/SessionTestCase.h"
#include "models/settlements/UserSettlementsListModel.h"
#include "models/tables/ColumnsModel.h"
#include "models/tables/HttpTableListModel.h"
#include "models/users/UserModel.h"
#include "tools/http/HttpRequest.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using UserTestSupport::flush;
using UserTestSupport::loadAndWait;

namespace {

// Looked up by name once signed in.
QString grace; // Grace Kim: no sign-in, 1099 to a vendor; 5 charges, 2 recurring charges, 3 settlements
QString owen;  // Owen Brooks: no sign-in, W2, nothing of his own

// The record hands its tables out as TableModel, while rowsLoaded and the sort column name are
// reached through the HTTP type. The cast gives null for a model of another type, so pass only
// tables known to be HTTP lists.
HttpTableListModel *table(TableModel *model)
{
    return qobject_cast<HttpTableListModel *>(model);
}

} // namespace

class TestUserTabs : public SessionTestCase
{
    Q_OBJECT

    static bool selectAndWait(TableModel *model)
    {
        // The spy has to exist before select(). wait() counts only signals that arrive while it
        // runs, so the rows must come through the event loop after select() has returned; after 10
        // seconds without them the result is false.
        QSignalSpy rows(table(model), &HttpTableModel::rowsLoaded);
        table(model)->select();
        return rows.wait(10000);
    }

    // The paths the local service was asked for with this method, oldest first.
    QStringList paths(const QString &method)
    {
        QStringList out;
        for (const QVariant &entry : server().requestLog()) {
            const QVariantMap map = entry.toMap();
            // The prefix is cut by its length of nine characters and is not compared, so
            // "/api/app/users/5/charges/list" becomes "users/5/charges/list".
            if (map.value("method") == method)
                out.append(map.value("path").toString().mid(int(qstrlen("/api/app/"))));
        }
        return out;
    }

    // Polls because the totals are filled in by answers that come later. It succeeds at the first
    // moment all three match together and gives false after 10 seconds.
    static bool countersAre(UserModel &user, int charges, int recurring, int settlements)
    {
        return QTest::qWaitFor(
            [&] {
                return user.chargesModel()->totalCount() == charges
                    && user.recurringChargesModel()->totalCount() == recurring
                    && user.settlementsModel()->totalCount() == settlements;
            },
            10000);
    }

    // The settlement ids of Grace Kim, newest first.
    QStringList settlementIds(UserModel &user)
    {
        // A load that times out gives an empty list, the same result as a user without
        // settlements.
        if (!selectAndWait(user.settlementsModel()))
            return {};
        QStringList ids;
        for (int row = 0; row < user.settlementsModel()->rowCount(); ++row)
            ids.append(user.settlementsModel()->rowId(row));
        return ids;
    }

    // The row of the loaded settlement that carries `id`; -1 when none does.
    static int settlementRow(UserModel &user, const QString &id)
    {
        // Searches the rows as they stand and loads nothing. The number found holds only until the
        // table reloads, so look it up again after that.
        for (int row = 0; row < user.settlementsModel()->rowCount(); ++row)
            if (user.settlementsModel()->rowId(row) == id)
                return row;
        return -1;
    }

    // The id of Grace Kim's settlement of this total (the demo's three:
    // 1500 e-mailed, 1192.5 and -80 not yet); empty when none.
    QString settlementOf(UserModel &user, double total)
    {
        // Reloads the table first, so row numbers taken before this call may no longer fit.
        if (!selectAndWait(user.settlementsModel()))
            return {};
        // The first row that matches wins. qFuzzyCompare allows a difference relative to the size
        // of the numbers, which lets 1192.5 match despite floating-point rounding.
        for (int row = 0; row < user.settlementsModel()->rowCount(); ++row)
            if (qFuzzyCompare(
                    user.settlementsModel()->cellData(row, QStringLiteral("total")).toDouble(), total))
                return user.settlementsModel()->rowId(row);
        return {};
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Qt Test calls the slot of this class, which hides the one of the base, so the base setup
        // must be called by hand. It comes first because the lookups by name need the signed-in
        // session.
        SessionTestCase::initTestCase();
        grace = UserTestSupport::userIdByName(QStringLiteral("Grace Kim"));
        owen = UserTestSupport::userIdByName(QStringLiteral("Owen Brooks"));
        // A failure here makes Qt Test skip the test functions, so none of them runs with an empty
        // user id.
        QVERIFY(!grace.isEmpty() && !owen.isEmpty());
    }

    void tablesStartAsTheirPagesShowThem()
    {
        // No user is loaded, so these are the settings a table has from its construction.
        UserModel user;
        QCOMPARE(user.chargesModel()->limitCount(), 25);
        QCOMPARE(user.settlementsModel()->limitCount(), 25);
        QCOMPARE(table(user.chargesModel())->sortColumnName(), "date");
        QCOMPARE(user.chargesModel()->sortOrder(), Qt::DescendingOrder);
        QCOMPARE(table(user.recurringChargesModel())->sortColumnName(), "dateFrom");
        QCOMPARE(table(user.settlementsModel())->sortColumnName(), "id");
        QCOMPARE(user.settlementsModel()->sortOrder(), Qt::DescendingOrder);
        const QStringList shown = user.recurringChargesModel()->columns()->listActiveColumns();
        // The column name doubles as the failure message, which tells which of the three was
        // shown.
        for (const char *hidden : { "invoicingCompanyName", "expenseAccountName", "deductionDay" })
            QVERIFY2(!shown.contains(hidden), hidden);
        // The same column stays visible among the charges: hiding it belongs to the recurring
        // table alone.
        QVERIFY(user.chargesModel()->columns()->listActiveColumns().contains("invoicingCompanyName"));
    }

    void countersOfTheTabs()
    {
        UserModel user;
        QVERIFY(loadAndWait(user, grace));
        // No table has been selected, so totals above 0 can only come from the counters that
        // loading the user asks for.
        QVERIFY(QTest::qWaitFor(
            [&] {
                return user.chargesModel()->totalCount() > 0 && user.recurringChargesModel()->totalCount() > 0
                    && user.settlementsModel()->totalCount() > 0;
            },
            10000));
        // One request serves all three tabs.
        QCOMPARE(server().requestCount(QStringLiteral("users/%1/counters").arg(grace)), 1);
        const int charges = user.chargesModel()->totalCount();
        const int recurring = user.recurringChargesModel()->totalCount();
        const int settlements = user.settlementsModel()->totalCount();

        // A missing key reads 0.
        server().armFault(QStringLiteral("users/%1/counters").arg(owen), 200, 1,
            { { "body", QVariantMap { { "charges", 7 } } } });
        // The armed body holds only charges, so the tabs must read 7, 0 and 0. This user has no
        // charges of his own, hence the 7 can only be the armed one.
        UserModel partial;
        QVERIFY(loadAndWait(partial, owen));
        QVERIFY(countersAre(partial, 7, 0, 0));

        // A failure changes nothing.
        server().armFault(QStringLiteral("users/%1/counters").arg(grace), 500);
        // Loads into the same record, whose tables already hold totals that a failed answer could
        // overwrite.
        QVERIFY(loadAndWait(user, grace));
        // Waits until the second request has reached the service. Without this the comparisons
        // below would pass before the failure had happened.
        QTRY_COMPARE(server().requestCount(QStringLiteral("users/%1/counters").arg(grace)), 2);
        QVERIFY(flush());
        QCOMPARE(user.chargesModel()->totalCount(), charges);
        QCOMPARE(user.recurringChargesModel()->totalCount(), recurring);
        QCOMPARE(user.settlementsModel()->totalCount(), settlements);

        // The counters say what the lists hold.
        {
            // A fresh record loads the rows of every table as well, and the totals must still
            // equal those the counters alone gave above.
            UserModel listed;
            QVERIFY(loadAndWait(listed, grace));
            QVERIFY(selectAndWait(listed.chargesModel()));
            QVERIFY(selectAndWait(listed.recurringChargesModel()));
            QVERIFY(selectAndWait(listed.settlementsModel()));
            QVERIFY(countersAre(listed, charges, recurring, settlements));
        }
    }

    void deletesRefreshOnlyTheirTable()
    {
        UserModel user;
        QVERIFY(loadAndWait(user, grace));
        QVERIFY(selectAndWait(user.chargesModel()));
        // The demo's "Safety vest" deduction, which no settlement holds.
        QString charge;
        for (int row = 0; row < user.chargesModel()->rowCount(); ++row)
            if (user.chargesModel()->cellData(row, QStringLiteral("description")).toString() == "Safety vest")
                charge = user.chargesModel()->rowId(row);
        QVERIFY(!charge.isEmpty());
        // The count comes with an answer of its own, after the rows.
        QTRY_VERIFY_WITH_TIMEOUT(user.chargesModel()->totalCount() > 0, 10000);
        const int before = user.chargesModel()->totalCount();
        // From here on the log holds what the deletes cause, not the loading above.
        server().clearRequestLog();

        // Neither "0" nor an empty id names a stored record, so these six calls must send nothing.
        // The exact list of DELETE paths below proves it: it has room for the one real delete
        // only.
        for (const QString &none : { QStringLiteral("0"), QString() }) {
            user.deleteCharge(none);
            user.deleteRecurringCharge(none);
            user.deleteSettlement(none);
        }
        user.deleteCharge(charge);
        // Another answer of the table may still be on its way: wait for the
        // one that follows the delete.
        QTRY_COMPARE_WITH_TIMEOUT(user.chargesModel()->totalCount(), before - 1, 10000);
        // Gives a stray request time to show up in the log before the log is read.
        QVERIFY(flush());
        QCOMPARE(paths("DELETE"), QStringList { QStringLiteral("users/%1/charges/%2").arg(grace, charge) });
        const QStringList gets = paths("GET");
        QVERIFY(gets.contains(QStringLiteral("users/%1/charges/list").arg(grace)));
        // A refresh of either other table would appear here as a GET with its name in the path.
        for (const QString &path : gets)
            QVERIFY2(!path.contains("recurring-charges") && !path.contains("settlements"), qPrintable(path));

        server().armFault(QStringLiteral("users/*/recurring-charges/*"), 409, 1,
            { { "method", "DELETE" }, { "body", QVariantMap { { "message", "The charge is settled." } } } });
        // The message in the body of the refused delete has to reach the user unchanged through
        // the error signal.
        QSignalSpy errors(&user, &EditModel::error);
        user.deleteRecurringCharge(QStringLiteral("1"));
        QVERIFY(errors.wait(10000));
        QCOMPARE(errors.first().at(0).toString(), "The charge is settled.");
    }

    void dueChargesAreCreatedOnce()
    {
        UserModel user;
        QVERIFY(loadAndWait(user, grace));
        // The total comes with its own request, after the rows: each figure
        // is read once the total has caught up with the rows shown.
        TableModel *charges = user.chargesModel();
        // Works as long as all charges fit on one page of the table, 25 rows at the start; with
        // more, the total would stay above the row count.
        const auto settled = [charges] { return charges->totalCount() == charges->rowCount(); };
        QVERIFY(selectAndWait(charges));
        QTRY_VERIFY(settled());
        const int before = charges->totalCount();
        server().clearRequestLog();

        // One spy serves both calls below, since each wait() needs a new signal and ignores those
        // already recorded.
        QSignalSpy rows(table(user.chargesModel()), &HttpTableModel::rowsLoaded);
        user.createRecurringCharges();
        // The new rows show that the table reloads by itself after the charges are created.
        QVERIFY(rows.wait(10000));
        const QVariantList posts
            = server().requestLog(QStringLiteral("users/*/recurring-charges/create-charges"));
        QCOMPARE(posts.size(), 1);
        QCOMPARE(posts.first().toMap().value("method").toString(), "POST");
        // An empty parameter set: the REST client sends a POST of it without a body.
        QVERIFY(posts.first().toMap().value("bodyText").toString().isEmpty());
        QTRY_VERIFY(charges->rowCount() > before && settled());
        const int after = charges->totalCount();

        // The charges due were created by the first call, so the second reloads the table but must
        // leave the total as it was.
        user.createRecurringCharges();
        QVERIFY(rows.wait(10000));
        // Comes before the check of settled(), which could otherwise hold for the old figures
        // while an answer is still on its way.
        QVERIFY(flush());
        QTRY_VERIFY(settled());
        QCOMPARE(charges->totalCount(), after);

        // A new user sends nothing. (The first user's tabs may still read
        // their counters: only what the two calls would send is counted.)
        UserModel fresh;
        // The id "0" stands for a record not stored yet.
        QVERIFY(loadAndWait(fresh, QStringLiteral("0")));
        server().clearRequestLog();
        fresh.createRecurringCharges();
        fresh.sendSettlement(QStringLiteral("0"));
        QVERIFY(flush());
        QCOMPARE(server().requestCount(QStringLiteral("users/*/recurring-charges/*"))
                + server().requestCount(QStringLiteral("settlements/*")),
            0);
        // A refused sendSettlement() must not begin a wait, because no answer would come to end
        // it.
        QVERIFY(!fresh.waitForFile());
    }

    void viewAndDownloadASettlement()
    {
        UserModel user;
        QVERIFY(loadAndWait(user, grace));
        const QStringList ids { settlementOf(user, 1500) };
        QVERIFY(!ids.first().isEmpty());

        QSignalSpy shown(&user, &EditModel::showFile);
        QSignalSpy started(&user, &EditModel::fileLoadingStarted);
        user.viewSettlement(ids.first(), QStringLiteral("Settlement.pdf"));
        // Read right after the call, with no event loop in between: viewing is blocked at once,
        // and allowed again when the file has been shown.
        QVERIFY(!user.viewEnabled());
        QCOMPARE(started.count(), 1);
        QVERIFY(shown.wait(10000));
        QVERIFY(user.viewEnabled());
        QVERIFY(shown.first().at(0).toByteArray().startsWith("%PDF"));
        QCOMPARE(shown.first().at(1).toString(), "Settlement.pdf");

        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("settlement.pdf"));
        QSignalSpy errors(&user, &EditModel::error);
        user.downloadSettlement(ids.first(), target);
        QTRY_VERIFY(QFile::exists(target));
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().startsWith("%PDF"));

        // A file holds the name of the folder, so the folder cannot be made.
        {
            // The inner scope closes the file before the download tries to use its name as a
            // folder.
            QFile blocker(dir.filePath(QStringLiteral("blocker")));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        user.downloadSettlement(ids.first(), dir.filePath(QStringLiteral("blocker/folder/settlement.pdf")));
        QVERIFY(errors.wait(10000));
        QCOMPARE(errors.first().at(0).toString(), "Could not write the file to selected directory!");

        // No bytes: nothing written looks done no more than a failed write.
        server().armFault(QStringLiteral("settlements/*/file"), 200, 1,
            { { "bodyText", "" }, { "contentType", "application/pdf" } });
        const QString empty = dir.filePath(QStringLiteral("empty.pdf"));
        user.downloadSettlement(ids.first(), empty);
        QVERIFY(errors.wait(10000));
        // The spy already holds the failure from the blocked folder, so this one is the last
        // entry, not the first.
        QCOMPARE(errors.last().at(0).toString(), "Could not write the file to selected directory!");
        QVERIFY(!QFile::exists(empty));
    }

    // Follows one settlement through mailing. sendSettlement() only gathers the parts of the
    // message, announcing the attachment with addUrl and the recipient with addContact; the sent
    // date is set by the separate call to updateEmailSentDate().
    void sendASettlementThenMarkItSent()
    {
        UserModel user;
        QVERIFY(loadAndWait(user, grace));
        const QString id = settlementOf(user, 1192.5); // not yet e-mailed
        QVERIFY(!id.isEmpty());
        int row = settlementRow(user, id);
        QVERIFY(user.settlementsModel()->cellData(row, QStringLiteral("emailSentDate")).toString().isEmpty());
        QCOMPARE(table(user.settlementsModel())->property("filter").toString(), QString());

        QSignalSpy urls(&user, &UserModel::addUrl);
        QSignalSpy contacts(&user, &UserModel::addContact);
        QSignalSpy waiting(&user, &UserModel::waitForFileChanged);
        user.sendSettlement(id);
        // The wait begins inside the call itself, before any answer can come.
        QVERIFY(user.waitForFile());
        QTRY_VERIFY(!user.waitForFile());
        // One change to true and one back to false: the wait ends once, not once per answer.
        QCOMPARE(waiting.count(), 2);
        QCOMPARE(urls.count(), 1);
        QCOMPARE(urls.first().at(0).toString(), QStringLiteral("Settlement_%1.pdf").arg(id));
        QCOMPARE(urls.first().at(1).toString(), QStringLiteral("settlements/%1/file").arg(id));
        server().clearRequestLog();
        QSignalSpy viewed(&user, &EditModel::showFile);
        // Fetches the file itself, because its length in bytes is what the third argument of
        // addUrl must have announced.
        user.viewSettlement(id, QStringLiteral("s.pdf"));
        QVERIFY(viewed.wait(10000));
        QCOMPARE(urls.first().at(2).toUInt(), uint(viewed.first().at(0).toByteArray().size()));
        QCOMPARE(contacts.count(), 1);
        QCOMPARE(contacts.first().at(0).toString(), "payroll@kimpayroll.example.com");
        // Her pay goes to her vendor, Kim Payroll Services.
        QCOMPARE(contacts.first().at(1).toString(), "Kim Payroll Services");

        server().clearRequestLog();
        QSignalSpy rows(table(user.settlementsModel()), &HttpTableModel::rowsLoaded);
        user.updateEmailSentDate(id);
        QVERIFY(rows.wait(10000));
        // The table has reloaded since the row was first found, so its number is looked up anew.
        row = settlementRow(user, id);
        QVERIFY(row >= 0);
        const QVariantList posts
            = server().requestLog(QStringLiteral("settlements/%1/update-email-sent-date").arg(id));
        QCOMPARE(posts.size(), 1);
        QVERIFY(posts.first().toMap().value("bodyText").toString().isEmpty());
        QVERIFY(user.settlementsModel()->cellData(row, QStringLiteral("emailSentDate")).isValid());
        QVERIFY(
            !user.settlementsModel()->cellData(row, QStringLiteral("emailSentDate")).toString().isEmpty());
        QCOMPARE(
            qobject_cast<UserSettlementsListModel *>(user.settlementsModel())->invoicingCompanyId(row), 1);
        // A row outside the table gives 0 instead of a company id.
        QCOMPARE(
            qobject_cast<UserSettlementsListModel *>(user.settlementsModel())->invoicingCompanyId(-1), 0);

        // A settlement deleted is gone from the table.
        const int before = user.settlementsModel()->totalCount();
        user.deleteSettlement(id);
        QVERIFY(rows.wait(10000));
        // The total follows the rows in an answer of its own, so it may still be the old one when
        // rowsLoaded arrives.
        QTRY_COMPARE(user.settlementsModel()->totalCount(), before - 1);
        QVERIFY(!settlementIds(user).contains(id));
    }

    // The attachment and the recipient are fetched independently. When the file fails, there is
    // one error and no addUrl, yet the contact is still announced and the wait ends, so a caller
    // watching waitForFile is not left hanging.
    void failedAttachmentStillEndsTheWait()
    {
        UserModel user;
        QVERIFY(loadAndWait(user, grace));
        // Only HEAD is armed: sending asks about the file without fetching its content.
        server().armFault(QStringLiteral("settlements/*/file"), 404, 1, { { "method", "HEAD" } });
        QSignalSpy urls(&user, &UserModel::addUrl);
        QSignalSpy contacts(&user, &UserModel::addContact);
        QSignalSpy errors(&user, &EditModel::error);
        user.sendSettlement(QStringLiteral("1"));
        QTRY_VERIFY(!user.waitForFile());
        QCOMPARE(urls.count(), 0);
        QCOMPARE(contacts.count(), 1);
        QCOMPARE(errors.count(), 1);
    }

    void recordClosedWhileSendingIsLeftAlone()
    {
        // Created on the heap so that it can be destroyed in the middle of the sending.
        auto *user = new UserModel;
        QVERIFY(loadAndWait(*user, grace));
        // Both delays keep the answers outstanding until after the delete; without them the
        // replies might arrive too early to test anything.
        server().armDelay(QStringLiteral("settlements/*"), 200, 2);
        server().armDelay(QStringLiteral("quickbooks-providers/*"), 300, 1);
        user->sendSettlement(QStringLiteral("1"));
        QVERIFY(user->waitForFile());
        // A reply handler that still used the record would now touch freed memory, so handlers
        // must not outlive it.
        delete user;
        QVERIFY(flush()); // both replies have come, for nobody
    }
};

// The Q_OBJECT class is declared in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(TestUserTabs)
#include "tst_usertabs.moc"
