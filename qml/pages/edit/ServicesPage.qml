import QtQuick
import QtQuick.Layouts
import qml
import ferrow.components
import ferrow.utils
import ferrow.validators

// One service of the shop's catalogue: its name, its price (shown to those
// who may approve work orders; the others save the price it has) and its
// description.
EditPage {
    id: page

    readonly property alias descriptionArea: descriptionArea
    readonly property alias nameField: nameField
    readonly property alias priceField: priceField

    analyticsName: "Service"
    implicitHeight: grid.implicitHeight

    QtObject {
        id: d

        readonly property bool prices: Rights.hasRight(Rights.WorkOrderApprove)
    }
    GridLayout {
        id: grid
        anchors.fill: parent
        columnSpacing: 10
        columns: 2

        Label {
            text: qsTr("ID")
        }
        TextField {
            Layout.fillWidth: true
            isReadOnly: true
            objectName: "idField"
            readOnly: true
            text: page.editModel.itemId
        }
        Label {
            text: qsTr("Name*")
        }
        TextField {
            id: nameField
            Layout.fillWidth: true
            bindingProperty: "name"
            bindingTarget: page.editModel
            mandatory: true
            objectName: "nameField"
        }
        Label {
            text: qsTr("Price*")
            visible: d.prices
        }
        MoneyField {
            id: priceField
            Layout.fillWidth: true
            bindingProperty: "price"
            bindingTarget: page.editModel
            mandatory: d.prices
            objectName: "priceField"
            type: d.prices ? MoneyValidator.UnsignedPositive : MoneyValidator.Unsigned
            visible: d.prices
        }
        Label {
            Layout.alignment: Qt.AlignTop
            text: qsTr("Description")
        }
        TextArea {
            id: descriptionArea
            Layout.fillHeight: true
            Layout.fillWidth: true
            Layout.minimumHeight: 70
            bindingProperty: "description"
            bindingTarget: page.editModel
            maximumLength: 1024
            objectName: "descriptionArea"
        }
    }
}
