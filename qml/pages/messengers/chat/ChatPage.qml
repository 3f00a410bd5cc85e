pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.enums
import ferrow.models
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

    signal messageSent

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
        conversationPage.recipientIdentifiers = id;
    }
    function openChannelById(channelId) {
        const row = listModel.getIndexOfSortedChannel(channelId);
        openRow(row > 2147483647 ? -1 : row);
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
        readonly property int typeRole: 263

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
            }
        }
        onNewChannelCreated: channelId => {
            page.openChannelById(channelId);
            page.applyPendingText();
        }
        onSwitchToChannel: (channelId, useCurrentChannel) => {
            d.filterChanged = true;
            const id = useCurrentChannel ? channelId : Number(conversationPage.recipientIdentifiers);
            const row = listModel.getIndexOfSortedChannel(id);
            contactsList.currentIndex = row > 2147483647 ? -1 : row;
            if (contactsList.currentIndex < 0 && listModel.rowCount() === 0)
                conversationPage.recipientIdentifiers = 0;
        }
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
            property bool compactMode: false
            Layout.fillHeight: true
            Layout.preferredWidth: compactMode ? 60 : 300
            color: "#374486"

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
                    onCurrentIndexChanged: {
                        d.filterChanged = true;
                        listModel.currentChannel = 0;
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
                        iconVisible: true
                        text: name
                        wordWrapExtraText: Text.NoWrap
                        wordWrapText: Text.NoWrap
                        onClicked: {
                            contactsList.forceActiveFocus();
                            page.openRow(row.index);
                        }
                        onHighlightedChanged: if (row.highlighted) page.selectCurrent()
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
        }
    }
    T.Menu {
        id: channelMenu
        MenuItem {
            objectName: "membersEntry"
            height: visible ? implicitHeight : 0
            text: qsTr("Members")
            visible: conversationPage.multiChannel
            onTriggered: page.openMembers()
        }
        MenuItem {
            objectName: "removeChannel"
            text: qsTr("Remove")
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
    MembersDialog {
        id: membersDialog
        anchors.centerIn: parent
        objectName: "membersDialog"
        onDeleteMember: (memberId, userId) => page.deleteMember(memberId, userId)
    }
}
