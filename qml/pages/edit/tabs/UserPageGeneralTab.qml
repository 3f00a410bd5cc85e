import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.enums
import ferrow.models
import ferrow.utils
import ferrow.validators

// A staff user's own fields: the person and their address, the sign-in data
// and rights of a system user (edited in a tree in the rights dialog), the
// employment and pay, and the comments.
GridLayout {
    id: root

    // The address counts as given once any of its place fields holds text.
    readonly property bool addressRequired: eCountry.text !== "" || eCity.text !== "" || eZip.text !== "" || eState.text !== ""
    readonly property alias cityField: eCity
    readonly property alias commentsField: eComments
    readonly property alias countryField: eCountry
    readonly property alias emailField: eEmail
    readonly property alias emailMark: emailMark
    readonly property alias loadBox: cLoad
    readonly property alias loadMoneyField: eLoadMoney
    readonly property alias loadPercentField: eLoadPercent
    required property var model
    readonly property alias payToField: ePayTo
    readonly property alias rightsButton: rightsButton
    readonly property alias rightsDialog: rightsDialog
    readonly property alias rightsField: eRights
    readonly property alias rightsView: rightsView
    readonly property alias stateField: eState
    readonly property alias systemGroup: systemGroup
    readonly property alias systemUserBox: systemUserBox
    readonly property alias taxFormBox: cTaxForm
    readonly property alias typeBox: cType
    readonly property bool verified: model.userPasswordCreated && model.email === model.initialEmail
    readonly property alias zipField: eZip

    columnSpacing: 23
    columns: 2
    rowSpacing: 10

    RowLayout {
        Layout.column: 0
        Layout.fillWidth: true
        Layout.leftMargin: generalGroup.leftPadding
        Layout.preferredWidth: 330
        Layout.row: 0
        spacing: 10

        Label {
            Layout.preferredWidth: 50
            text: qsTr("ID")
        }
        TextField {
            Layout.fillWidth: true
            objectName: "idField"
            readOnly: true
            text: root.model.itemId
        }
        CheckBox {
            bindingProperty: "active"
            bindingTarget: root.model
            objectName: "activeBox"
            text: qsTr("Active")
            toolTipText: qsTr("Activate/Deactivate User")
        }
    }
    T.GroupBox {
        id: generalGroup
        Layout.alignment: Qt.AlignTop
        Layout.column: 0
        Layout.fillWidth: true
        Layout.preferredWidth: 330
        Layout.row: 1
        Layout.rowSpan: 2
        title: qsTr("General")

        GridLayout {
            anchors.fill: parent
            columnSpacing: 10
            columns: 2

            Label {
                text: qsTr("Full Name*")
            }
            TextField {
                Layout.fillWidth: true
                bindingProperty: "name"
                bindingTarget: root.model
                mandatory: true
                maximumLength: 100
                objectName: "nameField"
            }
            Label {
                text: qsTr("Title")
            }
            TextField {
                Layout.fillWidth: true
                bindingProperty: "title"
                bindingTarget: root.model
                objectName: "titleField"
            }
            Label {
                text: qsTr("Invoicing Company")
            }
            SearchTextField {
                Layout.fillWidth: true
                bindingProperty: "invoicingCompanyId"
                bindingTarget: root.model
                field: "name"
                objectName: "invoicingCompanyField"
                table: "companies"
            }
            Label {
                text: qsTr("Address")
            }
            TextField {
                Layout.fillWidth: true
                bindingProperty: "address"
                bindingTarget: root.model
                maximumLength: 100
                objectName: "addressField"
            }
            Label {
                objectName: "cityStateLabel"
                text: qsTr("City / State") + (root.addressRequired ? "*" : "")
            }
            RowLayout {
                Layout.fillWidth: true

                TextField {
                    id: eCity
                    Layout.fillWidth: true
                    bindingProperty: "city"
                    bindingTarget: root.model
                    mandatory: root.addressRequired
                    maximumLength: 50
                    objectName: "cityField"
                }
                TextField {
                    id: eState
                    Layout.preferredWidth: 50
                    bindingProperty: "state"
                    bindingTarget: root.model
                    mandatory: root.addressRequired
                    maximumLength: 2
                    objectName: "stateField"

                    validator: RegularExpressionValidator {
                        regularExpression: /[A-Za-z]{2}/
                    }

                    onTextChanged: {
                        if (text !== text.toUpperCase())
                            text = text.toUpperCase();
                    }
                }
            }
            Label {
                objectName: "zipLabel"
                text: qsTr("Zip") + (root.addressRequired ? "*" : "")
            }
            ZipTextField {
                id: eZip
                Layout.fillWidth: true
                bindingProperty: "zip"
                bindingTarget: root.model
                // A stored user keeps the place saved with them until the
                // user picks another code.
                loaded: !root.model.isNew
                mandatory: root.addressRequired
                objectName: "zipField"

                onValuesChanged: {
                    if (loaded)
                        return;
                    eCity.text = city;
                    eState.text = state;
                    eCountry.text = countryName;
                }
                onZipChanged: loaded = root.model.loading
            }
            Label {
                objectName: "countryLabel"
                text: qsTr("Country") + (root.addressRequired ? "*" : "")
            }
            CountryTextField {
                id: eCountry
                Layout.fillWidth: true
                bindingProperty: "country"
                bindingTarget: root.model
                mandatory: root.addressRequired
                objectName: "countryField"
            }
            Label {
                text: qsTr("Phone / Ext.")
                toolTipText: qsTr("User's Phone Number")
            }
            RowLayout {
                Layout.fillWidth: true

                PhoneNumberField {
                    Layout.fillWidth: true
                    bindingProperty: "phoneNumber"
                    bindingTarget: root.model
                    objectName: "phoneField"
                }
                TextField {
                    Layout.maximumWidth: 50
                    bindingProperty: "extention"
                    bindingTarget: root.model
                    maximumLength: 4
                    objectName: "extensionField"
                }
            }
            Label {
                text: qsTr("Cell")
                toolTipText: qsTr("User's Cell Phone")
            }
            PhoneNumberField {
                Layout.fillWidth: true
                bindingProperty: "cellPhoneNumber"
                bindingTarget: root.model
                objectName: "cellField"
            }
            Label {
                text: qsTr("Personal Email")
            }
            TextField {
                Layout.fillWidth: true
                bindingProperty: "personalEmail"
                bindingTarget: root.model
                maximumLength: 100
                noUpper: true
                objectName: "personalEmailField"

                validator: EmailValidator {
                }
            }
            Label {
                text: qsTr("Gender")
            }
            ComboBox {
                Layout.fillWidth: true
                bindingProperty: "gender"
                bindingTarget: root.model
                model: root.model.genderModel
                objectName: "genderBox"
            }
            Label {
                text: qsTr("Birth Date")
            }
            DateField {
                Layout.fillWidth: true
                bindingProperty: "birthDate"
                bindingTarget: root.model
                objectName: "birthDateField"
            }
        }
    }
    T.GroupBox {
        id: systemGroup
        Layout.alignment: Qt.AlignTop
        Layout.column: 1
        Layout.fillWidth: true
        Layout.preferredWidth: 330
        Layout.row: 1

        // The title box is reached by id from the tab's aliases.
        // qmllint disable deferred-property-id
        label: CheckBox {
            id: systemUserBox
            bindingProperty: "systemUser"
            bindingTarget: root.model
            enabled: Rights.hasRight(Rights.SystemUserEdit)
            height: 35
            objectName: "systemUserBox"
            text: qsTr("System User")
            x: systemGroup.leftPadding
        }
        // qmllint enable deferred-property-id

        GridLayout {
            anchors.fill: parent
            columnSpacing: 10
            columns: 2
            enabled: root.model.isSystemGroupEnabled

            Label {
                text: qsTr("Login Email") + (eEmail.mandatory ? "*" : "")
                toolTipText: qsTr("User's email")
            }
            TextField {
                id: eEmail
                Layout.fillWidth: true
                bindingProperty: "email"
                bindingTarget: root.model
                mandatory: root.model.isSystemGroupEnabled
                maximumLength: 100
                noUpper: true
                objectName: "loginEmailField"
                rightPadding: emailMark.width

                validator: EmailValidator {
                }

                Image {
                    id: emailMark
                    anchors.right: parent.right
                    fillMode: Image.PreserveAspectFit
                    height: parent.height
                    objectName: "emailMark"
                    source: root.verified ? "qrc:/images/verified.png" : "qrc:/images/unverified.png"
                    width: height

                    HoverHandler {
                        id: markHover
                    }
                    ToolTip {
                        text: root.verified ? qsTr("User email is verified") : qsTr("User email is not verified. The user will get a prompt to create new password on login")
                        visible: markHover.hovered
                    }
                }
            }
            Label {
                text: qsTr("Type")
            }
            ComboBox {
                id: cType
                Layout.fillWidth: true
                bindingProperty: "accountType"
                bindingTarget: root.model
                model: root.model.userType
                objectName: "typeBox"
                textRole: "text"
            }
            Label {
                text: qsTr("Rights") + (root.model.isSystemGroupEnabled ? "*" : "")
                toolTipText: qsTr("Grant/Deny Ferrow rights and permissions for the User")
            }
            RowLayout {
                Layout.fillWidth: true

                TextField {
                    id: eRights
                    Layout.fillWidth: true
                    bindingTarget: root.model
                    // New rights from the dialog are an edit of the record.
                    modifiedOnReadOnly: true
                    objectName: "rightsField"
                    readOnly: true
                    text: root.model.accountType === User.Administrator ? qsTr("Full") : root.model.rightLabel

                    onTextChanged: modelValidationPassed = true
                }
                Button {
                    id: rightsButton
                    enabled: root.model.accountType !== User.Administrator
                    objectName: "rightsButton"
                    text: "..."
                    toolTipText: qsTr("Administrator has no right limits in the Ferrow")

                    onClicked: rightsDialog.open()
                }
            }
            Label {
                text: qsTr("Client Version")
                toolTipText: qsTr("User's Ferrow Client version")
            }
            TextField {
                Layout.fillWidth: true
                objectName: "clientVersionField"
                readOnly: true
                text: root.model.clientVersion
            }
            Label {
                text: qsTr("IP Address")
                toolTipText: qsTr("User's last IP Address connected to the Ferrow server")
            }
            TextField {
                Layout.fillWidth: true
                objectName: "ipAddressField"
                readOnly: true
                text: root.model.ipAddress
            }
            Label {
                text: qsTr("Last Connection Date")
                toolTipText: qsTr("User's Last Connection Date")
            }
            DateField {
                Layout.fillWidth: true
                bindingProperty: "connectDate"
                bindingTarget: root.model
                displayFormat: "M/d/yyyy h:mm"
                objectName: "connectDateField"
                readOnly: true
                type: DateTimeValidator.DateTime
            }
            CheckBox {
                bindingProperty: "emailEnabled"
                bindingTarget: root.model
                objectName: "emailEnabledBox"
                text: qsTr("Email Enabled")
                toolTipText: qsTr("Grant Permission to send Emails from the system")
            }
            CheckBox {
                bindingProperty: "smsEnabled"
                bindingTarget: root.model
                objectName: "smsEnabledBox"
                text: qsTr("SMS Enabled")
                toolTipText: qsTr("Grant Permission to send SMS from the system")
            }
            Label {
                text: qsTr("Express Codes Amount Limit")
                toolTipText: qsTr("The Daily limit of the amount of money that a user can create in Express Codes")
            }
            MoneyField {
                Layout.fillWidth: true
                bindingProperty: "expressCodesLimit"
                bindingTarget: root.model
                objectName: "expressCodesLimitField"
                toolTipText: qsTr("0.00$ - unlimited")
                type: MoneyValidator.UnsignedPositive
            }
        }
    }
    T.GroupBox {
        Layout.column: 0
        Layout.columnSpan: 2
        Layout.fillWidth: true
        // Equal preferred widths split the columns evenly.
        Layout.preferredWidth: 683
        Layout.row: 3
        title: qsTr("Employment & Financial")

        RowLayout {
            id: financial
            anchors.fill: parent
            spacing: 47

            GridLayout {
                Layout.alignment: Qt.AlignTop
                Layout.fillWidth: true
                Layout.preferredWidth: 300
                columnSpacing: 10
                columns: 2

                Label {
                    text: qsTr("SSN")
                }
                TextField {
                    Layout.fillWidth: true
                    bindingProperty: "ssn"
                    bindingTarget: root.model
                    objectName: "ssnField"
                    placeholderText: "000-00-0000"

                    validator: SsnValidator {
                    }
                }
                Label {
                    text: qsTr("Review Date")
                }
                DateField {
                    Layout.fillWidth: true
                    bindingProperty: "reviewDate"
                    bindingTarget: root.model
                    objectName: "reviewDateField"
                }
                Label {
                    text: qsTr("Tax Form")
                }
                ComboBox {
                    id: cTaxForm
                    Layout.fillWidth: true
                    bindingProperty: "taxForm"
                    bindingTarget: root.model
                    model: root.model.taxFormModel
                    objectName: "taxFormBox"
                }
                Label {
                    text: qsTr("Flat Payment")
                }
                MoneyField {
                    Layout.fillWidth: true
                    bindingProperty: "flatPayment"
                    bindingTarget: root.model
                    objectName: "flatPaymentField"
                    type: MoneyValidator.UnsignedPositive
                }
            }
            GridLayout {
                Layout.alignment: Qt.AlignTop
                Layout.fillWidth: true
                Layout.preferredWidth: 300
                columnSpacing: 10
                columns: 2

                Label {
                    text: qsTr("Hire Date")
                }
                DateField {
                    Layout.fillWidth: true
                    bindingProperty: "hireDate"
                    bindingTarget: root.model
                    objectName: "hireDateField"
                }
                Label {
                    text: qsTr("Termination Date")
                }
                DateField {
                    Layout.fillWidth: true
                    bindingProperty: "terminationDate"
                    bindingTarget: root.model
                    objectName: "terminationDateField"
                }
                Label {
                    text: qsTr("Pay to")
                }
                SearchTextField {
                    id: ePayTo
                    Layout.fillWidth: true
                    bindingProperty: "payToId"
                    bindingTarget: root.model
                    // The vendor paid stands only for a 1099 contractor.
                    enabled: root.model.taxForm === 1
                    field: "name"
                    objectName: "payToField"
                    table: "vendors"
                }
                Label {
                    text: qsTr("Load")
                }
                RowLayout {
                    id: loadRow
                    Layout.fillWidth: true
                    enabled: root.model.isLoadEnabled

                    readonly property int method: root.model.paymentMethod

                    ComboBox {
                        id: cLoad
                        Layout.fillWidth: true
                        bindingProperty: "paymentMethod"
                        bindingTarget: root.model
                        model: root.model.loadModel
                        objectName: "loadBox"
                        textRole: "text"
                        toolTipText: root.model.loadDisabilityReason
                    }
                    PercentField {
                        id: eLoadPercent
                        Layout.fillWidth: true
                        bindingProperty: "paymentValue"
                        bindingTarget: root.model
                        // Margin and no method leave nothing to type.
                        enabled: loadRow.method >= User.Rate && loadRow.method <= User.Total
                        objectName: "loadPercentField"
                        visible: loadRow.method !== User.Flat
                    }
                    MoneyField {
                        id: eLoadMoney
                        Layout.fillWidth: true
                        bindingProperty: "paymentValue"
                        bindingTarget: root.model
                        max: 999999999999.99
                        objectName: "loadMoneyField"
                        visible: loadRow.method === User.Flat
                    }
                }
            }
        }
    }
    Label {
        Layout.column: 0
        Layout.columnSpan: 2
        Layout.row: 4
        text: qsTr("Comments")
    }
    TextArea {
        id: eComments
        Layout.column: 0
        Layout.columnSpan: 2
        Layout.fillHeight: true
        Layout.fillWidth: true
        Layout.minimumHeight: 70
        Layout.row: 5
        bindingProperty: "comments"
        bindingTarget: root.model
        maximumLength: 255
        objectName: "commentsField"
    }

    // The rights of the user in a tree: OK takes the ticks as the user's
    // rights; Cancel, Escape or a press outside puts the stored ones back.
    T.Dialog {
        id: rightsDialog

        // Set by OK so that the close that follows keeps the new ticks.
        property bool taken: false

        anchors.centerIn: T.Overlay.overlay
        closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
        focus: true
        height: 400
        modal: true
        objectName: "rightsDialog"
        parent: T.Overlay.overlay
        standardButtons: T.Dialog.Ok | T.Dialog.Cancel
        width: 400

        onAccepted: {
            taken = true;
            root.model.rightLabel = root.model.userRightsModel.rightsHex();
        }
        onAboutToShow: taken = false
        onClosed: {
            if (!taken)
                root.model.userRightsModel.fillRightsTree(root.model.rightLabel);
            taken = false;
        }

        UserRightsView {
            id: rightsView
            anchors.fill: parent
            objectName: "rightsView"

            model: UserRightsTreeFilterModel {
                model: root.model.userRightsModel
            }

            onVisibleChanged: {
                if (visible)
                    return;
                collapseRecursively();
                contentY = 0;
            }
        }
    }
}
