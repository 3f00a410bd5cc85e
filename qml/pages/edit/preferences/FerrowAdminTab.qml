import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.models

// The administrator tab of the preferences, for the service's own staff:
// EDI tenders, the map engine, the rate confirmation reader, the sign-in,
// shop and upper-case switches, a reload of the company's configuration on
// the service and the number new orders start from.
GridLayout {
    id: root

    required property PreferencesModel editModel
    readonly property alias mapsBox: cMapsProvider
    required property var orderIdDialog
    readonly property alias reloadButton: reloadButton
    property bool reloadEnabled: true
    readonly property alias smartRCBox: cSmartRCProvider

    columns: 2

    T.GroupBox {
        Layout.columnSpan: 2
        Layout.fillWidth: true
        title: qsTr("EDI Tenders")

        Switch {
            id: ediEnabled
            bindingProperty: "ediTendersEnabled"
            text: qsTr("EDI Enabled")
        }
    }
    T.GroupBox {
        Layout.columnSpan: 2
        Layout.fillWidth: true
        title: qsTr("Maps")

        ComboBox {
            id: cMapsProvider
            anchors.left: parent.left
            anchors.right: parent.right
            bindingProperty: "mapsProvider"
            bindingTarget: root.editModel
            model: root.editModel.mapsProviderModel
            objectName: "mapsBox"
        }
    }
    T.GroupBox {
        Layout.columnSpan: 2
        Layout.fillWidth: true
        title: qsTr("Smart RC Provider")

        ComboBox {
            id: cSmartRCProvider
            anchors.left: parent.left
            anchors.right: parent.right
            bindingProperty: "smartRCProvider"
            bindingTarget: root.editModel
            model: root.editModel.smartRCProviderModel
            objectName: "smartRCBox"
        }
    }
    T.GroupBox {
        Layout.columnSpan: 2
        Layout.fillWidth: true
        title: qsTr("Other")

        ColumnLayout {
            anchors.left: parent.left
            anchors.right: parent.right

            Switch {
                bindingProperty: "loginEnabled"
                text: qsTr("Login Enabled")
            }
            Switch {
                bindingProperty: "hideShop"
                text: qsTr("Hide Shop")
            }
            Switch {
                bindingProperty: "uppercaseFields"
                text: qsTr("Use Uppercase Decorator")
            }
            Switch {
                bindingProperty: "smartReportEnabled"
                text: qsTr("Smart Report Enabled")
            }
            Button {
                id: reloadButton
                Layout.fillWidth: true
                enabled: root.reloadEnabled
                objectName: "reloadButton"
                text: qsTr("Reload config")
                toolTipText: root.reloadEnabled ? "" : qsTr("Apply or discard the changes first: the reload replaces them.")

                onClicked: root.editModel.reloadConfig()
            }
            Button {
                Layout.fillWidth: true
                objectName: "startOrdersButton"
                text: qsTr("Start Orders From")

                onClicked: root.orderIdDialog.open()
            }
        }
    }

    // The rows keep their own heights in a taller window.
    Item {
        Layout.columnSpan: 2
        Layout.fillHeight: true
    }

    component Switch: CheckBox {
        Layout.fillHeight: true
        // The component reaches the ids of this file.
        // qmllint disable unqualified
        bindingTarget: root.editModel
        // qmllint enable unqualified
        objectName: bindingProperty + "Box"
    }
}
