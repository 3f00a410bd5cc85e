import QtQuick
import QtQuick.Controls as T
import ferrow.models

// The vertical tab bar at the left edge of record windows: one row per tab
// with its icon, text, counter and tool tip. Narrow pages get a 40-pixel
// strip of icons that widens to full size while the pointer is over it;
// wide pages keep it open unless the user collapsed it.
Rectangle {
    id: root

    property bool compactMode: false
    property int compactWidth: d.fullSize ? expandedWidth : 40
    readonly property alias count: list.count
    property alias currentIndex: list.currentIndex
    property int expandedWidth: 200
    readonly property alias hovered: d.hovered
    readonly property alias list: list
    property alias tabsModel: list.model

    // Activates a row the way a click does: only an enabled, visible row.
    function activate(row) {
        if (row < 0 || row >= list.count || !tabsModel)
            return;
        const element = tabsModel.data[row];
        if (!element || !element.enabled || !element.visible)
            return;
        if (!tabsModel.showSaveDialog) {
            list.currentIndex = row;
            d.hovered = false;
            list.forceActiveFocus();
        }
        tabsModel.click(row);
    }

    // Rows report the pointer entering and leaving them.
    function setHovered(over) {
        d.hovered = over;
    }

    color: "#374486"
    height: parent ? parent.height : 0
    width: d.hovered && !compactMode ? expandedWidth : compactWidth
    z: 1

    Behavior on width  {
        enabled: d.animate

        NumberAnimation {
        }
    }

    onCompactModeChanged: d.animate = true
    onWidthChanged: d.animate = false

    QtObject {
        id: d

        property bool animate: false
        readonly property bool expanded: root.width >= root.expandedWidth
        readonly property bool fullSize: fullSizeFits && !root.compactMode
        readonly property bool fullSizeFits: root.parent !== null && root.parent.width > 700 + root.expandedWidth
        property bool hovered: false

        onHoveredChanged: animate = true
    }
    T.ScrollView {
        T.ScrollBar.horizontal.policy: T.ScrollBar.AlwaysOff
        T.ScrollBar.vertical.policy: d.expanded ? T.ScrollBar.AsNeeded : T.ScrollBar.AlwaysOff
        anchors.fill: parent

        ListView {
            id: list
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            currentIndex: -1
            keyNavigationEnabled: false

            // Delegates reach the bar they belong to (Qt 6.4 has no bound
            // component behaviour to say so).
            // qmllint disable unqualified
            delegate: TabPanelRow {
                expanded: d.expanded
                panel: root
                width: list.width
            }

            // qmllint enable unqualified
            Keys.onDownPressed: root.activate(Math.min(currentIndex + 1, count - 1))
            Keys.onUpPressed: root.activate(Math.max(currentIndex - 1, 0))
        }
    }
    Image {
        id: toggle

        readonly property bool hovered: toggleArea.containsMouse

        anchors.right: parent.right
        anchors.rightMargin: 9
        anchors.top: parent.top
        anchors.topMargin: 11
        height: 18
        source: "qrc:/images/" + (d.expanded ? "collapse" : "expand") + (hovered ? "_hover" : "") + ".png"
        visible: d.fullSizeFits && (d.hovered || hovered)
        width: 18
        z: 2

        MouseArea {
            id: toggleArea
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            hoverEnabled: true

            onClicked: root.compactMode = !root.compactMode
        }
    }
}
