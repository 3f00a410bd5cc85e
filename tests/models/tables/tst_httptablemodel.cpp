/*
 * Runs models that fetch a whole table with one GET against a local service and checks what their
 * rows, signals and request do. One small model here lists all drivers; the other gets its path
 * from a foreign key. The service can be told to delay or fail a path, which produces the late and
 * the broken replies. A spy attached after a first load counts only what follows it.
 */
#include "ServiceListFixture.h"

#include "common/SessionTestCase.h"
#include "models/tables/HttpTableModel.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/db/ForeignKey.h"
#include "tools/http/HttpRequest.h"

#include <memory>

using namespace ServiceListFixture;

namespace {
// The drivers, whole, in the order the service keeps them.
class DriversTable : public HttpTableModel
{
public:
    DriversTable()
        : HttpTableModel(QStringLiteral("drivers"), new HttpRequest())
    {
        // Fixes the column numbers the tests use: 0 is the id, 1 the first name, 2 the last name.
        fieldNames = QStringList { "id", "firstName", "lastName" };
        setColumns(ServiceListFixture::columns(fieldNames));
        setPath("drivers");
    }
};

// A sub-table of a driver: the driver's own record, as one row.
class DriverSubTable : public HttpTableModel
{
public:
    DriverSubTable()
        : HttpTableModel(QStringLiteral("drivers"), new HttpRequest())
    {
        fieldNames = QStringList { "firstName", "lastName" };
        setColumns(ServiceListFixture::columns({ "firstName", "lastName" }));
    }

    void setForeignKeys(const QString &table, const QString &id) override
    {
        // A key that ForeignKey finds invalid changes neither key nor path, so "0" on a new model
        // leaves the path empty. With "drivers" and a valid "7" the path becomes "drivers/7".
        if (!DB::ForeignKey(id).isValid())
            return;
        m_foreignKey = id;
        setPath(QStringLiteral("%1/%2").arg(table, id));
    }

    // Sets the key without the validity check and without a path, so that any text can reach
    // foreignKeyId().
    void setKey(const QString &key) { m_foreignKey = key; }
};
} // namespace

// The whole-table model against the local service.
class TestHttpTableModel : public SessionTestCase
{
    Q_OBJECT

private:
    static std::unique_ptr<HttpTableModel> drivers() { return std::make_unique<DriversTable>(); }

private Q_SLOTS:
    void oneGetAndTheLocalSortStays()
    {
        auto model = drivers();
        QVERIFY(loaded(*model));
        QCOMPARE(server().requestCount("drivers"), 1);
        // Every demo driver, Maria Lopez and Dana Whitfield among them.
        const QStringList lastNames = column(*model, 2);
        QVERIFY(lastNames.contains("Lopez"));
        QVERIFY(lastNames.contains("Whitfield"));
        QCOMPARE(model->count(), model->rowCount());
        QCOMPARE(model->idList().size(), model->rowCount());

        model->sort(2, Qt::DescendingOrder);
        const QStringList sorted = column(*model, 2);
        QCOMPARE(sorted.first(), "Whitfield");
        // Attached after the sort, so the single reset counted is the reload's. The rows must come
        // back in the sorted order, and idList() must follow that order too.
        QSignalSpy resets(model.get(), &QAbstractItemModel::modelReset);
        QVERIFY(loaded(*model));
        QCOMPARE(resets.size(), 1);
        QCOMPARE(column(*model, 2), sorted);
        QCOMPARE(model->idList().first(), model->rows().first().first().toString());
    }

    void emptyPathSendsNothing()
    {
        HttpTableModel model(QStringLiteral("drivers"), new HttpRequest());
        QSignalSpy starting(&model, &HttpTableModel::startLoading);
        model.select();
        QCoreApplication::processEvents();
        QCOMPARE(starting.size(), 0);
        QVERIFY(!model.request()->isInProgress());
    }

