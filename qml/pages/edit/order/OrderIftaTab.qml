import QtQuick

// The order's miles per state; the order lists them on each click.
OrderTabPlaceholder {
    text: qsTr("IFTA")

    onClicked: editModel.updateIFTATable()
}
