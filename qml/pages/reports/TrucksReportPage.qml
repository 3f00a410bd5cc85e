import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.components.dialogs
import ferrow.enums
import ferrow.models
import ferrow.utils
import ferrow.validators

// What the chosen trucks (or the trucks of the chosen coordinators) earned
// and cost in a period, optionally of one company: one row per movement
// (full report) or per truck (short report), each in its truck group's
// colour, over one line of fleet totals. A double click on a movement opens
// its order.
Page {
    id: page

    readonly property alias addMenu: addMenu
    readonly property alias calculateButton: calculateButton
    readonly property alias companyBox: companyBox
    property TrucksReportsListModel controller: TrucksReportsListModel {
        onError: errorString => notifier.showError(errorString)
    }
    readonly property alias coordinatorsDialog: coordinatorsDialog
    readonly property alias dateTypeSwitch: dateTypeSwitch
    readonly property alias eDateFrom: eDateFrom
    readonly property alias eDateTo: eDateTo
    readonly property alias exportToPDFButton: exportToPDFButton
    readonly property alias fullTableView: fullTableView
    readonly property alias listSwitch: listSwitch
    readonly property alias notifier: notifier
    readonly property alias pdfPrintingProgressDialog: exportToPDFButton.pdfPrintingProgressDialog
    readonly property alias progressBar: progressBar
    readonly property alias reportTypeSwitch: reportTypeSwitch
    readonly property alias shortTableView: shortTableView
    readonly property alias summaryButton: summaryButton
    readonly property alias totalTableView: totalTableView
    readonly property alias trucksDialog: trucksDialog
    readonly property alias trucksListView: itemList.listView
    // Both fields hold a day: the period-based add entries need no more.
    readonly property bool validDates: !isNaN(eDateFrom.date.getDate()) && !isNaN(eDateTo.date.getDate())

    // Opens the order of a full-report row; a row without one opens nothing.
    function openRow(row) {
        const id = controller.orderId(row);
        if (id === 0)
            return;
        // The window factory is the program's singleton.
        // qmllint disable
        WindowFactory.openEditView("orders", String(id));
    // qmllint enable
    }

    analyticsName: "Trucks Report"
    minimumHeight: 500
    minimumWidth: 600
    preferredHeight: 600
    preferredWidth: 1100
    title: qsTr("Trucks Report")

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

                ReportLabelSwitch {
                    id: dateTypeSwitch
                    Layout.fillWidth: true
                    checked: true
                    leftText: qsTr("By Pickup Date")
                    objectName: "dateTypeSwitch"
                    rightText: qsTr("By Delivery Date")

                    onCheckedChanged: page.controller.calculateByDeliveryDate = checked
                }
                Text {
                    color: controlsPanel.textColor
                    font.pixelSize: 12
                    text: qsTr("Company")
                }
                ComboBox {
                    id: companyBox
                    Layout.fillWidth: true
                    objectName: "companyBox"

                    model: InvoicingCompanyListModel {
                        emptyFirst: true

                        onModelReset: companyBox.currentIndex = 0
                    }

                    onActualValueChanged: page.controller.companyId = String(actualValue ?? "")
                }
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
                ReportLabelSwitch {
                    id: listSwitch
                    Layout.fillWidth: true
                    Layout.topMargin: 10
                    leftText: qsTr("Trucks")
                    objectName: "listSwitch"
                    rightText: qsTr("Coordinators")

                    onCheckedChanged: {
                        page.controller.calculateByTruck = !checked;
                        page.controller.clearEverything();
                    }
                }
                ReportItemsPanel {
                    id: itemList
                    Layout.bottomMargin: 5
                    Layout.fillHeight: true
                    Layout.fillWidth: true
                    Layout.topMargin: 10
                    addMenu: addMenu
                    caption: page.controller.calculateByTruck ? qsTr("Trucks") : qsTr("Coordinators")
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
                                page.controller.select();
                            } else {
                                page.controller.cancel();
                            }
                        }
                    }
                    ReportExportButton {
                        id: exportToPDFButton
                        enabled: page.controller.exportEnabled
                        fileName: qsTr("Trucks Report")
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

            T.SplitView {
                id: splitView
                Layout.fillHeight: true
                Layout.fillWidth: true
                orientation: Qt.Vertical

                TableViewControl {
                    id: fullTableView
                    T.SplitView.minimumHeight: 120
                    T.SplitView.preferredHeight: Math.round(splitView.height / 2)
                    customAnalyticsAction: true
                    model: page.controller.reportModel
                    objectName: "fullTableView"
                    visible: page.controller.fullReport

                    onDoubleClicked: row => page.openRow(row)
                }
                TableViewControl {
                    id: shortTableView
                    T.SplitView.minimumHeight: 120
                    T.SplitView.preferredHeight: Math.round(splitView.height / 2)
                    customAnalyticsAction: true
                    model: page.controller.trucksTotalModel
                    objectName: "shortTableView"
                    visible: !page.controller.fullReport

                    onError: errorString => notifier.showError(errorString)
                    onNoResultsFound: html => notifier.showRichError(html)
                }
            }
            TableViewControl {
                id: totalTableView
                Layout.alignment: Qt.AlignBottom
                Layout.fillWidth: true
                Layout.maximumHeight: 70
                Layout.preferredHeight: 70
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
            objectName: "addOneItem"
            text: page.controller.calculateByTruck ? qsTr("Truck") : qsTr("Coordinator")
            toolTipText: page.controller.calculateByTruck ? qsTr("Add a single truck to generate a report for") : qsTr("Add a single coordinator whose trucks will be included in the report. Report is generated only for trucks with existing data for the selected period.")

            onTriggered: (page.controller.calculateByTruck ? trucksDialog : coordinatorsDialog).open()
        }
        MenuItem {
            objectName: "addAllItem"
            text: qsTr("All")
            toolTipText: page.controller.calculateByTruck ? qsTr("Add all trucks with the company specified") : qsTr("Add all coordinators. Report is generated only for trucks with existing data for the selected period.")

            onTriggered: page.controller.addAll()
        }
        MenuItem {
            enabled: page.controller.calculateByTruck && page.validDates
            height: page.controller.calculateByTruck ? implicitHeight : 0
            objectName: "addAllForPeriodItem"
            text: qsTr("All (for period)")
            toolTipText: qsTr("Add all trucks with the company specified that have existing data for the selected period")
            visible: page.controller.calculateByTruck

            onTriggered: page.controller.addAllForPeriod()
        }
    }
    // The dialogs' helpers are their search fields' own; the linter asks
    // for them on every dialog outside a page of this program.
    // qmllint disable required
    TableDialog {
        id: trucksDialog
        extraFields: ["companyId"]
        field: "unitNumber"
        objectName: "trucksDialog"
        table: "trucks"
        title: qsTr("Select Truck")

        onIdAccepted: id => page.controller.addItem(id, String(helper.fieldValue("unitNumber") ?? ""), String(helper.fieldValue("companyId") ?? ""))
    }
    TableDialog {
        id: coordinatorsDialog
        field: "name"
        objectName: "coordinatorsDialog"
        table: "users"
        title: qsTr("Select Coordinator")

        filterModel: TableFilterModel {
            TableFilterColumn {
                name: "type"
                value: User.Dispatcher
            }
            TableFilterColumn {
                name: "systemUser"
                value: true
            }
        }

        onIdAccepted: id => page.controller.addItem(id, String(helper.fieldValue("name") ?? ""))
    }
    // qmllint enable required
    MessageNotifier {
        id: notifier
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
    }
}
