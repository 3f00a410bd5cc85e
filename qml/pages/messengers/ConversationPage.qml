pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components

// One conversation: a header with the partner's name and a menu, the
// messages newest at the bottom, and the composer with its files. Scrolling
// to the top asks for older messages, reaching the bottom refreshes and
// marks the newest message read. Enter sends, Shift+Enter breaks the line.
Item {
    id: root

    property bool isUnreadMessages: false
    property var iconSource: undefined
    property int maximumLength: -1
    property var model: null
    property bool multiChannel: false
    property alias newMessageText: input.text
    readonly property alias notifier: notifier
    property var recipientContactNames: []
    property var recipientIdentifiers: 0
    property string recipientName: ""
    property bool sendByEnter: true
    property alias extraMenu: menuButton.menu
    readonly property alias messagesList: messages
    readonly property alias input: input
    readonly property alias emojisPopup: emojisPopup
    // The message being edited; 0 while writing a new one.
    property int editedMessageId: 0
    readonly property bool hasConversation: Number(recipientIdentifiers) > 0

    signal nameClicked

    function clear() {
        input.text = "";
        editedMessageId = 0;
    }
    function send() {
        const text = input.text;
        if (!root.model || !hasConversation)
            return;
        if (editedMessageId > 0) {
            if (text.trim() !== "")
                root.model.editMessage(editedMessageId, text);
            clear();
            return;
        }
        if (text.trim() === "" && (!root.model.attachFilesModel || root.model.attachFilesModel.rowCount() === 0))
            return;
        root.model.sendMessage(text);
        input.text = "";
    }
    function appendText(text) {
        input.insert(input.length, text);
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            id: header
            Layout.fillWidth: true
            Layout.margins: 5
            visible: root.hasConversation

            Label {
                id: nameLabel
                objectName: "recipientName"
                Layout.fillWidth: true
                elide: Text.ElideRight
                font.bold: true
                text: root.recipientName
                textFormat: Text.PlainText

                MouseArea {
                    anchors.fill: parent
                    onClicked: root.nameClicked()
                }
            }
            Button {
                id: menuButton
                objectName: "menuButton"
                property T.Menu menu: null
                text: qsTr("...")
                onClicked: if (menu) menu.popup()
            }
        }
        ListView {
            id: messages
            objectName: "messages"
            Layout.fillHeight: true
            Layout.fillWidth: true
            clip: true
            model: root.model
            spacing: 6
            verticalLayoutDirection: ListView.BottomToTop

            delegate: MessageDelegate {
                width: messages.width
                conversation: root.model
                onRetryClicked: row => root.model.retry(row)
                onEditClicked: (id, text) => {
                    root.editedMessageId = id;
                    input.text = text;
                }
            }
            // The list's ends count within a pixel.
            onContentYChanged: {
                if (!root.model || count === 0)
                    return;
                if (atYEnd || Math.abs(contentY + height - (originY + contentHeight)) <= 1)
                    root.model.select(true);
            }
            onCountChanged: {
                if (root.model && root.hasConversation && count > 0 && (atYBeginning || Math.abs(contentY - originY) <= 1))
                    root.model.markLastMessageAsRead();
            }
        }
        ListView {
            id: composerFiles
            objectName: "composerFiles"
            Layout.fillWidth: true
            Layout.preferredHeight: count > 0 ? 40 : 0
            model: root.model ? root.model.attachFilesModel : null
            orientation: ListView.Horizontal
            spacing: 4
            delegate: Row {
                id: tile
                required property int index
                required property string fileName
                spacing: 2
                Label {
                    text: tile.fileName
                    textFormat: Text.PlainText
                }
                Button {
                    text: "x"
                    onClicked: root.model.attachFilesModel.remove(tile.index)
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 5
            enabled: root.hasConversation

            T.ScrollView {
                Layout.fillWidth: true
                Layout.preferredHeight: Math.min(120, Math.max(36, input.implicitHeight))
                TextArea {
                    id: input
                    objectName: "input"
                    placeholderText: root.editedMessageId > 0 ? qsTr("Edit message...") : qsTr("Type a message...")
                    textFormat: TextEdit.PlainText
                    wrapMode: TextEdit.Wrap
                    Keys.onReturnPressed: event => {
                        if (root.sendByEnter && !(event.modifiers & Qt.ShiftModifier)) {
                            root.send();
                            event.accepted = true;
                        } else {
                            event.accepted = false;
                        }
                    }
                    Keys.onEnterPressed: event => {
                        if (root.sendByEnter && !(event.modifiers & Qt.ShiftModifier)) {
                            root.send();
                            event.accepted = true;
                        } else {
                            event.accepted = false;
                        }
                    }
                }
            }
            Button {
                objectName: "emojiButton"
                text: qsTr("Emoji")
                onClicked: emojisPopup.open()

                EmojisPopup {
                    id: emojisPopup
                    fontFamily: root.model ? root.model.font() : ""
                    target: root
                    y: -height
                }
            }
            Button {
                id: sendButton
                objectName: "sendButton"
                text: root.editedMessageId > 0 ? qsTr("Save") : qsTr("Send")
                onClicked: root.send()
            }
        }
    }
    DropArea {
        objectName: "dropArea"
        anchors.fill: parent
        // Files only go to an open conversation.
        dragAccepted: root.hasConversation && root.model !== null
        onError: errorText => notifier.showError(errorText)
        onFileDropped: (fileName, fileData) => {
            if (root.model && root.hasConversation)
                root.model.addFile(fileName, fileData);
        }
    }
    MessageNotifier {
        id: notifier
        objectName: "notifier"
    }
}
