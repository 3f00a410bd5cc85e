import QtQuick
import ferrow.components

// A partner record's files tab: the files view made on its first opening
// and loaded again on every later one; its errors go to the record's model.
SubRecordTab {
    id: root

    // Offers "Capture Photo" where the machine has a camera.
    property bool cameraButtonVisible: false
    // Add, edit and delete; viewing and downloading follow `rights`.
    property bool editEnabled: true
    required property var editModel
    property var extraProperties: undefined
    property int popupHeight: 0
    property bool readOnly: false
    property var rights: undefined

    // The component reaches the ids of this file.
    // qmllint disable unqualified
    tableComponent: FilesTableView {
        addButtonEnabled: root.editEnabled
        cameraButtonVisible: root.cameraButtonVisible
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
    // qmllint enable unqualified
}
