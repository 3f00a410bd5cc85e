import QtQuick
import QtQuick.Controls as T
import QtQuick.Controls.Imagine
import ferrow.items
import ferrow.utils

// The push button of every page and dialog: hides itself when the user lacks
// the rights it names, can be drawn green, orange or red, and shows a hover
// tool tip.
T.Button {
    id: root

    // Read by a record page's read-only switch: the button stays enabled.
    property bool alwaysEnabledOnReadOnly: false
    property int color: ButtonColors.None

    // A right, a list of rights (all required), or nothing.
    property var rights: undefined
    property bool showFullToolTip: false
    property string toolTipText: ""

    function colourFolder(colour, styleFolder) {
        switch (colour) {
        case ButtonColors.Green:
            return "qrc:/imagine-assets/green-button";
        case ButtonColors.Orange:
            return "qrc:/imagine-assets/orange-button";
        case ButtonColors.Red:
            return "qrc:/imagine-assets/red-button";
        default:
            return styleFolder;
        }
    }

    // The folder of the button's colour, over the style's folder that the
    // button had when its first colour other than None came. A button that
    // keeps None (most of them) leaves the style's path alone: setting it
    // from script cost a page's start a few milliseconds per button.
    function followColour() {
        if (priv.colourFollowed || color === ButtonColors.None)
            return;
        priv.colourFollowed = true;
        const styleFolder = Imagine.path;
        Imagine.path = Qt.binding(() => colourFolder(root.color, styleFolder));
    }

    // Whether the signed-in user holds every right the button names; no
    // rights, 0 (Empty) and an empty list require none.
    function holdsRights() {
        if (rights === undefined || rights === null || rights === 0)
            return true;
        const required = Array.isArray(rights) ? rights : [rights];
        return required.every(right => Rights.hasRight(right));
    }

    implicitHeight: 30

    // Rights are checked once: later changes of them, or of the user's
    // rights, do not show or hide the button again.
    Component.onCompleted: {
        if (!holdsRights())
            visible = false;
        priv.completed = true;
        followColour();
    }
    onColorChanged: {
        if (priv.completed)
            followColour();
    }

    QtObject {
        id: priv

        property bool colourFollowed: false
        property bool completed: false
    }

    // Qt reports a disabled button as hovered too; its tool tip is for the
    // enabled button only (ButtonWithToolTip covers the disabled one). A
    // press puts it away until the pointer has left (the host's rule), so
    // that the menu a button opens below itself takes the first click.
    ToolTipHost {
        control: root
        objectName: "toolTipHost"
        showOnFullWidth: root.showFullToolTip
        shown: root.hovered && root.enabled
        text: root.toolTipText
    }
}
