import QtQuick
import ferrow.components

// The order's miles per state and truck, for the fuel-tax report; the
// order lists them again on each click.
OrderRecordTab {
    id: root
    buttonRow.visible: false
    selectOnOpen: false
    tableModel: editModel.iftaModel

    // The component reaches the ids of this file.
    // qmllint disable unqualified
    tableComponent: TableViewControl {
        model: root.editModel.iftaModel
        objectName: "iftaTable"
        pagerEnabled: true
    }

    // qmllint enable unqualified
    onClicked: editModel.updateIFTATable()
}
