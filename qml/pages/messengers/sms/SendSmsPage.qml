import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.components.dialogs
import ferrow.dialogs
import ferrow.models
import ferrow.utils

// One text to many numbers: the recipients on the left (typed, a driver
// picked, all drivers or those of one kind, a saved list), the message on
// the right with its length counter, Send, and while sending a progress bar
// and Cancel. Hosts (the order and dispatch pages) fill in contacts and text.
Page {
    id: root

    readonly property alias addMenu: addMenu
    readonly property alias cancelButton: cancelButton
    readonly property alias cancelDialog: cancelDialog
    readonly property alias contactsList: contactsList
    readonly property alias contactsModel: contactsModel
    readonly property alias counter: counter
    readonly property alias driverDialog: driverDialog
    readonly property alias driversMenu: driversMenu
    readonly property alias listMenu: listMenu
    readonly property int maximumLength: 1600
    property alias message: messageArea.text
    readonly property alias messageArea: messageArea
    readonly property alias notifier: notifier
    readonly property alias openListDialog: openListDialog
    readonly property alias phoneDialog: phoneDialog
    readonly property alias progressBar: progressBar
    readonly property alias saveListDialog: saveListDialog
    readonly property alias sendButton: sendButton
    // From Send until the list reports the end or a cancel is confirmed.
    property bool sending: false

    signal smsSent

    function addContact(phone, name) {
        contactsModel.addContact(phone, name === undefined || name === null ? "" : String(name), true);
    }
    function addMessage(text) {
        messageArea.text = text;
    }
    function clearAll() {
        contactsModel.clearEverything();
        messageArea.text = "";
    }
    function send() {
        if (!sendButton.enabled)
            return;
        sending = true;
        contactsModel.sendMessage(messageArea.text);
    }
    // A driver picked in the driver dialog joins the list when it has both.
    function driverChosen() {
        const phone = driverDialog.helper.fieldValue("phoneNumber");
        const name = driverDialog.helper.fieldValue("driverFullName");
        const phoneText = phone === undefined || phone === null ? "" : String(phone);
        const nameText = name === undefined || name === null ? "" : String(name);
        if (phoneText !== "" && nameText !== "")
            contactsModel.addContact(phoneText, nameText, true);
    }

    analyticsName: "Send Message"
    minimumHeight: 400
    minimumWidth: 700
    preferredHeight: 400
    preferredWidth: 700
    title: qsTr("Send Message")

    Component.onCompleted: messageArea.forceActiveFocus()

    PhoneContactsListModel {
        id: contactsModel

        onError: errorString => {
            notifier.showError(errorString);
            root.sending = false;
        }
        onFinished: root.sending = false
        onMessage: text => {
            notifier.showMessage(text);
            root.smsSent();
            root.sending = false;
        }
    }
    RowLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            Layout.fillHeight: true
            Layout.preferredWidth: 300
            color: "#374486"

            ColumnLayout {
                anchors.fill: parent
                spacing: 0

                RowLayout {
                    Layout.fillWidth: true
                    Layout.margins: 5
                    Layout.topMargin: 10

                    Button {
                        highlighted: true
                        icon.name: "add"
                        objectName: "addContactButton"

                        onClicked: addMenu.popup()
                    }
                    Label {
                        Layout.fillWidth: true
                        color: "#0D98DA"
                        font.bold: true
                        font.pixelSize: 14
                        horizontalAlignment: Text.AlignHCenter
                        text: qsTr("Contacts")
                    }
                    Button {
                        icon.name: "drawer"
                        objectName: "listMenuButton"

                        onClicked: listMenu.popup()
                    }
                }
                T.ScrollView {
                    Layout.fillHeight: true
                    Layout.fillWidth: true
                    T.ScrollBar.horizontal.policy: T.ScrollBar.AlwaysOff

                    background: Rectangle {
                        color: "#374486"
                    }

                    ListView {
                        id: contactsList
                        boundsBehavior: Flickable.StopAtBounds
                        clip: true
                        keyNavigationEnabled: true
                        model: contactsModel
                        objectName: "contactsList"

                        // The delegate reaches the ids of this file.
                        // qmllint disable unqualified
                        delegate: ListMenuItemDelegate {
                            required property int index
                            required property var model

                            backgroundColor: "#374486"
                            deleteFeature: true
                            extraText: model.extraText ?? ""
                            highlighted: ListView.isCurrentItem
                            text: model.text ?? ""
                            width: ListView.view ? ListView.view.width : 0

                            onClicked: contactsList.currentIndex = index
                            onDeleteClicked: contactsModel.remove(index)
                        }
                        // qmllint enable unqualified
                    }
                }
            }
        }
        ColumnLayout {
            Layout.fillHeight: true
            Layout.fillWidth: true
            Layout.margins: 10

            T.ScrollView {
                Layout.fillHeight: true
                Layout.fillWidth: true
                clip: true

                TextArea {
                    id: messageArea
                    font.pixelSize: 14
                    maximumLength: root.maximumLength
                    objectName: "messageArea"
                    placeholderText: qsTr("Compose message")
                    textFormat: TextEdit.PlainText
                    wrapMode: TextEdit.WordWrap
                }
            }
            RowLayout {
                Layout.fillWidth: true

                T.ProgressBar {
                    id: progressBar
                    Layout.fillWidth: true
                    from: 0
                    objectName: "progressBar"
                    to: 100
                    value: Math.max(contactsModel.progress, 0)
                    visible: root.sending
                }
                Item {
                    Layout.fillWidth: true
                    visible: !root.sending
                }
                Label {
                    id: counter
                    horizontalAlignment: Text.AlignHCenter
                    objectName: "counter"
                    text: messageArea.length + "/" + root.maximumLength
                }
                Button {
                    id: sendButton
                    Layout.maximumWidth: 70
                    enabled: messageArea.text !== "" && contactsList.count > 0
                    objectName: "sendButton"
                    text: qsTr("Send")
                    visible: !root.sending

                    onClicked: root.send()
                }
                Button {
                    id: cancelButton
                    Layout.maximumWidth: 70
                    objectName: "cancelButton"
                    text: qsTr("Cancel")
                    visible: root.sending

                    onClicked: cancelDialog.open()
                }
            }
        }
    }
    T.Menu {
        id: addMenu
        objectName: "addMenu"

        MenuItem {
            objectName: "addPhone"
            text: qsTr("Phone")

            onTriggered: phoneDialog.open()
        }
        MenuItem {
            objectName: "addDriver"
            text: qsTr("Driver")

            onTriggered: driverDialog.open()
        }
        T.MenuSeparator {
        }
        T.Menu {
            id: driversMenu
            objectName: "driversMenu"
            title: qsTr("Drivers")

            MenuItem {
                objectName: "addAll"
                text: qsTr("All")

                onTriggered: contactsModel.addAll()
            }
            MenuItem {
                objectName: "addAllCompany"
                text: qsTr("All CD")

                onTriggered: contactsModel.addAllCompanyDrivers()
            }
            MenuItem {
                objectName: "addAllOwner"
                text: qsTr("All OO")

                onTriggered: contactsModel.addAllOwnerOperators()
            }
            MenuItem {
                objectName: "addAllLease"
                text: qsTr("All LPD")

                onTriggered: contactsModel.addAllLeasePurchaseDrivers()
            }
        }
    }
    T.Menu {
        id: listMenu
        objectName: "listMenu"

        MenuItem {
            objectName: "saveList"
            text: qsTr("Save Contacts List")

            onTriggered: saveListDialog.open()
        }
        MenuItem {
            objectName: "openList"
            text: qsTr("Open Contacts List")

            onTriggered: openListDialog.open()
        }
    }
    PhoneDialog {
        id: phoneDialog
        anchors.centerIn: parent
        objectName: "phoneDialog"
        title: qsTr("Phone Number")

        onPhoneAccepted: text => contactsModel.addPhone(text)
    }
    // The picker's search field brings its own helper.
    // qmllint disable required
    TableDialog {
        id: driverDialog
        anchors.centerIn: parent
        extraFields: ["driverFullName", "phoneNumber"]
        field: "driverFullName"
        objectName: "driverDialog"
        table: "drivers"
        title: qsTr("Select Driver")

        filterModel: TableFilterModel {
            TableFilterColumn {
                name: "phoneNumber"
                operation: ">"
                value: ""
            }
        }

        onHandleRelatedFields: root.driverChosen()
    }
    // qmllint enable required
    FileSaveDialog {
        id: saveListDialog
        fileName: "phone_contacts.ini"
        folder: FileHelper.homeFolder()
        nameFilters: ["Ini Files (*.ini)"]
        objectName: "saveListDialog"
        title: qsTr("Save Contacts List")

        onAccepted: contactsModel.saveList(fileUrl)
    }
    FileOpenDialog {
        id: openListDialog
        fileName: "phone_contacts.ini"
        folder: FileHelper.homeFolder()
        nameFilters: ["Ini Files (*.ini)"]
        objectName: "openListDialog"
        title: qsTr("Open Contacts List")

        onAccepted: contactsModel.openList(fileName)
    }
    T.Dialog {
        id: cancelDialog
        anchors.centerIn: parent
        modal: true
        objectName: "cancelDialog"
        standardButtons: T.Dialog.Ok | T.Dialog.Cancel
        title: qsTr("Terminating Process")
        width: 300

        onAccepted: {
            root.sending = false;
            contactsModel.cancelSending();
        }

        Label {
            text: qsTr("Do you want to terminate process?")
            width: parent.width
            wrapMode: Text.WordWrap
        }
    }
    MessageNotifier {
        id: notifier
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        objectName: "notifier"
        z: 3
    }
}
