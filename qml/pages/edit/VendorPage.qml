import QtQuick
import QtQuick.Layouts
import qml
import ferrow.models
import ferrow.utils

// A vendor the company deals with and pays: its address, registration
// numbers, tax id, NACHA bank data and 1099 flag, and its files.
EditPage {
    id: page

    readonly property alias files: files
    readonly property alias general: general

    analyticsName: "Vendor"
    implicitWidth: general.implicitWidth + 10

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
            visible: Rights.hasRight(Rights.VendorFilesView)

            onClicked: files.open()
        }
    }

    StackLayout {
        anchors.fill: parent
        currentIndex: page.tabPanel ? Math.max(0, page.tabPanel.currentIndex) : 0

        BusinessGeneralForm {
            id: general
            editModel: page.editModel
            vendor: true
        }
        FilesTabLoader {
            id: files
            editEnabled: Rights.hasRight(Rights.VendorFilesEdit)
            editModel: page.editModel
            popupHeight: 230
            readOnly: page.readOnly
            rights: Rights.VendorView
        }
    }
}
