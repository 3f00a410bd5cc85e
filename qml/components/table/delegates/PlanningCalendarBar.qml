import QtQuick
import QtQuick.Controls as T
import ferrow.utils

// One calendar item of a truck's week: a framed bar from its start to its
// end, the shaded pickup and delivery delay and overlap segments, the
// title between the overlaps and the tool tip while hovered. A
// double-click opens the record the item stands for.
Item {
    id: bar

    readonly property int border: 2
    // Pixels per day: whole for positions, exact for lengths.
    required property int dayWidth
    required property var deliveryDelay
    required property var deliveryOverlap
    required property real exactDayWidth
    required property string fontFamily
    readonly property alias hovered: area.containsMouse
    required property int index
    required property string itemColor
    required property var itemId
    required property var orderEvent
    required property var parentId
    required property string parentProperty
    required property var pickupDelay
    required property var pickupOverlap
    required property string tableName
    required property string title
    required property string toolTipValue

    // Where a segment starts within the bar.
    function relativeX(event) {
        return (event.xBegin - orderEvent.xBegin) * dayWidth;
    }
    function openRecord() {
        // The factory is the program's; its members are not known to the linter.
        // qmllint disable
        const factory = WindowFactory;
        const window = factory.editViewWindow(tableName, itemId, null, parentId, parentProperty);
        if (window)
            factory.showWindow(window);
        // qmllint enable
    }

    width: orderEvent.partOfWeek * exactDayWidth
    objectName: "calendarBar"
    x: orderEvent.xBegin * dayWidth

    Rectangle {
        id: frame
        anchors.fill: parent
        border.color: Qt.lighter(bar.itemColor, 0.85)
        border.width: bar.border
        objectName: "frame"
        opacity: 0.8
    }
    Rectangle {
        id: pickupDelaySegment
        color: bar.itemColor
        height: bar.height - 2 * bar.border
        objectName: "pickupDelay"
        opacity: 0.5
        visible: width !== 0
        width: bar.pickupDelay.partOfWeek * bar.exactDayWidth
        x: Math.max(bar.border, bar.relativeX(bar.pickupDelay))
        y: bar.border
    }
    Rectangle {
        id: pickupOverlapSegment
        color: bar.itemColor
        height: bar.height - 2 * bar.border
        objectName: "pickupOverlap"
        opacity: 0.9
        visible: width !== 0
        width: bar.pickupOverlap.partOfWeek * bar.exactDayWidth
        x: Math.max(bar.border, bar.relativeX(bar.pickupOverlap))
        y: bar.border
    }
    Item {
        id: titleArea

        readonly property bool fits: leftEnd + rightWidth + 30 <= bar.width
        readonly property real leftEnd: pickupOverlapSegment.visible ? pickupOverlapSegment.x + pickupOverlapSegment.width : 0
        readonly property real rightWidth: deliveryOverlapSegment.visible ? deliveryOverlapSegment.width : 0

        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.leftMargin: fits ? leftEnd + 5 : 5
        anchors.right: parent.right
        anchors.rightMargin: fits ? rightWidth + 5 : 5
        anchors.top: parent.top
        objectName: "titleArea"
        opacity: 0.8

        Text {
            anchors.centerIn: parent
            elide: Text.ElideRight
            font.bold: true
            font.family: bar.fontFamily
            font.pixelSize: 12
            objectName: "title"
            renderType: Text.NativeRendering
            text: bar.title
            textFormat: Text.PlainText
            width: Math.min(implicitWidth, parent.width)
        }
    }
    Rectangle {
        id: deliveryDelaySegment
        color: bar.itemColor
        height: bar.height - 2 * bar.border
        objectName: "deliveryDelay"
        opacity: 0.5
        visible: width !== 0
        width: bar.deliveryDelay.partOfWeek * bar.exactDayWidth - (bar.deliveryDelay.partOfWeek !== 0 ? bar.border : 0)
        x: bar.relativeX(bar.deliveryDelay)
        y: bar.border
    }
    Rectangle {
        id: deliveryOverlapSegment
        color: bar.itemColor
        height: bar.height - 2 * bar.border
        objectName: "deliveryOverlap"
        opacity: 0.9
        visible: width !== 0
        width: bar.deliveryOverlap.partOfWeek * bar.exactDayWidth
        x: bar.relativeX(bar.deliveryOverlap)
        y: bar.border
    }
    Loader {
        active: area.containsMouse && bar.toolTipValue !== ""
        objectName: "toolTip"

        // The tip reaches the bar by its id.
        // qmllint disable unqualified
        sourceComponent: T.ToolTip {
            visible: true

            contentItem: Text {
                color: "white"
                renderType: Text.NativeRendering
                text: bar.toolTipValue
                textFormat: Text.PlainText
            }
        }
        // qmllint enable unqualified
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        propagateComposedEvents: true

        onDoubleClicked: bar.openRecord()
    }
}
