import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.components.dialogs
import ferrow.dialogs
import ferrow.enums
import ferrow.models
import ferrow.utils
import ferrow.validators

// The IFTA fuel-tax return of a quarter or another period: the listed
// trucks' miles, gallons and tax by state, the fleet by state and its totals
// line; miles from the service, an ELD provider or an uploaded mileage
// file. The period, company, date basis and provider come first: changing
// them empties the trucks list.
Page {
    id: page

    readonly property alias addMenu: addMenu
    readonly property alias calculateButton: calculateButton
    readonly property alias closeDialog: closeDialog
    readonly property alias companyBox: companyBox
    property IFTATrucksListModel controller: IFTATrucksListModel {
        onError: errorString => notifier.showError(errorString)
        onFinished: {
            const text = errorText();
            if (text !== "") {
                warningDialog.detailedText = text;
                warningDialog.open();
            }
            d.showCurrentTruck();
        }
        onModelReset: d.showCurrentTruck()
    }
    readonly property alias dateBasisSwitch: dateBasisSwitch
    readonly property alias eDateFrom: eDateFrom
    readonly property alias eDateTo: eDateTo
    readonly property alias exportRow: exportRow
    readonly property alias exportToPDFButton: exportToPDFButton
    readonly property alias fileDialog: fileDialog
    readonly property alias fileField: fileField
    readonly property alias fileRow: fileRow
    readonly property alias fleetTableView: fleetTableView
    readonly property alias notifier: notifier
    readonly property alias pdfPrintingProgressDialog: exportToPDFButton.pdfPrintingProgressDialog
    readonly property alias periodBox: periodBox
    readonly property alias providerBox: providerBox
    readonly property alias reportTypeSwitch: reportTypeSwitch
    readonly property alias statesBox: statesBox
    readonly property alias summaryButton: summaryButton
    readonly property alias totalTableView: totalTableView
    readonly property alias truckTableView: truckTableView
    readonly property alias trucksDialog: trucksDialog
    readonly property alias trucksList: trucksList
    readonly property alias unidentifiedRow: unidentifiedRow
    readonly property alias warningDialog: warningDialog

    analyticsName: "IFTA Report"
    minimumHeight: 500
    minimumWidth: 600
    preferredHeight: 600
    preferredWidth: 1100
    title: qsTr("IFTA Report")

    onClosing: close => {
        if (!d.processing)
            return;
        close.accepted = false;
        closeDialog.open();
    }

    QtObject {
        id: d

        // A file goes with the report by the company's Samsara connection,
        // else by the provider.
        readonly property bool fileRequired: page.controller.hasActiveSamsaraProvider ? page.controller.periodRequiresFile : page.controller.providerRequiresFile
        readonly property bool processing: page.controller.progress >= 0

        function calculate() {
            if (processing) {
                page.controller.cancel();
                return;
            }
            if (fileRequired && page.controller.fileName === "") {
                fileField.highlightMandatory = true;
                warningDialog.detailedText = qsTr("Please select file to import miles!");
                warningDialog.open();
                return;
            }
            Tracker.customScreenTriggered(page.title, page.analyticsName, "report_calculate");
            page.controller.select();
        }
        function day(year, month, date) {
            return new Date(Date.UTC(year, month, date));
        }
        // The four quarters before the current one, the latest first, then Custom.
        function fillPeriods() {
            const today = DateHelper.currentServerDate();
            let year = today.getUTCFullYear();
            let quarter = Math.floor(today.getUTCMonth() / 3);
            for (let i = 0; i < 4; ++i) {
                quarter -= 1;
                if (quarter < 0) {
                    quarter = 3;
                    year -= 1;
                }
                periods.append({
                    "text": year + " Q" + (quarter + 1),
                    "firstDate": day(year, quarter * 3, 1),
                    "lastDate": day(year, quarter * 3 + 3, 0),
                    "custom": false
                });
            }
            periods.append({
                "text": qsTr("Custom"),
                "firstDate": new Date(NaN),
                "lastDate": new Date(NaN),
                "custom": true
            });
            periodBox.currentIndex = 0;
            periodChosen();
        }
        function periodChosen() {
            if (periodBox.currentIndex < 0 || periodBox.currentIndex >= periods.count)
                return;
            const entry = periods.get(periodBox.currentIndex);
            if (entry.custom) {
                const today = DateHelper.currentServerDate();
                eDateTo.date = today;
                eDateFrom.date = new Date(today.getTime() - 15 * 86400000);
            } else {
                eDateFrom.date = entry.firstDate;
                eDateTo.date = entry.lastDate;
            }
        }
        function providerFilters() {
            const provider = page.controller.provider;
            if (provider === EldProvider.Samsara || provider === EldProvider.ELD)
                return [qsTr("CSV File (*.csv)")];
            if (provider === EldProvider.TrackEnsure || provider === EldProvider.AlfaELD || provider === EldProvider.SwiftELD)
                return [qsTr("XLS File (*.xls)")];
            return [];
        }
        function showCurrentTruck() {
            const id = trucksList.currentId();
            truckTableView.model = id !== "" ? page.controller.truckModel(id) : null;
        }
        function validDate(value) {
            return value instanceof Date && !isNaN(value.getTime());
        }
    }
    ListModel {
        id: periods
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
                    id: dateBasisSwitch
                    Layout.fillWidth: true
                    captionWidth: 60
                    checked: true
                    leftText: qsTr("By Pickup Date")
                    objectName: "dateBasisSwitch"
                    rightText: qsTr("By Delivery Date")

                    onCheckedChanged: page.controller.calculateByDeliveryDate = checked
                }
                Text {
                    color: controlsPanel.textColor
                    font.pixelSize: 12
                    text: qsTr("Period")
                }
                T.ComboBox {
                    id: periodBox
                    Layout.fillWidth: true
                    Layout.preferredWidth: 50
                    model: periods
                    objectName: "periodBox"
                    textRole: "text"

                    Component.onCompleted: d.fillPeriods()
                    onCurrentIndexChanged: d.periodChosen()
                }
                Text {
                    color: controlsPanel.textColor
                    font.pixelSize: 12
                    text: qsTr("Company")
                }
                ComboBox {
                    id: companyBox
                    Layout.fillWidth: true
                    Layout.preferredWidth: 50
                    model: page.controller.companiesModel
                    objectName: "companyBox"
                    textRole: "text"

                    onActualValueChanged: page.controller.companyId = actualValue === undefined ? "" : String(actualValue)
                }
                Connections {
                    function onModelReset() {
                        companyBox.currentIndex = 0;
                    }

                    target: page.controller.companiesModel
                }
                Text {
                    color: controlsPanel.textColor
                    font.pixelSize: 12
                    text: qsTr("Import Miles")
                }
                ComboBox {
                    id: providerBox
                    Layout.fillWidth: true
                    Layout.preferredWidth: 50
                    bindingProperty: "provider"
                    bindingTarget: page.controller
                    model: page.controller.eldProvidersModel
                    objectName: "providerBox"
                    textRole: "text"
                }
                RowLayout {
                    id: unidentifiedRow
                    Layout.fillWidth: true
                    objectName: "unidentifiedRow"
                    visible: page.controller.provider === EldProvider.ELD

                    CheckBox {
                        bindingProperty: "includeUnidentifiedMiles"
                        bindingTarget: page.controller
                        objectName: "unidentifiedBox"
                    }
                    Text {
                        Layout.fillWidth: true
                        color: "white"
                        font.pixelSize: 12
                        text: "Include Unidentified Miles"
                        textFormat: Text.PlainText
                    }
                }
                GridLayout {
                    Layout.fillWidth: true
                    columns: 2

                    Text {
                        color: controlsPanel.textColor
                        font.pixelSize: 12
                        text: qsTr("Date From*")
                    }
                    Text {
                        color: controlsPanel.textColor
                        font.pixelSize: 12
                        text: qsTr("Date To*")
                    }
                    DateField {
                        id: eDateFrom
                        Layout.fillWidth: true
                        Layout.minimumWidth: 0
                        Layout.preferredWidth: 50
                        enabled: periodBox.currentIndex === periods.count - 1
                        mandatory: true
                        objectName: "eDateFrom"
                        type: DateTimeValidator.Date

                        onDateChanged: page.controller.dateFrom = date
                    }
                    DateField {
                        id: eDateTo
                        Layout.fillWidth: true
                        Layout.minimumWidth: 0
                        Layout.preferredWidth: 50
                        enabled: periodBox.currentIndex === periods.count - 1
                        mandatory: true
                        objectName: "eDateTo"
                        type: DateTimeValidator.Date

                        onDateChanged: page.controller.dateTo = date
                    }
                }
                Text {
                    color: controlsPanel.textColor
                    font.pixelSize: 12
                    text: qsTr("File*")
                    visible: d.fileRequired
                }
                RowLayout {
                    id: fileRow
                    Layout.fillWidth: true
                    objectName: "fileRow"
                    visible: d.fileRequired

                    TextField {
                        id: fileField
                        Layout.fillWidth: true
                        autoScroll: true
                        bindingProperty: "fileName"
                        bindingTarget: page.controller
                        mandatory: fileRow.visible
                        objectName: "fileField"
                        readOnly: true
                    }
                    Button {
                        icon.name: "upload"
                        objectName: "uploadButton"

                        onClicked: {
                            fileDialog.nameFilters = d.providerFilters();
                            fileDialog.open();
                        }
                    }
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

                                onTriggered: trucksDialog.open()
                            }
                            MenuItem {
                                objectName: "allItem"
                                text: qsTr("All")

                                onTriggered: page.controller.addAll()
                            }
                            MenuItem {
                                objectName: "periodItem"
                                text: qsTr("All (for period)")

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
                Connections {
                    function onCurrentItemChanged() {
                        d.showCurrentTruck();
                    }

                    target: trucksList.view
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
                        color: d.processing ? ButtonColors.Red : ButtonColors.None
                        enabledWhen: d.processing || (trucksList.view.count > 0 && d.validDate(eDateFrom.date) && d.validDate(eDateTo.date))
                        highlighted: true
                        objectName: "calculateButton"
                        text: d.processing ? qsTr("Cancel") : qsTr("Calculate")

                        onClicked: d.calculate()
                    }
                    Row {
                        id: exportRow
                        enabled: fleetTableView.rowCount > 0
                        objectName: "exportRow"

                        ReportExportButton {
                            id: exportToPDFButton
                            enabled: page.controller.exportEnabled
                            fileName: qsTr("IFTA Report")
                            report: page.controller
                        }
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
                id: truckTableView
                Layout.fillHeight: true
                Layout.fillWidth: true
                Layout.preferredHeight: 300
                customAnalyticsAction: true
                objectName: "truckTableView"
                visible: page.controller.fullReport
            }
            TableViewControl {
                id: fleetTableView
                Layout.fillHeight: true
                Layout.fillWidth: true
                Layout.preferredHeight: 100
                customAnalyticsAction: true
                model: page.controller.iftaTotalModel
                objectName: "fleetTableView"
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
                Layout.bottomMargin: 5
                Layout.fillWidth: true
                Layout.row: 2
                objectName: "progressBar"
                to: 100
                value: page.controller.progress
                visible: d.processing
            }
        }
    }
    FileOpenDialog {
        id: fileDialog
        folder: FileHelper.homeFolder()
        objectName: "fileDialog"
        title: qsTr("Open file")

        onAccepted: page.controller.fileName = fileDialog.fileName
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
    T.Dialog {
        id: closeDialog
        modal: true
        objectName: "closeDialog"
        parent: T.Overlay.overlay
        standardButtons: T.Dialog.Ok | T.Dialog.Cancel
        title: qsTr("Terminating Process")
        width: 300
        x: parent ? Math.round((parent.width - width) / 2) : 0
        y: parent ? Math.round((parent.height - height) / 2) : 0

        onAccepted: page.forceClose()

        Label {
            anchors.fill: parent
            text: qsTr("Do you want to terminate process?")
            wrapMode: Text.WordWrap
        }
    }
    MessageDialog {
        id: warningDialog
        objectName: "warningDialog"
        textFormat: TextEdit.RichText
        title: qsTr("Finished with errors")
    }
    MessageNotifier {
        id: notifier
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
    }
}
