import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.components.dialogs
import ferrow.dialogs
import ferrow.models
import ferrow.utils
import ferrow.validators

// One e-mail to many: the recipients and the attachments on the left, the
// subject and the message on the right. Send mails every recipient alone,
// one after the other, with a progress bar and Cancel. Hosts (orders,
// settlements, files, sharing) fill in texts, recipients, files and links.
Page {
    id: root

    readonly property alias addMenu: addMenu
    readonly property bool areFilesUploaded: !contactsModel.attachmentsModel().isFileUploading
    readonly property alias attachmentDialog: attachmentDialog
    readonly property alias cancelButton: cancelButton
    readonly property alias cancelDialog: cancelDialog
    property var companyId: undefined
    readonly property alias contactsModel: contactsModel
    readonly property alias emailDialog: emailDialog
    // A value of EmailConfigType; General (0) unless the host says otherwise.
    property var emailType: 0
    readonly property alias listMenu: listMenu
    property alias message: messageArea.text
    readonly property alias messageArea: messageArea
    readonly property alias notifier: notifier
    readonly property alias openListDialog: openListDialog
    readonly property alias progressBar: progressBar
    readonly property alias saveListDialog: saveListDialog
    readonly property alias sendButton: sendButton
    // From Send until the run ends or a cancel is confirmed.
    property bool sending: false
    property alias subject: subjectField.text
    readonly property alias subjectField: subjectField
    property bool waitForFile: false

    signal emailSent

    function addAttachment(fileName, content) {
        contactsModel.attachmentsModel().addAttachment(fileName, content, 0);
    }
    function addContact(email, name) {
        contactsModel.addContact(email, name === undefined ? "" : name, true);
    }
    function addMessage(text) {
        messageArea.text = text;
    }
    function addUrl(name, url, size) {
        contactsModel.attachmentsModel().addAttachment(name, url, size);
    }
    function clearAll() {
        messageArea.text = "";
        contactsModel.clearEverything();
        contactsModel.attachmentsModel().clearEverything();
    }
    function send() {
        if (!sendButton.enabled)
            return;
        sending = true;
        contactsModel.sendMessage(subjectField.text, messageArea.text, emailType, companyId === undefined || companyId === null ? 0 : Number(companyId));
    }

    analyticsName: "Send Email"
    minimumHeight: 550
    minimumWidth: 850
    preferredHeight: 550
    preferredWidth: 850
    title: qsTr("Send Email")

    Component.onCompleted: messageArea.forceActiveFocus()

    EmailContactsListModel {
        id: contactsModel

        onEmailSent: root.emailSent()
        onError: errorString => notifier.showError(errorString)
        // The page leaves sending when the run ends, not on the texts that a
        // run or a duplicate recipient reports meanwhile.
        onFinished: root.sending = false
        onMessage: text => notifier.showMessage(text)
    }
    Binding {
        property: "waitForFile"
        target: contactsModel.attachmentsModel()
        value: root.waitForFile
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
                            height: 40
                            highlighted: ListView.isCurrentItem
                            text: model.text ?? ""
                            textSpacing: 0
                            width: ListView.view ? ListView.view.width : 0

                            onClicked: contactsList.currentIndex = index
                            onDeleteClicked: contactsModel.remove(index)
                        }
                        // qmllint enable unqualified
                    }
                }
                Rectangle {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 1
                    color: "lightgray"
                }
                RowLayout {
                    Layout.fillWidth: true
                    Layout.margins: 5

                    Button {
                        highlighted: true
                        icon.name: "add"
                        objectName: "addAttachmentButton"

                        onClicked: attachmentDialog.open()
                    }
                    Label {
                        Layout.fillWidth: true
                        color: "#0D98DA"
                        font.bold: true
                        font.pixelSize: 14
                        horizontalAlignment: Text.AlignHCenter
                        text: qsTr("Attachments")
                    }
                }
                Item {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 150

                    T.ScrollView {
                        anchors.fill: parent
                        enabled: root.areFilesUploaded
                        opacity: root.areFilesUploaded ? 1 : 0.5
                        T.ScrollBar.horizontal.policy: T.ScrollBar.AlwaysOff

                        background: Rectangle {
                            color: "#374486"
                        }

                        ListView {
                            id: attachmentsList
                            boundsBehavior: Flickable.StopAtBounds
                            clip: true
                            interactive: root.areFilesUploaded
                            keyNavigationEnabled: true
                            model: contactsModel.attachmentsModel()
                            objectName: "attachmentsList"

                            // qmllint disable unqualified
                            delegate: ListMenuItemDelegate {
                                required property int index
                                required property var model

                                backgroundColor: "#374486"
                                deleteFeature: true
                                extraText: model.extraText ?? ""
                                highlighted: ListView.isCurrentItem
                                hoverEnabled: root.areFilesUploaded
                                text: model.text ?? ""
                                width: ListView.view ? ListView.view.width : 0

                                onClicked: attachmentsList.currentIndex = index
                                onDeleteClicked: contactsModel.attachmentsModel().remove(index)
                            }
                            // qmllint enable unqualified
                        }
                    }
                    T.BusyIndicator {
                        anchors.centerIn: parent
                        objectName: "attachmentsBusy"
                        running: visible
                        visible: contactsModel.attachmentsModel().isFileUploading
                    }
                }
            }
        }
        ColumnLayout {
            Layout.fillHeight: true
            Layout.fillWidth: true
            Layout.margins: 10

            TextField {
                id: subjectField
                Layout.fillWidth: true
                font.pixelSize: 14
                noUpper: true
                objectName: "subjectField"
                placeholderText: qsTr("Subject...")
            }
            T.ScrollView {
                Layout.fillHeight: true
                Layout.fillWidth: true
                Layout.minimumHeight: 70
                clip: true

                TextArea {
                    id: messageArea
                    font.pixelSize: 14
                    objectName: "messageArea"
                    placeholderText: qsTr("Compose message")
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
                    to: Math.max(contactsModel.progressMaximum, 1)
                    value: Math.max(contactsModel.progress, 0)
                    visible: root.sending
                }
                Item {
                    Layout.fillWidth: true
                    visible: !root.sending
                }
                Button {
                    id: sendButton
                    Layout.maximumWidth: 70
                    // A cancelled run still waits for the answer to the
                    // e-mail under way: a new run starts after it has ended.
                    enabled: (messageArea.text !== "" || subjectField.text !== "") && contactsList.count > 0 && root.areFilesUploaded && !contactsModel.running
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
            objectName: "addEmail"
            text: qsTr("Email")

            onTriggered: emailDialog.open()
        }
        MenuItem {
            objectName: "addDriver"
            text: qsTr("Driver")

            onTriggered: driverDialog.open()
        }
        MenuItem {
            objectName: "addCarrier"
            text: qsTr("Carrier")

            onTriggered: carrierDialog.open()
        }
        MenuItem {
            objectName: "addCustomer"
            text: qsTr("Customer")

            onTriggered: customerDialog.open()
        }
        MenuItem {
            objectName: "addVendor"
            text: qsTr("Vendor")

            onTriggered: vendorDialog.open()
        }
        MenuItem {
            objectName: "addStaff"
            text: qsTr("Staff")

            onTriggered: staffDialog.open()
        }
        T.MenuSeparator {
            height: visible ? implicitHeight : 0
            objectName: "allSeparator"
            visible: Rights.hasRight(Rights.SendEmailToAll)
        }
        MenuItem {
            height: visible ? implicitHeight : 0
            objectName: "addAllDrivers"
            text: qsTr("All Drivers")
            visible: Rights.hasRight(Rights.SendEmailToAll)

            onTriggered: contactsModel.addAllDrivers()
        }
        MenuItem {
            height: visible ? implicitHeight : 0
            objectName: "addAllCarriers"
            text: qsTr("All Carriers")
            visible: Rights.hasRight(Rights.SendEmailToAll)

            onTriggered: contactsModel.addAllCarriers()
        }
        MenuItem {
            height: visible ? implicitHeight : 0
            objectName: "addAllCustomers"
            text: qsTr("All Customers")
            visible: Rights.hasRight(Rights.SendEmailToAll)

            onTriggered: contactsModel.addAllCustomers()
        }
        MenuItem {
            height: visible ? implicitHeight : 0
            objectName: "addAllVendors"
            text: qsTr("All Vendors")
            visible: Rights.hasRight(Rights.SendEmailToAll)

            onTriggered: contactsModel.addAllVendors()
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
    TextDialog {
        id: emailDialog
        noUpper: true
        objectName: "emailDialog"
        title: qsTr("Email address")

        validator: EmailValidator {
        }

        onTextAccepted: text => contactsModel.addEmail(text)
    }
    // The pickers' search fields bring their own helpers.
    // qmllint disable required
    EmailContactDialog {
        id: driverDialog
        addressField: "email"
        field: "driverFullName"
        filterField: "email"
        model: contactsModel
        nameField: "driverFullName"
        objectName: "driverDialog"
        table: "drivers"
        title: qsTr("Select Driver")
    }
    EmailContactDialog {
        id: staffDialog
        addressField: "personalEmail"
        field: "name"
        filterField: "email"
        model: contactsModel
        nameField: "name"
        objectName: "staffDialog"
        table: "users"
        title: qsTr("Select User")
    }
    EmailContactDialog {
        id: carrierDialog
        addressField: "email"
        field: "name"
        filterField: "email"
        model: contactsModel
        nameField: "name"
        objectName: "carrierDialog"
        table: "carriers"
        title: qsTr("Select Carrier")
    }
    EmailContactDialog {
        id: customerDialog
        addressField: "billingEmail"
        field: "name"
        filterField: "billingEmail"
        model: contactsModel
        nameField: "name"
        objectName: "customerDialog"
        table: "customers"
        title: qsTr("Select Customer")
    }
    EmailContactDialog {
        id: vendorDialog
        addressField: "email"
        field: "name"
        filterField: "email"
        model: contactsModel
        nameField: "name"
        objectName: "vendorDialog"
        table: "vendors"
        title: qsTr("Select Vendor")
    }
    // qmllint enable required
    FileSaveDialog {
        id: saveListDialog
        fileName: "email_contacts.ini"
        folder: FileHelper.homeFolder()
        nameFilters: ["Ini Files (*.ini)"]
        objectName: "saveListDialog"
        title: qsTr("Save Contacts List")

        onAccepted: contactsModel.saveList(fileUrl)
    }
    FileOpenDialog {
        id: openListDialog
        fileName: "email_contacts.ini"
        folder: FileHelper.homeFolder()
        nameFilters: ["Ini Files (*.ini)"]
        objectName: "openListDialog"
        title: qsTr("Open Contacts List")

        onAccepted: contactsModel.openList(fileName)
    }
    FileOpenDialog {
        id: attachmentDialog
        objectName: "attachmentDialog"
        title: qsTr("Select File")

        onAccepted: contactsModel.attachmentsModel().addAttachment(fileName)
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
