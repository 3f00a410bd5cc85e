import QtQuick

// The order's stops; the order reloads them (with its route) on each click.
OrderTabPlaceholder {
    text: qsTr("Stops")

    onClicked: editModel.updateStopsTable()
}
