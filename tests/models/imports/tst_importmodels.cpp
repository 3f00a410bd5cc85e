/*
 * Drives the import models from a source file or an ELD account through to the records the local
 * service stores. A test loads a fixture, looks at the cleaned cells in the table model, ticks
 * rows where the model needs ticks, saves, and then compares the outcome text, the server's
 * request log and the records read back. Two probe classes stand in for real models: one notes
 * which parse load() chose, the other saves made-up records, so that chunking and the summary can
 * be tested without a file. One session serves the whole run, and between tests just the armed
 * faults and the request log are reset. Records therefore outlive the test that saved them, which
 * is why tests search by licence numbers, names and invoices of their own.
 */
#include "ImportTestSteps.h"
#include "catalogue/ImportFactory.h"
#include "common/SessionFixture.h"
#include "models/imports/CarriersModel.h"
#include "models/imports/DocumentTypesModel.h"
#include "models/imports/DriversModel.h"
#include "models/imports/EFSFuelCardsModel.h"
#include "models/imports/TrailersModel.h"
#include "models/imports/TrucksModel.h"
#include "models/tables/TableModel.h"
#include "tools/http/HttpRequest.h"

#include <QFile>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

using ImportTestSteps::cell;
using ImportTestSteps::fixture;
using ImportTestSteps::load;

// Records what load() picked.
class SourceProbe : public ImportModel
{
public:
    // Stays empty until load() calls one of the parses. The prefix tells which one ran and the
    // rest is the path it was given, so "/a/B.CSV" is recorded as "csv:/a/B.CSV".
    QString picked;
    void parseCSV(const QString &path) override { picked = QStringLiteral("csv:") + path; }
    void parseXLSX(const QString &path) override { picked = QStringLiteral("xlsx:") + path; }
};

// A table import whose records the test gives, saved as document types.
class SaveProbe : public ImportTableModel
{
public:
    // The path decides where the save goes, here company-document-types/bulk, which the tests use
    // to arm faults and to count requests. The display name comes back in the texts: as the
    // argument of success(), and in lines such as "1 document types were imported successfully."
    SaveProbe()
    {
        m_resourcePath = QStringLiteral("company-document-types");
        m_displayName = QStringLiteral("document types");
    }
    // Replaces the queued records instead of adding to them, so that one probe can run several
    // saves in a test. The names are numbered from 0, so a count of 5 gives prefix0 to prefix4,
    // none of them doubled within a call; each caller passes a prefix of its own to keep clear of
    // records saved earlier.
    void setRecords(const QString &prefix, int count)
    {
        itemsToSave.clear();
        for (int i = 0; i < count; ++i)
            itemsToSave.append(QVariantMap { { QStringLiteral("name"), prefix + QString::number(i) } });
    }
    // Opens the inherited counter to the tests; 2500 records at the default chunk size make it 3.
    int chunks() const { return chunkCount; }
};

// Keeps the order of the log and gives one item for each entry. An entry without a body becomes an
// invalid QVariant, so positions still match the log's.
QVariantList bodiesOf(const QVariantList &log)
{
    QVariantList bodies;
    for (const QVariant &entry : log)
        bodies.append(entry.toMap().value(QStringLiteral("body")));
    return bodies;
}

} // namespace

// The import models against the local service: the factory, the choice of
// parse by file name, the bulk save in chunks with its summary, and every
// fixture of tests/fixtures/imports from the file to the records saved.
class TestImportModels : public QObject
{
    Q_OBJECT

private:
    // Made once in initTestCase() and shared by all tests. Nothing here resets the stored records,
    // so a new test needs record keys that no other test saves.
    std::unique_ptr<SessionFixture> session;
    // Goes through the session pointer, so it can be used from initTestCase() onwards and not
    // before.
    LocalServer &server() { return session->server(); }

    // Saves and waits for the end: success's name, or "error:" and the text.
    static QString save(ImportModel &model)
    {
        // The spies must exist before save() is called: a save with nothing to send may signal
        // before save() returns, and a spy made afterwards would miss it.
        QSignalSpy succeeded(&model, &ImportModel::success);
        QSignalSpy failed(&model, &ImportModel::error);
        QSignalSpy saved(&model, &ImportModel::saved);
        model.save();
        // Three signals can end a save. Which one comes depends on the model and the result:
        // success() with the display name, error() with the summary, or saved() from the document
        // types model.
        const auto done = [&] { return !succeeded.isEmpty() || !failed.isEmpty() || !saved.isEmpty(); };
        if (!done() && !QTest::qWaitFor(done, 30000))
            return QStringLiteral("no outcome");
        // Looked at first, so a save that signals saved() gives "saved" whatever else it
        // signalled. The two remaining signals are told apart below by their text.
        if (!saved.isEmpty())
            return QStringLiteral("saved");
        return failed.isEmpty() ? succeeded.first().first().toString()
                                : QStringLiteral("error:") + failed.first().first().toString();
    }
    // Finds a row by what its cell holds after cleaning, so tests need not rely on the order of
    // the rows. The first match wins, and -1 means that no row holds the value.
    static int rowWith(const ImportTableModel &model, int column, const QVariant &value)
    {
        const auto &rows = model.tableModel()->rows();
        for (int row = 0; row < rows.size(); ++row)
            if (rows.at(row).value(column) == value)
                return row;
        return -1;
    }
    // Asks the service for what it really stored, independently of the model under test. The value
    // is put into the JSON as it is, so it must not hold quotes or backslashes. A call that takes
    // longer than ten seconds gives an empty list, just as a search without a match does.
    QVariantList records(const QString &path, const QString &field, const QString &value)
    {
        HttpRequest request;
        QSignalSpy finished(&request, &HttpRequest::finished);
        // For the field licenseNumber and the value OR4451180 the filter reads
        // {"licenseNumber":{"$eq":"OR4451180"}}. Braces, quotes and the dollar sign are
        // percent-encoded to pass through the query string. Both arguments go into one arg() call,
        // so a percent sign in the first is not taken for a place marker.
        request.get(path + QStringLiteral("/list?search=")
            + QString::fromUtf8(
                QUrl::toPercentEncoding(QStringLiteral("{\"%1\":{\"$eq\":\"%2\"}}").arg(field, value))));
        if (!finished.wait(10000))
            return {};
        // The list sits under "items" of the reply's object. A reply that is not an object, or has
        // no such key, falls through the conversions to an empty list.
        const auto result = finished.first().first().value<HttpResult>();
        return result.document.object().value(QStringLiteral("items")).toArray().toVariantList();
    }

private Q_SLOTS:
    // Qt Test runs this once before the tests, and skips them all if the check here fails, so no
    // test meets a session that did not start.
    void initTestCase()
    {
        session = std::make_unique<SessionFixture>();
        QVERIFY2(session->start(), qPrintable(session->error()));
    }
    // Runs before each test function and again before each of its data rows. Without it a fault
    // that was armed but not used up would hit the next test, and the exact request counts would
    // include the requests of earlier ones.
    void init()
    {
        server().clearFaults();
        server().clearRequestLog();
    }

