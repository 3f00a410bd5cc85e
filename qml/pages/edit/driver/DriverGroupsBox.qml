import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components

// The driver's groups and, once one is ticked, the default group whose
// colour the driver shows. Takes no room while the field settings hide it.
T.GroupBox {
    id: root

    required property var editModel
    readonly property alias groupBox: cGroup
    readonly property alias mainGroupBox: cMainGroup

    Layout.alignment: Qt.AlignTop
    Layout.fillWidth: true
    implicitHeight: cGroup.visible ? implicitContentHeight + implicitBackgroundHeight + topPadding + bottomPadding : 0
    opacity: cGroup.visible ? 1 : 0
    title: qsTr("Groups")

    GridLayout {
        id: glDriverGroups
        anchors.fill: parent
        columnSpacing: 10
        columns: 2

        Label {
            text: qsTr("Default Driver Group")
            toolTipText: qsTr("If multiple Groups assigned to the Driver, the default group will be the one were the associated color is shown")
            visible: cMainGroup.visible
        }
        ComboBox {
            id: cMainGroup
            Layout.fillWidth: true
            bindingProperty: "mainGroup"
            bindingTarget: root.editModel
            model: root.editModel.mainGroupModel
            objectName: "mainGroupBox"
            visible: count > 1 && cGroup.visible
        }
        Label {
            text: qsTr("Driver Group")
            toolTipText: qsTr("A Group assigned to the Driver")
            visible: cGroup.visible
        }
        MultiComboBox {
            id: cGroup
            Layout.fillWidth: true
            model: root.editModel.groupModel
            objectName: "groupBox"
            visible: !root.editModel.fieldsModel || root.editModel.fieldsModel.isVisible("Group")

            onDisplayTextChanged: root.editModel.fillMainGroups()
        }
    }
}
