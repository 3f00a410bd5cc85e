import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.models
import ferrow.utils

// The search form of the orders lists. Most fields add a condition to the
// list's filter; the pick-up and delivery places with a radius and the order
// groups go to the orders model as request parameters instead, and changing
// them reloads the list through `invalidateFilter`. Closing the dialog in
// any way applies the form.
SearchDialog {
    id: root

    // The drop-downs' choices.
    readonly property OrdersSearchChoices choices: OrdersSearchChoices {
    }
    property bool customFilterChanged: false
    readonly property alias groupsModel: groupsModel
    property bool holdFilter: false
    property int orderStatus: -1
    property bool orderStatusEnabled: true
    property var ordersModel: null

    function containsCondition(field, name) {
        if (field.text === "")
            return "";
        return HttpFilterFormatter.formatColumnFilter(name, HttpFilterFormatter.Contains, field.text.replace(/'/g, "''"));
    }

    // The conditions of the form, in the order the service gets them; the
    // status is left out unless `statusInclude` (and while the hold filter
    // is on). Finds whether a radius or a group is in effect.
    function getFiltersList(statusInclude) {
        customFilterChanged = false;
        const list = [];
        const add = condition => {
            if (condition !== "")
                list.push(condition);
        };
        if (statusInclude && !holdFilter && statusField.currentIndex >= 0 && statusField.actualValue !== -1)
            add(statusField.filter);
        if (holdFilter)
            add(HttpFilterFormatter.formatColumnFilter("hold", HttpFilterFormatter.Equal, 1));
        for (const field of [pickupFrom, pickupTo, deliveryFrom, deliveryTo])
            add(field.filter);
        add(textCondition(idField));
        add(recordCondition(customerField, "billCustomerId"));
        add(invoicingCompanyField.filter);
        if (groupsModel.checkedValues().length > 0)
            customFilterChanged = true;
        add(replaceCondition(driverField, "driverSearchFilter"));
        add(replaceCondition(truckField, "truckSearchFilter"));
        add(replaceCondition(trailerField, "trailerSearchFilter"));
        add(replaceCondition(carrierField, "carrierSearchFilter"));
        if (ltlField.currentIndex >= 0 && Number(ltlField.actualValue) >= 0)
            add(ltlField.filter);
        if (tarpField.currentIndex >= 0 && Number(tarpField.actualValue) > 0)
            add(tarpField.filter);
        add(recordCondition(coordinatorField, "planningUserId"));
        add(recordCondition(enteredByField, "createdBy"));
        for (const field of [loadNumberField, invoiceNumberField, commentsField, externalCommentsField, pickupNumberField, deliveryNumberField, weightField, palletsField, piecesField, bolField, sealField, commodityField])
            add(textCondition(field));
        if (pickupRadius.enabled && pickupRadius.text !== "") {
            customFilterChanged = true;
        } else {
            add(recordCondition(pickupLocation, "pickupId"));
            add(textCondition(pickupCity));
            add(zipCondition(pickupZip, "pickupZip"));
            add(containsCondition(pickupAddress, "pickupFullAddr"));
            add(statesCondition(pickupState, "pickupState"));
            pickupRadius.clear();
        }
        if (deliveryRadius.enabled && deliveryRadius.text !== "") {
            customFilterChanged = true;
        } else {
            add(recordCondition(deliveryLocation, "deliveryId"));
            add(textCondition(deliveryCity));
            add(zipCondition(deliveryZip, "deliveryZip"));
            add(statesCondition(deliveryState, "deliveryState"));
            add(containsCondition(deliveryAddress, "deliveryFullAddr"));
            deliveryRadius.clear();
        }
        return list;
    }
    function recordCondition(field, name) {
        if (!validId(field.itemId))
            return "";
        return HttpFilterFormatter.formatColumnFilter(name, HttpFilterFormatter.Equal, String(field.itemId));
    }
    function replaceCondition(field, name) {
        if (!validId(field.itemId))
            return "";
        return HttpFilterFormatter.formatColumnFilter(name, HttpFilterFormatter.SqlReplace, [String(field.itemId)]);
    }
    // Rebuilds the filter; when it stays the same while a radius or a group
    // is in effect, the list is asked to reload with the model's parameters.
    function setFilter(statusInclude = true) {
        const next = HttpFilterFormatter.formatCondition(HttpFilterFormatter.And, getFiltersList(statusInclude));
        if (next !== filter) {
            updateFilterLog(grid);
            filter = next;
        } else if (customFilterChanged) {
            invalidateFilter();
        }
    }
    function setOrderStatus(status) {
        for (let row = 0; row < root.choices.status.count; ++row) {
            if (root.choices.status.get(row).cost === status) {
                if (statusField.currentIndex !== row)
                    statusField.currentIndex = row;
                break;
            }
        }
        setFilter(!holdFilter);
    }
    // The state codes of a comma-separated text, without the blanks around them.
    function statesCondition(field, name) {
        const states = field.text.split(",").map(part => part.trim()).filter(part => part !== "");
        if (states.length === 0)
            return "";
        return HttpFilterFormatter.formatColumnFilter(name, HttpFilterFormatter.In, states);
    }
    function textCondition(field) {
        field.formFilter();
        return field.filter;
    }
    function zipCondition(field, name) {
        if (field.text === "")
            return "";
        return HttpFilterFormatter.formatColumnFilter(name, HttpFilterFormatter.Equal, field.text.replace(/'/g, "''"));
    }

    height: 700
    objectName: "OrdersSearchDialog"
    preferedWidth: 900
    standardButtons: T.Dialog.Ok | T.Dialog.Reset
    title: qsTr("Search Orders")
    width: 900

    Component.onCompleted: setOrderStatus(orderStatus)
    onClosed: setFilter()
    onHoldFilterChanged: setFilter(!holdFilter)
    onOpened: idField.forceActiveFocus()
    onOrderStatusChanged: {
        if (statusField.currentIndex >= 0)
            setOrderStatus(orderStatus);
    }
    onReset: {
        const before = filter;
        if (ordersModel)
            ordersModel.clearFilters();
        resetFilter(grid);
        if (before === filter && customFilterChanged)
            invalidateFilter();
        customFilterChanged = false;
    }

    GridLayout {
        id: grid
        columnSpacing: 10
        columns: 6
        rowSpacing: 5

        // 1
        Caption {
            text: qsTr("ID")
        }
        Search {
            id: idField
            objectName: "idField"
            searchName: "id"

            validator: RegularExpressionValidator {
                regularExpression: /\d{0,10}$/
            }

            onAccepted: root.accept()
        }
        Heading {
            text: qsTr("Shipper")
        }
        Caption {
            text: qsTr("BOL")
        }
        Search {
            id: bolField
            objectName: "bolField"
            searchName: "bol"
        }
        // 2
        Caption {
            text: qsTr("Load Number")
        }
        Search {
            id: loadNumberField
            maximumLength: 100
            objectName: "loadNumberField"
            searchName: "loadNumber"
        }
        Caption {
            text: qsTr("From")
        }
        DayFrom {
            id: pickupFrom
            objectName: "pickupFrom"
            searchName: "shipperDateFrom"
        }
        Caption {
            text: qsTr("Seal")
        }
        Search {
            id: sealField
            objectName: "sealField"
            searchName: "seal"
        }
        // 3
        Caption {
            text: qsTr("Status")
        }
        ComboBoxSearch {
            id: statusField
            Layout.fillWidth: true
            Layout.preferredWidth: 180
            enabled: root.orderStatusEnabled
            model: root.choices.status
            objectName: "statusField"
            searchName: "status"
            useJson: true
        }
        Caption {
            text: qsTr("To")
        }
        DayTo {
            id: pickupTo
            objectName: "pickupTo"
            searchName: "shipperDateTo"
        }
        Caption {
            text: qsTr("Entered By")
        }
        Record {
            id: enteredByField
            field: "name"
            objectName: "enteredByField"
            searchName: "createdBy"
            table: "users"

            filterModel: TableFilterModel {
                TableFilterColumn {
                    name: "systemUser"
                    value: true
                }
            }
        }
        // 4
        Caption {
            text: qsTr("LTL")
        }
        ComboBoxSearch {
            id: ltlField
            Layout.fillWidth: true
            Layout.preferredWidth: 180
            model: root.choices.ltl
            objectName: "ltlField"
            searchName: "ltl"
            useJson: true
        }
        Caption {
            text: qsTr("Location")
        }
        Record {
            id: pickupLocation
            field: "name"
            objectName: "pickupLocation"
            searchName: "pickupId"
            table: "locations"

            onItemIdChanged: {
                if (root.ordersModel)
                    root.ordersModel.setPickupLocationId(root.validId(itemId) ? String(itemId) : "");
            }
        }
        Caption {
            text: qsTr("Tarp")
        }
        ComboBoxSearch {
            id: tarpField
            Layout.fillWidth: true
            Layout.preferredWidth: 180
            model: root.choices.tarp
            objectName: "tarpField"
            searchName: "tarp"
            useJson: true
        }
        // 5
        Caption {
            text: qsTr("Driver")
        }
        Record {
            id: driverField
            field: "driverFullName"
            objectName: "driverField"
            searchName: "driverId"
            table: "drivers"
        }
        Caption {
            text: qsTr("Address")
        }
        Search {
            id: pickupAddress
            defaultComboBoxValue: HttpFilterFormatter.Contains
            objectName: "pickupAddress"
            searchName: "pickupFullAddr"
        }
        Caption {
            text: qsTr("Dispatch Notes")
        }
        Search {
            id: commentsField
            defaultComboBoxValue: HttpFilterFormatter.Contains
            maximumLength: 3000
            objectName: "commentsField"
            searchName: "comments"
        }
        // 6
        Caption {
            text: qsTr("Truck")
        }
        Record {
            id: truckField
            field: "unitNumber"
            objectName: "truckField"
            searchName: "truckId"
            table: "trucks"
        }
        Caption {
            text: qsTr("City")
        }
        Search {
            id: pickupCity
            objectName: "pickupCity"
            searchName: "pickupCity"
        }
        Caption {
            text: qsTr("External Notes")
        }
        Search {
            id: externalCommentsField
            defaultComboBoxValue: HttpFilterFormatter.Contains
            maximumLength: 3000
            objectName: "externalCommentsField"
            searchName: "externalComments"
        }
        // 7
        Caption {
            text: qsTr("Trailer")
        }
        Record {
            id: trailerField
            field: "unitNumber"
            objectName: "trailerField"
            searchName: "trailerId"
            table: "trailers"
        }
        Caption {
            text: qsTr("State")
        }
        Search {
            id: pickupState
            objectName: "pickupState"
            placeholderText: qsTr("Comma separated values")
            searchName: "pickupState"
        }
        Caption {
            text: qsTr("Carrier")
        }
        Record {
            id: carrierField
            field: "name"
            objectName: "carrierField"
            searchName: "carrierId"
            table: "carriers"
        }
        // 8
        Caption {
            text: qsTr("Coordinator")
        }
        Record {
            id: coordinatorField
            field: "name"
            objectName: "coordinatorField"
            searchName: "planningUserId"
            table: "users"

            filterModel: TableFilterModel {
                TableFilterColumn {
                    name: "type"
                    value: UserModel.Dispatcher
                }
                TableFilterColumn {
                    name: "systemUser"
                    value: true
                }
            }
        }
        Caption {
            text: qsTr("Zip")
        }
        ZipTextField {
            id: pickupZip
            Layout.fillWidth: true
            Layout.preferredWidth: 180
            objectName: "pickupZip"
            searchName: "pickupZip"

            onZipChanged: {
                if (root.ordersModel)
                    root.ordersModel.setPickupZip(zip);
            }
        }
        Caption {
            text: qsTr("Customer")
        }
        Record {
            id: customerField
            field: "name"
            objectName: "customerField"
            searchName: "billCustomerId"
            table: "customers"
        }
        // 9
        Caption {
            text: qsTr("Radius")
        }
        Search {
            id: pickupRadius
            enabled: root.validId(pickupLocation.itemId) || pickupZip.zip !== ""
            objectName: "pickupRadius"

            validator: IntValidator {
                bottom: 0
                top: 9999
            }

            onTextChanged: {
                if (root.ordersModel)
                    root.ordersModel.setPickupRadius(text === "" ? 0 : Number(text));
            }
        }
        Gap {
        }
        Caption {
            text: qsTr("Pickup Number")
        }
        Search {
            id: pickupNumberField
            maximumLength: 100
            objectName: "pickupNumberField"
            searchName: "pickupNumber"
        }
        // 10
        Heading {
            text: qsTr("Consignee")
        }
        Gap {
        }
        Caption {
            text: qsTr("Delivery Number")
        }
        Search {
            id: deliveryNumberField
            maximumLength: 100
            objectName: "deliveryNumberField"
            searchName: "deliveryNumber"
        }
        // 11
        Caption {
            text: qsTr("From")
        }
        DayFrom {
            id: deliveryFrom
            objectName: "deliveryFrom"
            searchName: "consigneeDateFrom"
        }
        Gap {
        }
        Caption {
            text: qsTr("Weight")
        }
        Search {
            id: weightField
            objectName: "weightField"
            searchName: "weight"

            validator: RegularExpressionValidator {
                regularExpression: /\d{0,10}$/
            }
        }
        // 12
        Caption {
            text: qsTr("To")
        }
        DayTo {
            id: deliveryTo
            objectName: "deliveryTo"
            searchName: "consigneeDateTo"
        }
        Gap {
        }
        Caption {
            text: qsTr("Pallets")
        }
        Search {
            id: palletsField
            objectName: "palletsField"
            searchName: "pallets"

            validator: RegularExpressionValidator {
                regularExpression: /\d{0,10}$/
            }
        }
        // 13
        Caption {
            text: qsTr("Location")
        }
        Record {
            id: deliveryLocation
            field: "name"
            objectName: "deliveryLocation"
            searchName: "deliveryId"
            table: "locations"

            onItemIdChanged: {
                if (root.ordersModel)
                    root.ordersModel.setDeliveryLocationId(root.validId(itemId) ? String(itemId) : "");
            }
        }
        Gap {
        }
        Caption {
            text: qsTr("Pieces")
        }
        Search {
            id: piecesField
            objectName: "piecesField"
            searchName: "pieces"
        }
        // 14
        Caption {
            text: qsTr("Address")
        }
        Search {
            id: deliveryAddress
            defaultComboBoxValue: HttpFilterFormatter.Contains
            objectName: "deliveryAddress"
            searchName: "deliveryFullAddr"
        }
        Gap {
        }
        Caption {
            text: qsTr("Commodity")
        }
        Search {
            id: commodityField
            maximumLength: 100
            objectName: "commodityField"
            searchName: "commodity"
        }
        // 15
        Caption {
            text: qsTr("City")
        }
        Search {
            id: deliveryCity
            objectName: "deliveryCity"
            searchName: "deliveryCity"
        }
        Gap {
        }
        Caption {
            text: qsTr("Group")
        }
        MultiComboBoxSearch {
            id: groupsField
            Layout.fillWidth: true
            Layout.preferredWidth: 180
            objectName: "groupsField"

            model: OrderGroupsModel {
                id: groupsModel
            }

            onDisplayTextChanged: {
                if (!root.ordersModel)
                    return;
                const groups = [];
                for (const value of groupsModel.checkedValues())
                    groups.push(String(value));
                root.ordersModel.setGroups(groups);
            }
        }
        // 16
        Caption {
            text: qsTr("State")
        }
        Search {
            id: deliveryState
            objectName: "deliveryState"
            placeholderText: qsTr("Comma separated values")
            searchName: "deliveryState"
        }
        Gap {
        }
        Caption {
            text: qsTr("Invoicing Company")
        }
        ComboBoxSearch {
            id: invoicingCompanyField
            Layout.fillWidth: true
            Layout.preferredWidth: 180
            objectName: "invoicingCompanyField"
            searchName: "invoicingCompanyId"
            useJson: true

            model: InvoicingCompanyListModel {
                emptyFirst: true
            }
        }
        // 17
        Caption {
            text: qsTr("Zip")
        }
        ZipTextField {
            id: deliveryZip
            Layout.fillWidth: true
            Layout.preferredWidth: 180
            objectName: "deliveryZip"
            searchName: "deliveryZip"

            onZipChanged: {
                if (root.ordersModel)
                    root.ordersModel.setDeliveryZip(zip);
            }
        }
        Gap {
        }
        Caption {
            text: qsTr("Invoice #")
        }
        Search {
            id: invoiceNumberField
            maximumLength: 25
            objectName: "invoiceNumberField"
            searchName: "invoiceNumber"
        }
        // 18
        Caption {
            text: qsTr("Radius")
        }
        Search {
            id: deliveryRadius
            enabled: root.validId(deliveryLocation.itemId) || deliveryZip.zip !== ""
            objectName: "deliveryRadius"

            validator: IntValidator {
                bottom: 0
                top: 9999
            }

            onTextChanged: {
                if (root.ordersModel)
                    root.ordersModel.setDeliveryRadius(text === "" ? 0 : Number(text));
            }
        }
    }

    component Caption: Label {
    }
    component DayFrom: DateSearch {
        Layout.fillWidth: true
        Layout.preferredWidth: 180
        defaultComboBoxValue: HttpFilterFormatter.GreaterThanOrEqualDateOnly
        searchByDateOnly: true
        showSelector: false
        useJson: true
    }
    component DayTo: DayFrom {
        defaultComboBoxValue: HttpFilterFormatter.LowerThanOrEqualDateOnly
    }
    component Gap: Item {
        Layout.columnSpan: 2
    }
    component Heading: Label {
        Layout.columnSpan: 2
        Layout.fillWidth: true
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
    }
    component Record: SearchTextField {
        Layout.fillWidth: true
        Layout.preferredWidth: 180
        searchById: true
    }
    component Search: TextFieldSearch {
        Layout.fillWidth: true
        Layout.preferredWidth: 180
        defaultComboBoxValue: HttpFilterFormatter.Equal
        showSelector: false
        useJson: true
    }
}
