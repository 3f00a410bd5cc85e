import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.validators

// A carrier's bid on an order: the price asked for hauling it, the carrier
// and a comment. Only new bids are entered here; the order page approves or
// rejects them.
EditPage {
    id: page

    readonly property alias carrierField: carrierField
    readonly property alias commentField: commentField
    readonly property alias priceField: priceField

    implicitHeight: grid.implicitHeight

    GridLayout {
        id: grid
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        columnSpacing: 10
        columns: 2
        width: 380

        Label {
            text: qsTr("Price*")
        }
        MoneyField {
            id: priceField
            Layout.fillWidth: true
            bindingProperty: "price"
            bindingTarget: page.editModel
            mandatory: true
            objectName: "priceField"
            type: MoneyValidator.UnsignedPositive
        }
        Label {
            text: qsTr("Carrier*")
        }
        SearchTextField {
            id: carrierField
            Layout.fillWidth: true
            bindingProperty: "carrierId"
            bindingTarget: page.editModel
            field: "name"
            mandatory: true
            objectName: "carrierField"
            table: "carriers"
        }
        Label {
            text: qsTr("Comments")
        }
        TextField {
            id: commentField
            Layout.fillWidth: true
            bindingProperty: "comment"
            bindingTarget: page.editModel
            maximumLength: 255
            objectName: "commentField"
        }
    }
}
