import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import ferrow.components
import ferrow.enums

// Every shared control in its usual states, for a look at the drawn images,
// fonts and colours.
ApplicationWindow {
    id: window
    height: 700
    title: "Controls"
    visible: true
    width: 850

    Page {
        anchors.fill: parent

        MessageNotifier {
            id: notifier
            Component.onCompleted: showError("Please enter login and password!")
        }
        GridLayout {
            anchors.fill: parent
            anchors.margins: 20
            anchors.topMargin: 50
            columnSpacing: 30
            columns: 2
            rowSpacing: 10

            Image {
                Layout.columnSpan: 2
                Layout.preferredHeight: 90
                Layout.preferredWidth: 300
                fillMode: Image.PreserveAspectFit
                source: "qrc:/logo.png"
            }
            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                spacing: 8

                Label {
                    text: "Email"
                }
                TextField {
                    Layout.preferredWidth: 300
                    placeholderText: "name@company.com"
                }
                Label {
                    text: "Mandatory, left empty"
                }
                TextField {
                    Layout.preferredWidth: 300
                    highlightMandatory: true
                    mandatory: true
                }
                Label {
                    text: "Disabled"
                }
                TextField {
                    Layout.preferredWidth: 300
                    enabled: false
                    text: "READ ONLY"
                }
                Label {
                    text: "Password"
                }
                PasswordField {
                    Layout.preferredWidth: 300
                    text: "secret"
                }
                UserPasswordField {
                    id: newPassword
                    Layout.preferredWidth: 300
                    mandatory: true
                    text: "Abcdefg1"
                }
                Label {
                    color: newPassword.acceptableSpecialCharacters ? "#009306" : "#8c8c8c"
                    text: (newPassword.acceptableSpecialCharacters ? "✓ " : "• ") + "One special character"
                }
                TextArea {
                    Layout.preferredHeight: 70
                    Layout.preferredWidth: 300
                    text: "A note that runs over more than one line, wrapped at the words of it."
                }
            }
            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                spacing: 8

                CheckBox {
                    text: "Remember my credentials"
                }
                CheckBox {
                    checked: true
                    text: "Checked"
                }
                CheckBox {
                    checkState: Qt.PartiallyChecked
                    text: "Partially checked"
                    tristate: true
                }
                CheckBox {
                    checked: true
                    isReadOnly: true
                    text: "Checked, read-only"
                }
                RadioButton {
                    checked: true
                    text: "Radio, checked"
                }
                RadioButton {
                    text: "Radio"
                }
                RowLayout {
                    spacing: 8

                    Button {
                        text: "Login"
                    }
                    Button {
                        color: ButtonColors.Green
                        text: "Save"
                    }
                    Button {
                        color: ButtonColors.Orange
                        text: "Hold"
                    }
                    Button {
                        color: ButtonColors.Red
                        text: "Delete"
                    }
                    Button {
                        color: ButtonColors.Red
                        enabled: false
                        text: "Void"
                    }
                }
                RowLayout {
                    spacing: 8

                    ButtonWithToolTip {
                        iconName: "next"
                        text: "Next"
                        toolTipText: "Goes on"
                    }
                    Icon {
                        height: 40
                        name: "Mary Ann Smith"
                        width: 40
                    }
                    Icon {
                        color: "#374486"
                        height: 40
                        name: "Lee"
                        width: 40
                    }
                }
                Label {
                    font.italic: true
                    font.underline: true
                    text: "Forgot password?"
                }
            }
        }
        Popup {
            closeButtonVisible: true
            height: 90
            visible: true
            width: 220
            x: 560
            y: 560

            Label {
                text: "A pop-up with its close cross"
            }
        }
    }
}
