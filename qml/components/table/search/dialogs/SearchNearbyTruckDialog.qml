import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.validators

// The trucks near a zip code on a day: the page hands zip, date and radius
// to the trucks planning list when the dialog is accepted. The fields keep
// their contents between openings.
T.Dialog {
    id: root

    property alias date: dateField.date
    property bool filterActive: false
    property alias radius: radiusField.text
    property alias zip: zipField.zip

    focus: true
    modal: true
    objectName: "SearchNearbyTruckDialog"
    parent: T.Overlay.overlay
    standardButtons: T.Dialog.Ok
    title: qsTr("Nearby Trucks")
    width: 350

    onAccepted: {
        const validDate = date instanceof Date && !isNaN(date.getTime());
        filterActive = (radiusField.enabled && radiusField.text !== "") || validDate;
    }
    onOpened: zipField.forceActiveFocus()

    GridLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        columnSpacing: 10
        columns: 2
        rowSpacing: 5

        Label {
            text: qsTr("City / State")
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 5

            TextField {
                id: cityField
                Layout.fillWidth: true
                activeFocusOnTab: false
                maximumLength: 255
                objectName: "cityField"
                readOnly: true
            }
            TextField {
                id: stateField
                Layout.preferredWidth: 50
                activeFocusOnTab: false
                objectName: "stateField"
                readOnly: true

                validator: RegularExpressionValidator {
                    regularExpression: /[A-Za-z]{2}/
                }
            }
        }
        Label {
            text: qsTr("Zip")
        }
        ZipTextField {
            id: zipField
            Layout.fillWidth: true
            objectName: "zipField"

            onAccepted: {
                if (radiusField.text === "" && radiusField.enabled)
                    radiusField.forceActiveFocus();
                else
                    root.accept();
            }
            onCityChanged: cityField.text = city
            onStateChanged: stateField.text = state
        }
        Label {
            text: qsTr("Date")
        }
        DateField {
            id: dateField
            Layout.fillWidth: true
            objectName: "dateField"

            onAccepted: root.accept()
        }
        Label {
            text: qsTr("Radius")
        }
        TextField {
            id: radiusField
            Layout.fillWidth: true
            enabled: root.zip !== ""
            objectName: "radiusField"
            rightPadding: height

            validator: IntValidator {
                bottom: 0
                top: 9999
            }

            onAccepted: root.accept()

            MouseArea {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                cursorShape: Qt.PointingHandCursor
                height: parent.height
                objectName: "radiusClearButton"
                visible: radiusField.text !== ""
                width: height

                onClicked: {
                    radiusField.forceActiveFocus();
                    radiusField.clear();
                }

                Image {
                    anchors.centerIn: parent
                    scale: 0.55
                    source: "qrc:/images/close.png"
                }
            }
        }
    }
}
