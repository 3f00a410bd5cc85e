import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts

// A group box whose content folds away to its title row and comes back at a
// click on the arrow at the title's right end. Its height follows the
// content while expanded, also content that arrives later.
T.GroupBox {
    id: root

    property bool expanded: true

    clip: true
    height: implicitHeight
    // The top padding holds the title row.
    implicitHeight: expanded ? Math.max(implicitBackgroundHeight, implicitContentHeight + topPadding + bottomPadding) : implicitLabelHeight

    label: RowLayout {
        width: root.width

        Label {
            Layout.fillWidth: true
            Layout.leftMargin: 10
            elide: Text.ElideRight
            objectName: "title"
            text: root.title
        }
        Item {
            Layout.minimumHeight: 34
            Layout.minimumWidth: 34
            implicitHeight: 34
            implicitWidth: 34

            Image {
                anchors.centerIn: parent
                height: 20
                objectName: "arrow"
                rotation: root.expanded ? -180 : 0
                source: "qrc:/images/arrow_hover.png"
                width: 20

                Behavior on rotation  {
                    NumberAnimation {
                    }
                }
            }
            MouseArea {
                anchors.fill: parent
                objectName: "arrowArea"

                onClicked: {
                    if (!toggleTimer.running)
                        toggleTimer.start();
                }
            }
        }
    }

    Binding {
        property: "visible"
        target: root.contentItem
        value: root.expanded
    }
    Timer {
        id: toggleTimer
        interval: 10

        onTriggered: root.expanded = !root.expanded
    }
}