    void replyAfterClearForeignKeysIsDropped()
    {
        DriverSubTable model;
        model.setForeignKeys("drivers", "0");
        QVERIFY(model.path().isEmpty());
        // Maria Lopez, the first driver.
        auto all = drivers();
        QVERIFY(loaded(*all));
        const QString id = all->rows().at(0).at(0).toString();
        const QString firstName = all->rows().at(0).at(1).toString();
        model.setForeignKeys("drivers", id);
        QCOMPARE(model.foreignKeyId(), id.toUInt());
        QSignalSpy failures(&model, &TableModel::error);
        QVERIFY(loaded(model));
        QVERIFY2(failures.isEmpty(), qPrintable(failures.value(0).value(0).toString() + " " + id));
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.rows().first().first().toString(), firstName);

        // Holds the reply back 200 ms, so the key is cleared while the request is still under way.
        server().armDelay(QStringLiteral("drivers/%1").arg(id), 200);
        QSignalSpy loads(&model, &HttpTableModel::rowsLoaded);
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy paths(&model, &HttpTableModel::pathChanged);
        model.select();
        model.clearForeignKeys();
        QCOMPARE(paths.size(), 1);
        QCOMPARE(model.foreignKeyId(), 0u);
        // The request has to be over before the counts are taken; zero signals while it still runs
        // would prove nothing. The row of the first load stays.
        QTRY_VERIFY(!model.request()->isInProgress());
        QCoreApplication::processEvents();
        QCOMPARE(loads.size(), 0);
        QCOMPARE(resets.size(), 0);
        QCOMPARE(model.rowCount(), 1);
    }

    void failedReplyKeepsTheRows()
    {
        auto model = drivers();
        QVERIFY(loaded(*model));
        const int rows = model->rowCount();
        QVERIFY(rows > 0);
        server().armFault("drivers", 500, 1, { { "body", QVariantMap { { "message", "Broken." } } } });
        QSignalSpy errors(model.get(), &TableModel::error);
        // loaded() is true here although the answer is a 500: it tells that the load ended, not
        // that it succeeded. The error signal carries the failure.
        QVERIFY(loaded(*model));
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.first().first().toString(), "Broken.");
        QCOMPARE(model->rowCount(), rows);
    }

    void foreignKeyId_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<uint>("id");
        QTest::newRow("a number") << "42" << 42u;
        // 4294967295 is 2^32 - 1, the last value a 32-bit uint holds. One more does not fit and
        // gives 0, the same answer as for text that is no number.
        QTest::newRow("the largest") << "4294967295" << 4294967295u;
        QTest::newRow("2^32") << "4294967296" << 0u;
        QTest::newRow("no number") << "D-7" << 0u;
        QTest::newRow("empty") << "" << 0u;
    }
    void foreignKeyId()
    {
        QFETCH(QString, key);
        QFETCH(uint, id);
        DriverSubTable model;
        model.setKey(key);
        QCOMPARE(model.foreignKeyId(), id);
    }

    void dateTimesInTheConfiguredFormat()
    {
        ConfigurationManager::getInstance()->setTemporaryValue(
            ConfigurationManager::DateTimeFormat, "M/d/yyyy h:mm");
        HttpTableModel model(QStringLiteral("orders"), new HttpRequest());
        model.setColumns(columns({ "bookedAt" }, {}, SqlTableColumn::DateTime));
        const QDateTime at(QDate(2026, 3, 4), QTime(15, 45));
        // Without an AM/PM mark h counts to 23, so the expected text is "3/4/2026 15:45".
        QCOMPARE(model.formatData(0, at).toString(), at.toString("M/d/yyyy h:mm"));
        // Index 3 lies past the one column set above, and the value must come back as it was
        // given.
        QCOMPARE(model.formatData(3, "as is").toString(), "as is");
    }
};

QTEST_MAIN(TestHttpTableModel)
#include "tst_httptablemodel.moc"
