import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.components.dialogs
import ferrow.models
import qml
import ferrow.utils
import ferrow.validators

// One part of the shop's catalogue: its name, make, part number, VIN,
// barcode (generated from the service's clock and printed on a label),
// category, warranty and description, and its stock per warehouse,
// pictures, notes, cross references and usage log.
EditPage {
    id: page

    readonly property alias crossReferences: crossReferences
    readonly property alias items: items
    readonly property alias log: log
    readonly property alias notes: notes
    readonly property alias pictures: pictures
    readonly property alias printButton: printButton
    readonly property alias removeDialog: removeDialog
    readonly property alias searchDialog: searchDialog

    // Opens the order of the log line at the row; the order's window, or
    // null for a line without an order.
    function openLogOrder(row) {
        const model = page.editModel.logModel;
        const id = model.orderId(row);
        const type = model.orderType(row);
        if (type === LogOrderType.None || id === "" || id === "0")
            return null;
        // qmllint disable unqualified
        const window = WindowFactory.editViewWindow(type === LogOrderType.StockOrder ? "stock_orders" : "work_orders", id);
        // qmllint enable unqualified
        if (!window)
            return null;
        window.page.parentAnalyticName = page.analyticsName + "/" + page.tabAnalyticsName;
        window.page.saved.connect(() => model.select());
        // qmllint disable unqualified
        WindowFactory.showWindow(window);
        // qmllint enable unqualified
        return window;
    }

    analyticsName: "Part"
    implicitHeight: general.implicitHeight
    implicitWidth: general.implicitWidth

    tabPanelModel: TabPanelModel {
        showSaveDialog: page.editModel.isNew

        TabPanelElement {
            iconName: "tab_general"
            text: qsTr("General")
        }
        TabPanelElement {
            counter: page.editModel.itemsModel.totalCount
            iconName: "parts"
            text: qsTr("Items")

            onClicked: items.open()
        }
        TabPanelElement {
            counter: page.editModel.photosModel.totalCount
            forceSendAnalitycs: true
            iconName: "tab_photos"
            text: qsTr("Pictures")

            onClicked: pictures.open()
        }
        TabPanelElement {
            counter: page.editModel.notesModel.totalCount
            iconName: "tab_comments"
            text: qsTr("Notes")

            onClicked: notes.open()
        }
        TabPanelElement {
            counter: page.editModel.crossReferencePartModel.totalCount
            iconName: "tab_cross_reference"
            text: qsTr("Cross Reference")

            onClicked: crossReferences.open()
        }
        TabPanelElement {
            counter: page.editModel.logModel.totalCount
            iconName: "tab_log"
            text: qsTr("Log")

            onClicked: log.open()
        }
    }

    StackLayout {
        anchors.fill: parent
        currentIndex: page.tabPanel ? Math.max(0, page.tabPanel.currentIndex) : 0

        GridLayout {
            id: general
            Layout.alignment: Qt.AlignTop | Qt.AlignHCenter
            columnSpacing: 10
            columns: 4

            Label {
                text: qsTr("ID")
            }
            TextField {
                Layout.fillWidth: true
                isReadOnly: true
                readOnly: true
                text: page.editModel.itemId
            }
            Item {
                Layout.columnSpan: 2
            }
            Label {
                text: qsTr("Name*")
            }
            TextField {
                Layout.fillWidth: true
                bindingProperty: "name"
                bindingTarget: page.editModel
                mandatory: true
                maximumLength: 50
                objectName: "nameField"

                onTextChanged: page.editModel.enablePrint()
            }
            Label {
                text: qsTr("VIN")
            }
            TextField {
                Layout.fillWidth: true
                bindingProperty: "vin"
                bindingTarget: page.editModel
                maximumLength: 17
                objectName: "vinField"

                validator: RegularExpressionValidator {
                    regularExpression: /[a-zA-Z0-9]{17}$/
                }
            }
            Label {
                text: qsTr("Make*")
            }
            TextField {
                Layout.fillWidth: true
                bindingProperty: "make"
                bindingTarget: page.editModel
                mandatory: true
                maximumLength: 50
                objectName: "makeField"
            }
            Label {
                text: qsTr("Warranty")
            }
            TextField {
                Layout.fillWidth: true
                bindingProperty: "warranty"
                bindingTarget: page.editModel
                objectName: "warrantyField"
                placeholderText: qsTr("Months")

                validator: IntValidator {
                    bottom: 0
                    top: 65535
                }

                onEditingFinished: {
                    if (text === "")
                        text = "0";
                }
            }
            Label {
                text: qsTr("Part Number*")
            }
            TextField {
                Layout.fillWidth: true
                bindingProperty: "partNumber"
                bindingTarget: page.editModel
                mandatory: true
                maximumLength: 50
                noUpper: true
                objectName: "partNumberField"

                onTextChanged: page.editModel.enablePrint()
            }
            Label {
                text: qsTr("Quantity")
            }
            TextField {
                Layout.fillWidth: true
                isReadOnly: true
                readOnly: true
                text: String(page.editModel.quantity)
            }
            Label {
                text: qsTr("Barcode*")
            }
            RowLayout {
                Layout.columnSpan: 3
                Layout.fillWidth: true

                TextField {
                    Layout.fillWidth: true
                    bindingProperty: "barcode"
                    bindingTarget: page.editModel
                    mandatory: true
                    maximumLength: 50
                    objectName: "barcodeField"

                    onTextChanged: page.editModel.enablePrint()
                }
                Button {
                    icon.name: "add"
                    objectName: "generateButton"
                    text: qsTr("Generate")

                    onClicked: page.editModel.generateBarcode()
                }
                Button {
                    id: printButton
                    enabled: page.editModel.printBarcodeEnabled
                    icon.name: "print"
                    objectName: "printButton"
                    text: qsTr("Print")
                    visible: page.editModel.printVisible

                    onClicked: page.editModel.print()
                }
            }
            Label {
                text: qsTr("Category*")
            }
            CategoryTreeComboBox {
                Layout.columnSpan: 3
                Layout.fillWidth: true
                bindingProperty: "category"
                bindingTarget: page.editModel
                mandatory: true
                objectName: "categoryField"
                popupHeight: page.height
                treeModel: page.editModel.categoryModel
            }
            Label {
                Layout.columnSpan: 4
                text: qsTr("Description")
            }
            TextArea {
                Layout.columnSpan: 4
                Layout.fillHeight: true
                Layout.fillWidth: true
                Layout.minimumHeight: 70
                bindingProperty: "description"
                bindingTarget: page.editModel
                maximumLength: 1024
                objectName: "descriptionField"
            }
        }
        SubRecordTab {
            id: items
            tableModel: page.editModel.itemsModel
        }
        SubRecordTab {
            id: pictures

            // The component reaches the ids of this file.
            // qmllint disable unqualified
            tableComponent: PhotosTableView {
                buttonCaptureVisible: true
                readOnly: page.readOnly
                rights: Rights.PartView
                tableModel: page.editModel.photosModel

                onError: errorText => page.editModel.error(errorText)
            }
            // qmllint enable unqualified
        }
        SubRecordTab {
            id: notes

            // qmllint disable unqualified
            tableComponent: CommentsTableView {
                readOnly: page.readOnly
                rights: Rights.PartView
                tableModel: page.editModel.notesModel

                onError: errorText => page.editModel.error(errorText)
            }
            // qmllint enable unqualified
        }
        SubRecordTab {
            id: crossReferences
            tableModel: page.editModel.crossReferencePartModel

            Button {
                enabled: crossReferences.made && !page.readOnly
                icon.name: "add"
                objectName: "addCrossReferenceButton"
                text: qsTr("Add")

                onClicked: searchDialog.open()
            }
            Button {
                enabled: crossReferences.rowSelected && !page.readOnly
                icon.name: "delete"
                objectName: "removeCrossReferenceButton"
                text: qsTr("Remove")

                onClicked: {
                    removeDialog.itemId = crossReferences.selectedId;
                    removeDialog.open();
                }
            }
        }
        SubRecordTab {
            id: log
            tableModel: page.editModel.logModel

            onRowDoubleClicked: {
                page.openLogOrder(log.table.currentRow);
            }
        }
    }
    DeleteDialog {
        id: removeDialog
        objectName: "removeCrossReferenceDialog"
        parent: T.Overlay.overlay
        sendUpdateAnalyticsAction: true

        onAccepted: page.editModel.deleteCrossReferencePart(itemId)
    }
    // The parts offered are neither this part nor one linked already. The
    // dialog's search field brings its own helper, which qmllint does not
    // see through the dialog's alias.
    // qmllint disable required
    TableDialog {
        id: searchDialog
        field: "partNumber"
        objectName: "crossReferenceSearchDialog"
        parent: page
        table: "parts"

        filterModel: TableFilterModel {
            TableFilterColumn {
                name: "id"
                operation: "NOT IN"
                value: page.editModel.crossRefParts
            }
        }

        onIdAccepted: id => page.editModel.addCrossReferencePart(id)
    }
    // qmllint enable required
}
