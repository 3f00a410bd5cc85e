import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.components.dialogs
import ferrow.models
import ferrow.utils
import ferrow.validators
import qml

// One accessorial charge of an order: what the customer is charged, and
// what the driver and the co-driver are paid or have deducted for it. The
// rate can be worked out as a percentage of the order's rate, by distance
// or by the hour.
EditPage {
    id: page

    readonly property real chargeTotal: MoneyConverter.roundMoney(editModel.rate * editModel.quantity)
    readonly property alias coDriverRows: coDriverRows
    readonly property alias detentionDialog: detentionDialog
    readonly property alias distanceDialog: distanceDialog
    readonly property alias driverRows: driverRows
    readonly property alias methodField: methodField
    readonly property alias quantityField: quantityField
    readonly property alias rateField: rateField
    readonly property alias ratePercentDialog: ratePercentDialog
    readonly property alias totalField: totalField
    readonly property alias typeField: typeField

    // The rate by the chosen method; 0 first, whatever the method.
    function chooseMethod(index) {
        editModel.rate = 0;
        switch (index) {
        case 1:
            ratePercentDialog.percent = 0;
            ratePercentDialog.open();
            break;
        case 2:
            distanceDialog.rate = 0;
            distanceDialog.distance = Number(Number(editModel.totalMiles).toFixed(3));
            distanceDialog.open();
            break;
        case 3:
            detentionDialog.rate = 0;
            detentionDialog.hours = 0;
            detentionDialog.open();
            break;
        }
    }

    analyticsName: "Order Accessorial"
    implicitHeight: grid.implicitHeight
    width: 600

    GridLayout {
        id: grid
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        columnSpacing: 10
        columns: 2
        width: page.width - 20

        CheckBox {
            Layout.columnSpan: 2
            bindingProperty: "customerCharge"
            bindingTarget: page.editModel
            objectName: "customerChargeBox"
            text: qsTr("Charge to Customer")
        }
        Label {
            Layout.preferredWidth: 110
            text: qsTr("Rate*")
            toolTipText: qsTr("Add the Rate of the Accessorial")
        }
        RowLayout {
            Layout.fillWidth: true

            MoneyField {
                id: rateField
                Layout.fillWidth: true
                bindingProperty: "rate"
                bindingTarget: page.editModel
                mandatory: true
                objectName: "rateField"
                type: page.editModel.type === OrderChargeModel.Detention || page.editModel.type === OrderChargeModel.Lumper ? MoneyValidator.UnsignedPositive : MoneyValidator.Signed
            }
            ComboBox {
                id: methodField
                Layout.minimumWidth: 135
                model: [qsTr("Flat Rate"), qsTr("Percentage"), qsTr("Distance Rate"), qsTr("Per hour")]
                objectName: "methodField"
                toolTipText: qsTr("Flat Rate - Exact flat Accessorial rate") + "\n" + qsTr("Percentage - Percentage of Order's Rate") + "\n" + qsTr("Distance Rate - Rate based on the entered distance per mile") + "\n" + qsTr("Per hour - Rate based on the amount of hours entered")
                visible: enabled

                onActivated: index => page.chooseMethod(index)
                onVisibleChanged: currentIndex = 0
            }
        }
        Label {
            text: qsTr("Quantity*")
        }
        TextField {
            id: quantityField
            Layout.fillWidth: true
            bindingProperty: "quantity"
            bindingTarget: page.editModel
            mandatory: true
            objectName: "quantityField"

            validator: IntValidator {
                bottom: 1
                top: 9999999
            }
        }
        Label {
            text: qsTr("Total")
        }
        MoneyField {
            id: totalField
            Layout.fillWidth: true
            isReadOnly: true
            money: page.chargeTotal
            objectName: "totalField"
        }
        OrderChargePersonRows {
            id: driverRows
            Layout.columnSpan: 2
            Layout.fillWidth: true
            editModel: page.editModel
            objectName: "driverRows"
            prefix: "driver"
            shown: page.editModel.hasDriver && Rights.hasRight(Rights.OrderExtraPay)
            title: qsTr("Driver")
            who: qsTr("Driver")
        }
        OrderChargePersonRows {
            id: coDriverRows
            Layout.columnSpan: 2
            Layout.fillWidth: true
            editModel: page.editModel
            objectName: "coDriverRows"
            prefix: "coDriver"
            shown: page.editModel.hasCoDriver && Rights.hasRight(Rights.OrderExtraPay)
            title: qsTr("Co-Driver")
            who: qsTr("Co-Driver")
        }
        Label {
            text: qsTr("Type*")
            toolTipText: qsTr("The type of the Accessorial")
        }
        ComboBox {
            id: typeField
            Layout.fillWidth: true
            bindingProperty: "type"
            bindingTarget: page.editModel
            mandatory: true
            model: page.editModel.typesModel
            objectName: "typeField"
        }
        Label {
            text: qsTr("Notes")
        }
        TextArea {
            Layout.fillHeight: true
            Layout.fillWidth: true
            Layout.minimumHeight: 70
            bindingProperty: "description"
            bindingTarget: page.editModel
            maximumLength: 255
            objectName: "notesField"
        }
    }
    PercentDialog {
        id: ratePercentDialog
        anchors.centerIn: parent
        objectName: "ratePercentDialog"
        parent: page
        title: qsTr("Enter percent...")

        onPercentAccepted: percent => page.editModel.rate = MoneyConverter.roundMoney(percent * page.editModel.targetCost / 100)
    }
    DistanceRateDialog {
        id: distanceDialog
        anchors.centerIn: parent
        objectName: "distanceDialog"
        parent: page
        title: qsTr("Enter distance and rate...")

        onMoney: money => page.editModel.rate = money
    }
    DetentionDialog {
        id: detentionDialog
        anchors.centerIn: parent
        objectName: "detentionDialog"
        parent: page
        title: qsTr("Enter hours and rate")

        onDetentionAccepted: detention => {
            page.editModel.rate = detention;
            page.editModel.type = OrderChargeModel.Detention;
        }
    }
}
