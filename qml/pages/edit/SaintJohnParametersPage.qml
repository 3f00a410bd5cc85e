import QtQuick
import QtQuick.Layouts
import ferrow.components
import qml

// What Saint John Capital needs with a factoring submission: how and when
// the company is paid. Nothing is stored: "Ok" hands the values to the
// submission that opened the form.
EditPage {
    id: page

    readonly property alias deliveryTypeBox: deliveryTypeBox
    readonly property alias paymentDateField: paymentDateField
    readonly property alias paymentTypeBox: paymentTypeBox

    analyticsName: "Saint John Parameters"
    implicitHeight: grid.implicitHeight
    implicitWidth: grid.implicitWidth

    GridLayout {
        id: grid
        anchors.fill: parent
        columnSpacing: 10
        columns: 2

        Label {
            text: qsTr("Payment type*")
        }
        ComboBox {
            id: paymentTypeBox
            Layout.fillWidth: true
            bindingProperty: "paymentType"
            bindingTarget: page.editModel
            mandatory: true
            model: page.editModel.paymentTypeModel
            objectName: "paymentTypeBox"
        }
        Label {
            text: qsTr("Delivery Type*")
        }
        ComboBox {
            id: deliveryTypeBox
            Layout.fillWidth: true
            bindingProperty: "deliveryType"
            bindingTarget: page.editModel
            mandatory: true
            model: page.editModel.deliveryTypeModel
            objectName: "deliveryTypeBox"
        }
        Label {
            text: qsTr("Payment Date*")
        }
        DateField {
            id: paymentDateField
            Layout.fillWidth: true
            bindingProperty: "paymentDate"
            bindingTarget: page.editModel
            mandatory: true
            // The day the form opened: no earlier day is typed or picked.
            minimumDate: new Date()
            objectName: "paymentDateField"
        }
        Item {
            Layout.columnSpan: 2
            Layout.fillHeight: true
        }
    }
}
