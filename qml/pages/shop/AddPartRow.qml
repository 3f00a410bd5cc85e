import QtQuick
import QtQuick.Layouts
import ferrow.components

// "Add Part by": finds a catalogue part by barcode, name, part number or,
// with a typed serial number, by part number, and adds it to the order
// model's lines. Enter in the serial number field adds the next unit of the
// part found. A part that is not found is named in the model's error.
RowLayout {
    id: root

    // The entry mode: 0 barcode, 1 name, 2 part number, 3 serial number.
    property alias entryMode: modeBox.currentIndex
    required property var editModel
    property alias filterModel: partField.filterModel
    readonly property alias modeBox: modeBox
    // The text of a part not found, from the mode's name and the typed text.
    property var notFoundText: (by, text) => qsTr("Part with %1 %2 does not exist!").arg(by).arg(text)
    readonly property alias partField: partField
    property bool partsEnabled: true
    readonly property alias serialNumberField: serialNumberField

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

    spacing: 10

    QtObject {
        id: d

        function addPart(serialNumber) {
            const value = name => {
                const found = partField.helper.fieldValue(name);
                return found === undefined || found === null ? "" : String(found);
            };
            root.editModel.addPart(partField.itemId, serialNumber, value("name"), value("make"), value("partNumber"));
        }
        function hasPart() {
            return partField.itemId !== "" && partField.itemId !== "0";
        }
    }
    ComboBox {
        id: modeBox
        Layout.minimumWidth: 130
        model: [qsTr("Barcode"), qsTr("Name"), qsTr("Part Number"), qsTr("Serial Number")]
        objectName: "entryModeBox"
    }
    SearchTextField {
        id: partField
        Layout.fillWidth: root.entryMode !== 3
        Layout.maximumWidth: root.entryMode === 3 ? 180 : -1
        enabled: root.partsEnabled
        extraFields: ["name", "make", "partNumber"]
        field: ["barcode", "name", "partNumber", "partNumber"][root.entryMode]
        objectName: "partField"
        placeholderText: root.entryMode === 3 ? qsTr("Part Number") : ""
        table: "parts"

        onFieldValuesChanged: root.addFoundPart()
        onNotFound: {
            const by = [qsTr("Barcode"), qsTr("Name"), qsTr("Part Number"), qsTr("Part Number")][root.entryMode];
            // Shown as plain text, whatever was typed.
            root.editModel.error(root.notFoundText(by, partField.text));
        }
    }
    TextField {
        id: serialNumberField
        Layout.fillWidth: true
        enabled: d.hasPart()
        maximumLength: 100
        objectName: "serialNumberField"
        visible: root.entryMode === 3

        onAccepted: {
            if (text === "" || !d.hasPart())
                return;
            const serialNumber = text;
            text = "";
            d.addPart(serialNumber);
        }
        onVisibleChanged: text = ""
    }
}
