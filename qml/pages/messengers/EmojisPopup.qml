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
        section.criteria: ViewSection.FullString
        section.property: "group"

        T.ScrollBar.vertical: T.ScrollBar {}

        section.delegate: Label {
            required property string section
            font.pixelSize: 18
            height: 25
            text: section
            width: emojiList.width
        }
        delegate: GridView {
            id: grid
            required property var emojisModel
            readonly property int columns: Math.max(1, Math.floor(width / 40))
            cellHeight: 40
            cellWidth: 40
            clip: true
            height: Math.ceil(count / columns) * 40 + 10
            interactive: false
            model: emojisModel
            width: emojiList.width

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
