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
    property bool showOnFullWidth: false

    implicitWidth: width
    leftPadding: 10
    rightPadding: 10

    // The width rule is "text width plus 20": the padding takes those 20.
    width: (showOnFullWidth ? contentItem.implicitWidth : Math.min(contentItem.implicitWidth, holdingWidth / 2)) + 20

    contentItem: T.Label {
        color: "white"
        renderType: Text.NativeRendering
        text: root.text
        textFormat: Text.PlainText

        onVisibleChanged: {
            if (!visible)
                return;
            wrapMode = Text.NoWrap;
            if (implicitWidth > width)
                wrapMode = Text.WordWrap;
        }
    }
}
