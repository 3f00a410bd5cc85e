import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.utils
import ferrow.validators

// Employment: SSN and tax form (for users who may see the financial data),
// hire, review, termination and first CDL dates. Takes no room while none
// of its rows shows.
T.GroupBox {
    id: root

    readonly property bool anyShown: eSSN.visible || cbTaxForm.visible || hireDate.visible || reviewDate.visible || terminationDate.visible || firstCdl.visible
    required property var editModel
    readonly property bool financialEdit: Rights.hasRight(Rights.DriverFinancialDataEdit)
    readonly property bool financialView: Rights.hasRight(Rights.DriverFinancialDataView)
    readonly property alias ssnField: eSSN
    readonly property alias taxFormBox: cbTaxForm
    readonly property alias terminationDateField: terminationDate

    function required(name) {
        return !!editModel.fieldsModel && editModel.fieldsModel.isRequired(name);
    }
    function shown(name) {
        return !editModel.fieldsModel || editModel.fieldsModel.isVisible(name);
    }

    Layout.alignment: Qt.AlignTop
    Layout.fillWidth: true
    implicitHeight: anyShown ? implicitContentHeight + implicitBackgroundHeight + topPadding + bottomPadding : 0
    objectName: "employmentBox"
    opacity: anyShown ? 1 : 0
    title: qsTr("Employment")

    GridLayout {
        id: glDriverExperience
        anchors.fill: parent
        columnSpacing: 10
        columns: 2

        Label {
            text: qsTr("SSN") + (eSSN.mandatory ? "*" : "")
            toolTipText: qsTr("Driver's Social Security Number")
            visible: eSSN.visible
        }
        TextField {
            id: eSSN
            Layout.fillWidth: true
            bindingProperty: "ssn"
            bindingTarget: root.editModel
            isReadOnly: !root.financialEdit
            mandatory: root.required("SSN")
            objectName: "ssnField"
            placeholderText: "000-00-0000"
            readOnly: !root.financialEdit
            visible: root.financialView

            validator: SsnValidator {
            }
        }
        Label {
            text: qsTr("Tax Form") + (cbTaxForm.mandatory ? "*" : "")
            visible: cbTaxForm.visible
        }
        ComboBox {
            id: cbTaxForm
            Layout.fillWidth: true
            bindingProperty: "taxForm"
            bindingTarget: root.editModel
            enabled: root.financialEdit
            isReadOnly: !root.financialEdit
            mandatory: root.required("TaxForm")
            model: root.editModel.taxFormModel
            objectName: "taxFormBox"
            visible: root.shown("TaxForm") && root.financialView
        }
        Label {
            text: qsTr("Hire Date") + (hireDate.mandatory ? "*" : "")
            visible: hireDate.visible
        }
        DateField {
            id: hireDate
            Layout.fillWidth: true
            bindingProperty: "hireDate"
            bindingTarget: root.editModel
            mandatory: root.required("HireDate")
            objectName: "hireDateField"
            visible: root.shown("HireDate")
        }
        Label {
            text: qsTr("Review Date") + (reviewDate.mandatory ? "*" : "")
            toolTipText: qsTr("Planned Driver's performance review date")
            visible: reviewDate.visible
        }
        HighlightDateField {
            id: reviewDate
            Layout.fillWidth: true
            colorProperty: "reviewDate"
            mandatory: root.required("ReviewDate")
            model: root.editModel
            objectName: "reviewDateField"
            visible: root.shown("ReviewDate")
        }
        Label {
            text: qsTr("Termination Date") + (terminationDate.mandatory ? "*" : "")
            toolTipText: qsTr("Date of driver's contract termination")
            visible: terminationDate.visible
        }
        DateField {
            id: terminationDate
            Layout.fillWidth: true
            bindingProperty: "terminationDate"
            bindingTarget: root.editModel
            mandatory: root.required("TerminationDate")
            objectName: "terminationDateField"
            visible: root.shown("TerminationDate")
        }
        Label {
            text: qsTr("First CDL Issuance Date") + (firstCdl.mandatory ? "*" : "")
            toolTipText: qsTr("The Date at which Ferrow starts to calculate Driver experience")
            visible: firstCdl.visible
        }
        DateField {
            id: firstCdl
            Layout.fillWidth: true
            bindingProperty: "firstCdlIssuanceDate"
            bindingTarget: root.editModel
            mandatory: root.required("FirstCDLIssuanceDate")
            objectName: "firstCdlIssuanceDateField"
            visible: root.shown("FirstCDLIssuanceDate")
        }
    }
}
