/*
 * Runs one set of checks over the four comment tables, with maker() turning a row's kind into the
 * matching model behind the common CommentsListHttpModel type. Rows come from a driver's comments
 * whatever the kind, since the foreign keys choose the path and the class chooses columns and
 * extra fields. Drivers are stored directly in the service, while their comments are posted as the
 * signed-in user and so have an author. A table is filled by select() and is ready once rowsLoaded
 * is emitted, which the load helper waits for.
 */
#include "common/SessionTestCase.h"
#include "models/comments/CarrierCommentsListModel.h"
#include "models/comments/DriverCommentsListModel.h"
#include "models/comments/TrailerCommentsListModel.h"
#include "models/comments/TruckCommentsListModel.h"
#include "models/tables/ColumnsModel.h"
#include "models/tables/SqlTableColumn.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResultParser.h"
#include "tools/http/support/HttpTestSupport.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

// The comment tables of carriers, drivers, trailers and trucks against the
// local service: their columns and extra fields, who wrote a row, pop-up
// alerts and the average score.
class TestCommentTables : public SessionTestCase
{
    Q_OBJECT

    using Maker = std::function<CommentsListHttpModel *()>;

    // Returns a function rather than a model, so nothing is created until the test calls it, and
    // the caller then owns the result. A kind that is none of the first three gets the truck
    // model.
    static Maker maker(const QString &kind)
    {
        if (kind == "carrier")
            return [] { return new CarrierCommentsListModel; };
        if (kind == "driver")
            return [] { return new DriverCommentsListModel; };
        if (kind == "trailer")
            return [] { return new TrailerCommentsListModel; };
        return [] { return new TruckCommentsListModel; };
    }

    QString newDriver()
    {
        const QVariantList stored = server().addRecords(
            session->tenant(), "drivers", QVariantMap { { "firstName", "Com" }, { "lastName", "Ment" } });
        // An empty string if nothing was stored, because value(0) on an empty list gives an
        // invalid QVariant.
        return stored.value(0).toMap().value("id").toString();
    }

    // Returns the stored comment as the service answered it, with its id and createdById, or an
    // empty map when there is no parsed answer.
    static QVariantMap addComment(const QString &driver, const QVariantMap &fields)
    {
        HttpRequest request;
        request.post("drivers/" + driver + "/comments", HttpParams(fields));
        const HttpResult result = HttpTestSupport::waitForResult(request);
        return result.parser ? result.parser->first() : QVariantMap();
    }

    static bool load(HttpTableListModel &model)
    {
        // The spy is in place before select() so that no signal is missed. False means that no
        // rowsLoaded came within ten seconds.
        QSignalSpy loaded(&model, &HttpTableModel::rowsLoaded);
        model.select();
        return loaded.wait(10000);
    }

