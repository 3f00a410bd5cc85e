import QtQuick
import QtQuick.Controls as T
import QtQuick.Controls.Imagine

// The check box of forms and search dialogs: mirrors a boolean model
// property both ways, can be forced on (mandatory), and in search dialogs
// turns its state into a column filter of a list request.
T.CheckBox {
    id: root

    property QtObject bindingTarget: null
    property string bindingProperty: ""
    property string toolTipText: ""
    // Forced on: checked whatever the model holds, and true written to it.
    property bool mandatory: false
    property bool isReadOnly: false
    property alias showFullToolTip: tip.showOnFullWidth
    // The current column filter (search dialogs), the column it applies to
    // and its operator, a HttpFilterFormatter operation (-1: none).
    property string filter: ""
    property string searchName: ""
    property int defaultFilter: -1

    // `filter` took a new value.
    signal changed

    // A mandatory box is checked and writes true, whatever the model held.
    function forceOn() {
        if (!mandatory)
            return;
        if (!checked)
            checked = true;
        mirror.write(true);
    }

    enabled: !isReadOnly
    // The program's own indicator images, with one for checked and disabled.
    Imagine.path: "qrc:/imagine-assets"

    onCheckedChanged: {
        if (mandatory && !checked)
            checked = true;
        else
            mirror.write(checked || mandatory);
    }
    onMandatoryChanged: forceOn()
    Component.onCompleted: forceOn()

    ControlToolTip {
        id: tip

        text: root.toolTipText
        visible: root.toolTipText !== "" && root.hovered
    }

    TwoWayBinding {
        id: mirror

        control: root
        controlProperty: "checked"
        target: root.bindingTarget
        targetProperty: root.bindingProperty
        onTargetChanged: root.forceOn()

        function read(value) {
            return root.mandatory || value === true;
        }
    }
}
