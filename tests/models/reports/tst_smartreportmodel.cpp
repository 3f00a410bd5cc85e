/*
 * Runs SmartReportModel against a local server and checks its suggestions, its chat and the
 * failures it shows as rows of the chat. One session serves the whole run, while faults and the
 * request log are cleared before each test, so a test reads just its own traffic. A chat test
 * sends a request, waits until the model stops calculating, then reads the last row and, where it
 * matters, the body the server logged.
 */
#include "common/SessionFixture.h"
#include "models/reports/SmartReportModel.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {
constexpr int waitMs = 20000;
const QString smartPath = QStringLiteral("reports/smart");
} // namespace

// The smart report against the local service's assistant, signed in to
// Northwind (its driver Maria Lopez).
class TestSmartReportModel : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SessionFixture> session;

    // The session exists from initTestCase on, so this must not be called earlier.
    LocalServer &server() { return session->server(); }

    static bool answered(SmartReportModel &model)
    {
        // False means the time ran out, so callers wrap the call in QVERIFY.
        return QTest::qWaitFor([&] { return !model.calculating(); }, waitMs);
    }

    static QString last(const SmartReportModel &model, int role)
    {
        return model.data(model.index(model.rowCount() - 1), role).toString();
    }

    QVariantMap lastBody()
    {
        const QVariantList log = server().requestLog(smartPath);
        // An empty map stands for a missing request as well as for a missing body, and last() is
        // not called on an empty list.
        return log.isEmpty() ? QVariantMap() : log.last().toMap().value("body").toMap();
    }

private Q_SLOTS:
    void initTestCase()
    {
        session = std::make_unique<SessionFixture>();
        QVERIFY2(session->start(), qPrintable(session->error()));
    }

    void init()
    {
        server().clearFaults();
        server().clearRequestLog();
    }

    void suggestions()
    {
        SmartReportModel model;
        QSignalSpy changed(&model, &SmartReportModel::promptSuggestionsChanged);
        // Nothing asks for the suggestions here: making the model is enough, and the signal comes
        // later from the event loop.
        QVERIFY(changed.wait(waitMs));
        QVERIFY(model.promptSuggestions().contains(QStringLiteral("What are this month's top lanes?")));
        QCOMPARE(model.progress(), -1);

        // The fault has to be armed before the second model is made, since that model asks on its
        // own.
        QVERIFY(server().armFault(QStringLiteral("reports/smart/prompt-suggestions"), 500, 1,
            { { "body", QVariantMap { { "message", "Suggestions are not available." } } } }));
        SmartReportModel failing;
        QSignalSpy errors(&failing, &ListMenuItemsModel::error);
        QSignalSpy failed(&failing, &SmartReportModel::promptSuggestionsChanged);
        // The signal comes after a failure too, which ends the wait; the error must have been
        // emitted by then.
        QVERIFY(failed.wait(waitMs));
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.first().first().toString(), QStringLiteral("Suggestions are not available."));
        QVERIFY(failing.promptSuggestions().isEmpty());
    }

    void conversation()
    {
        SmartReportModel model;
        QSignalSpy errors(&model, &ListMenuItemsModel::error);
        model.sendRequest(QStringLiteral("What is Maria Lopez's gross this month?"));
        // No event is processed between sendRequest and these checks, so the user's row and the
        // calculating state must be set within the call.
        QVERIFY(model.calculating());
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(last(model, SmartReportModel::RoleRole), QStringLiteral("user"));
        QVERIFY(answered(model));
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(last(model, SmartReportModel::RoleRole), QStringLiteral("assistant"));
        QVERIFY(last(model, SmartReportModel::ContentRole).contains(QStringLiteral("Maria Lopez")));
        QVERIFY(last(model, SmartReportModel::ContentRole).contains(QStringLiteral("| Orders | Gross |")));
        // The first request carries no conversationId; the model has one after the answer and
        // sends it with the next request.
        QCOMPARE(lastBody().keys(), QStringList { "request" });
        const QString conversation = model.conversationId();
        QVERIFY(!conversation.isEmpty());

        model.sendRequest(QStringLiteral("Hello"));
        QVERIFY(answered(model));
        QCOMPARE(lastBody().value("conversationId").toString(), conversation);
        QVERIFY(last(model, SmartReportModel::ContentRole).contains(QStringLiteral("top lanes")));
        QCOMPARE(model.rowCount(), 4);
        QVERIFY(!model.data(model.index(0), SmartReportModel::ContentRole + 1).isValid());
        QCOMPARE(errors.size(), 0);
    }

    void errorBubbles_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QVariantMap>("body");
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("bubble");
        QTest::newRow("no text") << 200
                                 << QVariantMap { { "conversationId", "c1" },
                                        { "message", QVariantMap { { "role", "assistant" }, { "content", "" } } } }
                                 << "Hello" << "The server sent a response, but it contains no text";
        QTest::newRow("unreadable") << 200 << QVariantMap() << "Hello" << "Failed to retrieve conversation data";
        // Status 0 arms no fault, so nothing is replaced: 3001 characters is one over the 3,000 of
        // the message.
        QTest::newRow("service error") << 0 << QVariantMap() << QString(3001, QLatin1Char('x'))
                                       << "The request is longer than 3,000 characters.";
    }

    void errorBubbles()
    {
        QFETCH(int, status);
        QFETCH(QVariantMap, body);
        QFETCH(QString, request);
        if (status)
            QVERIFY(server().armFault(smartPath, status, 1, { { "body", body } }));
        SmartReportModel model;
        QSignalSpy errors(&model, &ListMenuItemsModel::error);
        model.sendRequest(request);
        QVERIFY(answered(model));
        // The failure takes the place of the assistant's reply: the user's row and the error row
        // make 2, and no error signal comes with them.
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(last(model, SmartReportModel::RoleRole), QStringLiteral("error"));
        QTEST(last(model, SmartReportModel::ContentRole), "bubble");
        QCOMPARE(errors.size(), 0);
    }
};

QTEST_MAIN(TestSmartReportModel)
#include "tst_smartreportmodel.moc"
