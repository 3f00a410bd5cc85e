import QtQuick
import QtQuick.Layouts
import ferrow.components

// The accept and reject buttons of one row of the tenders list, enabled
// while the row's value is true.
Rectangle {
    id: cell

    required property int column
    // The grid that hosts the cell, a TableViewControl (untyped: the
    // control's own document names this one).
    required property var control
    required property var displayValue
    required property int row

    signal accept
    signal reject

    implicitWidth: control.d.columnWidthProvider(column)

    RowLayout {
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter

        Button {
            enabled: cell.displayValue === true
            highlighted: true
            icon.name: "approve"
            objectName: "acceptButton"

            onClicked: cell.accept()
        }
        Button {
            enabled: cell.displayValue === true
            icon.name: "close"
            objectName: "rejectButton"

            onClicked: cell.reject()
        }
    }
}