    static QString describe(const ColumnsModel &columns)
    {
        QStringList out;
        // The model adopts its columns, in the order they were added.
        for (const SqlTableColumn *c : columns.findChildren<SqlTableColumn *>(Qt::FindDirectChildrenOnly)) {
            // One line per column, with flags and enums as plain numbers, so that a change to any
            // of them shows up as a text difference. The first column reads "ID|id|50|13|1|0":
            // title, name, width, attributes, alignment, type.
            out.append(QStringLiteral("%1|%2|%3|%4|%5|%6")
                           .arg(c->title(), c->name())
                           .arg(c->width())
                           .arg(int(c->attributes()))
                           .arg(int(c->alignment()))
                           .arg(int(c->type())));
        }
        return out.join(QLatin1Char('\n'));
    }

private Q_SLOTS:
    void columnsAndExtraFields_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<QStringList>("extras");
        // These five columns open all four tables. The shared pieces carry their own line breaks
        // inside, and the test joins the pieces with one more, which gives the same text as
        // describe().
        const QString head
            = "ID|id|50|13|1|0\nComment Date|date|130|9|132|5\nAction Date|actionDate|110|9|132|4\n"
              "Created By|createdByName|100|9|1|0\nUser Type|userType|110|9|132|7";
        const QString modified
            = "Modified By|modifiedByName|110|9|132|0\nModified Date|modifiedDate|110|9|132|5";
        const QString alert = "Pop-up alert|alert|110|9|132|2";
        // Carriers have a score but no pop-up alert, so the alert column and the alertPopup extra
        // field are both absent.
        QTest::newRow("carrier") << "carrier"
                                 << "carrier_comments"
                                 << QStringList { head, "Score|score|50|9|132|0", modified,
                                        "Comment|comments|500|13|1|0" }
                                 << QStringList { "createdById", "averageScore" };
        QTest::newRow("driver") << "driver"
                                << "driver_comments"
                                << QStringList { head, "Score|score|60|9|132|0", modified, alert,
                                       "Comments|comments|500|9|1|0" }
                                << QStringList { "createdById", "alertPopup", "averageScore" };
        // Without a score column there is no averageScore among the extra fields either; the same
        // holds for trucks.
        QTest::newRow("trailer") << "trailer"
                                 << "trailer_comments"
                                 << QStringList { head, modified, alert, "Comments|comments|500|13|1|0" }
                                 << QStringList { "createdById", "alertPopup" };
        QTest::newRow("truck") << "truck"
                               << "truck_comments"
                               << QStringList { head, modified, alert, "Comments|comments|500|13|1|0" }
                               << QStringList { "createdById", "alertPopup" };
    }

    void columnsAndExtraFields()
    {
        QFETCH(QString, kind);
        QFETCH(QString, table);
        QFETCH(QStringList, columns);
        QFETCH(QStringList, extras);
        std::unique_ptr<CommentsListHttpModel> model(maker(kind)());
        QCOMPARE(model->tableName(), table);
        QCOMPARE(describe(*model->columns()), columns.join(QLatin1Char('\n')));
        QCOMPARE(model->extraFields(), extras);
        QCOMPARE(model->limitCount(), 25);
        QCOMPARE(model->sortColumnName(), QStringLiteral("id"));
        QCOMPARE(model->sortOrder(), Qt::DescendingOrder);

        // The id "0" and an empty id behave differently. Zero is taken over and leaves the table
        // without a path, whereas the empty id further down is ignored and the path of driver 17
        // stays.
        model->setForeignKeys(QStringLiteral("drivers"), QStringLiteral("0"));
        QCOMPARE(model->path(), QString());
        model->setForeignKeys(QStringLiteral("drivers"), QStringLiteral("17"));
        QCOMPARE(model->path(), QStringLiteral("drivers/17/comments"));
        QCOMPARE(model->counterKey(), QStringLiteral("comments"));
        model->setForeignKeys(QStringLiteral("drivers"), QString());
        QCOMPARE(model->path(), QStringLiteral("drivers/17/comments"));
    }

    void rowsTellTheirAuthorAndAlert_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("alerts");
        // The carrier table does not ask for alertPopup, so even the comment stored with an alert
        // reads as false there.
        QTest::newRow("carrier") << "carrier" << false;
        QTest::newRow("driver") << "driver" << true;
        QTest::newRow("trailer") << "trailer" << true;
        QTest::newRow("truck") << "truck" << true;
    }

    void rowsTellTheirAuthorAndAlert()
    {
        QFETCH(QString, kind);
        QFETCH(bool, alerts);
        const QString driver = newDriver();
        const QVariantMap quiet = addComment(driver, { { "comments", "quiet" } });
        const QVariantMap loud = addComment(driver, { { "comments", "loud" }, { "alertPopup", true } });
        // Makes sure there is a real author. Rows outside the table give 0, so a missing id could
        // otherwise pass the comparison below.
        QVERIFY(loud.value("createdById").toInt() > 0);
        std::unique_ptr<CommentsListHttpModel> model(maker(kind)());
        model->setForeignKeys(QStringLiteral("drivers"), driver);
        QVERIFY(load(*model));
        QCOMPARE(model->rowCount(), 2);
        // Takes the field list out of the latest list request, which is the one this row's load
        // has just sent.
        const QString fields = server()
                                   .requestLog("drivers/*/comments/list")
                                   .last()
                                   .toMap()["params"]
                                   .toMap()["fields"]
                                   .toString();
        // The extra fields go ahead of the column names. The comma at the end makes sure the last
        // name is matched whole; for a truck the list has to begin with "createdById,alertPopup,".
        QVERIFY2(fields.startsWith(model->extraFields().join(",") + ","), qPrintable(fields));
        // Newest first: the loud one.
        QCOMPARE(model->createdById(0), loud.value("createdById").toInt());
        QCOMPARE(model->createdById(1), quiet.value("createdById").toInt());
        // With two rows, -1 and 2 lie just outside the table on either side. Both are answered
        // with 0, and with false for the alert, so callers need not check the row first.
        QCOMPARE(model->createdById(-1), 0);
        QCOMPARE(model->createdById(2), 0);
        QCOMPARE(model->popupAlert(0), alerts);
        QCOMPARE(model->popupAlert(1), false);
        QCOMPARE(model->popupAlert(-1), false);
        QCOMPARE(model->popupAlert(2), false);
    }

    void averageScore_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QVariantList>("scores"); // null: a comment without a score
        QTest::addColumn<double>("average");
        QTest::newRow("carrier 4 and 5") << "carrier" << QVariantList { 4, 5 } << 4.5;
        // A comment without a score is left out of the average: (4 + 5) / 2 is 4.5, while counting
        // it as zero would give 9 / 3 = 3.
        QTest::newRow("driver 4 and 5") << "driver" << QVariantList { 4, 5, QVariant() } << 4.5;
        QTest::newRow("no scores") << "driver" << QVariantList { QVariant() } << 0.0;
        QTest::newRow("no comments") << "carrier" << QVariantList {} << 0.0;
    }

    void averageScore()
    {
        QFETCH(QString, kind);
        QFETCH(QVariantList, scores);
        QFETCH(double, average);
        const QString driver = newDriver();
        for (const QVariant &score : scores) {
            QVariantMap fields { { "comments", "scored" } };
            // For a null entry the field is left out of the request altogether instead of being
            // sent as null.
            if (score.isValid())
                fields.insert("score", score);
            QVERIFY(!addComment(driver, fields).isEmpty());
        }
        std::unique_ptr<CommentsListHttpModel> model(maker(kind)());
        // A value that none of the rows expects, so that the rows with average 0.0 prove that the
        // load wrote it. It is set before the spy exists and so does not count as a change.
        model->setProperty("averageScore", 9.0);
        model->setForeignKeys(QStringLiteral("drivers"), driver);
        // SIGNAL() looks the signal up by name at run time, so it is found on the actual class
        // behind the base pointer.
        QSignalSpy changed(model.get(), SIGNAL(averageScoreChanged()));
        QVERIFY(load(*model));
        QCOMPARE(model->property("averageScore").toDouble(), average);
        QCOMPARE(changed.size(), 1);
        QVERIFY(load(*model));
        QCOMPARE(changed.size(), 2); // every load, the same value or not
        // Setting the property to the value it already has emits nothing, in contrast to a load.
        model->setProperty("averageScore", average);
        QCOMPARE(changed.size(), 2);
    }

    void deleteReloadsOrReports()
    {
        const QString driver = newDriver();
        const QString id = addComment(driver, { { "comments", "to go" } }).value("id").toString();
        addComment(driver, { { "comments", "stays" } });
        DriverCommentsListModel model;
        model.setForeignKeys(QStringLiteral("drivers"), driver);
        QVERIFY(load(model));
        // Created after the first load, so that it sees only the reload that deleteComment()
        // starts by itself; the test does not call select() again.
        QSignalSpy loaded(&model, &HttpTableModel::rowsLoaded);
        model.deleteComment(id);
        QVERIFY(loaded.wait(10000));
        QCOMPARE(model.rowCount(), 1);
        QSignalSpy errors(&model, &DriverCommentsListModel::error);
        // No comment has this id. The failure arrives through the error signal with a message, and
        // the remaining row stays in the table.
        model.deleteComment(QStringLiteral("999999"));
        QVERIFY(errors.wait(10000));
        QVERIFY(!errors.first().first().toString().isEmpty());
        QCOMPARE(model.rowCount(), 1);
    }
};

QTEST_MAIN(TestCommentTables)
#include "tst_commenttables.moc"
