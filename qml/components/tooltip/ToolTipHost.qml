import QtQuick
import QtQuick.Controls as T

// Makes a control's tool tip only once the control has a tool tip text, so
// that the hundreds of fields of a record page carry none they never show.
// The tool tip's document loads with the first tool tip, not with the control.
QtObject {
    id: host

    property int closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent | T.Popup.CloseOnReleaseOutsideParent
    // The control the tool tip belongs to.
    required property Item control
    // The tool tip (a ControlToolTip); null while there is no text.
    property var item: null
    property bool showOnFullWidth: false
    // Whether the tool tip should show (after its delay).
    property bool shown: false
    property string text: ""
    property Connections tipWatcher: Connections {
        function onVisibleChanged() {
            host.toolTipShown(host.item.visible);
        }

        target: host.item
    }

    // The tool tip appeared or went: by its delay, its own closing or `shown`.
    signal toolTipShown(bool visible)

    function make() {
        if (item || text === "")
            return;
        const tip = Qt.createComponent("ControlToolTip.qml").createObject(control);
        tip.closePolicy = Qt.binding(() => host.closePolicy);
        tip.showOnFullWidth = Qt.binding(() => host.showOnFullWidth);
        tip.text = Qt.binding(() => host.text);
        tip.visible = Qt.binding(() => host.shown);
        item = tip;
    }

    Component.onCompleted: make()
    onTextChanged: make()
}
