/*
 * Checks how HttpRecordPath::value() resolves a dotted path in a QVariantMap. Each row of
 * value_data() gives a map, a path and the expected QVariant, and QTest runs value() once per row,
 * so a new shape of record needs only a new row. A path that leads nowhere is expected to give an
 * invalid QVariant.
 */
#include "tools/http/HttpRecordPath.h"

#include <QTest>

// A dotted path finds its value however much of the record the reply
// flattened: held flat under the whole name, nested in objects, or under a
// flattened object ("driver.extraData" holding "hasOwner").
class TestHttpRecordPath : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void value_data()
    {
        QTest::addColumn<QVariantMap>("row");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QVariant>("expected");
        const QVariantMap owner { { QStringLiteral("hasOwner"), true } };
        QTest::newRow("flat") << QVariantMap { { QStringLiteral("order.invoiceNumber"),
            QStringLiteral("INV-7") } }
                              << QStringLiteral("order.invoiceNumber") << QVariant(QStringLiteral("INV-7"));
        QTest::newRow("nested") << QVariantMap { { QStringLiteral("driver"),
            QVariantMap { { QStringLiteral("extraData"), owner } } } }
                                << QStringLiteral("driver.extraData.hasOwner") << QVariant(true);
        QTest::newRow("under a flattened object")
            << QVariantMap { { QStringLiteral("driver.extraData"), owner } }
            << QStringLiteral("driver.extraData.hasOwner") << QVariant(true);
        // The flattened prefix matches here and only the last step, "payTo", is absent, so a
        // partial match must not return the inner map.
        QTest::newRow("missing") << QVariantMap { { QStringLiteral("driver.extraData"), owner } }
                                 << QStringLiteral("driver.extraData.payTo") << QVariant();
        // "driver" is found but holds a string, so there is nothing to descend into; the result
        // must be invalid, not "Aisha".
        QTest::newRow("a text is no object")
            << QVariantMap { { QStringLiteral("driver"), QStringLiteral("Aisha") } }
            << QStringLiteral("driver.extraData.hasOwner") << QVariant();
    }
    void value()
    {
        QFETCH(QVariantMap, row);
        QFETCH(QString, path);
        QFETCH(QVariant, expected);
        QCOMPARE(HttpRecordPath::value(row, path), expected);
    }
};

QTEST_GUILESS_MAIN(TestHttpRecordPath)
#include "tst_httprecordpath.moc"
