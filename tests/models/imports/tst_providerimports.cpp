/*
 * Drives the import models end to end: a model is built by name, a fixture file is loaded into it,
 * the preview cells are read, and the save is compared with what the service logged and stored.
 * The _data slots give each test its rows, and the helpers below turn column and request details
 * into values that are easy to compare. One service session is shared by the whole run; init()
 * clears its request log and armed replies before each test, so the checks on logged requests
 * count only the test's own traffic. Loading has to come before saving, since the save sends the
 * rows that the load left in the model.
 */
#include "ImportTestSteps.h"
#include "catalogue/ImportFactory.h"
#include "common/SessionFixture.h"
#include "models/imports/ExpressCodesModel.h"
#include "models/imports/ImportTollsModel.h"
#include "models/imports/PilotFlyJFuelCardsModel.h"
#include "models/tables/ColumnsModel.h"
#include "models/tables/TableModel.h"
#include "tools/http/HttpRequest.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <QUrlQuery>

#include <memory>

namespace {

using ImportTestSteps::cell;
using ImportTestSteps::fixture;
using ImportTestSteps::load;
using ImportTestSteps::save;

// Translates every text it is asked for, so a title that stays as written
// shows it has not been asked.
class MarkingTranslator : public QTranslator
{
public:
    // Prefixes the source text and ignores context, disambiguation and plural count, so "Fee"
    // would come back as "T:Fee" whichever class asked for it.
    QString translate(const char *, const char *source, const char *, int) const override
    {
        return QStringLiteral("T:") + QString::fromUtf8(source);
    }
    // A QTranslator with no translation loaded reports itself empty. This one computes its texts
    // instead of loading them, so it has to say that it has content.
    bool isEmpty() const override { return false; }
};

// The cast gives null when the factory's object is not an ImportTableModel, so a test of the name
// itself checks the pointer before use. The caller owns the model, which goes away at the end of
// the test even when a check returns early.
std::unique_ptr<ImportTableModel> make(const QString &name)
{
    return std::unique_ptr<ImportTableModel>(qobject_cast<ImportTableModel *>(ImportFactory::model(name)));
}

// Reads a header text. The columns model lists the table's columns as its own rows, so table
// column 3 is index(3, 0) here.
QString title(const ImportTableModel &model, int column)
{
    ColumnsModel *columns = model.tableModel()->columns();
    return columns->data(columns->index(column, 0), ColumnsModel::TitleRole).toString();
}

// The same lookup as title(), for any role and without turning the value into text.
QVariant columnRole(const ImportTableModel &model, int column, int role)
{
    ColumnsModel *columns = model.tableModel()->columns();
    return columns->data(columns->index(column, 0), role);
}

// The shown columns (the preview's last column numbers its rows).
int shownColumns(const ImportTableModel &model)
{
    return model.tableModel()->columns()->rowCount() - 1;
}

// Flattens the form parts of a logged request into "name=value" texts, so a test can ask for
// "provider=LOVEs" with a plain contains() and print the whole list when it is not there.
QStringList partsOf(const QVariantMap &request)
{
    QStringList parts;
    for (const QVariant &part : request.value("parts").toList()) {
        const QVariantMap map = part.toMap();
        parts.append(map.value("name").toString() + "=" + map.value("value").toString());
    }
    return parts;
}

} // namespace

// The imports of the fuel-card providers' transaction files, the toll
// agencies' files and the money codes, against the local service with the
// fixtures of tests/fixtures/imports: what each preview shows, what goes
// back and what the service stores or skips.
class TestProviderImports : public QObject
{
    Q_OBJECT

private:
    // Created in initTestCase(), so server() must not be called before that. It is not restarted
    // between tests: what one test stores is not undone by init(), and tests should not reuse
    // codes or invoices that another one saves.
    std::unique_ptr<SessionFixture> session;
    LocalServer &server() { return session->server(); }

    // Asks the service for the records whose field equals the value, through a filter such as
    // {"code":{"$eq":"88120346"}}. The value goes into the JSON as it stands, so it must hold no
    // double quote or backslash. A timeout and a reply without items both give an empty list, so a
    // caller that needs a record has to check the size.
    QVariantList records(const QString &path, const QString &field, const QString &value)
    {
        HttpRequest request;
        // The spy is attached before the request starts, so the signal cannot be missed.
        QSignalSpy finished(&request, &HttpRequest::finished);
        // The filter is percent-encoded because values hold characters with a meaning in a URL: in
        // "Love's #412, Exit 374" the # would otherwise start a fragment and cut the query short.
        request.get(path + QStringLiteral("/list?search=")
            + QString::fromUtf8(
                QUrl::toPercentEncoding(QStringLiteral("{\"%1\":{\"$eq\":\"%2\"}}").arg(field, value))));
        if (!finished.wait(10000))
            return {};
        const auto result = finished.first().first().value<HttpResult>();
        return result.document.object().value(QStringLiteral("items")).toArray().toVariantList();
    }

private Q_SLOTS:
    // QtTest runs this once before the tests, and runs none of them if it fails, so the tests can
    // use the session without checking it.
    void initTestCase()
    {
        session = std::make_unique<SessionFixture>();
        QVERIFY2(session->start(), qPrintable(session->error()));
    }
    // Runs before every data row, not just every test function. A reply still armed by a failed
    // test would otherwise answer the next one, and checks such as a single bulk request would
    // count older traffic.
    void init()
    {
        server().clearFaults();
        server().clearRequestLog();
    }

