import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts

// The order status an orders list is filtered by: the six working statuses
// on a slider, with Void, Quote and Hold as choices beside it. While any of
// the three is checked the slider is off; a click on its track (or on a
// status label) brings the list back to a working status.
RowLayout {
    id: root

    property int currentStatus: 0
    property bool holdFilter: false
    property bool showExtraStatuses: true

    // Status values as the orders carry them.
    readonly property int statusQuote: 7
    readonly property int statusVoid: 6
    readonly property var workingStatuses: [qsTr("Unassigned"), qsTr("Assigned"), qsTr("In Progress"), qsTr("Delivered"), qsTr("Invoiced"), qsTr("Completed")]

    function setHoldFilter(active) {
        if (holdFilter === active)
            return;
        voidButton.checked = false;
        quoteButton.checked = false;
        holdFilter = active;
    }
    function setStatus(status) {
        const working = status >= 0 && status < workingStatuses.length;
        // Moved first, so that a slider coming back on (Void, Quote or Hold
        // unchecked below) comes back at the status asked for, and users
        // see one change of currentStatus instead of two.
        if (working && currentStatus !== status) {
            d.presetting = true;
            slider.value = status;
            d.presetting = false;
        }
        holdButton.checked = false;
        if (currentStatus === status)
            return;
        if (working) {
            voidButton.checked = false;
            quoteButton.checked = false;
            slider.value = status;
        } else if (status === statusVoid) {
            quoteButton.checked = false;
            if (!voidButton.checked)
                voidButton.checked = true;
        } else if (status === statusQuote) {
            voidButton.checked = false;
            if (!quoteButton.checked)
                quoteButton.checked = true;
        }
        currentStatus = status;
    }

    spacing: 0

    QtObject {
        id: d

        property bool presetting: false
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.minimumWidth: 300
            spacing: 0

            // The delegates reach the slider and the root by id.
            // qmllint disable unqualified
            Repeater {
                model: root.workingStatuses

                delegate: T.Label {
                    required property int index
                    required property string modelData

                    Layout.fillWidth: true
                    color: "#0D98DA"
                    font.bold: slider.enabled && slider.value === index
                    font.pixelSize: 12
                    horizontalAlignment: Text.AlignHCenter
                    objectName: "statusLabel" + index
                    text: modelData

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor

                        onClicked: root.setStatus(parent.index)
                    }
                }
            }
            // qmllint enable unqualified
        }
        Item {
            Layout.fillWidth: true
            Layout.minimumWidth: 300
            Layout.preferredHeight: voidButton.implicitHeight

            T.Slider {
                id: slider
                anchors.fill: parent
                anchors.leftMargin: 30
                anchors.rightMargin: 30
                enabled: !voidButton.checked && !quoteButton.checked && !holdButton.checked
                from: 0
                live: false
                objectName: "statusSlider"
                snapMode: T.Slider.SnapOnRelease
                stepSize: 1
                to: 5

                handle: Rectangle {
                    border.color: "#bdbebf"
                    color: slider.pressed ? "#f0f0f0" : "#f6f6f6"
                    height: 22
                    objectName: "sliderHandle"
                    radius: 13
                    visible: slider.enabled
                    width: 22
                    x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
                    y: slider.topPadding + (slider.availableHeight - height) / 2
                }

                onEnabledChanged: {
                    if (enabled)
                        root.setStatus(Math.round(value));
                }
                onValueChanged: {
                    if (!d.presetting)
                        root.currentStatus = Math.round(value);
                }
            }
            // Over the track while the slider is off.
            MouseArea {
                anchors.fill: parent
                enabled: !slider.enabled
                objectName: "disabledTrackArea"

                onClicked: root.setStatus(Math.round(slider.value))
            }
        }
    }
    // The extra choices keep their place in the row and take no width while
    // hidden. Shown and hidden in the row itself, they would be left where
    // they were when the window's width crosses the page's threshold: Qt 6.4
    // arranges a nested row once with its old items as the new width comes
    // in the same pass, and not again, which drew them over the statuses.
    Item {
        Layout.maximumWidth: Layout.minimumWidth
        Layout.minimumWidth: root.showExtraStatuses ? extraStatuses.implicitWidth : 0
        Layout.preferredWidth: Layout.minimumWidth
        implicitHeight: extraStatuses.implicitHeight

        RowLayout {
            id: extraStatuses
            anchors.fill: parent
            objectName: "extraStatuses"
            spacing: 0
            visible: root.showExtraStatuses

            ColumnLayout {
                Layout.minimumWidth: 40
                spacing: 0

                T.Label {
                    Layout.alignment: Qt.AlignHCenter
                    color: "#0D98DA"
                    font.bold: voidButton.checked
                    font.pixelSize: 12
                    objectName: "voidLabel"
                    text: qsTr("Void")

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor

                        onClicked: root.setStatus(root.statusVoid)
                    }
                }
                T.RadioButton {
                    id: voidButton
                    Layout.alignment: Qt.AlignHCenter
                    autoExclusive: false
                    objectName: "voidButton"

                    onCheckedChanged: {
                        if (checked)
                            root.setStatus(root.statusVoid);
                    }

                    // A checked choice stays checked when clicked again.
                    MouseArea {
                        anchors.fill: parent
                        enabled: voidButton.checked
                    }
                }
            }
            ColumnLayout {
                Layout.minimumWidth: 40
                spacing: 0

                T.Label {
                    Layout.alignment: Qt.AlignHCenter
                    color: "#0D98DA"
                    font.bold: quoteButton.checked
                    font.pixelSize: 12
                    objectName: "quoteLabel"
                    text: qsTr("Quote")

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor

                        onClicked: root.setStatus(root.statusQuote)
                    }
                }
                T.RadioButton {
                    id: quoteButton
                    Layout.alignment: Qt.AlignHCenter
                    autoExclusive: false
                    objectName: "quoteButton"

                    onCheckedChanged: {
                        if (checked)
                            root.setStatus(root.statusQuote);
                    }

                    // A checked choice stays checked when clicked again.
                    MouseArea {
                        anchors.fill: parent
                        enabled: quoteButton.checked
                    }
                }
            }
            ColumnLayout {
                Layout.minimumWidth: 40
                spacing: 0

                T.Label {
                    Layout.alignment: Qt.AlignHCenter
                    color: "#0D98DA"
                    font.bold: holdButton.checked
                    font.pixelSize: 12
                    objectName: "holdLabel"
                    text: qsTr("Hold")

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor

                        onClicked: holdButton.checked = true
                    }
                }
                T.RadioButton {
                    id: holdButton
                    Layout.alignment: Qt.AlignHCenter
                    autoExclusive: false
                    objectName: "holdButton"

                    onCheckedChanged: root.setHoldFilter(checked)

                    // A checked choice stays checked when clicked again.
                    MouseArea {
                        anchors.fill: parent
                        enabled: holdButton.checked
                    }
                }
            }
        }
    }
}
