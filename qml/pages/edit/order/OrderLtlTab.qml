import QtQuick

// The LTL orders joined to this general order.
OrderTabPlaceholder {
    table: editModel.ltlModel
    text: qsTr("LTL")
}
