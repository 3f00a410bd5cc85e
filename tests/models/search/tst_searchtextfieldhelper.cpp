/*
 * Runs SearchTextFieldHelper against the local service and checks which record a typed text or an
 * id picks, which signals tell of it, and how many requests it took. Two things outlive a single
 * test: mariaId, stored by the first one, and the caches, which are shared between helpers. The
 * order of the tests therefore matters, and so does the third argument of helper(), which turns
 * the cache off when false. The exact counts also need a request log that starts empty for each
 * test.
 */
#include "LookUpFixture.h"

#include "common/SessionTestCase.h"
#include "models/tables/TableFilterModel.h"

#include <QJsonArray>
#include <QJsonObject>

using namespace LookUpFixture;

// The look-up behind search fields against the local service: by typed text,
// by id, and through the caches the helpers share.
class TestSearchTextFieldHelper : public SessionTestCase
{
    Q_OBJECT

private:
    // Set by activeDriverByTypedText(), which runs first because Qt Test calls the slots in the
    // order they are declared. The tests that look her up by id check it for emptiness, so running
    // one of them alone fails at that check.
    QString mariaId;

    int lookUpCount(const QString &table = "drivers") { return int(lookUps(server(), table).size()); }

    // A search of typed text, waited for to its answer.
    static bool searched(SearchTextFieldHelper &h, const QString &text, bool openTable = false,
        bool strict = false, bool silent = false)
    {
        QSignalSpy ids(&h, &SearchTextFieldHelper::idChanged);
        QSignalSpy none(&h, &SearchTextFieldHelper::notFound);
        QSignalSpy table(&h, &SearchTextFieldHelper::openTableView);
        h.setText(text);
        h.search(openTable, strict, silent);
        // An outcome signalled within search() already counts, whichever of the three it is. After
        // that only idChanged ends the wait, so this fits searches that are meant to pick a
        // record.
        return ids.size() + none.size() + table.size() > 0 || ids.wait(10000);
    }

    // Call it right after setId(): the values come from the event loop, so none are missed.
    // Clearing with "0" signals within the call and would be over before this spy exists.
    static bool textArrives(SearchTextFieldHelper &h)
    {
        QSignalSpy values(&h, &SearchTextFieldHelper::fieldValuesChanged);
        return values.wait(10000);
    }

private Q_SLOTS:
    void activeDriverByTypedText()
    {
        auto h = helper("drivers", "fullName", false);
        h->setHasActive(true);
        QVERIFY(searched(*h, "Mar"));
        QCOMPARE(h->text(), "Maria Lopez");
        QVERIFY(h->isValidItemId());
        QCOMPARE(h->fieldValue("fullName").toString(), "Maria Lopez");
        QVERIFY(!h->fieldValue("phone").isValid());
        mariaId = h->id();

        const QList<QUrlQuery> sent = lookUps(server(), "drivers");
        QCOMPARE(sent.size(), 1);
        QCOMPARE(names(sent.first()), (QStringList { "fields", "search" }));
        QCOMPARE(sent.first().queryItemValue("fields", QUrl::FullyDecoded), "DISTINCT(id),id,fullName");
        // "Mar" may open the name or, with the space before it, a later word of it; the active
        // condition wraps this in $and instead of joining the alternatives.
        QCOMPARE(searchOf(sent.first()),
            json("{\"$and\":[{\"$or\":[{\"fullName\":{\"$starts\":\"Mar\"}},{\"fullName\":{\"$cont\":\" "
                 "Mar\"}}]},"
                 "{\"active\":{\"$eq\":true}}]}"));

        // The record picked already: its values come again, nothing else.
        QSignalSpy ids(h.get(), &SearchTextFieldHelper::idChanged);
        h->setText("Lopez");
        h->search();
        QTRY_COMPARE(h->fieldValue("fullName").toString(), "Maria Lopez");
        QCOMPARE(lookUpCount(), 2);
        QCOMPARE(h->text(), "Lopez");

        // A text found nowhere is not asked again until text or field change.
        QSignalSpy none(h.get(), &SearchTextFieldHelper::notFound);
        h->setText("Zed");
        h->search();
        QVERIFY(none.wait());
        h->search();
        h->setField("lastName");
        h->search();
        QVERIFY(none.wait());
        // Mar, Lopez, Zed in fullName and Zed in lastName make four; the repeated Zed in between
        // sent nothing.
        QCOMPARE(lookUpCount(), 4);
        QCOMPARE(ids.size(), 0);
    }

