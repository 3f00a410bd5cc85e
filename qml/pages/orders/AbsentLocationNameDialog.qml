import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components

// Asks for what a place picked from the map lacks before it becomes a
// location: above all its name. OK is offered only while every part is
// there and well formed; a found ZIP code fills city, state and country.
T.Dialog {
    id: root

    property alias address: addressField.text
    property alias city: cityField.text
    property alias country: countryField.text
    readonly property bool inputComplete: countryField.acceptableInput && nameField.text !== "" && cityField.text !== "" && zipField.acceptableInput && addressField.text !== "" && stateField.acceptableInput
    property alias name: nameField.text
    property alias state: stateField.text
    property alias zip: zipField.text

    anchors.centerIn: parent
    modal: true
    parent: T.Overlay.overlay
    standardButtons: inputComplete ? T.Dialog.Ok | T.Dialog.Cancel : T.Dialog.Cancel
    title: qsTr("Missing location name")
    width: 400

    GridLayout {
        anchors.fill: parent
        columns: 2

        Label {
            Layout.columnSpan: 2
            Layout.fillWidth: true
            text: qsTr("Seems like we’re missing the name of the chosen location. Please provide a unique name below to identify the location more easily in the future.")
            wrapMode: Text.WordWrap
        }
        Item {
            Layout.columnSpan: 2
            Layout.preferredHeight: 10
        }
        Label {
            text: qsTr("Name*")
            toolTipText: qsTr("Location Name")
        }
        TextField {
            id: nameField
            Layout.fillWidth: true
            mandatory: true
            maximumLength: 100
            objectName: "nameField"
            trim: true
        }
        Label {
            text: qsTr("Address*")
            toolTipText: qsTr("Location Address")
        }
        TextField {
            id: addressField
            Layout.fillWidth: true
            mandatory: true
            maximumLength: 100
            objectName: "addressField"
            trim: true
        }
        Label {
            text: qsTr("City* / State*")
            toolTipText: qsTr("Location City/State")
        }
        RowLayout {
            Layout.fillWidth: true

            TextField {
                id: cityField
                Layout.fillWidth: true
                mandatory: true
                maximumLength: 50
                objectName: "cityField"
                trim: true
            }
            TextField {
                id: stateField
                Layout.preferredWidth: 50
                mandatory: true
                noUpper: false
                objectName: "stateField"

                validator: RegularExpressionValidator {
                    regularExpression: /[A-Za-z]{2}/
                }
            }
        }
        Label {
            text: qsTr("Zip*")
            toolTipText: qsTr("Location ZIP")
        }
        ZipTextField {
            id: zipField
            Layout.fillWidth: true
            mandatory: true
            objectName: "zipField"

            onValuesChanged: {
                if (city !== cityField.text || state !== stateField.text || country !== countryField.text) {
                    cityField.text = city;
                    stateField.text = state;
                    countryField.text = countryName;
                }
            }
        }
        Label {
            text: qsTr("Country*")
            toolTipText: qsTr("Location Country")
        }
        CountryTextField {
            id: countryField
            Layout.fillWidth: true
            mandatory: true
            objectName: "countryField"
        }
    }
}
