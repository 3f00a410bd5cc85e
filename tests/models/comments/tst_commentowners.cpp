/*
 * Saves and reloads comments for nine kinds of owner and checks the request bodies, the paths and
 * the refusals. A test adds the owning record, gives its id to a CommentModel as foreign key, sets
 * the visible flags, loads id "0" to start a new comment, then sets values and saves. The outcome
 * is read from the ok flag and errorText(), and from the service's request log. The signed-in user
 * is shared by the whole class, so a test that switches user relies on cleanup() to switch back.
 */
#include "common/DemoAccounts.h"
#include "common/EditRecordTestCase.h"
#include "models/comments/CommentModel.h"

// Comments of each kind of owner against the local service: the fields each
// owner's comments carry, the paths, a comment without its owner, and the
// alert comment only its author or an administrator may change.
class TestCommentOwners : public EditRecordTestCase
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this after each test function and each data row. The alert test ends signed in
    // as the coordinator, and without this step whatever runs next would keep that user.
    void cleanup() { QVERIFY(signInAs(DemoAccounts::admin)); }

    void eachOwnerSendsItsFields_data()
    {
        QTest::addColumn<QString>("owner");
        QTest::addColumn<bool>("score");
        QTest::addColumn<bool>("actionDate");
        QTest::addColumn<bool>("alert");
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("drivers") << "drivers" << true << true << true
                                 << QStringList { "actionDate", "alert", "comments", "score" };
        QTest::newRow("carriers") << "carriers" << true << true << false
                                  << QStringList { "actionDate", "comments", "score" };
        QTest::newRow("trucks") << "trucks" << false << true << true
                                << QStringList { "actionDate", "alert", "comments" };
        QTest::newRow("trailers") << "trailers" << false << true << true
                                  << QStringList { "actionDate", "alert", "comments" };
        // These five owners take nothing but the text. The name serves both as the row's label and
        // as the first part of the path.
        for (const char *owner : { "inspections", "claims", "parts", "accidents", "tickets" })
            QTest::newRow(owner) << owner << false << false << false << QStringList { "comments" };
    }

    void eachOwnerSendsItsFields()
    {
        QFETCH(QString, owner);
        QFETCH(bool, score);
        QFETCH(bool, actionDate);
        QFETCH(bool, alert);
        QFETCH(QStringList, sent);
        // Kept in a variable of its own because the pointers from constData() stay valid only as
        // long as this array lives.
        const QByteArray kind = owner.toLatin1();
        // Each kind of record is created with its own fields: a person's names, a unit number or a
        // company name. The kinds from the loop above are created from an empty map. An id of 0
        // means that nothing was added, and the next check stops the row there.
        const qint64 id = owner == "drivers"
            ? add(kind.constData(), { { "firstName", "Com" }, { "lastName", "Ment" } })
            : owner == "trucks" || owner == "trailers"
            ? add(kind.constData(), { { "unitNumber", "CO-" + owner } })
            : owner == "carriers" ? add(kind.constData(), { { "name", "Commented carrier" } })
                                  : add(kind.constData(), {});
        QVERIFY2(id, kind.constData());
        CommentModel model(owner);
        model.setForeignKey(QString::number(id));
        model.setScoreVisible(score);
        model.setActionDateVisible(actionDate);
        model.setPopupAlertVisible(alert);
        QVERIFY(load(model, QStringLiteral("0")));
        model.setComment(QStringLiteral("Seven points"));
        model.setScore(7);
        model.setActionDate(QDate(2026, 5, 1));
        model.setPopupAlert(true);
        bool ok = false;
        // The return value tells that the save came to an end, and ok tells how. A refused save
        // returns true with ok false, so both need checking.
        QVERIFY(save(model, &ok));
        QVERIFY2(ok, qPrintable(model.errorText()));
        const QString path = QStringLiteral("%1/%2/comments").arg(owner).arg(id);
        const QVariantMap body = saves(path).first().toMap();
        QStringList keys = body.keys();
        keys.sort();
        QCOMPARE(keys, sent);

        // Read back under its id: what was not sent stays as the service had it.
        CommentModel again(owner);
        again.setForeignKey(QString::number(id));
        QVERIFY(load(again, model.itemId()));
        QCOMPARE(again.errorText(), QString());
        QCOMPARE(again.comment(), QStringLiteral("Seven points"));
        QCOMPARE(again.score(), score ? 7u : 0u);
        // All values were set on the model whatever its flags. For "parts" the date 2026-05-01 was
        // set but not sent, so a null date comes back, along with score 0 and no alert.
        QCOMPARE(again.actionDate(), actionDate ? QDate(2026, 5, 1) : QDate());
        QCOMPARE(again.popupAlert(), alert);
    }

    void pathsOfAStoredComment()
    {
        CommentModel model(QStringLiteral("trucks"));
        model.setForeignKey(QStringLiteral("5"));
        QCOMPARE(model.requestString(), QStringLiteral("trucks/5/comments"));
        model.setId(QStringLiteral("31"));
        QCOMPARE(model.requestString(), QStringLiteral("trucks/5/comments/31"));
        // An owner id of "0" counts as no owner, so the path is empty even though the comment id
        // 31 is still set.
        model.setForeignKey(QStringLiteral("0"));
        QCOMPARE(model.requestString(), QString());
    }

    void withoutItsOwnerNothingIsSent()
    {
        CommentModel model(QStringLiteral("drivers"));
        // The load ends with an error rather than leaving the caller waiting, so the helper
        // returns true here.
        QVERIFY(load(model, QStringLiteral("12")));
        QCOMPARE(model.errorText(), QStringLiteral("Not found!"));
        QVERIFY(load(model, QStringLiteral("0")));
        model.setComment(QStringLiteral("Nowhere"));
        // Starts as true so that the check for false proves that the save reported a failure.
        bool ok = true;
        QVERIFY(save(model, &ok));
        QVERIFY(!ok);
        QCOMPARE(model.errorText(), QStringLiteral("Not found!"));
        // The first path is what a blank owner id would produce, the second what would come of
        // taking the comment id 12 for the owner's.
        QVERIFY(server().requestLog(QStringLiteral("drivers//comments")).isEmpty());
        QVERIFY(server().requestLog(QStringLiteral("drivers/12/comments")).isEmpty());
    }

    void scoreOutOfRangeIsRefused()
    {
        const qint64 carrier = add("carriers", { { "name", "Scored Carrier" } });
        CommentModel model(QStringLiteral("carriers"));
        model.setForeignKey(QString::number(carrier));
        model.setScoreVisible(true);
        QVERIFY(load(model, QStringLiteral("0")));
        model.setComment(QStringLiteral("Too many points"));
        // One above 10, the highest score the model offers. setScore() does not stop it; the save
        // fails with a message that names the field, and the comment stays new, so no id was taken
        // over.
        model.setScore(11);
        bool ok = true;
        QVERIFY(save(model, &ok));
        QVERIFY(!ok);
        QVERIFY2(model.errorText().contains("score"), qPrintable(model.errorText()));
        QVERIFY(model.isNew());
    }

    void anotherUsersAlertCommentIsTheAuthorsOnly()
    {
        const qint64 truck = add("trucks", { { "unitNumber", "CO-ALERT" } });
        CommentModel mine(QStringLiteral("trucks"));
        mine.setForeignKey(QString::number(truck));
        mine.setPopupAlertVisible(true);
        QVERIFY(load(mine, QStringLiteral("0")));
        mine.setComment(QStringLiteral("Brakes squeal"));
        mine.setPopupAlert(true);
        bool ok = false;
        QVERIFY(save(mine, &ok));
        QVERIFY(ok);

        QVERIFY(signInAs(DemoAccounts::coordinator));
        CommentModel theirs(QStringLiteral("trucks"));
        theirs.setForeignKey(QString::number(truck));
        theirs.setPopupAlertVisible(true);
        // Another user may read an alert comment; only the change below is refused.
        QVERIFY(load(theirs, mine.itemId()));
        theirs.setComment(QStringLiteral("Fixed"));
        QVERIFY(save(theirs, &ok));
        QVERIFY(!ok);
        const QString path = QStringLiteral("trucks/%1/comments/%2").arg(truck).arg(mine.itemId());
        // Status 403 shows that the service itself refuses the change. last() picks the save,
        // since other requests for this comment can stand under the same path.
        QCOMPARE(server().requestLog(path).last().toMap().value("status").toInt(), 403);
        QVERIFY(!theirs.errorText().isEmpty());

        // A comment without an alert is anyone's to change.
        QVERIFY(signInAs(DemoAccounts::admin));
        // The first model still holds the stored comment's id, so this save changes that comment
        // and takes its alert away.
        mine.setPopupAlert(false);
        QVERIFY(save(mine, &ok));
        QVERIFY(ok);
        QVERIFY(signInAs(DemoAccounts::coordinator));
        // The coordinator's model is saved again without a new load. What differs from the refused
        // attempt is the stored comment, which no longer has an alert.
        QVERIFY(save(theirs, &ok));
        QVERIFY2(ok, qPrintable(theirs.errorText()));
    }
};

QTEST_MAIN(TestCommentOwners)
#include "tst_commentowners.moc"
