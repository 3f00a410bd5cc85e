pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.components.dialogs
import ferrow.enums
import ferrow.models
import ferrow.utils
import qml

// The user's chat: the channels on the left (search, filter, new direct
// messages), the open channel's conversation on the right. The order and
// planning pages embed it and ask for a driver's direct message with a
// prepared text through addMessage.
Page {
    id: page

    readonly property alias channelModel: channelModel
    readonly property alias contactsList: contactsList
    readonly property alias conversationModel: conversationModel
    readonly property alias conversationPage: conversationPage
    readonly property alias listModel: listModel
    readonly property alias membersDialog: membersDialog
    readonly property alias removeChannelDialog: removeChannelDialog
    readonly property alias removeYourselfDialog: removeYourselfDialog
    readonly property alias searchField: eSearch
    readonly property alias filterBox: cFilter
    readonly property alias channelPanel: rChannels
    readonly property alias addMenu: addMenu
    readonly property alias channelMenu: channelMenu
    readonly property alias driversDialog: driversDialog
    readonly property alias usersDialog: usersDialog
    readonly property alias channelNameDialog: channelNameDialog

    signal messageSent
    // The room a pop-up of the conversation needs, for the window.
    signal popupOpened(bool opened, int newWidth, int newHeight)

    function addMessage(driverId, message) {
        d.driverId = driverId;
        d.message = message || "";
    }
    function switchToChannel(channelId) {
        d.channelId = channelId;
    }
    // The members dialog's removal: oneself only after a question.
    function deleteMember(memberId, userId) {
        if (channelModel.itsMe(Number(userId))) {
            removeYourselfDialog.memberId = Number(memberId);
            removeYourselfDialog.open();
            return;
        }
        channelModel.removeMemberFromChannel(Number(conversationPage.recipientIdentifiers), Number(memberId));
    }
    function openMembers() {
        membersDialog.model = channelModel.getMembersModel(Number(conversationPage.recipientIdentifiers));
        membersDialog.open();
    }
    function openRow(row) {
        contactsList.currentIndex = row;
        d.filterChanged = false;
        selectCurrent();
    }
    function selectCurrent() {
        const row = contactsList.currentIndex;
        if (row < 0 || d.filterChanged)
            return;
        const index = listModel.index(row, 0);
        const id = listModel.data(index, d.identifiersRole);
        listModel.currentChannel = cFilter.currentValue === FilterOptions.Unread ? id : 0;
        conversationPage.recipientName = listModel.data(index, d.nameRole) || "";
        conversationPage.isUnreadMessages = listModel.data(index, d.unreadRole) > 0;
        conversationPage.multiChannel = listModel.data(index, d.typeRole) === "Channel";
        conversationPage.recipientContactNames = listModel.data(index, d.contactNamesRole) || [];
        conversationPage.recipientIdentifiers = id;
    }
    // A driver or user picked in a selection dialog: a new direct message
    // after the "+" menu, else a member added to the open channel, or a
    // channel made from the open direct message.
    function memberChosen(id, isDriver) {
        const picked = Number(id);
        if (picked <= 0)
            return;
        if (d.creatingNewChannel) {
            d.creatingNewChannel = false;
            channelModel.newDmChannel(picked, isDriver);
            return;
        }
        const open = Number(conversationPage.recipientIdentifiers);
        if (open <= 0)
            return;
        if (conversationPage.multiChannel)
            channelModel.appendMemberToChannel(open, picked, isDriver);
        else
            channelModel.newMultiChannel(open, isDriver ? picked : 0, isDriver ? 0 : picked);
    }
    function openSelection(isDriver, creating) {
        d.creatingNewChannel = creating;
        if (isDriver)
            driversDialog.open();
        else
            usersDialog.open();
    }
    function openRename() {
        if (!conversationPage.multiChannel || !conversationPage.hasConversation)
            return;
        tfName.text = conversationPage.recipientName;
        channelNameDialog.open();
    }
    function openChannelById(channelId) {
        const row = listModel.getIndexOfSortedChannel(channelId);
        openRow(row > 2147483647 ? -1 : row);
    }
    // The row of that channel becomes current without opening anything.
    function keepCurrent(id) {
        d.filterChanged = true;
        const row = listModel.getIndexOfSortedChannel(id);
        contactsList.currentIndex = row > 2147483647 ? -1 : row;
        if (contactsList.currentIndex < 0 && listModel.rowCount() === 0)
            conversationPage.recipientIdentifiers = 0;
    }
    function applyPendingText() {
        if (d.message !== "") {
            conversationPage.newMessageText = d.message;
            d.message = "";
        }
    }
    // The remove question, with the name as text inside its markup.
    function removeQuestion(name) {
        const escaped = String(name).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;");
        return qsTr("Do you want to remove channel ") + "<b>" + escaped + "</b>?";
    }

    analyticsName: "Chat"
    minimumHeight: 400
    minimumWidth: 750
    preferredHeight: 600
    preferredWidth: 750
    title: qsTr("Chat")

    QtObject {
        id: d

        // Roles of the channel rows.
        readonly property int nameRole: 257
        readonly property int unreadRole: 258
        readonly property int identifiersRole: 259
        readonly property int contactNamesRole: 260
        readonly property int iconRole: 262
        readonly property int typeRole: 263

        property bool creatingNewChannel: false

        property int channelId: 0
        property int driverId: 0
        property bool filterChanged: false
        property string message: ""
    }
    ChannelListModel {
        id: channelModel

        onError: errorText => conversationPage.notifier.showError(errorText)
        onLoaded: {
            if (d.channelId > 0) {
                page.openChannelById(d.channelId);
                d.channelId = 0;
            } else if (d.driverId > 0) {
                const row = channelModel.getIndexByDriverId(d.driverId);
                if (row < 0) {
                    channelModel.newDmChannel(d.driverId, true);
                } else {
                    page.openChannelById(channelModel.data(channelModel.index(row, 0), d.identifiersRole));
                    page.applyPendingText();
                }
                d.driverId = 0;
            } else if (conversationPage.hasConversation) {
                // A reload may have sorted the rows anew: the open channel
                // stays current at its new place.
                page.keepCurrent(Number(conversationPage.recipientIdentifiers));
            }
        }
        onNewChannelCreated: channelId => {
            page.openChannelById(channelId);
            page.applyPendingText();
        }
        onSwitchToChannel: (channelId, useCurrentChannel) => page.keepCurrent(useCurrentChannel ? channelId : Number(conversationPage.recipientIdentifiers))
    }
    ChannelFilterModel {
        id: listModel

        containsSearch: true
        // qmllint disable
        filter: cFilter.currentValue === undefined ? 0 : cFilter.currentValue
        // qmllint enable
        model: channelModel
        searchText: eSearch.text
    }
    // A change of the open channel's name or avatar shows in the header at
    // once (read by id: a row's delegate may be showing another channel
    // while the list is sorted anew).
    Connections {
        function onDataChanged(topLeft, bottomRight, roles) {
            const open = Number(conversationPage.recipientIdentifiers);
            const row = open > 0 ? channelModel.getIndexById(open) : -1;
            if (row < topLeft.row || row > bottomRight.row)
                return;
            const index = channelModel.index(row, 0);
            conversationPage.recipientName = channelModel.data(index, d.nameRole) || "";
            conversationPage.iconSource = channelModel.data(index, d.iconRole);
        }

        target: channelModel
    }
    // Rows that move because the list was sorted anew (a reload, a new date)
    // open nothing; the open channel stays current at its new place.
    Connections {
        function onLayoutAboutToBeChanged() {
            d.filterChanged = true;
        }
        function onLayoutChanged() {
            if (conversationPage.hasConversation)
                page.keepCurrent(Number(conversationPage.recipientIdentifiers));
        }

        target: listModel
    }
    ChatConversationModel {
        id: conversationModel

        // qmllint disable
        channelId: Number(conversationPage.recipientIdentifiers) || 0
        // qmllint enable
        contactNames: conversationPage.recipientContactNames || []

        onChannelIdChanged: conversationPage.clear()
        onError: errorString => conversationPage.notifier.showError(errorString)
        onMessageMarkAsRead: channelId => channelModel.markLastMessageAsRead(channelId)
        onSent: (body, createdDate) => {
            channelModel.updateLastMessage(conversationModel.channelId, body, createdDate, true);
            page.messageSent();
        }
    }
    RowLayout {
        anchors.fill: parent
        anchors.rightMargin: 5
        spacing: 0

        Rectangle {
            id: rChannels
            objectName: "channelPanel"
            property bool compactMode: false
            readonly property int compactWidth: 60
            readonly property int expandedWidth: 300
            // Only a toggle animates the width.
            property bool animating: false
            Layout.fillHeight: true
            Layout.preferredWidth: width
            color: "#374486"
            width: compactMode ? compactWidth : expandedWidth
            z: 1

            Behavior on width {
                enabled: rChannels.animating
                NumberAnimation {}
            }

            function toggle() {
                animating = true;
                compactMode = !compactMode;
                animating = false;
            }

            // The toggle shows while the pointer is over the panel or near it.
            HoverHandler {
                id: panelHover
            }
            MouseArea {
                id: nearPanel
                acceptedButtons: Qt.NoButton
                anchors.fill: parent
                anchors.margins: -5
                hoverEnabled: true
            }
            Image {
                id: toggle
                objectName: "compactToggle"
                height: 22
                source: "qrc:/images/" + (rChannels.compactMode ? "expand" : (toggleArea.containsMouse ? "collapse_hover" : "collapse")) + ".png"
                visible: panelHover.hovered || nearPanel.containsMouse || toggleArea.containsMouse
                width: 22
                x: rChannels.width - width / 2
                y: 11
                z: 2

                MouseArea {
                    id: toggleArea
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    hoverEnabled: true

                    onClicked: rChannels.toggle()
                }
            }

            ColumnLayout {
                anchors.fill: parent
                spacing: 5

                TextField {
                    id: eSearch
                    objectName: "search"
                    Layout.fillWidth: true
                    Layout.leftMargin: 5
                    Layout.rightMargin: 5
                    Layout.topMargin: 5
                    placeholderText: qsTr("Search channels...")
                    visible: !rChannels.compactMode
                    onTextChanged: d.filterChanged = true
                }
                ComboBox {
                    id: cFilter
                    objectName: "filter"
                    Layout.fillWidth: true
                    Layout.leftMargin: 5
                    Layout.rightMargin: 5
                    model: listModel.filterOptions
                    textRole: "text"
                    valueRole: "value"
                    visible: !rChannels.compactMode
                    // The box taking its first option ("All") as its options
                    // come is no choice: it leaves the first row to open.
                    property int chosen: -1

                    onCurrentIndexChanged: {
                        const first = chosen < 0;
                        chosen = currentIndex;
                        if (first)
                            return;
                        d.filterChanged = true;
                        listModel.currentChannel = 0;
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: 5
                    Layout.rightMargin: 5
                    visible: !rChannels.compactMode

                    Item {
                        Layout.fillWidth: true
                    }
                    Button {
                        id: bAdd
                        objectName: "addButton"
                        highlighted: true
                        display: T.AbstractButton.IconOnly
                        icon.name: "add"
                        text: qsTr("Add")

                        onClicked: addMenu.popup(bAdd, 0, bAdd.height)
                    }
                }
                ListView {
                    id: contactsList
                    objectName: "channels"
                    Layout.fillHeight: true
                    Layout.fillWidth: true
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true
                    model: listModel

                    delegate: ListMenuItemDelegate {
                        id: row
                        required property int index
                        required property string name
                        required property string lastMessage
                        required property int unreadCount
                        required property var icon
                        width: contactsList.width
                        height: 55
                        compactMode: rChannels.compactMode
                        counter: unreadCount
                        extraText: lastMessage
                        highlighted: ListView.isCurrentItem
                        iconSource: icon
                        iconVisible: true
                        text: name
                        wordWrapExtraText: Text.NoWrap
                        wordWrapText: Text.NoWrap
                        onClicked: {
                            contactsList.forceActiveFocus();
                            page.openRow(row.index);
                            conversationPage.iconSource = row.icon;
                        }
                        function becameCurrent() {
                            if (!row.highlighted)
                                return;
                            // The avatar's bytes come with the row itself.
                            if (!d.filterChanged && contactsList.currentIndex >= 0)
                                conversationPage.iconSource = row.icon;
                            page.selectCurrent();
                        }

                        // The first row of a list that has just come is
                        // current from its start.
                        Component.onCompleted: becameCurrent()
                        onHighlightedChanged: becameCurrent()

                    }
                }
            }
        }
        ConversationPage {
            id: conversationPage
            objectName: "conversation"
            Layout.fillHeight: true
            Layout.fillWidth: true
            extraMenu: channelMenu
            maximumLength: -1
            model: conversationModel
            sendByEnter: true

            onNameClicked: page.openRename()
            onPopupOpened: (opened, newWidth, newHeight) => page.popupOpened(opened, newWidth, newHeight)
        }
    }
    T.Menu {
        id: addMenu
        MenuItem {
            objectName: "newDriverDm"
            text: qsTr("Driver")
            onTriggered: page.openSelection(true, true)
        }
        MenuItem {
            objectName: "newUserDm"
            text: qsTr("User")
            onTriggered: page.openSelection(false, true)
        }
    }
    T.Menu {
        id: channelMenu
        T.Menu {
            id: addSubmenu
            objectName: "addSubmenu"
            title: conversationPage.multiChannel ? qsTr("Add") : qsTr("Create Channel")
            MenuItem {
                objectName: "addDriver"
                text: qsTr("Driver")
                onTriggered: page.openSelection(true, false)
            }
            MenuItem {
                objectName: "addUser"
                text: qsTr("User")
                onTriggered: page.openSelection(false, false)
            }
        }
        MenuItem {
            objectName: "membersEntry"
            height: visible ? implicitHeight : 0
            text: qsTr("Members")
            visible: conversationPage.multiChannel
            onTriggered: page.openMembers()
        }
        MenuItem {
            objectName: "renameEntry"
            height: visible ? implicitHeight : 0
            text: qsTr("Rename")
            visible: conversationPage.multiChannel
            onTriggered: page.openRename()
        }
        T.MenuSeparator {}
        MenuItem {
            id: removeEntry
            objectName: "removeChannel"
            text: qsTr("Remove")

            contentItem: Label {
                color: "red"
                leftPadding: removeEntry.leftPadding
                text: removeEntry.text
                verticalAlignment: Text.AlignVCenter
            }
            onTriggered: removeChannelDialog.open()
        }
    }
    T.Dialog {
        id: removeChannelDialog
        anchors.centerIn: parent
        height: 130
        modal: true
        standardButtons: T.Dialog.Yes | T.Dialog.No
        title: qsTr("Remove Channel")
        width: 350

        ColumnLayout {
            anchors.fill: parent
            Label {
                objectName: "removeQuestion"
                Layout.fillWidth: true
                elide: Text.ElideRight
                maximumLineCount: 2
                text: page.removeQuestion(conversationPage.recipientName)
                textFormat: Text.StyledText
                wrapMode: Text.WrapAnywhere
            }
            Label {
                Layout.alignment: Qt.AlignHCenter
                text: qsTr("All messages from this conversation will be lost!")
            }
        }
        onAccepted: {
            channelModel.removeChannel(Number(conversationPage.recipientIdentifiers));
            contactsList.currentIndex = contactsList.currentIndex - 1;
            if (contactsList.currentIndex < 0)
                conversationPage.recipientIdentifiers = 0;
        }
    }
    T.Dialog {
        id: removeYourselfDialog
        property int memberId: 0
        anchors.centerIn: parent
        height: 120
        modal: true
        standardButtons: T.Dialog.Yes | T.Dialog.No
        title: qsTr("Remove Member")
        width: 350

        Label {
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Do you want to remove yourself from this channel?")
            wrapMode: Text.WordWrap
        }
        onAccepted: {
            channelModel.removeMemberFromChannel(Number(conversationPage.recipientIdentifiers), memberId);
            membersDialog.close();
        }
    }
    // The pickers' search fields bring their own helpers.
    // qmllint disable required
    TableDialog {
        id: driversDialog
        anchors.centerIn: parent
        field: "driverFullName"
        objectName: "driversDialog"
        table: "drivers"
        title: qsTr("Select Driver")

        filterModel: TableFilterModel {
            TableFilterColumn {
                name: "active"
                value: true
            }
        }

        onIdAccepted: id => page.memberChosen(id, true)
        onRejected: d.creatingNewChannel = false
    }
    // The company's staff users; a chat's members are the users they sign in
    // as, which may differ from their staff records: the pick hands that.
    TableDialog {
        id: usersDialog
        anchors.centerIn: parent
        extraFields: ["userId"]
        field: "name"
        objectName: "usersDialog"
        table: "users"
        title: qsTr("Select User")

        filterModel: TableFilterModel {
            TableFilterColumn {
                name: "active"
                value: true
            }
            // The signed-in user's id is a uint, a type qmllint does not know.
            // qmllint disable type
            TableFilterColumn {
                name: "userId"
                operation: "<>"
                value: Rights.userId
            }
            // qmllint enable type
            TableFilterColumn {
                name: "systemUser"
                value: true
            }
        }

        onIdAccepted: page.memberChosen(usersDialog.helper.fieldValue("userId"), false)
        onRejected: d.creatingNewChannel = false
    }
    // qmllint enable required
    T.Dialog {
        id: channelNameDialog
        anchors.centerIn: parent
        height: 120
        modal: true
        objectName: "channelNameDialog"
        standardButtons: T.Dialog.Ok | T.Dialog.Cancel
        title: qsTr("Channel Name")
        width: 350

        GridLayout {
            anchors.fill: parent
            columns: 2

            Label {
                text: qsTr("Name")
            }
            TextField {
                id: tfName
                objectName: "channelName"
                Layout.fillWidth: true
            }
        }
        onAccepted: channelModel.renameChannel(Number(conversationPage.recipientIdentifiers), tfName.text)
    }
    MembersDialog {
        id: membersDialog
        anchors.centerIn: parent
        objectName: "membersDialog"
        onDeleteMember: (memberId, userId) => page.deleteMember(memberId, userId)
    }
}
