import QtQuick

// The order's files.
OrderTabPlaceholder {
    table: editModel.filesModel
    text: qsTr("Files")
}
