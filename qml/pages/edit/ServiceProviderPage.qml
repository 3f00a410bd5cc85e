import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.enums
import ferrow.utils
import ferrow.validators
import qml

// One account of the company at an outside service: maps and routing,
// Twilio, FourKites, Macropoint or Driveroo. The kind, chosen only while
// the account is new, decides which fields show, what the login and the
// password are called and which fields are asked for.
EditPage {
    id: page

    readonly property alias cMapsProvider: cMapsProvider
    readonly property alias cbRoutingType: cbRoutingType
    readonly property alias d: d
    readonly property alias eAccountSid: eAccountSid
    readonly property alias grid: grid
    readonly property alias loginField: loginField
    readonly property alias passwordField: passwordField
    readonly property alias typeField: typeField

    analyticsName: "Service Provider"
    implicitHeight: grid.implicitHeight

    QtObject {
        id: d

        // Without a key of the company's own the map account's key is asked for.
        readonly property bool hasMapKey: {
            const key = Config.getValue(Config.MapKey);
            return key !== undefined && key !== null && String(key) !== "";
        }
        readonly property bool isDriveroo: page.editModel.type === ServiceProvider.Driveroo
        readonly property bool isFourkites: page.editModel.type === ServiceProvider.Fourkites
        readonly property bool isGoogle: isMaps && page.editModel.mapsProvider === "google"
        readonly property bool isMacropoint: page.editModel.type === ServiceProvider.Macropoint
        readonly property bool isMaps: page.editModel.type === ServiceProvider.Maps
        readonly property bool isTrimble: isMaps && page.editModel.mapsProvider === "trimble"
        readonly property bool isTwilio: page.editModel.type === ServiceProvider.Twilio
        readonly property var uuidPattern: /^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/

        // A Twilio login that is no account SID ("AC...") is an API key: the
        // account SID is then asked for too.
        function updateAccountSidMandatory(login) {
            if (!isTwilio)
                return;
            eAccountSid.mandatory = !String(login === undefined || login === null ? "" : login).startsWith("AC");
        }
    }
    GridLayout {
        id: grid
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        columnSpacing: 10
        columns: 2
        width: 380

        Item {
            Layout.preferredHeight: 1
        }
        CheckBox {
            bindingProperty: "active"
            bindingTarget: page.editModel
            objectName: "activeField"
            text: qsTr("Active")
        }
        Label {
            Layout.minimumWidth: 70
            text: qsTr("Type*")
        }
        ComboBox {
            id: typeField
            Layout.fillWidth: true
            bindingProperty: "type"
            bindingTarget: page.editModel
            enabled: page.editModel.isNew
            mandatory: true
            model: page.editModel.typesModel
            objectName: "typeField"

            onCurrentIndexChanged: d.updateAccountSidMandatory(page.editModel.login)
        }
        Label {
            text: page.editModel.loginDisplayName + (loginField.mandatory ? "*" : "")
            visible: loginField.visible
        }
        TextField {
            id: loginField
            Layout.fillWidth: true
            bindingProperty: "login"
            bindingTarget: page.editModel
            mandatory: d.isTwilio || d.isMacropoint
            maximumLength: 50
            noUpper: true
            objectName: "loginField"
            visible: mandatory

            onTextEdited: d.updateAccountSidMandatory(text)
        }
        Label {
            text: page.editModel.passwordDisplayName + (passwordField.mandatory ? "*" : "")
            visible: passwordField.visible
        }
        PasswordField {
            id: passwordField
            Layout.fillWidth: true
            bindingProperty: "password"
            bindingTarget: page.editModel
            mandatory: !(d.isMaps && d.hasMapKey)
            maximumLength: 100
            objectName: "passwordField"
            visible: d.isMaps || d.isTwilio || d.isFourkites || d.isMacropoint
        }
        Label {
            text: qsTr("Account SID") + (eAccountSid.mandatory ? "*" : "")
            toolTipText: qsTr("Set it if using key/secret for authentication")
            visible: eAccountSid.visible
        }
        TextField {
            id: eAccountSid
            Layout.fillWidth: true
            bindingProperty: "accountSid"
            bindingTarget: page.editModel
            noUpper: true
            objectName: "accountSidField"
            visible: d.isTwilio
        }
        Label {
            text: qsTr("Phone")
            visible: phoneField.visible
        }
        PhoneNumberField {
            id: phoneField
            Layout.fillWidth: true
            bindingProperty: "phone"
            bindingTarget: page.editModel
            objectName: "phoneField"
            visible: d.isTwilio
        }
        Label {
            text: qsTr("Inspections Feed UUID")
            visible: inspectionsFeedField.visible
        }
        TextField {
            id: inspectionsFeedField
            Layout.fillWidth: true
            bindingProperty: "inspectionsFeedUuid"
            bindingTarget: page.editModel
            noUpper: true
            objectName: "inspectionsFeedField"
            visible: d.isDriveroo

            validator: RegularExpressionValidator {
                regularExpression: d.uuidPattern
            }
        }
        Label {
            text: qsTr("Work Order Feed UUID")
            visible: workOrderFeedField.visible
        }
        TextField {
            id: workOrderFeedField
            Layout.fillWidth: true
            bindingProperty: "workOrderFeedUuid"
            bindingTarget: page.editModel
            noUpper: true
            objectName: "workOrderFeedField"
            visible: d.isDriveroo

            validator: RegularExpressionValidator {
                regularExpression: d.uuidPattern
            }
        }
        Label {
            text: qsTr("Partner MPID")
            visible: partnerField.visible
        }
        TextField {
            id: partnerField
            Layout.fillWidth: true
            bindingProperty: "partnerMacropointId"
            bindingTarget: page.editModel
            maximumLength: 50
            noUpper: true
            objectName: "partnerField"
            visible: d.isMacropoint
        }
        Label {
            Layout.maximumWidth: 70
            text: qsTr("Routing provider")
            visible: cMapsProvider.visible
            wrapMode: Text.WordWrap
        }
        ComboBox {
            id: cMapsProvider
            Layout.fillWidth: true
            bindingProperty: "mapsProvider"
            bindingTarget: page.editModel
            enabled: false
            model: page.editModel.mapsProviderModel
            objectName: "mapsProviderField"
            visible: d.isMaps
        }
        Label {
            Layout.maximumWidth: 70
            text: qsTr("Routing Type")
            visible: cbRoutingType.visible
            wrapMode: Text.WordWrap
        }
        ComboBox {
            id: cbRoutingType
            Layout.fillWidth: true
            bindingProperty: "mapsRoutingType"
            bindingTarget: page.editModel
            model: page.editModel.mapsRoutingTypeModel
            objectName: "routingTypeField"
            visible: d.isTrimble
        }
        Item {
            Layout.preferredHeight: 1
            visible: d.isMaps
        }
        CheckBox {
            bindingProperty: "mapsAvoidHighways"
            bindingTarget: page.editModel
            objectName: "avoidHighwaysField"
            text: qsTr("Avoid Highways")
            visible: d.isGoogle
        }
        CheckBox {
            bindingProperty: "mapsHighwayOnly"
            bindingTarget: page.editModel
            objectName: "highwayOnlyField"
            text: qsTr("Highway Only")
            toolTipText: qsTr("Restricts the route to only highway roads")
            visible: d.isTrimble
        }
        Item {
            Layout.preferredHeight: 1
            visible: d.isMaps
        }
        CheckBox {
            bindingProperty: "mapsAvoidTolls"
            bindingTarget: page.editModel
            objectName: "avoidTollsField"
            text: qsTr("Avoid Tolls")
            visible: d.isMaps
        }
        Item {
            Layout.preferredHeight: 1
            visible: d.isMaps
        }
        CheckBox {
            bindingProperty: "mapsCloseBorders"
            bindingTarget: page.editModel
            objectName: "closeBordersField"
            text: qsTr("Close Borders")
            toolTipText: qsTr("Truck won't cross the US borders")
            visible: d.isTrimble
        }
    }
}
