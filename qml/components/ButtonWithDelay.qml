import QtQuick
import ferrow.utils

// A button that locks itself for `interval` ms after each click, so that a
// second click cannot start the same action twice. Pages set enabledWhen in
// place of enabled.
Button {
    id: root

    property bool enabledWhen: true
    property int interval: 1000

    onClicked: {
        enabled = false;
        lock.start();
    }
    onEnabledWhenChanged: enabled = enabledWhen

    Timer {
        id: lock
        interval: Timing.ms(root.interval)

        onTriggered: {
            if (root.enabledWhen)
                root.enabled = Qt.binding(() => root.enabledWhen);
        }
    }
}
