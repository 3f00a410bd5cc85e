/*
 * Checks how TransitionOrderModel reads a line from a reply's map and how it keeps the lines of a
 * new order in memory. The reading is table-driven: a map goes through the static lineFrom and is
 * compared with six texts and a quantity. The new order is one long scenario on a single model,
 * where each step works on the rows the step before has left, so its steps cannot be moved freely.
 * Refusals are read from the error signal.
 */
#include "models/shop/TransitionOrderModel.h"
#include "models/tables/TableModel.h"

#include <QSignalSpy>
#include <QTest>

// The part lines of a transition order as replies give them, and the new
// order's own lines: refusals, merging and the row order of the table.
class TransitionOrderLinesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lineFromAReply_data()
    {
        QTest::addColumn<QVariantMap>("values");
        QTest::addColumn<QStringList>("expected"); // id, partId, name, make, partNumber, serialNumber
        QTest::addColumn<double>("quantity");
        // Numeric ids come out as text, and the part's fields are taken from the nested map.
        QTest::newRow("nested part") << QVariantMap { { "id", 4 }, { "partId", 7 }, { "quantity", 2.5 },
            { "serialNumber", "" },
            { "part",
                QVariantMap {
                    { "name", "Air Filter" }, { "make", "Fleetguard" }, { "partNumber", "AF-1" } } } }
                                     << QStringList { "4", "7", "Air Filter", "Fleetguard", "AF-1", "" }
                                     << 2.5;
        // Flat keys such as "part.name" must give the same line as a nested part map.
        QTest::newRow("dotted keys") << QVariantMap { { "id", "5" }, { "partId", "8" }, { "quantity", 1 },
            { "serialNumber", "S-1" }, { "part.name", "Alternator" }, { "part.make", "Delco" },
            { "part.partNumber", "ALT" } }
                                     << QStringList { "5", "8", "Alternator", "Delco", "ALT", "S-1" } << 1.0;
        // A null and a missing key (make and partNumber here) both read as empty text, and a null
        // quantity as 0.
        QTest::newRow("nulls") << QVariantMap { { "id", 6 }, { "partId", 9 }, { "quantity", QVariant() },
            { "serialNumber", QVariant() }, { "part", QVariantMap { { "name", QVariant() } } } }
                               << QStringList { "6", "9", "", "", "", "" } << 0.0;
    }
    void lineFromAReply()
    {
        QFETCH(QVariantMap, values);
        QFETCH(QStringList, expected);
        QFETCH(double, quantity);
        const TransitionOrderModel::Line line = TransitionOrderModel::lineFrom(values);
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(
            (QStringList { line.id, line.partId, line.name, line.make, line.partNumber, line.serialNumber }),
            expected);
        QCOMPARE(line.quantity, quantity);
    }

    // A new order: lines stay in the model in name order, a part without
    // serial number is counted up, the last line stays, rows outside do nothing.
    void newOrderLines()
    {
        TransitionOrderModel model;
        // Listens from the start, so the single error counted at the end also proves that the
        // earlier bad ids and rows were silent.
        QSignalSpy errors(&model, &EditModel::error);
        model.addPart(QStringLiteral("0"), QString(), QStringLiteral("Nothing"));
        model.addPart(QStringLiteral("x"), QString(), QStringLiteral("Nothing"));
        QCOMPARE(model.lines().size(), 0);
        model.addPart(QStringLiteral("2"), QString(), QStringLiteral("Oil Filter"));
        model.addPart(QStringLiteral("1"), QString(), QStringLiteral("Air Filter"));
        model.addPart(QStringLiteral("2"), QString(), QStringLiteral("Oil Filter"));
        QCOMPARE(model.partsModel()->count(), 2);
        QCOMPARE(
            model.partsModel()->cellData(0, QStringLiteral("name")).toString(), QStringLiteral("Air Filter"));
        // Oil Filter was added first but sorts to row 1, and its two additions make 1 + 1 = 2.
        QCOMPARE(model.partQuantity(1), 2.0);
        QCOMPARE(model.partId(1), 2u);
        QCOMPARE(model.partId(5), 0u);
        QCOMPARE(model.partQuantity(-1), 0.0);
        model.setPartQuantity(0, 4.5);
        QCOMPARE(model.partQuantity(0), 4.5);
        // The new name moves the line from row 0 to row 1, so Oil Filter is now row 0 and is what
        // deletePart(0) removes below.
        model.updateParts(0, QStringLiteral("Zinc Anode"), QStringLiteral("Mk"), QStringLiteral("ZA"));
        QCOMPARE(
            model.partsModel()->cellData(1, QStringLiteral("name")).toString(), QStringLiteral("Zinc Anode"));
        model.deletePart(7);
        QCOMPARE(model.lines().size(), 2);
        model.deletePart(0);
        QCOMPARE(model.lines().size(), 1);
        model.deletePart(0);
        QCOMPARE(model.lines().size(), 1);
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.at(0).at(0).toString(),
            QStringLiteral("Cannot remove last part! At least one part required!"));
        // Another source warehouse empties a new order.
        model.setWarehouseFromId(QStringLiteral("3"));
        // The rule about the last part holds for deletePart only; a warehouse change removes that
        // line too.
        QCOMPARE(model.lines().size(), 0);
        QCOMPARE(model.partsModel()->count(), 0);
    }
};

QTEST_MAIN(TransitionOrderLinesTest)
#include "tst_transitionorderlines.moc"
