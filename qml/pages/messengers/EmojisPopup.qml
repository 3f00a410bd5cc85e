pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as T
import ferrow.components
import ferrow.models

// The emoji picker of the composer: every group as a titled grid; a chosen
// emoji goes to the end of the text being written.
T.Popup {
    id: root

    // Receives the chosen emoji.
    property var target: null
    property string fontFamily: ""

    height: 300
    width: 330

    ListView {
        id: groups
        objectName: "emojiGroups"
        anchors.fill: parent
        clip: true
        model: EmojiListModel {}

        delegate: Column {
            id: group
            required property string group
            required property var emojisModel
            width: groups.width

            Label {
                font.bold: true
                text: group.group
            }
            GridView {
                id: grid
                cellHeight: 30
                cellWidth: 30
                height: Math.ceil(count / Math.max(1, Math.floor(width / cellWidth))) * cellHeight
                interactive: false
                model: group.emojisModel
                width: parent.width

                delegate: Text {
                    id: cell
                    required property string emoji
                    font.family: root.fontFamily
                    font.pixelSize: 20
                    height: 30
                    horizontalAlignment: Text.AlignHCenter
                    text: emoji
                    textFormat: Text.PlainText
                    width: 30

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: if (root.target) root.target.appendText(cell.emoji)
                    }
                }
            }
        }
    }
}
