import QtQuick

// The screen orientation as a rotation angle, for camera and scanning pages.
Item {
    id: root

    property int angle: 0
    property int orientation: Qt.PrimaryOrientation
    readonly property int screenOrientation: Screen.orientation

    function update() {
        const current = screenOrientation;
        switch (current) {
        case Qt.PortraitOrientation:
            angle = 270;
            break;
        case Qt.InvertedPortraitOrientation:
            angle = 90;
            break;
        case Qt.LandscapeOrientation:
            angle = 0;
            break;
        case Qt.InvertedLandscapeOrientation:
            angle = 180;
            break;
        }
        orientation = current;
    }

    Component.onCompleted: update()
    onScreenOrientationChanged: update()
}
