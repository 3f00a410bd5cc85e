import QtQuick

// The choices of the orders search form's drop-downs, each row a text and
// the value the filter takes ("cost").
QtObject {
    // The order statuses by their codes; the blank first row finds any status.
    readonly property ListModel status: ListModel {
        ListElement {
            cost: -1
            text: " "
        }
        ListElement {
            cost: 0
            text: qsTr("Unassigned")
        }
        ListElement {
            cost: 1
            text: qsTr("Assigned")
        }
        ListElement {
            cost: 2
            text: qsTr("In Progress")
        }
        ListElement {
            cost: 3
            text: qsTr("Delivered")
        }
        ListElement {
            cost: 4
            text: qsTr("Invoiced")
        }
        ListElement {
            cost: 5
            text: qsTr("Completed")
        }
        ListElement {
            cost: 6
            text: qsTr("Void")
        }
        ListElement {
            cost: 7
            text: qsTr("Quote")
        }
        ListElement {
            cost: 8
            text: qsTr("TONU")
        }
    }
    // Less than a truckload: yes, no or either.
    readonly property ListModel ltl: ListModel {
        ListElement {
            cost: -1
            text: " "
        }
        ListElement {
            cost: 1
            text: qsTr("Yes")
        }
        ListElement {
            cost: 0
            text: qsTr("No")
        }
    }
    // The tarp a flatbed load needs.
    readonly property ListModel tarp: ListModel {
        ListElement {
            cost: "0"
            text: " "
        }
        ListElement {
            cost: "1"
            text: qsTr("No Tarp")
        }
        ListElement {
            cost: "4"
            text: qsTr("4 ft Tarp")
        }
        ListElement {
            cost: "6"
            text: qsTr("6 ft Tarp")
        }
        ListElement {
            cost: "8"
            text: qsTr("8 ft Tarp")
        }
    }
}
