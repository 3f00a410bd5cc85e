import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.models
import ferrow.utils
import qml

// An accident: where and when it happened, towing, the post-accident drug
// and alcohol test, injuries, damages and the driver and equipment involved
// (General), with the insurance claims linked to it and its files,
// pictures and comments.
EditPage {
    id: page

    readonly property alias claims: claimsTab
    readonly property alias comments: commentsTab
    readonly property alias files: filesTab
    readonly property alias general: generalTab
    readonly property alias photos: photosTab
    readonly property alias tabStack: stack

    analyticsName: "Accident"
    implicitHeight: stack.implicitHeight

    tabPanelModel: TabPanelModel {
        TabPanelElement {
            iconName: "tab_general"
            text: qsTr("General")
        }
        TabPanelElement {
            counter: page.editModel.claimsModel.totalCount
            enabled: page.editModel.itemId !== ""
            iconName: "claim"
            text: qsTr("Claims")

            onClicked: claimsTab.open()
        }
        TabPanelElement {
            counter: page.editModel.filesModel.totalCount
            enabled: page.editModel.itemId !== ""
            iconName: "tab_files"
            text: qsTr("Files")

            onClicked: filesTab.open()
        }
        TabPanelElement {
            counter: page.editModel.photosModel.totalCount
            enabled: page.editModel.itemId !== ""
            forceSendAnalitycs: true
            iconName: "tab_photos"
            text: qsTr("Pictures")

            onClicked: photosTab.open()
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

        AccidentGeneralTab {
            id: generalTab
            editModel: page.editModel
        }
        SafetyLinksTab {
            id: claimsTab
            analyticsPath: page.analyticsName + "/" + page.tabAnalyticsName
            editRight: Rights.ClaimEdit
            pickTable: "claims"
            tableModel: page.editModel.claimsModel
            viewRight: Rights.AccidentsView
            windowName: "claims"

            onLinkRequested: id => page.editModel.addClaim(id)
            onUnlinkRequested: id => page.editModel.deleteClaim(id)
        }
        FilesTabLoader {
            id: filesTab
            editModel: page.editModel
            readOnly: page.readOnly
            rights: Rights.AccidentsView
        }
        SubRecordTab {
            id: photosTab

            // The component reaches the ids of this file.
            // qmllint disable unqualified
            tableComponent: PhotosTableView {
                objectName: "photosView"
                readOnly: page.readOnly
                rights: Rights.AccidentsView
                tableModel: page.editModel.photosModel

                onError: errorText => page.editModel.error(errorText)
            }
            // qmllint enable unqualified
        }
        SubRecordTab {
            id: commentsTab

            // The component reaches the ids of this file.
            // qmllint disable unqualified
            tableComponent: CommentsTableView {
                objectName: "commentsView"
                readOnly: page.readOnly
                rights: Rights.AccidentsView
                tableModel: page.editModel.commentsModel

                onError: errorText => page.editModel.error(errorText)
            }
            // qmllint enable unqualified
        }
    }
}
