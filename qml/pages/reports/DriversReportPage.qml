import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.components.dialogs
import ferrow.enums
import ferrow.models
import ferrow.utils
import ferrow.validators

// What the chosen drivers grossed in a period, optionally of one company
// and some driver groups: one row per order or leg (full report) or the
// drivers' sums (short report), over one line of grand totals. A double
// click on a row of the full report opens its order.
Page {
    id: page

    readonly property alias addMenu: addMenu
    readonly property alias calculateButton: calculateButton
    readonly property alias companyBox: companyBox
    property DriversReportsListModel controller: DriversReportsListModel {
        onError: errorString => notifier.showError(errorString)
    }
    readonly property alias dateTypeSwitch: dateTypeSwitch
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
    readonly property alias typeSwitch: typeSwitch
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

    analyticsName: "Drivers Report"
    minimumHeight: 500
    minimumWidth: 600
    preferredHeight: 600
    preferredWidth: 1100
    title: qsTr("Drivers Report")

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
                ReportLabelSwitch {
                    id: typeSwitch
                    Layout.fillWidth: true
                    checked: true
                    leftText: qsTr("By Movement")
                    objectName: "typeSwitch"
                    rightText: qsTr("By Order")

                    onCheckedChanged: page.controller.calculateByOrder = checked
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
                                page.controller.select();
                            } else {
                                page.controller.cancel();
                            }
                        }
                    }
                    ReportExportButton {
                        id: exportToPDFButton
                        enabled: page.controller.exportEnabled
                        fileName: qsTr("Drivers Report")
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
                    model: page.controller.driversTotalModel
                    objectName: "shortTableView"
                    visible: !page.controller.fullReport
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
            objectName: "addDriverItem"
            text: qsTr("Driver")
            toolTipText: qsTr("Add a single driver to generate a report for")

            onTriggered: driversDialog.open()
        }
        T.MenuSeparator {
        }
        MenuItem {
            enabled: page.validDates
            objectName: "addAllItem"
            text: qsTr("All (for period)")
            toolTipText: qsTr("Add all drivers with the company specified that have existing data for the selected period")

            onTriggered: page.controller.addAll()
        }
        T.MenuSeparator {
        }
        T.Menu {
            enabled: page.validDates
            title: qsTr("Type (for period)")

            MenuItem {
                objectName: "addAllCompanyItem"
                text: qsTr("All CD")
                toolTipText: qsTr("Add all company drivers with the company specified that have existing data for the selected period")

                onTriggered: page.controller.addAllCompanyDrivers()
            }
            MenuItem {
                objectName: "addAllOwnerItem"
                text: qsTr("All OO")
                toolTipText: qsTr("Add all owner operator drivers with the company specified that have existing data for the selected period")

                onTriggered: page.controller.addAllOwnerOperators()
            }
            MenuItem {
                objectName: "addAllLeaseItem"
                text: qsTr("All LPD")
                toolTipText: qsTr("Add all lease-purchase drivers with the company specified that have existing data for the selected period")

                onTriggered: page.controller.addAllLeasePurchaseDrivers()
            }
        }
        T.Menu {
            enabled: page.validDates
            title: qsTr("Pay Method (for period)")

            MenuItem {
                text: qsTr("Total Miles")
                toolTipText: qsTr("Add all drivers that are paid for total miles with the company specified that have existing data for the selected period")

                onTriggered: page.controller.addTotalMilesPayMethodDrivers()
            }
            MenuItem {
                text: qsTr("Loaded Miles")
                toolTipText: qsTr("Add all drivers that are paid for loaded miles with the company specified that have existing data for the selected period")

                onTriggered: page.controller.addLoadedMilesPayMethodDrivers()
            }
            MenuItem {
                text: qsTr("Percent")
                toolTipText: qsTr("Add all drivers that are paid a percentage with the company specified that have existing data for the selected period")

                onTriggered: page.controller.addPercentPayMethodDrivers()
            }
            MenuItem {
                text: qsTr("Flat")
                toolTipText: qsTr("Add all drivers that are paid a flat amount with the company specified that have existing data for the selected period")

                onTriggered: page.controller.addFlatSalaryPayMethodDrivers()
            }
            MenuItem {
                text: qsTr("Guaranteed Miles")
                toolTipText: qsTr("Add all drivers that are paid for guaranteed miles with the company specified that have existing data for the selected period")

                onTriggered: page.controller.addGuaranteedMilesPayMethodDrivers()
            }
        }
        T.Menu {
            enabled: page.validDates
            title: qsTr("Tax Form (for period)")

            MenuItem {
                text: qsTr("1099")
                toolTipText: qsTr("Add all 1099 drivers with the company specified that have existing data for the selected period")

                onTriggered: page.controller.add1099TaxFormDrivers()
            }
            MenuItem {
                text: qsTr("W2")
                toolTipText: qsTr("Add all W2 drivers with the company specified that have existing data for the selected period")

                onTriggered: page.controller.addW2TaxFormDrivers()
            }
        }
    }
    // The dialog's helper is its search field's own; the linter asks for it
    // on every dialog outside a page of this program.
    // qmllint disable required
    TableDialog {
        id: driversDialog
        field: "driverFullName"
        objectName: "driversDialog"
        table: "drivers"
        title: qsTr("Select Driver")

        onIdAccepted: id => page.controller.addItem(id, String(helper.fieldValue("driverFullName") ?? ""))
    }
    // qmllint enable required
    MessageNotifier {
        id: notifier
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
    }
}
