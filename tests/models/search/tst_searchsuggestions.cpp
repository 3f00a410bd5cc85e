/*
 * Checks the suggestion list of a SearchTextFieldHelper from both ends: the query that reaches the
 * local service and the rows the list model then holds. One session is started before the first
 * test and shared by the rest, while armed faults and the request log are cleared before each
 * test, so a logged look-up belongs to the running test. The usual path is to set a text, call
 * initSuggestions(), wait for suggestionsModelChanged and then read the model and the log.
 */
#include "LookUpFixture.h"

#include "common/SessionFixture.h"
#include "models/suggestions/SuggestionsListModel.h"

#include <QJsonArray>
#include <QJsonObject>

using namespace LookUpFixture;

// The suggestion list of search fields against the local service.
class TestSearchSuggestions : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SessionFixture> session;
    LocalServer &server() { return session->server(); }

    static QStringList texts(SearchTextFieldHelper &h)
    {
        QStringList out;
        QAbstractItemModel *model = h.suggestionsModel();
        for (int row = 0; row < model->rowCount(); ++row)
            out.append(model->index(row, 0).data(SuggestionsListModel::TextRole).toString());
        return out;
    }

    // The change has to come from the event loop: wait() counts only signals emitted while it
    // runs, so one emitted inside initSuggestions() would not do. False after ten seconds without
    // a change.
    static bool suggested(SearchTextFieldHelper &h, const QString &text)
    {
        QSignalSpy changed(&h, &SearchTextFieldHelper::suggestionsModelChanged);
        h.setText(text);
        h.initSuggestions();
        return changed.wait(10000);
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

    void customersWithTheirCity()
    {
        auto h = helper("customers", "name");
        h->setSuggestionsFields({ "city", "state" });
        QVERIFY(suggested(*h, "O'B"));
        QCOMPARE(texts(*h), QStringList { "O'Brien Hauling - Chicago, IL" });
        const QUrlQuery sent = lookUps(server(), "customers").first();
        QCOMPARE(names(sent), (QStringList { "fields", "search", "limit", "page" }));
        QCOMPARE(sent.queryItemValue("fields", QUrl::FullyDecoded), "DISTINCT(id),id,name,city,state");
        QCOMPARE(sent.queryItemValue("limit"), "20");
        QCOMPARE(sent.queryItemValue("page"), "1");
        const QJsonArray alternatives = searchOf(sent).object()["$or"].toArray();
        // The display field matches at its start or, through the leading space, at the start of a
        // later word; the extra fields match anywhere. The array is compared in order, so the
        // display field has to come first.
        QCOMPARE(alternatives,
            QJsonArray({ QJsonObject { { "name", QJsonObject { { "$starts", "O'B" } } } },
                QJsonObject { { "name", QJsonObject { { "$cont", " O'B" } } } },
                QJsonObject { { "city", QJsonObject { { "$cont", "O'B" } } } },
                QJsonObject { { "state", QJsonObject { { "$cont", "O'B" } } } } }));

        // Suggestions leave the picked record alone; a chosen row picks it.
        QVERIFY(h->id().isEmpty());
        QVERIFY(h->fieldValues().isEmpty());
        // Row 5 does not exist in a list of one row, so the call is ignored.
        h->setIdByIndex(5);
        QVERIFY(h->id().isEmpty());
        QSignalSpy values(h.get(), &SearchTextFieldHelper::fieldValuesChanged);
        h->setIdByIndex(0);
        QVERIFY(h->isValidItemId());
        QCOMPARE(
            h->id(), h->suggestionsModel()->index(0, 0).data(SuggestionsListModel::ItemIdRole).toString());
        // The id is set within setIdByIndex(), but the values arrive from the event loop. The text
        // is then the bare name, without the city shown in the list.
        QVERIFY(values.wait());
        QCOMPARE(h->text(), "O'Brien Hauling");
    }

    void percentAndActive()
    {
        auto h = helper("customers", "name");
        h->setHasActive(true);
        // An extra query becomes a parameter of its own after page, while the active flag is
        // joined to the search with $and.
        h->updateExtraQuery("state", "WI");
        QVERIFY(suggested(*h, "100%"));
        QCOMPARE(texts(*h), QStringList { "100% Organic Farms" });
        const QUrlQuery sent = lookUps(server(), "customers").first();
        QCOMPARE(names(sent), (QStringList { "fields", "search", "limit", "page", "state" }));
        const QJsonArray parts = searchOf(sent).object()["$and"].toArray();
        QCOMPARE(parts.size(), 2);
        QCOMPARE(parts.last().toObject(), (QJsonObject { { "active", QJsonObject { { "$eq", true } } } }));
    }

    void noLimitForALimitOfZero()
    {
        auto h = helper("customers", "name", true, 0);
        QVERIFY(suggested(*h, "Gulf"));
        // Zero drops page along with limit.
        QCOMPARE(names(lookUps(server(), "customers").first()), (QStringList { "fields", "search" }));
        QCOMPARE(texts(*h), QStringList { "Gulf Coast Chemicals" });
    }

    void nothingWithoutTextOrTable()
    {
        auto h = helper("customers", "name");
        QVERIFY(suggested(*h, "Gulf"));
        h->setText(QString());
        h->initSuggestions();
        SearchTextFieldHelper noTable;
        noTable.setText("Gulf");
        noTable.initSuggestions();
        QCoreApplication::processEvents();
        // Only the first search for Gulf is logged, and its row stays in the list after the text
        // is emptied.
        QCOMPARE(lookUps(server(), "customers").size(), 1);
        QCOMPARE(texts(*h).size(), 1);
    }

    void formats()
    {
        auto h = helper("customers", "name");
        const QVariantMap row { { "id", 3 }, { "name", "Acme" }, { "address", "1 Main" }, { "zip", "" },
            { "city", "Waco" } };
        QCOMPARE(h->formatSuggestion(row), "Acme");
        h->setSuggestionsFields({ "address", "zip", "city" });
        // The empty zip keeps its place between the commas.
        QCOMPARE(h->formatSuggestion(row), "Acme - 1 Main, , Waco");
        // With id as the display field the part before the dash stays blank, although the row has
        // an id of 3.
        h->setField("id");
        QCOMPARE(h->formatSuggestion(row), " - 1 Main, , Waco");
    }

    void theOlderAnswerDoesNotWin()
    {
        auto h = helper("customers", "name");
        // Holds back just the first look-up by 400 ms, so that the second one, for Gulf, is
        // answered before it.
        server().armDelay("customers/list/search", 400, 1);
        QSignalSpy changed(h.get(), &SearchTextFieldHelper::suggestionsModelChanged);
        h->setText("O'B");
        h->initSuggestions();
        // Let the first request reach the service before the second.
        QVERIFY(!changed.wait(50));
        h->setText("Gulf");
        h->initSuggestions();
        QVERIFY(changed.wait());
        QCOMPARE(texts(*h), QStringList { "Gulf Coast Chemicals" });
        // The delayed answer for "O'B" arrives later and is dropped.
        QVERIFY(!changed.wait(1500));
        QCOMPARE(texts(*h), QStringList { "Gulf Coast Chemicals" });
    }
};

QTEST_MAIN(TestSearchSuggestions)
#include "tst_searchsuggestions.moc"
