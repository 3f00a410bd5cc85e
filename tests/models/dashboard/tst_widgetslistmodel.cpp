/*
 * Checks how WidgetsListModel turns the configured widget names into rows. Each test first puts
 * its names into the shared ConfigurationManager and only then builds the model, whose rows are
 * read straight after construction without waiting for the event loop. The checks cover which
 * names are accepted, how rows are sorted, which class stands behind each row and who owns it.
 */
#include "common/TestEnvironment.h"
#include "models/dashboard/DailyGrossBarChart.h"
#include "models/dashboard/OrdersModel.h"
#include "models/dashboard/QuickAccessModel.h"
#include "models/dashboard/TopTenCustomersPieChart.h"
#include "models/dashboard/WidgetsListModel.h"
#include "tools/configuration/ConfigurationManager.h"

#include <QTest>

#include <memory>

// The dashboard's rows: known configured widgets only, in the dashboard's
// order whatever the configured one, each with its title, kind and role.
class TestWidgetsListModel : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> env;

    // The setting lives in a singleton shared by the tests, so each test sets its own names before
    // it creates a model.
    static void configure(const QStringList &names)
    {
        ConfigurationManager::getInstance()->setTemporaryValue(ConfigurationManager::ActiveWidgets, names, 0);
    }

private Q_SLOTS:
    void initTestCase() { env = std::make_unique<TestEnvironment>(); }

    void rowsInTheDashboardsOrder()
    {
        // Six names give four rows: "LineChart" is not a known widget, and "quickaccess" fails
        // because names are matched with their case.
        configure({ "TopTenCustomers", "Orders", "LineChart", "quickaccess", "DailyGross", "QuickAccess" });
        WidgetsListModel model;
        QStringList names;
        QList<int> types;
        QStringList classes;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex index = model.index(row);
            names.append(model.data(index, WidgetsListModel::NameRole).toString());
            types.append(model.data(index, WidgetsListModel::TypeRole).toInt());
            QObject *widget = model.data(index, WidgetsListModel::WidgetModelRole).value<QObject *>();
            QVERIFY(widget);
            // The list is the parent of its widgets, so they are destroyed with it and callers
            // must not delete them.
            QCOMPARE(widget->parent(), &model);
            classes.append(widget->metaObject()->className());
        }
        QCOMPARE(classes,
            (QStringList {
                "QuickAccessModel", "OrdersModel", "DailyGrossBarChart", "TopTenCustomersPieChart" }));
        QCOMPARE(names, (QStringList { "Quick Access", "Orders", "Gross Ratio", "Top Customers" }));
        QCOMPARE(types,
            (QList<int> { WidgetsListModel::QuickAccess, WidgetsListModel::DataList,
                WidgetsListModel::BarChart, WidgetsListModel::PieChart }));
        QCOMPARE(model.data(model.index(1), WidgetsListModel::DBStoreName).toString(), "Orders");
        // The stored name has no role name: pages cannot ask for it.
        QVERIFY(!model.roleNames().contains(WidgetsListModel::DBStoreName));
        QCOMPARE(model.roleNames().value(WidgetsListModel::WidgetModelRole), QByteArray("widgetModel"));
        // Row 9 lies beyond the four rows, so the index is invalid and so is the value.
        QVERIFY(!model.data(model.index(9), WidgetsListModel::NameRole).isValid());
    }

    void aNameListedTwiceGivesTwoWidgets()
    {
        configure({ "Dispatch", "DriversAndEquipment", "Dispatch", "Orders" });
        WidgetsListModel model;
        QStringList stored;
        QList<QObject *> widgets;
        for (int row = 0; row < model.rowCount(); ++row) {
            stored.append(model.data(model.index(row), WidgetsListModel::DBStoreName).toString());
            widgets.append(
                model.data(model.index(row), WidgetsListModel::WidgetModelRole).value<QObject *>());
        }
        // Equal priorities keep the configured order.
        QCOMPARE(stored, (QStringList { "DriversAndEquipment", "Orders", "Dispatch", "Dispatch" }));
        // Each mention in the configuration gets an object of its own; the two Dispatch rows do
        // not share one.
        QVERIFY(widgets.at(2) != widgets.at(3));
        // This widget is the plain figure list itself, while Dispatch has a subclass.
        QCOMPARE(QString(widgets.at(0)->metaObject()->className()), QString("WidgetDataListModel"));
        QCOMPARE(QString(widgets.at(3)->metaObject()->className()), QString("DispatchModel"));
    }

    // An empty configuration is respected: no default set of widgets takes its place.
    void noWidgetsNoRows()
    {
        configure({});
        WidgetsListModel model;
        QCOMPARE(model.rowCount(), 0);
    }
};

// Runs with a QCoreApplication only, so this test needs no display.
QTEST_GUILESS_MAIN(TestWidgetsListModel)
#include "tst_widgetslistmodel.moc"
