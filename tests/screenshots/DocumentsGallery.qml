import QtQuick
import QtQuick.Controls
import ferrow.components

// The file viewer pop-up in edit mode over a picture drawn here, with its
// crop rectangle and brightness slider, and the camera page's buttons.
ApplicationWindow {
    id: window
    height: 800
    title: "Documents"
    visible: true
    width: 1280

    Page {
        anchors.fill: parent

        Row {
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 20
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12

            CameraButton {
                icon.name: "config"
            }
            CameraButton {
                highlighted: true
                icon.name: "camera"
            }
            CameraButton {
                enabled: false
                highlighted: true
                icon.name: "refresh"
            }
            CameraButton {
                highlighted: true
                icon.name: "check"
            }
        }
        Canvas {
            id: picture

            // Drawn behind the pop-up: a canvas paints only while shown.
            height: 600
            width: 900
            z: -1

            onPaint: {
                const context = getContext("2d");
                const gradient = context.createLinearGradient(0, 0, width, height);
                gradient.addColorStop(0, "#1d97d4");
                gradient.addColorStop(1, "#f2c14e");
                context.fillStyle = gradient;
                context.fillRect(0, 0, width, height);
                context.fillStyle = "white";
                context.font = "bold 48px sans-serif";
                context.fillText("BILL OF LADING  NW-1004", 80, 300);
            }
            onPainted: {
                popup.enableEditing = true;
                popup.showFile(picture.toDataURL("image/png"), "Bill of lading.png");
                popup.viewer.isEditMode = true;
                popup.viewer.imageBrightness = 40;
            }
        }
        FileViewerPopup {
            id: popup
        }
    }
}