    // The id is offered as an alternative only where the text could be one: with integer ids it
    // has to be a number from 1 to 4294967295, the largest 32-bit unsigned value, while with text
    // ids Tom will do.
    void idAlternative_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("intIds");
        QTest::addColumn<bool>("asked");
        QTest::newRow("a number") << QString("42") << true << true;
        QTest::newRow("the largest number") << QString("4294967295") << true << true;
        QTest::newRow("too large") << QString("4294967296") << true << false;
        QTest::newRow("zero") << QString("0") << true << false;
        QTest::newRow("no number") << QString("Tom") << true << false;
        QTest::newRow("text ids") << QString("Tom") << false << true;
    }
    void idAlternative()
    {
        QFETCH(QString, text);
        QFETCH(bool, intIds);
        QFETCH(bool, asked);
        auto h = helper("drivers", "fullName", false);
        h->setIsIdIntType(intIds);
        h->setText(text);
        h->search(false, true);
        QTRY_COMPARE(lookUpCount(), 1);
        const QJsonArray alternatives
            = searchOf(lookUps(server(), "drivers").first()).object()["$or"].toArray();
        QCOMPARE(alternatives.first().toObject()["fullName"].toObject().keys(), QStringList { "$eq" });
        // The id comes last, as a third alternative to the two sent in any case. It has to be a
        // JSON string even for a number, because toString() gives an empty string for a numeric
        // value.
        QCOMPARE(alternatives.size(), asked ? 3 : 2);
        if (asked)
            QCOMPARE(alternatives.last().toObject()["id"].toObject()["$eq"].toString(), text);
    }

    void searchAnswers_data()
    {
        QTest::addColumn<QVariantList>("rows");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("openTable");
        QTest::addColumn<bool>("silent");
        // Either the name of the one signal expected, the picked id and text with a space between,
        // or empty when no signal may come.
        QTest::addColumn<QString>("outcome");
        auto row = [](int id, const QString &name) {
            return QVariantMap { { "id", id }, { "fullName", name } };
        };
        const QVariantList two { row(7, "Seven Oaks"), row(8, "Eight Mile") };
        QTest::newRow("none") << QVariantList {} << QString("Zed") << false << false << QString("notFound");
        QTest::newRow("none, the list asked for")
            << QVariantList {} << QString("Zed") << true << false << QString("openTableView");
        QTest::newRow("none, silent")
            << QVariantList {} << QString("Zed") << false << true << QString("notFound");
        // Silent only rules out opening the table, so an empty answer is still told, as notFound.
        QTest::newRow("none, the list asked for, silent")
            << QVariantList {} << QString("Zed") << true << true << QString("notFound");
        QTest::newRow("one") << QVariantList { row(5, "Ann Bee") } << QString("Ann") << false << false
                             << QString("5 Ann Bee");
        QTest::newRow("one without a display value")
            << QVariantList { row(9, "") } << QString("9") << false << false << QString("9 9");
        // Two rows with the same id count as one record, and the text is taken from the later row.
        QTest::newRow("one record twice") << QVariantList { row(5, "Ann"), row(5, "Ann Bee") }
                                          << QString("Ann") << false << false << QString("5 Ann Bee");
        // The typed 7 equals the id of one row, which settles the choice among several.
        QTest::newRow("several, one with the typed id")
            << two << QString("7") << false << false << QString("7 Seven Oaks");
        QTest::newRow("several") << two << QString("Ei") << false << false << QString("openTableView");
        QTest::newRow("several, silent") << two << QString("Ei") << false << true << QString("");
        QTest::newRow("one, the list asked for") << QVariantList { row(5, "Ann Bee") } << QString("Ann")
                                                 << true << false << QString("openTableView");
        // Asking for the list rules out a pick and silent rules out the table, so nothing is
        // signalled.
        QTest::newRow("one, the list asked for, silent")
            << QVariantList { row(5, "Ann Bee") } << QString("Ann") << true << true << QString("");
    }
    void searchAnswers()
    {
        QFETCH(QVariantList, rows);
        QFETCH(QString, text);
        QFETCH(bool, openTable);
        QFETCH(bool, silent);
        QFETCH(QString, outcome);
        // Replaces the answer of one look-up with these rows, whatever the text would match at the
        // service, so the test sees only what the helper makes of them.
        server().armFault("drivers/list/search", 200, 1, { { "body", rows } });
        // With the cache on, a record picked in one data row could answer a later one without a
        // request.
        auto h = helper("drivers", "fullName", false);
        QSignalSpy ids(h.get(), &SearchTextFieldHelper::idChanged);
        QSignalSpy none(h.get(), &SearchTextFieldHelper::notFound);
        QSignalSpy table(h.get(), &SearchTextFieldHelper::openTableView);
        QSignalSpy errors(h.get(), &SearchTextFieldHelper::error);
        h->setText(text);
        h->search(openTable, false, silent);
        QTRY_COMPARE(lookUpCount(), 1);
        // The answer has come when the fault is used up and the events ran.
        QTRY_VERIFY(ids.size() + none.size() + table.size() > 0 || outcome.isEmpty());
        // Nothing marks the end of a search that signals nothing, so a late pick is given 300 ms
        // to show itself.
        if (outcome.isEmpty()) {
            QVERIFY(!ids.wait(300));
        }
        QCOMPARE(errors.size(), 0);
        QCOMPARE(none.size(), outcome == "notFound" ? 1 : 0);
        QCOMPARE(table.size(), outcome == "openTableView" ? 1 : 0);
        // A leading digit marks a pick; the empty case is tested first because front() needs a
        // character.
        if (outcome.isEmpty() || !outcome.front().isDigit()) {
            QCOMPARE(ids.size(), 0);
            QVERIFY(h->id().isEmpty());
            return;
        }
        QCOMPARE(ids.size(), 1);
        QCOMPARE(QStringLiteral("%1 %2").arg(h->id(), h->text()), outcome);

        // The same record picked again changes nothing.
        server().armFault("drivers/list/search", 200, 1, { { "body", rows } });
        QSignalSpy texts(h.get(), &SearchTextFieldHelper::textChanged);
        h->search(true);
        QTRY_COMPARE(lookUpCount(), 2);
        QTRY_COMPARE(table.size(), 1); // the list asked for never picks
        // The pick put the display value in place of the typed text, so the text is entered
        // afresh. The id has to outlast the empty text in between, or the last search would signal
        // it as new.
        h->setText(QString());
        h->setText(text);
        QSignalSpy idsAgain(h.get(), &SearchTextFieldHelper::idChanged);
        server().armFault("drivers/list/search", 200, 1, { { "body", rows } });
        h->search();
        QTRY_COMPARE(lookUpCount(), 3);
        QVERIFY(!idsAgain.wait(300));
    }

    // "Maria Lo" names Maria Lopez alone; the user has typed "Zzq" by the
    // time the service answers it: the answer picks nothing, and "Zzq" is
    // not remembered as her name.
    void theAnswerOfAnEarlierTextPicksNothing()
    {
        server().armDelay("drivers/list/search", 300, 1);
        auto h = helper("drivers", "fullName");
        QSignalSpy ids(h.get(), &SearchTextFieldHelper::idChanged);
        QSignalSpy none(h.get(), &SearchTextFieldHelper::notFound);
        h->setText("Maria Lo");
        h->search();
        // The delay has to be taken by Maria Lo; were Zzq sent earlier, it could be the one held
        // back.
        QTRY_VERIFY(server().armedFaults().isEmpty()); // held by the service
        h->setText("Zzq");
        h->search();
        QVERIFY(none.wait());
        QTRY_COMPARE(lookUpCount(), 2);
        // A look-up sent after both answers left the service comes after them.
        auto later = helper("drivers", "fullName", false);
        QVERIFY(searched(*later, "Maria Lo"));
        QCOMPARE(ids.size(), 0);
        QVERIFY(h->id().isEmpty());
        QCOMPARE(h->text(), "Zzq");
        // Shares the group of h: had the late answer been stored under Zzq, this search would pick
        // Maria from the cache instead of asking and finding nobody.
        auto cached = helper("drivers", "fullName");
        QSignalSpy cachedNone(cached.get(), &SearchTextFieldHelper::notFound);
        cached->setText("Zzq");
        cached->search();
        QVERIFY(cachedNone.wait());
        QVERIFY(cached->id().isEmpty());
    }

    void emptyTextAsksForTheListOnly()
    {
        auto h = helper("drivers", "fullName");
        QSignalSpy table(h.get(), &SearchTextFieldHelper::openTableView);
        h->search(false);
        // The arguments are openTable, strict and silent: with no text the table opens only when
        // asked for and not silent, and it does so within the call.
        h->search(true, false, true);
        QCOMPARE(table.size(), 0);
        h->search(true);
        QCOMPARE(table.size(), 1);
        QCOMPARE(lookUpCount(), 0);
    }

    void failedSearchIsAnError()
    {
        server().armFault(
            "drivers/list/search", 500, 1, { { "body", QVariantMap { { "message", "Search broke." } } } });
        auto h = helper("drivers", "fullName", false);
        QSignalSpy errors(h.get(), &SearchTextFieldHelper::error);
        QSignalSpy none(h.get(), &SearchTextFieldHelper::notFound);
        QSignalSpy table(h.get(), &SearchTextFieldHelper::openTableView);
        h->setText("Mar");
        h->search(true);
        QVERIFY(errors.wait());
        QCOMPARE(errors.first().first().toString(), "Search broke.");
        QCOMPARE(none.size() + table.size(), 0);
    }

    void idFromTheServiceThenFromTheCache()
    {
        QVERIFY(!mariaId.isEmpty());
        auto first = helper("drivers", "fullName");
        first->setExtraFields({ "phone" });
        QSignalSpy ids(first.get(), &SearchTextFieldHelper::idChanged);
        first->setId(mariaId);
        QCOMPARE(ids.size(), 1);
        QVERIFY(textArrives(*first));
        QCOMPARE(first->text(), "Maria Lopez");
        QCOMPARE(first->fieldValue("phone").toString(), "+17735550142");
        const QUrlQuery asked = lookUps(server(), "drivers").first();
        QCOMPARE(asked.queryItemValue("fields", QUrl::FullyDecoded), "id,fullName,phone");
        QCOMPARE(
            searchOf(asked), QJsonDocument(QJsonObject { { "id", QJsonObject { { "$eq", mariaId } } } }));

        // A second field of the group: the id at once, the text one pass later.
        auto second = helper("drivers", "fullName");
        second->setExtraFields({ "phone" });
        QSignalSpy secondIds(second.get(), &SearchTextFieldHelper::idChanged);
        QSignalSpy secondTexts(second.get(), &SearchTextFieldHelper::textChanged);
        second->setId(mariaId);
        QCOMPARE(secondIds.size(), 1);
        // Even a cached record brings its text only after control is back in the event loop, as a
        // service answer would.
        QCOMPARE(secondTexts.size(), 0);
        QVERIFY(secondTexts.wait());
        QCOMPARE(second->text(), "Maria Lopez");
        QCOMPARE(lookUpCount(), 1);

        // ... and by the text it shows, with no request.
        auto byText = helper("drivers", "fullName");
        // This helper asks for no phone and still finds the id by text, whereas fewer below, set
        // up alike, has to ask the service when it starts from the id.
        QVERIFY(searched(*byText, "Maria Lopez"));
        QCOMPARE(byText->id(), mariaId);
        QCOMPARE(lookUpCount(), 1);

        // Another display field is another group; so is asking other fields.
        auto other = helper("drivers", "lastName");
        other->setId(mariaId);
        QVERIFY(textArrives(*other));
        QCOMPARE(other->text(), "Lopez");
        QCOMPARE(lookUpCount(), 2);
        auto fewer = helper("drivers", "fullName");
        fewer->setId(mariaId);
        QVERIFY(textArrives(*fewer));
        QCOMPARE(lookUpCount(), 3);

        // Narrowed look-ups never read the caches.
        auto active = helper("drivers", "fullName");
        active->setExtraFields({ "phone" });
        active->setHasActive(true);
        active->setId(mariaId);
        QVERIFY(textArrives(*active));
        QCOMPARE(lookUpCount(), 4);
        auto filtered = helper("drivers", "fullName");
        filtered->setExtraFields({ "phone" });
        TableFilterModel filter(QList<QPair<QString, QVariant>> { { "licenseState", "IL" } });
        filtered->setFilterModel(&filter);
        // cacheContainsId() is what keeps a narrowed helper from the cache; cacheRestoreId() hands
        // out the record regardless, so ask the first before using the second.
        QVERIFY(!filtered->cacheContainsId(mariaId));
        QCOMPARE(filtered->cacheRestoreId(mariaId).value("fullName").toString(), "Maria Lopez");
        filtered->setText("Maria Lopez");
        filtered->search();
        QTRY_COMPARE(lookUpCount(), 5);
        auto narrowed = helper("drivers", "fullName");
        // byText found this name in the cache, but a helper that was given an extra query does
        // not, not even after its value is emptied.
        narrowed->updateExtraQuery("warehouseId", "3");
        narrowed->updateExtraQuery("warehouseId", "");
        QVERIFY(!narrowed->cacheContainsText("Maria Lopez"));

        // A save drops the group: the next look-up asks again.
        SearchTextFieldHelper::removeIdFromCache(QString(), "drivers");
        SearchTextFieldHelper::removeIdFromCache(mariaId, QString());
        // A call missing either the id or the table removes nothing.
        QVERIFY(second->cacheContainsId(mariaId));
        SearchTextFieldHelper::removeIdFromCache(mariaId, "drivers");
        QVERIFY(!second->cacheContainsId(mariaId));
        QVERIFY(!second->cacheContainsText("Maria Lopez"));
        // The removal goes by table, so the lastName group loses her too.
        QVERIFY(!other->cacheContainsId(mariaId));
        auto afterSave = helper("drivers", "fullName");
        afterSave->setExtraFields({ "phone" });
        afterSave->setId(mariaId);
        QVERIFY(textArrives(*afterSave));
        // Six requests in all: first, other, fewer, active, filtered and afterSave.
        QCOMPARE(lookUpCount(), 6);
    }

    void useCacheFalseLeavesTheCachesAlone()
    {
        QVERIFY(!mariaId.isEmpty());
        // Two rounds, since the second would find what the first had stored. No other test
        // displays licenseNumber, so none of them can have cached it beforehand.
        for (int i = 0; i < 2; ++i) {
            auto h = helper("drivers", "licenseNumber", false);
            h->setId(mariaId);
            QVERIFY(textArrives(*h));
            QCOMPARE(h->text(), "L100-2001");
            QVERIFY(!h->cacheContainsId(mariaId));
        }
        auto searching = helper("drivers", "licenseNumber", false);
        QVERIFY(searched(*searching, "L100-2001"));
        QVERIFY(!searching->cacheContainsText("L100-2001"));
        QCOMPARE(lookUpCount(), 3);
    }

    void idAnswers()
    {
        auto h = helper("drivers", "fullName");
        QVERIFY(!mariaId.isEmpty());
        h->setId(mariaId);
        QVERIFY(textArrives(*h));

        // An id the service does not know shows as itself.
        h->setId("999999");
        QVERIFY(textArrives(*h));
        QCOMPARE(h->text(), "999999");
        QVERIFY(h->fieldValue("fullName").isNull());

        // A failed look-up is told and changes nothing else.
        server().armFault(
            "drivers/list/search", 500, 1, { { "body", QVariantMap { { "message", "Down." } } } });
        QSignalSpy errors(h.get(), &SearchTextFieldHelper::error);
        h->setId("999998");
        QVERIFY(errors.wait());
        QCOMPARE(errors.first().first().toString(), "Down.");
        QCOMPARE(h->id(), "999998");
        // The new id is held already while the text still shows the one before, 999999.
        QCOMPARE(h->text(), "999999");

        // "0" clears; the same id again and an id without a table do nothing.
        QSignalSpy ids(h.get(), &SearchTextFieldHelper::idChanged);
        QSignalSpy values(h.get(), &SearchTextFieldHelper::fieldValuesChanged);
        h->setId("0");
        QVERIFY(h->id().isEmpty());
        QVERIFY(h->text().isEmpty());
        QCOMPARE(ids.size(), 1);
        QCOMPARE(values.size(), 1);
        // Here "0" differs from the empty id held, so it is handled as another clearing and
        // signalled; the empty string equals it and is ignored.
        h->setId("0");
        QCOMPARE(ids.size(), 2);
        h->setId("");
        QCOMPARE(ids.size(), 2);
        SearchTextFieldHelper noTable;
        QSignalSpy noTableIds(&noTable, &SearchTextFieldHelper::idChanged);
        noTable.setId("5");
        QVERIFY(noTable.id().isEmpty());
        QCOMPARE(noTableIds.size(), 0);

        // An answer for an id replaced meanwhile is dropped.
        h->setId(mariaId);
        h->setId("999997");
        QVERIFY(textArrives(*h));
        QCOMPARE(h->text(), "999997");
        // textArrives() took the signal for 999997; a second one within 300 ms would be the one
        // for Maria.
        QVERIFY(!values.wait(300));

        // A cached look-up shows its text only while its id is still held.
        auto cached = helper("drivers", "fullName");
        QVERIFY(cached->cacheContainsId(mariaId));
        QSignalSpy cachedTexts(cached.get(), &SearchTextFieldHelper::textChanged);
        cached->setId(mariaId);
        // Both calls run before the event loop does, so the cached text is still on its way when
        // the id is cleared.
        cached->setId("0");
        QVERIFY(!cachedTexts.wait(100));
        QVERIFY(cached->text().isEmpty());
        QVERIFY(cached->id().isEmpty());
    }

    void paths()
    {
        SearchTextFieldHelper h;
        // Until a path is set it is made from the table name, with hyphens for underscores; a path
        // set by hand takes precedence.
        h.setTable("charges_codes");
        QCOMPARE(h.getPath(), "charges-codes");
        h.setPath("accounting/charges");
        QCOMPARE(h.getPath(), "accounting/charges");
    }
};

QTEST_MAIN(TestSearchTextFieldHelper)
#include "tst_searchtextfieldhelper.moc"
