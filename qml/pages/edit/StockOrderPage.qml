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

// One stock order: parts bought from a vendor into one warehouse, with the
// vendor's invoice number, the part lines with their quantities and prices,
// the total (for those who see prices) and the order's documents. A new
// order keeps its lines until the first save; on a stored one each change
// goes to the service at once.
EditPage {
    id: page

    readonly property alias addPartRow: addPartRow
    readonly property alias files: files
    readonly property alias partsTable: partsTable
    readonly property alias priceDialog: priceDialog
    readonly property alias quantityDialog: quantityDialog
    readonly property alias removeButton: removeButton
    readonly property alias removeDialog: removeDialog
    readonly property alias vendorField: vendorField
    readonly property alias warehouseField: warehouseField

    // Opens what a double-click on a cell of the parts table opens.
    function openCell(row, column) {
        const parts = page.editModel.partsModel;
        const name = d.columnName(column);
        if (name === "Quantity") {
            if (d.columnIndex("SerialNumber") < 0 || parts.cellData(row, "SerialNumber") !== "")
                return;
            quantityDialog.line = page.editModel.lineKey(row);
            quantityDialog.open();
            quantityDialog.text = String(page.editModel.partQuantity(row));
            return;
        }
        if (name === "Price") {
            priceDialog.line = page.editModel.lineKey(row);
            priceDialog.open();
            priceDialog.money = page.editModel.partPrice(row);
            return;
        }
        const id = page.editModel.partId(row);
        if (id === 0)
            return;
        // qmllint disable unqualified
        const window = WindowFactory.editViewWindow("parts", String(id));
        // qmllint enable unqualified
        if (!window)
            return;
        const line = page.editModel.lineKey(row);
        window.page.parentAnalyticName = page.analyticsName + "/" + page.tabAnalyticsName;
        window.page.saved.connect(() => {
                const part = window.page.editModel;
                page.editModel.updateParts(page.editModel.lineRow(line), part.name, part.make, part.partNumber);
            });
        // qmllint disable unqualified
        WindowFactory.showWindow(window);
    // qmllint enable unqualified
    }

    analyticsName: "Stock Order"
    implicitHeight: 670
    implicitWidth: 650

    tabPanelModel: TabPanelModel {
        showSaveDialog: page.editModel.isNew

        TabPanelElement {
            iconName: "tab_general"
            text: qsTr("General")
        }
        TabPanelElement {
            counter: page.editModel.filesModel.totalCount
            iconName: "tab_files"
            text: qsTr("Documents")

            onClicked: files.open()
        }
    }

    QtObject {
        id: d

        readonly property bool administrator: member(Rights, "userType") === User.Administrator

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
        // A member of an object whose type is known only when it is running.
        function member(object, name) {
            return object[name];
        }
    }
    // A rebuilt table closes the row dialogs unchanged: the row they were
    // opened for may show another line now.
    Connections {
        function onModelReset() {
            quantityDialog.close();
            priceDialog.close();
        }

        target: page.editModel.partsModel
    }
    StackLayout {
        anchors.fill: parent
        anchors.rightMargin: 3
        currentIndex: page.tabPanel ? Math.max(0, page.tabPanel.currentIndex) : 0

        ColumnLayout {
            spacing: 10

            GridLayout {
                Layout.alignment: Qt.AlignTop | Qt.AlignHCenter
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
                    text: qsTr("Vendor*")
                }
                SearchTextField {
                    id: vendorField
                    Layout.fillWidth: true
                    bindingProperty: "vendorId"
                    bindingTarget: page.editModel
                    field: "name"
                    mandatory: true
                    objectName: "vendorField"
                    table: "vendors"
                }
                Label {
                    text: qsTr("Invoice Number*")
                }
                TextField {
                    Layout.fillWidth: true
                    bindingProperty: "invoiceNumber"
                    bindingTarget: page.editModel
                    mandatory: true
                    maximumLength: 50
                    objectName: "invoiceNumberField"
                }
                Label {
                    text: qsTr("Warehouse*")
                }
                SearchTextField {
                    id: warehouseField
                    Layout.fillWidth: true
                    bindingProperty: "warehouseId"
                    bindingTarget: page.editModel
                    field: "name"
                    isReadOnly: !page.editModel.isNew
                    mandatory: true
                    objectName: "warehouseField"
                    table: "warehouses"

                    filterModel: TableFilterModel {
                        TableFilterColumn {
                            name: "userId"
                            operation: d.administrator ? ">" : "="
                            value: d.administrator ? 0 : d.member(Rights, "userRecordId")
                        }
                    }
                }
                Label {
                    text: qsTr("Total")
                    visible: page.editModel.showPrices
                }
                MoneyField {
                    Layout.fillWidth: true
                    isReadOnly: true
                    money: page.editModel.total
                    objectName: "totalField"
                    visible: page.editModel.showPrices
                }
                // Its own line whether or not the Total is shown.
                Label {
                    Layout.column: 0
                    Layout.row: 3
                    objectName: "addPartByLabel"
                    text: qsTr("Add Part by")
                }
                RowLayout {
                    Layout.column: 1
                    Layout.columnSpan: 3
                    Layout.fillWidth: true
                    Layout.row: 3
                    objectName: "addPartBar"

                    AddPartRow {
                        id: addPartRow
                        Layout.fillWidth: true
                        editModel: page.editModel
                        partsEnabled: Number(warehouseField.itemId) > 0
                    }
                    Button {
                        id: removeButton
                        enabled: partsTable.currentRow >= 0
                        icon.name: "delete"
                        objectName: "removeButton"
                        text: qsTr("Remove")

                        onClicked: {
                            removeDialog.line = page.editModel.lineKey(partsTable.currentRow);
                            removeDialog.open();
                        }
                    }
                }
            }
            TableViewControl {
                id: partsTable
                Layout.fillHeight: true
                Layout.fillWidth: true
                model: page.editModel.partsModel
                objectName: "partsTable"
                writeAnalytics: false

                onCellDoubleClicked: (row, column) => page.openCell(row, column)
            }
        }
        FilesTabLoader {
            id: files
            cameraButtonVisible: true
            editModel: page.editModel
            readOnly: page.readOnly
            rights: Rights.StockOrderView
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
        width: 300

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
    MoneyDialog {
        id: priceDialog

        property string line: ""

        objectName: "priceDialog"
        readOnly: page.readOnly
        title: qsTr("Price")
        type: MoneyValidator.Unsigned

        onMoneyAccepted: money => page.editModel.setPartPrice(page.editModel.lineRow(line), money)
    }
}
