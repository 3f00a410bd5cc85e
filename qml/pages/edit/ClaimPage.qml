import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.models
import ferrow.utils
import qml

// An insurance claim: the loss, the driver and equipment involved and the
// money side (General), its files and pictures, the accidents it is linked
// to, comments, the people to talk to about it and the charges its driver
// pays for it.
EditPage {
    id: page

    readonly property alias accidents: accidentsTab
    readonly property alias chargePopup: chargesTab.popup
    readonly property alias charges: chargesTab
    readonly property alias comments: commentsTab
    readonly property alias contactPopup: contactsTab.popup
    readonly property alias contacts: contactsTab
    readonly property alias files: filesTab
    readonly property alias general: generalTab
    readonly property alias photos: photosTab
    readonly property alias tabStack: stack

    analyticsName: "Claim"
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
            counter: page.editModel.photosModel.totalCount
            enabled: page.editModel.itemId !== ""
            forceSendAnalitycs: true
            iconName: "tab_photos"
            text: qsTr("Pictures")

            onClicked: photosTab.open()
        }
        TabPanelElement {
            counter: page.editModel.accidentsModel.totalCount
            enabled: page.editModel.itemId !== ""
            iconName: "accident"
            text: qsTr("Accidents")

            onClicked: accidentsTab.open()
        }
        TabPanelElement {
            counter: page.editModel.commentsModel.totalCount
            enabled: page.editModel.itemId !== ""
            iconName: "tab_comments"
            text: qsTr("Comments")

            onClicked: commentsTab.open()
        }
        TabPanelElement {
            counter: page.editModel.contactsModel.totalCount
            enabled: page.editModel.itemId !== ""
            iconName: "inspection"
            text: qsTr("Contacts")

            onClicked: contactsTab.open()
        }
        TabPanelElement {
            counter: page.editModel.chargesModel.totalCount
            enabled: page.editModel.itemId !== ""
            iconName: "charges"
            text: qsTr("Charges")

            onClicked: chargesTab.open()
        }
    }

    StackLayout {
        id: stack
        anchors.fill: parent
        anchors.rightMargin: 3
        currentIndex: page.tabPanel ? Math.max(0, page.tabPanel.currentIndex) : 0

        ClaimGeneralTab {
            id: generalTab
            editModel: page.editModel
        }
        FilesTabLoader {
            id: filesTab
            editModel: page.editModel
            readOnly: page.readOnly
            rights: Rights.ClaimView
        }
        SubRecordTab {
            id: photosTab

            // The component reaches the ids of this file.
            // qmllint disable unqualified
            tableComponent: PhotosTableView {
                objectName: "photosView"
                readOnly: page.readOnly
                rights: Rights.ClaimView
                tableModel: page.editModel.photosModel

                onError: errorText => page.editModel.error(errorText)
            }
            // qmllint enable unqualified
        }
        SafetyLinksTab {
            id: accidentsTab
            analyticsPath: page.analyticsName + "/" + page.tabAnalyticsName
            editRight: Rights.AccidentsEdit
            pickTable: "accidents"
            tableModel: page.editModel.accidentsModel
            viewRight: Rights.ClaimView
            windowName: "accidents"

            onLinkRequested: id => page.editModel.addAccident(id)
            onUnlinkRequested: id => page.editModel.deleteAccident(id)
        }
        SubRecordTab {
            id: commentsTab

            // The component reaches the ids of this file.
            // qmllint disable unqualified
            tableComponent: CommentsTableView {
                objectName: "commentsView"
                readOnly: page.readOnly
                rights: Rights.ClaimView
                tableModel: page.editModel.commentsModel

                onError: errorText => page.editModel.error(errorText)
            }
            // qmllint enable unqualified
        }
        PartnerRecordTab {
            id: contactsTab
            editModel: page.editModel
            editName: "claim_contacts"
            parentKey: "claimId"
            popupHeight: 280
            popupWidth: 400
            readOnly: page.readOnly
            rights: Rights.ClaimView
            tableModel: page.editModel.contactsModel

            onRemoveRequested: id => page.editModel.deleteContact(id)
        }
        ClaimChargesTab {
            id: chargesTab
            editModel: page.editModel
            host: page
            readOnly: page.readOnly
        }
    }
}
