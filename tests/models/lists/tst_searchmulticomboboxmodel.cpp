#include "common/SessionFixture.h"
#include "models/lists/MultiComboBoxItem.h"
#include "models/lists/MultiComboBoxModel.h"
#include "models/lists/SearchMultiComboBoxModel.h"
#include "tools/http/filters/HttpFilterFormatter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

#include <memory>

// The server-searched multi-select against the local service. The test seeds
// 45 free fuel cards of Blue Canyon, FC-001 to FC-045, marked by an RFID of
// its own ("TSM1" ...), and searches only those: cards the company has
// besides do not change what it finds.
class TestSearchMultiComboBoxModel : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SessionFixture> session;
    const QString searchPath = QStringLiteral("fuel-cards/list/search");

    LocalServer &server() { return session->server(); }

    // The cards the test seeded (or, with seededOnly false, every card).
    static std::unique_ptr<SearchMultiComboBoxModel> fuelCards(bool seededOnly = true)
    {
        QList<QString> filters;
        if (seededOnly)
            filters << HttpFilterFormatter::instance()->formatColumnFilter(
                "rfid", HttpFilterFormatter::StartsWith, QStringLiteral("TSM"));
        return std::make_unique<SearchMultiComboBoxModel>(QStringLiteral("fuel-cards"),
            QStringLiteral("truckId"), QStringLiteral("id"), QList<QString> { "cardNumber", "rfid" },
            filters);
    }

    // Runs one search (or fetchMore) and waits for its reply.
    static bool fetched(SearchMultiComboBoxModel &model, const std::function<void()> &ask)
    {
        QSignalSpy fetching(&model, &SearchMultiComboBoxModel::isFetchingChanged);
        ask();
        if (!model.isFetching())
            return false;
        return fetching.wait() && !model.isFetching();
    }

    static QStringList names(const QAbstractItemModel &model)
    {
        QStringList out;
        for (int row = 0; row < model.rowCount(); ++row)
            out.append(model.index(row, 0).data(MultiComboBoxModel::NameRole).toString());
        return out;
    }

    static int rowOf(const QAbstractItemModel &model, const QString &name)
    {
        return int(names(model).indexOf(name));
    }

    static bool tick(SearchMultiComboBoxModel &model, const QString &name, bool checked)
    {
        return model.setData(model.index(rowOf(model, name), 0), checked, MultiComboBoxModel::CheckedRole);
    }

    // The logged search requests: their query items by name.
    QList<QUrlQuery> searches()
    {
        QList<QUrlQuery> out;
        for (const QVariant &entry : server().requestLog(searchPath))
            out.append(QUrlQuery(entry.toMap().value("query").toString()));
        return out;
    }

    static QJsonObject searchOf(const QUrlQuery &query)
    {
        return QJsonDocument::fromJson(query.queryItemValue("search", QUrl::FullyDecoded).toUtf8()).object();
    }

    static QJsonObject json(const char *text) { return QJsonDocument::fromJson(text).object(); }

