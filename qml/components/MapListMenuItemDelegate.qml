import QtQuick
import QtQuick.Layouts
import QtQuick.Controls as T

// One place of a route as a row of a timeline: a pin with a line down to the
// next place, the place's name and address, and the miles to the next place.
Item {
    id: root

    property string backgroundColor: "#374486"
    property bool deleteFeature: false
    property string distanceText: ""
    property string extraText: ""
    property bool lastItem: false
    property string text: ""

    signal clicked
    signal deleteClicked
    signal doubleClicked

    height: 100
    width: parent ? parent.width : 0

    Rectangle {
        anchors.fill: parent
        color: mouseArea.containsMouse ? "#47569F" : root.backgroundColor
        objectName: "background"
    }
    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true

        onClicked: mouse => {
            root.clicked();
            // Items below see the click too.
            mouse.accepted = false;
        }
        onDoubleClicked: root.doubleClicked()
    }
    RowLayout {
        anchors.bottomMargin: 5
        anchors.fill: parent
        anchors.leftMargin: 5
        anchors.rightMargin: 10
        anchors.topMargin: 5
        spacing: 5

        ColumnLayout {
            Layout.fillHeight: true
            Layout.preferredWidth: 40
            spacing: 0

            Image {
                Layout.alignment: Qt.AlignHCenter
                Layout.maximumHeight: 20
                Layout.preferredHeight: 20
                Layout.preferredWidth: 20
                fillMode: Image.PreserveAspectFit
                source: "qrc:/images/location.png"
            }
            Rectangle {
                Layout.alignment: Qt.AlignHCenter
                Layout.fillHeight: true
                Layout.preferredWidth: 3
                color: "#0D98DA"
                objectName: "timeline"
                visible: !root.lastItem
            }
        }
        ColumnLayout {
            Layout.fillHeight: true
            Layout.fillWidth: true
            spacing: 5

            Text {
                id: mainText
                Layout.fillHeight: true
                Layout.fillWidth: true
                T.ToolTip.text: text
                T.ToolTip.visible: truncated && mouseArea.containsMouse
                color: "#FEFEFE"
                elide: Text.ElideRight
                font.bold: true
                // "Segoe UI" is not installed here; Roboto takes its place.
                font.family: "Roboto"
                font.pixelSize: 14
                fontSizeMode: Text.VerticalFit
                minimumPixelSize: 13
                objectName: "mainText"
                text: root.text
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
            }
            Text {
                Layout.fillHeight: true
                Layout.fillWidth: true
                T.ToolTip.text: text
                T.ToolTip.visible: truncated && mouseArea.containsMouse
                color: "#FEFEFE"
                elide: Text.ElideRight
                font.family: "Roboto"
                font.pixelSize: 12
                fontSizeMode: Text.VerticalFit
                maximumLineCount: 2
                minimumPixelSize: 10
                objectName: "extraText"
                text: root.extraText
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
            }
            Text {
                Layout.fillWidth: true
                color: "#0D98DA"
                font.bold: true
                font.family: "Roboto"
                font.pixelSize: 12
                objectName: "distanceText"
                text: root.distanceText
                textFormat: Text.PlainText
                visible: text !== ""
                wrapMode: Text.Wrap
            }
        }
        Image {
            Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
            Layout.preferredHeight: 20
            Layout.preferredWidth: 20
            fillMode: Image.PreserveAspectFit
            objectName: "deleteButton"
            source: "qrc:/images/close_white.png"
            visible: root.deleteFeature

            MouseArea {
                anchors.fill: parent
                preventStealing: true

                onClicked: root.deleteClicked()
            }
        }
    }
}
