/*
 * Takes a CommentModel through load, set and save against the local service, and judges it by the
 * requests the service logged and by what a second model reads back. Each test stores the owning
 * record directly in the service and gives its id to the model as foreign key. Loading comes
 * before setting, because a load with an empty id clears the values. The visible flags decide
 * which fields go into the request body. The save and load helpers block on the model's signals,
 * so the steps of a test run in sequence.
 */
#include "common/SessionTestCase.h"
#include "models/comments/CommentModel.h"
#include "models/lists/ComboBoxListModel.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResultParser.h"
#include "tools/http/support/HttpTestSupport.h"

#include <QSignalSpy>
#include <QTest>

// One comment of a record against the local service: which fields a save
// sends for each owner's flags, the paths of new and stored comments,
// loading, and a comment the service does not know.
class TestCommentModel : public SessionTestCase
{
    Q_OBJECT

    QString newRecord(const QString &path, const QVariantMap &fields)
    {
        const QVariantList stored = server().addRecords(session->tenant(), path, fields);
        return stored.value(0).toMap().value("id").toString();
    }

    static bool save(CommentModel &model)
    {
        // The spy has to exist before save() starts the request. wait() notices only what is
        // emitted while it waits, so this helper relies on the answer coming after save() has
        // returned.
        QSignalSpy saved(&model, &EditModel::saved);
        model.save();
        // False on a timeout as well as when saved carries false. The timeout check comes first
        // because first() needs a recorded signal.
        return saved.wait(10000) && saved.first().first().toBool();
    }

    static bool load(CommentModel &model, const QString &id)
    {
        QSignalSpy loaded(&model, &EditModel::loaded);
        model.load(id);
        // The count is read first because a load that emits loaded inside the call would leave
        // wait() to run into its timeout. True means that the load ended, not that it found
        // anything: an unknown id gives true too, and the test then reads errorText().
        return loaded.count() > 0 || loaded.wait(10000);
    }

private Q_SLOTS:
    void scoresAreABlankThenOneToTen()
    {
        CommentModel model("drivers");
        ComboBoxListModel *scores = model.scoresModel();
        // Row number and value coincide: row 0 is the blank with value 0 and row 10 has value 10,
        // which makes 11 rows.
        QCOMPARE(scores->rowCount(), 11);
        QCOMPARE(scores->index(0).data(ComboBoxListModel::TextRole).toString(), QString(" "));
        QCOMPARE(scores->index(0).data(ComboBoxListModel::ValueRole).toInt(), 0);
        QCOMPARE(scores->index(7).data(ComboBoxListModel::TextRole).toString(), QString("7 Point"));
        QCOMPARE(scores->index(10).data(ComboBoxListModel::ValueRole).toInt(), 10);
    }

    void aSaveSendsOnlyTheVisibleFields_data()
    {
        QTest::addColumn<QString>("owner");
        QTest::addColumn<bool>("score");
        QTest::addColumn<bool>("actionDate");
        QTest::addColumn<bool>("alert");
        // These names are in alphabetical order because the test sorts the body's keys before
        // comparing.
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("carrier's fields")
            << "drivers" << true << true << false << QStringList { "actionDate", "comments", "score" };
        QTest::newRow("driver") << "drivers" << true << true << true
                                << QStringList { "actionDate", "alert", "comments", "score" };
        QTest::newRow("inspection's fields")
            << "trucks" << false << false << false << QStringList { "comments" };
    }
    void aSaveSendsOnlyTheVisibleFields()
    {
        QFETCH(QString, owner);
        QFETCH(bool, score);
        QFETCH(bool, actionDate);
        QFETCH(bool, alert);
        QFETCH(QStringList, sent);
        const QString id = owner == "drivers"
            ? newRecord(owner, { { "firstName", "A" }, { "lastName", "B" } })
            : newRecord(owner, { { "unitNumber", "CM" } });
        CommentModel model(owner);
        model.setForeignKey(id);
        model.setScoreVisible(score);
        model.setActionDateVisible(actionDate);
        model.setPopupAlertVisible(alert);
        // An empty id starts a new comment. This load stands between the flags, which it keeps,
        // and the values, which it would clear.
        QVERIFY(load(model, QString()));
        model.setComment("Seven points");
        model.setScore(7);
        model.setPopupAlert(true);
        QVERIFY(save(model));
        const QVariantList log = server().requestLog(owner + "/" + id + "/comments");
        QCOMPARE(log.size(), 1);
        QCOMPARE(log.first().toMap().value("method").toString(), QString("POST"));
        const QVariantMap body = log.first().toMap().value("body").toMap();
        QStringList keys = body.keys();
        keys.sort();
        QCOMPARE(keys, sent);
        // The key comparison has already shown that actionDate is in the body. That matters
        // because value() would give null for a missing key too.
        if (actionDate)
            QVERIFY(body.value("actionDate").isNull()); // no date given
        QVERIFY(!model.isNew());

        // The stored comment is read and written under its id.
        const QString path = owner + "/" + id + "/comments/" + model.itemId();
        QCOMPARE(model.requestString(), path);
        model.setComment("Changed");
        QVERIFY(save(model));
        // The first save gave the model its stored id, so the second one becomes a PUT rather than
        // another POST.
        QCOMPARE(server().requestCount(path, "PUT"), 1);
        CommentModel again(owner);
        again.setForeignKey(id);
        QVERIFY(load(again, model.itemId()));
        QCOMPARE(again.comment(), QString("Changed"));
        // Values held back from the request must not turn up in the service. In the inspection row
        // the model had score 7 and an alert, neither was sent, and 0 and false come back.
        QCOMPARE(again.score(), score ? 7u : 0u);
        QCOMPARE(again.popupAlert(), alert);
    }

    void aNewLoadClearsTheValuesButKeepsTheOwner()
    {
        const QString truck = newRecord("trucks", { { "unitNumber", "CM-2" } });
        CommentModel model("trucks");
        model.setForeignKey(truck);
        model.setActionDateVisible(true);
        QVERIFY(load(model, QString()));
        model.setComment("Note");
        model.setActionDate(QDate(2026, 3, 4));
        QVERIFY(save(model));
        QVERIFY(load(model, model.itemId()));
        QCOMPARE(model.actionDate(), QDate(2026, 3, 4));
        QCOMPARE(model.score(), 0u); // the service has none
        // The model now holds a stored comment with text and date, so this load has something to
        // clear. The id goes as well, which is why the path below ends in "comments" again.
        QVERIFY(load(model, QString()));
        QVERIFY(model.comment().isEmpty());
        QVERIFY(model.actionDate().isNull());
        QCOMPARE(model.foreignKey(), truck);
        QVERIFY(model.actionDateVisible());
        QCOMPARE(model.requestString(), "trucks/" + truck + "/comments");
    }

    void anUnknownCommentFailsToLoad()
    {
        const QString truck = newRecord("trucks", { { "unitNumber", "CM-3" } });
        CommentModel model("trucks");
        model.setForeignKey(truck);
        QVERIFY(load(model, "999999"));
        QVERIFY(!model.errorText().isEmpty());
        QVERIFY(model.comment().isEmpty());
    }
};

QTEST_MAIN(TestCommentModel)
#include "tst_commentmodel.moc"
