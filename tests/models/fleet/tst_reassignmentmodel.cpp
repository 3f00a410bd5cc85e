#include "models/fleet/ReassignmentModel.h"

#include <QAbstractItemModelTester>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

using Pairs = QList<QPair<QString, QString>>;

namespace {
QJsonArray reply(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).array();
}

// Driver and fuel cards in the first group, the driver again and the
// transponders in the second, a trailer without kind in the third.
const char *const mixed = R"([
  {"title":"Driver","description":"Aisha Khan drives truck 102",
   "additional":{"fuelCards":[{"id":7,"cardNumber":"FC-7"},{"cardNumber":"FC-x"}]},
   "checkmarks":[{"title":"Move Aisha","reassignment":0},{"title":"Her cards","reassignment":3}]},
  {"title":"Again","additional":{"fuelCards":[{"id":7,"cardNumber":"FC-7"}],
   "transponders":[{"id":9,"transponderNumber":"TP-9"},{"id":4}]},
   "checkmarks":[{"title":"Driver again","reassignment":0},{"title":"Tags","reassignment":4}]},
  {"title":"Trailer","checkmarks":[{"title":"No kind"},{"title":"Text kind","reassignment":"2"}]}
])";
} // namespace

class TestReassignmentModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rows_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("empty reply") << QByteArray("[]") << QStringList();
        QTest::newRow("groups without checkmarks are dropped")
            << QByteArray(R"([{"title":"a","checkmarks":[]},{"title":"b"},
                {"title":"c","checkmarks":[{"title":"x","reassignment":1}]}])")
            << QStringList { "c" };
        QTest::newRow("wrong types read leniently")
            << QByteArray(R"([5,{"title":3,"checkmarks":[7]}])") << QStringList { "" };
        QTest::newRow("three groups") << QByteArray(mixed) << QStringList { "Driver", "Again", "Trailer" };
    }
    void rows()
    {
        QFETCH(QByteArray, json);
        QFETCH(QStringList, titles);
        ReassignmentModel model;
        QAbstractItemModelTester tester(&model);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        model.setItems(reply(json));
        QCOMPARE(reset.count(), 1);
        QCOMPARE(model.rowCount(), titles.size());
        for (int row = 0; row < titles.size(); ++row)
            QCOMPARE(model.data(model.index(row), ReassignmentModel::TitleRole).toString(), titles.at(row));
        QCOMPARE(model.rowCount(model.index(0)), 0);
    }

    void rolesAndData()
    {
        ReassignmentModel model;
        model.setItems(reply(mixed));
        const QHash<int, QByteArray> roles = model.roleNames();
        QCOMPARE(roles.value(257), "title");
        QCOMPARE(roles.value(258), "description");
        QCOMPARE(roles.value(259), "checkmarks");
        QCOMPARE(
            model.data(model.index(0), ReassignmentModel::DescriptionRole), "Aisha Khan drives truck 102");
        const QVariantList trailer = model.data(model.index(2), ReassignmentModel::CheckmarksRole).toList();
        QCOMPARE(trailer.size(), 2);
        const QVariantMap none = trailer.at(0).toMap();
        QCOMPARE(none.value("title"), "No kind");
        QCOMPARE(none.value("reassignment"), -1);
        QCOMPARE(none.value("checked"), true);
        QCOMPARE(trailer.at(1).toMap().value("reassignment"), -1);
        QVERIFY(!model.data(model.index(0), Qt::DisplayRole).isValid());
        QVERIFY(!model.data(model.index(3), ReassignmentModel::TitleRole).isValid());
        QVERIFY(!model.data(QModelIndex(), ReassignmentModel::TitleRole).isValid());
    }

    void checking()
    {
        ReassignmentModel model;
        model.setItems(reply(mixed));
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.setChecked(1, 5, false);
        model.setChecked(3, 0, false);
        model.setChecked(-1, 0, false);
        model.setChecked(0, -1, false);
        model.setChecked(0, 0, true);
        QCOMPARE(changed.count(), 0);

        QCOMPARE(model.checkedReassignments(), (QVariantList { 0, 3, 4, -1 }));
        model.setChecked(0, 0, false);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex(), model.index(0));
        QCOMPARE(changed.at(0).at(1).toModelIndex(), model.index(0));
        QCOMPARE(changed.at(0).at(2).value<QList<int>>(), QList<int> { ReassignmentModel::CheckmarksRole });
        QCOMPARE(model.data(model.index(0), ReassignmentModel::CheckmarksRole)
                     .toList()
                     .at(0)
                     .toMap()
                     .value("checked"),
            false);
        // The driver stays listed through its second check box; the first decides.
        QCOMPARE(model.checkedReassignments(), (QVariantList { 3, 0, 4, -1 }));
        QVERIFY(model.contains(ReassignmentModel::Driver));
        QVERIFY(!model.isChecked(ReassignmentModel::Driver));
        QVERIFY(model.contains(-1));
        QVERIFY(!model.contains(ReassignmentModel::Trailer));
        QVERIFY(!model.isChecked(ReassignmentModel::Trailer));
    }

    void assets()
    {
        ReassignmentModel model;
        model.setItems(reply(mixed));
        // All groups, duplicates kept; a missing id reads 0, a missing number empty.
        QCOMPARE(model.checkedAssets(ReassignmentModel::FuelCard),
            (Pairs { { "FC-7", "7" }, { "FC-x", "0" }, { "FC-7", "7" } }));
        QCOMPARE(
            model.checkedAssets(ReassignmentModel::Transponder), (Pairs { { "TP-9", "9" }, { "", "4" } }));
        model.setChecked(0, 1, false);
        QCOMPARE(model.checkedAssets(ReassignmentModel::FuelCard), Pairs());
        QCOMPARE(model.checkedAssets(ReassignmentModel::Trailer), Pairs());
    }

    void clearing()
    {
        ReassignmentModel model;
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        model.clear();
        QCOMPARE(reset.count(), 0);
        QCOMPARE(model.checkedReassignments(), QVariantList());
        QVERIFY(!model.contains(-1));
        model.setItems(reply(mixed));
        model.clear();
        QCOMPARE(reset.count(), 2);
        QCOMPARE(model.rowCount(), 0);
    }
};

QTEST_GUILESS_MAIN(TestReassignmentModel)
#include "tst_reassignmentmodel.moc"
