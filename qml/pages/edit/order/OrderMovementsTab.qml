import QtQuick

// The order's movements; the order reloads them on each click unless a
// reload is under way.
OrderTabPlaceholder {
    text: qsTr("Movements")

    onClicked: {
        if (!editModel.loadingInfoTable)
            editModel.updateMovementsTable();
    }
}
