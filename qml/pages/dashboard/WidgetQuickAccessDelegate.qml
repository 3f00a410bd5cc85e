import QtQuick
import ferrow.components
import ferrow.models
import ferrow.utils

// The shortcut tiles: an icon over its title, a click opens the page, list
// or record window the tile names through the window factory.
WidgetItem {
    id: root

    // Opens a tile's window; a tile of an unknown kind opens nothing.
    function open(windowType, windowName) {
        // qmllint disable unqualified
        const factory = WindowFactory;
        // qmllint enable unqualified
        // qmllint disable
        switch (windowType) {
        case QuickAccessWidget.Page:
            factory.openPage(windowName);
            break;
        case QuickAccessWidget.Table:
            factory.openTable(windowName);
            break;
        case QuickAccessWidget.EditView:
            factory.openEditView(windowName);
            break;
        }
    // qmllint enable
    }

    reloads: false

    // The font and colour of a label, for the tiles' titles: plain texts in
    // the labels' look, without a control's palette and insets each. The
    // style's label background is an empty picture: the probe makes none.
    Label {
        id: probe
        background: null
        visible: false
    }
    GridView {
        anchors.fill: parent
        boundsBehavior: Flickable.StopAtBounds
        cellHeight: 100
        cellWidth: 100
        clip: true
        // Tiles beyond the box stay hidden: the grid does not scroll.
        interactive: false
        model: root.widgetModel
        objectName: "tiles"

        // The tile is its own rounded box: no item of its own for it.
        delegate: Rectangle {
            id: tile

            required property string iconSource
            required property string title
            required property string windowName
            required property int windowType

            color: tileArea.containsMouse ? "lightsteelblue" : "white"
            height: 100
            objectName: "tile_" + title
            radius: 10
            width: 100

            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                fillMode: Image.PreserveAspectFit
                height: 60
                source: tile.iconSource
                sourceSize.height: 80
                sourceSize.width: 80
                width: 60
            }
            Text {
                anchors.bottom: parent.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                // qmllint disable unqualified
                color: probe.color
                elide: Text.ElideRight
                font: probe.font
                // qmllint enable unqualified
                horizontalAlignment: Text.AlignHCenter
                text: tile.title
                textFormat: Text.PlainText
            }
            MouseArea {
                id: tileArea
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                hoverEnabled: true
                objectName: "tileArea"

                // qmllint disable unqualified
                onClicked: root.open(tile.windowType, tile.windowName)
                // qmllint enable unqualified
            }
        }
    }
}
