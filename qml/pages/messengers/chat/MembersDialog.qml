pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as T
import ferrow.components

// The members of a multi-member channel, each with a delete button; the
// chat page decides what a removal does.
Popup {
    id: root

    property alias model: membersList.model

    signal deleteMember(var memberId, var userId)

    closeButtonVisible: true
    height: 500
    modal: true
    width: 350

    MouseArea {
        anchors.fill: parent
    }
    Label {
        id: title
        font.bold: true
        font.pixelSize: 14
        height: 30
        text: qsTr("Members")
    }
    T.ScrollView {
        anchors.fill: parent
        anchors.topMargin: 35
        T.ScrollBar.horizontal.policy: T.ScrollBar.AlwaysOff
        hoverEnabled: true

        ListView {
            id: membersList
            objectName: "members"
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            currentIndex: -1

            delegate: ListMenuItemDelegate {
                id: member
                required property int index
                required property string name
                required property var memberId
                required property var userId
                backgroundColor: "white"
                deleteFeature: true
                height: 50
                highlightedColor: "lightblue"
                iconColor: "#0D98DA"
                iconVisible: true
                presedColor: "white"
                radius: 5
                text: name
                textColor: "#505050"
                width: membersList.width

                onClicked: {
                    membersList.currentIndex = member.index;
                    membersList.forceActiveFocus();
                }
                onDeleteClicked: root.deleteMember(member.memberId, member.userId)
            }
        }
    }
}
