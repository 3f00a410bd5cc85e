import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.enums
import ferrow.models
import ferrow.utils
import ferrow.validators

// The dropped trailers of a period, for one trailer or one location and
// some states when chosen, with the days each stood idle, the trailers on
// the pool and their average days idle. A double click opens the order.
Page {
    id: page

    readonly property alias calculateButton: calculateButton
    property DropTrailerReportModel controller: DropTrailerReportModel {
        onError: errorString => notifier.showError(errorString)
    }
    readonly property alias eDateFrom: eDateFrom
    readonly property alias eDateTo: eDateTo
    readonly property alias eLocation: eLocation
    readonly property alias eTrailer: eTrailer
    readonly property alias exportToPDFButton: exportToPDFButton
    readonly property alias notifier: notifier
    readonly property alias pdfPrintingProgressDialog: exportToPDFButton.pdfPrintingProgressDialog
    readonly property alias summaryButton: summaryButton
    readonly property alias reportTableView: reportTableView

    // Opens the order of a row; a drop without an order opens nothing.
    function openRow(row) {
        const id = controller.reportModel.rowId(row);
        if (id === "" || id === "0")
            return;
        // The window factory is the program's singleton.
        // qmllint disable
        WindowFactory.openEditView("orders", id);
        // qmllint enable
    }

    analyticsName: "Drop Trailer Report"
    minimumHeight: 500
    minimumWidth: 600
    preferredHeight: 600
    preferredWidth: 1100
    title: qsTr("Drop Trailer Report")

    QtObject {
        id: d

        function picked(field) {
            return field.itemId !== "" && field.itemId !== "0";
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
                    enabled: eTrailer.enabled
                    font.pixelSize: 12
                    text: qsTr("Trailer")
                }
                SearchTextField {
                    id: eTrailer
                    Layout.fillWidth: true
                    bindingProperty: "trailerId"
                    bindingTarget: page.controller
                    enabled: !d.picked(eLocation)
                    field: "unitNumber"
                    objectName: "eTrailer"
                    table: "trailers"

                    onTextChanged: page.controller.trailerName = text
                }
                Text {
                    color: controlsPanel.textColor
                    enabled: eLocation.enabled
                    font.pixelSize: 12
                    text: qsTr("Location")
                }
                SearchTextField {
                    id: eLocation
                    Layout.fillWidth: true
                    bindingProperty: "locationId"
                    bindingTarget: page.controller
                    enabled: !d.picked(eTrailer)
                    field: "name"
                    objectName: "eLocation"
                    table: "locations"

                    onTextChanged: page.controller.locationName = text
                }
                Text {
                    color: controlsPanel.textColor
                    font.pixelSize: 12
                    text: qsTr("States")
                }
                MultiComboBox {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 50
                    model: page.controller.statesModel
                    objectName: "statesBox"
                }
                Item {
                    Layout.fillHeight: true
                }
                GridLayout {
                    Layout.bottomMargin: 5
                    Layout.fillWidth: true
                    columns: 2

                    RowLayout {
                        Layout.columnSpan: 2
                        Layout.fillWidth: true

                        ButtonWithDelay {
                            id: calculateButton
                            Layout.fillWidth: true
                            color: page.controller.progress < 0 ? ButtonColors.None : ButtonColors.Red
                            enabledWhen: page.controller.progress >= 0 || (d.validDate(eDateFrom.date) && d.validDate(eDateTo.date))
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
                            enabled: reportTableView.rowCount > 0 && page.controller.exportEnabled
                            fileName: qsTr("Drop Trailer Report")
                            report: page.controller
                        }
                        SmartSummaryButton {
                            id: summaryButton
                            reportModel: page.controller
                        }
                    }
                    Text {
                        color: "#FEFEFE"
                        font.pixelSize: 12
                        text: qsTr("Trailers on the pool:")
                    }
                    Text {
                        Layout.fillWidth: true
                        color: "#FEFEFE"
                        font.pixelSize: 12
                        horizontalAlignment: Text.AlignLeft
                        objectName: "trailersOnPool"
                        text: page.controller.trailersOnPool
                        textFormat: Text.PlainText
                    }
                    Text {
                        color: "#FEFEFE"
                        font.pixelSize: 12
                        text: qsTr("Average days idle:")
                    }
                    Text {
                        Layout.fillWidth: true
                        color: "#FEFEFE"
                        font.pixelSize: 12
                        horizontalAlignment: Text.AlignLeft
                        objectName: "averageDaysIdle"
                        text: page.controller.averageDaysIdle
                        textFormat: Text.PlainText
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
                customAnalyticsAction: true
                model: page.controller.reportModel
                objectName: "reportTableView"

                onDoubleClicked: row => page.openRow(row)
            }
            T.ProgressBar {
                Layout.bottomMargin: 5
                Layout.fillWidth: true
                objectName: "progressBar"
                to: 100
                value: page.controller.progress
                visible: page.controller.progress >= 0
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
