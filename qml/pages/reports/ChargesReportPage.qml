import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.components.dialogs
import ferrow.enums
import ferrow.models
import ferrow.utils
import ferrow.validators

// Every charge booked to the chosen drivers in a period, optionally of some
// driver groups, charge types and subtypes or one charges code: one row per
// charge (full report) or the drivers' sums by type (short report), over
// the sums of the three types.
Page {
    id: page

    readonly property alias addMenu: addMenu
    readonly property alias calculateButton: calculateButton
    readonly property alias chargesCodeField: chargesCodeField
    property ChargesReportsListModel controller: ChargesReportsListModel {
        onError: errorString => notifier.showError(errorString)
    }
    readonly property alias driversDialog: driversDialog
    readonly property alias driversListView: itemList.listView
    readonly property alias eDateFrom: eDateFrom
    readonly property alias eDateTo: eDateTo
    readonly property alias exportToPDFButton: exportToPDFButton
    readonly property alias fullTableView: fullTableView
    readonly property alias notifier: notifier
    readonly property alias pdfPrintingProgressDialog: exportToPDFButton.pdfPrintingProgressDialog
    readonly property alias progressBar: progressBar
    readonly property alias reportTypeSwitch: reportTypeSwitch
    readonly property alias shortTableView: shortTableView
    readonly property alias summaryButton: summaryButton
    readonly property alias totalTableView: totalTableView
    readonly property alias typesBox: typesBox
    // Both fields hold a day: the period-based add entries need no more.
    readonly property bool validDates: !isNaN(eDateFrom.date.getDate()) && !isNaN(eDateTo.date.getDate())

    analyticsName: "Driver Charges Report"
    minimumHeight: 500
    minimumWidth: 600
    preferredHeight: 600
    preferredWidth: 1100
    title: qsTr("Driver Charges Report")

    RowLayout {
        anchors.fill: parent
        spacing: 5

        Rectangle {
            id: controlsPanel

            readonly property color textColor: "#FEFEFE"

            Layout.fillHeight: true
            Layout.preferredWidth: 290
            color: "#374486"

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: 10

                Text {
                    color: controlsPanel.textColor
                    font.pixelSize: 12
                    text: qsTr("Date From*")
                }
                DateField {
                    id: eDateFrom
                    Layout.fillWidth: true
                    bindingProperty: "dateFrom"
                    bindingTarget: page.controller
                    highlightMandatory: true
                    mandatory: true
                    objectName: "eDateFrom"
                    type: DateTimeValidator.Date
                }
                Text {
                    color: controlsPanel.textColor
                    font.pixelSize: 12
                    text: qsTr("Date To*")
                }
                DateField {
                    id: eDateTo
                    Layout.fillWidth: true
                    bindingProperty: "dateTo"
                    bindingTarget: page.controller
                    highlightMandatory: true
                    mandatory: true
                    objectName: "eDateTo"
                    type: DateTimeValidator.Date
                }
                Text {
                    color: controlsPanel.textColor
                    font.pixelSize: 12
                    text: qsTr("Driver Groups")
                }
                MultiComboBox {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 50
                    model: page.controller.driverGroupsModel
                    objectName: "driverGroupsBox"
                }
                Text {
                    color: controlsPanel.textColor
                    font.pixelSize: 12
                    text: qsTr("Charge Type")
                }
                MultiComboBox {
                    id: typesBox
                    Layout.fillWidth: true
                    Layout.preferredWidth: 50
                    model: page.controller.typesModel
                    objectName: "typesBox"
                }
                Connections {
                    function onDisplayTextChanged() {
                        page.controller.fillSubtype();
                    }

                    target: page.controller.typesModel
                }
                Text {
                    color: controlsPanel.textColor
                    font.pixelSize: 12
                    text: qsTr("Charge Subtype")
                }
                MultiComboBox {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 50
                    model: page.controller.subtypesModel
                    objectName: "subtypesBox"
                }
                Text {
                    color: controlsPanel.textColor
                    font.pixelSize: 12
                    text: qsTr("Charges Code")
                }
                SearchTextField {
                    id: chargesCodeField
                    Layout.fillWidth: true
                    bindingProperty: "chargesCodeId"
                    bindingTarget: page.controller
                    field: "name"
                    objectName: "chargesCodeField"
                    table: "charges_codes"

                    filterModel: TableFilterModel {
                        TableFilterColumn {
                            name: "active"
                            value: 1
                        }
                        // A code names the staff users who may use it: the signed-in user's
                        // record, a uint, a type qmllint does not know.
                        // qmllint disable type
                        TableFilterColumn {
                            name: "user"
                            value: Rights.userRecordId
                        }
                        // qmllint enable type
                    }
                }
                ReportItemsPanel {
                    id: itemList
                    Layout.bottomMargin: 5
                    Layout.fillHeight: true
                    Layout.fillWidth: true
                    Layout.topMargin: 10
                    addMenu: addMenu
                    caption: qsTr("Drivers")
                    report: page.controller
                }
                ReportLabelSwitch {
                    id: reportTypeSwitch
                    Layout.bottomMargin: 10
                    Layout.fillWidth: true
                    Layout.topMargin: 15
                    captionWidth: 60
                    leftText: qsTr("Full Report")
                    objectName: "reportTypeSwitch"
                    rightText: qsTr("Short Report")

                    onCheckedChanged: page.controller.fullReport = !checked
                }
                RowLayout {
                    Layout.bottomMargin: 5
                    Layout.fillWidth: true

                    ButtonWithDelay {
                        id: calculateButton
                        Layout.fillWidth: true
                        color: page.controller.progress < 0 ? ButtonColors.None : ButtonColors.Red
                        enabledWhen: page.controller.progress >= 0 || (itemList.count > 0 && eDateFrom.acceptableInput && eDateTo.acceptableInput && eDateFrom.text !== "" && eDateTo.text !== "")
                        highlighted: true
                        objectName: "calculateButton"
                        text: page.controller.progress < 0 ? qsTr("Calculate") : qsTr("Cancel")

                        onClicked: {
                            if (page.controller.progress < 0) {
                                Tracker.customScreenTriggered(page.title, page.analyticsName, "report_calculate");
                                page.controller.calculate();
                            } else {
                                page.controller.cancel();
                            }
                        }
                    }
                    ReportExportButton {
                        id: exportToPDFButton
                        enabled: page.controller.exportEnabled
                        fileName: qsTr("Driver Charges Report")
                        report: page.controller
                    }
                    SmartSummaryButton {
                        id: summaryButton
                        reportModel: page.controller
                    }
                }
            }
        }
        GridLayout {
            Layout.fillHeight: true
            Layout.fillWidth: true
            columnSpacing: 5
            columns: 1

            TableViewControl {
                id: fullTableView
                Layout.fillHeight: true
                Layout.fillWidth: true
                Layout.preferredHeight: 300
                customAnalyticsAction: true
                model: page.controller.reportModel
                objectName: "fullTableView"
                visible: page.controller.fullReport
            }
            TableViewControl {
                id: shortTableView
                Layout.fillHeight: true
                Layout.fillWidth: true
                Layout.preferredHeight: 100
                customAnalyticsAction: true
                model: page.controller.chargesTotalModel
                objectName: "shortTableView"
                visible: !page.controller.fullReport
            }
            TableViewControl {
                id: totalTableView
                Layout.alignment: Qt.AlignBottom
                Layout.fillWidth: true
                Layout.maximumHeight: 65
                Layout.preferredHeight: 65
                customAnalyticsAction: true
                model: page.controller.totalModel
                objectName: "totalTableView"
            }
            T.ProgressBar {
                id: progressBar
                Layout.bottomMargin: 5
                Layout.fillWidth: true
                objectName: "progressBar"
                to: 100
                value: page.controller.progress
                visible: page.controller.progress >= 0
            }
        }
    }
    T.Menu {
        id: addMenu
        objectName: "addMenu"

        MenuItem {
            objectName: "addDriverItem"
            text: qsTr("Driver")
            toolTipText: qsTr("Add a single driver to generate a report for")

            onTriggered: driversDialog.open()
        }
        MenuItem {
            enabled: page.validDates
            objectName: "addAllItem"
            text: qsTr("All (for period)")
            toolTipText: qsTr("Add all drivers that have existing data for the selected period")

            onTriggered: page.controller.addAll()
        }
        MenuItem {
            enabled: page.validDates
            objectName: "addAllCompanyItem"
            text: qsTr("All CD (for period)")
            toolTipText: qsTr("Add all company drivers with the company specified that have existing data for the selected period")

            onTriggered: page.controller.addAllCompanyDrivers()
        }
        MenuItem {
            enabled: page.validDates
            objectName: "addAllOwnerItem"
            text: qsTr("All OO (for period)")
            toolTipText: qsTr("Add all owner operator drivers with the company specified that have existing data for the selected period")

            onTriggered: page.controller.addAllOwnerOperators()
        }
        MenuItem {
            enabled: page.validDates
            objectName: "addAllLeaseItem"
            text: qsTr("All LPD (for period)")
            toolTipText: qsTr("Add all lease-purchase drivers with the company specified that have existing data for the selected period")

            onTriggered: page.controller.addAllLeasePurchaseDrivers()
        }
    }
    // The dialog's helper is its search field's own; the linter asks for it
    // on every dialog outside a page of this program.
    // qmllint disable required
    TableDialog {
        id: driversDialog
        extraFields: ["payToName"]
        field: "driverFullName"
        objectName: "driversDialog"
        table: "drivers"
        title: qsTr("Select Driver")

        Component.onCompleted: searchField.useCache = false
        onIdAccepted: id => page.controller.addItem(id, String(helper.fieldValue("driverFullName") ?? ""), String(helper.fieldValue("payToName") ?? ""))
    }
    // qmllint enable required
    MessageNotifier {
        id: notifier
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
    }
}
