import QtQuick

// The rectangle that marks the part of an image to keep when cropping. It
// is dragged as a whole or resized by eight handles, always stays inside
// the image bounds (imageX, imageY, imageWidth, imageHeight, in the parent's
// coordinates) and is never smaller than minimumSize, unless the image is.
// A dragged handle moves only its own edges; at the minimum size the edge
// stops. The creator reads x, y, width and height when it crops.
Rectangle {
    id: root

    property int imageHeight: 0
    property int imageWidth: 0
    property int imageX: 0
    property int imageY: 0
    property int minimumSize: 50
    property color rulerColor: "steelblue"
    property int rulerSize: 12

    function fixHeight() {
        if (root.height < root.minimumSize)
            root.height = root.minimumSize;
        if (root.height > root.imageHeight)
            root.height = root.imageHeight;
        if (root.y < root.imageY)
            root.y = root.imageY;
        if (root.y + root.height > root.imageY + root.imageHeight)
            root.y = root.imageY + root.imageHeight - root.height;
    }
    function fixWidth() {
        if (root.width < root.minimumSize)
            root.width = root.minimumSize;
        if (root.width > root.imageWidth)
            root.width = root.imageWidth;
        if (root.x < root.imageX)
            root.x = root.imageX;
        if (root.x + root.width > root.imageX + root.imageWidth)
            root.x = root.imageX + root.imageWidth - root.width;
    }
    // The edges move by the pointer's offset inside the handle; the far
    // edge stays where it is.
    function moveBottom(py) {
        const least = Math.min(root.minimumSize, root.imageHeight);
        const bottom = Math.min(root.imageY + root.imageHeight, Math.max(root.y + root.height + py, root.y + least));
        root.height = bottom - root.y;
        fixHeight();
    }
    function moveLeft(px) {
        const right = root.x + root.width;
        const least = Math.min(root.minimumSize, root.imageWidth);
        const left = Math.max(root.imageX, Math.min(root.x + px, right - least));
        root.x = left;
        root.width = right - left;
        fixWidth();
    }
    function moveRight(px) {
        const least = Math.min(root.minimumSize, root.imageWidth);
        const right = Math.min(root.imageX + root.imageWidth, Math.max(root.x + root.width + px, root.x + least));
        root.width = right - root.x;
        fixWidth();
    }
    function moveTop(py) {
        const bottom = root.y + root.height;
        const least = Math.min(root.minimumSize, root.imageHeight);
        const top = Math.max(root.imageY, Math.min(root.y + py, bottom - least));
        root.y = top;
        root.height = bottom - top;
        fixHeight();
    }

    border.color: root.rulerColor
    border.width: 2
    color: "#154682A1"
    height: 50
    width: 50

    MouseArea {
        anchors.fill: parent
        drag.maximumX: Math.max(root.imageX, root.imageX + root.imageWidth - root.width)
        drag.maximumY: Math.max(root.imageY, root.imageY + root.imageHeight - root.height)
        drag.minimumX: root.imageX
        drag.minimumY: root.imageY
        drag.target: root

        onPositionChanged: {
            if (drag.active) {
                root.fixWidth();
                root.fixHeight();
            }
        }
    }
    Repeater {
        id: handles

        // Where each handle sits on the outline (fractions of the size),
        // the axis it drags along and the edges it moves.
        model: [{
                "name": "left",
                "cx": 0,
                "cy": 0.5,
                "axis": Drag.XAxis,
                "cursor": Qt.SizeHorCursor
            }, {
                "name": "right",
                "cx": 1,
                "cy": 0.5,
                "axis": Drag.XAxis,
                "cursor": Qt.SizeHorCursor
            }, {
                "name": "top",
                "cx": 0.5,
                "cy": 0,
                "axis": Drag.YAxis,
                "cursor": Qt.SizeVerCursor
            }, {
                "name": "bottom",
                "cx": 0.5,
                "cy": 1,
                "axis": Drag.YAxis,
                "cursor": Qt.SizeVerCursor
            }, {
                "name": "leftTop",
                "cx": 0,
                "cy": 0,
                "axis": Drag.XAndYAxis,
                "cursor": Qt.SizeFDiagCursor
            }, {
                "name": "leftBottom",
                "cx": 0,
                "cy": 1,
                "axis": Drag.XAndYAxis,
                "cursor": Qt.SizeBDiagCursor
            }, {
                "name": "rightTop",
                "cx": 1,
                "cy": 0,
                "axis": Drag.XAndYAxis,
                "cursor": Qt.SizeBDiagCursor
            }, {
                "name": "rightBottom",
                "cx": 1,
                "cy": 1,
                "axis": Drag.XAndYAxis,
                "cursor": Qt.SizeFDiagCursor
            }]

        // The handles reach the rectangle by its id.
        // qmllint disable unqualified
        delegate: Rectangle {
            id: handle

            required property var modelData

            function act(px, py) {
                switch (handle.modelData.name) {
                case "left":
                    root.moveLeft(px);
                    break;
                case "right":
                    root.moveRight(px);
                    break;
                case "top":
                    root.moveTop(py);
                    break;
                case "bottom":
                    root.moveBottom(py);
                    break;
                case "leftTop":
                    root.moveLeft(px);
                    root.moveTop(py);
                    break;
                case "leftBottom":
                    root.moveLeft(px);
                    root.moveBottom(py);
                    break;
                case "rightTop":
                    root.moveRight(px);
                    root.moveTop(py);
                    break;
                case "rightBottom":
                    root.moveRight(px);
                    root.moveBottom(py);
                    break;
                }
            }

            color: root.rulerColor
            height: root.rulerSize
            objectName: "handle_" + handle.modelData.name
            width: root.rulerSize
            x: Math.round(handle.modelData.cx * root.width - root.rulerSize / 2)
            y: Math.round(handle.modelData.cy * root.height - root.rulerSize / 2)

            MouseArea {
                id: handleArea
                anchors.fill: parent
                cursorShape: handle.modelData.cursor
                drag.axis: handle.modelData.axis
                // A dragged stand-in keeps the handle itself on the outline.
                drag.target: dragProxy

                onPositionChanged: mouse => {
                    if (drag.active)
                        handle.act(mouse.x, mouse.y);
                }
                onReleased: {
                    dragProxy.x = 0;
                    dragProxy.y = 0;
                }

                Item {
                    id: dragProxy
                }
            }
        }
        // qmllint enable unqualified
    }
}
