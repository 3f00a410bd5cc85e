import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.models

// The Widgets tab of the preferences: which of the seven dashboard widgets
// are on for the company, and for which kinds of users. The values reach
// the service with the page's save.
GridLayout {
    id: control

    required property PreferencesModel editModel

    columnSpacing: 10
    columns: 2
    rowSpacing: 10

    // The delegates reach the ids of this file.
    // qmllint disable unqualified
    Repeater {
        model: [[qsTr("Drivers and Equipment"), "driversEquipment"], [qsTr("Dispatch"), "dispatch"], [qsTr("Orders"), "orders"], [qsTr("Quick Access"), "quickAccess"], [qsTr("Gross Ratio"), "dailyGross"], [qsTr("Top Lines"), "topTenRoutes"], [qsTr("Top Customers"), "topTenCustomers"]]

        T.GroupBox {
            id: box

            required property var modelData

            Layout.fillWidth: true
            objectName: modelData[1] + "Widget"
            title: modelData[0]

            RowLayout {
                anchors.fill: parent
                spacing: 10

                CheckBox {
                    bindingProperty: box.modelData[1] + "WidgetActive"
                    bindingTarget: control.editModel
                    objectName: "activeBox"
                    text: qsTr("Active")
                }
                Rectangle {
                    Layout.fillHeight: true
                    color: "#EFEFEF"
                    width: 1
                }
                Label {
                    text: qsTr("Users")
                }
                // The model holds the choice; the target makes its changes edits.
                MultiComboBox {
                    Layout.fillWidth: true
                    bindingTarget: control.editModel
                    model: control.editModel[box.modelData[1] + "WidgetModel"]
                }
            }
        }
    }
    // qmllint enable unqualified

    // The rows keep their own heights in a taller window.
    Item {
        Layout.columnSpan: 2
        Layout.fillHeight: true
    }
}
