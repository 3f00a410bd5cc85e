/*
 * Follows a text from the model to the service and back. SmsConversationModel fetches pages for a
 * driver or a group, polls for newer texts and passes what is sent to its SmsOperationsHandler
 * child, whose reports carry a key that leads back to the row. The first test uses the handler
 * alone, the others go through the model, often starting with openMaria. Qt Test runs the slots in
 * the order they are declared, and that order counts here: the tests that read the demo's
 * conversation come before those that add texts to it.
 */
#include "SmsSeed.h"

#include "common/DemoAccounts.h"
#include "common/EditRecordTestCase.h"
#include "common/RequestLog.h"
#include "models/messaging/SmsConversationModel.h"
#include "models/messaging/SmsOperationsHandler.h"
#include "tools/timing/Timing.h"

#include <QSignalSpy>
#include <QTest>

// The texts of one driver or group against the local service, and the
// sender behind them: Maria Lopez's 30 texts of the demo, Tom Becker in the
// group Regional.
class TestSmsConversation : public EditRecordTestCase
{
    Q_OBJECT

    qint64 maria = 0;
    // 0 stands for not found: toLongLong() gives it for an empty id, and initTestCase stops there.
    qint64 tom = 0;
    // Stays text, the form setItemId takes. The driver ids are turned into text at each call.
    QString regional;

    static QString body(const SmsConversationModel &model, int row)
    {
        return model.data(model.index(row), ConversationModel::MessageRole).toString();
    }
    static uint status(const SmsConversationModel &model, int row)
    {
        // Read as uint, so callers cast the enum value: QCOMPARE wants both sides of one type.
        return model.data(model.index(row), ConversationModel::StatusRole).toUInt();
    }
    // Counts the page requests in the log, polled or asked for with select(). Tests take the
    // number first and wait for it to grow, which tells them that another request has gone out.
    int fetches() { return int(RequestLog::queries(server(), "text-messages/messages").size()); }

    // Maria's conversation with her newest 20 texts in.
    void openMaria(SmsConversationModel &model)
    {
        // The kind of contact is set before the id, because setItemId starts the fetch and the
        // query depends on the kind: driverId has to be in it here.
        model.useDriver = true;
        model.setPhoneNumber(SmsSeed::mariaPhone);
        model.setItemId(QString::number(maria));
        QVERIFY(QTest::qWaitFor([&] { return model.rowCount() >= 20; }, 10000));
    }

private Q_SLOTS:
    void initTestCase()
    {
        EditRecordTestCase::initTestCase();
        QVERIFY(signInAs(DemoAccounts::admin));
        maria = idByName("drivers", "Lopez", "lastName").toLongLong();
        tom = idByName("drivers", "Becker", "lastName").toLongLong();
        regional = idByName("driver-groups", "Regional");
        QVERIFY(maria && tom && !regional.isEmpty());
    }

