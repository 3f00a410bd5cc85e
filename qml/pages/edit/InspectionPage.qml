import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.dialogs
import ferrow.enums
import ferrow.models
import ferrow.utils
import ferrow.validators
import qml

// A roadside inspection of one of the company's drivers: the report, court
// and equipment (General), its review in DataQ (Verification), and the
// violations found, comments, files and linked tickets.
EditPage {
    id: page

    readonly property alias comments: commentsTab
    readonly property alias files: filesTab
    readonly property alias general: generalTab
    readonly property alias tabStack: stack
    readonly property alias tickets: ticketsTab
    readonly property alias verification: verificationTab
    readonly property alias violations: violationsTab
    readonly property alias violationsPopup: violationsTab.popup

    analyticsName: "Inspection"
    implicitHeight: stack.implicitHeight

    tabPanelModel: TabPanelModel {
        TabPanelElement {
            iconName: "tab_general"
            text: qsTr("General")
        }
        TabPanelElement {
            forceSendAnalitycs: true
            iconName: "tab_verification"
            text: qsTr("Verification")
        }
        TabPanelElement {
            counter: page.editModel.violationsModel.totalCount
            enabled: page.editModel.itemId !== ""
            iconName: "tab_violations"
            text: qsTr("Violations")

            onClicked: violationsTab.open()
        }
        TabPanelElement {
            counter: page.editModel.commentsModel.totalCount
            enabled: page.editModel.itemId !== ""
            iconName: "tab_comments"
            text: qsTr("Comments")

            onClicked: commentsTab.open()
        }
        TabPanelElement {
            counter: page.editModel.filesModel.totalCount
            enabled: page.editModel.itemId !== ""
            iconName: "tab_files"
            text: qsTr("Files")

            onClicked: filesTab.open()
        }
        TabPanelElement {
            counter: page.editModel.ticketsModel.totalCount
            enabled: page.editModel.itemId !== ""
            iconName: "ticket"
            text: qsTr("Tickets")

            onClicked: ticketsTab.open()
        }
    }

    StackLayout {
        id: stack
        anchors.fill: parent
        anchors.rightMargin: 3
        currentIndex: page.tabPanel ? Math.max(0, page.tabPanel.currentIndex) : 0

        InspectionGeneralTab {
            id: generalTab
            editModel: page.editModel
        }
        InspectionVerificationTab {
            id: verificationTab
            editModel: page.editModel
        }
        PartnerRecordTab {
            id: violationsTab
            editModel: page.editModel
            editName: "inspections_violations"
            parentKey: "inspectionId"
            // 460 by 340, taller when the violation page needs more (with
            // larger fonts its row of OOS, Certify and Post Crash was cut
            // off): the page, the edit view's margins (10 above, 10 below)
            // and its row of buttons (55) with 5 to spare.
            popupHeight: Math.max(340, violationsTab.editor && violationsTab.editor.item ? violationsTab.editor.item.implicitHeight + 80 : 0)
            popupWidth: 460
            readOnly: page.readOnly
            rights: Rights.InspectionsView
            tableModel: page.editModel.violationsModel

            onRemoveRequested: id => page.editModel.deleteViolation(id)
        }
        SubRecordTab {
            id: commentsTab

            // The component reaches the ids of this file.
            // qmllint disable unqualified
            tableComponent: CommentsTableView {
                objectName: "commentsView"
                readOnly: page.readOnly
                rights: Rights.InspectionsView
                tableModel: page.editModel.commentsModel

                onError: errorText => page.editModel.error(errorText)
            }
            // qmllint enable unqualified
        }
        FilesTabLoader {
            id: filesTab
            editModel: page.editModel
            readOnly: page.readOnly
            rights: Rights.InspectionsView
        }
        InspectionTicketsTab {
            id: ticketsTab
            editModel: page.editModel
            windowParent: page
        }
    }
}
