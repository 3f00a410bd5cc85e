import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts

// The opening hours of a location: a button per weekday marks it open, and
// each open day gets an opening and a closing time; "Copy to all" on the
// first open day gives its times to the others. Every edit goes straight to
// the model, and the card redraws from the model's rows.
Rectangle {
    id: root

    readonly property int contentMargins: 5
    readonly property int dayButtonsHeight: 45
    readonly property int daysCount: 7
    readonly property int headerHeight: 30
    readonly property int hoursRowHeight: 44
    required property var model
    property bool readOnly: false

    function isTime(value) {
        return value !== undefined && value !== null && value !== "" && /^([01]?[0-9]|2[0-3]):[0-5][0-9]$/.test(String(value).trim());
    }
    // Which field of a wrong row to mark: the missing time when one is
    // missing, both when both are there (their order is wrong); a row with
    // no time at all is left to the message on saving.
    function timeFieldValid(rowValid, selected, value, openTime, closeTime) {
        if (rowValid || !selected || (openTime === "" && closeTime === ""))
            return true;
        if (!isTime(value))
            return false;
        return !isTime(openTime) || !isTime(closeTime);
    }

    color: "white"
    implicitHeight: contentMargins * 2 + headerHeight + dayButtonsHeight + daysCount * hoursRowHeight

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: root.contentMargins
        spacing: 0

        RowLayout {
            Layout.fillHeight: false
            Layout.fillWidth: true
            Layout.preferredHeight: root.headerHeight
            spacing: 8

            Image {
                fillMode: Image.PreserveAspectFit
                source: "qrc:/images/clock.png"
                sourceSize.height: 16
                sourceSize.width: 16
            }
            Label {
                text: qsTr("Open hours")
            }
            Item {
                Layout.fillWidth: true
            }
        }
        Row {
            Layout.fillWidth: true
            Layout.preferredHeight: root.dayButtonsHeight
            spacing: 8
            topPadding: 6

            Repeater {
                model: root.model

                // Rows reach the card by its id.
                // qmllint disable unqualified
                delegate: Rectangle {
                    id: dayButton

                    required property int index
                    required property string name
                    required property bool selected
                    required property string shortName

                    // Tab reaches each day; Space opens or closes it.
                    activeFocusOnTab: !root.readOnly
                    border.color: activeFocus ? "#263a84" : "#8d99c8"
                    border.width: activeFocus ? 2 : 1
                    color: selected ? "#34459a" : "white"
                    height: 32
                    objectName: "dayButton" + index
                    radius: 7
                    width: 36

                    Keys.onSpacePressed: {
                        if (!root.readOnly)
                            root.model.toggleDay(dayButton.index);
                    }

                    Label {
                        anchors.centerIn: parent
                        color: dayButton.selected ? "white" : "#263a84"
                        font.bold: true
                        text: dayButton.shortName
                    }
                    MouseArea {
                        id: dayArea
                        anchors.fill: parent
                        cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
                        enabled: !root.readOnly
                        hoverEnabled: true

                        onClicked: root.model.toggleDay(dayButton.index)
                    }
                    ToolTip {
                        objectName: "dayToolTip"
                        text: dayButton.name
                        visible: dayArea.enabled && dayArea.containsMouse
                    }
                }
                // qmllint enable unqualified
            }
        }
        // Selected days stack from the top; the rest of the area stays empty.
        Column {
            id: hoursColumn
            Layout.fillWidth: true
            Layout.preferredHeight: root.daysCount * root.hoursRowHeight
            spacing: 0

            Repeater {
                model: root.model

                // Rows reach the card by its id.
                // qmllint disable unqualified
                delegate: RowLayout {
                    id: hoursRow

                    required property string closeTime
                    required property int index
                    required property string name
                    required property string openTime
                    required property bool rowValid
                    required property bool selected

                    height: selected ? root.hoursRowHeight : 0
                    objectName: "hoursRow" + index
                    spacing: 6
                    visible: selected
                    width: hoursColumn.width

                    Label {
                        Layout.preferredWidth: 66
                        text: hoursRow.name
                    }
                    TimeField {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 100
                        modelValidationPassed: root.timeFieldValid(hoursRow.rowValid, hoursRow.selected, hoursRow.openTime, hoursRow.openTime, hoursRow.closeTime)
                        objectName: "openTime"
                        readOnly: root.readOnly
                        timeValue: hoursRow.openTime

                        onTimeEdited: value => root.model.setOpenTime(hoursRow.index, value)
                    }
                    Label {
                        text: "-"
                    }
                    TimeField {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 100
                        modelValidationPassed: root.timeFieldValid(hoursRow.rowValid, hoursRow.selected, hoursRow.closeTime, hoursRow.openTime, hoursRow.closeTime)
                        objectName: "closeTime"
                        readOnly: root.readOnly
                        timeValue: hoursRow.closeTime

                        onTimeEdited: value => root.model.setCloseTime(hoursRow.index, value)
                    }
                    Item {
                        id: copyArea

                        readonly property bool shown: hoursRow.index === root.model.firstSelectedRow

                        Layout.preferredHeight: 32
                        Layout.preferredWidth: 105
                        objectName: "copyToAll"

                        Row {
                            anchors.verticalCenter: parent.verticalCenter
                            objectName: "copyContent"
                            spacing: 7
                            visible: copyArea.shown

                            Image {
                                anchors.verticalCenter: parent.verticalCenter
                                source: "qrc:/images/copy.png"
                                sourceSize.height: 16
                                sourceSize.width: 16
                            }
                            Label {
                                anchors.verticalCenter: parent.verticalCenter
                                color: "#263a84"
                                font.bold: true
                                text: qsTr("Copy to all")
                            }
                        }
                        MouseArea {
                            anchors.fill: parent
                            cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
                            enabled: !root.readOnly && copyArea.shown

                            onClicked: root.model.copyToAll(hoursRow.index)
                        }
                    }
                }
                // qmllint enable unqualified
            }
        }
        Item {
            Layout.fillHeight: true
        }
    }
}