    // Numbers of no driver, so that Maria's conversation stays as the demo has it.
    void handlerSendsOneOrManyAndCancels()
    {
        SmsOperationsHandler handler;
        QSignalSpy sent(&handler, &SmsOperationsHandler::messageSent);
        QSignalSpy failed(&handler, &SmsOperationsHandler::errorOccured);
        QSignalSpy finished(&handler, &SmsOperationsHandler::finished);
        QSignalSpy progress(&handler, &SmsOperationsHandler::progressChanged);
        // Without recipients no send starts, so cancelSending() has nothing to stop and returns
        // false.
        handler.sendSms({}, "nothing", -1, -1);
        QVERIFY(!handler.cancelSending());
        // The values 3 and 7 come back unchanged in messageSent. That is how a caller can tell
        // which of its texts a report belongs to.
        handler.sendSms({ "+12025550143" }, "One", 3, 7);
        QVERIFY(finished.wait(10000));
        QCOMPARE(sent.count(), 1);
        QCOMPARE(sent.first().at(0).toMap().value("body").toString(), "One");
        QCOMPARE(sent.first().at(1).toInt(), 3);
        QCOMPARE(sent.first().at(2).toInt(), 7);
        const QVariantList posted = server().requestLog("send/sms");
        QCOMPARE(posted.size(), 1);
        QCOMPARE(posted.first().toMap().value("body").toMap().value("to").toList(),
            QVariantList({ "+12025550143" }));
        // A single text goes through send/sms and reports no percentage.
        QVERIFY(progress.isEmpty());

        handler.sendSms({ "+12025550143", "+12025550144" }, "Two", -1, -1);
        QVERIFY(finished.wait(10000));
        QCOMPARE(sent.count(), 2);
        QCOMPARE(
            server().requestLog("send/smsBulk").first().toMap().value("body").toMap().value("to").toList(),
            QVariantList({ "+12025550143", "+12025550144" }));

        // The job's progress as the service reports it.
        progress.clear();
        // Both replies are armed before the send. The first answers the bulk request with a job id
        // known to the test, so that the events pushed below can name it. The second answers the
        // request for that job's result.
        server().armFault("send/smsBulk", 202, 1,
            { { "body", QVariantMap { { "jobId", "sms-progress" }, { "queueName", "sms" } } } });
        server().armFault(
            "jobs/sms/sms-progress/result", 200, 1, { { "body", QVariantMap { { "sent", 2 } } } });
        handler.sendSms({ "+12025550143", "+12025550144" }, "Three", -1, -1);
        // A negative percent leaves the progress key out of the event altogether, while 0 would
        // still be sent as a value.
        const auto push = [&](int action, int percent) {
            QVariantMap data { { "id", "sms-progress" }, { "queueName", "sms" } };
            if (percent >= 0)
                data.insert("progress", percent);
            server().pushEvent(tenant(), action, data);
        };
        // Pushed until the request, which learns its job from the 202, takes one.
        QVERIFY(QTest::qWaitFor(
            [&] {
                push(1130, 40);
                return !progress.isEmpty();
            },
            10000));
        // Several pushes may have gone out by now, so only the first report is compared and their
        // number is not checked.
        QCOMPARE(progress.first().at(0).toInt(), 40);
        // This event has no percentage. After it the send ends and counts as the third success.
        push(1131, -1);
        QVERIFY(finished.wait(10000));
        QCOMPARE(sent.count(), 3);

        server().armFault(
            "send/sms", 400, 1, { { "body", QVariantMap { { "message", "Not a mobile number" } } } });
        handler.sendSms({ "+12025550143" }, "Four", -1, -1);
        QVERIFY(finished.wait(10000));
        QCOMPARE(failed.count(), 1);
        // The error shown is the message field of the reply's body, so the user reads the
        // service's own words.
        QCOMPARE(failed.first().at(0).toString(), "Not a mobile number");

        // A cancelled bulk send ends with finished() alone.
        QVERIFY(server().holdJobs(true));
        // Counts are compared with their values before this step, as the sends above have already
        // added to both.
        const int before = finished.count();
        const int bulks = server().requestCount("send/smsBulk");
        handler.sendSms({ "+12025550143", "+12025550144" }, "Held", -1, -1);
        // The cancel has to wait until the bulk request has reached the service. Before that there
        // would be no job for the DELETE awaited below.
        QTRY_COMPARE_WITH_TIMEOUT(server().requestCount("send/smsBulk"), bulks + 1, 10000);
        // True this time, as a send is under way. finished() is emitted inside the call, while the
        // DELETE of the job is awaited afterwards.
        QVERIFY(handler.cancelSending());
        QCOMPARE(finished.count(), before + 1);
        QVERIFY(server().holdJobs(false));
        QTRY_VERIFY_WITH_TIMEOUT(server().requestCount("jobs/sms/*", "DELETE") == 1, 10000);
        // Checked once more after the DELETE: neither the released job nor the reply to the DELETE
        // may add a second finished(), a success or an error.
        QCOMPARE(finished.count(), before + 1);
        QCOMPARE(sent.count(), 3);
        QCOMPARE(failed.count(), 1);
    }

