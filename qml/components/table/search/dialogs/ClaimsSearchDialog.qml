import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.models
import ferrow.utils

// The search form of the claims list; closing it in any way applies it.
// Record fields compare the chosen record's id.
SearchDialog {
    id: root
    function recordCondition(field, name) {
        if (!validId(field.itemId))
            return "";
        return HttpFilterFormatter.formatColumnFilter(name, HttpFilterFormatter.Equal, String(field.itemId));
    }
    function setFilter() {
        const list = [];
        const add = condition => {
            if (condition !== "")
                list.push(condition);
        };
        add(textCondition(idField));
        add(statusField.filter);
        add(typeField.filter);
        add(preventableField.filter);
        add(textCondition(fileNumberField));
        add(textCondition(descriptionField));
        if (!isNaN(amountField.money) && amountField.money > 0)
            add(amountField.filter);
        add(textCondition(caseNumberField));
        add(recordCondition(orderField, "orderId"));
        add(recordCondition(truckField, "truckId"));
        add(recordCondition(trailerField, "trailerId"));
        add(recordCondition(driverField, "driverId"));
        add(recordCondition(claimantField, "claimantId"));
        add(recordCondition(locationField, "locationId"));
        add(recordCondition(companyField, "companyId"));
        updateFilterLog(grid);
        filter = HttpFilterFormatter.formatCondition(HttpFilterFormatter.And, list);
    }
    function textCondition(field) {
        field.formFilter();
        return field.filter;
    }

    height: 700
    objectName: "ClaimsSearchDialog"
    preferedWidth: 600
    standardButtons: T.Dialog.Ok | T.Dialog.Reset
    title: qsTr("Search Claims")
    width: 600

    onClosed: setFilter()
    onOpened: idField.forceActiveFocus()
    onReset: resetFilter(grid)

    GridLayout {
        id: grid
        columnSpacing: 10
        columns: 4
        rowSpacing: 5

        SmallCaption {
            text: qsTr("ID")
        }
        Search {
            id: idField
            defaultComboBoxValue: HttpFilterFormatter.Equal
            objectName: "idField"
            searchName: "id"

            onAccepted: root.accept()
        }
        Caption {
            text: qsTr("Order #")
        }
        Record {
            id: orderField
            field: "id"
            objectName: "orderField"
            searchName: "orderId"
            table: "orders"
        }
        SmallCaption {
            text: qsTr("Status")
        }
        Choice {
            id: statusField
            objectName: "statusField"
            searchName: "status"
            type: SqlTableColumn.ClaimStatus
        }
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
        SmallCaption {
            text: qsTr("Type of Loss")
        }
        Choice {
            id: typeField
            objectName: "typeField"
            searchName: "type"
            type: SqlTableColumn.ClaimType
        }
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
        SmallCaption {
            text: qsTr("Preventable")
        }
        Choice {
            id: preventableField
            objectName: "preventableField"
            searchName: "preventable"
            type: SqlTableColumn.YesNo
        }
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
        SmallCaption {
            text: qsTr("File #")
        }
        Search {
            id: caseNumberField
            objectName: "caseNumberField"
            searchName: "caseNumber"
        }
        Caption {
            text: qsTr("Claimant Name")
        }
        Record {
            id: claimantField
            field: "name"
            objectName: "claimantField"
            searchName: "claimantId"
            table: "vendors"
        }
        SmallCaption {
            text: qsTr("3rd Party Claim #")
        }
        Search {
            id: fileNumberField
            objectName: "fileNumberField"
            searchName: "fileNumber"
        }
        Caption {
            text: qsTr("Location of Loss")
        }
        Record {
            id: locationField
            field: "name"
            objectName: "locationField"
            searchName: "locationId"
            table: "locations"
        }
        Caption {
            text: qsTr("Description")
        }
        Search {
            id: descriptionField
            objectName: "descriptionField"
            searchName: "description"
        }
        Caption {
            text: qsTr("Company")
        }
        Record {
            id: companyField
            field: "name"
            objectName: "companyField"
            searchName: "companyId"
            table: "companies"
        }
        Caption {
            text: qsTr("Amount Paid")
        }
        MoneySearch {
            id: amountField
            Layout.fillWidth: true
            Layout.preferredWidth: 180
            objectName: "amountField"
            searchName: "amount"
            useJson: true
        }
    }

    component Caption: Label {
    }
    component Choice: ComboBoxSearch {
        Layout.fillWidth: true
        Layout.preferredWidth: 180
        useJson: true
    }
    component Record: SearchTextField {
        Layout.fillWidth: true
        Layout.preferredWidth: 180
        searchById: true
    }
    component Search: TextFieldSearch {
        Layout.fillWidth: true
        Layout.preferredWidth: 180
        defaultComboBoxValue: HttpFilterFormatter.Contains
        showSelector: false
        useJson: true
    }
    component SmallCaption: Label {
        font.pixelSize: 12
    }
}
