import QtQuick
import QtQuick.Layouts
import qml
import ferrow.components
import ferrow.models
import ferrow.utils

// One of the company's own invoicing companies: its profile, registration
// numbers and NACHA bank data, its document types' files and its files.
EditPage {
    id: page

    readonly property alias documents: documents
    readonly property alias files: files
    readonly property alias general: general

    analyticsName: "Company"
    implicitWidth: general.implicitWidth + 10

    tabPanelModel: TabPanelModel {
        TabPanelElement {
            iconName: "tab_general"
            text: qsTr("General")
        }
        TabPanelElement {
            id: documentsTab
            enabled: page.editModel.itemId !== ""
            forceSendAnalitycs: true
            iconName: "tab_files"
            text: qsTr("Documents")
            toolTip: enabled ? "" : qsTr("This tab is available for Invoicing Companies only")
            visible: Rights.hasRight(Rights.CompanyFilesView)

            onClicked: documents.open()
        }
        TabPanelElement {
            counter: page.editModel.filesModel.totalCount
            enabled: page.editModel.itemId !== ""
            iconName: "tab_files"
            text: qsTr("Files")
            visible: Rights.hasRight(Rights.CompanyFilesView)

            onClicked: files.open()
        }
    }

    StackLayout {
        anchors.fill: parent
        currentIndex: page.tabPanel ? Math.max(0, page.tabPanel.currentIndex) : 0

        BusinessGeneralForm {
            id: general
            editModel: page.editModel
        }
        SubRecordTab {
            id: documents

            // The component reaches the ids of this file.
            // qmllint disable unqualified
            tableComponent: DocumentTab {
                editRight: Rights.CompanyFilesEdit
                fileViewerPopup: page.fileViewerPopup
                model: page.editModel.documentsModel
                notifier: page.notifier
                objectName: "documentsTab"
            }
            // qmllint enable unqualified
        }
        FilesTabLoader {
            id: files
            editEnabled: Rights.hasRight(Rights.CompanyFilesEdit)
            editModel: page.editModel
            extraProperties: ({
                    "documentTypeEnabled": true
                })
            // The document page: type, issue and expiration dates, comment.
            popupHeight: 280
            readOnly: page.readOnly
            rights: Rights.CompanyFilesView
        }
    }
}
