import QtQuick

// The order's pictures.
OrderTabPlaceholder {
    table: editModel.photosModel
    text: qsTr("Pictures")
}
