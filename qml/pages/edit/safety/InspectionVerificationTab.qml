import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.models

// The inspection's review in the DataQ database: where the record came
// from, its DataQ status and dates, and the system users who received and
// verified it.
Item {
    id: root

    required property var editModel
    readonly property alias mainLayout: mainLayout
    readonly property alias receivedByField: receivedByField

    implicitHeight: mainLayout.implicitHeight

    // Only users of the system itself receive and verify inspections.
    TableFilterModel {
        id: systemUsers
        TableFilterColumn {
            name: "systemUser"
            operation: "="
            value: true
        }
    }
    GridLayout {
        id: mainLayout
        anchors.left: parent.left
        anchors.right: parent.right
        columnSpacing: 10
        columns: 2

        Label {
            text: qsTr("Source")
        }
        ComboBox {
            Layout.fillWidth: true
            bindingProperty: "source"
            bindingTarget: root.editModel
            model: root.editModel.sourceModel
            objectName: "sourceField"
        }
        Label {
            text: qsTr("Data Q Status")
            toolTipText: qsTr("Inspection Status issued in Data Q database")
        }
        ComboBox {
            Layout.fillWidth: true
            bindingProperty: "dataQStatus"
            bindingTarget: root.editModel
            model: root.editModel.dataQStatusModel
            objectName: "dataQStatusField"
        }
        Label {
            text: qsTr("Date Posted")
            toolTipText: qsTr("Date when Inspection was created by the Inspector")
        }
        DateField {
            Layout.fillWidth: true
            bindingProperty: "datePosted"
            bindingTarget: root.editModel
            objectName: "datePostedField"
        }
        Label {
            text: qsTr("Date Received")
            toolTipText: qsTr("Date when Inspection was received by the Carrier")
        }
        DateField {
            Layout.fillWidth: true
            bindingProperty: "dateReceived"
            bindingTarget: root.editModel
            objectName: "dateReceivedField"
        }
        Label {
            text: qsTr("Received By")
        }
        SearchTextField {
            id: receivedByField
            Layout.fillWidth: true
            bindingProperty: "receivedBy"
            bindingTarget: root.editModel
            field: "name"
            filterModel: systemUsers
            objectName: "receivedByField"
            table: "users"
        }
        Label {
            text: qsTr("Date Verified")
            toolTipText: qsTr("Date when Inspection was verified with FMCSA")
        }
        DateField {
            Layout.fillWidth: true
            bindingProperty: "dateVerified"
            bindingTarget: root.editModel
            objectName: "dateVerifiedField"
        }
        Label {
            text: qsTr("Verified By")
        }
        SearchTextField {
            Layout.fillWidth: true
            bindingProperty: "verifiedBy"
            bindingTarget: root.editModel
            field: "name"
            filterModel: systemUsers
            objectName: "verifiedByField"
            table: "users"
        }
        Label {
            text: qsTr("Date Submitted to Data Q")
            toolTipText: qsTr("Date when Inspection was submitted to the Data Q database")
        }
        DateField {
            Layout.fillWidth: true
            bindingProperty: "dateSubmittedToDataQ"
            bindingTarget: root.editModel
            objectName: "dateSubmittedField"
        }
        Label {
            text: qsTr("Data Q Review Date")
        }
        DateField {
            Layout.fillWidth: true
            bindingProperty: "dataQReviewDate"
            bindingTarget: root.editModel
            objectName: "dataQReviewDateField"
        }
        Label {
            text: qsTr("Reply Due Date")
            toolTipText: qsTr("The date by which the company must respond to FMCSA")
        }
        DateField {
            Layout.fillWidth: true
            bindingProperty: "replyDueDate"
            bindingTarget: root.editModel
            objectName: "replyDueDateField"
        }
        Label {
            text: qsTr("Accident")
        }
        SearchTextField {
            Layout.fillWidth: true
            bindingProperty: "accidentId"
            bindingTarget: root.editModel
            field: "caseNumber"
            objectName: "accidentField"
            table: "accidents"
        }
    }
}
