import QtQuick
import QtQuick.Layouts
import ferrow.components

// One company of the company choice: its name and id, and below them its MC
// and USDOT numbers when it has any.
Rectangle {
    id: root

    required property string dotNumber
    required property int index
    required property string mcNumber
    required property string name
    required property string tenantId

    // A double click: this company, at once.
    signal chosen(string tenantId)
    // A click: this row becomes the current one.
    signal selected(int row, string tenantId)

    color: mouse.pressed || ListView.isCurrentItem ? "#d2d2d2" : mouse.containsMouse ? "#e6e6e6" : "#f3f3f3"
    height: 50

    ColumnLayout {
        anchors.bottomMargin: 5
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        anchors.topMargin: 5
        spacing: 0

        RowLayout {
            Layout.fillHeight: true
            Layout.fillWidth: true

            Label {
                Layout.fillHeight: true
                Layout.fillWidth: true
                color: "#6670a1"
                elide: Text.ElideRight
                font.bold: true
                font.family: "Segoe UI"
                font.pixelSize: 16
                fontSizeMode: Text.VerticalFit
                text: root.name
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.NoWrap
            }
            Label {
                Layout.fillHeight: true
                color: "#8c8c8c"
                font.bold: true
                font.family: "Segoe UI"
                font.pixelSize: 10
                fontSizeMode: Text.Fit
                text: root.tenantId
                verticalAlignment: Text.AlignVCenter
            }
        }
        RowLayout {
            Layout.fillWidth: true
            objectName: "numbers"
            spacing: 4
            visible: root.mcNumber !== "" || root.dotNumber !== ""

            Label {
                color: "#8c8c8c"
                text: qsTr("MC #:")
                visible: root.mcNumber !== ""
            }
            Label {
                color: "#666666"
                font.bold: true
                text: root.mcNumber
                visible: root.mcNumber !== ""
            }
            Item {
                Layout.fillWidth: true
                objectName: "gap"
                visible: root.mcNumber !== "" && root.dotNumber !== ""
            }
            Label {
                color: "#8c8c8c"
                text: qsTr("USDOT #:")
                visible: root.dotNumber !== ""
            }
            Label {
                color: "#666666"
                font.bold: true
                text: root.dotNumber
                visible: root.dotNumber !== ""
            }
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.right: parent.right
        anchors.rightMargin: 10
        color: "lightgrey"
        height: 1
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true

        onClicked: root.selected(root.index, root.tenantId)
        onDoubleClicked: root.chosen(root.tenantId)
    }
}
