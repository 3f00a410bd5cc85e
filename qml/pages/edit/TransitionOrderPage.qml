import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.components.dialogs
import ferrow.enums
import ferrow.models
import ferrow.validators
import qml
import ferrow.utils

// One transition order: the date, the warehouse the parts leave and the one
// they go to, and the part lines, entered by barcode, name, part number or
// serial number. A new order keeps its lines until the first save; on a
// stored one each change goes to the service at once.
EditPage {
    id: page

    // The entry mode of the part field: 0 barcode, 1 name, 2 part number, 3 serial number.
    property alias entryMode: modeBox.currentIndex
    readonly property alias partField: partField
    readonly property alias partsTable: partsTable
    readonly property alias quantityDialog: quantityDialog
    readonly property alias removeButton: removeButton
    readonly property alias removeDialog: removeDialog
    readonly property alias serialNumberField: serialNumberField
    readonly property alias warehouseFromField: warehouseFromField
    readonly property alias warehouseToField: warehouseToField

    // Adds the part the part field found, with the serial number field's
    // text in serial number mode.
    function addFoundPart() {
        if (!d.hasPart())
            return;
        let serialNumber = "";
        if (entryMode === 3) {
            if (serialNumberField.text === "") {
                serialNumberField.forceActiveFocus();
                return;
            }
            serialNumber = serialNumberField.text;
            serialNumberField.text = "";
            serialNumberField.forceActiveFocus();
        }
        d.addPart(serialNumber);
        partField.itemId = "";
    }
    // Opens what a double-click on a cell of the parts table opens.
    function openCell(row, column) {
        const parts = page.editModel.partsModel;
        if (d.columnName(column) === "Quantity") {
            if (d.columnIndex("SerialNumber") < 0 || parts.cellData(row, "SerialNumber") !== "")
                return;
            quantityDialog.line = page.editModel.lineKey(row);
            quantityDialog.open();
            quantityDialog.text = String(page.editModel.partQuantity(row));
            return;
        }
        const id = page.editModel.partId(row);
        if (id === 0)
            return;
        // qmllint disable unqualified
        const window = WindowFactory.editViewWindow("parts", id);
        // qmllint enable unqualified
        if (!window)
            return;
        const line = page.editModel.lineKey(row);
        window.page.parentAnalyticName = page.analyticsName;
        window.page.saved.connect(() => {
                const part = window.page.editModel;
                page.editModel.updateParts(page.editModel.lineRow(line), part.name, part.make, part.partNumber);
            });
        // qmllint disable unqualified
        WindowFactory.showWindow(window);
    // qmllint enable unqualified
    }

    analyticsName: "Transition Order"
    implicitHeight: layout.implicitHeight
    implicitWidth: layout.implicitWidth

    QtObject {
        id: d

        readonly property bool administrator: member(Rights, "userType") === User.Administrator
        readonly property bool fromChosen: Number(page.editModel.warehouseFromId) > 0
        readonly property bool toChosen: Number(page.editModel.warehouseToId) > 0

        function addPart(serialNumber) {
            const value = name => {
                const found = partField.helper.fieldValue(name);
                return found === undefined || found === null ? "" : String(found);
            };
            page.editModel.addPart(partField.itemId, serialNumber, value("name"), value("make"), value("partNumber"));
        }
        // The position of the named column among the shown ones; -1 when hidden.
        function columnIndex(name) {
            const active = page.editModel.partsModel.activeColumns();
            for (let i = 0; i < active.rowCount(); ++i)
                if (columnName(i) === name)
                    return i;
            return -1;
        }
        // The name of a shown column.
        function columnName(column) {
            const active = page.editModel.partsModel.activeColumns();
            return String(active.data(active.index(column, 0), ColumnsModel.NameRole));
        }
        function hasPart() {
            return partField.itemId !== "" && partField.itemId !== "0";
        }
        // A member of an object whose type is known only when it is running.
        function member(object, name) {
            return object[name];
        }
        function searchName() {
            return ["barcode", "name", "partNumber", "partNumber"][page.entryMode];
        }
        // The source warehouse's parts only.
        function setWarehouse() {
            const id = d.fromChosen ? Number(page.editModel.warehouseFromId) : 0;
            const parts = partField.ensureTableModel();
            if (parts)
                parts.warehouseId = id;
            partField.helper.updateExtraQuery("warehouseId", String(id));
        }
    }
    Connections {
        function onDataChanged() {
            d.setWarehouse();
        }

        target: page.editModel
    }
    // A rebuilt table closes the quantity dialog unchanged: the row it was
    // opened for may show another line now.
    Connections {
        function onModelReset() {
            quantityDialog.close();
        }

        target: page.editModel.partsModel
    }
    ColumnLayout {
        id: layout
        anchors.fill: parent
        spacing: 10

        GridLayout {
            Layout.fillWidth: true
            columnSpacing: 10
            columns: 4

            Label {
                text: qsTr("ID")
            }
            TextField {
                Layout.fillWidth: true
                isReadOnly: true
                objectName: "idField"
                readOnly: true
                text: page.editModel.itemId
            }
            Label {
                text: qsTr("Date*")
            }
            DateField {
                Layout.fillWidth: true
                bindingProperty: "date"
                bindingTarget: page.editModel
                mandatory: true
                objectName: "dateField"
                type: DateTimeValidator.DateTime
            }
            Label {
                text: qsTr("Warehouse From*")
            }
            SearchTextField {
                id: warehouseFromField
                Layout.fillWidth: true
                bindingProperty: "warehouseFromId"
                bindingTarget: page.editModel
                field: "name"
                isReadOnly: !page.editModel.isNew
                mandatory: true
                objectName: "warehouseFromField"
                table: "warehouses"

                filterModel: TableFilterModel {
                    TableFilterColumn {
                        name: "userId"
                        operation: d.administrator ? ">" : "="
                        value: d.administrator ? 0 : d.member(Rights, "userRecordId")
                    }
                    TableFilterColumn {
                        name: "id"
                        operation: d.toChosen ? "<>" : ">"
                        value: d.toChosen ? Number(page.editModel.warehouseToId) : 0
                    }
                }
            }
            Label {
                text: qsTr("Warehouse To*")
            }
            SearchTextField {
                id: warehouseToField
                Layout.fillWidth: true
                bindingProperty: "warehouseToId"
                bindingTarget: page.editModel
                field: "name"
                isReadOnly: !page.editModel.isNew
                mandatory: true
                objectName: "warehouseToField"
                table: "warehouses"

                filterModel: TableFilterModel {
                    TableFilterColumn {
                        name: "id"
                        operation: d.fromChosen ? "<>" : ">"
                        value: d.fromChosen ? Number(page.editModel.warehouseFromId) : 0
                    }
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 10

            Label {
                text: qsTr("Add Part by")
            }
            ComboBox {
                id: modeBox
                Layout.minimumWidth: 130
                model: [qsTr("Barcode"), qsTr("Name"), qsTr("Part Number"), qsTr("Serial Number")]
                objectName: "entryModeBox"
            }
            SearchTextField {
                id: partField
                Layout.fillWidth: page.entryMode !== 3
                Layout.maximumWidth: page.entryMode === 3 ? 180 : -1
                enabled: d.fromChosen
                extraFields: ["name", "make", "partNumber"]
                field: d.searchName()
                objectName: "partField"
                placeholderText: page.entryMode === 3 ? qsTr("Part Number") : ""
                table: "parts"

                filterModel: TableFilterModel {
                    TableFilterColumn {
                        name: page.entryMode === 3 ? "quantitySumBySerialNumber" : "quantitySum"
                        operation: d.fromChosen ? "<>" : ""
                        value: "0"
                    }
                }

                Component.onCompleted: d.setWarehouse()
                onFieldValuesChanged: page.addFoundPart()
                onNotFound: {
                    const by = [qsTr("Barcode"), qsTr("Name"), qsTr("Part Number"), qsTr("Part Number")][page.entryMode];
                    const serial = page.entryMode === 3 ? qsTr(" and without Serial Number") : "";
                    page.editModel.error(qsTr("Part with %1 %2%3 does not exist on the selected warehouse!").arg(by).arg(partField.text).arg(serial));
                }
                onTableModelChanged: d.setWarehouse()
            }
            TextField {
                id: serialNumberField
                Layout.fillWidth: true
                enabled: d.hasPart()
                maximumLength: 100
                objectName: "serialNumberField"
                visible: page.entryMode === 3

                onAccepted: {
                    if (text === "" || !d.hasPart())
                        return;
                    const serialNumber = text;
                    text = "";
                    d.addPart(serialNumber);
                }
                onVisibleChanged: text = ""
            }
            Item {
                Layout.fillWidth: page.entryMode !== 3 && !partField.visible
            }
            Button {
                id: removeButton
                icon.name: "delete"
                objectName: "removeButton"
                text: qsTr("Remove")
                visible: partsTable.currentRow >= 0

                onClicked: {
                    removeDialog.line = page.editModel.lineKey(partsTable.currentRow);
                    removeDialog.open();
                }
            }
        }
        TableViewControl {
            id: partsTable
            Layout.fillHeight: true
            Layout.fillWidth: true
            model: page.editModel.partsModel
            objectName: "partsTable"

            onCellDoubleClicked: (row, column) => page.openCell(row, column)
        }
    }
    // The question names the line it was asked for: a reload in between
    // removes that line, wherever it stands now, or nothing once it is gone.
    T.Dialog {
        id: removeDialog

        property string line: ""

        anchors.centerIn: T.Overlay.overlay
        height: 100
        modal: true
        objectName: "removeDialog"
        parent: T.Overlay.overlay
        standardButtons: T.Dialog.Yes | T.Dialog.No
        title: qsTr("Do you want to remove the selected item(s)?")
        width: 340

        onAccepted: {
            const row = page.editModel.lineRow(line);
            if (row >= 0)
                page.editModel.deletePart(row);
        }
    }
    TextDialog {
        id: quantityDialog

        property string line: ""

        objectName: "quantityDialog"
        readOnly: page.readOnly
        title: qsTr("Quantity")

        validator: RegularExpressionValidator {
            regularExpression: /^(?!0*\.?0*$)\d{1,7}(\.\d{1,3})?$/
        }

        onTextAccepted: text => page.editModel.setPartQuantity(page.editModel.lineRow(line), Number(text))
    }
}
