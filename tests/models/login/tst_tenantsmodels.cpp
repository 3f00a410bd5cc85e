/*
 * Fills a tenant list from JSON literals and reads it back through its roles, then puts a search
 * filter on top and checks which rows remain. The literals pass through tenantsFrom() to
 * fillTenants(), and the filter reads its rows from the list model. No service is involved, and
 * each test builds its own models, so the tests do not depend on one another.
 */
#include "models/login/TenantsFilterModel.h"
#include "models/login/TenantsListModel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

namespace {
// Text that does not parse gives an empty array, so a typo in a literal shows up as a wrong row
// count, not as an error here.
QJsonArray tenantsFrom(const char *json)
{
    return QJsonDocument::fromJson(json).array();
}

// The gaps are used by the tests: the second tenant has an empty mcNumber, the third has no
// dotNumber at all.
const char threeTenants[] = R"([
    {"id": "northwind", "name": "Northwind Freight Lines", "mcNumber": "MC100101", "dotNumber": "2000101"},
    {"id": "bluecanyon", "name": "Blue Canyon Logistics", "mcNumber": "", "dotNumber": "3000202"},
    {"id": "acme-west", "name": "Acme Hauling", "mcNumber": "MC300303"}
])";
} // namespace

class TestTenantsModels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rowsInTheOrderSent()
    {
        TenantsListModel model;
        model.fillTenants(tenantsFrom(threeTenants));
        QCOMPARE(model.rowCount(), 3);
        auto at = [&model](int row, int role) { return model.data(model.index(row), role); };
        QCOMPARE(at(0, TenantsListModel::IdRole), QVariant(QStringLiteral("northwind")));
        QCOMPARE(at(1, TenantsListModel::TextRole), QVariant(QStringLiteral("Blue Canyon Logistics")));
        QCOMPARE(at(0, TenantsListModel::McNumberRole), QVariant(QStringLiteral("MC100101")));
        QCOMPARE(at(1, TenantsListModel::DotNumberRole), QVariant(QStringLiteral("3000202")));
        // A missing member is empty text.
        QCOMPARE(at(2, TenantsListModel::DotNumberRole), QVariant(QString()));

        // Outside the roles or the rows: nothing.
        QVERIFY(!at(0, TenantsListModel::DotNumberRole + 1).isValid());
        // Row 3 is one past the end, so the index is invalid and data() has to cope with it.
        QVERIFY(!model.data(model.index(3), TenantsListModel::IdRole).isValid());

        const QHash<int, QByteArray> names = model.roleNames();
        // 257 is Qt::UserRole + 1. QML delegates find the values by these names, so a renamed one
        // breaks them without a compile error.
        QCOMPARE(names.value(257), QByteArray("name"));
        QCOMPARE(names.value(258), QByteArray("tenantId"));
        QCOMPARE(names.value(259), QByteArray("mcNumber"));
        QCOMPARE(names.value(260), QByteArray("dotNumber"));
    }

    // Members are read only as JSON strings; elements that are no object
    // still give a row.
    void valuesThatAreNoText()
    {
        TenantsListModel model;
        model.fillTenants(tenantsFrom(R"([{"id": 12, "name": null, "mcNumber": true}, "northwind", 7])"));
        QCOMPARE(model.rowCount(), 3);
        for (int row = 0; row < 3; ++row) {
            // Counts on the role values being consecutive from TextRole to DotNumberRole.
            for (int role = TenantsListModel::TextRole; role <= TenantsListModel::DotNumberRole; ++role)
                QCOMPARE(model.data(model.index(row), role), QVariant(QString()));
        }
    }

    void refillAndClearAreResets()
    {
        TenantsListModel model;
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        model.fillTenants(tenantsFrom(threeTenants));
        model.fillTenants(tenantsFrom(R"([{"id": "solo", "name": "Solo"}])"));
        QCOMPARE(model.rowCount(), 1);
        model.fillTenants(QJsonArray());
        QCOMPARE(model.rowCount(), 0);
        model.fillTenants(tenantsFrom(threeTenants));
        model.clear();
        QCOMPARE(model.rowCount(), 0);
        // Four fills and one clear; the fill with an empty array counts too.
        QCOMPARE(reset.count(), 5);
    }

    void searchMatchesIdOrNameAnywhereIgnoringCase_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("shown");

        const QStringList all { "northwind", "bluecanyon", "acme-west" };
        QTest::newRow("empty") << QString() << all;
        QTest::newRow("name, other case") << QStringLiteral("FREIGHT") << QStringList { "northwind" };
        // The name has no hyphen, so only the id can match.
        QTest::newRow("id only") << QStringLiteral("acme-w") << QStringList { "acme-west" };
        QTest::newRow("inside the id") << QStringLiteral("canyon") << QStringList { "bluecanyon" };
        // Matches all three: the third has no n in acme-west, but one in Acme Hauling.
        QTest::newRow("several") << QStringLiteral("n") << all;
        QTest::newRow("mc number is not searched") << QStringLiteral("MC100") << QStringList();
        QTest::newRow("none") << QStringLiteral("zzz") << QStringList();
    }

    void searchMatchesIdOrNameAnywhereIgnoringCase()
    {
        QFETCH(QString, search);
        QFETCH(QStringList, shown);

        TenantsListModel tenants;
        tenants.fillTenants(tenantsFrom(threeTenants));
        TenantsFilterModel filter;
        // The filter is declared after the list, so it is destroyed first and does not outlive its
        // source.
        filter.setModel(&tenants);
        filter.setSearchText(search);

        QStringList ids;
        for (int row = 0; row < filter.rowCount(); ++row)
            ids.append(filter.index(row, 0).data(TenantsListModel::IdRole).toString());
        QCOMPARE(ids, shown);
    }
};

QTEST_GUILESS_MAIN(TestTenantsModels)
#include "tst_tenantsmodels.moc"
