import QtQuick
import QtQuick.Controls as T

// The tool tip of the program's controls: white plain text, on one line when
// it fits and wrapped at words when it does not. Unless showOnFullWidth is
// set it is at most half as wide as the window that holds it.
T.ToolTip {
    id: root

    // The window that holds the tool tip, or failing that the top item above it.
    readonly property real holdingWidth: {
        if (!parent)
            return 0;
        if (parent.Window.window)
            return parent.Window.width;
        let item = parent;
        while (item.parent)
            item = item.parent;
        return item.width;
    }
    readonly property real naturalWidth: Math.ceil(contentItem.implicitWidth)
    property bool showOnFullWidth: false

    implicitWidth: width
    leftPadding: 10
    rightPadding: 10

    // The width rule is "text width plus 20": the padding takes those 20. The
    // text width is rounded up so that a text that fits is never wrapped.
    width: (showOnFullWidth ? naturalWidth : Math.min(naturalWidth, holdingWidth / 2)) + 20

    contentItem: T.Label {
        color: "white"
        elide: Text.ElideNone
        renderType: Text.NativeRendering
        text: root.text
        textFormat: Text.PlainText
        // One line while the text fits in the width above, else wrapped at
        // words. (Switching the wrapping on only when the text does not fit
        // leaves Qt 6.4 with a stale one-line layout.)
        wrapMode: Text.WordWrap
    }
}
