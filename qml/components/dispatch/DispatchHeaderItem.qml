import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts

// The head line of a row of the dispatch list (expand arrow, check box,
// name, miles to the next stop) and the row's expanded state and height.
// The row kinds add their body below the head line as contentItem.
Item {
    id: root

    property string address: ""
    property bool autoChecked: false
    property bool checkable: false
    property alias checked: checkBox.checked
    property Item contentItem: null
    property var dispatchModel
    property bool expanded: false
    // The text after the name; empty until the miles first change.
    readonly property alias milesText: milesLabel.text
    property real milesToNextStop: 0
    property string name: ""
    property date plannedDateFrom
    property date plannedDateTo
    // How much of the row the list shows across: the list's width, which
    // the row's editors may fill though the row itself keeps a margin.
    readonly property real shownWidth: ListView.view ? ListView.view.width : width

    height: 30 + (expanded && contentItem ? contentItem.implicitHeight + 10 : 0)
    width: ListView.view ? ListView.view.width - 10 : (parent ? parent.width : 0)
    y: 5

    onMilesToNextStopChanged: milesLabel.text = qsTr("Next Stop: %1 Mi").arg(Number(milesToNextStop).toFixed(3))

    RowLayout {
        id: head
        height: 30
        spacing: 2
        width: parent.width

        MouseArea {
            id: arrow
            Layout.preferredHeight: 20
            Layout.preferredWidth: 20
            cursorShape: Qt.PointingHandCursor
            enabled: !root.checked
            objectName: "expandArrow"

            onClicked: root.expanded = !root.expanded

            // Both pictures point down: a closed row turns its arrow to
            // point right, an open one shows it pointing down.
            Image {
                anchors.centerIn: parent
                objectName: "expandArrowImage"
                rotation: root.expanded ? 0 : -90
                source: root.checked ? "qrc:/images/arrow.png" : "qrc:/images/arrow_hover.png"

                Behavior on rotation  {
                    NumberAnimation {
                        duration: 150
                    }
                }
            }
        }
        T.CheckBox {
            id: checkBox
            Layout.preferredWidth: implicitWidth
            enabled: root.checkable && !root.autoChecked
            objectName: "rowCheckBox"
            opacity: root.checkable || root.checked ? 1 : 0

            onCheckedChanged: root.expanded = checked
        }
        T.Label {
            Layout.fillWidth: true
            elide: Text.ElideRight
            objectName: "nameLabel"
            text: root.name
            textFormat: Text.PlainText
        }
        T.Label {
            id: milesLabel
            objectName: "milesLabel"
            textFormat: Text.PlainText
        }
    }
    // A click on the head line checks the row when it can be checked,
    // otherwise opens or closes it; an auto-checked row keeps its state.
    MouseArea {
        anchors.bottom: head.bottom
        anchors.left: head.left
        anchors.leftMargin: arrow.width + head.spacing
        anchors.right: head.right
        anchors.top: head.top
        objectName: "headArea"

        onClicked: {
            if (root.autoChecked)
                return;
            if (checkBox.enabled)
                checkBox.toggle();
            else
                root.expanded = !root.expanded;
        }
    }
    Rectangle {
        anchors.top: head.bottom
        color: "#c3c3c3"
        height: 1
        width: root.width
    }
}
