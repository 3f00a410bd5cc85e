#include "models/fleet/TrailerModel.h"
#include "models/lists/ComboBoxListModel.h"
#include "models/tables/ColumnsModel.h"
#include "models/tables/HttpTableListModel.h"
#include "tools/converters/DateHelper.h"
#include "tools/highlights/HighligtsManager.h"

#include <QSignalSpy>
#include <QTest>

// The trailer model as the page finds it before anything loads: its type and
// rear-door lists, its tab tables, its initial values, and the colour of an
// old trailer's year on a stopped clock.
class TestTrailerModel : public QObject
{
    Q_OBJECT

    static QString text(const ComboBoxListModel *list, int row)
    {
        return list->data(list->index(row), ComboBoxListModel::TextRole).toString();
    }
    static QVariant value(const ComboBoxListModel *list, int row)
    {
        return list->data(list->index(row), ComboBoxListModel::ValueRole);
    }
    static HttpTableListModel *table(TrailerModel &trailer, const char *property)
    {
        return qobject_cast<HttpTableListModel *>(trailer.property(property).value<QObject *>());
    }
    static void setRule(bool active, const QString &warn)
    {
        HighligtsManager::HighlightData data;
        data.active = active;
        data.warnValue = warn;
        HighligtsManager::getInstance()->setData(HighligtsManager::TrailerServiceDueYears, data);
    }

private Q_SLOTS:
    void cleanupTestCase() { DateHelper::setFixedDateTime(QDateTime()); }

