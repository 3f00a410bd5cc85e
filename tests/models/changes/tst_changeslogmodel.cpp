/*
 * Loads single entries into a ChangesLogModel made by EditFactory and checks what the model shows
 * afterwards. Tests about real changes first look up an entry id over plain HTTP and then load
 * that id, while the others use fixed ids. All of it runs in the session that initTestCase signs
 * in. The server's request log shows what the client sent, and a script engine reads the rendered
 * states back.
 */
#include "catalogue/EditFactory.h"
#include "common/DemoAccounts.h"
#include "common/EditRecordTestCase.h"
#include "models/changes/ChangesLogModel.h"
#include "tools/http/HttpParams.h"

#include <QJSEngine>
#include <algorithm>
#include <QJsonDocument>
#include <QUrlQuery>

#include <memory>

// One change-log entry against the local service: the demo's edit of James
// O'Connor's notes, an entry the service writes for a change made here,
// the entry that is not there and the window that never saves.
class TestChangesLogModel : public EditRecordTestCase
{
    Q_OBJECT

    // The newest entry of a table, as the change-log list has it.
    QString latestEntry(const QString &table)
    {
        HttpRequest request;
        // The spy is attached before the request goes out, so the end of the request cannot be
        // missed.
        QSignalSpy done(&request, &HttpRequest::finished);
        request.get(QStringLiteral("changes-logs/list?fields=id,tableName&limit=1000"));
        // A timeout gives the same empty string as a table without entries, so callers have one
        // check for both.
        if (!done.wait(10000))
            return {};
        const QJsonDocument document = done.first().at(0).value<HttpResult>().document;
        // The highest id counts as the newest, so the order of the reply does not matter: ids 4, 9
        // and 7 give "9". If no row matches, it stays 0 and the result is empty.
        qint64 latest = 0;
        for (const QJsonValue row : document.object().value(QLatin1String("items")).toArray())
            if (row.toObject().value("tableName").toString() == table)
                latest = std::max(latest, row.toObject().value("id").toInteger());
        return latest ? QString::number(latest) : QString();
    }

    static std::unique_ptr<ChangesLogModel> entryModel()
    {
        // The cast yields null when the factory's object is of another type, and the test then
        // stops at its check of the pointer.
        return std::unique_ptr<ChangesLogModel>(
            qobject_cast<ChangesLogModel *>(EditFactory::model(QStringLiteral("changes_log"))));
    }

    static QString evaluated(const QString &body)
    {
        QJSEngine engine;
        // Quoting the body makes it a script literal, so the result is the text a page script
        // would see. A body that broke the literal would give the text of a syntax error and fail
        // the comparison.
        return engine.evaluate(u'"' + body + u'"').toString();
    }

private Q_SLOTS:
    void initTestCase()
    {
        SessionTestCase::initTestCase();
        QVERIFY(signInAs(DemoAccounts::admin));
    }

