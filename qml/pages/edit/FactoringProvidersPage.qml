import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.dialogs
import ferrow.enums
import ferrow.validators
import qml
import ferrow.utils

// The factoring or billing provider of one invoicing company: who receives
// the company's invoices and order files, how the service reaches them
// (addresses, host and credentials, access key or token, client number) and
// how it submits (approved files only, merged files, submittal form, driver
// matching, test environment). An Apex Capital account is connected by
// signing in to Apex inside the page.
EditPage {
    id: page

    readonly property alias accessKeyField: accessKeyField
    readonly property alias apexCheckBoxes: optionsRow
    readonly property alias clientField: clientField
    readonly property alias clientLabel: clientLabel
    readonly property alias companyField: companyField
    readonly property alias connectButton: connectButton
    readonly property alias downloadButton: downloadButton
    readonly property alias emailField: emailField
    readonly property alias emailLabel: emailLabel
    readonly property alias emailValidator: emailValidator
    readonly property alias hostField: hostField
    // The editing frame, found once made; its `modified` keeps Connect off.
    property var host: null
    property bool isDataLoaded: false
    // The service's own staff sign in as user 0.
    readonly property bool isCorvaleUser: isServiceStaff()
    readonly property alias keyDialog: keyDialog
    readonly property alias matchByDriverBox: matchByDriverBox
    readonly property alias mergeFilesBox: mergeFilesBox
    readonly property bool modified: host !== null && host.modified === true
    readonly property alias passwordField: passwordField
    readonly property int provider: editModel.provider
    readonly property alias providerBox: providerBox
    readonly property alias sendApprovedBox: sendApprovedBox
    readonly property alias signInPopup: signInPopup
    readonly property alias subjectField: subjectField
    readonly property alias submittalFormBox: submittalFormBox
    readonly property alias submittalFormEmailField: submittalFormEmailField
    readonly property alias testEnvBox: testEnvBox
    readonly property alias userField: userField

    // Which rows the chosen provider shows.
    readonly property bool showsEmail: isOneOf(provider, [FactoringProvider.FactoringEmail, FactoringProvider.TBSFactoring, FactoringProvider.LovesFinancial])
    readonly property bool showsHost: isOneOf(provider, [FactoringProvider.Compass, FactoringProvider.EngageFinancial, FactoringProvider.WinFactor, FactoringProvider.Triumph, FactoringProvider.RTSFinancial, FactoringProvider.OTRCapital, FactoringProvider.WexCapital])
    readonly property bool showsUser: showsHost || provider === FactoringProvider.TAFS
    readonly property bool showsClient: isOneOf(provider, [FactoringProvider.RTSFinancial, FactoringProvider.OTRCapital, FactoringProvider.TBSFactoring, FactoringProvider.SaintJohn, FactoringProvider.LovesFinancial])
    readonly property bool showsAccessKey: provider === FactoringProvider.TAFS || provider === FactoringProvider.PorterFreight

    // qmllint disable
    // The lint tool knows no unsigned type, which the user id is.
    function isServiceStaff(): bool {
        const id = Rights.userId;
        return Number(id) === 0;
    }
    // qmllint enable
    function isOneOf(value: int, values: list<int>): bool {
        for (let i = 0; i < values.length; ++i) {
            if (values[i] === value)
                return true;
        }
        return false;
    }
    // A rule of more addresses judges the text at once: the field is emptied
    // and given its text back, so that it is validated anew.
    function recheck(field) {
        if (field.acceptableInput)
            return;
        const text = field.text;
        field.enabled = false;
        field.text = "";
        field.text = text;
        field.enabled = true;
    }

    analyticsName: "Factoring Provider"
    implicitHeight: form.implicitHeight
    processing: editModel.processing

    Component.onCompleted: {
        const read = (object, name) => object[name];
        let item = parent;
        while (item && read(item, "viewLoader") === undefined)
            item = item.parent;
        host = item || null;
        isDataLoaded = !editModel.loading;
    }

    Connections {
        function onApexUrlAuthorized(success, url) {
            if (success)
                signInPopup.show(url);
            else
                signInPopup.close();
        }
        function onLoadingChanged() {
            page.isDataLoaded = !page.editModel.loading;
        }

        target: page.editModel
    }
    GridLayout {
        id: form
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        columnSpacing: 10
        columns: 2
        width: 680

        Label {
            text: qsTr("Invoicing Company") + "*"
        }
        SearchTextField {
            id: companyField
            Layout.fillWidth: true
            bindingProperty: "companyId"
            bindingTarget: page.editModel
            field: "Name"
            mandatory: true
            objectName: "companyField"
            readOnly: !page.editModel.isNew
            table: "companies"
        }
        Label {
            text: qsTr("Provider") + "*"
        }
        ComboBox {
            id: providerBox
            Layout.fillWidth: true
            bindingProperty: "provider"
            bindingTarget: page.editModel
            mandatory: true
            model: page.editModel.providerModel
            objectName: "providerBox"

            onCurrentValueChanged: {
                if (!page.isDataLoaded)
                    return;
                // The model may not hold the choice yet: its default host is the new provider's.
                page.editModel.provider = providerBox.currentValue;
                page.editModel.host = page.editModel.defaultHost();
                if (providerBox.currentValue === FactoringProvider.LovesFinancial)
                    page.editModel.email = Config.getValue(Config.BillingProviderLovesDefaultEmailTo) || "";
            }
        }
        Label {
            id: emailLabel
            text: (page.provider === FactoringProvider.LovesFinancial ? qsTr("Send Orders To") : qsTr("Email")) + "*"
            visible: page.showsEmail
        }
        TextField {
            id: emailField
            Layout.fillWidth: true
            bindingProperty: "email"
            bindingTarget: page.editModel
            mandatory: visible
            maximumLength: 100
            noUpper: true
            objectName: "emailField"
            visible: page.showsEmail

            validator: EmailValidator {
                id: emailValidator
                count: page.provider === FactoringProvider.FactoringEmail || page.provider === FactoringProvider.LovesFinancial ? 5 : 1

                onCountChanged: {
                    if (count > 1)
                        page.recheck(emailField);
                }
            }
        }
        Label {
            text: qsTr("Send Submittal Form To*")
            visible: submittalFormEmailField.visible
        }
        TextField {
            id: submittalFormEmailField
            Layout.fillWidth: true
            bindingProperty: "submittalFormEmail"
            bindingTarget: page.editModel
            mandatory: visible
            maximumLength: 100
            noUpper: true
            objectName: "submittalFormEmailField"
            visible: page.provider === FactoringProvider.LovesFinancial

            validator: EmailValidator {
                count: 5

                Component.onCompleted: page.recheck(submittalFormEmailField)
            }
        }
        Label {
            text: qsTr("Subject")
            visible: subjectRow.visible
        }
        RowLayout {
            id: subjectRow
            Layout.fillWidth: true
            visible: page.provider === FactoringProvider.FactoringEmail

            TextField {
                id: subjectField
                Layout.fillWidth: true
                bindingProperty: "subject"
                bindingTarget: page.editModel
                maximumLength: 100
                noUpper: true
                objectName: "subjectField"
            }
            Button {
                icon.name: "refresh"
                objectName: "defaultSubjectButton"
                text: qsTr("Default")

                onClicked: page.editModel.setDefaultBillingProviderSubject()
            }
        }
        Label {
            text: (page.provider === FactoringProvider.TAFS ? qsTr("Access Key") : qsTr("Auth Token")) + "*"
            visible: page.showsAccessKey
        }
        PasswordField {
            id: accessKeyField
            Layout.fillWidth: true
            bindingProperty: "accessKey"
            bindingTarget: page.editModel
            mandatory: visible
            maximumLength: 100
            objectName: "accessKeyField"
            visible: page.showsAccessKey
        }
        Label {
            text: qsTr("Host") + "*"
            visible: page.showsHost
        }
        TextField {
            id: hostField
            Layout.fillWidth: true
            bindingProperty: "host"
            bindingTarget: page.editModel
            mandatory: visible
            maximumLength: 100
            noSpace: true
            noUpper: true
            objectName: "hostField"
            visible: page.showsHost
        }
        Label {
            text: qsTr("User") + "*"
            visible: page.showsUser
        }
        TextField {
            id: userField
            Layout.fillWidth: true
            bindingProperty: "user"
            bindingTarget: page.editModel
            mandatory: visible
            maximumLength: 50
            noUpper: true
            objectName: "userField"
            visible: page.showsUser
        }
        Label {
            text: qsTr("Password") + (passwordField.mandatory ? "*" : "")
            visible: page.showsUser
        }
        PasswordField {
            id: passwordField
            Layout.fillWidth: true
            bindingProperty: "password"
            bindingTarget: page.editModel
            mandatory: visible && page.provider !== FactoringProvider.Triumph
            maximumLength: 50
            objectName: "passwordField"
            visible: page.showsUser
        }
        Label {
            text: qsTr("Public Key")
            visible: downloadButton.visible
        }
        Button {
            id: downloadButton
            enabled: !page.editModel.isNew
            icon.name: "export"
            objectName: "downloadButton"
            text: qsTr("Download")
            visible: page.provider === FactoringProvider.Triumph

            onClicked: {
                keyDialog.fileName = "triumph-" + page.editModel.itemId + ".pub";
                keyDialog.open();
            }
        }
        Label {
            id: clientLabel
            text: qsTr("Client") + (page.provider === FactoringProvider.TBSFactoring ? " #" : page.provider === FactoringProvider.SaintJohn || page.provider === FactoringProvider.LovesFinancial ? " ID" : "") + "*"
            visible: page.showsClient
        }
        TextField {
            id: clientField
            Layout.fillWidth: true
            bindingProperty: "client"
            bindingTarget: page.editModel
            mandatory: visible
            maximumLength: page.provider === FactoringProvider.LovesFinancial ? 10 : 50
            noSpace: page.provider === FactoringProvider.LovesFinancial
            noUpper: true
            objectName: "clientField"
            visible: page.showsClient
        }
        RowLayout {
            id: optionsRow
            Layout.columnSpan: 2
            Layout.fillWidth: true
            spacing: 10

            ButtonWithToolTip {
                id: connectButton
                buttonEnabled: !page.editModel.isNew && page.editModel.connectButtonEnabled && !page.modified
                buttonWidth: 90
                color: page.editModel.loggedIn ? ButtonColors.Red : ButtonColors.Green
                objectName: "connectButton"
                text: page.editModel.loggedIn ? qsTr("Disconnect") : qsTr("Connect")
                toolTipText: page.editModel.isNew ? qsTr("Please save provider before connect") : ""
                visible: page.provider === FactoringProvider.Apex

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
            CheckBox {
                id: sendApprovedBox
                bindingProperty: "sendOnlyApprovedOrdersFiles"
                bindingTarget: page.editModel
                objectName: "sendApprovedBox"
                text: qsTr("Send only Approved Order Files")
                toolTipText: page.provider === FactoringProvider.PorterFreight ? qsTr("Only files approved on the Order") : qsTr("Only files approved on the Order - Files will be sent via email")
                visible: page.provider !== FactoringProvider.CustomerEmail
            }
            CheckBox {
                id: mergeFilesBox
                bindingProperty: "mergeFiles"
                bindingTarget: page.editModel
                objectName: "mergeFilesBox"
                text: qsTr("Merge Files")
                toolTipText: qsTr("All files sent via email will be merged to one PDF document")
                visible: page.provider === FactoringProvider.FactoringEmail
            }
            CheckBox {
                id: submittalFormBox
                bindingProperty: "sendSubmittalForm"
                bindingTarget: page.editModel
                objectName: "submittalFormBox"
                text: qsTr("Send Submittal Form")
                visible: page.provider === FactoringProvider.FactoringEmail
            }
            CheckBox {
                id: matchByDriverBox
                bindingProperty: "matchInvoicesByDriver"
                bindingTarget: page.editModel
                objectName: "matchByDriverBox"
                text: qsTr("Match Invoices by Driver")
                toolTipText: qsTr("If enabled, the system will try to match submitted invoices by specific driver names. If disabled, the system will match the invoices to the first driver it finds in your TAFS portal.")
                visible: page.provider === FactoringProvider.TAFS
            }
            CheckBox {
                id: testEnvBox
                bindingProperty: "testEnv"
                bindingTarget: page.editModel
                objectName: "testEnvBox"
                text: qsTr("Test environment")
                visible: page.isCorvaleUser && page.isOneOf(page.provider, [FactoringProvider.TAFS, FactoringProvider.SaintJohn, FactoringProvider.Apex])
            }
            Item {
                Layout.fillWidth: true
            }
        }
    }
    FileSaveDialog {
        id: keyDialog

        onAccepted: page.editModel.downloadPublicKey(String(fileUrl))
    }
    ProviderSignInPopup {
        id: signInPopup
        callbackSegment: "/apex/callback"
        editModel: page.editModel
        objectName: "signInPopup"

        onViewReady: page.editModel.authorizeApexRedirect()
    }
}
