import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.utils

// Two wheels, hours and minutes in steps of five, to pick a time "hh:mm".
// OK hands the time over, Clear asks for no time; Escape or a press outside
// closes the picker and hands over nothing.
Popup {
    id: root

    readonly property int hourCount: 24
    readonly property int minuteCount: 60 / minuteStep
    readonly property int minuteStep: 5

    signal cleared
    signal timeAccepted(string value)

    function circularDistance(index, currentIndex, count) {
        const distance = Math.abs(index - currentIndex);
        return Math.min(distance, count - distance);
    }
    // After the timer: the wheel may take its next step.
    function continueWheel(tumbler, timer) {
        tumbler.wheelLocked = false;
        drainWheel(tumbler, timer);
    }
    // One step per threshold of wheel movement gathered, at most one per
    // timer period, so a fast spin does not race through the values.
    function drainWheel(tumbler, timer) {
        if (tumbler.wheelLocked || Math.abs(tumbler.wheelAccumulator) < tumbler.wheelThreshold)
            return;
        const delta = tumbler.wheelAccumulator;
        tumbler.currentIndex = scrollIndex(tumbler.currentIndex, tumbler.count, delta);
        tumbler.wheelAccumulator = delta > 0 ? delta - tumbler.wheelThreshold : delta + tumbler.wheelThreshold;
        tumbler.wheelLocked = true;
        timer.restart();
    }
    function formattedUnit(value) {
        return value < 10 ? "0" + value : String(value);
    }
    function handleWheel(tumbler, timer, event) {
        event.accepted = true;
        let delta = event.pixelDelta.y;
        const inPixels = delta !== 0;
        if (!inPixels)
            delta = event.angleDelta.y;
        if (delta === 0)
            return;
        tumbler.wheelThreshold = inPixels ? 45 : 120;
        tumbler.wheelAccumulator += delta;
        drainWheel(tumbler, timer);
    }
    function itemColor(distance) {
        return distance === 0 ? "#000000" : distance === 1 ? "#454545" : "#707070";
    }
    function itemFontSize(distance) {
        return distance === 0 ? 32 : distance === 1 ? 23 : 18;
    }
    function itemOpacity(distance) {
        return distance === 0 ? 1.0 : distance === 1 ? 0.88 : Math.max(0.5, 0.72 - 0.07 * distance);
    }
    // Sets the wheels to a time before opening: the nearest five minutes,
    // or 00:00 for no time or a text that is not one.
    function prepare(value) {
        hours.resetWheel();
        minutes.resetWheel();
        const text = value === undefined || value === null ? "" : String(value).trim();
        const match = /^([01]?[0-9]|2[0-3]):([0-5][0-9])$/.exec(text);
        if (!match) {
            hours.currentIndex = 0;
            minutes.currentIndex = 0;
            return;
        }
        hours.currentIndex = parseInt(match[1], 10);
        minutes.currentIndex = Math.min(minuteCount - 1, Math.round(parseInt(match[2], 10) / minuteStep));
    }
    // One step back for a positive delta, forward otherwise, wrapping.
    function scrollIndex(currentIndex, count, wheelDelta) {
        const step = wheelDelta > 0 ? -1 : 1;
        return (currentIndex + step + count) % count;
    }
    function selectedValue() {
        return formattedUnit(hours.currentIndex) + ":" + formattedUnit(minutes.currentIndex * minuteStep);
    }

    dim: false
    focus: true
    height: 285
    modal: true
    padding: 0
    width: 190

    background: Rectangle {
        border.color: "#d9dce5"
        color: "white"
        radius: 3
    }

    // A wheel set while the picker was closed has not moved its items yet.
    onOpened: {
        hours.positionViewAtIndex(hours.currentIndex, T.Tumbler.Center);
        minutes.positionViewAtIndex(minutes.currentIndex, T.Tumbler.Center);
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Item {
            Layout.fillHeight: true
            Layout.fillWidth: true

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 14
                anchors.rightMargin: 14
                spacing: 0

                TimeTumbler {
                    id: hours
                    focus: true
                    itemCount: root.hourCount
                    objectName: "hoursTumbler"
                    rightTarget: minutes
                }
                TimeTumbler {
                    id: minutes
                    itemCount: root.minuteCount
                    leftTarget: hours
                    objectName: "minutesTumbler"
                    valueStep: root.minuteStep
                }
            }
            Label {
                anchors.centerIn: parent
                font.bold: true
                font.pixelSize: 32
                text: ":"
                z: 1
            }
        }
        Rectangle {
            Layout.fillWidth: true
            color: "#e1e3e8"
            implicitHeight: 1
        }
        RowLayout {
            Layout.fillHeight: false
            Layout.fillWidth: true
            Layout.preferredHeight: 52
            spacing: 0

            Button {
                Layout.fillHeight: true
                Layout.fillWidth: true
                flat: true
                objectName: "clearButton"
                text: qsTr("Clear")

                onClicked: {
                    root.cleared();
                    root.close();
                }
            }
            Button {
                Layout.fillHeight: true
                Layout.fillWidth: true
                flat: true
                objectName: "okButton"
                text: qsTr("OK")

                onClicked: {
                    root.timeAccepted(root.selectedValue());
                    root.close();
                }
            }
        }
    }

    // The wheels reach the picker by its id (the wheel closes the file).
    // qmllint disable unqualified
    component TimeTumbler: T.Tumbler {
        id: tumbler

        required property int itemCount
        property Item leftTarget: null
        property Item rightTarget: null
        property int valueStep: 1
        property real wheelAccumulator: 0
        property bool wheelLocked: false
        property int wheelThreshold: 45

        function resetWheel() {
            wheelTimer.stop();
            wheelAccumulator = 0;
            wheelThreshold = 45;
            wheelLocked = false;
        }
        function wheel(event) {
            root.handleWheel(tumbler, wheelTimer, event);
        }

        Layout.fillHeight: true
        Layout.fillWidth: true
        activeFocusOnTab: true
        model: itemCount
        visibleItemCount: 5
        wrap: true

        delegate: Component {
            Label {
                readonly property int distance: root.circularDistance(index, tumbler.currentIndex, tumbler.count)
                required property int index

                color: root.itemColor(distance)
                font.bold: distance === 0
                font.pixelSize: root.itemFontSize(distance)
                horizontalAlignment: Text.AlignHCenter
                opacity: root.itemOpacity(distance)
                text: root.formattedUnit(index * tumbler.valueStep)
                verticalAlignment: Text.AlignVCenter
            }
        }

        Keys.onDownPressed: currentIndex = (currentIndex + 1) % count
        Keys.onLeftPressed: {
            if (leftTarget)
                leftTarget.forceActiveFocus();
        }
        Keys.onRightPressed: {
            if (rightTarget)
                rightTarget.forceActiveFocus();
        }
        Keys.onUpPressed: currentIndex = (currentIndex - 1 + count) % count

        Timer {
            id: wheelTimer
            interval: Timing.ms(50)

            onTriggered: root.continueWheel(tumbler, wheelTimer)
        }
        WheelHandler {
            acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
            target: null

            onWheel: event => tumbler.wheel(event)
        }
        TapHandler {
            onTapped: tumbler.forceActiveFocus()
        }
    }
}
