import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.controllers
import ferrow.enums
import ferrow.models
import ferrow.utils
import ferrow.validators

// The movements history: the order legs of a period, for a truck, trailer,
// driver, location, order or coordinator when one is picked. A double click
// opens the row's order, or its settlement from the settlement column. The
// truck, trailer and driver pages open it locked to their record.
Page {
    id: page

    readonly property alias calculateButton: calculateButton
    readonly property alias cbDrop: cbDrop
    property MovementsHistory controller: MovementsHistory {
        onError: errorString => notifier.showError(errorString)
    }
    readonly property alias deEndDate: deEndDate
    readonly property alias deStartDate: deStartDate
    readonly property alias eDriver: eDriver
    readonly property alias eOrder: eOrder
    readonly property alias eTrailer: eTrailer
    readonly property alias eTruck: eTruck
    readonly property alias exportMenu: exportToPDFButton.menu
    readonly property alias exportToFileDialog: exportToPDFButton.dialog
    readonly property alias exportToPDFButton: exportToPDFButton
    readonly property alias notifier: notifier
    readonly property alias pdfPrintingProgressDialog: exportToPDFButton.pdfPrintingProgressDialog
    readonly property alias summaryButton: summaryButton
    readonly property alias progressBar: progressBar
    // Whether Calculate may start a report now.
    readonly property bool ready: ((eOrder.mandatory && Number(eOrder.itemId) > 0) || (d.validDate(deStartDate.date) && d.validDate(deEndDate.date))) && !eDispatcher.mandatory && !eTruck.mandatory && !eTrailer.mandatory && !eDriver.mandatory && !eLocation.mandatory
    readonly property alias tableView: tableView

    // Opens the order of a row, or its settlement from the settlement column.
    function openCell(row, column) {
        const columns = controller.reportModel.activeColumns();
        const name = columns.data(columns.index(column, 0), ColumnsModel.NameRole);
        // The window factory is the program's singleton.
        // qmllint disable
        if (name === "SettlementID") {
            const settlement = controller.settlementId(row);
            if (settlement !== 0)
                WindowFactory.openEditView("settlements", settlement);
            return;
        }
        const order = controller.order(row);
        if (order !== 0)
            WindowFactory.openEditView("orders", order);
        // qmllint enable
    }
    analyticsName: "Movements History"
    minimumHeight: 500
    minimumWidth: 700
    preferredHeight: 600
    preferredWidth: 1000
    title: qsTr("Movements History")

    QtObject {
        id: d

        function caption(text, mandatory) {
            return mandatory ? text + "*" : text;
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
            Layout.preferredWidth: 250
            color: "#374486"

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: 10

                Text {
                    color: controlsPanel.textColor
                    font.pixelSize: 12
                    text: d.caption(qsTr("Start Date"), deStartDate.mandatory)
                    textFormat: Text.PlainText
                }
                DateField {
                    id: deStartDate
                    Layout.fillWidth: true
                    bindingProperty: "startDate"
                    bindingTarget: page.controller
                    mandatory: eOrder.itemId === "" || eOrder.itemId === "0" || !eOrder.mandatory
                    objectName: "deStartDate"
                    type: DateTimeValidator.DateTime
                }
                Text {
                    color: controlsPanel.textColor
                    font.pixelSize: 12
                    text: d.caption(qsTr("End Date"), deEndDate.mandatory)
                    textFormat: Text.PlainText
                }
                DateField {
                    id: deEndDate
                    Layout.fillWidth: true
                    bindingProperty: "endDate"
                    bindingTarget: page.controller
                    mandatory: deStartDate.mandatory
                    objectName: "deEndDate"
                    type: DateTimeValidator.DateTime
                }
                Text {
                    color: controlsPanel.textColor
                    font.pixelSize: 12
                    text: d.caption(qsTr("Truck"), eTruck.mandatory)
                    textFormat: Text.PlainText
                }
                SearchTextField {
                    id: eTruck
                    Layout.fillWidth: true
                    bindingProperty: "truckId"
                    bindingTarget: page.controller
                    enabled: page.controller.truckEnabled
                    field: "unitNumber"
                    mandatory: !!text && !itemId
                    objectName: "eTruck"
                    table: "trucks"

                    onTextChanged: page.controller.truckName = text
                }
                Text {
                    color: controlsPanel.textColor
                    font.pixelSize: 12
                    text: d.caption(qsTr("Trailer"), eTrailer.mandatory)
                    textFormat: Text.PlainText
                }
                SearchTextField {
                    id: eTrailer
                    Layout.fillWidth: true
                    bindingProperty: "trailerId"
                    bindingTarget: page.controller
                    enabled: page.controller.trailerEnabled
                    field: "unitNumber"
                    mandatory: !!text && !itemId
                    objectName: "eTrailer"
                    table: "trailers"

                    onTextChanged: page.controller.trailerName = text
                }
                Text {
                    color: controlsPanel.textColor
                    font.pixelSize: 12
                    text: d.caption(qsTr("Driver"), eDriver.mandatory)
                    textFormat: Text.PlainText
                }
                SearchTextField {
                    id: eDriver
                    Layout.fillWidth: true
                    bindingProperty: "driverId"
                    bindingTarget: page.controller
                    enabled: page.controller.driverEnabled
                    field: "driverFullName"
                    mandatory: !!text && !itemId
                    objectName: "eDriver"
                    table: "drivers"

                    onTextChanged: page.controller.driverName = text
                }
                Text {
                    color: controlsPanel.textColor
                    font.pixelSize: 12
                    text: d.caption(qsTr("Location"), eLocation.mandatory)
                    textFormat: Text.PlainText
                }
                SearchTextField {
                    id: eLocation
                    Layout.fillWidth: true
                    bindingProperty: "locationId"
                    bindingTarget: page.controller
                    field: "address"
                    mandatory: !!text && !itemId
                    objectName: "eLocation"
                    table: "locations"

                    onTextChanged: page.controller.locationName = text
                }
                Text {
                    color: controlsPanel.textColor
                    font.pixelSize: 12
                    text: d.caption(qsTr("Order"), eOrder.mandatory)
                    textFormat: Text.PlainText
                }
                SearchTextField {
                    id: eOrder
                    Layout.fillWidth: true
                    bindingProperty: "orderId"
                    bindingTarget: page.controller
                    field: "id"
                    mandatory: !d.validDate(deStartDate.date) && !d.validDate(deEndDate.date)
                    objectName: "eOrder"
                    table: "orders"

                    filterModel: TableFilterModel {
                        TableFilterColumn {
                            name: "status"
                            operation: "<>"
                            value: Order.Void
                        }
                    }

                    onTextChanged: page.controller.orderName = text
                }
                Text {
                    color: controlsPanel.textColor
                    font.pixelSize: 12
                    text: d.caption(qsTr("Coordinator"), eDispatcher.mandatory)
                    textFormat: Text.PlainText
                }
                SearchTextField {
                    id: eDispatcher
                    Layout.fillWidth: true
                    bindingProperty: "coordinatorId"
                    bindingTarget: page.controller
                    field: "name"
                    mandatory: !!text && !itemId
                    objectName: "eDispatcher"
                    table: "users"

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

                    onTextChanged: page.controller.coordinatorName = text
                }
                CheckBox {
                    id: cbDrop
                    Layout.fillWidth: true
                    bindingProperty: "drop"
                    bindingTarget: page.controller
                    leftPadding: -205
                    objectName: "cbDrop"

                    contentItem: Text {
                        color: controlsPanel.textColor
                        font.pixelSize: 12
                        leftPadding: 240
                        text: qsTr("Drop")
                        verticalAlignment: Text.AlignVCenter
                    }
                }
                CheckBox {
                    id: cbShowPreassigned
                    Layout.fillWidth: true
                    bindingProperty: "showPreassigned"
                    bindingTarget: page.controller
                    leftPadding: -205
                    objectName: "cbShowPreassigned"

                    contentItem: Text {
                        color: controlsPanel.textColor
                        font.pixelSize: 12
                        leftPadding: 240
                        text: qsTr("Show Preassigned")
                        verticalAlignment: Text.AlignVCenter
                    }
                }
                CheckBox {
                    id: cbPowerOnly
                    Layout.fillWidth: true
                    bindingProperty: "powerOnly"
                    bindingTarget: page.controller
                    leftPadding: -205
                    objectName: "cbPowerOnly"

                    contentItem: Text {
                        color: controlsPanel.textColor
                        font.pixelSize: 12
                        leftPadding: 240
                        text: qsTr("Power Only")
                        verticalAlignment: Text.AlignVCenter
                    }
                }
                RowLayout {
                    Layout.fillHeight: true
                }
                RowLayout {
                    Layout.fillWidth: true

                    ButtonWithDelay {
                        id: calculateButton
                        Layout.fillWidth: true
                        color: page.controller.progress < 0 ? ButtonColors.None : ButtonColors.Red
                        enabledWhen: page.controller.progress >= 0 || page.ready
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
                        enabled: calculateButton.enabled && page.controller.exportEnabled && tableView.rowCount > 0
                        fileName: qsTr("Movements History")
                        report: page.controller
                    }
                    SmartSummaryButton {
                        id: summaryButton
                        reportModel: page.controller
                    }
                }
            }
        }
        ColumnLayout {
            Layout.fillHeight: true
            Layout.fillWidth: true

            TableViewControl {
                id: tableView
                Layout.fillHeight: true
                Layout.fillWidth: true
                customAnalyticsAction: true
                model: page.controller.reportModel
                objectName: "tableView"

                onCellDoubleClicked: (row, column) => page.openCell(row, column)
            }
            T.ProgressBar {
                id: progressBar
                Layout.bottomMargin: 5
                Layout.fillWidth: true
                objectName: "progressBar"
                to: 100
                value: page.controller.progress
                visible: page.controller && page.controller.progress >= 0
            }
        }
    }
    MessageNotifier {
        id: notifier
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
    }
}
