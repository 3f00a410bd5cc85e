import QtQuick
import QtQuick.Layouts
import qml
import ferrow.models
import ferrow.utils

// The record page of one staff user: the General tab with the person, the
// sign-in data and rights, the employment and pay; the user's charges,
// recurring charges and settlements, each table made on its tab's first
// click.
EditPage {
    id: page

    readonly property alias chargesTab: chargesTab
    readonly property alias general: general
    readonly property alias recurringChargesTab: recurringChargesTab
    readonly property alias settlementsTab: settlementsTab
    readonly property alias tabStack: stackLayout

    analyticsName: "User"
    // The tables of the other tabs fill what the General tab needs.
    implicitHeight: general.implicitHeight + 10
    implicitWidth: 693

    tabPanelModel: TabPanelModel {
        showSaveDialog: page.editModel.isNew

        TabPanelElement {
            iconName: "tab_general"
            text: qsTr("General")
        }
        TabPanelElement {
            counter: page.editModel.chargesModel.totalCount
            iconName: "charges"
            text: qsTr("Charges")
            visible: Rights.hasRight(Rights.UserChargesView)

            onClicked: {
                chargesTab.loadTable();
                page.editModel.createRecurringCharges();
            }
        }
        TabPanelElement {
            counter: page.editModel.recurringChargesModel.totalCount
            iconName: "deductions"
            text: qsTr("Recurring Charges")
            visible: Rights.hasRight(Rights.UserChargesView)

            onClicked: recurringChargesTab.loadTable()
        }
        TabPanelElement {
            counter: page.editModel.settlementsModel.totalCount
            iconName: "settlement"
            text: qsTr("Settlements")
            visible: Rights.hasRight(Rights.SettlementView)

            onClicked: settlementsTab.loadTable()
        }
    }

    // A refused rights check marks the empty Rights field.
    Connections {
        function onValidated(valid) {
            if (!valid && general.rightsField.text === "")
                general.rightsField.modelValidationPassed = false;
        }

        target: page.editModel
    }
    StackLayout {
        id: stackLayout
        anchors.fill: parent
        currentIndex: page.tabPanel ? Math.max(0, page.tabPanel.currentIndex) : 0

        UserPageGeneralTab {
            id: general
            Layout.fillHeight: true
            Layout.fillWidth: true
            model: page.editModel
        }
        UserChargesTab {
            id: chargesTab
            Layout.fillHeight: true
            Layout.fillWidth: true
            editViewPageName: "user_charges"
            model: page.editModel
            objectName: "chargesTab"
            tableViewModel: page.editModel.chargesModel

            onDeleteRequested: itemId => page.editModel.deleteCharge(itemId)
        }
        UserChargesTab {
            id: recurringChargesTab
            Layout.fillHeight: true
            Layout.fillWidth: true
            editViewPageName: "user_recurring_charges"
            model: page.editModel
            objectName: "recurringChargesTab"
            tableViewModel: page.editModel.recurringChargesModel

            onDeleteRequested: itemId => page.editModel.deleteRecurringCharge(itemId)
        }
        UserSettlementsTab {
            id: settlementsTab
            Layout.fillHeight: true
            Layout.fillWidth: true
            model: page.editModel
            objectName: "settlementsTab"
        }
    }
}
