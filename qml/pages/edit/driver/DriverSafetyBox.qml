import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components

// Safety: licence number and state, licence and medical card expirations,
// CDL classes, endorsements and restrictions, emergency contact and the
// dates of the last checks. Dates the driver's documents give are shown
// read-only; due dates are tinted by the company's highlight rules.
T.GroupBox {
    id: gpDriverSafety

    required property var editModel
    readonly property alias lastMvrDateField: lastMvrDate
    readonly property alias licenseExpDateField: licenseExpDate
    readonly property alias licenseNumberField: licenseNumber
    readonly property alias licenseStateField: licenseState

    function required(name) {
        return !!editModel.fieldsModel && editModel.fieldsModel.isRequired(name);
    }
    function shown(name) {
        return !editModel.fieldsModel || editModel.fieldsModel.isVisible(name);
    }

    Layout.alignment: Qt.AlignTop
    Layout.fillWidth: true
    objectName: "safetyBox"
    title: qsTr("Safety")

    GridLayout {
        id: glDriverSafety
        anchors.fill: parent
        columnSpacing: 10
        columns: 2

        Label {
            text: qsTr("License Number / State*")
        }
        RowLayout {
            id: lLicenseNumberState
            Layout.fillWidth: true

            TextField {
                id: licenseNumber
                Layout.fillWidth: true
                bindingProperty: "licenseNumber"
                bindingTarget: gpDriverSafety.editModel
                mandatory: true
                maximumLength: 20
                noSpace: true
                objectName: "licenseNumberField"

                onTextChanged: {
                    const typed = text.replace(/\s/g, "").toUpperCase();
                    if (typed !== text)
                        text = typed;
                }
            }
            TextField {
                id: licenseState
                Layout.preferredWidth: 50
                bindingProperty: "licenseState"
                bindingTarget: gpDriverSafety.editModel
                mandatory: true
                objectName: "licenseStateField"

                validator: RegularExpressionValidator {
                    regularExpression: /[A-Z]{2}/i
                }

                onTextChanged: {
                    if (text !== text.toUpperCase())
                        text = text.toUpperCase();
                }
            }
        }
        Label {
            text: qsTr("License Expiration") + (licenseExpDate.mandatory ? "*" : "")
            toolTipText: qsTr("The day that the Driver's license expires")
            visible: licenseExpDate.visible
        }
        HighlightDateField {
            id: licenseExpDate
            Layout.fillWidth: true
            colorProperty: "licenseExpDate"
            isReadOnly: gpDriverSafety.editModel.licenseExpDateReadOnly
            mandatory: gpDriverSafety.required("LicenseExpiration")
            model: gpDriverSafety.editModel
            objectName: "licenseExpDateField"
            readOnly: gpDriverSafety.editModel.licenseExpDateReadOnly
            visible: gpDriverSafety.shown("LicenseExpiration")
        }
        Label {
            text: qsTr("CDL Classifications") + (cdlClasses.mandatory ? "*" : "")
            toolTipText: qsTr("Commercial Driver's Licence Classifications")
            visible: cdlClasses.visible
        }
        MultiComboBox {
            id: cdlClasses
            Layout.fillWidth: true
            mandatory: gpDriverSafety.required("CdlClassifications")
            model: gpDriverSafety.editModel.cdlClassificationModel
            objectName: "cdlClassificationsBox"
            visible: gpDriverSafety.shown("CdlClassifications")
        }
        Label {
            text: qsTr("CDL Endorsements") + (endorsements.mandatory ? "*" : "")
            toolTipText: qsTr("Commercial Driver's Licence Endorsements")
            visible: endorsements.visible
        }
        MultiComboBox {
            id: endorsements
            Layout.fillWidth: true
            mandatory: gpDriverSafety.required("CdlEndorsements")
            model: gpDriverSafety.editModel.licenseTypeModel
            objectName: "cdlEndorsementsBox"
            visible: gpDriverSafety.shown("CdlEndorsements")
        }
        Label {
            text: qsTr("Restrictions") + (restrictions.mandatory ? "*" : "")
            toolTipText: qsTr("Driver's Licence Restrictions")
            visible: restrictions.visible
        }
        MultiComboBox {
            id: restrictions
            Layout.fillWidth: true
            mandatory: gpDriverSafety.required("Restrictions")
            model: gpDriverSafety.editModel.licenseRestrictionsModel
            objectName: "restrictionsBox"
            visible: gpDriverSafety.shown("Restrictions")
        }
        Label {
            Layout.preferredWidth: 100
            text: qsTr("Emergency Contact/Relation") + (eEmergency.mandatory ? "*" : "")
            toolTipText: qsTr("Contact Names in the case of emergency")
            visible: eEmergency.visible
            wrapMode: Text.WordWrap
        }
        TextField {
            id: eEmergency
            Layout.fillWidth: true
            bindingProperty: "emergencyContact"
            bindingTarget: gpDriverSafety.editModel
            mandatory: gpDriverSafety.required("Emergency")
            maximumLength: 100
            objectName: "emergencyField"
            visible: gpDriverSafety.shown("Emergency")
        }
        Label {
            text: qsTr("Emergency Phone") + (emergencyPhone.mandatory ? "*" : "")
            toolTipText: qsTr("Contact phone numbers in the case of emergency")
            visible: emergencyPhone.visible
        }
        PhoneNumberField {
            id: emergencyPhone
            Layout.fillWidth: true
            bindingProperty: "emergencyPhone"
            bindingTarget: gpDriverSafety.editModel
            mandatory: gpDriverSafety.required("EmergencyPhone")
            maximumLength: 50
            objectName: "emergencyPhoneField"
            visible: gpDriverSafety.shown("EmergencyPhone")
        }
        Label {
            Layout.preferredWidth: 100
            text: qsTr("Medical Card Expiration Date") + (medicalCard.mandatory ? "*" : "")
            visible: medicalCard.visible
            wrapMode: Text.WordWrap
        }
        HighlightDateField {
            id: medicalCard
            Layout.fillWidth: true
            colorProperty: "medicalCardExpDate"
            isReadOnly: gpDriverSafety.editModel.medicalCardExpDateReadOnly
            mandatory: gpDriverSafety.required("MedicalCardExpiration")
            model: gpDriverSafety.editModel
            objectName: "medicalCardExpDateField"
            readOnly: gpDriverSafety.editModel.medicalCardExpDateReadOnly
            visible: gpDriverSafety.shown("MedicalCardExpiration")
        }
        Label {
            Layout.preferredWidth: 100
            text: qsTr("Pre-employment Verification Date") + (preemployment.mandatory ? "*" : "")
            toolTipText: qsTr("The Date at which Pre-employment Verification was done")
            visible: preemployment.visible
            wrapMode: Text.WordWrap
        }
        DateField {
            id: preemployment
            Layout.fillWidth: true
            bindingProperty: "preemploymentVerificationDate"
            bindingTarget: gpDriverSafety.editModel
            mandatory: gpDriverSafety.required("PreemploymentVerification")
            objectName: "preemploymentVerificationDateField"
            visible: gpDriverSafety.shown("PreemploymentVerification")
        }
        Label {
            text: qsTr("Last MVR Date") + (lastMvrDate.mandatory ? "*" : "")
            toolTipText: qsTr("The Date at which the Pre-employment Motor Vehicle Record check was done")
            visible: lastMvrDate.visible
        }
        HighlightDateField {
            id: lastMvrDate
            Layout.fillWidth: true
            colorProperty: "lastMvrDate"
            isReadOnly: gpDriverSafety.editModel.lastMVRDateReadOnly
            mandatory: gpDriverSafety.required("LastMvrDate")
            model: gpDriverSafety.editModel
            objectName: "lastMvrDateField"
            readOnly: gpDriverSafety.editModel.lastMVRDateReadOnly
            visible: gpDriverSafety.shown("LastMvrDate")
        }
        Label {
            Layout.preferredWidth: 100
            text: qsTr("Last Clearinghouse Query Date") + (lastCQDate.mandatory ? "*" : "")
            toolTipText: qsTr("The Last Date for which a Clearinghouse Query Date was done")
            visible: lastCQDate.visible
            wrapMode: Text.WordWrap
        }
        HighlightDateField {
            id: lastCQDate
            Layout.fillWidth: true
            colorProperty: "lastCQDate"
            isReadOnly: gpDriverSafety.editModel.lastCQDateReadOnly
            mandatory: gpDriverSafety.required("LastCQDate")
            model: gpDriverSafety.editModel
            objectName: "lastCQDateField"
            readOnly: gpDriverSafety.editModel.lastCQDateReadOnly
            visible: gpDriverSafety.shown("LastCQDate")
        }
        Label {
            text: qsTr("Last Drug Test Date") + (lastDrugTestDate.mandatory ? "*" : "")
            toolTipText: qsTr("The last date this driver had a drug test done")
            visible: lastDrugTestDate.visible
        }
        DateField {
            id: lastDrugTestDate
            Layout.fillWidth: true
            bindingProperty: "lastDrugTestDate"
            bindingTarget: gpDriverSafety.editModel
            isReadOnly: gpDriverSafety.editModel.lastDrugTestDateReadOnly
            mandatory: gpDriverSafety.required("LastDrugTestDate")
            objectName: "lastDrugTestDateField"
            readOnly: gpDriverSafety.editModel.lastDrugTestDateReadOnly
            visible: gpDriverSafety.shown("LastDrugTestDate")
        }
    }
}