    void typeRows_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("code");
        QTest::newRow("no type") << 0 << " "
                                 << "";
        QTest::newRow("first") << 1 << "AC    Auto Carrier"
                               << "AC";
        QTest::newRow("one letter") << 4 << "C       Container"
                                    << "C";
        QTest::newRow("conveyor") << 7 << "CV    Conveyor"
                                  << "CV";
        QTest::newRow("reefer") << 33 << "R       Reefer"
                                << "R";
        QTest::newRow("three letters") << 48 << "SDB  Step Deck Beavertail"
                                       << "SDB";
        QTest::newRow("dry van") << 53 << "DV    Dry Van"
                                 << "DV";
        QTest::newRow("last") << 73 << TrailerModel::getTypeNameFull(QStringLiteral("VM")) << "VM";
    }
    void typeRows()
    {
        QFETCH(int, row);
        QFETCH(QString, shown);
        QFETCH(QString, code);
        TrailerModel trailer;
        QCOMPARE(trailer.typesModel()->rowCount(), 74);
        QCOMPARE(text(trailer.typesModel(), row), shown);
        QCOMPARE(value(trailer.typesModel(), row).toString(), code);
    }

    void everyTypeHasItsName()
    {
        TrailerModel trailer;
        for (int row = 1; row < trailer.typesModel()->rowCount(); ++row) {
            const QString code = value(trailer.typesModel(), row).toString();
            QVERIFY2(text(trailer.typesModel(), row).size() > code.size() + 2, qPrintable(code));
        }
        // A code without a name stands alone.
        QCOMPARE(TrailerModel::getTypeNameFull(QStringLiteral("ZZ9")), QStringLiteral("ZZ9"));
        QCOMPARE(TrailerModel::getTypeNameFull(QString()), QString());
    }

    void doorTypes_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("stored");
        QTest::newRow("none") << 0 << " "
                              << "";
        QTest::newRow("swing") << 1 << "Swing"
                               << "Swing";
        QTest::newRow("roll up") << 2 << "Roll Up"
                                 << "RollUp";
    }
    void doorTypes()
    {
        QFETCH(int, row);
        QFETCH(QString, shown);
        QFETCH(QString, stored);
        TrailerModel trailer;
        QCOMPARE(trailer.cargoTypesModel()->rowCount(), 3);
        QCOMPARE(text(trailer.cargoTypesModel(), row), shown);
        QCOMPARE(value(trailer.cargoTypesModel(), row).toString(), stored);
    }

    void tables_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QString>("tableName");
        QTest::addColumn<QString>("sortKey");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("shown");
        QTest::newRow("inspections") << QByteArray("inspectionsModel") << "trailer_inspections"
                                     << "id" << 6 << 6;
        QTest::newRow("files") << QByteArray("filesModel") << "trailer_files"
                               << "date" << 5 << 5;
        QTest::newRow("maintenance") << QByteArray("maintenanceTableModel") << "maintenances"
                                     << "id" << 8 << 8;
        QTest::newRow("engine hours") << QByteArray("engineHoursTableModel") << "trailer_engine_hours"
                                      << "id" << 3 << 3;
        QTest::newRow("claims") << QByteArray("claimsTableModel") << "claims"
                                << "id" << 8 << 8;
        QTest::newRow("accidents") << QByteArray("accidentsTableModel") << "accidents"
                                   << "id" << 8 << 8;
        QTest::newRow("charges") << QByteArray("chargesModel") << "trailer_charges"
                                 << "date" << 9 << 9;
        // Invoicing company, expense account, vendor and charge day start hidden.
        QTest::newRow("recurring charges")
            << QByteArray("recurringChargesModel") << "trailer_recurring_charges"
            << "id" << 11 << 7;
    }
    void tables()
    {
        QFETCH(QByteArray, property);
        QFETCH(QString, tableName);
        QFETCH(QString, sortKey);
        QFETCH(int, columns);
        QFETCH(int, shown);
        TrailerModel trailer;
        HttpTableListModel *t = table(trailer, property.constData());
        QVERIFY(t);
        QCOMPARE(t->tableName(), tableName);
        QCOMPARE(t->columns()->rowCount(), columns);
        QCOMPARE(t->columns()->listActiveColumns().size(), shown);
        QCOMPARE(t->sortColumnName(), sortKey);
        QCOMPARE(t->sortOrder(), Qt::DescendingOrder);
        QCOMPARE(t->limitCount(), 25);
        // Nothing is listed before the trailer has an id.
        QCOMPARE(t->path(), QString());
    }

    void recurringHiddenColumns()
    {
        TrailerModel trailer;
        const QStringList shown = table(trailer, "recurringChargesModel")->columns()->listActiveColumns();
        for (const char *hidden :
            { "invoicingCompany", "expenseAccount", "vendorName", "recurringChargeDay" })
            QVERIFY2(!shown.contains(QLatin1String(hidden)), hidden);
        QVERIFY(shown.contains(QStringLiteral("recurring")));
    }

    void initialValues()
    {
        TrailerModel trailer;
        QVERIFY(trailer.itemId().isEmpty() || trailer.itemId() == QStringLiteral("0"));
        QVERIFY(trailer.isNew());
        for (const char *name : { "type", "make", "ownerId", "vin", "plate", "year", "unitNumber", "truck",
                 "driver", "customerId", "rearDoorType", "yearColor" })
            QVERIFY2(trailer.property(name).toString().isEmpty(), name);
        for (const char *name : { "weight", "cargoHeight", "cargoLength", "cargoWidth", "rearDoorHeight",
                 "rearDoorWidth", "weightCapacity" })
            QVERIFY2(trailer.property(name).toInt() == 0, name);
        for (const char *name :
            { "platedTrailer", "airRide", "dockHigh", "liftGate", "loadBars", "palletJacks", "straps" })
            QVERIFY2(!trailer.property(name).toBool(), name);
        QVERIFY(trailer.active());
        QVERIFY(trailer.locationDate().isNull());
        QVERIFY(trailer.purchaseDate().isNull());
        QVERIFY(trailer.expirationDate()->date().isNull());
        QCOMPARE(trailer.viewSource(), QStringLiteral("qrc:///qml/pages/edit/TrailerPage.qml"));
        // A new trailer's dimensions go without a dimension id.
        const QVariantMap dimension = trailer.getCargoDimensions();
        QVERIFY(!dimension.contains(QStringLiteral("id")));
        QCOMPARE(dimension.value(QStringLiteral("trailerId")).toString(), QString());
        QCOMPARE(dimension.size(), 15);
    }

    void recordKeys()
    {
        TrailerModel trailer;
        QSignalSpy changed(&trailer, &EditModel::dataChanged);
        trailer.setOwnerId(QStringLiteral("0"));
        QCOMPARE(trailer.ownerId(), QString());
        QCOMPARE(changed.count(), 1); // "0" differs from the empty text written before
        trailer.setOwnerId(QString());
        QCOMPARE(changed.count(), 1);
        trailer.setOwnerId(QStringLiteral("17"));
        QCOMPARE(trailer.ownerId(), QStringLiteral("17"));
        QCOMPARE(changed.count(), 2);
    }

    void yearColor_data()
    {
        QTest::addColumn<bool>("active");
        QTest::addColumn<QString>("warn");
        QTest::addColumn<int>("serviceYear");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("color");
        const QString red = QStringLiteral("Red");
        QTest::newRow("difference equals the value") << true << "10" << 2025 << "2015" << red;
        QTest::newRow("one year less") << true << "10" << 2024 << "2015"
                                       << "";
        QTest::newRow("older") << true << "10" << 2025 << "2001" << red;
        QTest::newRow("empty year") << true << "10" << 2025 << ""
                                    << "";
        QTest::newRow("letters") << true << "10" << 2025 << "old"
                                 << "";
        QTest::newRow("zero") << true << "10" << 2025 << "0"
                              << "";
        QTest::newRow("eleven digits") << true << "10" << 2025 << "20150000000"
                                       << "";
        QTest::newRow("inactive rule") << false << "10" << 2025 << "2001"
                                       << "";
        QTest::newRow("empty warning value") << true << "" << 2025 << "2001"
                                             << "";
        // A value that is no number counts as 0: every year up to this one is old.
        QTest::newRow("warning value no number") << true << "ten" << 2025 << "2025" << red;
        QTest::newRow("next year") << true << "ten" << 2025 << "2026"
                                   << "";
    }
    void yearColor()
    {
        QFETCH(bool, active);
        QFETCH(QString, warn);
        QFETCH(int, serviceYear);
        QFETCH(QString, year);
        QFETCH(QString, color);
        DateHelper::setFixedDateTime(QDateTime(QDate(serviceYear, 6, 15), QTime(12, 0), Qt::UTC));
        setRule(active, warn);
        TrailerModel trailer;
        trailer.setYear(QStringLiteral("1999")); // a value to change from
        QSignalSpy years(&trailer, &TrailerModel::yearChanged);
        QSignalSpy colors(&trailer, &TrailerModel::yearColorChanged);
        QSignalSpy data(&trailer, &EditModel::dataChanged);
        trailer.setYear(year);
        QCOMPARE(trailer.yearColor(), color);
        QCOMPARE(years.count(), 1);
        QCOMPARE(colors.count(), 1);
        QCOMPARE(colors.first().at(0).toString(), color);
        QCOMPARE(data.count(), 0);
    }

    void colourEmittedEveryTime()
    {
        DateHelper::setFixedDateTime(QDateTime(QDate(2025, 6, 15), QTime(12, 0), Qt::UTC));
        setRule(true, QStringLiteral("10"));
        TrailerModel trailer;
        QSignalSpy colors(&trailer, &TrailerModel::yearColorChanged);
        trailer.setYear(QStringLiteral("2010"));
        trailer.setYear(QStringLiteral("2011"));
        QCOMPARE(colors.count(), 2); // the same colour, announced twice
        trailer.setYear(QStringLiteral("2011"));
        QCOMPARE(colors.count(), 2); // an equal year recomputes nothing
    }
};

QTEST_MAIN(TestTrailerModel)
#include "tst_trailermodel.moc"
