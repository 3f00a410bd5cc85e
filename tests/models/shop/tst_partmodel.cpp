/*
 * Loads, edits and saves PartModel records against the local service, and checks both what the
 * model shows and which requests the service logged. Loading id "0" gives a new part, while the
 * ids of the demo parts are looked up by name before the tests run. The load and save helpers
 * return true once the service has answered, even with a refusal, so the outcome is read from the
 * ok flag, errorText and qbEnabled. Where bodies or requests are counted, the log is cleared after
 * the load and just before the step under test.
 */
#include "common/EditRecordTestCase.h"
#include "models/shop/PartModel.h"
#include "models/tables/TableModel.h"
#include "tools/converters/DateHelper.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

// A part of the shop's catalogue against the local service: the save body,
// the cross references with the ids that send nothing, the barcode from the
// service's clock and when a label can be printed. Demo parts named: Air
// Filter (linked with Oil Filter) and Brake Chamber.
class TestPartModel : public EditRecordTestCase
{
    Q_OBJECT

    QString air;
    QString oil;
    QString brake;

    // Selects the table of linked parts and waits for it. The tests call it after load and before
    // they first read crossRefParts.
    static bool selectLinks(PartModel &model)
    {
        return selectAndWait(*model.crossReferencePartModel());
    }
    static void fill(PartModel &model, const QString &warranty)
    {
        model.setName(QStringLiteral("Wiper Blade"));
        model.setMake(QStringLiteral("Trico"));
        // The current milliseconds go into the part number and the barcode so that the data rows
        // of saveBody do not store the same ones twice.
        model.setPartNumber(QStringLiteral("WB-%1").arg(QDateTime::currentMSecsSinceEpoch()));
        model.setBarcode(QStringLiteral("B-%1").arg(QDateTime::currentMSecsSinceEpoch()));
        model.setCategory(QStringLiteral("8.9.1."));
        model.setWarranty(warranty);
    }

private Q_SLOTS:
    void initTestCase()
    {
        EditRecordTestCase::initTestCase();
        air = idByName("parts", "Air Filter");
        oil = idByName("parts", "Oil Filter");
        brake = idByName("parts", "Brake Chamber");
        // An empty id means the demo part was not found. Failing here makes Qt Test skip the test
        // functions, which would otherwise ask for parts without an id.
        QVERIFY(!air.isEmpty() && !oil.isEmpty() && !brake.isEmpty());
    }

    // The warranty is text in the model and a number in the body. The whole text has to be a
    // number: "12x" is sent as 0, not as the 12 it starts with.
    void saveBody_data()
    {
        QTest::addColumn<QString>("warranty");
        QTest::addColumn<int>("sent");
        QTest::newRow("a number") << "12" << 12;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("no number") << "12x" << 0;
    }
    void saveBody()
    {
        QFETCH(QString, warranty);
        QFETCH(int, sent);
        PartModel model;
        QVERIFY(load(model, QStringLiteral("0")));
        fill(model, warranty);
        server().clearRequestLog();
        bool ok = false;
        QVERIFY(save(model, &ok));
        QVERIFY2(ok, qPrintable(model.errorText()));
        const QVariantList bodies = saves("parts");
        QCOMPARE(bodies.size(), 1);
        const QVariantMap body = bodies.first().toMap();
        QCOMPARE(body.value("warranty").toInt(), sent);
        // toInt above would also accept the text "12", so the type is checked to prove that a
        // number was sent.
        QCOMPARE(body.value("warranty").typeId(), QMetaType::LongLong);
        QVERIFY(!body.contains("quantity"));
        QCOMPARE(body.value("category").toString(), "8.9.1.");
        QVERIFY(!model.isNew());
        // As stored, and read back.
        PartModel again;
        QVERIFY(load(again, model.itemId()));
        QCOMPARE(again.errorText(), QString());
        // The model shows what was stored, so a warranty typed as "12x" or left empty reads "0"
        // after the reload.
        QCOMPARE(again.warranty(), QString::number(sent));
        QCOMPARE(again.category(), "8.9.1.");
    }

    // The QuickBooks actions are offered for a part that loaded or saved,
    // never before, after a failed load or after a failed save.
    void quickBooksActionsFollowTheRecord()
    {
        PartModel model;
        QCOMPARE(model.qbEnabled(), 0);
        // Armed for a single GET, so this load fails and the next one of the same part succeeds.
        server().armFault(QStringLiteral("parts/%1").arg(air), 500, 1, { { "method", "GET" } });
        QVERIFY(load(model, air));
        QVERIFY(!model.errorText().isEmpty());
        QCOMPARE(model.qbEnabled(), 0);
        QVERIFY(load(model, air));
        QCOMPARE(model.qbEnabled(), int(EditModel::QBAll));
        // Only the PUT fails, and only once. The failed save takes the actions away although the
        // part had loaded, and the repeated save brings them back.
        server().armFault(QStringLiteral("parts/%1").arg(air), 500, 1, { { "method", "PUT" } });
        // Starts as true so that the check for false proves that the save has written it.
        bool ok = true;
        QVERIFY(save(model, &ok));
        QVERIFY(!ok);
        QCOMPARE(model.qbEnabled(), 0);
        QVERIFY(save(model, &ok));
        QVERIFY(ok);
        QCOMPARE(model.qbEnabled(), int(EditModel::QBAll));
    }

