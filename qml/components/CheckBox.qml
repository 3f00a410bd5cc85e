import QtQuick
import QtQuick.Controls as T
import QtQuick.Controls.Imagine
import ferrow.items
import ferrow.utils

// The check box of forms and search dialogs: mirrors a boolean model
// property both ways, can be forced on (mandatory), and in search dialogs
// turns its state into a column filter of a list request.
T.CheckBox {
    id: root

    property string bindingProperty: ""
    property QtObject bindingTarget: null
    property int defaultFilter: -1
    // The current column filter (search dialogs), the column it applies to
    // and its operator, a HttpFilterFormatter operation (-1: none).
    property string filter: ""
    property bool isReadOnly: false
    // Forced on: checked whatever the model holds, and true written to it.
    property bool mandatory: false
    property string searchName: ""
    property bool showFullToolTip: false
    property string toolTipText: ""

    // `filter` took a new value.
    signal changed

    // A mandatory box is checked and writes true, whatever the model held.
    function forceOn() {
        if (!mandatory)
            return;
        if (!checked)
            checked = true;
        // Straight to the model: when the model was just swapped, the
        // mirror may not hold the new one yet.
        if (bindingTarget !== null && bindingProperty !== "" && bindingTarget[bindingProperty] !== true)
            bindingTarget[bindingProperty] = true;
    }

    // The column filter of the box's state, empty without an operator.
    function getJsonSearchLine() {
        return HttpFilterFormatter.formatColumnFilter(searchName, defaultFilter, checked);
    }
    function setFilter() {
        const line = getJsonSearchLine();
        if (line !== filter) {
            filter = line;
            changed();
        }
    }

    // The program's own indicator images, with one for checked and disabled.
    Imagine.path: "qrc:/imagine-assets"
    // Neither image folder has a check box background.
    background: null
    enabled: !isReadOnly

    Component.onCompleted: forceOn()
    onCheckedChanged: {
        if (mandatory && !checked) {
            checked = true;
            return;
        }
        setFilter();
        mirror.write(checked || mandatory);
    }
    onBindingTargetChanged: forceOn()
    onMandatoryChanged: forceOn()

    ToolTipHost {
        control: root
        showOnFullWidth: root.showFullToolTip
        shown: root.hovered
        text: root.toolTipText
    }
    TwoWayBinding {
        id: mirror
        function read(value) {
            return root.mandatory || value === true;
        }

        target: root
        property: "checked"
        source: root.bindingTarget
        sourceProperty: root.bindingProperty
    }
}
