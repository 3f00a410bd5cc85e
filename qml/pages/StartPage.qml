import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

Page {
    ColumnLayout {
        anchors.centerIn: parent
        spacing: 12

        Label {
            Layout.alignment: Qt.AlignHCenter
            text: Qt.application.name
            font.pixelSize: 28
        }

        Label {
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("Version: %1").arg(Qt.application.version)
        }
    }
}