    void theDemoNotesEdit()
    {
        const QString james = idByName("drivers", "O'Connor", "lastName");
        QVERIFY(!james.isEmpty());
        // The edit of the notes has to be the newest entry of the table; a driver change logged
        // after it would be picked instead.
        const QString id = latestEntry("drivers");
        QVERIFY(!id.isEmpty());
        auto model = entryModel();
        QVERIFY(model);
        QVERIFY(model->readOnly());
        QVERIFY(!EditFactory::isEditable(QStringLiteral("changes_log"), false));
        // One load must report its data in a single signal, which the count of 1 below checks.
        QSignalSpy changed(model.get(), &EditModel::dataChanged);
        QVERIFY(load(*model, id));
        QCOMPARE(model->errorText(), QString());
        QCOMPARE(changed.size(), 1);
        QCOMPARE(model->table(), QStringLiteral("drivers"));
        QCOMPARE(model->action(), QStringLiteral("U"));
        QCOMPARE(model->itemID(), james.toUInt());
        QCOMPARE(model->user(), QString::fromLatin1(DemoAccounts::admin));
        QCOMPARE(model->userEmail(), QString::fromLatin1(DemoAccounts::admin));
        QVERIFY(model->date().isValid());
        // The page's request names the user relation.
        const QVariantMap request = server().requestLog("changes-logs/" + id).last().toMap();
        const QUrlQuery query(request.value("query").toString());
        // The relations travel as percent-encoded JSON. Decoding and parsing them makes the check
        // independent of spacing.
        QCOMPARE(QJsonDocument::fromJson(query.queryItemValue("relations", QUrl::FullyDecoded).toUtf8()).object(),
            QJsonObject({ { "user", true } }));
        QCOMPARE(query.queryItemValue("mergeRelations"), QStringLiteral("true"));
        // The parts one per line; quote, backslash and CR LF kept.
        QCOMPARE(evaluated(model->before()).split('\n').size(), 4);
        // There are four parts here too, but the notes contain a line end of their own, so
        // splitting this text at line feeds would give five pieces.
        QCOMPARE(evaluated(model->after()),
            QStringLiteral("firstName=James\nlastName=O'Connor\nlicenseState=IL\nnotes=Says \"no \\ nights\"\r\nPrefers day runs"));
    }

    void aChangeMadeHereIsLoggedWithBothStates()
    {
        // The last five digits of the clock make the unit number differ between runs:
        // 1700000012345 gives CL-12345.
        const QString unit = QStringLiteral("CL-%1").arg(QDateTime::currentMSecsSinceEpoch() % 100000);
        // Stored as the signed-in user, as a record page stores it.
        HttpRequest request;
        QSignalSpy done(&request, &HttpRequest::finished);
        request.post(QStringLiteral("trucks"), HttpParams { { QStringLiteral("unitNumber"), unit } });
        QVERIFY(done.wait(10000));
        const HttpResult result = done.first().at(0).value<HttpResult>();
        QVERIFY2(result.isSuccess(), qPrintable(result.errorText));
        const qint64 truck = result.document.object().value("id").toInteger();
        QVERIFY(truck);
        // The post has finished by now, so its entry is the newest one for trucks; the item id
        // below confirms that it belongs to this truck.
        const QString created = latestEntry("trucks");
        QVERIFY(!created.isEmpty());
        auto model = entryModel();
        QVERIFY(load(*model, created));
        QCOMPARE(model->action(), QStringLiteral("I"));
        QCOMPARE(model->itemID(), uint(truck));
        // An insert has no earlier state, so this side stays empty.
        QCOMPARE(model->before(), QString());
        QVERIFY2(model->after().contains("unitNumber=" + unit), qPrintable(model->after()));
        QVERIFY(!model->after().contains("tenant_id"));
    }

    void missingOrFailedEntries()
    {
        auto model = entryModel();
        // An empty answer is "Not found!" and keeps what the model showed.
        server().armFault("changes-logs/424242", 200, 1, { { "body", QVariantMap() } });
        // The helper reports only that loading ended, so it passes here too and the outcome is
        // read from the error text.
        QVERIFY(load(*model, "424242"));
        QCOMPARE(model->errorText(), QStringLiteral("Not found!"));
        QCOMPARE(model->table(), QString());
        // The service's own error text.
        QVERIFY(load(*model, "424243"));
        // No fault is armed for this id, so the service answers itself and its text must differ
        // from the client's own wording.
        QVERIFY(!model->errorText().isEmpty());
        QVERIFY(model->errorText() != QStringLiteral("Not found!"));
    }

    void aNewEntrySendsNothingAndNothingSaves()
    {
        auto model = entryModel();
        // The id "0" opens a blank record, which needs no request.
        QVERIFY(load(*model, "0"));
        QVERIFY(server().requestLog("changes-logs*").isEmpty());
        QCOMPARE(model->itemID(), 0u);
        QVERIFY(model->date().isNull());
    }
};

QTEST_MAIN(TestChangesLogModel)
#include "tst_changeslogmodel.moc"
