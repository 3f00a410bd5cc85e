import QtQuick
import ferrow.components

// What was done to the order, when and by whom; listed again on each click.
OrderRecordTab {
    id: root
    buttonRow.visible: false
    tableModel: editModel.historyModel

    // The component reaches the ids of this file.
    // qmllint disable unqualified
    tableComponent: TableViewControl {
        model: root.editModel.historyModel
        objectName: "historyTable"
        pagerEnabled: true
    }
    // qmllint enable unqualified
}
