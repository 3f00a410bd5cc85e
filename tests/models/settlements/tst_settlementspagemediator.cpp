/*
 * Checks a settlements mediator without any service: a case makes its own, sets the type, the list
 * or the item model, then compares what the getters return and how often the change signals were
 * sent. The type drives header, label and list, until a list set by hand takes the list out of
 * that chain. The last case runs the same path through QML bindings. No state passes between
 * cases, so they can run in any order.
 */
#include "application/Application.h"
#include "common/QmlObject.h"
#include "models/lists/ComboBoxListModel.h"
#include "models/settlements/SettlementsCarrierModel.h"
#include "models/settlements/SettlementsCarriersListModel.h"
#include "models/settlements/SettlementsDriversListModel.h"
#include "models/settlements/SettlementsPageMediator.h"
#include "models/settlements/SettlementsStaffListModel.h"

#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

using Type = SettlementModel::SettlementType;

// The mediator of the settlements screen: the type choices, the header, the
// label of the approved count and the list that follow the chosen type, a
// list written by hand, and the payee model it names once that model goes.
class TestSettlementsPageMediator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aNewMediatorShowsTheDrivers()
    {
        SettlementsPageMediator mediator;
        QCOMPARE(mediator.settlementType(), Type::DriverSettlement);
        QCOMPARE(mediator.headerText(), QString("Driver"));
        QCOMPARE(mediator.totalLabel(), QString("Approved Drivers:"));
        QVERIFY(qobject_cast<SettlementsDriversListModel *>(mediator.selectedListModel()));
        QVERIFY(mediator.selectedItemId().isEmpty());
        QVERIFY(!mediator.selectedItemModel());
        ComboBoxListModel *types = mediator.typeModel();
        QCOMPARE(types->rowCount(), 3);
        // Each choice's value equals its row, so the types 1 and 2 fed in below are the rows
        // "Carrier" and "Staff".
        for (int row = 0; row < 3; ++row)
            QCOMPARE(types->index(row).data(ComboBoxListModel::ValueRole).toInt(), row);
        QCOMPARE(types->index(0).data(ComboBoxListModel::TextRole).toString(), QString("Driver"));
        QCOMPARE(types->index(1).data(ComboBoxListModel::TextRole).toString(), QString("Carrier"));
        QCOMPARE(types->index(2).data(ComboBoxListModel::TextRole).toString(), QString("Staff"));
    }

    // Each row gives a type number and the header, label and list class expected for it. Carriers
    // have a header but an empty label. 5 lies outside the choices 0 to 2: both texts turn empty
    // and the drivers' list stays.
    void theTypeChoosesHeaderLabelAndList_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("list");
        QTest::newRow("carriers") << 1 << "Carrier"
                                  << ""
                                  << "SettlementsCarriersListModel";
        QTest::newRow("staff") << 2 << "Staff"
                               << "Approved Staff:"
                               << "SettlementsStaffListModel";
        QTest::newRow("no type") << 5 << ""
                                 << ""
                                 << "SettlementsDriversListModel";
    }

    void theTypeChoosesHeaderLabelAndList()
    {
        QFETCH(int, type);
        SettlementsPageMediator mediator;
        QSignalSpy header(&mediator, &SettlementsPageMediator::headerTextChanged);
        QSignalSpy list(&mediator, &SettlementsPageMediator::selectedListModelChanged);
        mediator.setSettlementType(Type(type));
        QTEST(mediator.headerText(), "header");
        QTEST(mediator.totalLabel(), "label");
        QTEST(QString::fromLatin1(mediator.selectedListModel()->metaObject()->className()), "list");
        // The spies watch from before the type is set. Header goes from "Driver" to another text
        // in all three rows, also for 5, where it becomes empty.
        QCOMPARE(header.size(), 1);
        // A new mediator already shows the drivers' list, so type 5 leaves it as it is and sends
        // no list signal. Types 1 and 2 swap the list once.
        QCOMPARE(list.size(), type == 5 ? 0 : 1);
        // The same type again changes nothing.
        QSignalSpy typeChanged(&mediator, &SettlementsPageMediator::settlementTypeChanged);
        mediator.setSettlementType(Type(type));
        QCOMPARE(typeChanged.size(), 0);
    }

    void aListWrittenByHandStays()
    {
        SettlementsPageMediator mediator;
        // Asking for the carriers' list does not choose that type, so the list is set while the
        // type is still the drivers'.
        SettlementsItemsListModel *carriers = mediator.listModel(Type::CarrierSettlement);
        mediator.setSelectedListModel(carriers);
        // Without the list set above, this type would bring in the staff list. Header and label
        // still follow the type.
        mediator.setSettlementType(Type::StaffSettlement);
        QCOMPARE(mediator.selectedListModel(), carriers);
        QCOMPARE(mediator.headerText(), QString("Staff"));
        QCOMPARE(mediator.totalLabel(), QString("Approved Staff:"));
    }

    // A rebuild replaces the item model of one row. The mediator must then let go of the old one,
    // but keep the selected id.
    void theNamedModelGoesWithItsRebuild()
    {
        SettlementsPageMediator mediator;
        mediator.setSettlementType(Type::CarrierSettlement);
        auto *carriers = qobject_cast<SettlementsCarriersListModel *>(mediator.selectedListModel());
        QVERIFY(carriers);
        // The row is added by hand, so the reload has an id "5" to find without any request. Only
        // after the reload is the item model read.
        carriers->addItem("5", "Red River Carriers", false);
        mediator.reloadItemModel("5");
        QObject *first = carriers->itemModel("5");
        QVERIFY(qobject_cast<SettlementsCarrierModel *>(first));
        mediator.setSelectedItemId("5");
        mediator.setSelectedItemModel(first);
        QCOMPARE(mediator.selectedItemModel(), first);
        QSignalSpy changed(&mediator, &SettlementsPageMediator::selectedItemModelChanged);
        // A row no list has: nothing changes.
        mediator.reloadItemModel("6");
        QCOMPARE(carriers->itemModel("5"), first);
        // From here the old model may be deleted, so its pointer is only compared, never followed.
        mediator.reloadItemModel("5");
        QVERIFY(carriers->itemModel("5") != first);
        // The old model may go only once events are processed, hence the wait. The selection falls
        // to null and does not move to the rebuilt model, and one signal tells of it.
        QVERIFY(QTest::qWaitFor([&] { return !mediator.selectedItemModel(); }, 5000));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(mediator.selectedItemId(), QString("5"));
    }

    void theTypesAreMadeInQml()
    {
        // The types must be registered before the engine loads a text that imports ferrow.models.
        Application::registerQmlTypes();
        QQmlEngine engine;
        QString error;
        auto object = createQmlObject(engine,
            "import QtQml\nimport ferrow.models\nQtObject {\n"
            "  property int chosen: 2\n"
            "  property SettlementsPageMediator mediator: SettlementsPageMediator { settlementType: chosen "
            "}\n"
            "  property SettlementsCarriersListModel carriers: SettlementsCarriersListModel {}\n"
            "  property SettlementsStaffListModel staff: SettlementsStaffListModel {}\n"
            "  property string header: mediator.headerText\n"
            "  property bool staffShown: mediator.selectedListModel !== null\n"
            "}\n",
            &error);
        // A failed load gives a null object, and the engine's error text becomes the failure
        // message. The plain int 2 bound to the type must come out as the header "Staff".
        QVERIFY2(object, qPrintable(error));
        QCOMPARE(object->property("header").toString(), QString("Staff"));
        QVERIFY(object->property("staffShown").toBool());
    }
};

// The class with Q_OBJECT is declared in a source file, so its moc output has to be included after
// it.
QTEST_MAIN(TestSettlementsPageMediator)
#include "tst_settlementspagemediator.moc"
