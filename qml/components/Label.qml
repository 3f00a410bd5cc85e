import QtQuick
import QtQuick.Controls as T

// A label that can show a hover tool tip, in plain text unless it asks for
// another format. Its hover area is made with its first tool tip text (most
// labels have none) and takes no buttons, so a label with a tool tip never
// swallows the clicks of what lies beneath.
T.Label {
    id: root

    readonly property bool hovered: tipArea !== null && tipArea.containsMouse
    property bool showFullToolTip: false
    // The hover area and its tool tip; null while the label never had a
    // tool tip text.
    property MouseArea tipArea: null
    property string toolTipText: ""
    // Shows or hides the tool tip (after its delay); false again when the
    // tool tip closes itself.
    property bool toolTipVisible: false

    // Other people's words, names and error texts are text, never markup: a
    // label that formats on purpose says so (StyledText) and escapes what it
    // inserts.
    textFormat: Text.PlainText
    // The style's image folder has no label background.
    background: null

    onToolTipTextChanged: {
        if (toolTipText !== "" && tipArea === null)
            tipArea = Qt.createComponent("tooltip/LabelToolTipArea.qml").createObject(root, {
                    "label": root
                }) as MouseArea;
    }
}
