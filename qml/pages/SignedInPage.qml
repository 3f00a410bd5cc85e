import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.models
import ferrow.utils

// Where the main page will go: says who is signed in to which company.
Page {
    id: page

    // The company's name from its configuration, else its tenant id.
    readonly property string company: text(Config.getValue(Config.CompanyName)) || text(Config.getValue(Config.TenantName))
    readonly property string email: text(Config.getValue(Config.LastLogin))

    function text(value) {
        return value === undefined || value === null ? "" : String(value);
    }

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 12

        Image {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 240
            fillMode: Image.PreserveAspectFit
            source: "qrc:/logo.png"
        }
        Label {
            Layout.alignment: Qt.AlignHCenter
            font.pixelSize: 18
            objectName: "signedInText"
            text: qsTr("Signed in as %1").arg(page.email)
        }
        Label {
            Layout.alignment: Qt.AlignHCenter
            font.pixelSize: 18
            objectName: "companyText"
            text: qsTr("Company: %1").arg(page.company)
        }
        Label {
            Layout.alignment: Qt.AlignHCenter
            color: "#8c8c8c"
            objectName: "versionText"
            text: qsTr("Version: %1").arg(Qt.application.version)
        }
    }
}
