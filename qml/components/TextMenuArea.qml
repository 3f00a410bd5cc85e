import QtQuick

// The right-press area of a text input: opens the input's TextContextMenu,
// made on the first right press only and reused, and keeps the selection the
// menu acts on. The menu's document (and the toolkit's Menu and MenuItem it
// is built from) loads with that first press, not with the input.
MouseArea {
    id: root

    // The TextContextMenu, once made.
    property var menu: null
    required property var target

    acceptedButtons: Qt.RightButton
    anchors.fill: parent
    enabled: target.enabled

    onPressed: {
        const start = target.selectionStart;
        const end = target.selectionEnd;
        if (!menu)
            menu = Qt.createComponent("TextContextMenu.qml").createObject(target, {
                    "target": target
                }) as TextContextMenu;
        menu.popup();
        target.select(start, end);
    }
}
