/*
 * Runs the invoicing company list model against a local service. Each test builds a model, which
 * starts loading by itself, waits for its single reset in loaded() and compares the rows flattened
 * to strings. initTestCase() starts the one session the tests share, adds the own company and sets
 * its id, so it must succeed before ownCompanyFirst() can find that id in the first row.
 * lastQuery() then tells from the service's request log which query the load sent.
 */
#include "common/SessionFixture.h"
#include "models/lists/InvoicingCompanyListModel.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/http/support/HttpTestSupport.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

#include <memory>

// The invoicing companies of the demo company Northwind, as the service
// lists them: Northwind Brokerage, Northwind Freight Lines (its own, with
// the IFTA report), NW Dedicated (IFTA report).
class TestInvoicingCompanyListModel : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SessionFixture> session;
    QString ownId;

    // Waits for the one reset of a new list; its rows as "text|value|extraData".
    static QStringList loaded(InvoicingCompanyListModel &model)
    {
        // The spy attaches after the model is built, so the reset has to come from the event loop;
        // one emitted inside the constructor would be missed and end as "no reset" after ten
        // seconds.
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        if (!reset.wait(10000))
            return { QStringLiteral("no reset") };
        QStringList rows;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex index = model.index(row);
            rows.append(index.data(ComboBoxListModel::TextRole).toString() + "|"
                + index.data(ComboBoxListModel::ValueRole).toString() + "|"
                + index.data(ComboBoxListModel::ExtraDataRole).toString());
        }
        // A second reset adds a row such as "resets: 2", which breaks a comparison of the whole
        // list.
        if (reset.count() != 1)
            rows.append(QStringLiteral("resets: %1").arg(reset.count()));
        return rows;
    }

    QString lastQuery()
    {
        const QVariantList requests
            = session->server().takeRequestLog(QStringLiteral("companies/invoicing-list"));
        // "none" keeps a missing request apart from one sent without a query, which gives an empty
        // string.
        return requests.isEmpty() ? QStringLiteral("none")
                                  : requests.last().toMap().value("query").toString();
    }

private Q_SLOTS:
    void initTestCase()
    {
        session = std::make_unique<SessionFixture>();
        QVERIFY2(session->start(), qPrintable(session->error()));
        // The company's own id, as the sign-in's "CompanyID" names it.
        const QVariantList own = session->server().addRecords(session->tenant(), QStringLiteral("companies"),
            QVariantMap { { "name", "Zephyr Logistics" }, { "extraData", "own" } });
        QCOMPARE(own.size(), 1);
        ownId = own.first().toMap().value("id").toString();
        QVERIFY(!ownId.isEmpty());
        ConfigurationManager::getInstance()->setTemporaryValue(ConfigurationManager::CompanyID, ownId);
    }

    void ownCompanyFirst()
    {
        InvoicingCompanyListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QStringList rows = loaded(model);
        // By name "Zephyr" would sort after the Northwind companies, so row 0 cannot come from
        // name order.
        QCOMPARE(rows.at(0), QStringLiteral("Zephyr Logistics|%1|own").arg(ownId));
        // The demo's companies follow in name order (others may be among them).
        QStringList demo = rows.mid(1);
        demo.removeIf([](const QString &row) {
            return !row.startsWith("Northwind Brokerage|") && !row.startsWith("Northwind Freight Lines|")
                && !row.startsWith("NW Dedicated|");
        });
        QCOMPARE(demo.size(), 3);
        QVERIFY(demo.at(0).startsWith("Northwind Brokerage|"));
        QVERIFY(demo.at(0).endsWith("|MC100102"));
        QVERIFY(demo.at(1).startsWith("Northwind Freight Lines|"));
        // "NW" after "No" means case is ignored: by code unit 'W' (0x57) would come before 'o'
        // (0x6F).
        QVERIFY(demo.at(2).startsWith("NW Dedicated|"));
        QCOMPARE(model.index(0).data(ComboBoxListModel::ValueRole).typeId(), QMetaType::QString);
        QCOMPARE(lastQuery(), QString());
    }

    void blankEntryFirst()
    {
        InvoicingCompanyListModel model(InvoicingCompanyListModel::Query("report", "ifta"), true);
        const QStringList rows = loaded(model);
        // The blank entry plus the two companies with the report; the own company is not added to
        // a filtered list.
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.at(0), QStringLiteral(" ||"));
        // The flattened row shows an invalid value and an empty text alike, so validity is checked
        // apart.
        QVERIFY(!model.index(0).data(ComboBoxListModel::ExtraDataRole).isValid());
        QVERIFY(rows.at(1).startsWith("Northwind Freight Lines|"));
        QVERIFY(rows.at(2).startsWith("NW Dedicated|"));
        QCOMPARE(lastQuery(), QStringLiteral("report=ifta"));
    }

    void noQueryForAnEmptyValue()
    {
        InvoicingCompanyListModel model(InvoicingCompanyListModel::Query("report", ""), false);
        const QStringList rows = loaded(model);
        QVERIFY(std::any_of(rows.cbegin(), rows.cend(), [](const QString &row) { return row.startsWith("NW Dedicated|"); }));
        QCOMPARE(lastQuery(), QString());
    }

    void aFailedRequestGivesAnEmptyList()
    {
        // Armed before the model is built, since building it is what sends the request.
        QVERIFY(session->server().armFault(QStringLiteral("companies/invoicing-list"), 500));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Invoicing companies not loaded"));
        InvoicingCompanyListModel model;
        // Set after construction but before the reply, and still in effect; the blank entry
        // survives the failed load.
        model.setEmptyFirst(true);
        QCOMPARE(loaded(model), QStringList { " ||" });

        QVERIFY(session->server().armFault(QStringLiteral("companies/invoicing-list"), 500));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Invoicing companies not loaded"));
        InvoicingCompanyListModel plain;
        // An empty list, not "no reset": a failed load resets the model too.
        QCOMPARE(loaded(plain), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestInvoicingCompanyListModel)
#include "tst_invoicingcompanylistmodel.moc"
