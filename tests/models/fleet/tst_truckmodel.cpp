#include "models/fleet/TruckModel.h"

#include <QTest>

class TestTruckModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void statusName_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("name");
        QTest::newRow("0") << 0 << "";
        QTest::newRow("available") << 1 << "Available";
        QTest::newRow("in progress") << 2 << "In Progress";
        QTest::newRow("3") << 3 << "";
        QTest::newRow("-1") << -1 << "";
    }
    void statusName()
    {
        QFETCH(int, status);
        QFETCH(QString, name);
        QCOMPARE(TruckModel::getStatusName(TruckModel::Status(status)), name);
    }

    void fuelTypeName_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name");
        const QList<QPair<QString, QString>> known { { "diesel", "Diesel" }, { "gasoline", "Gasoline" },
            { "propane", "Propane" }, { "lng", "LNG" }, { "cng", "CNG" }, { "ethanol", "Ethanol" },
            { "methanol", "Methanol" }, { "e85", "E-85" }, { "m85", "M-85" }, { "a55", "A55" },
            { "biodiesel", "Biodiesel" }, { "gasohol", "Gasohol" }, { "other", "Other" } };
        for (const auto &[key, name] : known)
            QTest::newRow(qPrintable(key)) << key << name;
        QTest::newRow("capitalised") << "Diesel"
                                     << "";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("with blank") << "lng "
                                    << "";
        QTest::newRow("a shown name") << "E-85"
                                      << "";
    }
    void fuelTypeName()
    {
        QFETCH(QString, key);
        QFETCH(QString, name);
        QCOMPARE(TruckModel::getFuelTypeName(key), name);
    }

    void mpg_data()
    {
        QTest::addColumn<double>("mpg");
        QTest::addColumn<double>("gallons");
        QTest::addColumn<double>("miles");
        QTest::addColumn<double>("expected");
        QTest::newRow("bought fuel") << 6.2 << 20.0 << 130.0 << 6.5;
        QTest::newRow("no fuel: the truck's") << 6.2 << 0.0 << 130.0 << 6.2;
        QTest::newRow("no usable figure") << 0.5 << 0.0 << 130.0 << 5.5;
        QTest::newRow("one is usable") << 1.0 << 0.0 << 0.0 << 1.0;
        QTest::newRow("negative gallons") << 7.0 << -3.0 << 130.0 << 7.0;
        QTest::newRow("negative gallons, no figure") << 0.0 << -3.0 << 130.0 << 5.5;
        QTest::newRow("fuel but no miles") << 6.2 << 10.0 << 0.0 << 0.0;
    }
    void mpg()
    {
        QFETCH(double, mpg);
        QFETCH(double, gallons);
        QFETCH(double, miles);
        QFETCH(double, expected);
        QCOMPARE(TruckModel::getMpg(mpg, gallons, miles), expected);
    }
};

QTEST_GUILESS_MAIN(TestTruckModel)
#include "tst_truckmodel.moc"
