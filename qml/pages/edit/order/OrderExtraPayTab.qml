import QtQuick

// The extra pays and deductions of the order's drivers.
OrderTabPlaceholder {
    table: editModel.extraPayModel
    text: qsTr("Extra Pay")
}
