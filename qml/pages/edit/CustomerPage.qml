import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import qml
import ferrow.components
import ferrow.models
import ferrow.utils

// A customer who orders loads and is billed for them: its profile and
// address, registration, sales people and groups, billing, credit, files
// and contact people.
EditPage {
    id: page

    readonly property alias contacts: contacts
    readonly property alias files: files
    readonly property alias general: general
    readonly property alias locationPicker: locationPicker
    readonly property alias menu: menu
    readonly property alias tabStack: tabStack

    signal popupOpened(bool opened, int newWidth, int newHeight)

    analyticsName: "Customer"
    extraMenu: menu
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

            onClicked: files.open()
        }
        TabPanelElement {
            counter: page.editModel.contactsModel.totalCount
            enabled: page.editModel.itemId !== ""
            iconName: "inspection"
            text: qsTr("Contacts")

            onClicked: contacts.open()
        }
    }

    StackLayout {
        id: tabStack
        anchors.fill: parent
        currentIndex: page.tabPanel ? Math.max(0, page.tabPanel.currentIndex) : 0

        CustomerGeneralTab {
            id: general
            editModel: page.editModel

            onLocationSearch: isBilling => {
                locationPicker.isBilling = isBilling;
                locationPicker.open();
            }
        }
        FilesTabLoader {
            id: files
            editModel: page.editModel
            // The file page asks for an expiration date too.
            popupHeight: 230
            readOnly: page.readOnly
            rights: Rights.CustomerView
        }
        PartnerRecordTab {
            id: contacts
            editModel: page.editModel
            editName: "customer_contacts"
            parentKey: "customerId"
            popupHeight: 300
            readOnly: page.readOnly
            rights: Rights.CustomerView
            tableModel: page.editModel.contactsModel

            onRemoveRequested: id => page.editModel.deleteContact(id)
        }
    }
    LocationPickerPopup {
        id: locationPicker
        anchors.centerIn: parent
        objectName: "locationPicker"

        onPicked: (locationId, isBilling) => page.editModel.fillLocationData(locationId, isBilling)
        onPopupOpened: (opened, newWidth, newHeight) => page.popupOpened(opened, newWidth, newHeight)
    }
    T.Menu {
        id: menu
        objectName: "extraMenu"

        MenuItem {
            enabled: !page.editModel.isNew && Rights.hasRight(Rights.OrderView)
            objectName: "ordersItem"
            text: qsTr("Orders")
            toolTipText: qsTr("Open the list of Orders filtered by this Customer")

            // The factory's list windows take a filter as their second argument.
            // qmllint disable type
            onTriggered: WindowFactory.showWindow(WindowFactory.tableWindow("orders", page.editModel.ordersFilterModel(), null))
            // qmllint enable type
        }
    }
}
