import QtQuick

// The express codes generated for the order's drivers.
OrderTabPlaceholder {
    table: editModel.expressCodesModel
    text: qsTr("Express Codes")
}
