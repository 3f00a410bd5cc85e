#include "common/SessionTestCase.h"
#include "models/orders/BidsHttpTableModel.h"
#include "models/tables/ColumnsModel.h"

#include <QSignalSpy>
#include <QTest>

// The bids table of the order page: which bid may still be approved or
// rejected, read from the status every row carries.
class TestBidsTable : public SessionTestCase
{
    Q_OBJECT

private Q_SLOTS:
    void approveAndRejectRules()
    {
        const QStringList statuses { "Unapproved", "Approved", "Rejected", "Pending", "" };
        const QString order
            = storeAsService("orders", { QVariantMap { { "orderNumber", "BD-1" } } }).value(0);
        QVariantList bids;
        for (int i = 0; i < statuses.size(); ++i)
            bids.append(QVariantMap { { "status", statuses.at(i) }, { "price", 1000 + i },
                { "date", QStringLiteral("2026-03-0%1T08:00:00Z").arg(i + 1) } });
        // Bids in every state their approve and reject actions leave them in.
        QCOMPARE(storeAsService(QStringLiteral("orders/%1/bids").arg(order), bids).size(), statuses.size());

        BidsHttpTableModel table;
        QCOMPARE(table.limitCount(), 25);
        QCOMPARE(table.sortColumnName(), "date");
        QCOMPARE(table.sortOrder(), Qt::DescendingOrder);
        QCOMPARE(table.columns()->listActiveColumns(),
            QStringList({ "id", "date", "userName", "price", "status", "carrierName", "comments" }));
        table.setPath(QStringLiteral("orders/%1/bids").arg(order));
        QSignalSpy loaded(&table, &HttpTableModel::rowsLoaded);
        table.select();
        QVERIFY(loaded.wait(10000));
        QCOMPARE(table.rowCount(), statuses.size());

        // Newest first: the rows come in the reverse order of the statuses.
        const QList<QPair<bool, bool>> rules { { true, true }, { true, true }, { true, false },
            { false, true }, { true, true } };
        for (int row = 0; row < table.rowCount(); ++row) {
            const int bid = int(statuses.size()) - 1 - row;
            QCOMPARE(table.extraData(row, 0).toString(), statuses.at(bid));
            QCOMPARE(table.isApproveEnabled(row), rules.at(row).first);
            QCOMPARE(table.isRejectEnabled(row), rules.at(row).second);
        }
        for (int row : { -1, int(statuses.size()) }) {
            QVERIFY(!table.isApproveEnabled(row));
            QVERIFY(!table.isRejectEnabled(row));
        }
    }
};

QTEST_MAIN(TestBidsTable)
#include "tst_bidstable.moc"