    void eachProviderHasItsColumns_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QStringList>("plainTitles"); // shown as written in every language
        // Index of the column the preview is sorted by, or -1 where the model sets no sort and the
        // file's order stays.
        QTest::addColumn<int>("dateColumn");
        // Columns whose precision is 3.
        QTest::addColumn<QList<int>>("threeDecimals");
        QTest::newRow("LOVEs") << "loves_fuel_cards"
                               << "ImportFuelCardsModel" << 23 << QStringList { "Card Number" } << 0
                               << QList<int> { 11, 13, 15, 17 };
        QTest::newRow("Motive") << "motive_fuel_cards"
                                << "MotiveFuelCardsModel" << 35 << QStringList() << 0
                                << QList<int> { 26, 27, 28, 29, 30, 31, 32, 33, 34 };
        QTest::newRow("TCS") << "tcs_fuel_cards"
                             << "TCSFuelCardsModel" << 36
                             << QStringList { "Card Number", "Bio Quantity", "Gas Amount" } << 0
                             << QList<int> { 9, 10, 13, 14, 17, 18, 21, 23, 24, 26, 27 };
        QTest::newRow("QuikQ") << "quikq_fuel_cards"
                               << "QuikqFuelCardsModel" << 19 << QStringList { "Card Number" } << 0
                               << QList<int> { 13, 14, 17 };
        QTest::newRow("Pilot Flying J")
            << "pilot_fly_j_fuel_cards"
            << "PilotFlyJFuelCardsModel" << 17 << QStringList { "Card Description" } << 2 << QList<int>();
        QTest::newRow("E-ZPass") << "ezpass_tolls"
                                 << "ImportTollsModel" << 5 << QStringList() << 0 << QList<int>();
        QTest::newRow("I-PASS") << "ipass_tolls"
                                << "ImportTollsModel" << 6 << QStringList() << 0 << QList<int>();
        QTest::newRow("Ktag") << "ktag_tolls"
                              << "ImportTollsModel" << 5 << QStringList() << 0 << QList<int>();
        QTest::newRow("PrePass") << "prepass_tolls"
                                 << "ImportTollsModel" << 6 << QStringList() << 0 << QList<int>();
        QTest::newRow("money codes") << "express_codes"
                                     << "ExpressCodesModel" << 9 << QStringList { "Issued To" } << -1
                                     << QList<int>();
    }
    // Checks the column layout without loading a file. Titles are translated while the model is
    // being built, so the marking translator is needed only around make().
    void eachProviderHasItsColumns()
    {
        QFETCH(QString, name);
        QFETCH(QString, className);
        QFETCH(int, columns);
        QFETCH(QStringList, plainTitles);
        QFETCH(int, dateColumn);
        QFETCH(QList<int>, threeDecimals);
        MarkingTranslator marking;
        QCoreApplication::installTranslator(&marking);
        const auto model = make(name);
        // Removed before the first check, because a failing check leaves the function at once.
        QCoreApplication::removeTranslator(&marking);
        QVERIFY(model);
        QCOMPARE(QString::fromLatin1(model->metaObject()->className()), className);
        // The provider's columns, and no other.
        QCOMPARE(shownColumns(*model), columns);
        QVERIFY(!model->checkable());
        for (int column = 0; column < columns; ++column) {
            const QString shown = title(*model, column);
            // The != acts as an exclusive or: an unmarked title passes only if the row lists it as
            // plain. A new column whose title is not passed through translation therefore fails
            // here, with the title as the message.
            QVERIFY2(shown.startsWith("T:") != plainTitles.contains(shown), qPrintable(shown));
            const int precision = columnRole(*model, column, ColumnsModel::PrecisionRole).toInt();
            // Every shown column is checked, text and date columns included, so 2 is also what a
            // column without a precision of its own has to report.
            QCOMPARE(precision, threeDecimals.contains(column) ? 3 : 2);
        }
        // The default sort: the date column, newest first; money codes keep the file's order.
        const QString sortKey = columnRole(*model, qMax(dateColumn, 0), ColumnsModel::NameRole).toString();
        QCOMPARE(sortKey.isEmpty(), dateColumn < 0);
        if (name.endsWith("_tolls")) {
            QCOMPARE(sortKey, QStringLiteral("postDate"));
            // Ties the agency column to the column count: toll models with six columns must end in
            // "Agency", those with five must not.
            QCOMPARE(title(*model, columns - 1) == "T:Agency", columns == 6);
        }
    }

    void transactionFilesPreviewNewestFirstAndSaveWhole_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("provider");
        // The column numbers are positions in the preview, counted from 0, and differ by provider:
        // Pilot Flying J has the card in column 0 and the date in column 2, the others the date
        // first.
        QTest::addColumn<int>("dateColumn");
        QTest::addColumn<int>("cardColumn");
        // One entry for each row of the file, including the one the service will skip. The test
        // takes the expected number of stored rows from this list, so five cards mean four
        // imported and one skipped.
        QTest::addColumn<QStringList>("cards"); // in the preview's order
        QTest::addColumn<int>("checkRow");
        QTest::addColumn<int>("checkColumn");
        QTest::addColumn<QVariant>("checkValue");
        // The field and value that pick one stored record after the save. They must match exactly
        // one record, as the test compares the number found with 1.
        QTest::addColumn<QString>("storedField");
        QTest::addColumn<QString>("storedValue");
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<QString>("originalField"); // a field only the provider's record keeps
        QTest::addColumn<QString>("originalValue");
        // Equal dates keep the file's order; a missing or unreadable value is empty or 0.
        QTest::newRow("LOVEs") << "loves_fuel_cards"
                               << "loves-transactions.csv"
                               << "LOVEs" << 0 << 1
                               << QStringList { "7083-0500-1003", "7083-0500-1001", "7083-0500-1001",
                                      "7083-0500-1002", "7083-0500-1004" }
                               << 0 << 10 << QVariant(0.0) << "locationName"
                               << "Love's #412, Exit 374"
                               << QVariantMap { { "total", 468.2 }, { "amount", 480.6 }, { "quantity", 118.25 },
                                      { "item", "DIESEL" }, { "provider", "LOVEs" }, { "unit", "101" } }
                               << "dieselGrossCost"
                               << "480.6";
        QTest::newRow("Motive") << "motive_fuel_cards"
                                << "motive-transactions.csv"
                                << "Motive" << 0 << 1
                                << QStringList { "7083-0500-1004", "7083-0500-1001", "7083-0500-1004",
                                       "7083-0500-1001" }
                                << 3 << 8 << QVariant(0.0) << "invoice"
                                << "MV-20061"
                                << QVariantMap { { "amount", 402.75 },
                                       { "locationName", "Pilot #388, Boise" }, { "unit", "104" },
                                       { "provider", "Motive" }, { "total", 394.65 } }
                                << "description1"
                                << "Diesel";
        QTest::newRow("TCS") << "tcs_fuel_cards"
                             << "tcs-transactions.csv"
                             << "TcsIMAP" << 0 << 1
                             << QStringList { "7083-0500-1002", "7083-0500-1001", "7083-0500-1003",
                                    "7083-0500-1003" }
                             << 1 << 8 << QVariant(0.0) << "locationName"
                             << "Petro Joliet"
                             << QVariantMap { { "total", 141.75 }, { "fees", 1.25 }, { "type", "Reefer" },
                                    { "provider", "TcsIMAP" } }
                             << "checkDriverInformation"
                             << "Comchek 44, J. Carter";
        QTest::newRow("QuikQ") << "quikq_fuel_cards"
                               << "quikq-transactions.csv"
                               << "QuikqIMAP" << 0 << 1
                               << QStringList { "7083-0500-1005", "7083-0500-1002", "7083-0500-1002" } << 1
                               << 6 << QVariant(qint64(7)) << "invoice"
                               << "0048812"
                               << QVariantMap { { "amount", 389.0 }, { "item", "ULSD" },
                                      { "yourUnitPrice", 3.9 }, { "provider", "QuikqIMAP" } }
                               << "posTicketNumber"
                               << "T-5520";
        QTest::newRow("Pilot Flying J")
            << "pilot_fly_j_fuel_cards"
            << "pilot-flying-j-transactions.xlsx"
            << "PilotFlyJ" << 2 << 0 << QStringList { "7083-0500-1006", "7083-0500-1005", "7083-0500-1005" }
            << 1 << 4 << QVariant(qint64(388)) << "invoice"
            << "0771203"
            << QVariantMap { { "amount", 350.06 }, { "city", "Boise" }, { "unit", "105" },
                   { "provider", "PilotFlyJ" } }
            << "storeNumber"
            << "0388";
    }
    // Follows one file through the whole import: parse request, sorted preview, bulk request,
    // stored record and the provider's original. An empty text from load() means that no error was
    // reported.
    void transactionFilesPreviewNewestFirstAndSaveWhole()
    {
        QFETCH(QString, name);
        QFETCH(QString, file);
        QFETCH(QString, provider);
        QFETCH(int, dateColumn);
        QFETCH(int, cardColumn);
        QFETCH(QStringList, cards);
        QFETCH(int, checkRow);
        QFETCH(int, checkColumn);
        QFETCH(QVariant, checkValue);
        QFETCH(QString, storedField);
        QFETCH(QString, storedValue);
        QFETCH(QVariantMap, stored);
        QFETCH(QString, originalField);
        QFETCH(QString, originalValue);
        const auto model = make(name);
        QCOMPARE(load(*model, fixture(file)), QString());
        QVERIFY(!model->processing());
        const QVariantMap parse = server().requestLog("fuel-card-transactions/parse").last().toMap();
        // The parse request names the provider as a form part, while the bulk request further down
        // carries it in the query.
        QVERIFY2(partsOf(parse).contains("provider=" + provider), qPrintable(partsOf(parse).join(',')));
        QStringList shown;
        for (int row = 0; row < model->tableModel()->rowCount(); ++row) {
            shown.append(cell(*model, row, cardColumn).toString());
            // Neighbouring rows may share a date, so the comparison is >= and not >. The order of
            // equal dates is covered by the comparison of the card list.
            if (row > 0)
                QVERIFY(cell(*model, row - 1, dateColumn).toDateTime()
                    >= cell(*model, row, dateColumn).toDateTime());
        }
        QCOMPARE(shown, cards);
        // The order check alone would pass if no date had been read, since two invalid date-times
        // compare as equal.
        QVERIFY(cell(*model, 0, dateColumn).toDateTime().isValid());
        QCOMPARE(cell(*model, checkRow, checkColumn), checkValue);

        // Every record goes back whole, in the file's order, tagged with the provider.
        QVERIFY(model->rowsToSave().first().toMap().size() > 3);
        const QString outcome = save(*model);
        // All rows but one are stored. For LOVEs the five cards give "4 fuel transactions were
        // imported successfully.", and the remaining row has to show up as the skipped entry.
        QVERIFY2(
            outcome.contains(
                QStringLiteral("%1 fuel transactions were imported successfully.").arg(cards.size() - 1)),
            qPrintable(outcome));
        QVERIFY2(outcome.contains("1 entries were skipped") && outcome.contains("is imported already."),
            qPrintable(outcome));
        const QVariantList bulk = server().requestLog("fuel-card-transactions/bulk");
        QCOMPARE(bulk.size(), 1);
        QCOMPARE(
            QUrlQuery(bulk.first().toMap().value("query").toString()).queryItemValue("provider"), provider);
        // Both sides pass through JSON, so an integer in the model and a double in the log compare
        // as the same number. The order counts as well: rowsToSave() keeps the file's order
        // although the preview is sorted.
        QCOMPARE(QJsonArray::fromVariantList(bulk.first().toMap().value("body").toList()),
            QJsonArray::fromVariantList(model->rowsToSave()));
        const QVariantList found = records("fuel-card-transactions", storedField, storedValue);
        QCOMPARE(found.size(), 1);
        // Compared as text, because the stored value may arrive as another number type: 389.0 and
        // 389 both read "389".
        for (auto it = stored.cbegin(); it != stored.cend(); ++it)
            QCOMPARE(found.first().toMap().value(it.key()).toString(), it.value().toString());
        // The provider's own record of it, as the file had it.
        HttpRequest read;
        QSignalSpy readDone(&read, &HttpRequest::finished);
        // The original transaction is read with a request of its own that asks for the extra data,
        // by the id of the record just found.
        read.get(QStringLiteral("fuel-card-transactions/%1?extraData=true")
                     .arg(found.first().toMap().value("id").toString()));
        QVERIFY(readDone.wait(10000));
        const QVariantMap original = readDone.first()
                                         .first()
                                         .value<HttpResult>()
                                         .document.object()
                                         .value("extraData")
                                         .toObject()
                                         .value("originalTransaction")
                                         .toObject()
                                         .toVariantMap();
        QCOMPARE(original.value("cardNumber"), found.first().toMap().value("cardNumber"));
        QCOMPARE(original.value(originalField).toString(), originalValue);
        // On the truck and driver the company's card is on; a card that names
        // no driver leaves the driver the file names, under that driver's name.
        const QVariantMap purchase = found.first().toMap();
        // With no matching card, value(0) gives an empty map, and the purchase must then have no
        // truck either, as both sides read as empty text.
        const QVariantMap card
            = records("fuel-cards", "cardNumber", purchase.value("cardNumber").toString()).value(0).toMap();
        QCOMPARE(purchase.value("truckId").toString(), card.value("truckId").toString());
        // Three cases: the card names a driver, who must be the purchase's driver; only the
        // purchase has a driver, whose name must match the driver record; or neither has one and
        // nothing is left to compare.
        if (!card.value("driverId").toString().isEmpty()) {
            QCOMPARE(purchase.value("driverId").toString(), card.value("driverId").toString());
        } else if (!purchase.value("driverId").toString().isEmpty()) {
            const QVariantMap driver
                = records("drivers", "id", purchase.value("driverId").toString()).value(0).toMap();
            QCOMPARE(purchase.value("driverName").toString(),
                driver.value("firstName").toString() + " " + driver.value("lastName").toString());
        }
    }

    // Uses an armed parse reply, so the three records are known exactly and the content of the
    // loaded file plays no part. Its extension still matters, since the model turns away other
    // kinds before sending anything.
    void everyChunkCarriesTheProviderAndEveryField()
    {
        const auto model = make("pilot_fly_j_fuel_cards");
        // Fields no column shows go back as they came.
        server().armFault("fuel-card-transactions/parse", 200, 1,
            { { "body",
                QVariantList {
                    QVariantMap { { "cardNumber", "7083-0500-1007" }, { "transactionDate", "2026-10-01" },
                        { "invoiceAmount", 10 }, { "siteCode", "PFJ-1" } },
                    QVariantMap { { "cardNumber", "7083-0500-1007" }, { "transactionDate", "2026-10-02" },
                        { "invoiceAmount", 20 } },
                    QVariantMap { { "cardNumber", "7083-0500-1007" }, { "transactionDate", "2026-10-03" },
                        { "invoiceAmount", 30 }, { "transactionNumber", "9001" } } } } });
        QCOMPARE(load(*model, fixture("pilot-flying-j-transactions.xlsx")), QString());
        // Has to be set before the save. Three records in chunks of two make two bulk requests,
        // the first with two records and the second with one.
        model->setChunkSize(2);
        // The outcome begins with the bare noun when every record was stored; with skipped or
        // refused rows it would be a longer message.
        QVERIFY(save(*model).startsWith("fuel transactions"));
        const QVariantList chunks = server().requestLog("fuel-card-transactions/bulk");
        QCOMPARE(chunks.size(), 2);
        for (const QVariant &chunk : chunks)
            QCOMPARE(QUrlQuery(chunk.toMap().value("query").toString()).queryItemValue("provider"),
                QStringLiteral("PilotFlyJ"));
        const QVariantList first = chunks.first().toMap().value("body").toList();
        QCOMPARE(first.size(), 2);
        // The record dated 2026-10-01 is sent first although the preview, newest first, shows it
        // last, so chunks are cut from the file's order.
        QCOMPARE(first.first().toMap().value("siteCode"), QVariant("PFJ-1"));
        // Every record carries every field of the reply, null where it had none.
        QVERIFY(first.last().toMap().contains("siteCode"));
        // The second chunk holds just the third record, which is the one with a transaction
        // number.
        QCOMPARE(chunks.last().toMap().value("body").toList().first().toMap().value("transactionNumber"),
            QVariant("9001"));
    }

    // Separates what a cell shows from what is sent: numeric columns show 0 and text columns an
    // empty text for a value they cannot read, while the parsed record stays untouched.
    void unreadableValuesShowEmptyAndGoBackAsParsed()
    {
        const auto tcs = make("tcs_fuel_cards");
        QCOMPARE(load(*tcs, fixture("tcs-transactions.csv")), QString());
        // 2 May, a date without a time: no "Fuel Amount", no "Oil Ppg" in the file.
        QCOMPARE(cell(*tcs, 1, 0).toDateTime(), QDateTime(QDate(2026, 5, 2), QTime(0, 0)));
        QCOMPARE(cell(*tcs, 1, 8), QVariant(0.0));
        QCOMPARE(cell(*tcs, 1, 20), QVariant(0.0));
        QCOMPARE(cell(*tcs, 1, 4), QVariant(QString()));
        // The list to send is in the file's order, so index 2 here is not preview row 2. The
        // missing amount remains null in it and is not replaced by the 0.0 of the preview.
        QVERIFY(tcs->rowsToSave().at(2).toMap().value("fuelAmount").isNull());

        const auto quikq = make("quikq_fuel_cards");
        QCOMPARE(load(*quikq, fixture("quikq-transactions.csv")), QString());
        QCOMPARE(cell(*quikq, 0, 6), QVariant(qint64(0))); // "x12"
        // This invoice column is text and keeps its leading zeros.
        QCOMPARE(cell(*quikq, 1, 5), QVariant("0048812"));

        const auto pilot = make("pilot_fly_j_fuel_cards");
        QCOMPARE(load(*pilot, fixture("pilot-flying-j-transactions.xlsx")), QString());
        QCOMPARE(cell(*pilot, 0, 2).toDateTime().date(), QDate(2026, 12, 6));
        QCOMPARE(cell(*pilot, 0, 8), QVariant(qint64(0))); // a driver's name
        QCOMPARE(cell(*pilot, 0, 9), QVariant(qint64(0))); // no odometer
        // Here the invoice column is numeric, so "0771203" shows as 771203. The stored invoice
        // keeps its zeros, as the Pilot Flying J row of the save test expects.
        QCOMPARE(cell(*pilot, 1, 3), QVariant(qint64(771203)));
        QCOMPARE(cell(*pilot, 1, 2).toDateTime().date(), QDate(2026, 12, 5));
    }

    // A broken copy of a provider's file: every row is shown and sent as
    // parsed, none marked; the service stores the good row and the row cut
    // short of its amounts, and its answer names each row it cannot store
    // (a day the calendar lacks, a row holding only a name, an amount that
    // is no number), which the closing message shows by the row of the
    // preview (newest first) that holds it.
    void brokenTransactionFilesKeepEveryRow_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        // The file's rows 2, 3 and 5: the preview's cell that finds the
        // row ({cell, text}) and the service's words after "Record N: ".
        QTest::addColumn<QList<QStringList>>("refusals");
        // Each refusal is found by its own column: an invoice-like number in column 2 where the
        // row has one, and the empty cell in column 0 for the row that holds only a name.
        QTest::newRow("EFS") << "efs_fuel_cards"
                             << "efs-transactions-broken.csv"
                             << QList<QStringList> { { "2", "880302", "The field \"transactionDate\"" },
                                    { "0", "", "A fuel-card transaction needs a card number and a date." },
                                    { "2", "880305", "The field \"amount\"" } };
        QTest::newRow("TCS") << "tcs_fuel_cards"
                             << "tcs-transactions-broken.csv"
                             << QList<QStringList> { { "1", "7083-0500-1003", "The field \"transactionDate\"" },
                                    { "1", "", "A fuel-card transaction needs a card number and a date." },
                                    { "5", "Pilot Gary", "The column \"fuelAmount\"" } };
    }
    // Five rows go out in one request and come back as two stored and three refused. The refusals
    // must not stop the good rows from being stored.
    void brokenTransactionFilesKeepEveryRow()
    {
        QFETCH(QString, name);
        QFETCH(QString, file);
        QFETCH(QList<QStringList>, refusals);
        const auto model = make(name);
        QCOMPARE(load(*model, fixture(file)), QString());
        QCOMPARE(model->tableModel()->rowCount(), 5);
        QCOMPARE(model->rowsToSave().size(), 5);
        // A fresh TableModel gives the colour of an unmarked row, so the check does not depend on
        // a fixed colour.
        for (int row = 0; row < 5; ++row)
            QCOMPARE(model->tableModel()->rowColor(row), TableModel().rowColor(row));
        const QString outcome = save(*model);
        QVERIFY2(outcome.startsWith("error:") && outcome.contains("2 fuel transactions were imported successfully.")
                && outcome.contains("3 unexpected errors:"),
            qPrintable(outcome));
        // Looks up the preview row of each refusal by its cell text and expects the message to use
        // that row's number. The first match ends the search, so the text must not occur in an
        // earlier row of the same column.
        for (const QStringList &refusal : refusals) {
            int shown = -1;
            for (int row = 0; row < model->tableModel()->rowCount() && shown < 0; ++row) {
                if (cell(*model, row, refusal.at(0).toInt()).toString() == refusal.at(1))
                    shown = row;
            }
            QVERIFY2(shown >= 0, qPrintable(refusal.at(1)));
            // Rows count from 0 and records from 1, so a match in preview row 3 expects "Record 4:
            // ".
            const QString line = QStringLiteral("Record %1: %2").arg(shown + 1).arg(refusal.at(2));
            // The closing message is HTML, where the quotes around a field name are written as
            // &quot;, so the expected line is escaped the same way before the search.
            QVERIFY2(outcome.contains(line.toHtmlEscaped()), qPrintable(line + " in " + outcome));
        }
        const QVariantList bulk = server().requestLog("fuel-card-transactions/bulk");
        QCOMPARE(bulk.size(), 1);
        QCOMPARE(bulk.first().toMap().value("body").toList().size(), 5);
    }

    void theFileKindDecidesWhatIsSent_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("path");
        // True where the model accepts the extension and goes on to read the file. Even then no
        // parse request follows here, because that row's file does not exist.
        QTest::addColumn<bool>("sent");
        QTest::newRow("Pilot Flying J .csv")
            << "pilot_fly_j_fuel_cards" << fixture("loves-transactions.csv") << false;
        // The path need not exist: a refused extension ends the load before the file is opened. It
        // also shows that the upper-case ending is treated like the lower-case one.
        QTest::newRow("Pilot Flying J .CSV") << "pilot_fly_j_fuel_cards"
                                             << "/tmp/transactions.CSV" << false;
        QTest::newRow("LOVEs .xlsx") << "loves_fuel_cards" << fixture("pilot-flying-j-transactions.xlsx")
                                     << false;
        QTest::newRow("tolls .xlsx") << "ktag_tolls" << fixture("pilot-flying-j-transactions.xlsx") << false;
        QTest::newRow("money codes .xlsx") << "express_codes" << fixture("carriers.xlsx") << false;
        QTest::newRow("LOVEs .CSV") << "loves_fuel_cards" << fixture("no-such-file.CSV") << true;
    }
    // Tells the two cases apart by the outcome: an accepted kind reaches the opening of the file
    // and reports that it failed, a refused one returns an empty text. An empty outcome of load()
    // therefore does not prove that rows were loaded.
    void theFileKindDecidesWhatIsSent()
    {
        QFETCH(QString, name);
        QFETCH(QString, path);
        QFETCH(bool, sent);
        const auto model = make(name);
        const QString outcome = load(*model, path);
        // A file taken is read (here: one that is not there); any other ends the load at once.
        QCOMPARE(outcome, sent ? QStringLiteral("Unable to open file!") : QString());
        QCOMPARE(model->tableModel()->rowCount(), 0);
        QCOMPARE(model->processing(), false);
        // The pattern covers the parse paths of fuel cards, tolls and money codes alike.
        QCOMPARE(server().requestLog("*/parse").size(), 0);
    }

    void repliesWithoutRowsOrWithAnErrorSayWhy_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("parse");
        QTest::newRow("LOVEs") << "loves_fuel_cards"
                               << "loves-transactions.csv"
                               << "fuel-card-transactions/parse";
        QTest::newRow("tolls") << "prepass_tolls"
                               << "prepass-tolls.csv"
                               << "tolls/parse";
        QTest::newRow("money codes") << "express_codes"
                                     << "money-codes.csv"
                                     << "express-codes/parse";
    }
    // Loads the same model three times with different armed replies, so it also shows that a
    // failed load leaves the model ready for the next one. Each reply is armed directly before the
    // load that uses it.
    void repliesWithoutRowsOrWithAnErrorSayWhy()
    {
        QFETCH(QString, name);
        QFETCH(QString, file);
        QFETCH(QString, parse);
        // The noun in the message depends on the kind of import; names that are neither money
        // codes nor tolls fall through to the fuel-card text.
        const QString noRows = name == "express_codes" ? "We couldn't find any Money Codes to import"
            : name.endsWith("_tolls")                  ? "We couldn't find any Toll to import"
                                      : "We couldn't find any Fuel Card Transaction to import";
        const auto model = make(name);
        server().armFault(parse, 200, 1, { { "body", QVariantList() } });
        QCOMPARE(load(*model, fixture(file)), noRows);
        QVERIFY(!model->processing());
        // For an error status the message in the reply's body is passed on as the outcome, word
        // for word.
        server().armFault(
            parse, 422, 1, { { "body", QVariantMap { { "message", "The file is damaged." } } } });
        QCOMPARE(load(*model, fixture(file)), QStringLiteral("The file is damaged."));
        QCOMPARE(model->tableModel()->rowCount(), 0);
        QVERIFY(!model->processing());
        // Records without fields pass the check; the preview stays empty.
        server().armFault(parse, 200, 1, { { "body", QVariantList { QVariantMap(), QVariantMap() } } });
        QCOMPARE(load(*model, fixture(file)), QString());
        QCOMPARE(model->tableModel()->rowCount(), 0);
        QVERIFY(model->rowsToSave().isEmpty());
    }

    void tollFilesKeepTheirAgencyAndSkipARepeatedToll_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("provider");
        QTest::addColumn<QStringList>("plazas"); // in the preview's order
        QTest::addColumn<QString>("agency");     // of the first row; empty: no such column
        QTest::newRow("E-ZPass") << "ezpass_tolls"
                                 << "ezpass-tolls.csv"
                                 << "EZPass"
                                 << QStringList { "Newark Bay Extension", "Goethals Bridge",
                                        "Delaware Memorial Bridge, NJ", "Delaware Memorial Bridge, NJ" }
                                 << "";
        QTest::newRow("I-PASS") << "ipass_tolls"
                                << "ipass-tolls.csv"
                                << "IPass"
                                << QStringList { "Elgin Plaza 9", "Belvidere, Plaza 3", "Elgin Plaza 9" }
                                << "Illinois Tollway";
        QTest::newRow("Ktag") << "ktag_tolls"
                              << "ktag-tolls.csv"
                              << "Ktag" << QStringList { "Emporia", "Wichita, East", "Emporia" } << "";
        QTest::newRow("PrePass") << "prepass_tolls"
                                 << "prepass-tolls.csv"
                                 << "PrePass"
                                 << QStringList { "Westpoint", "Gary Toll Plaza", "Gary Toll Plaza" } << "";
    }
    // The toll counterpart of the fuel-card save test. Plaza, transponder and agency are columns
    // 3, 2 and 5 in the toll models used here.
    void tollFilesKeepTheirAgencyAndSkipARepeatedToll()
    {
        QFETCH(QString, name);
        QFETCH(QString, file);
        QFETCH(QString, provider);
        QFETCH(QStringList, plazas);
        QFETCH(QString, agency);
        const auto model = make(name);
        QCOMPARE(load(*model, fixture(file)), QString());
        QVERIFY(partsOf(server().requestLog("tolls/parse").last().toMap()).contains("provider=" + provider));
        QStringList shown;
        for (int row = 0; row < model->tableModel()->rowCount(); ++row)
            shown.append(cell(*model, row, 3).toString());
        QCOMPARE(shown, plazas);
        // An empty agency skips the comparison, which leaves it to the I-PASS row alone.
        if (!agency.isEmpty())
            QCOMPARE(cell(*model, 0, 5).toString(), agency);
        const QString outcome = save(*model);
        // One row of each file repeats another toll: E-ZPass lists four plazas, so three are
        // stored and one is skipped.
        QVERIFY2(
            outcome.contains(
                QStringLiteral("%1 toll transactions were imported successfully.").arg(plazas.size() - 1)),
            qPrintable(outcome));
        QVERIFY2(outcome.contains("1 entries were skipped") && outcome.contains("is imported already."),
            qPrintable(outcome));
        const QVariantMap bulk = server().requestLog("tolls/bulk").last().toMap();
        // On the truck or driver the transponder is on.
        const QString transponder = cell(*model, 0, 2).toString();
        const QVariantMap tag = records("transponders", "transponderNumber", transponder).value(0).toMap();
        QVariantMap toll;
        // A transponder can have several tolls, so the plaza of the first preview row picks the
        // one to check. With several matches the last one is kept.
        for (const QVariant &stored : records("tolls", "transponder", transponder))
            if (stored.toMap().value("plaza") == plazas.first())
                toll = stored.toMap();
        QVERIFY(!toll.isEmpty());
        // Both holders are compared, also the one that is not set: a transponder on a truck
        // without a driver must give a toll without a driver.
        for (const char *holder : { "truckId", "driverId" })
            QCOMPARE(toll.value(holder).toString(), tag.value(holder).toString());
        // Unlike fuel-card transactions, tolls are saved without a provider in the query.
        QCOMPARE(bulk.value("query").toString(), QString());
        QCOMPARE(QJsonArray::fromVariantList(bulk.value("body").toList()),
            QJsonArray::fromVariantList(model->rowsToSave()));
    }

    void ezpassShowsWhatItsFileSays()
    {
        const auto model = make("ezpass_tolls");
        QCOMPARE(load(*model, fixture("ezpass-tolls.csv")), QString());
        // Goethals Bridge: posted 3 March, made 2 March (no time), no amount.
        QCOMPARE(cell(*model, 1, 0).toDateTime(), QDateTime(QDate(2026, 3, 3), QTime(0, 0)));
        // The posting date and the toll's own date are separate columns. A date without a time
        // reads as midnight, while the next row shows that a time in the file is kept.
        QCOMPARE(cell(*model, 1, 1).toDateTime(), QDateTime(QDate(2026, 3, 2), QTime(0, 0)));
        QCOMPARE(cell(*model, 1, 4), QVariant(0.0));
        QCOMPARE(cell(*model, 2, 1).toDateTime(), QDateTime(QDate(2026, 2, 27), QTime(7, 42)));
        QCOMPARE(cell(*model, 2, 2), QVariant("EZ-000120"));
    }

    void theServiceReadsOnlyTheProvidersItKnows_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("provider");
        QTest::addColumn<int>("status");
        QTest::newRow("Bestpass") << "tolls/parse"
                                  << "Bestpass" << 400;
        QTest::newRow("Expresstoll") << "tolls/parse"
                                     << "Expresstoll" << 400;
        QTest::newRow("no toll provider") << "tolls/parse"
                                          << "" << 400;
        QTest::newRow("Relay") << "fuel-card-transactions/parse"
                               << "Relay" << 400;
        QTest::newRow("Ktag") << "tolls/parse"
                              << "Ktag" << 200;
    }
    // Talks to the service directly, without a model. The same Ktag file is sent each time, so the
    // status depends on the provider name and not on the content.
    void theServiceReadsOnlyTheProvidersItKnows()
    {
        QFETCH(QString, path);
        QFETCH(QString, provider);
        QFETCH(int, status);
        HttpRequest request;
        QSignalSpy finished(&request, &HttpRequest::finished);
        QFile file(fixture("ktag-tolls.csv"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        HttpParams params;
        // For the row without a provider the parameter is left out altogether and not sent empty.
        if (!provider.isEmpty())
            params.insert("provider", provider);
        request.multipart(path, { { "ktag-tolls.csv", file.readAll() } }, params, true, "file");
        QVERIFY(finished.wait(10000));
        QCOMPARE(server().requestLog(path).last().toMap().value("status").toInt(), status);
    }

    // Money codes have no default sort, so the first preview row is also the first record to send.
    // Four codes are loaded and three stored, as the first one is in the service already.
    void moneyCodesKeepTheFilesOrderAndNameTheirRecords()
    {
        const auto model = make("express_codes");
        QCOMPARE(load(*model, fixture("money-codes.csv")), QString());
        QStringList refs;
        for (int row = 0; row < model->tableModel()->rowCount(); ++row)
            refs.append(cell(*model, row, 0).toString());
        QCOMPARE(refs, (QStringList { "10245", "10246", "10247", "10248" }));
        QCOMPARE(cell(*model, 0, 3), QVariant(2.5));
        // The cell holds the number 2.5; the two decimals come from the column's formatting, and
        // the record to send keeps the plain number too.
        QCOMPARE(model->tableModel()->formatData(3, cell(*model, 0, 3)).toString(), QStringLiteral("2.50"));
        QCOMPARE(cell(*model, 0, 2), QVariant(QDate(2026, 12, 1)));
        QCOMPARE(cell(*model, 1, 2), QVariant(QDate(2026, 12, 2)));
        QCOMPARE(cell(*model, 1, 8), QVariant(true));
        QCOMPARE(cell(*model, 2, 8), QVariant(false)); // no "Voided"
        QCOMPARE(cell(*model, 2, 3), QVariant(0.0));
        QCOMPARE(cell(*model, 0, 7), QVariant(88120345));
        QCOMPARE(model->rowsToSave().first().toMap().value("fee"), QVariant(2.5));
        const QString outcome = save(*model);
        QVERIFY2(outcome.contains("3 money codes were imported successfully.")
                && outcome.contains("The money code 88120345 is imported already."),
            qPrintable(outcome));
        const QVariantList voided = records("express-codes", "code", "88120346");
        QCOMPARE(voided.size(), 1);
        // Issued to Aisha Khan: her code.
        QCOMPARE(voided.first().toMap().value("driverId").toString(),
            records("drivers", "lastName", "Khan").value(0).toMap().value("id").toString());
        QCOMPARE(voided.first().toMap().value("void"), QVariant(true));
        QCOMPARE(voided.first().toMap().value("originalAmount").toDouble(), 80.0);
    }

    // The codes 77001 and 77002 must not be in the service before this test, or the outcome would
    // report skipped entries instead of the noun alone. Only three columns are given, which shows
    // that the others may be missing.
    void aCleanSaveNamesTheRecords()
    {
        // A file whose codes are all new ends with success and the noun.
        QTemporaryDir folder;
        QFile file(folder.filePath("codes.csv"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Ref #,Code,Original Amount\n501,77001,20\n502,77002,30\n");
        // Closing writes out the buffered text; the model opens the file by its name and could
        // otherwise find it empty.
        file.close();
        const auto model = make("express_codes");
        QCOMPARE(load(*model, file.fileName()), QString());
        QCOMPARE(save(*model), QStringLiteral("money codes"));
    }

    void theTemplatesAreTheProvidersLayouts_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::newRow("LOVEs") << "fuel-card-transactions/parse-template?provider=LOVEs" << 200;
        QTest::newRow("I-PASS") << "tolls/parse-template?provider=IPass" << 200;
        QTest::newRow("money codes") << "express-codes/parse-template" << 200;
        QTest::newRow("no provider") << "tolls/parse-template" << 400;
        QTest::newRow("Bestpass") << "tolls/parse-template?provider=Bestpass" << 400;
    }
    // Downloads a template and, where the service offers one, sends the same bytes back to the
    // matching parse path with the same provider.
    void theTemplatesAreTheProvidersLayouts()
    {
        QFETCH(QString, path);
        QFETCH(int, status);
        HttpRequest request;
        QSignalSpy finished(&request, &HttpRequest::finished);
        request.get(path);
        QVERIFY(finished.wait(10000));
        const auto result = finished.first().first().value<HttpResult>();
        // The log is searched by path without the query, so everything from the question mark on
        // is cut off.
        QCOMPARE(server().requestLog(path.section('?', 0, 0)).last().toMap().value("status").toInt(), status);
        // A refused request has no file to check further.
        if (status != 200)
            return;
        // "PK" opens a ZIP archive, the container that .xlsx workbooks use.
        QVERIFY(result.file.content.startsWith("PK"));
        // A filled template parses back.
        const QString kind = path.section('/', 0, 0);
        // For "tolls/parse-template?provider=IPass" the kind is "tolls" and the provider "IPass".
        // The money-code path has no query, so its provider is empty and no parameter is sent.
        const QString provider = QUrlQuery(path.section('?', 1)).queryItemValue("provider");
        HttpRequest parse;
        QSignalSpy parsed(&parse, &HttpRequest::finished);
        HttpParams params;
        if (!provider.isEmpty())
            params.insert("provider", provider);
        parse.multipart(
            kind + "/parse", { { result.file.fileName, result.file.content } }, params, true, "file");
        QVERIFY(parsed.wait(10000));
        const auto rows = parsed.first().first().value<HttpResult>();
        QVERIFY2(rows.isSuccess(), qPrintable(rows.errorText));
        // A template carries one sample row below its headings, and that row has to come back as
        // one record.
        QCOMPARE(rows.document.array().size(), 1);
    }
};

// The test class is declared in this .cpp file, so its generated meta-object code has to be
// included after it; without that include the slots could not be found and the program would not
// link.
QTEST_MAIN(TestProviderImports)
#include "tst_providerimports.moc"