private Q_SLOTS:
    void initTestCase()
    {
        session = std::make_unique<SessionFixture>();
        QVERIFY2(session->start(DemoAccounts::blueCanyonDispatcher), qPrintable(session->error()));
        QVariantList cards;
        for (int i = 1; i <= 45; ++i)
            cards.append(QVariantMap { { "cardNumber", QStringLiteral("FC-%1").arg(i, 3, 10, QChar(u'0')) },
                { "rfid", QStringLiteral("TSM%1").arg(i) } });
        QCOMPARE(server().addRecords(DemoAccounts::blueCanyon, "fuel-cards", cards).size(), 45);
    }

    void init()
    {
        server().clearFaults();
        server().clearRequestLog();
    }

    void pagesOfTwentyEndWithTheShortOne()
    {
        auto model = fuelCards();
        QCOMPARE(model->tableName(), "fuel_cards");
        QVERIFY(model->canFetchMore({}));
        QVERIFY(fetched(*model, [&] { model->search(); }));
        QCOMPARE(model->rowCount(), 20);
        QVERIFY(model->canFetchMore({}));
        QVERIFY(fetched(*model, [&] { model->fetchMore({}); }));
        QCOMPARE(model->rowCount(), 40);
        QVERIFY(fetched(*model, [&] { model->fetchMore({}); }));
        QCOMPARE(model->rowCount(), 45);
        QVERIFY(!model->canFetchMore({}));
        model->fetchMore({});
        QVERIFY(!model->isFetching());

        const QList<QUrlQuery> sent = searches();
        QCOMPARE(sent.size(), 3);
        QStringList pages;
        for (const QUrlQuery &query : sent)
            pages.append(query.queryItemValue("page"));
        QCOMPARE(pages, (QStringList { "1", "2", "3" }));
        QStringList itemNames;
        for (const auto &item : sent.first().queryItems())
            itemNames.append(item.first);
        QCOMPARE(itemNames, (QStringList { "fields", "search", "idName", "distinct", "limit", "page" }));
        QCOMPARE(sent.first().queryItemValue("fields", QUrl::FullyDecoded), "id,cardNumber,rfid");
        QCOMPARE(sent.first().queryItemValue("limit"), "20");
        QCOMPARE(sent.first().queryItemValue("distinct"), "0");
        // Each item: the name from the first searched field, the value the id.
        const QModelIndex first = model->index(0, 0);
        QCOMPARE(first.data(MultiComboBoxModel::NameRole).toString(), "FC-001");
        QVERIFY(first.data(MultiComboBoxModel::ValueRole).toInt() > 0);
        QCOMPARE(first.data(MultiComboBoxModel::CheckedRole).toBool(), false);
        QCOMPARE(model->roleNames().value(MultiComboBoxModel::NameRole), "name");

        // A forced search starts again at page 1 and replaces the results.
        QVERIFY(fetched(*model, [&] { model->search(true); }));
        QCOMPARE(model->rowCount(), 20);
        QVERIFY(model->canFetchMore({}));
    }

    void itemsTakenOutOfTheListsAreDeleted()
    {
        auto model = fuelCards();
        const auto liveItems = [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return model->findChildren<MultiComboBoxItem *>(Qt::FindDirectChildrenOnly).size();
        };
        QVERIFY(fetched(*model, [&] { model->search(); }));
        QVERIFY(fetched(*model, [&] { model->fetchMore({}); }));
        QCOMPARE(liveItems(), 40);
        // A new page 1 replaces the results: the old ones go.
        QVERIFY(fetched(*model, [&] { model->search(true); }));
        QCOMPARE(liveItems(), 20);
        QVERIFY(tick(*model, "FC-001", true));
        QVERIFY(tick(*model, "FC-002", true));
        model->sortCheckedToTop();
        QCOMPARE(liveItems(), 22);
        QVERIFY(tick(*model, "FC-001", false));
        model->sortCheckedToTop();
        QCOMPARE(liveItems(), 21);
        model->clear();
        QCOMPARE(liveItems(), 0);
    }

    void withoutAPathNothingIsSent()
    {
        SearchMultiComboBoxModel model(QString(), QString(), QStringLiteral("id"), { "name" });
        model.search();
        QVERIFY(!model.isFetching());
        QCOMPARE(server().requestCount("*/list/search"), 0);
    }

    void theOwnerClauseOffersFreeAndOwnCards()
    {
        auto model = fuelCards(false);
        QVERIFY(fetched(*model, [&] { model->search(); }));
        model->setForeignKeyValue(QStringLiteral("12"));
        QVERIFY(model->canFetchMore({}));
        QVERIFY(fetched(*model, [&] { model->search(); }));
        const QList<QUrlQuery> sent = searches();
        QCOMPARE(sent.size(), 2);
        QCOMPARE(searchOf(sent.at(0)),
            json(R"({"$and": [{"active": {"$eq": true}}, {"truckId": {"$isnull": true}}]})"));
        QCOMPARE(searchOf(sent.at(1)), json(R"({"$and": [{"active": {"$eq": true}},
                     {"$or": [{"truckId": {"$isnull": true}}, {"truckId": {"$eq": "12"}}]}]})"));
        QCOMPARE(sent.at(1).queryItemValue("page"), "1");
    }

    void typingDuringAFetchAsksPageOneOfTheNewText()
    {
        auto model = fuelCards();
        QVERIFY(server().armDelay(searchPath, 300));
        QSignalSpy fetching(model.get(), &SearchMultiComboBoxModel::isFetchingChanged);
        model->search();
        QVERIFY(model->isFetching());
        model->setSearchText(QStringLiteral("fc-04"));
        model->search(); // dropped: one request at a time
        QCOMPARE(fetching.count(), 1);
        // The first reply is dropped for the page-1 search of the new text.
        QTRY_COMPARE(server().requestCount(searchPath), 2);
        QTRY_VERIFY(!model->isFetching());
        QCOMPARE(names(*model), (QStringList { "FC-040", "FC-041", "FC-042", "FC-043", "FC-044", "FC-045" }));
        const QUrlQuery second = searches().at(1);
        QCOMPARE(second.queryItemValue("page"), "1");
        QCOMPARE(searchOf(second).value("$and").toArray().last().toObject(),
            json(R"({"$or": [{"cardNumber": {"$cont": "fc-04"}}, {"rfid": {"$cont": "fc-04"}}]})"));
        QVERIFY(!model->canFetchMore({}));
    }

    // The search box asks for a search as a fetch ends when the user asked
    // for one meanwhile (it watches isFetching). By then the fetch's answer
    // is in: an old text's answer is dropped, not shown under the new text,
    // and the new text's only page asks for no more.
    void aSearchAskedForAsAFetchEnds()
    {
        auto model = fuelCards();
        QVERIFY(fetched(*model, [&] { model->search(); }));
        QCOMPARE(model->rowCount(), 20);
        connect(model.get(), &SearchMultiComboBoxModel::isFetchingChanged, this, [&] {
            if (!model->isFetching())
                model->search();
        });
        QStringList shown;
        connect(model.get(), &QAbstractItemModel::rowsInserted, this, [&](const QModelIndex &, int first, int last) {
            for (int row = first; row <= last; ++row)
                shown.append(model->index(row, 0).data(MultiComboBoxModel::NameRole).toString());
        });
        QVERIFY(server().armDelay(searchPath, 300));
        model->fetchMore({});
        QVERIFY(model->isFetching());
        model->setSearchText(QStringLiteral("fc-04"));
        // Page 2 of every card comes, and the new text's search goes out.
        QTRY_COMPARE(server().requestCount(searchPath), 3);
        QTRY_VERIFY(!model->isFetching());
        const QStringList found { "FC-040", "FC-041", "FC-042", "FC-043", "FC-044", "FC-045" };
        QCOMPARE(shown, found);
        QCOMPARE(names(*model), found);
        QCOMPARE(server().requestCount(searchPath), 3);
        QCOMPARE(searches().at(2).queryItemValue("page"), "1");
    }

    // A forced search while a page is on its way (the list asked again for
    // a record just saved) is not lost: it goes out when that page comes,
    // which it replaces.
    void aForcedSearchDuringAFetchStartsOverAfterIt()
    {
        auto model = fuelCards();
        QVERIFY(fetched(*model, [&] { model->search(); }));
        QCOMPARE(model->rowCount(), 20);
        QVERIFY(server().armDelay(searchPath, 300));
        model->search();
        QVERIFY(model->isFetching());
        model->search(true);
        QTRY_COMPARE(server().requestCount(searchPath), 3);
        QTRY_VERIFY(!model->isFetching());
        QCOMPARE(searches().at(1).queryItemValue("page"), "2");
        QCOMPARE(searches().at(2).queryItemValue("page"), "1");
        QCOMPARE(model->rowCount(), 20);
        QCOMPARE(names(*model).first(), QStringLiteral("FC-001"));
    }

    void aFailedPageIsAskedAgain()
    {
        auto model = fuelCards();
        QVERIFY(fetched(*model, [&] { model->search(); }));
        QVERIFY(server().armFault(searchPath, 500));
        QVERIFY(fetched(*model, [&] { model->fetchMore({}); }));
        QCOMPARE(model->rowCount(), 20);
        QVERIFY(model->canFetchMore({}));
        QVERIFY(fetched(*model, [&] { model->fetchMore({}); }));
        QCOMPARE(model->rowCount(), 40);
        QStringList pages;
        for (const QUrlQuery &query : searches())
            pages.append(query.queryItemValue("page"));
        QCOMPARE(pages, (QStringList { "1", "2", "2" }));

        // A failed page 1 of a new text: the old results stay, and the next
        // fetch asks that page 1 again rather than appending its page 2.
        model->setSearchText(QStringLiteral("FC-01"));
        QVERIFY(server().armFault(searchPath, 500));
        QVERIFY(fetched(*model, [&] { model->search(); }));
        QCOMPARE(model->rowCount(), 40);
        QVERIFY(fetched(*model, [&] { model->fetchMore({}); }));
        QCOMPARE(names(*model).size(), 10);
        QCOMPARE(names(*model).first(), "FC-010");
        QCOMPARE(searches().last().queryItemValue("page"), "1");
    }

    void tickedResultsAreChosenWhenTheListCloses()
    {
        auto model = fuelCards();
        QSignalSpy text(model.get(), &SearchMultiComboBoxModel::displayTextChanged);
        QVERIFY(fetched(*model, [&] { model->search(); }));
        QVERIFY(tick(*model, "FC-010", true));
        QVERIFY(tick(*model, "FC-003", true));
        QVERIFY(!tick(*model, "FC-003", true)); // already ticked
        QCOMPARE(model->displayText(), QString());
        // A new text hides them before the list closes.
        model->setSearchText(QStringLiteral("FC-04"));
        QVERIFY(fetched(*model, [&] { model->search(); }));
        QCOMPARE(rowOf(*model, "FC-003"), -1);
        QCOMPARE(text.count(), 0);

        model->sortCheckedToTop();
        QCOMPARE(text.count(), 1);
        QCOMPARE(model->displayText(), "FC-003, FC-010");
        QCOMPARE(model->checkedItems().size(), 2);
        QCOMPARE(model->checkedItems().first().first, "FC-003");
        QCOMPARE(model->checkedValues().size(), 2);
        // The chosen part shows those matching the text; the results stay unticked.
        QCOMPARE(names(*model).first(), "FC-040");
        model->setSearchText(QString());
        QVERIFY(fetched(*model, [&] { model->search(); }));
        QCOMPARE(names(*model).mid(0, 3), (QStringList { "FC-003", "FC-010", "FC-001" }));
        QCOMPARE(names(*model).count("FC-010"), 1); // chosen records leave the results
        QCOMPARE(model->rowCount(), 2 + 18);
        QVERIFY(model->index(0, 0).data(MultiComboBoxModel::CheckedRole).toBool());
        QVERIFY(!model->index(2, 0).data(MultiComboBoxModel::CheckedRole).toBool());

        // Unticked and ticked again: still chosen, no change announced.
        QVERIFY(tick(*model, "FC-003", false));
        QVERIFY(tick(*model, "FC-003", true));
        model->sortCheckedToTop();
        QCOMPARE(text.count(), 1);
        QCOMPARE(model->displayText(), "FC-003, FC-010");

        // Unticked and closed: gone, announced. Rows stay put while open.
        QVERIFY(tick(*model, "FC-003", false));
        QCOMPARE(rowOf(*model, "FC-003"), 0);
        QCOMPARE(model->displayText(), "FC-010");
        model->sortCheckedToTop();
        QCOMPARE(text.count(), 2);
        QCOMPARE(model->displayText(), "FC-010");
        QCOMPARE(model->checkedVariantList("fuelCardId").size(), 1);

        // Closing without changes sorts but announces nothing.
        model->sortCheckedToTop();
        QCOMPARE(text.count(), 2);
    }

    void initialChoiceClearAndNameOrder()
    {
        auto model = fuelCards();
        QSignalSpy text(model.get(), &SearchMultiComboBoxModel::displayTextChanged);
        model->setInitialCheckedValues({});
        QCOMPARE(text.count(), 0);
        model->setInitialCheckedValues({ { "alice", "2" }, { "Bob", "1" } });
        QCOMPARE(model->displayText(), "Bob, alice"); // by UTF-16 code units
        QCOMPARE(model->checkedItems(),
            (QList<SearchMultiComboBoxModel::NamedValue> { { "Bob", "1" }, { "alice", "2" } }));
        QCOMPARE(text.count(), 1);

        QSignalSpy searchText(model.get(), &SearchMultiComboBoxModel::searchTextChanged);
        model->clear();
        QCOMPARE(model->rowCount(), 0);
        QCOMPARE(model->displayText(), QString());
        QCOMPARE(text.count(), 2);
        QCOMPARE(searchText.count(), 0);
        QVERIFY(fetched(*model, [&] { model->search(); }));
        QCOMPARE(searches().last().queryItemValue("page"), "1");
    }

    // A save sends the chosen records in the order the record gave them,
    // whatever order the list shows: a record saved unchanged stays as it
    // was. Records chosen since come after them, and a record unticked goes.
    void theSavedListKeepsTheOrderTheRecordGave()
    {
        auto model = fuelCards();
        model->setInitialCheckedValues({ { "Cabin", "7" }, { "alice", "2" }, { "Bob", "11" } });
        QCOMPARE(model->displayText(), "Bob, Cabin, alice");
        const auto ids = [&] {
            QStringList out;
            for (const QVariant &entry : model->checkedVariantList("id"))
                out.append(QString::number(entry.toJsonObject().value("id").toInteger()));
            return out;
        };
        QCOMPARE(ids(), (QStringList { "7", "2", "11" }));

        QVERIFY(fetched(*model, [&] { model->search(); }));
        QVERIFY(tick(*model, "FC-001", true));
        QVERIFY(tick(*model, "Cabin", false));
        model->sortCheckedToTop();
        const QStringList chosen = ids();
        QCOMPARE(chosen.size(), 3);
        QCOMPARE(chosen.mid(0, 2), (QStringList { "2", "11" }));

        // Another record's list replaces the order.
        model->clear();
        model->setInitialCheckedValues({ { "Bob", "11" }, { "alice", "2" } });
        QCOMPARE(ids(), (QStringList { "11", "2" }));
    }

    void theChosenPartShowsNamesHoldingTheText()
    {
        auto model = fuelCards();
        model->setInitialCheckedValues({ { "Truck", "1" }, { "Cabin", "2" } });
        model->setSearchText(QStringLiteral("ab"));
        QCOMPARE(names(*model), (QStringList { "Cabin", "Truck" })); // until the reply
        QVERIFY(fetched(*model, [&] { model->search(); }));
        QCOMPARE(names(*model), (QStringList { "Cabin" }));

        // A newly chosen card sorts before the hidden ones: still only the matching show.
        model->setSearchText(QStringLiteral("FC-00"));
        QVERIFY(fetched(*model, [&] { model->search(); }));
        QCOMPARE(names(*model).size(), 9);
        QVERIFY(tick(*model, "FC-005", true));
        model->sortCheckedToTop();
        QCOMPARE(names(*model).mid(0, 2), (QStringList { "FC-005", "FC-001" }));
        QCOMPARE(names(*model).size(), 9);
        QCOMPARE(model->displayText(), "Cabin, FC-005, Truck");
        QCOMPARE(model->checkedValues().size(), 3);
    }

    void aCustomersFieldFindsRecords()
    {
        QVariantList customers { QVariantMap { { "name", "Saguaro Stone" },
                                     { "companyName", "Saguaro Stone LLC" },
                                     { "email", "ops@saguaro.example.com" } },
            QVariantMap { { "name", "Cactus Canning" }, { "email", "cc@cactus.example.com" } },
            QVariantMap { { "name", "Silent Partner" } } };
        QCOMPARE(server().addRecords(DemoAccounts::blueCanyon, "customers", customers).size(), 3);
        SearchMultiComboBoxModel model(QStringLiteral("customers"), QString(), QStringLiteral("id"),
            { "companyName", "name" },
            { HttpFilterFormatter::instance()->formatColumnFilter("email", HttpFilterFormatter::NotEmpty) });
        model.setSearchText(QStringLiteral("S"));
        QVERIFY(fetched(model, [&] { model.search(); }));
        QCOMPARE(names(model), (QStringList { "Cactus Canning", "Saguaro Stone LLC" }));
        QCOMPARE(model.tableName(), "customers");
        const QVariantList log = server().requestLog("customers/list/search");
        QCOMPARE(log.size(), 1);
        QCOMPARE(log.first().toMap().value("status").toInt(), 200);
    }
};

QTEST_MAIN(TestSearchMultiComboBoxModel)
#include "tst_searchmulticomboboxmodel.moc"