    void crossReferences()
    {
        PartModel model;
        QVERIFY(load(model, air));
        QCOMPARE(model.errorText(), QString());
        QCOMPARE(model.name(), "Air Filter");
        QVERIFY(selectLinks(model));
        // The list starts with the part itself, followed by the parts linked with it.
        QCOMPARE(model.crossRefParts(), (QStringList { air, oil }));

        QSignalSpy changed(&model, &EditModel::listDataChanged);
        model.addCrossReferencePart(brake);
        QVERIFY(changed.wait(10000));
        // Polled after the signal, so the test does not depend on whether the list is refreshed
        // before or after it.
        QTRY_COMPARE_WITH_TIMEOUT(model.crossRefParts().size(), 3, 10000);
        QVERIFY(model.crossRefParts().contains(brake));
        // The link shows on the other part too.
        PartModel other;
        QVERIFY(load(other, brake));
        QVERIFY(selectLinks(other));
        QCOMPARE(other.crossRefParts(), (QStringList { brake, air }));

        QSignalSpy errors(&model, &EditModel::error);
        model.addCrossReferencePart(brake);
        QVERIFY(errors.wait(10000)); // linked already
        // Besides testing the removal this puts the demo link back as it was, Air Filter with Oil
        // Filter only, for the slots that follow.
        model.deleteCrossReferencePart(brake);
        // wait needs a new emission, so the signal of the earlier add cannot satisfy it.
        QVERIFY(changed.wait(10000));
        QTRY_COMPARE_WITH_TIMEOUT(model.crossRefParts(), (QStringList { air, oil }), 10000);
    }

    void idsThatSendNothing_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("empty") << "";
        QTest::newRow("no number") << "oil";
        QTest::newRow("zero") << "0";
        // 4294967296 is 2 to the power of 32, one more than an unsigned 32-bit number can hold;
        // cut to 32 bits it would turn into 0.
        QTest::newRow("past 32 bits") << "4294967296";
        QTest::newRow("the part itself") << "<own>";
    }
    void idsThatSendNothing()
    {
        QFETCH(QString, id);
        PartModel model;
        QVERIFY(load(model, air));
        server().clearRequestLog();
        // The data row holds a marker for the loaded part's own id, which is put in here.
        const QString sent = id == "<own>" ? air : id;
        model.addCrossReferencePart(sent);
        model.deleteCrossReferencePart(sent);
        QCOMPARE(server().requestCount("parts/*/cross-reference-parts*"), 0);
        // A new part has no id to link from.
        PartModel fresh;
        QVERIFY(load(fresh, QStringLiteral("0")));
        fresh.addCrossReferencePart(brake);
        QCOMPARE(server().requestCount("parts/*/cross-reference-parts*"), 0);
    }

    void barcodeFromTheServiceClock()
    {
        PartModel model;
        QSignalSpy changed(&model, &EditModel::dataChanged);
        // Taken before and after the call, the two server times bracket the stamp, so a second
        // that ticks over in between does no harm.
        const QDateTime before = DateHelper::currentServerDateTime();
        model.generateBarcode();
        QCOMPARE(changed.count(), 1);
        QVERIFY(QRegularExpression(QStringLiteral("^U-\\d{14}$")).match(model.barcode()).hasMatch());
        const QString after = DateHelper::currentServerDateTime().toString(QStringLiteral("yyyyMMddHHmmss"));
        // Cuts off "U-" and leaves the 14 digits. With a fixed width and the year first, comparing
        // them as text is comparing them in time, for example "20260302080000" before
        // "20260302080001".
        const QString stamp = model.barcode().mid(2);
        QVERIFY2(before.toString(QStringLiteral("yyyyMMddHHmmss")) <= stamp && stamp <= after, qPrintable(stamp));
        QVERIFY(!model.printBarcodeEnabled()); // Generate alone recomputes nothing
    }

    void printFollowsTheThreeFields_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("partNumber");
        QTest::addColumn<QString>("barcode");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("all three") << "Fuse" << "F-1" << "B-1" << true;
        QTest::newRow("no name") << "" << "F-1" << "B-1" << false;
        QTest::newRow("no part number") << "Fuse" << "" << "B-1" << false;
        QTest::newRow("no barcode") << "Fuse" << "F-1" << "" << false;
    }
    void printFollowsTheThreeFields()
    {
        QFETCH(QString, name);
        QFETCH(QString, partNumber);
        QFETCH(QString, barcode);
        QFETCH(bool, enabled);
        PartModel model;
        QVERIFY(!model.printVisible()); // no label printer set up here
        // Brings the model to the enabled state first, so that each data row starts from true.
        model.setName(QStringLiteral("Fuse"));
        model.setPartNumber(QStringLiteral("F-1"));
        model.setBarcode(QStringLiteral("B-1"));
        model.enablePrint();
        QVERIFY(model.printBarcodeEnabled());
        // Made after the first enablePrint, so it counts only what follows. With all three fields
        // set the value stays true and no signal comes; with one empty it drops to false and gives
        // exactly one.
        QSignalSpy changes(&model, &PartModel::printBarcodeEnabledChanged);
        model.setName(name);
        model.setPartNumber(partNumber);
        model.setBarcode(barcode);
        model.enablePrint();
        QCOMPARE(model.printBarcodeEnabled(), enabled);
        QCOMPARE(changes.count(), enabled ? 0 : 1);
        model.print(); // prints nothing without a printer
    }

    void anUnknownPartIsNotFound()
    {
        PartModel model;
        // The load itself completes; that the part does not exist shows only in the error text.
        QVERIFY(load(model, QStringLiteral("987654")));
        QVERIFY(!model.errorText().isEmpty());
    }
};

QTEST_MAIN(TestPartModel)
#include "tst_partmodel.moc"