    void invalidIdsFetchNothingAndTheSameIdFetchesAgain()
    {
        SmsConversationModel model;
        QSignalSpy changed(&model, &SmsConversationModel::itemIdChanged);
        // An empty id and "0" are both refused before itemIdChanged is emitted.
        model.setItemId("");
        model.setItemId("0");
        QCOMPARE(changed.count(), 0);
        // The absence of a request has no signal to wait for, so a fixed pause gives a wrongly
        // started fetch time to show up in the log.
        QTest::qWait(Timing::ms(200));
        QCOMPARE(fetches(), 0);
        openMaria(model);
        QCOMPARE(model.rowCount(), 20);
        // An invalid id does not clear the conversation: the 20 rows stay.
        model.setItemId("0");
        QCOMPARE(model.rowCount(), 20);
        // The same valid id is not skipped as unchanged. It empties the list within the call and
        // fetches again, so it works as a reload.
        model.setItemId(QString::number(maria));
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(QTest::qWaitFor([&] { return model.rowCount() == 20; }, 10000));
        const QUrlQuery first = RequestLog::queries(server(), "text-messages/messages").constFirst();
        // The first page is asked for without dates, as no texts are held yet. The request for
        // older texts in the next test has two.
        QCOMPARE(RequestLog::names(first), QStringList({ "oldest", "driverId" }));
        QCOMPARE(first.queryItemValue("driverId"), QString::number(maria));
    }

    void pagesOlderAndNewerAndSkipsKnownTexts()
    {
        SmsConversationModel model;
        openMaria(model);
        // Newest first; the driver's answer is not mine, my text is.
        QCOMPARE(model.data(model.index(0), ConversationModel::SentByMeRole).toInt(), 0);
        QCOMPARE(model.data(model.index(1), ConversationModel::SentByMeRole).toInt(), 1);
        QCOMPARE(model.data(model.index(1), ConversationModel::UserNameRole).toString(), "Adam Admin");
        // Row 19 is the last of the first page. Older texts have to go below it, so it must still
        // hold the same text once more rows are in.
        const QString oldestShown = body(model, 19);
        model.select(true);
        QVERIFY(QTest::qWaitFor([&] { return model.rowCount() > 20; }, 10000));
        QCOMPARE(body(model, 19), oldestShown);
        const QUrlQuery older = RequestLog::queries(server(), "text-messages/messages").constLast();
        QCOMPARE(
            RequestLog::names(older), QStringList({ "oldest", "smallestDate", "biggestDate", "driverId" }));
        // oldest=true comes from select(true) and turns the request towards older texts. The plain
        // select() further down brings newer ones.
        QCOMPARE(older.queryItemValue("oldest"), "true");

        const int rows = model.rowCount();
        QVERIFY(SmsSeed::inbound(server(), maria, "Unloaded, heading home."));
        model.select();
        QVERIFY(QTest::qWaitFor([&] { return model.rowCount() == rows + 1; }, 10000));
        QCOMPARE(body(model, 0), "Unloaded, heading home.");
        // The next poll brings nothing new.
        const int asked = fetches();
        // Waits for two further requests: with 5 made so far, for the seventh. The reply to the
        // first of them then has had time to arrive before the rows are counted.
        QVERIFY(QTest::qWaitFor([&] { return fetches() > asked + 1; }, 10000));
        QCOMPARE(model.rowCount(), rows + 1);
    }

