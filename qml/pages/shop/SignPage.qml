import QtQuick
import QtQuick.Layouts
import ferrow.components

// A pad to sign on with the mouse or a pen. "Sign" hands the drawing on as
// the text of a PNG data URL ("data:image/png;base64,..."); it is enabled
// once something was drawn since the pad was last shown or cleared. The
// strokes stay on the pad until "Clear".
Page {
    id: root

    readonly property alias canvas: canvas
    readonly property alias clearButton: clearButton
    readonly property alias signButton: signButton

    signal signed(string fileData)

    anchors.fill: parent

    onVisibleChanged: canvas.changed = false

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 10

        Canvas {
            id: canvas

            property bool changed: false
            property int lastX: 0
            property int lastY: 0
            // A stroke segment waits to be drawn.
            property bool pending: false

            function setStyle() {
                const context = getContext("2d");
                context.lineWidth = 5;
                context.lineJoin = "round";
                context.lineCap = "round";
            }

            Layout.fillHeight: true
            Layout.fillWidth: true
            objectName: "signCanvas"

            onAvailableChanged: if (available)
                setStyle()
            onPaint: {
                if (!pending)
                    return;
                pending = false;
                const context = getContext("2d");
                context.beginPath();
                context.moveTo(lastX, lastY);
                lastX = pad.mouseX;
                lastY = pad.mouseY;
                context.lineTo(lastX, lastY);
                context.stroke();
            }

            MouseArea {
                id: pad
                anchors.fill: parent

                onPositionChanged: {
                    if (!pressed)
                        return;
                    canvas.changed = true;
                    canvas.pending = true;
                    canvas.requestPaint();
                }
                onPressed: mouse => {
                    canvas.lastX = mouse.x;
                    canvas.lastY = mouse.y;
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true

            Item {
                Layout.fillWidth: true
            }
            Button {
                id: clearButton
                objectName: "clearButton"
                text: qsTr("Clear")

                onClicked: {
                    canvas.changed = false;
                    const context = canvas.getContext("2d");
                    context.reset();
                    canvas.setStyle();
                    canvas.requestPaint();
                }
            }
            Button {
                id: signButton
                enabled: canvas.changed
                objectName: "signButton"
                text: qsTr("Sign")

                onClicked: root.signed(canvas.toDataURL("image/png"))
            }
        }
    }
}
