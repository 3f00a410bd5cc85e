import QtQuick
import QtQuick.Templates as T

// Makes a control's tool tip only when it is first to show (the pointer came
// over a control that has a tool tip text), so that the hundreds of fields
// of a record page carry none they never show. The host itself holds no
// other object until then, and the tool tip's document loads with the first
// tool tip, not with the control (hence no type named here; the close
// policy's values are the templates' Popup's, which is no document).
QtObject {
    id: host

    property int closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent | T.Popup.CloseOnReleaseOutsideParent
    // The control the tool tip belongs to.
    required property Item control
    // The tool tip (a ControlToolTip); null until it first had to show.
    property var item: null
    property bool showOnFullWidth: false
    // Whether the tool tip should show (after its delay).
    property bool shown: false
    property string text: ""

    // The tool tip appeared or went: by its delay, its own closing or `shown`.
    signal toolTipShown(bool visible)

    // Makes the tool tip if it has a text and is not made yet; true when
    // there is one.
    function make(): bool {
        if (item)
            return true;
        if (text === "")
            return false;
        const tip = Qt.createComponent("ControlToolTip.qml").createObject(control);
        tip.closePolicy = Qt.binding(() => host.closePolicy);
        tip.showOnFullWidth = Qt.binding(() => host.showOnFullWidth);
        tip.text = Qt.binding(() => host.text);
        tip.visibleChanged.connect(() => {
            // The host may go before the tool tip when the control goes.
            if (host)
                host.toolTipShown(tip.visible);
        });
        item = tip;
        // Bound last: the tool tip's delay starts now, as it would have on
        // a tool tip made beforehand.
        tip.visible = Qt.binding(() => host.shown);
        return true;
    }

    onShownChanged: {
        if (shown)
            make();
    }
    onTextChanged: {
        if (shown)
            make();
    }
}
