import QtQuick

// A button in a hover area that shows the tool tip at once while the button
// is disabled: a disabled button gets no hover and shows no tool tip itself.
MouseArea {
    id: root

    // Read by a record page's read-only switch: the button stays enabled.
    property alias alwaysEnabledOnReadOnly: button.alwaysEnabledOnReadOnly
    property alias buttonEnabled: button.enabled
    property alias buttonVisible: root.visible
    property alias buttonWidth: button.width
    property alias color: button.color
    property alias highlighted: button.highlighted
    property alias iconName: button.icon.name
    property alias rights: button.rights
    property alias text: button.text
    property string toolTipText: ""

    signal buttonClicked

    acceptedButtons: Qt.NoButton
    hoverEnabled: true
    implicitHeight: button.implicitHeight
    implicitWidth: button.implicitWidth

    onEntered: {
        if (!button.enabled && toolTipText !== "")
            disabledTip.visible = true;
    }
    onExited: disabledTip.visible = false

    ToolTip {
        id: disabledTip
        text: root.toolTipText
    }
    Button {
        id: button
        toolTipText: root.toolTipText

        onClicked: root.buttonClicked()
    }
}
