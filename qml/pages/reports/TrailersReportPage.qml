import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.enums
import ferrow.models
import ferrow.utils
import ferrow.validators

// The trailers released in a period, or those still standing unreleased:
// a switch chooses the report, every filter goes to both, and each keeps
// its own last result.
Page {
    id: page

    readonly property alias calculateButton: calculateButton
    readonly property TrailerReleaseReport controller: trailersTypeSwitch.checked ? unreleasedTrailers : releasedTrailers
    readonly property alias coordinator: coordinator
    readonly property alias eDateFrom: eDateFrom
    readonly property alias eDateTo: eDateTo
    readonly property alias exportToPDFButton: exportToPDFButton
    readonly property alias notifier: notifier
    readonly property alias pdfPrintingProgressDialog: exportToPDFButton.pdfPrintingProgressDialog
    readonly property alias summaryButton: summaryButton
    readonly property ReleasedTrailersReportModel releasedTrailers: ReleasedTrailersReportModel {
        onError: errorString => notifier.showError(errorString)
    }
    readonly property alias tableView: tableView
    readonly property alias trailerField: trailerField
    readonly property alias trailersTypeSwitch: trailersTypeSwitch
    readonly property alias type: type
    readonly property UnreleasedTrailersReportModel unreleasedTrailers: UnreleasedTrailersReportModel {
        onError: errorString => notifier.showError(errorString)
    }

    analyticsName: "Released Trailers Report"
    minimumHeight: 500
    minimumWidth: 600
    // The minimum height wins: the page opens 900 by 500.
    preferredHeight: 400
    preferredWidth: 900
    title: qsTr("Released Trailers")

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

                RowLayout {
                    Layout.bottomMargin: 10
                    Layout.fillWidth: true
                    Layout.topMargin: 15

                    Item {
                        Layout.fillWidth: true
                    }
                    Text {
                        Layout.minimumWidth: 60
                        color: trailersTypeSwitch.checked ? "lightgray" : "#0D98DA"
                        font.bold: true
                        font.pixelSize: 14
                        horizontalAlignment: Text.AlignHCenter
                        text: qsTr("Released")

                        MouseArea {
                            anchors.fill: parent

                            onClicked: trailersTypeSwitch.checked = false
                        }
                    }
                    T.Switch {
                        id: trailersTypeSwitch
                        objectName: "trailersTypeSwitch"
                    }
                    Text {
                        Layout.minimumWidth: 60
                        color: trailersTypeSwitch.checked ? "#0D98DA" : "lightgray"
                        font.bold: true
                        font.pixelSize: 14
                        horizontalAlignment: Text.AlignHCenter
                        text: qsTr("Unreleased")

                        MouseArea {
                            anchors.fill: parent

                            onClicked: trailersTypeSwitch.checked = true
                        }
                    }
                    Item {
                        Layout.fillWidth: true
                    }
                }
                Text {
                    color: controlsPanel.textColor
                    font.pixelSize: 12
                    text: qsTr("Coordinator")
                }
                SearchTextField {
                    id: coordinator
                    Layout.fillWidth: true
                    field: "name"
                    objectName: "coordinator"
                    table: "users"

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

                    onItemIdChanged: {
                        page.releasedTrailers.dispatcherID = itemId;
                        page.unreleasedTrailers.dispatcherID = itemId;
                    }
                    onTextChanged: {
                        page.releasedTrailers.dispatcherName = text;
                        page.unreleasedTrailers.dispatcherName = text;
                    }
                }
                Text {
                    color: controlsPanel.textColor
                    font.pixelSize: 12
                    text: qsTr("Trailer")
                }
                TextField {
                    id: trailerField
                    Layout.fillWidth: true
                    objectName: "trailerField"

                    onTextChanged: {
                        page.releasedTrailers.trailer = text;
                        page.unreleasedTrailers.trailer = text;
                    }
                }
                Text {
                    color: controlsPanel.textColor
                    font.pixelSize: 12
                    text: qsTr("Type")
                }
                ComboBox {
                    id: type
                    Layout.fillWidth: true
                    objectName: "type"
                    textRole: "text"

                    model: ListModel {
                        ListElement {
                            cost: 1
                            text: qsTr("All")
                        }
                        ListElement {
                            cost: 2
                            text: qsTr("Empty")
                        }
                        ListElement {
                            cost: 3
                            text: qsTr("Loaded")
                        }
                    }

                    onCurrentIndexChanged: {
                        const cost = currentIndex + 1;
                        page.releasedTrailers.trailerType = cost;
                        page.unreleasedTrailers.trailerType = cost;
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    visible: !trailersTypeSwitch.checked

                    Text {
                        color: controlsPanel.textColor
                        font.pixelSize: 12
                        text: qsTr("Date From*")
                    }
                    DateField {
                        id: eDateFrom
                        Layout.fillWidth: true
                        bindingProperty: "dateFrom"
                        bindingTarget: page.releasedTrailers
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
                        bindingTarget: page.releasedTrailers
                        highlightMandatory: true
                        mandatory: true
                        objectName: "eDateTo"
                        type: DateTimeValidator.Date
                    }
                }
                Item {
                    Layout.fillHeight: true
                }
                RowLayout {
                    Layout.bottomMargin: 5
                    Layout.fillWidth: true

                    ButtonWithDelay {
                        id: calculateButton
                        Layout.fillWidth: true
                        color: page.controller.progress < 0 ? ButtonColors.None : ButtonColors.Red
                        // The released report needs its period: an emptied
                        // date would run it over all time.
                        enabledWhen: trailersTypeSwitch.checked || page.controller.progress >= 0 || (eDateFrom.text !== "" && eDateFrom.acceptableInput && eDateTo.text !== "" && eDateTo.acceptableInput)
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
                        fileName: qsTr("Trailers Report")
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
