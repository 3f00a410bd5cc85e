import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.enums
import ferrow.utils

// The view and book buttons of one load-board result; the row's value is
// its booking status.
Rectangle {
    id: cell

    required property int column
    // The grid that hosts the cell, a TableViewControl (untyped: the
    // control's own document names this one).
    required property var control
    required property var displayValue
    required property int row
    readonly property int status: displayValue === undefined || displayValue === null ? BookStatus.None : Number(displayValue)

    signal book
    signal cancel
    signal view

    function bookText() {
        switch (status) {
        case BookStatus.Cancelable:
            return qsTr("Cancel");
        case BookStatus.InProgress:
            return qsTr("Booking");
        case BookStatus.Booked:
            return qsTr("Booked");
        default:
            return qsTr("Book");
        }
    }

    implicitWidth: control.d.columnWidthProvider(column)

    RowLayout {
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter

        T.BusyIndicator {
            Layout.preferredHeight: 30
            Layout.preferredWidth: 30
            running: visible
            scale: 0.7
            visible: cell.status === BookStatus.InProgress || cell.status === BookStatus.Cancelable
        }
        Button {
            enabled: cell.status !== BookStatus.InProgress && cell.control.delegateEnabled
            highlighted: true
            icon.name: "view"

            onClicked: cell.view()
        }
        Button {
            Layout.minimumWidth: 70
            enabled: Rights.hasRight(Rights.LoadBoardsBook) && Rights.hasRight(Rights.OrderAdd) && (((cell.status === BookStatus.Bookable || cell.status === BookStatus.Failed) && cell.control.delegateEnabled) || cell.status === BookStatus.Cancelable)
            highlighted: true
            objectName: "bookButton"
            text: cell.bookText()

            onClicked: {
                if (cell.status === BookStatus.Cancelable)
                    cell.cancel();
                else
                    cell.book();
            }
        }
    }
}
