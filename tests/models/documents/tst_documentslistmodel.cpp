/*
 * Runs DocumentsListModel against one service shared by all tests. A model is bound to a driver
 * with setForeignKeys, select() loads the document types with that driver's files, and later
 * changes go out as requests whose answers alter the rows. A call that changes something therefore
 * returns before the model has changed, and the tests wait for a row signal, a value or an error.
 * The document types are common to all drivers and outlast a test, so tests that add some compare
 * counts with those at their start.
 */
#include "common/SessionFixture.h"
#include "models/documents/DocumentsListModel.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResultParser.h"
#include "tools/http/support/HttpTestSupport.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

// A driver's documents tab against the local service: the catalogue of
// document types with the files filed under them, and every change the
// page makes to it.
class TestDocumentsListModel : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SessionFixture> session;
    const QString types = QStringLiteral("driver-document-types");

    // Lets the caller fill in a request and blocks until it is answered. The request object lives
    // until then, as it is local to this function.
    HttpResult call(const std::function<void(HttpRequest &)> &send)
    {
        HttpRequest request;
        send(request);
        return HttpTestSupport::waitForResult(request);
    }

    // A failed request gives an empty map, so a caller reading the id gets an empty string or 0.
    QVariantMap create(const QString &path, const HttpParams &params)
    {
        const HttpResult result = call([&](HttpRequest &r) { r.post(path, params); });
        return result.parser ? result.parser->first() : QVariantMap();
    }

    // A new driver has no files, so a test can change the list without touching the files of the
    // demo's driver.
    QString newDriver()
    {
        return create(QStringLiteral("drivers"), { { "firstName", "Doc" }, { "lastName", "Tester" } })
            .value("id")
            .toString();
    }

    // Loads the list and returns the success flag of finished. The count is looked at first
    // because an unbound model sends finished from inside select(), and wait() would miss a signal
    // that has already been sent.
    static bool load(DocumentsListModel &model)
    {
        QSignalSpy finished(&model, &DocumentsListModel::finished);
        model.select();
        return (finished.count() > 0 || finished.wait(10000)) && finished.at(0).at(0).toBool();
    }

    static QStringList names(const DocumentsListModel &model)
    {
        QStringList list;
        for (int row = 0; row < model.rowCount(); ++row)
            list.append(model.data(model.index(row), DocumentsListModel::NameRole).toString());
        return list;
    }

    // Waits for one of the model's replies: the condition, or an error.
    static bool waitFor(
        DocumentsListModel &model, const std::function<bool()> &done, QString *error = nullptr)
    {
        // Errors are counted from here on. An error sent during the model's call before this line
        // would be missed, so waitFor suits answers that come through the event loop.
        QSignalSpy errors(&model, &DocumentsListModel::error);
        // An error ends the wait too, so a refused request does not take the full ten seconds.
        const bool ok = QTest::qWaitFor([&] { return done() || errors.count() > 0; }, 10000);
        if (error && !errors.isEmpty())
            *error = errors.at(0).at(0).toString();
        // An error gives false even if the condition holds. Tests that expect one pass a condition
        // that is never true; a timeout gives false as well, so they also compare the error text.
        return ok && errors.isEmpty();
    }

