import QtQuick
import QtQuick.Layouts
import ferrow.components

// The address rows of a partner's form: street (with a button that picks a
// stored location, where the page offers one), city and state, zip and
// country. A zip the user enters or picks brings its city, state and
// country; the zip of a record being loaded leaves the stored ones.
GridLayout {
    id: root

    readonly property alias addressField: addressField
    property string addressToolTip: ""
    readonly property alias cityField: cityField
    // "City* / State*" or the compact "City*/State*".
    property string cityStateSeparator: " / "
    property bool cityValidated: false
    readonly property var countryField: restrictedCountry ? countryPicker : countryText
    required property var editModel
    property int labelWidth: 110
    property bool mandatory: false
    property string placeToolTip: ""
    // Prefix of the bound properties: "" for address, city..., "billing"
    // for billingAddress, billingCity...
    property string prefix: ""
    // Country is "USA" or "CANADA" only; otherwise a free text of 45.
    property bool restrictedCountry: true
    readonly property alias searchButton: searchButton
    property bool searchVisible: false
    readonly property alias stateField: stateField
    property int stateWidth: 40
    readonly property alias zipField: zipField
    property int zipLength: 50

    signal searchClicked

    function key(name) {
        return prefix === "" ? name : prefix + name.charAt(0).toUpperCase() + name.slice(1);
    }

    columnSpacing: 10
    columns: 2

    Label {
        Layout.preferredWidth: root.labelWidth
        text: root.mandatory ? qsTr("Address*") : qsTr("Address")
        toolTipText: root.addressToolTip
    }
    RowLayout {
        Layout.fillWidth: true

        TextField {
            id: addressField
            Layout.fillWidth: true
            bindingProperty: root.key("address")
            bindingTarget: root.editModel
            mandatory: root.mandatory
            maximumLength: 100
            objectName: root.prefix + "addressField"
        }
        Button {
            id: searchButton
            Layout.maximumWidth: 40
            icon.name: "search"
            objectName: root.prefix + "addressSearchButton"
            visible: root.searchVisible

            onClicked: root.searchClicked()
        }
    }
    Label {
        Layout.preferredWidth: root.labelWidth
        text: root.mandatory ? qsTr("City*") + root.cityStateSeparator + qsTr("State*") : qsTr("City") + root.cityStateSeparator + qsTr("State")
        toolTipText: root.placeToolTip
    }
    RowLayout {
        Layout.fillWidth: true

        TextField {
            id: cityField
            Layout.fillWidth: true
            bindingProperty: root.key("city")
            bindingTarget: root.editModel
            mandatory: root.mandatory
            maximumLength: 50
            objectName: root.prefix + "cityField"
            validator: root.cityValidated ? cityValidator : null

            CityValidator {
                id: cityValidator
            }
        }
        TextField {
            id: stateField
            Layout.maximumWidth: root.stateWidth
            Layout.preferredWidth: root.stateWidth
            bindingProperty: root.key("state")
            bindingTarget: root.editModel
            mandatory: root.mandatory
            maximumLength: 2
            noUpper: false
            objectName: root.prefix + "stateField"

            validator: RegularExpressionValidator {
                regularExpression: /[A-Z]{2}/i
            }
        }
    }
    Label {
        Layout.preferredWidth: root.labelWidth
        text: root.mandatory ? qsTr("Zip*") : qsTr("Zip")
        toolTipText: root.placeToolTip
    }
    ZipTextField {
        id: zipField
        Layout.fillWidth: true
        bindingProperty: root.key("zip")
        bindingTarget: root.editModel
        loaded: !root.editModel.isNew
        mandatory: root.mandatory
        maximumLength: root.zipLength
        objectName: root.prefix + "zipField"

        onValuesChanged: {
            // A zip the list does not know brings no place to take.
            if (loaded || city === "")
                return;
            const model = root.editModel;
            model[root.key("city")] = city;
            model[root.key("state")] = state;
            model[root.key("country")] = root.restrictedCountry ? countryName : country;
        }
        onZipChanged: loaded = root.editModel.loading
    }
    Label {
        Layout.preferredWidth: root.labelWidth
        text: root.mandatory ? qsTr("Country*") : qsTr("Country")
    }
    CountryTextField {
        id: countryPicker
        Layout.fillWidth: true
        bindingProperty: root.key("country")
        bindingTarget: root.editModel
        mandatory: root.mandatory
        objectName: root.prefix + "countryField"
        visible: root.restrictedCountry
    }
    TextField {
        id: countryText
        Layout.fillWidth: true
        bindingProperty: root.restrictedCountry ? "" : root.key("country")
        bindingTarget: root.restrictedCountry ? null : root.editModel
        mandatory: root.mandatory
        maximumLength: 45
        objectName: root.prefix + "countryTextField"
        visible: !root.restrictedCountry
    }
}