    // An empty class name marks a name the factory must refuse.
    void theFactoryMakesTheImportOfEachName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        QTest::newRow("drivers") << "drivers"
                                 << "DriversModel";
        QTest::newRow("trucks") << "trucks"
                                << "TrucksModel";
        QTest::newRow("trailers") << "trailers"
                                  << "TrailersModel";
        QTest::newRow("carriers") << "carriers"
                                  << "CarriersModel";
        QTest::newRow("EFS") << "efs_fuel_cards"
                             << "EFSFuelCardsModel";
        // Two names lead to one class. The path each model keeps is what sets them apart, and the
        // test compares it with the name.
        QTest::newRow("company types") << "company-document-types"
                                       << "DocumentTypesModel";
        QTest::newRow("driver types") << "driver-document-types"
                                      << "DocumentTypesModel";
        // Names are matched with their case: "drivers" is known, "Drivers" is not.
        QTest::newRow("capital D") << "Drivers"
                                   << "";
        QTest::newRow("the list's name") << "fuel_card_transactions"
                                         << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void theFactoryMakesTheImportOfEachName()
    {
        QFETCH(QString, name);
        QFETCH(QString, className);
        QObject owner;
        // The factory gives null for an unknown name. For a known one the pointer deletes the
        // model at the end of the test, as this object has no parent to do so.
        std::unique_ptr<QObject> made(ImportFactory::model(name));
        // Null is turned into an empty string, so one comparison covers both the known names and
        // the refused ones. The next check holds hasModel() to the same answer, since the two must
        // not drift apart.
        QCOMPARE(made ? QString::fromLatin1(made->metaObject()->className()) : QString(), className);
        QCOMPARE(ImportFactory::hasModel(name), !className.isEmpty());
        if (!made)
            return;
        // Without a parent the QML engine owns it; with one, the parent does.
        QCOMPARE(QQmlEngine::objectOwnership(made.get()), QQmlEngine::JavaScriptOwnership);
        // This second object belongs to the owner on the stack, which deletes it when the test
        // returns. It must not be put into a smart pointer as well.
        QObject *owned = ImportFactory::model(name, &owner);
        QCOMPARE(owned->parent(), &owner);
        if (auto *types = qobject_cast<DocumentTypesModel *>(made.get()))
            QCOMPARE(types->typesPath(), name);
        QCOMPARE(made->property("viewSource").toString(),
            QStringLiteral("qrc:///qml/pages/import/ImportTablePage.qml"));
    }

