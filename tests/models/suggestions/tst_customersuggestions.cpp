/*
 * Runs the customer suggestion model against a local service and checks both the rows it shows and
 * the requests it sends. One session serves the whole class: initTestCase starts it and seeds
 * customers for two companies, and init then clears the faults and the request log before each
 * test, so request counts start from zero while the customers stay. Most tests call
 * fillSuggestion, wait for suggestionsUpdated and read the rows back through the roles or
 * getCustomerByIndex.
 */
#include "common/SessionFixture.h"
#include "models/suggestions/CustomerSuggestionListModel.h"

#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

// Customer suggestions of the customer page against the local service.
class TestCustomerSuggestions : public QObject
{
    Q_OBJECT

private:
    // Empty until initTestCase fills it; server() dereferences it unchecked, so nothing may call
    // that earlier.
    std::unique_ptr<SessionFixture> session;
    LocalServer &server() { return session->server(); }

    static QStringList texts(const CustomerSuggestionListModel &model)
    {
        QStringList out;
        for (int row = 0; row < model.rowCount(); ++row)
            out.append(model.index(row, 0).data(CustomerSuggestionListModel::TextRole).toString());
        return out;
    }

    // The "search" items the service received.
    QStringList searched()
    {
        QStringList out;
        for (const QVariant &entry : server().requestLog("customers/search"))
            out.append(QUrlQuery(entry.toMap().value("query").toString())
                           .queryItemValue("search", QUrl::FullyDecoded));
        return out;
    }

    static bool filled(CustomerSuggestionListModel &model, const QString &text)
    {
        // wait() counts only signals that come after it starts. A text refused at once emits
        // inside fillSuggestion, so this helper would time out on it.
        QSignalSpy updated(&model, &SuggestionsListModel::suggestionsUpdated);
        model.fillSuggestion(text);
        return updated.wait(10000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        session = std::make_unique<SessionFixture>();
        QVERIFY2(session->start(), qPrintable(session->error()));
        server().addRecords(DemoAccounts::northwind, "customers",
            QVariantList {
                QVariantMap { { "name", "Acme Hauling" }, { "mcNumber", "123" }, { "dotNumber", "999" } },
                QVariantMap { { "name", "Acme Storage" }, { "dotNumber", "456" } },
                QVariantMap { { "name", "Acme 100% Lumber" } } });
        // This name matches the same searches, so its absence from the rows shows that the company
        // limits them.
        server().addRecords(
            DemoAccounts::blueCanyon, "customers", QVariantMap { { "name", "Acme Canyon Rock" } });
    }

    void init()
    {
        server().clearFaults();
        server().clearRequestLog();
    }

    void tooShortTextsSendNothing()
    {
        CustomerSuggestionListModel model;
        QVERIFY(filled(model, "Acme"));
        QVERIFY(model.rowCount() > 0);
        server().clearRequestLog();
        QSignalSpy updated(&model, &SuggestionsListModel::suggestionsUpdated);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        // With the leading blanks gone four characters remain, as many as in "Acm ", which is
        // sent. The length that counts therefore leaves trailing blanks out: two letters are too
        // few, three are enough.
        model.fillSuggestion("  ab  ");
        QCOMPARE(updated.size(), 1); // at once
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(reset.size(), 1);
        QCOMPARE(server().requestCount("customers/search"), 0);
    }

    void leadingBlanksAreTrimmed()
    {
        CustomerSuggestionListModel model;
        QCOMPARE(model.trimmedText(QString::fromUtf8("\u00a0 \tAcm ")), "Acm ");
        QVERIFY(filled(model, "  Acm "));
        QCOMPARE(searched(), QStringList { "Acm " });
    }

    void numbersInTheText()
    {
        CustomerSuggestionListModel model;
        // Lower case finds all three, and the rows come in name order, not as seeded: "100%" puts
        // Lumber first and Hauling at row 1.
        QVERIFY(filled(model, "acme"));
        // MC first even with a DOT number; DOT without MC; neither leaves "DOT: " bare.
        QCOMPARE(texts(model),
            (QStringList { "Acme 100% Lumber, DOT: ", "Acme Hauling, MC: 123", "Acme Storage, DOT: 456" }));
        for (int row = 0; row < model.rowCount(); ++row) {
            QVERIFY(model.isValidIndex(row));
            QCOMPARE(model.index(row, 0).data(CustomerSuggestionListModel::IsValidRole), QVariant(true));
        }
        const auto hauling = model.getCustomerByIndex(1);
        QCOMPARE(hauling.name, "Acme Hauling");
        QCOMPARE(hauling.dotNumber, "999");
        // Another company's customers never appear.
        QVERIFY(!texts(model).join(' ').contains("Canyon"));
        QCOMPARE(model.roleNames(), (QHash<int, QByteArray> { { 257, "text" }, { 258, "isValid" } }));
    }

    void noMatchGivesTheMessageRow_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("no customer") << 0;
        QTest::newRow("service error") << 500;
    }

    void noMatchGivesTheMessageRow()
    {
        QFETCH(int, status);
        if (status)
            server().armFault(
                "customers/search", status, 1, { { "body", QVariantMap { { "message", "Boom" } } } });
        CustomerSuggestionListModel model;
        // A failed search announces suggestionsUpdated too; without it the "service error" row
        // would time out here.
        QVERIFY(filled(model, "Zzyzx Freight"));
        QCOMPARE(texts(model), QStringList { "No matching results found." });
        QCOMPARE(model.index(0, 0).data(CustomerSuggestionListModel::IsValidRole), QVariant(false));
        // Row 0 is the message itself, the others lie outside the list. Each gives an empty
        // record, so the message can't be taken for a customer.
        for (int index : { -1, 0, 1 }) {
            QVERIFY(!model.isValidIndex(index));
            QVERIFY(model.getCustomerByIndex(index).name.isEmpty());
            QVERIFY(model.getCustomerByIndex(index).message.isEmpty());
        }
        // clear() empties the list silently, while a too-short text empties it and announces that.
        QSignalSpy updated(&model, &SuggestionsListModel::suggestionsUpdated);
        model.clear();
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(updated.size(), 0);
    }

    void anOlderAnswerIsDropped()
    {
        CustomerSuggestionListModel model;
        QSignalSpy updated(&model, &SuggestionsListModel::suggestionsUpdated);
        server().armDelay("customers/search", 400, 1);
        model.fillSuggestion("Prairie"); // held back
        // This wait must end before the delay does, or the first answer would arrive and fail the
        // check.
        QVERIFY(!updated.wait(50));      // it reaches the service first
        model.fillSuggestion("Acme Hauling");
        QVERIFY(updated.wait(10000));
        QCOMPARE(texts(model), QStringList { "Acme Hauling, MC: 123" });
        // The held-back answer arrives later and changes nothing.
        QVERIFY(!updated.wait(1500));
        QCOMPARE(texts(model), QStringList { "Acme Hauling, MC: 123" });
        QCOMPARE(server().requestCount("customers/search"), 2);

        // A too-short text outdates an answer under way, too.
        server().armDelay("customers/search", 400, 1);
        model.fillSuggestion("Prairie");
        model.fillSuggestion("Pr");
        QCOMPARE(model.rowCount(), 0);
        // One signal for "Acme Hauling" and one for "Pr", emitted from inside the call; neither
        // Prairie search adds any.
        QCOMPARE(updated.size(), 2);
        QVERIFY(!updated.wait(1500));
        QCOMPARE(model.rowCount(), 0);
    }
};

QTEST_MAIN(TestCustomerSuggestions)
#include "tst_customersuggestions.moc"
