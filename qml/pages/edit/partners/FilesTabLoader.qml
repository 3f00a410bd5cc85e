import QtQuick
import ferrow.components

// A partner record's files tab: made on its first opening, loaded again on
// every later one; its errors go to the record's model.
Loader {
    id: root

    // Add, edit and delete; viewing and downloading follow `rights`.
    property bool editEnabled: true
    required property var editModel
    property var extraProperties: undefined
    property int popupHeight: 0
    property bool readOnly: false
    property var rights: undefined

    function open() {
        active = true;
        item.table.load();
    }

    active: false

    sourceComponent: FilesTableView {
        addButtonEnabled: root.editEnabled
        deleteButtonEnabled: root.editEnabled
        editButtonEnabled: root.editEnabled
        objectName: "filesView"
        readOnly: root.readOnly
        rights: root.rights
        tableModel: root.editModel.filesModel

        Component.onCompleted: {
            if (root.popupHeight > 0)
                hightEditPage = root.popupHeight;
            if (root.extraProperties !== undefined)
                extraPropertiesForEditPage = root.extraProperties;
        }
        onError: errorText => root.editModel.error(errorText)
    }
}
