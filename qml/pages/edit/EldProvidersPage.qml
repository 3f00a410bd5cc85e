import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.enums
import ferrow.validators

// One account of a company at an ELD provider: the provider, the key the
// service reaches it with, how the provider's documents, drivers and trucks
// are matched to ours, and whether drivers and trucks are imported on their
// own. A Motive account connects by signing in to Motive inside the page
// (once saved) and then needs no key; an ELD account also keeps the
// address and login of the provider's portal, which the ELD menu opens.
EditPage {
    id: page

    readonly property alias apiKeyField: eApiKey
    readonly property alias apiKeyLabel: lApiKey
    readonly property alias companyField: eCompany
    readonly property alias connectButton: bConnect
    readonly property alias hostField: eHost
    readonly property bool isELD: editModel.provider === EldProvider.ELD
    readonly property bool isMotive: editModel.provider === EldProvider.Motive
    readonly property alias loginField: eLogin
    readonly property alias matchDocumentByBox: cMatchDocumentBy
    readonly property alias matchDriverByBox: cMatchDriverBy
    readonly property alias matchTruckByBox: cMatchTruckBy
    readonly property alias nameField: eName
    readonly property alias passwordField: ePassword
    readonly property alias providerBox: cProvider
    readonly property alias signInPopup: motivePopup

    analyticsName: qsTr("ELD Provider")
    implicitHeight: form.implicitHeight
    processing: editModel.processing

    Connections {
        function onMotiveUrlAuthorized(success, url) {
            if (success)
                motivePopup.url = url;
            else
                motivePopup.close();
        }

        ignoreUnknownSignals: true
        target: page.editModel
    }
    EmailValidator {
        id: loginValidator
    }
    GridLayout {
        id: form
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        columnSpacing: 10
        columns: 2
        width: 380

        Item {
            implicitWidth: 1
        }
        CheckBox {
            bindingProperty: "active"
            bindingTarget: page.editModel
            objectName: "activeBox"
            text: qsTr("Active")
        }
        Label {
            Layout.minimumWidth: 120
            text: qsTr("Name*")
        }
        TextField {
            id: eName
            Layout.fillWidth: true
            bindingProperty: "name"
            bindingTarget: page.editModel
            mandatory: true
            maximumLength: 50
            objectName: "nameField"
        }
        Label {
            text: qsTr("Company*")
        }
        SearchTextField {
            id: eCompany
            Layout.fillWidth: true
            bindingProperty: "companyId"
            bindingTarget: page.editModel
            field: "name"
            mandatory: true
            objectName: "companyField"
            table: "companies"
        }
        Label {
            text: qsTr("Provider*")
        }
        ComboBox {
            id: cProvider
            Layout.fillWidth: true
            bindingProperty: "provider"
            bindingTarget: page.editModel
            mandatory: true
            model: page.editModel.providerModel
            objectName: "providerBox"
        }
        Label {
            id: lApiKey
            text: page.isMotive ? qsTr("API Key") : qsTr("API Key") + "*"
        }
        PasswordField {
            id: eApiKey
            Layout.fillWidth: true
            bindingProperty: "apiKey"
            bindingTarget: page.editModel
            enabled: !page.editModel.loggedIn
            mandatory: !page.isMotive
            maximumLength: 200
            objectName: "apiKeyField"
        }
        Label {
            text: qsTr("Match Documents By")
            visible: cMatchDocumentBy.visible
        }
        ComboBox {
            id: cMatchDocumentBy
            Layout.fillWidth: true
            bindingProperty: "matchDocumentBy"
            bindingTarget: page.editModel
            mandatory: visible
            model: page.editModel.matchDocumentByModel
            objectName: "matchDocumentByBox"
            visible: page.isMotive
        }
        Label {
            text: qsTr("Host")
            visible: eHost.visible
        }
        TextField {
            id: eHost
            Layout.fillWidth: true
            bindingProperty: "host"
            bindingTarget: page.editModel
            maximumLength: 200
            noUpper: true
            objectName: "hostField"
            placeholderText: page.editModel.gpsTabHost
            visible: page.isELD
        }
        Label {
            text: qsTr("Login")
            visible: eLogin.visible
        }
        TextField {
            id: eLogin
            Layout.fillWidth: true
            bindingProperty: "loginName"
            bindingTarget: page.editModel
            maximumLength: 50
            noUpper: true
            objectName: "loginField"
            validator: loginValidator
            visible: page.isELD
        }
        Label {
            text: qsTr("Password")
            visible: ePassword.visible
        }
        PasswordField {
            id: ePassword
            Layout.fillWidth: true
            bindingProperty: "password"
            bindingTarget: page.editModel
            maximumLength: 50
            objectName: "passwordField"
            visible: page.isELD
        }
        Label {
            text: qsTr("Match Driver By")
        }
        ComboBox {
            id: cMatchDriverBy
            Layout.fillWidth: true
            bindingProperty: "matchDriverBy"
            bindingTarget: page.editModel
            mandatory: true
            model: page.editModel.matchDriverByModel
            objectName: "matchDriverByBox"
        }
        Label {
            text: qsTr("Match Truck By")
        }
        ComboBox {
            id: cMatchTruckBy
            Layout.fillWidth: true
            bindingProperty: "matchTruckBy"
            bindingTarget: page.editModel
            mandatory: true
            model: page.editModel.matchTruckByModel
            objectName: "matchTruckByBox"
        }
        Item {
            implicitWidth: 1
            visible: !bConnect.visible
        }
        ButtonWithToolTip {
            id: bConnect
            Layout.preferredWidth: 90
            buttonEnabled: !page.editModel.isNew && page.editModel.connectButtonEnabled
            buttonWidth: 90
            color: page.editModel.loggedIn ? ButtonColors.Red : ButtonColors.Green
            objectName: "connectButton"
            text: page.editModel.loggedIn ? "Disconnect" : "Connect"
            toolTipText: page.editModel.isNew ? qsTr("Please save provider before connect") : ""
            visible: page.isMotive

            onButtonClicked: {
                page.editModel.connectButtonEnabled = false;
                if (page.editModel.loggedIn) {
                    page.editModel.logout();
                } else {
                    motivePopup.open();
                    page.editModel.processing = true;
                }
            }
        }
        CheckBox {
            bindingProperty: "importDrivers"
            bindingTarget: page.editModel
            objectName: "importDriversBox"
            text: qsTr("Automatically import Drivers")
        }
        Item {
            implicitWidth: 1
        }
        CheckBox {
            bindingProperty: "importTrucks"
            bindingTarget: page.editModel
            objectName: "importTrucksBox"
            text: qsTr("Automatically import Trucks")
        }
    }
    WebViewMotivePopup {
        id: motivePopup
        model: page.editModel
        objectName: "motivePopup"
    }
}
