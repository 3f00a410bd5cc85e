import QtQuick
import QtQuick.Layouts
import qml
import ferrow.components
import ferrow.models
import ferrow.utils

// The record page of one trailer: its General and Dimensions tabs and nine
// sub-record tabs, each table made on its tab's first click, the pop-ups
// in which charges, inspections and engine hours are edited, the windows
// of maintenance, claims and accidents, and the page's one delete question.
EditPage {
    id: page

    readonly property alias alertDialog: alertDialog
    readonly property alias chargesPopup: chargesPopup
    readonly property alias dimensions: dimensionsTab
    readonly property alias engineHoursPopup: engineHoursPopup
    readonly property alias general: generalTab
    readonly property alias inspectionPopup: inspectionPopup
    readonly property bool isSaved: editModel.itemId !== ""
    readonly property alias opener: opener
    readonly property alias recurringChargesPopup: recurringChargesPopup
    readonly property alias stack: stack
    readonly property alias tabs: tabs
    readonly property alias warningDialog: warningDialog

    // A tab the company's tab settings show; one of another kind of record
    // (claims, accidents, maintenance) only to a user who may open that
    // kind's own list.
    function tabShown(name, right) {
        if (right !== undefined && !Rights.hasRight(right))
            return false;
        return !!editModel.tabsModel && editModel.tabsModel.isVisible(name);
    }

    analyticsName: "Trailer"

    extraMenu: FleetExtraMenu {
        editModel: page.editModel
        kind: "trailer"
    }
    tabPanelModel: TabPanelModel {
        TabPanelElement {
            iconName: "tab_general"
            text: qsTr("General")
        }
        TabPanelElement {
            forceSendAnalitycs: true
            iconName: "tab_cargo_dimensions"
            text: qsTr("Dimensions")
            visible: page.tabShown("Dimensions")
        }
        TabPanelElement {
            counter: page.editModel.inspectionsModel.totalCount
            enabled: page.isSaved
            iconName: "pmi"
            text: qsTr("Inspections")
            visible: page.tabShown("Inspections")

            onClicked: inspectionsTab.open()
        }
        TabPanelElement {
            counter: page.editModel.filesModel.totalCount
            enabled: page.isSaved
            iconName: "tab_files"
            text: qsTr("Files")
            visible: page.tabShown("Files")

            onClicked: filesTab.open()
        }
        TabPanelElement {
            counter: page.editModel.commentsModel.totalCount
            enabled: page.isSaved
            iconName: "tab_comments"
            text: qsTr("Comments")
            visible: page.tabShown("Comments")

            onClicked: commentsTab.open()
        }
        TabPanelElement {
            counter: page.editModel.chargesModel.totalCount
            enabled: page.isSaved
            iconName: "charges"
            text: qsTr("Charges")
            visible: Rights.hasRight(Rights.TrailerChargesView)

            onClicked: {
                chargesTab.open();
                page.editModel.createRecurringCharges();
            }
        }
        TabPanelElement {
            counter: page.editModel.recurringChargesModel.totalCount
            enabled: page.isSaved
            iconName: "deductions"
            text: qsTr("Recurring Charges")
            visible: Rights.hasRight(Rights.TrailerChargesView)

            onClicked: recurringChargesTab.open()
        }
        TabPanelElement {
            counter: page.editModel.maintenanceTableModel.totalCount
            enabled: page.isSaved
            iconName: "tab_maintenances"
            text: qsTr("Maintenance")
            visible: Rights.hasRight(Rights.MaintenanceView)

            onClicked: maintenanceTab.open()
        }
        TabPanelElement {
            counter: page.editModel.engineHoursTableModel.totalCount
            enabled: page.isSaved && generalTab.typeBox.actualValue === "R"
            iconName: "pto"
            text: qsTr("Engine Hours")
            toolTip: qsTr("Available only for Reefers")
            visible: page.tabShown("EngineHours")

            onClicked: engineHoursTab.open()
            onEntered: toolTipVisible = true
            onExited: toolTipVisible = false
        }
        TabPanelElement {
            counter: page.editModel.claimsTableModel.totalCount
            enabled: page.isSaved
            iconName: "claim"
            text: qsTr("Claims")
            visible: page.tabShown("Claims", Rights.ClaimView)

            onClicked: claimsTab.open()
        }
        TabPanelElement {
            counter: page.editModel.accidentsTableModel.totalCount
            enabled: page.isSaved
            iconName: "accident"
            text: qsTr("Accidents")
            visible: page.tabShown("Accidents", Rights.AccidentsView)

            onClicked: accidentsTab.open()
        }
    }

    Connections {
        function onCommentAlert(message) {
            alertDialog.show(message);
        }

        ignoreUnknownSignals: true
        target: page.editModel
    }
    FleetAlertDialog {
        id: alertDialog
        host: stack
        objectName: "alertDialog"
        title: qsTr("Trailer Alerts")
    }
    RecordEditPopup {
        id: chargesPopup
        editName: "trailer_charges"
        height: 345
        host: stack
        objectName: "chargesPopup"
        ownerId: page.editModel.itemId
        ownerKey: "trailerId"
        returnFocusTo: chargesTab.table
        width: 600

        onSaved: chargesTab.open()
    }
    RecordEditPopup {
        id: recurringChargesPopup
        editName: "trailer_recurring_charges"
        height: 430
        host: stack
        objectName: "recurringChargesPopup"
        ownerId: page.editModel.itemId
        ownerKey: "trailerId"
        returnFocusTo: recurringChargesTab.table
        width: 600

        onSaved: {
            recurringChargesTab.open();
            const charges = chargesTab.table;
            if (charges && !charges.pager.isSearchSet && charges.columnsFilterLogText === "")
                page.editModel.chargesModel.select();
        }
    }
    RecordEditPopup {
        id: inspectionPopup
        editName: "trailer_inspections"
        height: 250
        host: stack
        objectName: "inspectionPopup"
        ownerId: page.editModel.itemId
        ownerKey: "trailerId"
        returnFocusTo: inspectionsTab.table
        width: 400

        onPrepared: hosted => hosted.editModel.setTrailerType(page.editModel.type)
        onSaved: inspectionsTab.open()
    }
    RecordEditPopup {
        id: engineHoursPopup
        editName: "trailer_engine_hours"
        height: 135
        host: stack
        objectName: "engineHoursPopup"
        ownerId: page.editModel.itemId
        ownerKey: "trailerId"
        returnFocusTo: engineHoursTab.table
        width: 400

        onSaved: engineHoursTab.open()
    }
    SubRecordWindowOpener {
        id: opener
        analyticsName: page.analyticsName + "/" + page.tabAnalyticsName
        ownerId: page.editModel.itemId
        ownerKey: "trailerId"
    }
    FleetDeleteDialog {
        id: warningDialog
        editModel: page.editModel
        objectName: "warningDialog"
        operations: ({
                "Inspection": "deleteInspection",
                "Trailer Charge": "deleteCharge",
                "Trailer Recurring Charge": "deleteRecurringCharge",
                "Maintenance": "deleteMaintenance",
                "Engine Hours": "deleteEngineHours",
                "Claim": "deleteClaim",
                "Accident": "deleteAccident"
            })
    }
    // The tabs by name, for the tests.
    QtObject {
        id: tabs

        readonly property var accidents: accidentsTab
        readonly property var charges: chargesTab
        readonly property var claims: claimsTab
        readonly property var comments: commentsTab
        readonly property var engineHours: engineHoursTab
        readonly property var files: filesTab
        readonly property var inspections: inspectionsTab
        readonly property var maintenance: maintenanceTab
        readonly property var recurringCharges: recurringChargesTab
    }
    StackLayout {
        id: stack
        anchors.fill: parent
        currentIndex: page.tabPanel ? Math.max(0, page.tabPanel.currentIndex) : 0

        TrailerGeneralTab {
            id: generalTab
            editModel: page.editModel
        }
        TrailerDimensionsTab {
            id: dimensionsTab
            editModel: page.editModel
        }
        FleetInspectionsTab {
            id: inspectionsTab
            deleteDialog: warningDialog
            editModel: page.editModel
            popup: inspectionPopup
            readOnly: page.readOnly
            tableModel: page.editModel.inspectionsModel
            viewRight: Rights.TrailerView
        }
        FleetAttachmentsTab {
            id: filesTab
            editModel: page.editModel
            // The file page asks for an expiration date too.
            filePopupHeight: 230
            files: true
            readOnly: page.readOnly
            viewRight: Rights.TrailerView
        }
        FleetAttachmentsTab {
            id: commentsTab
            editModel: page.editModel
            readOnly: page.readOnly
            viewRight: Rights.TrailerView
        }
        FleetRecordTab {
            id: chargesTab
            addRight: Rights.TrailerChargesEdit
            deleteDialog: warningDialog
            deleteRight: Rights.TrailerChargesDelete
            editModel: page.editModel
            editRight: Rights.TrailerChargesEdit
            itemName: "Trailer Charge"
            popup: chargesPopup
            readOnly: page.readOnly
            tableModel: page.editModel.chargesModel
            viewRight: Rights.TrailerChargesView
        }
        FleetRecordTab {
            id: recurringChargesTab
            addRight: Rights.TrailerChargesEdit
            deleteDialog: warningDialog
            deleteRight: Rights.TrailerChargesDelete
            editModel: page.editModel
            editRight: Rights.TrailerChargesEdit
            itemName: "Trailer Recurring Charge"
            popup: recurringChargesPopup
            readOnly: page.readOnly
            tableModel: page.editModel.recurringChargesModel
            viewRight: Rights.TrailerChargesView
        }
        FleetRecordTab {
            id: maintenanceTab
            addRight: Rights.MaintenanceAdd
            deleteDialog: warningDialog
            deleteRight: Rights.MaintenanceDelete
            editModel: page.editModel
            editRight: Rights.MaintenanceEdit
            itemName: "Maintenance"
            opener: opener
            readOnly: page.readOnly
            tableModel: page.editModel.maintenanceTableModel
            viewRight: Rights.MaintenanceView
            windowName: "maintenances"
        }
        FleetRecordTab {
            id: engineHoursTab
            deleteDialog: warningDialog
            editModel: page.editModel
            editVisible: false
            itemName: "Engine Hours"
            newId: ""
            popup: engineHoursPopup
            readOnly: page.readOnly
            tableModel: page.editModel.engineHoursTableModel
        }
        FleetRecordTab {
            id: claimsTab
            addRight: Rights.ClaimAdd
            deleteDialog: warningDialog
            deleteText: qsTr("Remove")
            editModel: page.editModel
            editRight: Rights.ClaimEdit
            itemName: "Claim"
            opener: opener
            readOnly: page.readOnly
            removeWording: true
            tableModel: page.editModel.claimsTableModel
            viewRight: Rights.ClaimView
            windowName: "claims"
        }
        FleetRecordTab {
            id: accidentsTab
            addRight: Rights.AccidentsAdd
            deleteDialog: warningDialog
            deleteText: qsTr("Remove")
            editModel: page.editModel
            editRight: Rights.AccidentsEdit
            itemName: "Accident"
            opener: opener
            readOnly: page.readOnly
            removeWording: true
            tableModel: page.editModel.accidentsTableModel
            viewRight: Rights.AccidentsView
            windowName: "accidents"
        }
    }
}