private Q_SLOTS:
    void initTestCase()
    {
        session = std::make_unique<SessionFixture>();
        QVERIFY2(session->start(), qPrintable(session->error()));
    }

    void hiddenTypes()
    {
        DocumentsListModel model(types);
        // Stays attached for the whole test and fails it when a reset, an inserted row or a
        // changed value breaks the rules of Qt's item models.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setForeignKeys(QStringLiteral("drivers"), QStringLiteral("1")); // Maria Lopez
        QCOMPARE(model.foreignKeyId(), QStringLiteral("1"));
        // Built from the bound table and id: drivers and 1 give drivers/1/files.
        QCOMPARE(model.filesPath(), QStringLiteral("drivers/1/files"));
        QCOMPARE(model.tableName(), types);
        QSignalSpy countChanged(&model, &DocumentsListModel::countHiddenChanged);
        QVERIFY(load(model));
        // The demo's shown types in their order; the hidden "Old W-4" is left out.
        QStringList shown = names(model);
        QVERIFY(!shown.contains(QStringLiteral("Old W-4")));
        // Keeps the demo's own names, in the order of the model, so the comparison checks their
        // order and ignores other types.
        shown.removeIf([](const QString &name) { return !QStringList({ "CDL", "Medical card", "MVR" }).contains(name); });
        QCOMPARE(shown, QStringList({ "CDL", "Medical card", "MVR" }));
        // Hidden types are counted although they are not listed. The number is exact because this
        // test runs first, before others add types.
        QCOMPARE(model.getCountHidden(), 1u);
        QCOMPARE(countChanged.count(), 1);

        // Rows are addressed by number from here on, so the three demo types have to be the first
        // three rows.
        const QModelIndex card = model.index(1);
        QCOMPARE(model.data(card, DocumentsListModel::FileNameRole).toString(),
            QStringLiteral("medical-card.pdf"));
        QVERIFY(model.data(card, DocumentsListModel::FileIdRole).toUInt() > 0);
        QVERIFY(model.data(card, DocumentsListModel::ExpirationDateRole).toDate().isValid());
        QVERIFY(model.data(card, DocumentsListModel::IssuedDateRole).toDate().isValid());
        // Maria's CDL runs out today; every listed type has a file.
        const QModelIndex cdl = model.index(0);
        QCOMPARE(model.data(cdl, DocumentsListModel::FileNameRole).toString(), QStringLiteral("cdl.pdf"));
        QVERIFY(model.data(cdl, DocumentsListModel::ExpirationDateRole).toDate().isValid());
        // The ids come in row order, one for each listed type with a file.
        QCOMPARE(model.filesIdList(),
            QStringList({ model.data(cdl, DocumentsListModel::FileIdRole).toString(),
                model.data(card, DocumentsListModel::FileIdRole).toString(),
                model.data(model.index(2), DocumentsListModel::FileIdRole).toString() }));

        QSignalSpy showChanged(&model, &DocumentsListModel::showHiddenChanged);
        QSignalSpy finished(&model, &DocumentsListModel::finished);
        model.showOrHideHiddenDocumentType();
        // Unlike setShowHidden below, this call loads the list again, so the rows are ready only
        // after finished.
        QVERIFY(finished.wait(10000));
        QStringList all = names(model);
        // Taken before the names are filtered, as it has to be a row of the model and not a place
        // in the shortened list.
        const int oldW4 = int(all.indexOf(QStringLiteral("Old W-4")));
        all.removeIf([](const QString &name) {
            return !QStringList({ "CDL", "Medical card", "MVR", "Old W-4" }).contains(name);
        });
        QCOMPARE(all, QStringList({ "CDL", "Medical card", "MVR", "Old W-4" }));
        QCOMPARE(model.data(model.index(oldW4), DocumentsListModel::HiddenRole).toBool(), true);
        // Listing the hidden types does not change their number.
        QCOMPARE(model.getCountHidden(), 1u);
        QCOMPARE(showChanged.count(), 1);

        // A write of the property does not reload.
        const int rows = model.rowCount();
        // Only the flag changes. The rows, hidden ones included, stay until the next select().
        model.setShowHidden(false);
        QCOMPARE(showChanged.count(), 2);
        QCOMPARE(model.rowCount(), rows);
        // Writing the same value again sends no signal.
        model.setShowHidden(false);
        QCOMPARE(showChanged.count(), 2);
    }

    void createEditAndRemove()
    {
        DocumentsListModel model(types);
        model.setForeignKeys(QStringLiteral("drivers"), newDriver());
        QVERIFY(load(model));
        const int before = model.rowCount();
        session->server().clearRequestLog();
        model.createDocumentType(QString()); // sends nothing
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        model.createDocumentType(QStringLiteral("TWIC"));
        QVERIFY(waitFor(model, [&] { return inserted.count() > 0; }));
        // Exactly one POST: the call with the empty name was stopped before it became a request.
        QCOMPARE(session->server().requestCount(types, QStringLiteral("POST")), 1);
        QCOMPARE(model.rowCount(), before + 1);
        // A new type is added as the last row, so its row equals the earlier row count.
        const QModelIndex created = model.index(before);
        QCOMPARE(model.data(created, DocumentsListModel::NameRole).toString(), QStringLiteral("TWIC"));
        const uint id = model.data(created, DocumentsListModel::DocumentTypeIdRole).toUInt();
        QVERIFY(id > 0);
        // Gives the row of a document type, or -1 when it is not listed.
        QCOMPARE(model.getIndexById(id), before);
        QCOMPARE(model.getIndexById(999999), -1);

        model.editDocumentType(id, QStringLiteral("TWIC card"));
        // The name in the row changes only with the service's answer, so the value is polled.
        QVERIFY(
            waitFor(model, [&] { return model.data(created, DocumentsListModel::NameRole) == "TWIC card"; }));

        // A type with a file under it stays; its row too.
        const uint card = model.data(model.index(1), DocumentsListModel::DocumentTypeIdRole).toUInt();
        QString error;
        model.removeDocumentType(card);
        QVERIFY(!waitFor(
            model, [] { return false; }, &error));
        QCOMPARE(error, QStringLiteral("Files are filed under this document type."));
        // The row was not taken out ahead of the answer, so a refusal leaves the list as it was.
        QCOMPARE(model.rowCount(), before + 1);

        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        model.removeDocumentType(id);
        QVERIFY(waitFor(model, [&] { return removed.count() > 0; }));
        QCOMPARE(model.rowCount(), before);
        QCOMPARE(model.getIndexById(id), -1);
    }

    void hideAndShow()
    {
        DocumentsListModel model(types);
        model.setForeignKeys(QStringLiteral("drivers"), newDriver());
        // Created before the load, so the type is already in the list when it is hidden.
        const uint id = create(types, { { "name", "Hazmat" } }).value("id").toUInt();
        QVERIFY(load(model));
        // Other types may be hidden already, so the checks below use the difference to this
        // number.
        const uint hiddenAtStart = model.getCountHidden();
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        model.hideDocumentType(id); // hidden types are not shown: the row goes
        QVERIFY(waitFor(model, [&] { return removed.count() > 0; }));
        QCOMPARE(model.getIndexById(id), -1);
        QCOMPARE(model.getCountHidden(), hiddenAtStart + 1);

        model.setShowHidden(true);
        // The new flag takes effect only with a load. The load also counts the hidden types afresh
        // and must arrive at the same number as the model did by itself.
        QVERIFY(load(model));
        QCOMPARE(model.getCountHidden(), hiddenAtStart + 1);
        const int row = model.getIndexById(id);
        QVERIFY(row >= 0);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.showDocumentType(id);
        // The row was listed as hidden and is now only changed, not inserted, so dataChanged is
        // the signal to wait for.
        QVERIFY(waitFor(model, [&] { return changed.count() > 0; }));
        QCOMPARE(model.getIndexById(id), row); // stays where it is
        QCOMPARE(model.data(model.index(row), DocumentsListModel::HiddenRole).toBool(), false);
        QCOMPARE(model.getCountHidden(), hiddenAtStart);

        // Showing it again changes no count (the service accepts it).
        session->server().clearRequestLog();
        model.showDocumentType(id);
        // The log shows that the service has the request, not that the model has handled the
        // answer. The round trip after it leaves time for that.
        QVERIFY(QTest::qWaitFor(
            [&] { return session->server().requestCount(QStringLiteral("*/show")) == 1; }, 5000));
        QVERIFY(
            call([](HttpRequest &r) { r.get(QStringLiteral("drivers/1")); }).isSuccess()); // after its answer
        QCOMPARE(model.getCountHidden(), hiddenAtStart);
        model.hideDocumentType(id); // hidden while hidden types are listed: the row stays
        // The row signal for a removal does not come in this case, so the hidden flag itself is
        // polled.
        QVERIFY(waitFor(
            model, [&] { return model.data(model.index(row), DocumentsListModel::HiddenRole).toBool(); }));
        QCOMPARE(model.getCountHidden(), hiddenAtStart + 1);
        QCOMPARE(model.getIndexById(id), row);

        // Removing a hidden row lowers the count; it never goes below 0.
        model.removeDocumentType(id);
        // The removed type was hidden, so the count drops with its row, back to the number at the
        // start.
        QVERIFY(waitFor(model, [&] { return model.getIndexById(id) < 0; }));
        QCOMPARE(model.getCountHidden(), hiddenAtStart);
        model.setCountHidden(0);
        const uint other = create(types, { { "name", "Other" }, { "hidden", true } }).value("id").toUInt();
        QVERIFY(load(model));
        // The load has counted the hidden types again and put the number back above 0. It is set
        // to 0 by hand so that showing a hidden type would take it below.
        model.setCountHidden(0);
        session->server().clearRequestLog();
        model.showDocumentType(other);
        // Sent before the first call is answered, so its answer finds a type that is already
        // shown. Neither answer may lower the count.
        model.showDocumentType(other);
        QVERIFY(QTest::qWaitFor(
            [&] { return session->server().requestCount(QStringLiteral("*/show")) >= 2; }, 5000));
        QVERIFY(call([](HttpRequest &r) {
            r.get(QStringLiteral("drivers/1"));
        }).isSuccess());                      // after both answers
        QCOMPARE(model.getCountHidden(), 0u); // not 4294967295
    }

    void refreshAndDownload()
    {
        const QString driver = newDriver();
        DocumentsListModel model(types);
        model.setForeignKeys(QStringLiteral("drivers"), driver);
        QVERIFY(load(model));
        const int cdlRow = 0;
        const uint cdl = model.data(model.index(cdlRow), DocumentsListModel::DocumentTypeIdRole).toUInt();
        const QByteArray bytes("%PDF-1.4 scanned CDL");
        // The file is uploaded past the model, so its row knows nothing of it until refreshFile is
        // called.
        const HttpResult uploaded = call([&](HttpRequest &r) {
            r.multipart(QStringLiteral("drivers/%1/files").arg(driver), { { "cdl.pdf", bytes } },
                { { "documentTypeId", cdl }, { "issued", QDate(2024, 3, 1) },
                    { "expiration", QDate(2028, 3, 1) } });
        });
        QVERIFY2(uploaded.isSuccess(), qPrintable(uploaded.errorText));
        const uint fileId = uploaded.parser->first().value("id").toUInt();

        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // Fetches the one file and writes its data into the given row, without loading the list
        // again.
        model.refreshFile(fileId, cdlRow);
        // Each of the four file fields sends its own dataChanged. Waiting for all four ensures
        // that none of the values below is read too early.
        QVERIFY(waitFor(model, [&] { return changed.count() >= 4; }));
        const QModelIndex at = model.index(cdlRow);
        QCOMPARE(model.data(at, DocumentsListModel::FileIdRole).toUInt(), fileId);
        QCOMPARE(model.data(at, DocumentsListModel::FileNameRole).toString(), QStringLiteral("cdl.pdf"));
        QCOMPARE(model.data(at, DocumentsListModel::ExpirationDateRole).toDate(), QDate(2028, 3, 1));
        QCOMPARE(model.data(at, DocumentsListModel::IssuedDateRole).toDate(), QDate(2024, 3, 1));
        // The third argument of dataChanged holds the changed roles. The expiration date is
        // written first and the file name last.
        QCOMPARE(
            changed.at(0).at(2).value<QList<int>>(), QList<int> { DocumentsListModel::ExpirationDateRole });
        QCOMPARE(changed.at(3).at(2).value<QList<int>>(), QList<int> { DocumentsListModel::FileNameRole });

        // Saved through the dialog's file URL and as a plain path; a second save replaces the content.
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("saved.pdf"));
        // The first form is a file URL such as a file dialog gives, the second the bare path. Both
        // must lead to the same file.
        for (const QString &url : { QUrl::fromLocalFile(target).toString(), target }) {
            QFile old(target);
            QVERIFY(old.open(QIODevice::WriteOnly));
            // These 37 bytes are longer than the 20 of the download. If the file were not cut when
            // it is opened, the last 17 would stay and the comparison would fail.
            old.write("an older, longer content that must go");
            old.close();
            model.saveFile(url, fileId);
            QVERIFY(waitFor(model, [&] {
                // The file is opened anew at each poll, as it is written only after the download
                // has been answered.
                QFile f(target);
                return f.open(QIODevice::ReadOnly) && f.readAll() == bytes;
            }));
        }

        // An unwritable target (a file blocks its folder) says so; nothing is written.
        QString error;
        // /dev/full is a device and not a folder, so no file can be created below it, not even by
        // root.
        model.saveFile(QStringLiteral("/dev/full/saved.pdf"), fileId);
        QVERIFY(!waitFor(
            model, [] { return false; }, &error));
        QCOMPARE(error, QStringLiteral("Could not write the file to selected directory!"));
        // An unknown file is the service's error.
        model.saveFile(target, 999999);
        QVERIFY(!waitFor(
            model, [] { return false; }, &error));
        QVERIFY(!error.isEmpty());

        session->server().clearRequestLog();
        model.saveFile(target, 0); // sends nothing
        // The answered request leaves time for a download sent by mistake to show up in the log.
        QVERIFY(call([](HttpRequest &r) { r.get(QStringLiteral("drivers/1")); }).isSuccess());
        QCOMPARE(session->server().requestCount(QStringLiteral("drivers/*/files/*")), 0);
    }

    void unboundAndSetData()
    {
        DocumentsListModel model(types);
        session->server().clearRequestLog();
        QSignalSpy finished(&model, &DocumentsListModel::finished);
        // Without a driver there is nothing to ask for. finished comes with false during the call,
        // so it is counted without waiting.
        model.select();
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toBool(), false);
        // Neither 0 nor an empty id is a driver, so the model stays unbound and has no path for
        // files.
        model.setForeignKeys(QStringLiteral("drivers"), QStringLiteral("0"));
        model.setForeignKeys(QStringLiteral("drivers"), QString());
        QCOMPARE(model.foreignKeyId(), QString());
        QCOMPARE(model.filesPath(), QString());
        QVERIFY(call([](HttpRequest &r) { r.get(QStringLiteral("drivers/1")); }).isSuccess());
        QCOMPARE(session->server().requestCount(QStringLiteral("*documents*")), 0);

        model.setForeignKeys(QStringLiteral("drivers"), QStringLiteral("1"));
        model.setForeignKeys(QStringLiteral("drivers"), QStringLiteral("0")); // keeps the binding
        QCOMPARE(model.foreignKeyId(), QStringLiteral("1"));
        QVERIFY(load(model));
        const QModelIndex first = model.index(0);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // The value is the same, so nothing is stored and no signal is sent.
        QVERIFY(!model.setData(
            first, model.data(first, DocumentsListModel::NameRole), DocumentsListModel::NameRole));
        // The id of a document type cannot be written, whatever the value.
        QVERIFY(!model.setData(first, 77u, DocumentsListModel::DocumentTypeIdRole));
        // The list has no row 99, so index() gives an invalid index, which setData refuses.
        QVERIFY(!model.setData(model.index(99), QStringLiteral("x"), DocumentsListModel::NameRole));
        QCOMPARE(changed.count(), 0);
        // The text is stored as a date. That is why the same day given as a QDate on the next line
        // is no change, and one signal is counted for both.
        QVERIFY(model.setData(first, QStringLiteral("2030-01-31"), DocumentsListModel::ExpirationDateRole));
        QVERIFY(!model.setData(first, QDate(2030, 1, 31), DocumentsListModel::ExpirationDateRole));
        QCOMPARE(changed.count(), 1);
        // The model answers only for its own roles and has no display text.
        QVERIFY(!model.data(first, Qt::DisplayRole).isValid());
        QCOMPARE(model.roleNames().value(DocumentsListModel::HiddenRole), QByteArray("hidden"));
        // Qt::UserRole is 256, so the names start at the first role after it. The fixed numbers
        // make a role added or moved between these two show up here.
        QCOMPARE(int(DocumentsListModel::NameRole), 257);
        QCOMPARE(int(DocumentsListModel::HiddenRole), 263);
    }
};

QTEST_MAIN(TestDocumentsListModel)
#include "tst_documentslistmodel.moc"