    void sendingBecomesTheServicesRecordOrFailsAndRetries()
    {
        SmsConversationModel model;
        openMaria(model);
        QSignalSpy finished(&model, &ConversationModel::finished);
        QSignalSpy errors(&model, &ConversationModel::error);
        model.sendMessage("Gate code 4411.");
        // The row is on top before the service has answered, since nothing is awaited between the
        // send and this check. progressMaximum is 1 with one number and 0 in the model without
        // numbers below.
        QCOMPARE(status(model, 0), uint(ConversationModel::Sending));
        QCOMPARE(model.progress(), 0);
        QCOMPARE(model.progressMaximum(), 1);
        QVERIFY(finished.wait(10000));
        QCOMPARE(status(model, 0), uint(ConversationModel::Sent));
        QCOMPARE(model.data(model.index(0), ConversationModel::RecipientRole).toString(), "+17735550142");
        QCOMPARE(model.progress(), -1);
        // Polled again, the sent text is not shown twice.
        const int rows = model.rowCount();
        const int asked = fetches();
        QVERIFY(QTest::qWaitFor([&] { return fetches() > asked; }, 10000));
        // The request has gone out but its reply may still be on the way. The pause lets it come
        // in, as a repeated text would show up only then.
        QTest::qWait(Timing::ms(100));
        QCOMPARE(model.rowCount(), rows);

        server().armFault(
            "send/sms", 400, 1, { { "body", QVariantMap { { "message", "Carrier rejected it" } } } });
        model.sendMessage("Second try");
        QVERIFY(finished.wait(10000));
        QCOMPARE(status(model, 0), uint(ConversationModel::Failed));
        QCOMPARE(errors.last().at(0).toString(), "Carrier rejected it");
        // The failed text kept its row, and retry sends it from there: row 0 goes back to Sending
        // with the same body, and no second copy lands on top. The fault was spent on the first
        // attempt, so this one gets through.
        model.retry(0);
        QCOMPARE(status(model, 0), uint(ConversationModel::Sending));
        QVERIFY(finished.wait(10000));
        QCOMPARE(status(model, 0), uint(ConversationModel::Sent));
        QCOMPARE(body(model, 0), "Second try");
        // -1 and rowCount() lie just outside either end of the list. Both calls have to return
        // without touching a row.
        model.retry(-1);
        model.retry(model.rowCount());

        // Without numbers nothing is sent.
        SmsConversationModel empty;
        empty.sendMessage("To nobody");
        QCOMPARE(empty.rowCount(), 0);
        QCOMPARE(empty.progressMaximum(), 0);
    }

