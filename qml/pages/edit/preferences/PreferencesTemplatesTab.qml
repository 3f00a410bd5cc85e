import QtQuick
import QtQuick.Layouts
import ferrow.models

// The Message Templates tab of the preferences: the order message of each
// order group and the settlement message of each driver group, each with
// the company's default.
ColumnLayout {
    id: root

    required property PreferencesModel editModel
    readonly property alias order: order
    readonly property alias settlement: settlement

    spacing: 10

    TemplateGroupBox {
        id: order
        Layout.fillWidth: true
        editModel: root.editModel
        groupLabel: qsTr("Order Group")
        kind: "Order"
        objectName: "orderTemplate"
        title: qsTr("Order Message")
    }
    TemplateGroupBox {
        id: settlement
        Layout.fillWidth: true
        editModel: root.editModel
        groupLabel: qsTr("Driver Group")
        kind: "Driver"
        objectName: "settlementTemplate"
        title: qsTr("Settlement Message")
    }

    // The rows keep their own heights in a taller window.
    Item {
        Layout.fillHeight: true
    }
}
