import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.enums
import ferrow.validators
import qml

// One account of the company at a load board: its name, which board it is,
// the credentials or identifiers that board needs, the customer its loads
// are billed to and the invoicing company. An Uber Freight account signs in
// with client credentials or, with OAuth 2.0, by signing in to Uber Freight
// inside the page; while it is connected its board and login type stay.
EditPage {
    id: page

    readonly property alias billToField: billToField
    readonly property alias carrierCodeField: carrierCodeField
    readonly property alias clientIdField: clientIdField
    readonly property alias clientIdLabel: clientIdLabel
    readonly property alias clientSecretField: clientSecretField
    readonly property alias clientSecretLabel: clientSecretLabel
    readonly property alias companyField: companyField
    readonly property alias connectButton: connectButton
    property var host: null
    readonly property alias integrationIdField: integrationIdField
    readonly property bool isCHRobinson: editModel.provider === LoadBoardProvider.CHRobinson
    readonly property bool isDAT: editModel.provider === LoadBoardProvider.DAT
    readonly property bool isOAuth: editModel.uberFreightLoginType === LoadBoardProvider.OAuth
    readonly property bool isTruckStop: editModel.provider === LoadBoardProvider.TruckStop
    readonly property bool isUberFreight: editModel.provider === LoadBoardProvider.UberFreight
    readonly property bool locked: isUberFreight && isOAuth && editModel.loggedIn
    readonly property alias loginTypeBox: loginTypeBox
    readonly property alias loginTypeLabel: loginTypeLabel
    readonly property bool modified: host !== null && host.modified === true
    readonly property alias nameField: nameField
    readonly property alias providerBox: providerBox
    readonly property alias providerLabel: providerLabel
    readonly property alias signInPopup: signInPopup
    // The client credentials show, and are required, unless the board signs
    // in another way.
    readonly property bool showsCredentials: !isCHRobinson && !isTruckStop && !(isUberFreight && isOAuth)

    analyticsName: "Load Board Provider"
    implicitHeight: form.implicitHeight
    processing: editModel.processing

    Component.onCompleted: {
        const read = (object, name) => object[name];
        let item = parent;
        while (item && read(item, "viewLoader") === undefined)
            item = item.parent;
        host = item || null;
    }

    Connections {
        function onUberFreightUrlAuthorized(success, url) {
            if (success)
                signInPopup.show(url);
            else
                signInPopup.close();
        }

        target: page.editModel
    }
    EmailValidator {
        id: datUserValidator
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
            Layout.minimumWidth: 150
            text: qsTr("Name*")
        }
        TextField {
            id: nameField
            Layout.fillWidth: true
            bindingProperty: "name"
            bindingTarget: page.editModel
            mandatory: true
            maximumLength: 100
            objectName: "nameField"
        }
        Label {
            id: providerLabel
            text: qsTr("Provider*")
            toolTipText: page.locked ? qsTr("Please disconnect the account first") : ""
        }
        ComboBox {
            id: providerBox
            Layout.fillWidth: true
            bindingProperty: "provider"
            bindingTarget: page.editModel
            enabled: !page.locked
            mandatory: true
            model: page.editModel.providerModel
            objectName: "providerBox"
        }
        Label {
            id: loginTypeLabel
            text: qsTr("Login By*")
            toolTipText: page.locked ? qsTr("Please disconnect the account first") : ""
            visible: page.isUberFreight
        }
        ComboBox {
            id: loginTypeBox
            Layout.fillWidth: true
            bindingProperty: "uberFreightLoginType"
            bindingTarget: page.editModel
            enabled: !page.locked
            mandatory: visible
            model: page.editModel.uberFreightLoginTypeModel
            objectName: "loginTypeBox"
            visible: page.isUberFreight
        }
        Label {
            id: clientIdLabel
            text: page.isDAT ? qsTr("Service Account Username*") : qsTr("Client ID*")
            visible: page.showsCredentials
        }
        TextField {
            id: clientIdField
            Layout.fillWidth: true
            bindingProperty: "clientId"
            bindingTarget: page.editModel
            mandatory: visible
            maximumLength: 100
            noUpper: true
            objectName: "clientIdField"
            validator: page.isDAT ? datUserValidator : null
            visible: page.showsCredentials
        }
        Label {
            id: clientSecretLabel
            text: page.isDAT ? qsTr("Service Account Password*") : qsTr("Client Secret*")
            visible: page.showsCredentials
        }
        PasswordField {
            id: clientSecretField
            Layout.fillWidth: true
            bindingProperty: "clientSecret"
            bindingTarget: page.editModel
            mandatory: visible
            maximumLength: 300
            objectName: "clientSecretField"
            visible: page.showsCredentials
        }
        Label {
            text: qsTr("Bill-to Customer*")
            visible: billToField.visible
        }
        SearchTextField {
            id: billToField
            Layout.fillWidth: true
            bindingProperty: "billToCustomerId"
            bindingTarget: page.editModel
            field: "name"
            mandatory: visible
            objectName: "billToField"
            table: "customers"
            visible: !page.isDAT && !page.isTruckStop
        }
        Label {
            text: qsTr("Integration ID*")
            visible: page.isTruckStop
        }
        TextField {
            id: integrationIdField
            Layout.fillWidth: true
            bindingProperty: "integrationId"
            bindingTarget: page.editModel
            mandatory: visible
            maximumLength: 100
            noUpper: true
            objectName: "integrationIdField"
            visible: page.isTruckStop
        }
        Label {
            text: qsTr("Invoicing Company *")
        }
        SearchTextField {
            id: companyField
            Layout.fillWidth: true
            bindingProperty: "companyId"
            bindingTarget: page.editModel
            field: "Name"
            mandatory: true
            objectName: "companyField"
            table: "companies"
        }
        Label {
            text: qsTr("Carrier Code*")
            visible: page.isCHRobinson
        }
        TextField {
            id: carrierCodeField
            Layout.fillWidth: true
            bindingProperty: "carrierCode"
            bindingTarget: page.editModel
            mandatory: visible
            maximumLength: 100
            noUpper: true
            objectName: "carrierCodeField"
            visible: page.isCHRobinson
        }
        Item {
            implicitWidth: 1
            visible: connectButton.visible
        }
        ButtonWithToolTip {
            id: connectButton
            Layout.preferredWidth: 90
            buttonEnabled: !page.editModel.isNew && page.editModel.connectButtonEnabled && !page.modified
            buttonWidth: 90
            color: page.editModel.loggedIn ? ButtonColors.Red : ButtonColors.Green
            objectName: "connectButton"
            text: page.editModel.loggedIn ? qsTr("Disconnect") : qsTr("Connect")
            toolTipText: page.editModel.isNew ? qsTr("Please save provider before connect") : ""
            visible: page.isUberFreight && page.isOAuth

            onButtonClicked: {
                page.editModel.connectButtonEnabled = false;
                if (page.editModel.loggedIn) {
                    page.editModel.logout();
                } else {
                    signInPopup.open();
                    page.editModel.processing = true;
                }
            }
        }
    }
    ProviderSignInPopup {
        id: signInPopup
        callbackSegment: "/uberfreight/callback"
        editModel: page.editModel
        objectName: "signInPopup"

        onViewReady: page.editModel.authorizeUberFreightRedirect()
    }
}
