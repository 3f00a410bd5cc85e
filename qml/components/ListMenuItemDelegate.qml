import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts

// A row of the side lists on the dark panels: a bold text with an optional
// second line, and optionally a check box, a round icon, a delete button or
// a counter badge. It reports clicks, double clicks, toggles and delete
// clicks; the list owns the data and decides what they do.
Item {
    id: root

    property string backgroundColor: "#374486"
    property bool checkable: false
    property bool checked: false
    property bool compactMode: false
    property int counter: 0
    readonly property color currentColor: mouseArea.pressed || highlighted ? presedColor : (hoverEnabled && mouseArea.containsMouse ? highlightedColor : backgroundColor)
    property bool deleteFeature: false
    property string extraText: ""
    property bool highlighted: false
    property color highlightedColor: "#47569F"
    property bool hoverEnabled: true
    property color iconColor: "white"
    // Picture bytes of the round icon; without them it shows the text's initials.
    property var iconSource: undefined
    property bool iconVisible: false
    property color presedColor: "#0D98DA"
    property real radius: 0
    property alias text: mainText.text
    property color textColor: "#FEFEFE"
    property int textSpacing: 5
    property int wordWrapExtraText: Text.Wrap
    property int wordWrapText: extraText !== "" ? Text.NoWrap : Text.Wrap

    signal clicked
    signal deleteClicked
    signal doubleClicked
    signal toggled

    height: 40
    width: parent ? parent.width : implicitWidth

    Rectangle {
        anchors.fill: parent
        color: root.currentColor
        objectName: "background"
        radius: root.radius
    }
    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: root.hoverEnabled

        onClicked: root.clicked()
        onDoubleClicked: root.doubleClicked()
    }
    RowLayout {
        anchors.bottomMargin: 5
        anchors.fill: parent
        anchors.leftMargin: root.checkable ? 5 : 10
        anchors.rightMargin: 10
        anchors.topMargin: 5
        spacing: 5

        T.CheckBox {
            id: checkBox
            // The box shows the list's state; a click only asks the list.
            Layout.alignment: Qt.AlignVCenter
            checkState: root.checked ? Qt.Checked : Qt.Unchecked
            nextCheckState: () => checkState
            objectName: "checkBox"
            visible: root.checkable

            onClicked: root.toggled()
        }
        Icon {
            Layout.preferredHeight: root.height - 10
            Layout.preferredWidth: root.height - 10
            bgColor: root.currentColor
            color: root.iconColor
            name: root.text
            objectName: "roundIcon"
            source: root.iconSource
            visible: root.iconVisible
        }
        ColumnLayout {
            Layout.fillHeight: true
            Layout.fillWidth: true
            objectName: "texts"
            spacing: root.textSpacing
            visible: !root.compactMode

            Text {
                id: mainText
                Layout.fillHeight: true
                Layout.fillWidth: true
                clip: true
                color: root.textColor
                elide: Text.ElideRight
                font.bold: true
                font.family: "Roboto"
                font.pixelSize: 14
                fontSizeMode: Text.VerticalFit
                objectName: "mainText"
                textFormat: Text.PlainText
                verticalAlignment: contentHeight > height ? Text.AlignTop : Text.AlignVCenter
                wrapMode: root.wordWrapText
            }
            Text {
                Layout.fillHeight: true
                Layout.fillWidth: true
                clip: true
                color: root.textColor
                elide: Text.ElideRight
                font.bold: true
                font.family: "Roboto"
                font.pixelSize: 10
                fontSizeMode: Text.VerticalFit
                objectName: "extraText"
                text: root.extraText
                textFormat: Text.PlainText
                verticalAlignment: contentHeight > height ? Text.AlignTop : Text.AlignVCenter
                visible: root.extraText !== ""
                wrapMode: root.wordWrapExtraText
            }
        }
        Item {
            Layout.fillWidth: root.compactMode
            visible: root.compactMode
        }
        Image {
            readonly property bool onWhite: Qt.colorEqual(root.currentColor, "#ffffff")

            Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
            Layout.maximumHeight: 20
            Layout.maximumWidth: 20
            Layout.preferredHeight: 20
            Layout.preferredWidth: 20
            fillMode: Image.PreserveAspectFit
            objectName: "deleteButton"
            scale: onWhite ? 0.7 : 1
            source: onWhite ? "qrc:/images/close.png" : "qrc:/images/close_white.png"
            visible: root.deleteFeature && !root.compactMode

            MouseArea {
                anchors.fill: parent
                preventStealing: true

                onClicked: root.deleteClicked()
            }
        }
        Rectangle {
            Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
            Layout.maximumHeight: 26
            Layout.minimumWidth: 26
            Layout.preferredHeight: 26
            Layout.preferredWidth: counterText.implicitWidth + 16
            color: "#E7F5FB"
            objectName: "counterBadge"
            radius: 15
            visible: root.counter !== 0 && !root.deleteFeature

            Text {
                id: counterText
                anchors.centerIn: parent
                font.bold: true
                font.pixelSize: 12
                text: root.counter
                textFormat: Text.PlainText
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
}
