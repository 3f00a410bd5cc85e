import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.enums as Enums
import ferrow.models
import ferrow.utils
import qml

// The record page of one maintenance of a truck or trailer: its General tab,
// the driver charges made from it (edited in a pop-up over the page) and its
// files. The Charges and Files tabs wait for the record's first save; each
// tab's table is made on its first click and fetched again on every click.
EditPage {
    id: page

    readonly property alias addChargePopup: addChargePopup
    readonly property alias charges: chargesTab
    readonly property alias chargesLoader: chargesLoader
    readonly property alias chargesTableLoader: chargesTab.tableLoader
    readonly property alias files: filesTab
    readonly property alias filesTableLoader: filesTab.tableLoader
    readonly property alias general: generalTab
    readonly property bool isSaved: editModel.itemId !== "" && editModel.itemId !== "0"
    readonly property alias stack: stack

    function addCharge() {
        const editor = chargeEditor();
        if (!editor)
            return;
        addChargePopup.newCharge = true;
        const charge = editor.editModel;
        charge.driverId = page.editModel.driverId;
        charge.ownerChargeEnabled = page.editModel.payToOwner;
        editor.load();
        // The load clears the charge: these come after it.
        charge.invoicingCompany = page.editModel.invoiceCompanyId;
        charge.maintenanceId = page.editModel.itemId;
    }

    // Opens the charge editor in its pop-up; the editor, or null.
    function chargeEditor() {
        addChargePopup.open();
        const editor = chargesLoader.item as EditViewPage;
        return editor && editor.editModel ? editor : null;
    }
    function editCharge(chargeId) {
        const editor = chargeEditor();
        if (!editor)
            return;
        addChargePopup.newCharge = false;
        editor.editModel.driverId = page.editModel.driverId;
        editor.load(chargeId);
    }

    analyticsName: "Maintenance"

    tabPanelModel: TabPanelModel {
        TabPanelElement {
            iconName: "tab_general"
            text: qsTr("General")
        }
        TabPanelElement {
            counter: page.editModel.chargesModel.totalCount
            enabled: page.isSaved
            iconName: "charges"
            text: qsTr("Charges")

            onClicked: chargesTab.open()
        }
        TabPanelElement {
            counter: page.editModel.filesModel.totalCount
            enabled: page.isSaved
            iconName: "tab_files"
            text: qsTr("Files")

            onClicked: filesTab.open()
        }
    }

    StackLayout {
        id: stack
        anchors.fill: parent
        currentIndex: page.tabPanel ? Math.max(0, page.tabPanel.currentIndex) : 0

        MaintenanceGeneralTab {
            id: generalTab
            editModel: page.editModel
        }
        MaintenanceChargesTab {
            id: chargesTab
            editModel: page.editModel
            readOnly: page.readOnly

            onAddCharge: page.addCharge()
            onEditCharge: chargeId => page.editCharge(chargeId)
        }
        FilesTabLoader {
            id: filesTab
            editModel: page.editModel
            readOnly: page.readOnly
            rights: Rights.MaintenanceView
        }
    }
    Popup {
        id: addChargePopup

        // The editor was opened by Add: its first save makes a charge.
        property bool newCharge: false

        focus: true
        height: 380
        modal: true
        objectName: "addChargePopup"
        parent: T.Overlay.overlay
        width: 700
        x: parent ? Math.round((parent.width - width) / 2) : 0
        y: parent ? Math.round((parent.height - height) / 2) : 0

        onAboutToHide: windowHost.tell(false)
        onAboutToShow: {
            windowHost.tell(true, 700, 380);
            chargesLoader.active = true;
        }
        onClosed: chargesLoader.active = false

        RecordWindowHost {
            id: windowHost
            item: page
        }
        Loader {
            id: chargesLoader
            active: false
            anchors.centerIn: parent
            height: addChargePopup.height
            width: addChargePopup.width

            // The component reaches the ids of this file.
            // qmllint disable unqualified
            sourceComponent: EditViewPage {
                closeOnSave: true
                name: "driver_charges"

                Component.onCompleted: {
                    if (editModel)
                        editModel.page = Enums.DriverChargePage.Maintenance;
                }
                onClose: addChargePopup.close()
                onSaved: {
                    if (addChargePopup.newCharge) {
                        addChargePopup.newCharge = false;
                        page.editModel.countCharges = page.editModel.countCharges + 1;
                    }
                    if (chargesTab.table)
                        chargesTab.table.load();
                }
            }
            // qmllint enable unqualified
        }
    }
}
