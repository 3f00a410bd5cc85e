import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.components.dialogs
import ferrow.enums
import ferrow.models
import ferrow.utils
import ferrow.validators

// What the chosen coordinators dispatched in a period: the orders above the
// truck totals (full report) or the truck totals above the coordinator
// totals (short report), over one line of grand totals. A double click on
// an order of the full report opens it.
Page {
    id: page

    readonly property alias addMenu: addMenu
    readonly property alias calculateButton: calculateButton
    property DispatchReportsTableModel controller: DispatchReportsTableModel {
        onError: errorString => notifier.showError(errorString)
    }
    readonly property alias dateTypeSwitch: dateTypeSwitch
    readonly property alias dispatchListView: itemList.listView
    readonly property alias dispatchersDialog: dispatchersDialog
    readonly property alias eDateFrom: eDateFrom
    readonly property alias eDateTo: eDateTo
    readonly property alias exportToPDFButton: exportToPDFButton
    readonly property alias lowerTableView: lowerTableView
    readonly property alias notifier: notifier
    readonly property alias pdfPrintingProgressDialog: exportToPDFButton.pdfPrintingProgressDialog
    readonly property alias progressBar: progressBar
    readonly property alias reportTypeSwitch: reportTypeSwitch
    readonly property alias summaryButton: summaryButton
    readonly property alias totalTableView: totalTableView
    readonly property alias typeSwitch: typeSwitch
    readonly property alias upperTableView: upperTableView

    // Opens the order of a full-report row; a row without one opens nothing.
    function openRow(row) {
        if (!controller.fullReport)
            return;
        const id = controller.orderId(row);
        if (id === 0)
            return;
        // The window factory is the program's singleton.
        // qmllint disable
        WindowFactory.openEditView("orders", String(id));
    // qmllint enable
    }

    analyticsName: "Dispatch Report"
    minimumHeight: 500
    minimumWidth: 600
    preferredHeight: 600
    preferredWidth: 1100
    title: qsTr("Dispatch Report")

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
                    leftText: qsTr("By Truck")
                    objectName: "typeSwitch"
                    rightText: qsTr("By Order")

                    onCheckedChanged: page.controller.calculateByOrder = checked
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
                    Layout.fillHeight: true
                    Layout.fillWidth: true
                    Layout.topMargin: 10
                    addMenu: addMenu
                    caption: qsTr("Coordinators")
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
                        fileName: qsTr("Dispatch Report")
                        report: page.controller
                    }
                    SmartSummaryButton {
                        id: summaryButton
                        Layout.alignment: Qt.AlignRight
                        reportModel: page.controller
                    }
                }
            }
        }
        ColumnLayout {
            Layout.fillHeight: true
            Layout.fillWidth: true
            spacing: 5

            T.SplitView {
                id: splitView
                Layout.fillHeight: true
                Layout.fillWidth: true
                orientation: Qt.Vertical

                TableViewControl {
                    id: upperTableView
                    T.SplitView.minimumHeight: 120
                    T.SplitView.preferredHeight: Math.round(splitView.height / 2)
                    customAnalyticsAction: true
                    model: page.controller.fullReport ? page.controller.reportModel : page.controller.longTotalModel
                    objectName: "upperTableView"

                    onDoubleClicked: row => page.openRow(row)
                }
                TableViewControl {
                    id: lowerTableView
                    T.SplitView.minimumHeight: 120
                    T.SplitView.preferredHeight: Math.round(splitView.height / 2)
                    customAnalyticsAction: true
                    model: page.controller.fullReport ? page.controller.longTotalModel : page.controller.shortTotalModel
                    objectName: "lowerTableView"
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
            objectName: "addCoordinatorItem"
            text: qsTr("Coordinator")
            toolTipText: qsTr("Add a single coordinator to generate a report for")

            onTriggered: dispatchersDialog.open()
        }
        MenuItem {
            objectName: "addAllItem"
            text: qsTr("All")
            toolTipText: qsTr("Add all coordinators")

            onTriggered: page.controller.addAll()
        }
    }
    // The dialog's helper is its search field's own; the linter asks for it
    // on every dialog outside a page of this program.
    // qmllint disable required
    TableDialog {
        id: dispatchersDialog
        field: "name"
        objectName: "dispatchersDialog"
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
