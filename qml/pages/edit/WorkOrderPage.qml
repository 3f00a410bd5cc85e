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

// One work order of the shop: the truck or trailer repaired, the warehouse
// its parts come from, the customer billed, its invoice number and
// description, the part and service lines and, for those who may approve
// work orders, approval, taxability, prices and the totals. A new order
// keeps its lines until the first save; on a stored one each change goes to
// the service at once.
EditPage {
    id: page

    readonly property alias addPartRow: addPartRow
    readonly property alias approvedBox: approvedBox
    readonly property alias createMaintenanceArea: createMaintenanceArea
    readonly property alias createMaintenanceBox: createMaintenanceBox
    readonly property alias deletePartDialog: lineDialogs.deletePartDialog
    readonly property alias deleteServiceDialog: lineDialogs.deleteServiceDialog
    readonly property alias files: files
    readonly property alias inspectionField: inspectionField
    readonly property alias partPriceDialog: lineDialogs.partPriceDialog
    readonly property alias partQuantityDialog: lineDialogs.partQuantityDialog
    readonly property alias partsTable: partsTable
    readonly property alias removePartButton: removePartButton
    readonly property alias removeServiceButton: removeServiceButton
    readonly property alias serviceDescriptionDialog: lineDialogs.serviceDescriptionDialog
    readonly property alias serviceField: serviceField
    readonly property alias serviceMechanicsPopup: lineDialogs.serviceMechanicsPopup
    readonly property alias servicePriceDialog: lineDialogs.servicePriceDialog
    readonly property alias serviceQuantityDialog: lineDialogs.serviceQuantityDialog
    readonly property alias servicesTable: servicesTable
    readonly property alias taxableBox: taxableBox
    readonly property alias totalField: totalField
    readonly property alias trailerField: trailerField
    readonly property alias truckField: truckField
    readonly property alias updateWarehouseDialog: updateWarehouseDialog
    readonly property alias warehouseArea: warehouse.warehouseArea
    readonly property alias warehouseField: warehouse.warehouseField
    readonly property alias warehouseIcon: warehouse.warehouseIcon

    // Opens what a double-click on a cell of the parts table opens.
    function openPartCell(row, column) {
        const model = page.editModel;
        const name = d.columnName(model.partsModel, column);
        if (name === "Quantity") {
            if (d.columnIndex(model.partsModel, "SerialNumber") < 0 || model.partsModel.cellData(row, "SerialNumber") !== "")
                return;
            lineDialogs.partQuantityDialog.line = model.partLineKey(row);
            lineDialogs.partQuantityDialog.open();
            lineDialogs.partQuantityDialog.text = String(model.partQuantity(row));
            return;
        }
        if (name === "Price") {
            lineDialogs.partPriceDialog.line = model.partLineKey(row);
            lineDialogs.partPriceDialog.open();
            lineDialogs.partPriceDialog.money = model.partPrice(row);
            return;
        }
        const id = model.partId(row);
        if (id === 0)
            return;
        const line = model.partLineKey(row);
        page.openRecord("parts", id, () => {
                const part = d.openedModel;
                model.updateParts(model.partLineRow(line), part.name, part.make, part.partNumber);
            });
    }

    // Opens the record's window; `onSaved` follows each of its saves.
    function openRecord(name, id, onSaved) {
        // The factory is the shell's object; this page's linting sees only its type.
        // qmllint disable
        const window = WindowFactory.editViewWindow(String(name), String(id));
        // qmllint enable
        if (!window)
            return;
        window.page.parentAnalyticName = page.analyticsName + "/" + page.tabAnalyticsName;
        window.page.saved.connect(() => {
                d.openedModel = window.page.editModel;
                onSaved();
            });
        // qmllint disable unqualified
        WindowFactory.showWindow(window);
    // qmllint enable unqualified
    }
    // Opens what a double-click on a cell of the services table opens.
    function openServiceCell(row, column) {
        const model = page.editModel;
        const name = d.columnName(model.servicesModel, column);
        if (name === "Quantity") {
            lineDialogs.serviceQuantityDialog.line = model.serviceLineKey(row);
            lineDialogs.serviceQuantityDialog.open();
            lineDialogs.serviceQuantityDialog.text = String(model.serviceQuantity(row));
        } else if (name === "Description") {
            lineDialogs.serviceDescriptionDialog.line = model.serviceLineKey(row);
            lineDialogs.serviceDescriptionDialog.open();
            lineDialogs.serviceDescriptionDialog.text = model.serviceDescription(row);
        } else if (name === "Technician") {
            lineDialogs.serviceMechanicsPopup.line = model.serviceLineKey(row);
            model.serviceMechanicsModel.workOrderServiceId = model.getWorkOrderServiceId(row);
            lineDialogs.serviceMechanicsPopup.open();
        } else if (name === "Price") {
            lineDialogs.servicePriceDialog.line = model.serviceLineKey(row);
            lineDialogs.servicePriceDialog.open();
            lineDialogs.servicePriceDialog.money = model.servicePrice(row);
        } else {
            const id = model.serviceId(row);
            if (id === 0)
                return;
            const line = model.serviceLineKey(row);
            page.openRecord("services", id, () => model.updateServices(model.serviceLineRow(line), d.openedModel.name));
        }
    }

    analyticsName: "Work Order"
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
        readonly property bool approver: Rights.hasRight(Rights.WorkOrderApprove)
        readonly property bool maintenanceRight: Rights.hasRight(Rights.MaintenanceAdd)
        readonly property bool oneVehicle: (page.editModel.truckId !== "") !== (page.editModel.trailerId !== "")
        property var openedModel: null

        // The position of the named column among the shown ones; -1 when hidden.
        function columnIndex(table, name) {
            const active = table.activeColumns();
            for (let i = 0; i < active.rowCount(); ++i)
                if (columnName(table, i) === name)
                    return i;
            return -1;
        }
        // The name of a shown column.
        function columnName(table, column) {
            const active = table.activeColumns();
            return String(active.data(active.index(column, 0), ColumnsModel.NameRole));
        }
        // A member of an object whose type is known only when it is running.
        function member(object, name) {
            return object[name];
        }
        // The parts are looked up in the order's warehouse only.
        function setWarehouse() {
            const field = addPartRow.partField;
            const id = Number(page.editModel.warehouseId);
            const parts = field.ensureTableModel();
            if (parts)
                parts.warehouseId = id;
            field.helper.updateExtraQuery("warehouseId", String(id));
        }
        function text(value) {
            return value === undefined || value === null ? "" : String(value);
        }
    }
    Connections {
        function onDataChanged() {
            d.setWarehouse();
        }

        target: page.editModel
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
                RowLayout {
                    Layout.fillWidth: true
                    spacing: d.approver ? 5 : 0

                    TextField {
                        Layout.fillWidth: true
                        isReadOnly: true
                        objectName: "idField"
                        readOnly: true
                        text: page.editModel.itemId
                    }
                    CheckBox {
                        id: approvedBox
                        bindingProperty: "approved"
                        bindingTarget: page.editModel
                        objectName: "approvedBox"
                        text: qsTr("Approved")
                        visible: d.approver
                    }
                }
                Item {
                    Layout.preferredHeight: 1
                }
                RowLayout {
                    Layout.alignment: Qt.AlignRight

                    Item {
                        implicitHeight: createMaintenanceBox.implicitHeight
                        implicitWidth: createMaintenanceBox.implicitWidth

                        CheckBox {
                            id: createMaintenanceBox
                            anchors.fill: parent
                            bindingProperty: "createMaintenance"
                            bindingTarget: page.editModel
                            enabled: page.editModel.maintenanceId === "" && d.maintenanceRight && d.oneVehicle
                            objectName: "createMaintenanceBox"
                            text: qsTr("Create Maintenance")
                        }
                        MouseArea {
                            id: createMaintenanceArea
                            anchors.fill: parent
                            enabled: !d.maintenanceRight
                            hoverEnabled: true
                            objectName: "createMaintenanceArea"

                            onEntered: T.ToolTip.show(qsTr("User hasn't permission to create Maintenance."))
                            onExited: T.ToolTip.hide()
                        }
                    }
                    CheckBox {
                        id: taxableBox
                        bindingProperty: "taxable"
                        bindingTarget: page.editModel
                        objectName: "taxableBox"
                        text: qsTr("Taxable")
                        visible: d.approver
                    }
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
                    text: qsTr("Truck")
                }
                ExtraDataSearchTextField {
                    id: truckField
                    Layout.fillWidth: true
                    bindingProperty: "truckId"
                    bindingTarget: page.editModel
                    extraFields: ["customerId", "lastOdometer"]
                    field: "unitNumber"
                    objectName: "truckField"
                    table: "trucks"
                    useCache: false

                    onHandleRelatedFields: {
                        if (page.editModel.loading || itemId === "")
                            return;
                        page.editModel.updateTruckInfo(d.text(helper.fieldValue("customerId")), d.text(helper.fieldValue("lastOdometer")));
                    }
                }
                Label {
                    text: qsTr("MPV Inspection") + (page.editModel.multipointInspectionRequired ? "*" : "")
                    toolTipText: qsTr("Multi-Point Vehicle Inspection")
                }
                SearchTextField {
                    id: inspectionField
                    Layout.fillWidth: true
                    bindingProperty: "multipointInspectionId"
                    bindingTarget: page.editModel
                    field: "id"
                    mandatory: page.editModel.multipointInspectionRequired
                    objectName: "inspectionField"
                    table: "multipoint_inspections"

                    filterModel: TableFilterModel {
                        TableFilterColumn {
                            name: "id"
                            operation: "NOT INSQL"
                            value: "unassignedInspections"
                        }
                        TableFilterColumn {
                            condition: "OR"
                            name: inspectionField.itemId !== "" && inspectionField.itemId !== "0" ? "id" : ""
                            operation: "="
                            value: inspectionField.itemId
                        }
                        TableFilterColumn {
                            condition: "OR"
                            name: page.editModel.initialMultipointInspectionId !== "" ? "id" : ""
                            operation: "="
                            value: page.editModel.initialMultipointInspectionId
                        }
                    }
                }
                Label {
                    text: qsTr("Trailer")
                }
                ExtraDataSearchTextField {
                    id: trailerField
                    Layout.fillWidth: true
                    bindingProperty: "trailerId"
                    bindingTarget: page.editModel
                    extraFields: ["customerId"]
                    field: "unitNumber"
                    objectName: "trailerField"
                    table: "trailers"

                    onHandleRelatedFields: {
                        if (page.editModel.loading || itemId === "")
                            return;
                        page.editModel.updateCustomerId(d.text(helper.fieldValue("customerId")));
                    }
                }
                Label {
                    text: qsTr("Warehouse")
                }
                WorkOrderWarehouseField {
                    id: warehouse
                    Layout.fillWidth: true
                    administrator: d.administrator
                    editModel: page.editModel
                    userId: d.member(Rights, "userRecordId")

                    onChangeAsked: updateWarehouseDialog.open()
                }
                Label {
                    text: qsTr("Subtotal")
                    visible: d.approver
                }
                MoneyField {
                    Layout.fillWidth: true
                    isReadOnly: true
                    money: page.editModel.subtotal
                    objectName: "subtotalField"
                    visible: d.approver
                }
                Label {
                    text: qsTr("Customer")
                }
                SearchTextField {
                    Layout.fillWidth: true
                    bindingProperty: "customerId"
                    bindingTarget: page.editModel
                    field: "name"
                    objectName: "customerField"
                    table: "customers"
                }
                Label {
                    text: qsTr("Tax")
                    visible: d.approver
                }
                MoneyField {
                    Layout.fillWidth: true
                    isReadOnly: true
                    money: page.editModel.taxTotal
                    objectName: "taxField"
                    toolTipText: page.editModel.tax + "%"
                    visible: d.approver
                }
                Label {
                    text: qsTr("Invoice #")
                }
                TextField {
                    Layout.fillWidth: true
                    bindingProperty: "invoiceNumber"
                    bindingTarget: page.editModel
                    maximumLength: 25
                    objectName: "invoiceNumberField"

                    validator: RegularExpressionValidator {
                        regularExpression: /^[^<>:;,?"*|\/\\]+$/
                    }
                }
                Label {
                    text: qsTr("Total")
                    visible: d.approver
                }
                MoneyField {
                    id: totalField
                    Layout.fillWidth: true
                    isReadOnly: true
                    money: page.editModel.total
                    objectName: "totalField"
                    visible: d.approver
                }
                Item {
                    Layout.columnSpan: 2
                    Layout.preferredHeight: 1
                    visible: !d.approver
                }
                Label {
                    Layout.alignment: Qt.AlignTop
                    text: qsTr("Description")
                }
                T.ScrollView {
                    Layout.columnSpan: 3
                    Layout.fillWidth: true
                    Layout.preferredHeight: 140

                    TextArea {
                        bindingProperty: "description"
                        bindingTarget: page.editModel
                        maximumLength: 1000
                        objectName: "descriptionArea"
                    }
                }
                Label {
                    text: qsTr("Add Part by")
                }
                RowLayout {
                    Layout.columnSpan: 3
                    Layout.fillWidth: true

                    AddPartRow {
                        id: addPartRow
                        Layout.fillWidth: true
                        editModel: page.editModel
                        notFoundText: (by, text) => qsTr("Part with %1 %2%3 does not exist on the selected warehouse!").arg(by).arg(text).arg(entryMode === 3 ? qsTr(" and without Serial Number") : "")
                        partsEnabled: Number(page.editModel.warehouseId) > 0

                        filterModel: TableFilterModel {
                            TableFilterColumn {
                                name: addPartRow.entryMode === 3 ? "quantitySumBySerialNumber" : "quantitySum"
                                operation: Number(page.editModel.warehouseId) > 0 ? "<>" : ""
                                value: "0"
                            }
                        }

                        Component.onCompleted: d.setWarehouse()
                    }
                    Button {
                        id: removePartButton
                        enabled: partsTable.currentRow >= 0
                        icon.name: "delete"
                        objectName: "removePartButton"
                        text: qsTr("Remove")

                        onClicked: {
                            lineDialogs.deletePartDialog.line = page.editModel.partLineKey(partsTable.currentRow);
                            lineDialogs.deletePartDialog.open();
                        }
                    }
                }
            }
            TableViewControl {
                id: partsTable
                Layout.fillHeight: true
                Layout.fillWidth: true
                Layout.minimumHeight: 90
                Layout.preferredHeight: 100
                model: page.editModel.partsModel
                objectName: "partsTable"
                writeAnalytics: false

                onCellDoubleClicked: (row, column) => page.openPartCell(row, column)
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 10

                Label {
                    text: qsTr("Add Service")
                }
                SearchTextField {
                    id: serviceField
                    Layout.fillWidth: true
                    extraFields: ["name", "price", "description"]
                    field: "name"
                    objectName: "serviceField"
                    table: "services"

                    onFieldValuesChanged: {
                        if (itemId === "" || itemId === "0")
                            return;
                        const price = helper.fieldValue("price");
                        page.editModel.addService(itemId, d.text(helper.fieldValue("name")), price === undefined || price === null ? 0 : Number(price), d.text(helper.fieldValue("description")));
                        itemId = "";
                    }
                }
                Button {
                    id: removeServiceButton
                    enabled: servicesTable.currentRow >= 0
                    icon.name: "delete"
                    objectName: "removeServiceButton"
                    text: qsTr("Remove")

                    onClicked: {
                        lineDialogs.deleteServiceDialog.line = page.editModel.serviceLineKey(servicesTable.currentRow);
                        lineDialogs.deleteServiceDialog.open();
                    }
                }
            }
            TableViewControl {
                id: servicesTable
                Layout.fillHeight: true
                Layout.fillWidth: true
                Layout.minimumHeight: 90
                Layout.preferredHeight: 100
                model: page.editModel.servicesModel
                objectName: "servicesTable"
                writeAnalytics: false

                onCellDoubleClicked: (row, column) => page.openServiceCell(row, column)
            }
        }
        FilesTabLoader {
            id: files
            cameraButtonVisible: true
            editModel: page.editModel
            readOnly: page.readOnly
            rights: Rights.WorkOrderView
        }
    }
    WorkOrderLineDialogs {
        id: lineDialogs
        editModel: page.editModel
        page: page
        readOnly: page.readOnly
    }
    // The dialog searches its table itself.
    // qmllint disable required
    TableDialog {
        id: updateWarehouseDialog
        field: "name"
        message: qsTr("After editing of current Warehouse all added parts will be removed")
        objectName: "updateWarehouseDialog"
        table: "warehouses"
        title: qsTr("Select Warehouse...")

        onIdAccepted: id => page.editModel.updateWarehouseId(id)
    }
    // qmllint enable required
}
