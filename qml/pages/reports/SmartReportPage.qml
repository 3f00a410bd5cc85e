pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.models
import ferrow.utils

// The conversation with the service's report assistant: the user's
// requests on the right, the answers (Markdown) on the left, failures in
// red; prompts the service suggests start a request with one click.
Page {
    id: page

    readonly property SmartReportModel controller: SmartReportModel {
        onError: errorString => notifier.showError(errorString)
        onRowsInserted: page.messageCount = rowCount()
    }
    readonly property alias conversation: conversation
    readonly property int maximumLength: 3000
    // Messages so far (the list view counts only while it is shown).
    property int messageCount: 0
    readonly property alias messageField: messageField
    readonly property alias notifier: notifier
    readonly property alias promptsButton: promptsButton
    readonly property alias sendButton: sendButton
    readonly property alias suggestions: suggestions

    // Sends what the field holds, then empties it for the next request.
    function send() {
        if (!sendButton.enabled)
            return;
        controller.sendRequest(messageField.text);
        messageField.text = "";
        messageField.forceActiveFocus();
    }
    // Sends a suggested prompt.
    function sendPrompt(prompt) {
        if (controller.calculating)
            return;
        promptsPopup.close();
        controller.sendRequest(prompt);
        messageField.forceActiveFocus();
    }

    analyticsName: "Smart Report"
    minimumHeight: 500
    minimumWidth: 600
    preferredHeight: 600
    preferredWidth: 1100
    title: qsTr("Beta - Smart Report")

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 5

        ListView {
            id: conversation
            Layout.fillHeight: true
            Layout.fillWidth: true
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            displayMarginBeginning: 5
            displayMarginEnd: 5
            model: page.controller
            objectName: "conversation"
            spacing: 10
            visible: page.messageCount > 0

            T.ScrollBar.vertical: T.ScrollBar {
                objectName: "conversationScrollBar"
            }

            onCountChanged: follower.restart()

            // The newest message comes into view once the conversation is
            // taller than the list; the rows are laid out first.
            Timer {
                id: follower
                interval: 0

                onTriggered: {
                    if (conversation.contentHeight > conversation.height)
                        conversation.positionViewAtEnd();
                }
            }

            delegate: Item {
                id: message

                required property string content
                required property int index
                required property string role
                // Only the newest user request waits for its answer.
                readonly property bool waiting: page.controller.calculating && role === "user" && index === page.messageCount - 1

                height: bubble.implicitHeight
                width: ListView.view.width

                T.BusyIndicator {
                    anchors.right: bubble.left
                    anchors.verticalCenter: bubble.verticalCenter
                    height: 24
                    objectName: "spinner"
                    running: message.waiting
                    visible: message.waiting
                    width: 24
                }
                Rectangle {
                    id: bubble
                    anchors.left: message.role === "user" ? undefined : parent.left
                    anchors.right: message.role === "user" ? parent.right : undefined
                    color: message.role === "user" ? "lightblue" : message.role === "error" ? "#EB5858" : "#E1EDED"
                    implicitHeight: text.contentHeight + 24
                    implicitWidth: Math.min(text.implicitWidth + 24, message.width - (message.waiting ? 40 : 24))
                    radius: 10

                    // A right click copies the message as it came (the
                    // Markdown source).
                    LabelCopyable {
                        id: text
                        function getTextToCopy() {
                            return message.content;
                        }

                        anchors.left: parent.left
                        anchors.margins: 12
                        anchors.top: parent.top
                        color: "black"
                        font.pixelSize: 12
                        horizontalAlignment: Text.AlignLeft
                        objectName: "messageText"
                        text: message.role === "error" ? message.content : SafeMarkdown.sanitize(message.content)
                        textFormat: message.role === "error" ? Text.PlainText : Text.MarkdownText
                        width: bubble.implicitWidth - 24
                        wrapMode: Text.Wrap

                        onLinkActivated: link => {
                            if (SafeMarkdown.isWebLink(link))
                                Qt.openUrlExternally(link);
                        }
                    }
                }
            }
        }
        PromptSuggestions {
            id: suggestions
            Layout.fillHeight: true
            Layout.fillWidth: true
            model: page.controller.promptSuggestions
            objectName: "suggestions"
            visible: page.messageCount === 0

            onPicked: prompt => page.sendPrompt(prompt)
        }
        Rectangle {
            Layout.fillWidth: true
            border.color: "lightblue"
            border.width: 1
            implicitHeight: 80
            radius: 5

            T.ScrollView {
                anchors.fill: parent
                anchors.margins: 5
                clip: true
                T.ScrollBar.horizontal.policy: T.ScrollBar.AlwaysOff

                T.TextArea {
                    id: messageField
                    background: Rectangle {
                    }
                    focus: true
                    font.pixelSize: 16
                    inputMethodHints: Qt.ImhNoPredictiveText
                    objectName: "messageField"
                    placeholderText: qsTr("Enter your report request using natural language")
                    wrapMode: TextEdit.Wrap

                    Keys.onPressed: event => {
                        if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter) && !(event.modifiers & Qt.ShiftModifier) && sendButton.enabled) {
                            event.accepted = true;
                            page.send();
                        }
                    }
                    // Qt 6.4's TextArea has no maximum length: a longer text,
                    // typed or pasted, is cut where the limit is.
                    onTextChanged: {
                        if (length <= page.maximumLength)
                            return;
                        const position = Math.min(cursorPosition, page.maximumLength);
                        remove(page.maximumLength, length);
                        cursorPosition = position;
                    }
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true

            Button {
                id: promptsButton
                enabled: !page.controller.calculating && page.messageCount > 0
                icon.name: "claim"
                objectName: "promptsButton"
                text: qsTr("Prompts")

                onClicked: promptsPopup.open()

                T.Popup {
                    id: promptsPopup
                    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent
                    height: 300
                    padding: 0
                    width: 300
                    y: -height

                    contentItem: PromptSuggestions {
                        model: page.controller.promptSuggestions

                        onPicked: prompt => page.sendPrompt(prompt)
                    }
                }
            }
            Item {
                Layout.fillWidth: true
            }
            Text {
                font.family: "Segoe UI"
                font.italic: true
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("AI can make mistakes. Double-check important info.\n Analysis of large datasets may be based on partial data.")
            }
            Item {
                Layout.fillWidth: true
            }
            Button {
                id: sendButton
                enabled: !page.controller.calculating && messageField.length > 0
                icon.name: "send"
                implicitWidth: 100
                objectName: "sendButton"
                text: qsTr("Send")

                onClicked: page.send()
            }
            Text {
                horizontalAlignment: Text.AlignRight
                objectName: "counter"
                text: messageField.length + "/" + page.maximumLength
                textFormat: Text.PlainText
            }
        }
    }
    MessageNotifier {
        id: notifier
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
    }
}
