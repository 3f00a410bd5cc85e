import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.enums

// The carriers' bids on a brokered order. Approving one gives the order
// its carrier and gross pay; rejecting one leaves it Unassigned.
OrderRecordTab {
    id: root

    readonly property alias addButton: addButton
    readonly property alias approveButton: approveButton
    readonly property alias rejectButton: rejectButton

    // Sets Approve and Reject for the selected bid; they keep that state
    // until the next call.
    function updateBidsButtonsText() {
        if (!made)
            return;
        if (!rowSelected) {
            approveButton.enabled = false;
            rejectButton.enabled = false;
            return;
        }
        const bids = editModel.bidsModel;
        const row = table.currentRow;
        approveButton.enabled = editModel.approveBidsEnabled && bids.isApproveEnabled(row);
        rejectButton.enabled = editModel.rejectBidsEnabled && bids.isRejectEnabled(row);
    }

    buttonRow.visible: editModel.status === Order.Unassigned || editModel.status === Order.Assigned
    tableModel: editModel.bidsModel

    // The component reaches the ids of this file.
    // qmllint disable unqualified
    tableComponent: TableViewControl {
        model: root.editModel.bidsModel
        objectName: "bidsTable"
        pagerEnabled: true

        onSelectedIdChanged: root.updateBidsButtonsText()
    }
    // qmllint enable unqualified

    Button {
        id: addButton
        enabled: root.made
        icon.name: "add"
        objectName: "addBidButton"
        text: qsTr("Add")

        onClicked: {
            const page = root.popups.open(root.popups.bidsPopup);
            if (page)
                page.load(0);
        }
    }
    Button {
        id: approveButton
        enabled: false
        icon.name: "approve"
        objectName: "approveBidButton"
        text: qsTr("Approve")

        onClicked: root.editModel.approveBids(root.selectedId())
    }
    Button {
        id: rejectButton
        enabled: false
        icon.name: "close"
        objectName: "rejectBidButton"
        text: qsTr("Reject")

        onClicked: root.editModel.rejectBids(root.selectedId())
    }
    Item {
        Layout.fillWidth: true
    }
    Connections {
        function onRowsLoaded() {
            root.updateBidsButtonsText();
        }

        ignoreUnknownSignals: true
        target: root.editModel.bidsModel
    }
}