    // The last suffix decides, whatever its case: "b.csv.xlsx" is parsed as a workbook. Anything
    // that does not end in .csv goes the workbook way too, even a name without a suffix.
    void loadPicksTheParseByTheFilesSuffix_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("picked");
        QTest::newRow(".csv") << "/a/b.csv"
                              << "csv";
        QTest::newRow(".CSV") << "/a/B.CSV"
                              << "csv";
        QTest::newRow(".Csv") << "b.Csv"
                              << "csv";
        QTest::newRow(".csv.xlsx") << "b.csv.xlsx"
                                   << "xlsx";
        QTest::newRow(".txt") << "b.txt"
                              << "xlsx";
        QTest::newRow("none") << "b"
                              << "xlsx";
    }
    // Compares the path along with the choice, so load() must hand the file name on unchanged,
    // capitals included.
    void loadPicksTheParseByTheFilesSuffix()
    {
        QFETCH(QString, path);
        QFETCH(QString, picked);
        SourceProbe model;
        model.load(path);
        QCOMPARE(model.picked, picked + ":" + path);
    }

    // The EFS model takes CSV files, not workbooks or ELD accounts. Each of the two refused calls
    // signals loaded() before it returns, which is why the count is read without any wait; no
    // rows, no error and no parse request come of them.
    void sourcesAModelDoesNotTakeEndWithLoadedOnly()
    {
        EFSFuelCardsModel efs;
        QSignalSpy loaded(&efs, &ImportModel::loaded);
        QSignalSpy failed(&efs, &ImportModel::error);
        efs.loadFromProvider(7);
        efs.load(fixture("efs-transactions.xlsx"));
        QCOMPARE(loaded.count(), 2);
        QCOMPARE(failed.count(), 0);
        QCOMPARE(efs.tableModel()->rowCount(), 0);
        QCOMPARE(efs.processing(), false);
        QCOMPARE(server().requestLog(QStringLiteral("*/parse")).size(), 0);

        ImportModel base;
        QSignalSpy progress(&base, &ImportModel::progressChanged);
        // Three calls make a single signal: a value that is already set is not announced again.
        base.setProgress(-1);
        base.setProgress(0);
        base.setProgress(0);
        QCOMPARE(progress.count(), 1);
    }

    // The result is 30 December 1899 plus the whole days of the number: 2 gives 1 January 1900 and
    // 61 gives 1 March 1900. The part after the point is the time of day and is dropped, so 2.9 is
    // the same day as 2. Spreadsheets count a 29 February 1900 that never was, so this base agrees
    // with them from 61 on.
    void spreadsheetSerialDays_data()
    {
        QTest::addColumn<double>("serial");
        QTest::addColumn<QDate>("date");
        QTest::newRow("2") << 2.0 << QDate(1900, 1, 1);
        QTest::newRow("2.9") << 2.9 << QDate(1900, 1, 1);
        QTest::newRow("3") << 3.0 << QDate(1900, 1, 2);
        QTest::newRow("61") << 61.0 << QDate(1900, 3, 1);
        QTest::newRow("45000") << 45000.0 << QDate(2023, 3, 15);
        // Too small a number gives an invalid date rather than a day in 1899, and so does NaN in
        // the next row.
        QTest::newRow("1.5") << 1.5 << QDate();
        QTest::newRow("no number") << qQNaN() << QDate();
    }
    void spreadsheetSerialDays()
    {
        QFETCH(double, serial);
        QFETCH(QDate, date);
        QCOMPARE(SaveProbe().getXLSXDate(serial), date);
    }

    void theSampleFileIsFetchedOnceAndWrittenWhole()
    {
        DriversModel model;
        QSignalSpy loaded(&model, &ImportTableModel::sampleFileLoaded);
        QSignalSpy failed(&model, &ImportModel::error);
        model.downloadSampleFile(QStringLiteral("drivers"));
        QVERIFY(loaded.wait(10000));
        QCOMPARE(loaded.first().first().toString(), QStringLiteral("drivers import template.xlsx"));
        // The second call is answered from the copy the model kept. Its signal comes before the
        // call returns, so the count is 2 without a wait, and the log still shows one request.
        model.downloadSampleFile(QStringLiteral("drivers"));
        QCOMPARE(loaded.count(), 2);
        QCOMPARE(server().requestLog(QStringLiteral("drivers/parse-template")).size(), 1);

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("template.xlsx"));
        // Given as a file URL here and as a plain path further down; saveSampleFile() has to take
        // both.
        model.saveSampleFile(QUrl::fromLocalFile(path).toString());
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // An XLSX file is a ZIP archive and starts with these two letters, so this shows that the
        // bytes were written unaltered at the start and not as text of a reply.
        QCOMPARE(written.read(2), QByteArray("PK"));
        QCOMPARE(failed.count(), 0);
        // A folder that cannot be made: said, not silently dropped.
        // A file holds the name of the folder, so the folder cannot be made.
        {
            QFile blocker(folder.filePath(QStringLiteral("blocker")));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        // The error is counted right after the call, so a write that fails must be reported before
        // saveSampleFile() returns.
        model.saveSampleFile(folder.filePath(QStringLiteral("blocker/template.xlsx")));
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.first().first().toString(),
            QStringLiteral("Could not write the file to selected directory!"));
    }

    // The service's carriers template, filled in as it comes, reads back
    // whole: its MC number fits the column (a longer one is cut).
    void theCarriersTemplateReadsBackWhole()
    {
        // This model just fetches and writes the template. A second, fresh one parses it, so
        // nothing kept from the download can help the reading.
        CarriersModel model;
        QSignalSpy loaded(&model, &ImportTableModel::sampleFileLoaded);
        model.downloadSampleFile(QStringLiteral("carriers"));
        QVERIFY(loaded.wait(10000));
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("carriers.xlsx"));
        model.saveSampleFile(QUrl::fromLocalFile(path).toString());
        QVERIFY(QFile::exists(path));
        CarriersModel carriers;
        // The load() step gives an empty string when the file was taken and the error text
        // otherwise.
        QCOMPARE(load(carriers, path), QString());
        QCOMPARE(carriers.tableModel()->rowCount(), 1);
        QCOMPARE(cell(carriers, 0, 7), QVariant(QStringLiteral("900001")));
    }

    void aSaveSendsChunksOfAThousandOneAfterTheOther()
    {
        SaveProbe model;
        model.setRecords(QStringLiteral("Chunked type "), 2500);
        QCOMPARE(save(model), QStringLiteral("document types"));
        QCOMPARE(model.chunks(), 3);
        const QVariantList log = server().requestLog(QStringLiteral("company-document-types/bulk"));
        QCOMPARE(log.size(), 3);
        // The body of a bulk request is the plain list of its records, so its length is the size
        // of the chunk: 2500 records go as 1000, 1000 and 500.
        QList<int> sizes;
        for (const QVariant &body : bodiesOf(log))
            sizes.append(int(body.toList().size()));
        QCOMPARE(sizes, (QList<int> { 1000, 1000, 500 }));
        // Each chunk after the reply to the one before: their answers came in order.
        for (int i = 1; i < log.size(); ++i)
            QVERIFY(log.at(i).toMap().value("seq").toLongLong()
                > log.at(i - 1).toMap().value("seq").toLongLong());
        // The counts of the three replies are added up; the last reply alone would give 500.
        QCOMPARE(model.bulkResult().insertedCount, 2500);
        QCOMPARE(model.processing(), false);
    }

    void theSummaryFoldsFailuresInAndShowsTheServicesTextsAsText()
    {
        // Five records in chunks of two make requests of 2, 2 and 1 records. The two faults armed
        // below are used once each, in the order they were armed, so the third request reaches the
        // service itself.
        SaveProbe model;
        // Small chunks: the armed answers stand in for the service's.
        model.setChunkSize(2);
        model.setRecords(QStringLiteral("Folded type "), 5);
        // The first chunk counts nothing, the second fails, the third is saved.
        server().armFault(QStringLiteral("company-document-types/bulk"), 200, 1,
            { { "body", QVariantMap { { "note", "nothing counted" } } } });
        server().armFault(QStringLiteral("company-document-types/bulk"), 400, 1,
            { { "body", QVariantMap { { "message", "Disk <b>full</b>" } } } });
        const QString outcome = save(model);
        // A reply that counts nothing is shown as "Duplicate entry." and comes before the text of
        // the failed chunk.
        QVERIFY2(outcome.startsWith("error:<b>Duplicate entry.</b><br><b>"), qPrintable(outcome));
        QVERIFY2(outcome.contains("Disk &lt;b&gt;full&lt;/b&gt;"), qPrintable(outcome));
        // One, because the last chunk holds the single record left over from five.
        QVERIFY2(
            outcome.endsWith("<b>1 document types were imported successfully.</b>"), qPrintable(outcome));
        // Three requests: a chunk that fails does not keep the following ones from being sent.
        QCOMPARE(server().requestLog(QStringLiteral("company-document-types/bulk")).size(), 3);

        // Skipped and failed records: the counts, then the service's texts escaped.
        server().clearRequestLog();
        // The same model saves again. The exact text below holds only if the totals and messages
        // of the first save were dropped when this one began.
        model.setRecords(QStringLiteral("Skipped type "), 2);
        server().armFault(QStringLiteral("company-document-types/bulk"), 200, 1,
            { { "body",
                QVariantMap { { "insertedCount", 1 }, { "skippedCount", 1 }, { "errorCount", 1 },
                    { "skippedMessages", QVariantList { "Seen <i>before</i>" } },
                    { "errorMessages", QVariantList { "<img src=x>" } } } } });
        // The whole text is compared, as the order matters: imported, skipped with its texts,
        // errors with theirs. The headings are the model's own markup, while the service's texts
        // have their angle brackets escaped, so that a name such as <img src=x> is shown and not
        // rendered.
        QCOMPARE(save(model),
            QStringLiteral(
                "error:<b>1 document types were imported successfully.</b><br><b>1 entries were skipped</b>"
                "<br>Seen &lt;i&gt;before&lt;/i&gt;<br><b>1 unexpected errors:</b><br>&lt;img src=x&gt;"));
    }

    void terminateStopsTheSaveAfterTheChunkInFlight()
    {
        SaveProbe model;
        model.setChunkSize(2);
        model.setRecords(QStringLiteral("Stopped type "), 5);
        // Holds back the reply so that terminate() comes while the first chunk is still under way.
        server().armDelay(QStringLiteral("company-document-types/bulk"), 300);
        QSignalSpy succeeded(&model, &ImportModel::success);
        QSignalSpy failed(&model, &ImportModel::error);
        model.save();
        model.terminate();
        // A stopped save signals no end, so the test waits for the count of the chunk in flight
        // instead of a signal. The 2 is the size of that chunk.
        QTRY_COMPARE_WITH_TIMEOUT(model.bulkResult().insertedCount, 2, 10000);
        // The reply was folded in; nothing more goes out and nothing ends.
        QCOMPARE(server().requestLog(QStringLiteral("company-document-types/bulk")).size(), 1);
        QCOMPARE(succeeded.count() + failed.count(), 0);
        // The stopped save leaves processing() true. That does not block the next save, which
        // starts from this state.
        QCOMPARE(model.processing(), true);
        // A new save runs whole.
        server().clearRequestLog();
        model.setChunkSize(1000);
        // 1001 records are the fewest that need a second chunk of a thousand. Two requests
        // therefore prove that the earlier terminate() no longer stops the save after its first
        // chunk.
        model.setRecords(QStringLiteral("Restarted type "), 1001);
        QCOMPARE(save(model), QStringLiteral("document types"));
        QCOMPARE(server().requestLog(QStringLiteral("company-document-types/bulk")).size(), 2);
    }

    // An empty save ends with an error text rather than a success, and nothing is sent. The model
    // must be idle again afterwards.
    void anEmptySaveEndsAtOnce()
    {
        SaveProbe model;
        QCOMPARE(save(model), QStringLiteral("error:There is nothing to import."));
        QCOMPARE(model.processing(), false);
        QCOMPARE(server().requestLog(QStringLiteral("*/bulk")).size(), 0);
    }

    // The messy file: every value is cleaned as the preview shows it (names
    // and texts upper-cased and cut to their fields, a phone or e-mail
    // address that is none left empty), no row is refused, and the ticked
    // drivers are saved as shown.
    void driversFromAWorkbookAreCleanedTickedAndSaved()
    {
        DriversModel model;
        QCOMPARE(load(model, fixture("drivers-messy.xlsx")), QString());
        QCOMPARE(model.processing(), false);
        QCOMPARE(model.tableModel()->rowCount(), 3);
        // The file went as the part "file" under its own name.
        const QVariantMap parse = server().requestLog(QStringLiteral("drivers/parse")).last().toMap();
        QCOMPARE(parse.value("parts").toList().first().toMap().value("filename").toString(),
            QStringLiteral("drivers-messy.xlsx"));
        // Searched in capitals, because the cells already hold the cleaned names. The numbers
        // passed to cell() are columns of the model, not of the workbook, which lacks some of
        // them.
        const int nora = rowWith(model, 1, QStringLiteral("QUENNELL"));
        const int felix = rowWith(model, 1, QStringLiteral("OSTRANDER"));
        const int greta = rowWith(model, 1, QStringLiteral("LINDQVIST"));
        QVERIFY(nora >= 0 && felix >= 0 && greta >= 0);
        // Blanks folded, upper-cased, cut to the field.
        QCOMPARE(cell(model, nora, 0), QVariant(QStringLiteral("NORA JEAN")));
        QCOMPARE(cell(model, nora, 4), QVariant(QStringLiteral("PORTLAND")));
        QCOMPARE(cell(model, nora, 5), QVariant(QStringLiteral("OR")));
        QCOMPARE(cell(model, nora, 7), QVariant(QStringLiteral("9720112345")));
        QCOMPARE(cell(model, nora, 12), QVariant(QStringLiteral("+15035550142")));
        QCOMPARE(cell(model, nora, 26), QVariant(QStringLiteral("nora.quennell@example.com")));
        QCOMPARE(cell(model, nora, 27), QVariant(QStringLiteral("123 45 6789")));
        QCOMPARE(cell(model, nora, 35), QVariant(QStringLiteral("W2")));
        QCOMPARE(cell(model, nora, 18), QVariant(QDate(2024, 1, 1)));
        // No Type, Gender or PayMethod column: the defaults.
        QCOMPARE(cell(model, nora, 2), QVariant(QStringLiteral("Company")));
        QCOMPARE(cell(model, nora, 10), QVariant(QStringLiteral("Male")));
        // The cell keeps the id 1, which is what gets saved; the name seen in the preview comes
        // from the display role alone.
        QCOMPARE(cell(model, nora, 22).toLongLong(), 1);
        // The pay method is shown by its name.
        QCOMPARE(model.tableModel()->index(nora, 22).data(Qt::DisplayRole).toString(),
            QStringLiteral("Total Miles"));
        QCOMPARE(cell(model, felix, 9), QVariant(qint64(7)));
        // A phone of three digits and an e-mail address that is none are left empty.
        QCOMPARE(cell(model, felix, 12), QVariant(QString()));
        QCOMPARE(cell(model, felix, 26), QVariant(QString()));
        QCOMPARE(cell(model, greta, 26), QVariant(QString()));
        // Drivers are saved by their ticks, so the test ticks all rows first and the request below
        // holds all three.
        model.tableModel()->checkAll();
        QVERIFY(model.valuesChecked());
        QCOMPARE(save(model), QStringLiteral("drivers"));
        const QVariantList sent
            = server().requestLog(QStringLiteral("drivers/bulk")).last().toMap().value("body").toList();
        QCOMPARE(sent.size(), 3);
        const QVariantList stored = records("drivers", "licenseNumber", "OR-445-118");
        QCOMPARE(stored.size(), 1);
        const QVariantMap saved = stored.first().toMap();
        QCOMPARE(saved.value("firstName").toString(), QStringLiteral("NORA JEAN"));
        QCOMPARE(saved.value("state").toString(), QStringLiteral("OR"));
        QCOMPARE(saved.value("zip").toString(), QStringLiteral("9720112345"));
        QCOMPARE(saved.value("gender").toString(), QStringLiteral("Male"));
        QCOMPARE(saved.value("active"), QVariant(true));
        // The second driver is stored as not active: the value follows the file and is not simply
        // set to true for each import.
        QCOMPARE(records("drivers", "licenseNumber", "OR-778-201").first().toMap().value("active"),
            QVariant(false));
    }

    // The broken file: values that do not hold are cleaned (no date, no
    // e-mail address, the ZIP cut), no row is refused or marked here: the
    // ticked rows go, and the service's answer names the one without a last
    // name while it stores the other.
    void brokenDriversAreSentAndTheServiceNamesTheRowItCannotStore()
    {
        DriversModel model;
        QCOMPARE(load(model, fixture("drivers-broken.xlsx")), QString());
        QCOMPARE(model.tableModel()->rowCount(), 4);
        const int nora = rowWith(model, 1, QStringLiteral("QUENNELL"));
        const int felix = rowWith(model, 1, QStringLiteral("OSTRANDER"));
        const int greta = rowWith(model, 1, QStringLiteral("LINDQVIST"));
        // Found by the first name in column 0, as the last name this row lacks cannot be searched.
        const int zed = rowWith(model, 0, QStringLiteral("ZED"));
        QVERIFY(nora >= 0 && felix >= 0 && greta >= 0 && zed >= 0);
        QCOMPARE(cell(model, felix, 11), QVariant(QDate()));
        QCOMPARE(cell(model, felix, 26), QVariant(QString()));
        QCOMPARE(cell(model, greta, 7), QVariant(QStringLiteral("9720112345")));
        QCOMPARE(cell(model, greta, 18), QVariant(QDate()));

        model.tableModel()->setChecked(zed, true);
        QVERIFY(model.tableModel()->isChecked(zed));
        model.tableModel()->setChecked(nora, true);
        // A save that stored just part of its records ends with error(), even though the text also
        // counts the successes. The row number is counted from 1, hence zed + 1, and the quotes of
        // the service's text arrive escaped.
        const QString outcome = save(model);
        QVERIFY2(outcome.startsWith("error:") && outcome.contains("1 drivers were imported successfully.")
                && outcome.contains("1 unexpected errors:")
                && outcome.contains(QStringLiteral("Record %1: A driver needs a first and a last name "
                                                   "(&quot;lastName&quot; is empty).")
                                        .arg(zed + 1)),
            qPrintable(outcome));
        const QVariantList sent
            = server().requestLog(QStringLiteral("drivers/bulk")).last().toMap().value("body").toList();
        // Four rows were loaded and two ticked. The incomplete one is among those sent, as the
        // model leaves the refusal to the service.
        QCOMPARE(sent.size(), 2);
        const QVariantList stored = records("drivers", "licenseNumber", "OR4451199");
        QCOMPARE(stored.size(), 1);
        const QVariantMap saved = stored.first().toMap();
        QCOMPARE(saved.value("firstName").toString(), QStringLiteral("NORA JEAN"));
        QCOMPARE(saved.value("gender").toString(), QStringLiteral("Female"));
        QCOMPARE(saved.value("zip").toString(), QStringLiteral("97201-1234"));
        QCOMPARE(saved.value("active"), QVariant(true));
        // The refused record must leave no trace. The test after this one sends a ZED again and
        // also expects to find none.
        QCOMPARE(records("drivers", "firstName", "ZED").size(), 0);
    }

    // The service counts the records of each chunk from 1; the summary
    // names the row the user ticked as the preview shows it: Zed, without
    // a last name, is named by his row, whichever rows go with him and
    // however many chunks they take.
    void theSummaryNamesTheTickedRowOfTheFile_data()
    {
        QTest::addColumn<int>("chunkSize");
        QTest::addColumn<QStringList>("ticked");
        // The escape stands for a capital O with a stroke and keeps the source in plain ASCII. The
        // names are in capitals because they are compared with cleaned cells.
        const QString ingrid = QStringLiteral("S\u00d8RENSEN");
        const QString oliver = QStringLiteral("HUGHES");
        const QString konstantina = QStringLiteral("PAPADOPOULOU");
        const QString zed = QStringLiteral("ZED");
        QTest::newRow("second of two ticked") << 1000 << QStringList { oliver, zed };
        // With one record to a request the service can only speak of record 1, so a summary that
        // passed its number on would name the wrong row unless Zed stood first in the file.
        QTest::newRow("alone in the fourth chunk") << 1 << QStringList { ingrid, konstantina, oliver, zed };
        QTest::newRow("first of the second chunk") << 2 << QStringList { konstantina, ingrid, zed };
    }
    void theSummaryNamesTheTickedRowOfTheFile()
    {
        QFETCH(int, chunkSize);
        QFETCH(QStringList, ticked);
        DriversModel model;
        model.setChunkSize(chunkSize);
        QCOMPARE(load(model, fixture("drivers-abroad.xlsx")), QString());
        const int zed = rowWith(model, 0, QStringLiteral("ZED"));
        for (const QString &name : ticked) {
            // Zed is looked up by first name, having no last name; the others by last name in
            // column 1.
            const int row = name == QLatin1String("ZED") ? rowWith(model, 0, name) : rowWith(model, 1, name);
            QVERIFY2(row >= 0, qPrintable(name));
            model.tableModel()->setChecked(row, true);
        }
        const QString outcome = save(model);
        // Just this part of the outcome is compared. The data rows share one service and HUGHES is
        // ticked in two of them, so the counts of imported or skipped records may differ from row
        // to row.
        QVERIFY2(outcome.contains(QStringLiteral("<b>1 unexpected errors:</b><br>Record %1: A driver needs a "
                                                 "first and a last name (&quot;lastName&quot; is empty).")
                                      .arg(zed + 1)),
            qPrintable(outcome));
        // One request a chunk.
        QCOMPARE(server().requestLog(QStringLiteral("drivers/bulk")).size(),
            (ticked.size() + chunkSize - 1) / chunkSize);
        QCOMPARE(records("drivers", "firstName", "ZED").size(), 0);
    }

    // The demo's own file imports whole: three drivers, active, with what
    // the file gives.
    void theDemosDriversImportWhole()
    {
        DriversModel model;
        QCOMPARE(load(model, fixture("drivers.xlsx")), QString());
        QCOMPARE(model.tableModel()->rowCount(), 3);
        model.tableModel()->checkAll();
        QCOMPARE(save(model), QStringLiteral("drivers"));
        const QVariantList nora = records("drivers", "licenseNumber", "OR4451180");
        QCOMPARE(nora.size(), 1);
        const QVariantMap saved = nora.first().toMap();
        QCOMPARE(saved.value("firstName").toString(), QStringLiteral("NORA JEAN"));
        QCOMPARE(saved.value("active"), QVariant(true));
        QCOMPARE(saved.value("state").toString(), QStringLiteral("OR"));
        QCOMPARE(saved.value("country").toString(), QStringLiteral("USA"));
        QCOMPARE(saved.value("licenseNumber").toString(), QStringLiteral("OR4451180"));
        QCOMPARE(saved.value("licenseState").toString(), QStringLiteral("OR"));
        // Cut to the first ten characters, which leaves the day and drops a time that may follow
        // it.
        QCOMPARE(saved.value("hireDate").toString().left(10), QStringLiteral("2024-01-01"));
        QCOMPARE(records("drivers", "licenseNumber", "OR7782010").size(), 1);
        QCOMPARE(records("drivers", "licenseNumber", "OR9023340").size(), 1);
    }

    // A fuel row cut short is kept as the file has it: shown, sent and
    // saved.
    void aCutShortFuelRowIsSavedAsItStands()
    {
        EFSFuelCardsModel model;
        QCOMPARE(load(model, fixture("efs-transactions-cut.csv")), QString());
        QCOMPARE(model.tableModel()->rowCount(), 2);
        const int cut = rowWith(model, 2, QStringLiteral("880202"));
        QVERIFY(cut >= 0);
        // Nothing was ticked, yet both rows are due to be saved: the fuel import sends what it
        // loaded, unlike the drivers.
        QCOMPARE(model.rowsToSave().size(), 2);
        const QString outcome = save(model);
        QCOMPARE(outcome, QStringLiteral("fuel transactions")); // the success of every row
        QCOMPARE(records("fuel-card-transactions", "invoice", "880201").size(), 1);
        QCOMPARE(records("fuel-card-transactions", "invoice", "880202").size(), 1);
    }

    void driversOfAnEldAccountUpdateTheLinkedDriver()
    {
        // The account's id is asked for by name, so the test does not rely on the number the
        // service gave it.
        const QVariantList account = records("eld-providers", "name", "Demo ELD");
        QCOMPARE(account.size(), 1);
        const uint demoEld = account.first().toMap().value("id").toUInt();
        DriversModel model;
        QSignalSpy failed(&model, &ImportModel::error);
        model.loadFromProvider(demoEld);
        // The rows arrive later, and the model may still be busy when they are there, so the row
        // count and the idle state are waited for one after the other.
        QTRY_COMPARE_WITH_TIMEOUT(model.tableModel()->rowCount(), 4, 10000);
        QTRY_COMPARE(model.processing(), false);
        QCOMPARE(model.sourceProviderId(), demoEld);
        // An account is parsed through the same path as a file, but its request carries the id in
        // the body instead of a file part.
        QCOMPARE(server()
                     .requestLog(QStringLiteral("drivers/parse"))
                     .last()
                     .toMap()
                     .value("body")
                     .toMap()
                     .value("providerId")
                     .toUInt(),
            demoEld);
        const int maria = rowWith(model, 1, QStringLiteral("LOPEZ"));
        QVERIFY(maria >= 0);
        // The ELD link rides in cells no column shows, after the row number.
        QCOMPARE(cell(model, maria, 38).toLongLong(), 5001);
        QCOMPARE(cell(model, maria, 39).toUInt(), demoEld);
        QCOMPARE(cell(model, maria, 12), QVariant(QStringLiteral("+17735550142")));
        model.tableModel()->setChecked(maria, true);
        QCOMPARE(save(model), QStringLiteral("drivers"));
        // An update alone is a success too: the outcome is the plain display name although no
        // driver was added. The search that follows finds one driver, so no second one was made.
        QCOMPARE(model.bulkResult().updatedCount, 1);
        QCOMPARE(records("drivers", "lastName", "Lopez").size(), 1);

        // A switched-off account: the service's reason, the model idle.
        const QVariantList old = records("eld-providers", "name", "Old logs");
        // The rows of the earlier load must survive a refused one, so the table still counts 4 at
        // the end.
        model.loadFromProvider(old.first().toMap().value("id").toUInt());
        QVERIFY(failed.wait(10000));
        QVERIFY2(failed.last().first().toString().contains("switched off"),
            qPrintable(failed.last().first().toString()));
        QCOMPARE(model.processing(), false);
        QCOMPARE(model.tableModel()->rowCount(), 4);
    }

    void trucksOfAnEldAccountGoBackWithTheAccount()
    {
        const QVariantList account = records("eld-providers", "name", "Demo ELD");
        QCOMPARE(account.size(), 1);
        const uint demoEld = account.first().toMap().value("id").toUInt();
        TrucksModel model;
        QSignalSpy loaded(&model, &ImportModel::loaded);
        model.loadFromProvider(demoEld);
        QTRY_COMPARE_WITH_TIMEOUT(model.tableModel()->rowCount(), 5, 10000);
        QTRY_COMPARE(model.processing(), false);
        // An account that is taken shows itself through its rows and does not signal loaded().
        // Sources a model does not take end with that signal instead.
        QCOMPARE(loaded.count(), 0);
        // One truck the service already knows and one it does not, so the save must count one
        // update and one insert.
        model.tableModel()->setChecked(rowWith(model, 4, QStringLiteral("104")), true);
        model.tableModel()->setChecked(rowWith(model, 4, QStringLiteral("E-201")), true);
        const QString outcome = save(model);
        const QVariantMap bulk = server().requestLog(QStringLiteral("trucks/bulk")).last().toMap();
        // The account goes in the query string, beside the list of records and not inside it, so
        // it is compared as text.
        QCOMPARE(bulk.value("params").toMap().value("providerId").toString(), QString::number(demoEld));
        QCOMPARE(bulk.value("body").toList().size(), 2);
        QVERIFY2(outcome == "trucks", qPrintable(outcome));
        QCOMPARE(model.bulkResult().updatedCount, 1);
        QCOMPARE(model.bulkResult().insertedCount, 1);

        // A file parse afterwards links nothing to the account.
        QCOMPARE(load(model, fixture("trucks.xlsx")), QString());
        // Zero means no account. Were the id of the previous load kept, the trucks of this file
        // would be sent as that account's.
        QCOMPARE(model.sourceProviderId(), 0u);
        const int ab = rowWith(model, 4, QStringLiteral("AB 12"));
        QVERIFY(ab >= 0);
        // The cell is cut to the 50 characters its field takes.
        QCOMPARE(cell(model, ab, 1).toString().size(), 50);
        QCOMPARE(cell(model, ab, 2), QVariant(QStringLiteral("2022")));
        QCOMPARE(cell(model, ab, 19), QVariant(6.5));
        QCOMPARE(cell(model, ab, 17), QVariant(QStringLiteral("Card 77 ab")));
        // The location date keeps its time.
        QCOMPARE(cell(model, ab, 23).toDateTime().time(), QTime(18, 0));
        QCOMPARE(cell(model, rowWith(model, 4, QStringLiteral("104")), 19), QVariant(0.0));
        model.tableModel()->setChecked(ab, true);
        // The outcome is left aside; the call is made for its wait, after which the request is in
        // the log. What counts is that the request has no providerId at all, not even a zero.
        save(model);
        QVERIFY(!server()
                     .requestLog(QStringLiteral("trucks/bulk"))
                     .last()
                     .toMap()
                     .value("params")
                     .toMap()
                     .contains("providerId"));
    }

    void trailersAndCarriersFromTheirWorkbooks()
    {
        TrailersModel trailers;
        QCOMPARE(load(trailers, fixture("trailers.xlsx")), QString());
        // Trailers are found by the unit number in column 13.
        const int utility = rowWith(trailers, 13, QStringLiteral("T-710"));
        const int wabash = rowWith(trailers, 13, QStringLiteral("T-711"));
        QCOMPARE(cell(trailers, utility, 0),
            QVariant(QStringLiteral("R"))); // the type's code, as the trailer keeps it
        QCOMPARE(cell(trailers, utility, 1), QVariant(QStringLiteral("UTILITY 3000R")));
        QCOMPARE(cell(trailers, utility, 12), QVariant(QDate(2027, 3, 16)));
        QCOMPARE(cell(trailers, wabash, 4), QVariant(qint64(0)));
        QVERIFY(!cell(trailers, wabash, 12).toDate().isValid());
        trailers.tableModel()->setChecked(wabash, true);
        QCOMPARE(save(trailers), QStringLiteral("trailers"));
        // The record of this trailer is sent without the key "type", rather than with an empty
        // text under it.
        QVERIFY(!server()
                     .requestLog(QStringLiteral("trailers/bulk"))
                     .last()
                     .toMap()
                     .value("body")
                     .toList()
                     .first()
                     .toMap()
                     .contains("type"));

        CarriersModel carriers;
        QCOMPARE(load(carriers, fixture("carriers.xlsx")), QString());
        // An MC number of seven digits comes whole.
        const int ridge = rowWith(carriers, 7, QStringLiteral("7712345"));
        QVERIFY(ridge >= 0);
        QCOMPARE(cell(carriers, ridge, 0), QVariant(QStringLiteral("RIDGE LINE FREIGHT")));
        QCOMPARE(cell(carriers, ridge, 3), QVariant(QStringLiteral("ID")));
        QCOMPARE(cell(carriers, ridge, 12), QVariant(QStringLiteral("+12085550133")));
        const int heron = rowWith(carriers, 0, QStringLiteral("BLUE HERON HAULING"));
        // Its address of 51 characters is cut to the field's 50, and still one.
        QCOMPARE(cell(carriers, heron, 8),
            QVariant(QStringLiteral("dispatch.team.blue.heron.hauling@example-longer.co")));
        QCOMPARE(cell(carriers, heron, 12), QVariant(QString()));
        carriers.tableModel()->checkAll();
        QCOMPARE(save(carriers), QStringLiteral("carriers"));
        const QVariantMap record = server()
                                       .requestLog(QStringLiteral("carriers/bulk"))
                                       .last()
                                       .toMap()
                                       .value("body")
                                       .toList()
                                       .first()
                                       .toMap();
        // The record that goes out has exactly 14 fields, so a field added to or dropped from the
        // carriers' save shows up here.
        QCOMPARE(record.size(), 14);
        QCOMPARE(records("carriers", "mcNumber", "7712345").size(), 1);
    }

    void efsTransactionsGoBackWholeWithTheirProvider()
    {
        EFSFuelCardsModel model;
        QCOMPARE(load(model, fixture("efs-transactions.csv")), QString());
        const QVariantMap parse
            = server().requestLog(QStringLiteral("fuel-card-transactions/parse")).last().toMap();
        // Flattens the form into texts such as "provider=EfsIMAP", which are easy to search and to
        // print when the check fails.
        QStringList parts;
        for (const QVariant &part : parse.value("parts").toList())
            parts.append(
                part.toMap().value("name").toString() + "=" + part.toMap().value("value").toString());
        QVERIFY2(parts.contains("provider=EfsIMAP"), qPrintable(parts.join(',')));
        QCOMPARE(model.tableModel()->rowCount(), 3);
        // Newest first.
        QCOMPARE(cell(model, 0, 1), QVariant(QDate(2026, 12, 1)));
        QCOMPARE(cell(model, 2, 1), QVariant(QDate(2026, 11, 28)));
        QCOMPARE(cell(model, 0, 5), QVariant(QStringLiteral("Lakeside\nTravel Center")));
        QCOMPARE(save(model), QStringLiteral("fuel transactions"));
        const QVariantMap bulk
            = server().requestLog(QStringLiteral("fuel-card-transactions/bulk")).last().toMap();
        // The provider named at the parse must be named again at the save, this time as a query
        // parameter.
        QCOMPARE(bulk.value("params").toMap().value("provider").toString(), QStringLiteral("EfsIMAP"));
        const QVariantList sent = bulk.value("body").toList();
        QCOMPARE(sent.size(), 3);
        // In the order they came, every field of each.
        QCOMPARE(sent.first().toMap().value("invoice").toString(), QStringLiteral("880101"));
        QCOMPARE(sent.first().toMap().value("driverName").toString(), QStringLiteral("MARIA LOPEZ"));
        QVERIFY(sent.first().toMap().contains("retailAmount"));
        QCOMPARE(records("fuel-card-transactions", "invoice", "880103").size(), 1);
        // The same file again: skipped by the service, shown as such.
        EFSFuelCardsModel again;
        QCOMPARE(load(again, fixture("efs-transactions.csv")), QString());
        QVERIFY(save(again).contains("3 entries were skipped"));
    }

    // Each message is just a part of the text to expect. The last row names a file that does not
    // exist, so it fails at opening and not at its content.
    void badFilesAreReportedAndLeaveTheModelIdle_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("message");
        QTest::newRow("zip bomb") << fixture("zip-bomb.xlsx") << "too large";
        QTest::newRow("entities") << fixture("entity-bomb.xlsx") << "DTD";
        QTest::newRow("renamed PDF") << fixture("renamed-pdf.xlsx") << "neither an XLSX";
        QTest::newRow("unreadable") << fixture("no-such-file.xlsx") << "Unable to open file!";
    }
    void badFilesAreReportedAndLeaveTheModelIdle()
    {
        QFETCH(QString, path);
        QFETCH(QString, message);
        CarriersModel model;
        const QString outcome = load(model, path);
        QVERIFY2(outcome.contains(message), qPrintable(outcome));
        // Idle and empty after a failure, so the user can choose another file without resetting
        // the model.
        QCOMPARE(model.processing(), false);
        QCOMPARE(model.tableModel()->rowCount(), 0);
    }

    void documentTypesAreAllSentAndAFailedSaveIsReported()
    {
        DocumentTypesModel model(QStringLiteral("driver-document-types"));
        // Loading the same file twice adds its rows to those already there: 3 and 3 make the 6
        // below. The doubled names stay in the table, as the model does not filter them out.
        QCOMPARE(load(model, fixture("document-types.xlsx")), QString());
        QCOMPARE(load(model, fixture("document-types.xlsx")), QString());
        // Both files' rows, simplified and cut to 50.
        QCOMPARE(model.tableModel()->rowCount(), 6);
        QCOMPARE(cell(model, 0, 0), QVariant(QStringLiteral("Hazmat endorsement")));
        QCOMPARE(cell(model, 1, 0).toString(), QString(50, u'D'));
        // Fails one request. The armed answer replaces the service's own, so nothing of this model
        // is stored, and the record found at the end comes from the fresh model's save.
        server().armFault(QStringLiteral("driver-document-types/bulk"), 500, 1);
        QVERIFY(save(model).startsWith("error:<b>"));
        QCOMPARE(model.processing(), false);
        // The service skips the doubled names; a clean save ends with saved().
        DocumentTypesModel fresh(QStringLiteral("driver-document-types"));
        QCOMPARE(load(fresh, fixture("document-types.xlsx")), QString());
        // This model reports a clean save with saved() and not with success(), which is why the
        // save() step watches both.
        QCOMPARE(save(fresh), QStringLiteral("saved"));
        QCOMPARE(records("driver-document-types", "name", "Annual review").size(), 1);
    }
};

// Creates the application object with its event loop, which the waits and the network calls need,
// and runs the tests. The .moc file has to be included in this source because the Q_OBJECT class
// is declared here and not in a header.
QTEST_MAIN(TestImportModels)
#include "tst_importmodels.moc"