    // A failure report without a reason leaves the text as it was; one with
    // a reason turns it Failed and is shown.
    void aFailureWithoutAReasonLeavesTheText()
    {
        SmsConversationModel model;
        openMaria(model);
        // The handler is a child object of the model. Finding it lets the test emit reports in its
        // name.
        auto *handler = model.findChild<SmsOperationsHandler *>();
        QVERIFY(handler);
        QSignalSpy finished(&model, &ConversationModel::finished);
        QSignalSpy errors(&model, &ConversationModel::error);
        // The real reply is held back, so the changes of status below come from the emitted
        // reports alone.
        server().armDelay("send/sms", 1500);
        model.sendMessage("Held text");
        QCOMPARE(status(model, 0), uint(ConversationModel::Sending));
        // The first text this model sends carries key 1.
        Q_EMIT handler->errorOccured(QString(), 1, -1);
        QCOMPARE(status(model, 0), uint(ConversationModel::Sending));
        QCOMPARE(errors.count(), 0);
        Q_EMIT handler->errorOccured(QStringLiteral("Carrier down"), 1, -1);
        QCOMPARE(status(model, 0), uint(ConversationModel::Failed));
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.first().at(0).toString(), QStringLiteral("Carrier down"));
        // The delayed reply still ends the send. Waiting for it keeps the model alive until then.
        QVERIFY(finished.wait(10000));
    }

    // The report of a send finds its text by key: after newer texts came
    // in, and not at all once the contact changed.
    void reportsFindTheirTextByKey()
    {
        SmsConversationModel model;
        openMaria(model);
        QSignalSpy finished(&model, &ConversationModel::finished);
        // The delay leaves time for a newer text to be fetched while this one is still on its way.
        server().armDelay("send/sms", 600);
        model.sendMessage("Delayed text");
        QVERIFY(SmsSeed::inbound(server(), maria, "Are you there?"));
        model.select(false);
        QVERIFY(QTest::qWaitFor([&] { return body(model, 0) == "Are you there?"; }, 10000));
        QVERIFY(finished.wait(10000));
        // The newer text moved this one from row 0 to row 1. A report that remembered the row
        // number would have marked the wrong text.
        QCOMPARE(body(model, 1), "Delayed text");
        QCOMPARE(status(model, 1), uint(ConversationModel::Sent));

        server().armDelay("send/sms", 600);
        model.sendMessage("Lost text");
        model.useDriver = false;
        // The contact changes while the text is still being sent. finished() has to come all the
        // same, although the text's key no longer leads to a row.
        model.setItemId(regional);
        QVERIFY(finished.wait(10000));
        for (int row = 0; row < model.rowCount(); ++row)
            QVERIFY(status(model, row) != uint(ConversationModel::Sending));
    }

    void aCancelledBulkSendTurnsItsTextFailed()
    {
        SmsConversationModel model;
        model.useDriver = false;
        // Two numbers, because a single one would go through send/sms and not as the bulk job held
        // below.
        model.setPhoneNumbers({ SmsSeed::mariaPhone, "+17735550177" });
        model.setItemId(regional);
        QVERIFY(QTest::qWaitFor([&] { return model.rowCount() > 0; }, 10000));
        QSignalSpy finished(&model, &ConversationModel::finished);
        QSignalSpy errors(&model, &ConversationModel::error);
        QVERIFY(server().holdJobs(true));
        model.sendMessage("To the group");
        QTRY_COMPARE_WITH_TIMEOUT(server().requestCount("send/smsBulk"), 1, 10000);
        model.cancelSending();
        // finished() comes from within the call. The text is not removed but stays on top as
        // Failed.
        QCOMPARE(finished.count(), 1);
        QCOMPARE(status(model, 0), uint(ConversationModel::Failed));
        QCOMPARE(model.progress(), -1);
        QVERIFY(server().holdJobs(false));
        // Time for a late report of the released job, which must bring neither an error nor a
        // second finished().
        QTest::qWait(Timing::ms(500));
        QCOMPARE(errors.count(), 0);
        QCOMPARE(finished.count(), 1);
    }

    // A group's texts are named after the member whose number wrote them.
    void groupAuthorsByPosition()
    {
        QVERIFY(SmsSeed::inbound(server(), tom, "Tom here, at the yard."));
        SmsConversationModel model;
        model.useDriver = false;
        model.setItemId(regional);
        QVERIFY(QTest::qWaitFor([&] { return model.rowCount() > 0; }, 10000));
        QCOMPARE(body(model, 0), "Tom here, at the yard.");
        // The first model has no numbers or names set. It serves to learn Tom's number in the form
        // the service gives it.
        const QString tomPhone = model.data(model.index(0), ConversationModel::AuthorRole).toString();
        QVERIFY(!tomPhone.isEmpty());
        SmsConversationModel named;
        named.useDriver = false;
        // Numbers and names are matched by position: Tom's phone is third and so is his name. The
        // empty second number holds Dana's place. Skipping it would make Tom's phone second and
        // put Dana's name on his text.
        named.setPhoneNumbers({ SmsSeed::mariaPhone, "", tomPhone });
        named.setContactNames({ "Maria Lopez", "Dana Whitfield", "Tom Becker" });
        named.setItemId(regional);
        QVERIFY(QTest::qWaitFor([&] { return named.rowCount() > 0; }, 10000));
        QCOMPARE(named.data(named.index(0), ConversationModel::UserNameRole).toString(), "Tom Becker");
        QCOMPARE(named.data(named.index(0), ConversationModel::SentByMeRole).toInt(), 0);
    }
};

QTEST_MAIN(TestSmsConversation)
#include "tst_smsconversation.moc"
