pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.dialogs
import ferrow.enums

// One conversation: a header with the partner's avatar, name and a menu, the
// messages newest at the bottom, and the composer with its files. Scrolling
// up to the oldest message asks for the page before it, scrolling back down
// to the newest asks for the newest messages again; messages are marked read
// once the newest end is in view. With sendByEnter, Enter sends and
// Shift+Enter breaks the line; without it both keys break the line.
Item {
    id: root

    property bool isUnreadMessages: false
    property var iconSource: undefined
    // The SMS conversation's contact: its record id and whether it is a
    // driver (else a driver group).
    property string itemId: ""
    property int maximumLength: 1600
    property var model: null
    property bool multiChannel: false
    property alias newMessageText: messageField.text
    readonly property alias notifier: notifier
    property var recipientContactNames: []
    property var recipientIdentifiers: 0
    property string recipientName: ""
    property bool sendByEnter: false
    property bool useDriver: true
    property alias extraMenu: menuButton.menu
    readonly property alias messagesList: messages
    readonly property alias input: messageField
    readonly property alias emojisPopup: emojisPopup
    readonly property alias messageMenu: messageMenu
    readonly property alias composerFiles: composerFiles
    readonly property alias fileViewer: fileViewer
    readonly property alias fileDialog: fileDialog
    // The message being edited; 0 while writing a new one.
    property int editMessageId: 0
    // A chat channel, or an SMS contact whose numbers are shown.
    readonly property bool hasConversation: Number(recipientIdentifiers) > 0 || (itemId !== "" && itemId !== "0" && String(recipientIdentifiers) !== "")
    // The header names one partner: a chat channel, or a single phone
    // number (digits with an optional leading plus; the usual separators
    // of a written number aside). Several numbers, a group's, show none.
    readonly property bool headerShown: {
        const ids = recipientIdentifiers;
        if (typeof ids === "number")
            return ids > 0;
        // A list of numbers comes as a list or as a string list of the model.
        const numbers = ids === undefined || ids === null ? [] : (typeof ids === "object" && ids.length !== undefined ? ids : [ids]);
        if (numbers.length !== 1)
            return false;
        const text = String(numbers[0]).replace(/[\s\-().]/g, "");
        return /^\+?[0-9]+$/.test(text) && Number(text) > 0;
    }
    readonly property bool hasFiles: model !== null && model.attachFilesModel !== undefined && model.attachFilesModel !== null

    signal iconClicked
    signal nameClicked
    // The file viewer's room, for the window around the page.
    signal popupOpened(bool opened, int newWidth, int newHeight)

    function clear() {
        messageField.text = "";
        editMessageId = 0;
    }
    function sentMessage() {
        send();
    }
    function send() {
        const text = messageField.text;
        if (!root.model || !hasConversation)
            return;
        if (editMessageId > 0) {
            if (text.trim() !== "")
                root.model.editMessage(editMessageId, text);
            clear();
            return;
        }
        if (text.trim() === "" && (!root.hasFiles || root.model.attachFilesModel.rowCount() === 0)) {
            clear();
            return;
        }
        // What was just sent shows at the bottom, wherever the list was.
        messages.followsNewest = true;
        root.model.sendMessage(text);
        clear();
        messages.keepNewest();
    }
    function appendText(text) {
        messageField.text = messageField.text + text;
        messageField.cursorPosition = messageField.length;
    }
    // The header a message of that row shows: its author (another's) and
    // its time; empty past the oldest row.
    function headerOf(row) {
        if (!root.model || row < 0 || row >= root.model.rowCount())
            return "";
        const index = root.model.index(row, 0);
        const date = root.model.data(index, 259);
        const time = date ? Qt.formatDateTime(date, "d MMM hh:mm") : "";
        const name = root.model.data(index, 261) || "";
        return name !== "" && !root.model.data(index, 262) ? name + ", " + time : time;
    }
    // A file of a message, opened in the viewer over the message's files.
    function viewMessageFile(filesModel, fileIndex, fileName) {
        if (!root.model || !filesModel)
            return;
        const controller = fileViewer.viewerController;
        controller.isPhoto = false;
        controller.path = root.model.pathMedia();
        controller.idList = filesModel.idList();
        controller.currentIndex = fileIndex;
        fileViewer.viewFile(fileName);
    }

    ColumnLayout {
        id: clConversation
        anchors.fill: parent
        spacing: 0

        Rectangle {
            id: header
            objectName: "header"
            Layout.fillWidth: true
            Layout.preferredHeight: 50
            clip: true
            color: "#374486"
            visible: root.headerShown

            Icon {
                id: avatar
                objectName: "recipientAvatar"
                anchors.verticalCenter: parent.verticalCenter
                bgColor: header.color
                height: 40
                name: root.recipientName
                source: root.iconSource
                width: 40
                x: 10

                MouseArea {
                    anchors.fill: parent
                    onClicked: root.iconClicked()
                }
            }
            Label {
                id: nameLabel
                objectName: "recipientName"
                anchors.left: avatar.right
                anchors.leftMargin: 10
                anchors.right: menuButton.left
                anchors.rightMargin: 5
                anchors.verticalCenter: parent.verticalCenter
                color: "white"
                elide: Text.ElideRight
                font.pixelSize: 20
                text: root.recipientName
                textFormat: Text.PlainText

                MouseArea {
                    anchors.fill: parent
                    onClicked: root.nameClicked()
                }
            }
            T.ToolButton {
                id: menuButton
                objectName: "menuButton"
                property T.Menu menu: null
                anchors.right: parent.right
                anchors.rightMargin: 5
                anchors.verticalCenter: parent.verticalCenter
                height: 32
                icon.color: "white"
                icon.name: "menu"
                text: menu ? "\u22ee" : ""
                visible: menu !== null
                width: 40

                background: Rectangle {
                    color: header.color
                }
                contentItem: Label {
                    color: "white"
                    font.pixelSize: 20
                    horizontalAlignment: Text.AlignHCenter
                    text: menuButton.text
                    verticalAlignment: Text.AlignVCenter
                }

                onClicked: if (menu)
                    menu.popup(menuButton, 0, menuButton.height)
            }
        }
        ListView {
            id: messages
            objectName: "messages"
            Layout.fillHeight: true
            Layout.fillWidth: true
            boundsBehavior: Flickable.StopAtBounds
            cacheBuffer: 10000
            clip: true
            displayMarginBeginning: 40
            displayMarginEnd: 40
            model: root.model
            spacing: 2
            verticalLayoutDirection: ListView.BottomToTop

            // Whether the newest end stays in view: so until the user scrolls
            // away from it, again once back there or after a send. Rows that
            // come, messages that grow (their pictures) and the list's own
            // height (the composer's files) then leave it at the bottom.
            property bool followsNewest: true
            // A move to the newest end is queued: the list's own moves
            // meanwhile (laying out what changed) are no scrolling of the
            // user's.
            property bool settling: false

            function keepNewest() {
                if (settling)
                    return;
                settling = true;
                settle.start();
            }

            // A drag, the scroll bar or a move to the oldest end is the
            // user's even while a move is queued.
            onContentYChanged: {
                if (!settling || moving || atYBeginning || scrollBar.pressed)
                    followsNewest = atYEnd;
            }
            onContentHeightChanged: if (followsNewest)
                keepNewest()
            onHeightChanged: if (followsNewest)
                keepNewest()

            // The move, once what changed is laid out.
            Timer {
                id: settle
                interval: 0

                onTriggered: {
                    if (messages.followsNewest)
                        messages.positionViewAtBeginning();
                    messages.settling = false;
                }
            }
            Connections {
                function onModelReset() {
                    messages.followsNewest = true;
                    messages.keepNewest();
                }
                function onRowsAboutToBeInserted() {
                    messages.keepNewest();
                }

                ignoreUnknownSignals: true
                target: root.model
            }

            delegate: MessageDelegate {
                id: message
                // Of a run of messages with one header only the oldest shows it.
                atributesVisible: {
                    messages.count;
                    messages.moving;
                    return message.header !== root.headerOf(message.index + 1);
                }
                contextMenu: messageMenu
                listWidth: messages.width
                width: messages.width

                onDownloadFile: (fileIndex, path) => root.model.downloadFile(message.index, fileIndex, path)
                onRetryClicked: row => root.model.retry(row)
                onViewFile: (data, name, fileIndex) => root.viewMessageFile(message.filesModel, fileIndex, name)
            }
            // Coming to show the newest end marks the conversation read once.
            onAtYEndChanged: {
                if (atYEnd && count > 0 && root.isUnreadMessages && root.model) {
                    root.model.markLastMessageAsRead();
                    root.isUnreadMessages = false;
                }
            }
            // A message that arrives while the newest end is in view is read
            // at once; one that arrives out of view waits for the user to
            // scroll back down.
            onCountChanged: {
                if (count > 0 && atYEnd && root.model)
                    root.model.markLastMessageAsRead();
                else
                    root.isUnreadMessages = true;
            }
            onMovingChanged: messageMenu.close()

            // Paging follows the user's scrolling: the top of this bottom-to-top
            // list is its oldest end and asks for the page before it, the
            // bottom asks for the newest messages again.
            T.ScrollBar.vertical: T.ScrollBar {
                id: scrollBar

                // The end the bar last arrived at (-1 the oldest, 1 the
                // newest, 0 neither): each arrival asks once, however the
                // bar settles there.
                property int arrivedAt: 0

                objectName: "scrollBar"
                policy: T.ScrollBar.AsNeeded

                onPositionChanged: {
                    // Within a pixel of an end counts as that end.
                    const slack = 1 / Math.max(1, messages.contentHeight);
                    const end = position <= 0 ? -1 : (Math.abs(position + size - 1) < 1e-6 ? 1 : 0);
                    if (end === 0 && position > slack && position + size < 1 - slack)
                        arrivedAt = 0;
                    if (end === 0 || end === arrivedAt || !active || !root.model || messages.count === 0)
                        return;
                    arrivedAt = end;
                    root.model.select(end < 0);
                }
            }
        }
        Item {
            id: pane
            Layout.fillWidth: true
            Layout.preferredHeight: paneColumn.implicitHeight + 10

            ColumnLayout {
                id: paneColumn
                anchors.fill: parent
                anchors.margins: 5
                spacing: 5

                Rectangle {
                    Layout.fillWidth: true
                    Layout.preferredHeight: box.implicitHeight + 10
                    border.color: "lightblue"
                    border.width: 1
                    radius: 5

                    ColumnLayout {
                        id: box
                        anchors.fill: parent
                        anchors.margins: 5
                        spacing: 5

                        ListView {
                            id: composerFiles
                            objectName: "composerFiles"
                            Layout.fillWidth: true
                            Layout.preferredHeight: 80
                            boundsBehavior: Flickable.StopAtBounds
                            model: root.hasFiles ? root.model.attachFilesModel : null
                            orientation: ListView.Horizontal
                            spacing: 3
                            visible: count > 0

                            delegate: AttachFileDelegate {
                                id: tile
                                canRemove: true

                                onRemoveFile: root.model.attachFilesModel.remove(tile.index)
                            }
                        }
                        Rectangle {
                            Layout.alignment: Qt.AlignHCenter
                            Layout.preferredHeight: 1
                            Layout.preferredWidth: box.width - 20
                            color: "lightblue"
                            visible: composerFiles.visible
                        }
                        T.ScrollView {
                            Layout.fillWidth: true
                            Layout.preferredHeight: 70
                            T.ScrollBar.horizontal.policy: T.ScrollBar.AlwaysOff

                            TextArea {
                                id: messageField
                                objectName: "input"
                                background: null
                                enabled: root.hasConversation
                                font.pixelSize: 16
                                inputMethodHints: Qt.ImhNoPredictiveText
                                placeholderText: root.editMessageId > 0 ? qsTr("Edit message...") : qsTr("Compose message")
                                textFormat: TextEdit.PlainText
                                wrapMode: TextEdit.Wrap

                                Keys.onEnterPressed: event => {
                                    if (root.sendByEnter && !(event.modifiers & Qt.ShiftModifier)) {
                                        root.send();
                                        event.accepted = true;
                                    } else {
                                        event.accepted = false;
                                    }
                                }
                                Keys.onReturnPressed: event => {
                                    if (root.sendByEnter && !(event.modifiers & Qt.ShiftModifier)) {
                                        root.send();
                                        event.accepted = true;
                                    } else {
                                        event.accepted = false;
                                    }
                                }
                                // At most maximumLength characters, pasted text included.
                                onTextChanged: if (root.maximumLength >= 0 && length > root.maximumLength)
                                    remove(root.maximumLength, length)
                            }
                        }
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 5

                    Row {
                        enabled: root.hasConversation
                        spacing: 5

                        Repeater {
                            model: [
                                {
                                    "name": "emojiButton",
                                    "image": "qrc:/images/smile_grey.png"
                                },
                                {
                                    "name": "attachButton",
                                    "image": "qrc:/images/attach_grey.png"
                                }
                            ]
                            delegate: Rectangle {
                                id: action
                                required property var modelData
                                color: actionArea.containsMouse ? "lightblue" : "white"
                                height: 30
                                objectName: modelData.name
                                opacity: enabled ? 1 : 0.5
                                radius: 10
                                visible: modelData.name !== "attachButton" || root.hasFiles
                                width: 30

                                Image {
                                    anchors.centerIn: parent
                                    source: action.modelData.image
                                }
                                MouseArea {
                                    id: actionArea
                                    anchors.fill: parent
                                    hoverEnabled: true

                                    onClicked: {
                                        if (action.modelData.name === "emojiButton")
                                            emojisPopup.open();
                                        else
                                            fileDialog.open();
                                    }
                                }
                            }
                        }
                    }
                    Item {
                        Layout.fillWidth: true
                    }
                    Button {
                        id: sendButton
                        objectName: "sendButton"
                        Layout.preferredWidth: 60
                        enabled: root.hasConversation && (messageField.length > 0 || composerFiles.count > 0)
                        text: root.editMessageId > 0 ? qsTr("Save") : qsTr("Send")

                        onClicked: root.send()
                    }
                    Label {
                        objectName: "counter"
                        text: messageField.length + "/" + root.maximumLength
                        visible: root.maximumLength !== -1
                    }
                }
            }
        }
    }
    EmojisPopup {
        id: emojisPopup
        fontFamily: root.model ? root.model.font() : ""
        target: root
        width: clConversation.width
        y: clConversation.height - height - pane.height
    }
    T.Menu {
        id: messageMenu
        // The message the menu was opened on.
        property var target: null

        onClosed: messageField.forceActiveFocus()

        MenuItem {
            objectName: "copyEntry"
            text: qsTr("Copy")

            onTriggered: {
                const message = messageMenu.target;
                if (!message)
                    return;
                clipboardEditor.text = message.selectedText !== "" ? message.selectedText : message.message;
                clipboardEditor.selectAll();
                clipboardEditor.copy();
            }
        }
        MenuItem {
            objectName: "editEntry"
            height: visible ? implicitHeight : 0
            text: qsTr("Edit")
            visible: messageMenu.target !== null && messageMenu.target.sentByMe && messageMenu.target.messageId > 0

            onTriggered: {
                const message = messageMenu.target;
                root.editMessageId = message.messageId;
                messageField.text = message.message;
                messageField.cursorPosition = messageField.length;
            }
        }
    }
    // Reaches the clipboard; never shown.
    TextEdit {
        id: clipboardEditor
        textFormat: TextEdit.PlainText
        visible: false
    }
    FileOpenDialog {
        id: fileDialog
        // Several existing files (FileMode.ExistingFiles); the mode is a
        // uint, a type qmllint does not know.
        // qmllint disable type
        fileMode: 3
        // qmllint enable type
        nameFilters: [qsTr("Files (*.jpg *.jpeg *.png *.tif *.tiff *.gif *.pdf *.xlx *.xlsx *.csv *.doc *.docx *.txt *.rtf *.zip)")]

        onAccepted: if (root.hasFiles)
            root.model.addFiles(fileNames)
    }
    FileViewerPopup {
        id: fileViewer
        enableEditing: false
        objectName: "fileViewer"

        onError: text => notifier.showError(String(text))
        onPopupOpened: (opened, newWidth, newHeight) => root.popupOpened(opened, newWidth, newHeight)
    }
    DropArea {
        objectName: "dropArea"
        anchors.fill: parent
        // Files only go to an open conversation that takes files.
        dragAccepted: root.hasConversation && root.hasFiles
        onError: errorText => notifier.showError(errorText)
        onFileDropped: (fileName, fileData) => {
            if (root.hasFiles && root.hasConversation)
                root.model.addFile(fileName, fileData);
        }
    }
    MessageNotifier {
        id: notifier
        objectName: "notifier"
        y: 5
        z: 10
    }
}
