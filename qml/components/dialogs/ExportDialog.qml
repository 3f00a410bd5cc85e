import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.validators

// "Export options" of a list exported by the service: how many rows a
// page, from which page, and the file type. The export follows the list's
// filters and sorting.
T.Dialog {
    id: root

    // Read from the text itself: the field's acceptableInput is not always
    // told again when the text turns valid.
    readonly property bool acceptable: itemsBox.currentIndex >= 0 && typeBox.currentIndex >= 0 && typedPage >= 1 && typedPage <= Math.max(1, totalPages)
    property int itemsToExport: 0
    property int modelCount: -1
    readonly property alias pageField: pageField
    property int pageToExport: 0
    property int totalPages: 0
    property string typeToExport: ""
    // The page the field holds; 0 for none.
    readonly property int typedPage: pageOf(pageField.text)

    signal exportAccepted

    // The page a text names; 0 for none.
    function pageOf(text: string): int {
        return /^[0-9]{1,9}$/.test(text) ? parseInt(text, 10) : 0;
    }
    function pagesFor(items) {
        return items > 0 ? Math.ceil(modelCount / items) : 1;
    }

    height: 250
    modal: true
    parent: T.Overlay.overlay
    standardButtons: acceptable ? T.Dialog.Ok | T.Dialog.Cancel : T.Dialog.Cancel
    title: qsTr("Export options")
    width: 400
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0

    onAboutToShow: {
        totalPages = pagesFor(itemsToExport);
        if (totalPages < pageToExport)
            pageToExport = totalPages;
    }
    onAccepted: {
        if (!acceptable)
            return;
        pageToExport = typedPage;
        itemsToExport = items.get(itemsBox.currentIndex).cost;
        typeToExport = types.get(typeBox.currentIndex).cost;
        exportAccepted();
    }
    onItemsToExportChanged: {
        for (let row = 1; row < items.count; ++row) {
            if (items.get(row).cost === itemsToExport) {
                itemsBox.currentIndex = row;
                return;
            }
        }
        itemsBox.currentIndex = 0;
        if (itemsToExport !== 100)
            itemsToExport = 100;
    }
    onPageToExportChanged: {
        if (pageField.text !== String(pageToExport))
            pageField.text = String(pageToExport);
    }

    ListModel {
        id: items
        ListElement {
            cost: 100
            text: "100"
        }
        ListElement {
            cost: 200
            text: "200"
        }
        ListElement {
            cost: 500
            text: "500"
        }
        ListElement {
            cost: 1000
            text: "1000"
        }
        ListElement {
            cost: 10000
            text: "10000"
        }
    }
    ListModel {
        id: types
        ListElement {
            cost: "xlsx"
            text: "xlsx"
        }
        ListElement {
            cost: "csv"
            text: "csv"
        }
        ListElement {
            cost: "pdf"
            text: "pdf"
        }
    }
    GridLayout {
        anchors.fill: parent
        columns: 2

        Label {
            text: qsTr("Items to export")
        }
        ComboBox {
            id: itemsBox
            Layout.fillWidth: true
            currentIndex: 0
            model: items
            textRole: "text"

            onActivated: index => {
                root.itemsToExport = items.get(index).cost;
                root.totalPages = root.pagesFor(root.itemsToExport);
            }
        }
        Label {
            text: qsTr("Start from page")
        }
        TextField {
            id: pageField
            Layout.fillWidth: true
            highlightMandatory: true
            mandatory: true
            text: String(root.pageToExport)

            validator: IntValidator {
                bottom: 1
                top: Math.max(1, root.totalPages)
            }

            onTextChanged: {
                const page = root.pageOf(text);
                if (page > 0 && page !== root.pageToExport)
                    root.pageToExport = page;
            }
        }
        Label {
            text: qsTr("File type")
        }
        ComboBox {
            id: typeBox
            Layout.fillWidth: true
            currentIndex: 0
            model: types
            textRole: "text"
        }
        Label {
            Layout.columnSpan: 2
            Layout.fillWidth: true
            text: qsTr("Export results are based on the filters and sorting set in the list")
            wrapMode: Text.WordWrap
        }
    }
}
