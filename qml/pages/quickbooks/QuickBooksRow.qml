import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.controllers

// One kind of record on the QuickBooks page: which of its records take part
// (none, new, existing, all, or the kind's own choices), the button that
// opens the hand-picking of the records and the counts of the kind's list.
RowLayout {
    id: root

    readonly property alias choiceBox: choiceBox

    // The kind's list of the controller.
    property QuickBooksItemsModel items: null
    readonly property alias itemsButton: itemsButton
    // The choices: ListElement { text; cost } with the QBProcessType value in "cost".
    property alias model: choiceBox.model
    property bool processing: false
    property alias text: rowLabel.text
    // The chosen QBProcessType value; None for the blank first entry.
    readonly property int value: choiceBox.currentIndex > 0 ? choiceBox.valueAt(choiceBox.currentIndex) : 0

    // The row's button asks for the hand-picking of its records.
    signal itemsRequested(int type, QuickBooksItemsModel items)

    spacing: 10

    onValueChanged: {
        if (root.items)
            root.items.setType(root.value);
    }

    Label {
        id: rowLabel
        Layout.minimumWidth: 230
        // One column for every row's label, the longest included.
        Layout.preferredWidth: 240
        font.pixelSize: 14
    }
    ComboBox {
        id: choiceBox
        Layout.fillWidth: true
        Layout.maximumWidth: 180
        Layout.preferredWidth: 180
        enabled: !root.processing
        noUpper: true
        objectName: "choiceBox"
        textRole: "text"
    }
    Button {
        id: itemsButton
        enabled: !root.processing && root.items !== null && root.items.selectable
        icon.name: "drawer"
        objectName: "itemsButton"

        onClicked: root.itemsRequested(root.value, root.items)
    }
    Label {
        Layout.fillWidth: true
        font.pixelSize: 14
        objectName: "countLabel"
        text: root.items ? root.items.label : ""
    }
}
