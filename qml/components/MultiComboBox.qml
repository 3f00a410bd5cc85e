import QtQuick
import QtQuick.Controls as T

// A combo box whose rows are ticked instead of chosen: the ticked state
// lives in the MultiComboBoxModel, and the closed box shows the model's
// displayText (the ticked names joined by ", "). A click or Space toggles a
// row and leaves the list open; toggled() tells of the user's ticks only,
// not of the list arriving or a record's selection being shown.
ComboBox {
    id: root

    property bool dropUp: false
    property bool readOnly: false

    // A row ticked or unticked by the user.
    signal toggled

    // The list's place and size, set when it first opens.
    function clear() {
        if (model)
            model.uncheckAll();
    }

    // qmllint enable unqualified deferred-property-id
    function listSetUp() {
        popup.padding = 1;
        popup.y = Qt.binding(() => root.dropUp ? -Math.round(root.popup.height) : 0);
        popup.height = Qt.binding(() => root.popup.contentItem ? root.popup.contentItem.implicitHeight + 2 : 0);
    }
    // Nothing ticked: the box shows no names.
    function missing() {
        return displayText.replace(/\s/g, "") === "";
    }
    // Toggles the row under the keyboard highlight.
    function toggleHighlighted() {
        const list = popup.contentItem as ListView;
        const row = list ? list.itemAtIndex(highlightedIndex) : null;
        if (row)
            row[priv.toggleName]();
    }

    currentIndex: -1
    displayText: model && model.displayText !== undefined ? model.displayText : ""
    objectName: "MultiComboBox"

    // Rows reach the box by its id.
    // qmllint disable unqualified deferred-property-id
    delegate: Item {
        id: row

        required property int index
        required property var model

        function toggle() {
            check.toggle();
            check.toggled();
        }

        height: Math.max(check.implicitHeight, label.implicitHeight + 10)
        width: ListView.view ? ListView.view.width : root.width

        T.CheckDelegate {
            id: check
            checked: row.model.checked === true
            enabled: !root.readOnly
            height: row.height
            highlighted: root.highlightedIndex === row.index
            width: row.width

            contentItem: T.Label {
                id: label
                fontSizeMode: Text.VerticalFit
                leftPadding: 10
                rightPadding: 40
                text: row.model.name !== undefined ? row.model.name : ""
                textFormat: Text.PlainText
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WordWrap
            }

            onToggled: {
                if (row.model.checked !== checked) {
                    row.model.checked = checked;
                    root.toggled();
                }
            }
        }
        MouseArea {
            id: hover
            acceptedButtons: Qt.NoButton
            anchors.fill: parent
            hoverEnabled: true
        }
        ToolTip {
            delay: 1000
            text: row.model.toolTip !== undefined && row.model.toolTip !== null ? String(row.model.toolTip) : ""
            visible: hover.containsMouse && text !== ""
        }
    }

    Keys.onPressed: event => {
        if (popup.visible && event.key === Qt.Key_Space) {
            toggleHighlighted();
            event.accepted = true;
        }
    }
    Keys.onReleased: event => {
        if (popup.visible && event.key === Qt.Key_Space)
            event.accepted = true;
    }
    onCurrentIndexChanged: {
        if (currentIndex !== -1)
            currentIndex = -1;
    }

    QtObject {
        id: priv

        // The row's own toggle, called by name.
        readonly property string toggleName: "toggle"
    }
}
