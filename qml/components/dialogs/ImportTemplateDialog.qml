import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.dialogs
import ferrow.models
import ferrow.utils

// "Select import template...": which import fills a list that several
// sources can fill (toll agencies, fuel-card providers, money codes), or
// for drivers and trucks a file or one of the company's ELD providers.
T.Dialog {
    id: root

    // A real template is chosen: a file import with its import name, or a
    // source of the ELD list.
    readonly property bool acceptable: eldList ? templateBox.currentIndex >= 0 : templateBox.currentIndex >= 0 && templateRows.count > 0 && templateRows.get(templateBox.currentIndex).cost !== ""
    readonly property bool eldList: tableName === "drivers" || tableName === "trucks"
    readonly property alias eldProviders: eldProviders
    readonly property alias fileOpenDialog: openDialog
    // Import name -> file-type filter of file imports.
    readonly property var filters: ({
            "drivers": qsTr("XLSX File (*.xlsx)"),
            "trucks": qsTr("XLSX File (*.xlsx)"),
            "pilot_fly_j_fuel_cards": qsTr("XLSX File (*.xlsx)"),
            "ezpass_tolls": qsTr("CSV File (*.csv)"),
            "ktag_tolls": qsTr("CSV File (*.csv)"),
            "efs_fuel_cards": qsTr("CSV File (*.csv)"),
            "tcs_fuel_cards": qsTr("CSV File (*.csv)"),
            "quikq_fuel_cards": qsTr("CSV File (*.csv)"),
            "loves_fuel_cards": qsTr("CSV File (*.csv)"),
            "motive_fuel_cards": qsTr("CSV File (*.csv)"),
            "express_codes": qsTr("CSV File (*.csv)"),
            "ipass_tolls": qsTr("CSV File (*.csv)"),
            "prepass_tolls": qsTr("CSV File (*.csv)")
        })
    property bool importFromFile: true
    property string tableName: ""
    readonly property alias templateBox: templateBox
    // Table name -> rows of [shown name, import name]; the blank first row
    // chooses nothing.
    readonly property var templates: ({
            "tolls": [[" ", ""], ["E-ZPass", "ezpass_tolls"], ["Ktag", "ktag_tolls"], ["I-PASS", "ipass_tolls"], ["Prepass", "prepass_tolls"]],
            "fuel_card_transactions": [[" ", ""], ["EFS Fuel Cards", "efs_fuel_cards"], ["TCS Fuel Cards", "tcs_fuel_cards"], ["QuikQ Fuel Cards", "quikq_fuel_cards"], ["Pilot Flying J Fuel Cards", "pilot_fly_j_fuel_cards"], ["Motive Fuel Cards", "motive_fuel_cards"]],
            "express_codes": [[" ", ""], ["EFS Money Codes", "express_codes"]]
        })

    signal requestImportFileDialog
    signal templateAccepted(string type, string value)

    function fromFile() {
        const type = templateRows.get(templateBox.currentIndex).cost;
        if (type in filters)
            openDialog.nameFilters = [filters[type]];
        if (type === "")
            return;
        openDialog.type = type;
        openDialog.open();
    }
    function fromProvider() {
        const value = eldProviders.data(eldProviders.index(templateBox.currentIndex, 0), ComboBoxListModel.ValueRole);
        if (value === "fromFile")
            requestImportFileDialog();
        else
            templateAccepted(tableName + "_eld", value);
    }

    height: 150
    modal: true
    parent: T.Overlay.overlay
    standardButtons: acceptable ? T.Dialog.Ok | T.Dialog.Cancel : T.Dialog.Cancel
    title: qsTr("Select import template...")
    width: 300

    onAboutToShow: {
        // Each opening says afresh whether the company has providers.
        message.text = "";
        if (eldList)
            eldProviders.fill();
    }
    onAccepted: {
        if (importFromFile)
            fromFile();
        else
            fromProvider();
    }
    onTableNameChanged: {
        templateRows.clear();
        // Only templates this program can import: a choice that leads
        // nowhere is not offered.
        for (const row of (templates[tableName] || [])) {
            if (row[1] === "" || ImportFactory.hasModel(row[1]))
                templateRows.append({
                        "name": row[0],
                        "cost": row[1]
                    });
        }
        importFromFile = !eldList;
        templateBox.currentIndex = eldList ? 0 : (templateRows.count > 0 ? 0 : -1);
    }

    ListModel {
        id: templateRows
    }
    EldProvidersComboBox {
        id: eldProviders
        tableName: root.eldList ? root.tableName : ""

        onFinished: {
            if (rowCount() === 1)
                message.text = qsTr("No active ELD providers.");
            // Filled anew, the list keeps no choice: "From a file" again.
            if (templateBox.currentIndex < 0 || templateBox.currentIndex >= rowCount())
                templateBox.currentIndex = 0;
        }
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: 2

        T.Label {
            id: message
            Layout.alignment: Qt.AlignHCenter
            color: "red"
            objectName: "messageLabel"
            textFormat: Text.PlainText
            visible: text !== ""
        }
        T.ComboBox {
            id: templateBox
            Layout.fillWidth: true
            Layout.preferredHeight: 32
            model: root.eldList ? eldProviders : templateRows
            objectName: "templateBox"
            textRole: root.eldList ? "text" : "name"
        }
    }
    FileOpenDialog {
        id: openDialog

        property string type: ""

        folder: FileHelper.homeFolder()
        title: qsTr("Open file")

        onAccepted: root.templateAccepted(type, fileName)
    }
}
