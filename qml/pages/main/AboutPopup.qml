import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.utils

// Help's About box: the program's name, the client's and the server's
// versions, the Qt it was built on and the copyright.
Popup {
    id: root

    // Read each time the box is about to show.
    property string serverVersion: ""

    closeButtonVisible: true
    closePolicy: T.Popup.CloseOnEscape
    contentHeight: aboutColumn.implicitHeight
    focus: true
    modal: true
    objectName: "aboutPopup"

    onAboutToShow: {
        const server = Config.getValue(Config.ServerVersion);
        root.serverVersion = server === undefined || server === null ? "" : String(server);
    }

    ColumnLayout {
        id: aboutColumn
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 20

        Label {
            font.bold: true
            text: qsTr("About")
        }
        Label {
            Layout.fillWidth: true
            objectName: "aboutText"
            // qmllint disable unqualified
            text: Qt.application.name.toUpperCase() + "\n\n" + qsTr("Client version: ") + APP_VERSION_STR + "\n" + qsTr("Server version: ") + root.serverVersion + "\n" + qsTr("Built on Qt ") + QT_VERSION_STR + "\n\n" + APP_COPYRIGHT
            // qmllint enable unqualified
            wrapMode: Text.Wrap
        }
    }
}
