pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as T
import ferrow.components
import ferrow.models

// The emoji picker of the composer: every group as a titled grid; a chosen
// emoji goes to the end of the text being written and the picker closes.
// Only the outer list scrolls, so it keeps its place between openings.
Popup {
    id: root

    // Receives the chosen emoji through appendText.
    property var target: null
    property string fontFamily: ""
    readonly property alias list: emojiList

    function pick(emoji) {
        if (root.target)
            root.target.appendText(emoji);
        root.close();
    }

    clip: true
    height: 250
    modal: true
    rightPadding: 0

    ListView {
        id: emojiList
        objectName: "emojiGroups"
        anchors.fill: parent
        clip: true
        currentIndex: 0
        model: EmojiListModel {}

        T.ScrollBar.vertical: T.ScrollBar {}

        // A group's title over its grid. (As a section delegate the title
        // would be made by the list in a context of its own, which Qt 6.4
        // refuses to a component bound to this document: none would show.)
        delegate: Column {
            id: groupItem
            required property var emojisModel
            required property string group
            width: emojiList.width

            Label {
                font.pixelSize: 18
                height: 25
                text: groupItem.group
                width: groupItem.width
            }
            GridView {
                id: grid
                readonly property int columns: Math.max(1, Math.floor(width / 40))
                cellHeight: 40
                cellWidth: 40
                clip: true
                height: Math.ceil(count / columns) * 40 + 10
                interactive: false
                model: groupItem.emojisModel
                width: groupItem.width

                delegate: Rectangle {
                    id: cell
                    required property string emoji
                    color: maLabel.containsMouse ? "lightblue" : "white"
                    height: 40
                    radius: 10
                    width: 40

                    Label {
                        id: label
                        anchors.fill: parent
                        font.family: root.fontFamily
                        font.pixelSize: 26
                        horizontalAlignment: Text.AlignHCenter
                        text: cell.emoji
                        textFormat: Text.PlainText
                        verticalAlignment: Text.AlignVCenter

                        MouseArea {
                            id: maLabel
                            anchors.fill: parent
                            hoverEnabled: true

                            onClicked: root.pick(cell.emoji)
                        }
                    }
                }
            }
        }
    }
}
