pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.models
import ferrow.utils
import qml

// The texts with the company's drivers: the drivers or the driver groups on
// the left, each with its unread counter and a search, the chosen one's
// conversation on the right. A notification opens it on a driver's number.
Page {
    id: page

    readonly property alias contactsList: contactsList
    readonly property alias conversationModel: conversationModel
    readonly property alias conversationPage: conversationPage
    readonly property alias driversLabel: driversLabel
    readonly property alias driversModel: driversModel
    readonly property alias filterModel: filterModel
    readonly property alias groupsLabel: groupsLabel
    readonly property alias groupsModel: groupsModel
    readonly property alias kindSwitch: kindSwitch
    readonly property alias searchField: eSearch
    readonly property alias unreadTimer: unreadTimer

    // The driver of that number opens once the drivers have come.
    function switchToChannel(phoneNumber) {
        d.pendingNumber = phoneNumber === undefined || phoneNumber === null ? "" : String(phoneNumber);
    }
    function openRow(row) {
        contactsList.currentIndex = row;
        contactsList.forceActiveFocus();
    }
    // The current row's contact goes to the conversation, its id last: the
    // id starts the fetch of the numbers and names given before it.
    function showCurrent() {
        const row = contactsList.currentIndex;
        if (row < 0 || row >= filterModel.rowCount())
            return;
        const index = filterModel.index(row, 0);
        conversationPage.recipientName = filterModel.data(index, d.nameRole) || "";
        conversationPage.recipientIdentifiers = filterModel.data(index, d.identifiersRole);
        conversationPage.recipientContactNames = filterModel.data(index, d.contactNamesRole) || [];
        conversationPage.useDriver = !kindSwitch.checked;
        // Written anew even when a group has the number of the driver
        // shown before: each opening fetches the conversation afresh.
        conversationPage.itemId = "";
        conversationPage.itemId = filterModel.data(index, d.itemIdRole) || "";
        conversationPage.iconSource = filterModel.data(index, d.iconRole);
        if (filterModel.data(index, d.unreadRole) > 0)
            unreadTimer.restart();
    }

    analyticsName: "Messages"
    minimumHeight: 400
    minimumWidth: 700
    preferredHeight: 600
    preferredWidth: 700
    title: qsTr("Messages")

    QtObject {
        id: d

        // Roles of the contact rows.
        readonly property int nameRole: 257
        readonly property int unreadRole: 258
        readonly property int identifiersRole: 259
        readonly property int contactNamesRole: 260
        readonly property int iconRole: 262
        readonly property int itemIdRole: 265

        property string pendingNumber: ""
    }
    SmsDriverContactsModel {
        id: driversModel

        onModelReset: {
            if (d.pendingNumber === "")
                return;
            const row = driversModel.getIndexByPhoneNumber(d.pendingNumber);
            d.pendingNumber = "";
            if (!kindSwitch.checked)
                page.openRow(row);
        }
    }
    SmsGroupContactsModel {
        id: groupsModel
    }
    ContactsFilterModel {
        id: filterModel

        model: kindSwitch.checked ? groupsModel : driversModel
        searchText: eSearch.text
    }
    SmsConversationModel {
        id: conversationModel

        contactNames: conversationPage.recipientContactNames || []
        itemId: conversationPage.itemId || ""
        // qmllint disable
        phoneNumbers: conversationPage.recipientIdentifiers ? conversationPage.recipientIdentifiers : []
        // qmllint enable
        useDriver: conversationPage.useDriver

        onError: errorString => conversationPage.notifier.showError(errorString)
        onPhoneNumbersChanged: conversationPage.clear()
    }
    // Asks the counters again a second after a contact with unread texts
    // was opened (its texts are read by then).
    Timer {
        id: unreadTimer
        interval: Timing.ms(1000)

        onTriggered: (kindSwitch.checked ? groupsModel : driversModel).selectUnreadCount()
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
                spacing: 5

                RowLayout {
                    Layout.bottomMargin: 10
                    Layout.fillWidth: true
                    Layout.topMargin: 15

                    Item {
                        Layout.fillWidth: true
                    }
                    Label {
                        id: driversLabel
                        Layout.minimumWidth: 60
                        color: kindSwitch.checked ? "lightgray" : "#0D98DA"
                        font.bold: true
                        font.pixelSize: 14
                        horizontalAlignment: Text.AlignHCenter
                        objectName: "driversLabel"
                        text: qsTr("Drivers")

                        MouseArea {
                            anchors.fill: parent
                            onClicked: kindSwitch.checked = false
                        }
                    }
                    Item {
                        Layout.fillWidth: true
                    }
                    T.Switch {
                        id: kindSwitch
                        objectName: "kindSwitch"

                        onCheckedChanged: {
                            conversationPage.recipientName = "";
                            conversationPage.recipientIdentifiers = "";
                            contactsList.currentIndex = -1;
                        }
                    }
                    Item {
                        Layout.fillWidth: true
                    }
                    Label {
                        id: groupsLabel
                        Layout.minimumWidth: 60
                        color: kindSwitch.checked ? "#0D98DA" : "lightgray"
                        font.bold: true
                        font.pixelSize: 14
                        horizontalAlignment: Text.AlignHCenter
                        objectName: "groupsLabel"
                        text: qsTr("Groups")

                        MouseArea {
                            anchors.fill: parent
                            onClicked: kindSwitch.checked = true
                        }
                    }
                    Item {
                        Layout.fillWidth: true
                    }
                }
                TextField {
                    id: eSearch
                    Layout.fillWidth: true
                    Layout.leftMargin: 5
                    Layout.rightMargin: 5
                    noUpper: true
                    objectName: "search"
                    placeholderText: qsTr("Search...")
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
                        currentIndex: -1
                        model: filterModel
                        objectName: "contacts"

                        delegate: ListMenuItemDelegate {
                            id: row

                            required property int index
                            required property string name
                            required property string unitNumber
                            required property int unreadCount

                            backgroundColor: "#374486"
                            counter: unreadCount
                            extraText: unitNumber
                            highlighted: ListView.isCurrentItem
                            text: name
                            width: ListView.view ? ListView.view.width : 0

                            onClicked: page.openRow(row.index)
                            onHighlightedChanged: if (highlighted)
                                page.showCurrent()
                        }
                    }
                }
            }
        }
        ConversationPage {
            id: conversationPage
            Layout.fillHeight: true
            Layout.fillWidth: true
            maximumLength: 1600
            model: conversationModel
            objectName: "conversation"
            recipientIdentifiers: ""
        }
    }
}
