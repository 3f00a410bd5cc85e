import QtQuick

// A shared item of the tests: it shows its host's name.
Item {
    required property Item host
    readonly property string text: host ? host.objectName : ""

    anchors.fill: parent
}
