import QtQuick

// A date field bound to a highlighted date of a record model: it edits the
// item's date and is tinted in the item's colour while the date is due or
// overdue by the company's rules.
DateField {
    id: root

    property string colorProperty: ""
    property var model

    // Switches the item's highlighting on or off; without an item, nothing.
    function setHighlightEnabled(highlightEnabled) {
        if (bindingTarget)
            bindingTarget.setHighlightEnabled(highlightEnabled);
    }

    bindingProperty: "date"
    bindingTarget: model && colorProperty !== "" ? (model[colorProperty] ?? null) : null

    Rectangle {
        anchors.fill: parent
        anchors.margins: 1
        border.color: color
        color: root.bindingTarget && root.bindingTarget.color !== "" ? root.bindingTarget.color : "transparent"
        objectName: "highlightTint"
        opacity: 0.4
        radius: 4
        visible: root.bindingTarget !== null && root.bindingTarget.color !== ""
    }
}
