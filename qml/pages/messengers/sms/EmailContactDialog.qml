import QtQuick
import ferrow.components.dialogs
import ferrow.models

// A record picker of the e-mail page: records of `table` whose `filterField`
// is not empty; the chosen record's address and name become one recipient
// when both are there.
TableDialog {
    id: root

    property string addressField: ""
    property string filterField: ""
    required property EmailContactsListModel model
    property string nameField: ""

    function textOf(name) {
        const value = helper.fieldValue(name);
        return value === undefined || value === null ? "" : String(value);
    }

    anchors.centerIn: parent
    extraFields: [addressField, nameField]

    filterModel: TableFilterModel {
        TableFilterColumn {
            name: root.filterField
            operation: ">"
            value: ""
        }
    }

    onHandleRelatedFields: {
        const address = textOf(addressField);
        const name = textOf(nameField);
        if (address !== "" && name !== "")
            model.addContact(address, name, true);
    }
}
