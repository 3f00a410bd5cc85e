import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.components.dialogs
import ferrow.enums
import ferrow.models
import ferrow.utils
import ferrow.validators

// The miles of the listed trucks by state in a period (by pickup or by
// delivery date), their gallons and miles per gallon, and for one state the
// tax a rate yields, with a line of totals below.
Page {
    id: page

    readonly property alias addMenu: addMenu
    readonly property alias calculateButton: calculateButton
    property MileageReportsListModel controller: MileageReportsListModel {
        onError: errorString => notifier.showError(errorString)
    }
    readonly property alias dateKindSwitch: dateKindSwitch
    readonly property alias eDateFrom: eDateFrom
    readonly property alias eDateTo: eDateTo
    readonly property alias exportToPDFButton: exportToPDFButton
    readonly property alias notifier: notifier
    readonly property alias pdfPrintingProgressDialog: exportToPDFButton.pdfPrintingProgressDialog
    readonly property alias reportTableView: reportTableView
    readonly property alias statesBox: statesBox
    readonly property alias summaryButton: summaryButton
    readonly property alias taxRateArea: taxRateArea
    readonly property alias taxRateField: taxRateField
    readonly property alias taxRateToolTip: taxRateToolTip
    readonly property alias totalTableView: totalTableView
    readonly property alias trucksDialog: trucksDialog
    readonly property alias trucksList: trucksList

    analyticsName: "Mileage Report"
    minimumHeight: 500
    minimumWidth: 600
    preferredHeight: 600
    preferredWidth: 1100
    title: qsTr("Mileage Report")

    QtObject {
        id: d

        function filled(field) {
            return field.acceptableInput && field.text !== "";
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

                ReportLabelSwitch {
                    id: dateKindSwitch
                    Layout.fillWidth: true
                    captionWidth: 60
                    checked: true
                    leftText: qsTr("By Pickup Date")
                    objectName: "dateKindSwitch"
                    rightText: qsTr("By Delivery Date")

                    onCheckedChanged: page.controller.calculateByDeliveryDate = checked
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
                    highlightMandatory: false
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
                    highlightMandatory: false
                    mandatory: true
                    objectName: "eDateTo"
                    type: DateTimeValidator.Date
                }
                Text {
                    color: controlsPanel.textColor
                    font.pixelSize: 12
                    text: qsTr("States")
                }
                MultiComboBox {
                    id: statesBox
                    Layout.fillWidth: true
                    Layout.preferredWidth: 50
                    model: page.controller.statesModel
                    objectName: "statesBox"
                }
                Connections {
                    function onDisplayTextChanged() {
                        taxRateField.enabled = page.controller.statesModel.checkedValues().length === 1;
                    }

                    target: page.controller.statesModel
                }
                Text {
                    color: controlsPanel.textColor
                    font.pixelSize: 12
                    text: qsTr("Tax Rate")
                }
                MouseArea {
                    id: taxRateArea
                    Layout.fillWidth: true
                    hoverEnabled: true
                    implicitHeight: taxRateField.implicitHeight
                    objectName: "taxRateArea"

                    onEntered: {
                        if (!taxRateField.enabled)
                            taxRateToolTip.visible = true;
                    }
                    onExited: taxRateToolTip.visible = false

                    ToolTip {
                        id: taxRateToolTip
                        objectName: "taxRateToolTip"
                        text: qsTr("Tax Rate calculation available for one state only")
                    }
                    MoneyField {
                        id: taxRateField
                        anchors.fill: parent
                        bindingProperty: "taxRate"
                        bindingTarget: page.controller
                        decimals: 4
                        enabled: false
                        max: 99999999.9999
                        min: 0
                        objectName: "taxRateField"
                        type: MoneyValidator.Unsigned

                        onEditingFinished: page.controller.hideTaxRateColumn(!money)
                        onEnabledChanged: page.controller.hideTaxRateColumn(enabled && !money || !enabled)
                    }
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
                                objectName: "addItem"
                                text: qsTr("Truck")
                                toolTipText: qsTr("Add a single truck to generate a report for")

                                onTriggered: trucksDialog.open()
                            }
                            MenuItem {
                                objectName: "allItem"
                                text: qsTr("All")
                                toolTipText: qsTr("Add all trucks")

                                onTriggered: page.controller.addAll()
                            }
                            MenuItem {
                                enabled: d.validDate(eDateFrom.date) && d.validDate(eDateTo.date)
                                objectName: "periodItem"
                                text: qsTr("All (for period)")
                                toolTipText: qsTr("Add all trucks that have existing data for the selected period")

                                onTriggered: page.controller.addAllForPeriod()
                            }
                        }
                    }
                    Text {
                        Layout.fillWidth: true
                        color: "#0D98DA"
                        font.bold: true
                        font.pixelSize: 14
                        horizontalAlignment: Text.AlignHCenter
                        text: qsTr("Trucks")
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
                RowLayout {
                    Layout.bottomMargin: 5
                    Layout.fillWidth: true

                    ButtonWithDelay {
                        id: calculateButton
                        Layout.fillWidth: true
                        color: page.controller.progress < 0 ? ButtonColors.None : ButtonColors.Red
                        enabledWhen: page.controller.progress >= 0 || (trucksList.view.count > 0 && d.filled(eDateFrom) && d.filled(eDateTo))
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
                        enabled: totalTableView.rowCount > 0 && page.controller.progress < 0 && page.controller.exportEnabled
                        fileName: qsTr("Mileage Report")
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
                id: reportTableView
                Layout.fillHeight: true
                Layout.fillWidth: true
                Layout.preferredHeight: 300
                customAnalyticsAction: true
                model: page.controller.mileageModel
                objectName: "reportTableView"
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
                Layout.bottomMargin: 5
                Layout.fillWidth: true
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
    // qmllint enable required
    MessageNotifier {
        id: notifier
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
    }
}
