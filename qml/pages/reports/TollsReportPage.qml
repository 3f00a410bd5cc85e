import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.components.dialogs
import ferrow.enums
import ferrow.models
import ferrow.utils
import ferrow.validators

// The toll transactions of a period for the listed trucks, drivers or
// coordinators, narrowed to some transponders and driver groups, with the
// totals per truck (the short report) and the grand total below.
Page {
    id: page

    readonly property alias addMenu: addMenu
    readonly property alias allItem: allItem
    readonly property alias calculateButton: calculateButton
    readonly property alias coordinatorsDialog: coordinatorsDialog
    property TollsReportsListModel controller: TollsReportsListModel {
        onError: errorString => notifier.showError(errorString)
    }
    readonly property alias driversDialog: driversDialog
    readonly property alias eDateFrom: eDateFrom
    readonly property alias eDateTo: eDateTo
    readonly property alias eTransponder: eTransponder
    readonly property alias exportToPDFButton: exportToPDFButton
    readonly property alias notifier: notifier
    readonly property alias pdfPrintingProgressDialog: exportToPDFButton.pdfPrintingProgressDialog
    readonly property alias periodItem: periodItem
    readonly property alias reportTableView: reportTableView
    readonly property alias reportTypeSwitch: reportTypeSwitch
    readonly property alias singleItem: singleItem
    readonly property alias summaryButton: summaryButton
    readonly property alias totalTableView: totalTableView
    readonly property alias trucksDialog: trucksDialog
    readonly property alias trucksList: trucksList
    readonly property alias type: type

    analyticsName: "Tolls Report"
    minimumHeight: 500
    minimumWidth: 600
    preferredHeight: 600
    preferredWidth: 1100
    title: qsTr("Tolls Report")

    QtObject {
        id: d

        readonly property bool coordinators: page.controller.filterType === TollsReport.Coordinators
        readonly property bool drivers: page.controller.filterType === TollsReport.Drivers

        function filled(field) {
            return field.acceptableInput && field.text !== "";
        }
        // The add menu names what the list holds; the list and the report
        // start again, so that kinds never mix.
        function filterTypeChanged() {
            if (drivers) {
                singleItem.text = qsTr("Driver");
                singleItem.toolTipText = qsTr("Add a single driver to generate a report for");
                allItem.toolTipText = qsTr("Add all drivers");
                periodItem.toolTipText = qsTr("Add all drivers that have existing data for the selected period");
            } else if (coordinators) {
                singleItem.text = qsTr("Coordinator");
                singleItem.toolTipText = qsTr("Add a single coordinator to generate a report for");
                allItem.toolTipText = qsTr("Add all coordinators");
            } else {
                singleItem.text = qsTr("Truck");
                singleItem.toolTipText = qsTr("Add a single truck to generate a report for");
                allItem.toolTipText = qsTr("Add all trucks");
                periodItem.toolTipText = qsTr("Add all trucks that have existing data for the selected period");
            }
            page.controller.clearEverything();
            page.controller.clearAll();
        }
        function openPicker() {
            (coordinators ? coordinatorsDialog : drivers ? driversDialog : trucksDialog).open();
        }
        function validDate(value) {
            return value instanceof Date && !isNaN(value.getTime());
        }
    }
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
                    text: qsTr("Transponder")
                }
                TextField {
                    id: eTransponder
                    Layout.fillWidth: true
                    objectName: "eTransponder"
                    placeholderText: qsTr("Comma separated numbers")

                    onEditingFinished: page.controller.transponders = text
                }
                Text {
                    color: controlsPanel.textColor
                    font.pixelSize: 12
                    text: qsTr("Driver Groups")
                }
                MultiComboBox {
                    Layout.fillWidth: true
                    model: page.controller.driverGroupsModel
                    objectName: "driverGroupsBox"
                }
                RowLayout {
                    Layout.bottomMargin: 5
                    Layout.fillWidth: true
                    Layout.topMargin: 10

                    Button {
                        highlighted: true
                        icon.name: "add"
                        objectName: "addButton"

                        onClicked: addMenu.open()

                        T.Menu {
                            id: addMenu
                            objectName: "addMenu"

                            MenuItem {
                                id: singleItem
                                objectName: "addItem"
                                text: qsTr("Truck")
                                toolTipText: qsTr("Add a single truck to generate a report for")

                                onTriggered: d.openPicker()
                            }
                            MenuItem {
                                id: allItem
                                objectName: "allItem"
                                text: qsTr("All")
                                toolTipText: qsTr("Add all trucks")

                                onTriggered: page.controller.addAll()
                            }
                            MenuItem {
                                id: periodItem
                                enabled: !d.coordinators && d.validDate(eDateFrom.date) && d.validDate(eDateTo.date)
                                height: d.coordinators ? 0 : implicitHeight
                                objectName: "periodItem"
                                text: qsTr("All (for period)")
                                toolTipText: qsTr("Add all trucks that have existing data for the selected period")
                                visible: !d.coordinators

                                onTriggered: page.controller.addAllForPeriod()
                            }
                        }
                    }
                    ComboBox {
                        id: type
                        Layout.fillWidth: true
                        bindingProperty: "filterType"
                        bindingTarget: page.controller
                        model: page.controller.filtersModel
                        objectName: "type"
                        textRole: "text"

                        onCurrentIndexChanged: d.filterTypeChanged()
                    }
                    Button {
                        highlighted: true
                        icon.name: "clear"
                        objectName: "clearButton"
                        toolTipText: qsTr("Clear selection")

                        onClicked: page.controller.clearEverything()
                    }
                }
                ReportItemList {
                    id: trucksList
                    Layout.fillHeight: true
                    Layout.fillWidth: true
                    model: page.controller
                    objectName: "trucksList"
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
                        enabledWhen: page.controller.progress >= 0 || ((trucksList.view.count > 0 || eTransponder.text !== "") && d.filled(eDateFrom) && d.filled(eDateTo))
                        highlighted: true
                        objectName: "calculateButton"
                        text: page.controller.progress < 0 ? qsTr("Calculate") : qsTr("Cancel")

                        onClicked: {
                            if (page.controller.progress < 0) {
                                // A typed transponder counts, confirmed or not.
                                page.controller.transponders = eTransponder.text;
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
                        fileName: qsTr("Tolls Report")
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
                id: reportTableView
                Layout.fillHeight: true
                Layout.fillWidth: true
                Layout.preferredHeight: 300
                customAnalyticsAction: true
                model: page.controller.reportModel
                objectName: "reportTableView"
                visible: page.controller.fullReport
            }
            TableViewControl {
                id: totalTableView
                Layout.fillHeight: true
                Layout.fillWidth: true
                Layout.preferredHeight: 100
                customAnalyticsAction: true
                model: page.controller.tollsTotalModel
                objectName: "totalTableView"
                visible: !page.controller.fullReport
            }
            TableViewControl {
                Layout.alignment: Qt.AlignBottom
                Layout.fillWidth: true
                Layout.maximumHeight: 65
                Layout.preferredHeight: 65
                customAnalyticsAction: true
                model: page.controller.totalModel
                objectName: "grandTotalTableView"
            }
            T.ProgressBar {
                Layout.bottomMargin: 5
                Layout.fillWidth: true
                Layout.row: 2
                objectName: "progressBar"
                to: 100
                value: page.controller.progress
                visible: page.controller !== null && page.controller.progress >= 0
            }
        }
    }
    // The dialogs' search helper is made inside them.
    // qmllint disable required
    TableDialog {
        id: trucksDialog
        field: "unitNumber"
        objectName: "trucksDialog"
        parent: page
        table: "trucks"
        title: qsTr("Select Truck")

        onIdAccepted: (id, text) => page.controller.addItem(id, text ? text : "")
    }
    TableDialog {
        id: driversDialog
        field: "driverFullName"
        objectName: "driversDialog"
        parent: page
        table: "drivers"
        title: qsTr("Select Driver")

        onIdAccepted: (id, text) => page.controller.addItem(id, text ? text : "")
    }
    TableDialog {
        id: coordinatorsDialog
        field: "Name"
        objectName: "coordinatorsDialog"
        parent: page
        table: "users"
        title: qsTr("Select Coordinator")

        filterModel: TableFilterModel {
            TableFilterColumn {
                name: "Type"
                value: User.Dispatcher
            }
            TableFilterColumn {
                name: "systemUser"
                value: true
            }
        }

        onIdAccepted: (id, text) => page.controller.addItem(id, text ? text : "")
    }
    // qmllint enable required
    MessageNotifier {
        id: notifier
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
    }
}
