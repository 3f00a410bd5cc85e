import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.models
import ferrow.utils
import qml

// A traffic ticket: its number, violation and state, the order, driver and
// equipment, the court side and the fine, with its files and comments.
EditPage {
    id: page

    readonly property alias comments: commentsTab
    readonly property alias files: filesTab
    readonly property alias general: generalTab
    readonly property alias tabStack: stack

    analyticsName: "Ticket"
    implicitHeight: stack.implicitHeight

    tabPanelModel: TabPanelModel {
        TabPanelElement {
            iconName: "tab_general"
            text: qsTr("General")
        }
        TabPanelElement {
            counter: page.editModel.filesModel.totalCount
            enabled: page.editModel.itemId !== ""
            iconName: "tab_files"
            text: qsTr("Files")

            onClicked: filesTab.open()
        }
        TabPanelElement {
            counter: page.editModel.commentsModel.totalCount
            enabled: page.editModel.itemId !== ""
            iconName: "tab_comments"
            text: qsTr("Comments")

            onClicked: commentsTab.open()
        }
    }

    StackLayout {
        id: stack
        anchors.fill: parent
        anchors.rightMargin: 3
        currentIndex: page.tabPanel ? Math.max(0, page.tabPanel.currentIndex) : 0

        TicketGeneralTab {
            id: generalTab
            editModel: page.editModel
        }
        FilesTabLoader {
            id: filesTab
            editModel: page.editModel
            readOnly: page.readOnly
            rights: Rights.TicketsView
        }
        SubRecordTab {
            id: commentsTab

            // The component reaches the ids of this file.
            // qmllint disable unqualified
            tableComponent: CommentsTableView {
                objectName: "commentsView"
                readOnly: page.readOnly
                rights: Rights.TicketsView
                tableModel: page.editModel.commentsModel

                onError: errorText => page.editModel.error(errorText)
            }
            // qmllint enable unqualified
        }
    }
}
