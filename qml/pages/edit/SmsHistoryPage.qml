import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.validators

// One text message of the company's history, read-only: who sent it, from
// which number to which, its dates, its delivery status, price and error,
// and its text.
EditPage {
    id: page

    analyticsName: "Message History"
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        height: parent.height
        spacing: 5
        width: 580

        GridLayout {
            Layout.fillWidth: true
            columnSpacing: 10
            columns: 4

            Label {
                text: qsTr("SID")
            }
            TextField {
                Layout.fillWidth: true
                isReadOnly: true
                objectName: "sidField"
                text: page.editModel.itemId
            }
            Label {
                text: qsTr("Date Created")
            }
            DateField {
                Layout.fillWidth: true
                bindingProperty: "dateCreated"
                bindingTarget: page.editModel
                objectName: "dateCreatedField"
                readOnly: true
                type: DateTimeValidator.DateTime
            }
            Label {
                text: qsTr("Sent by")
            }
            TextField {
                Layout.fillWidth: true
                bindingProperty: "user"
                bindingTarget: page.editModel
                isReadOnly: true
                noUpper: true
                objectName: "userField"
            }
            Label {
                text: qsTr("Date Updated")
            }
            DateField {
                Layout.fillWidth: true
                bindingProperty: "dateUpdated"
                bindingTarget: page.editModel
                objectName: "dateUpdatedField"
                readOnly: true
                type: DateTimeValidator.DateTime
            }
            Label {
                text: qsTr("User Creation Date")
            }
            DateField {
                Layout.fillWidth: true
                bindingProperty: "userCreatedDate"
                bindingTarget: page.editModel
                objectName: "userCreatedDateField"
                readOnly: true
                type: DateTimeValidator.DateTime
            }
            Label {
                text: qsTr("Date Sent")
            }
            DateField {
                Layout.fillWidth: true
                bindingProperty: "dateSent"
                bindingTarget: page.editModel
                objectName: "dateSentField"
                readOnly: true
                type: DateTimeValidator.DateTime
            }
            Label {
                text: qsTr("From")
            }
            TextField {
                Layout.fillWidth: true
                bindingProperty: "from"
                bindingTarget: page.editModel
                isReadOnly: true
                noUpper: true
                objectName: "fromField"
            }
            Label {
                text: qsTr("Direction")
            }
            TextField {
                Layout.fillWidth: true
                bindingProperty: "direction"
                bindingTarget: page.editModel
                isReadOnly: true
                noUpper: true
                objectName: "directionField"
            }
            Label {
                text: qsTr("To")
            }
            TextField {
                Layout.fillWidth: true
                bindingProperty: "to"
                bindingTarget: page.editModel
                isReadOnly: true
                noUpper: true
                objectName: "toField"
            }
            Label {
                text: qsTr("API Version")
            }
            TextField {
                Layout.fillWidth: true
                bindingProperty: "apiVersion"
                bindingTarget: page.editModel
                isReadOnly: true
                noUpper: true
                objectName: "apiVersionField"
            }
            Label {
                text: qsTr("Status")
            }
            TextField {
                Layout.fillWidth: true
                bindingProperty: "status"
                bindingTarget: page.editModel
                isReadOnly: true
                noUpper: true
                objectName: "statusField"
            }
            Label {
                text: qsTr("Price")
            }
            TextField {
                Layout.fillWidth: true
                bindingProperty: "price"
                bindingTarget: page.editModel
                isReadOnly: true
                noUpper: true
                objectName: "priceField"
            }
            Label {
                text: qsTr("Error Code")
            }
            TextField {
                Layout.fillWidth: true
                bindingProperty: "errorCode"
                bindingTarget: page.editModel
                isReadOnly: true
                noUpper: true
                objectName: "errorCodeField"
            }
            TextField {
                Layout.columnSpan: 2
                Layout.fillWidth: true
                bindingProperty: "errorMessage"
                bindingTarget: page.editModel
                isReadOnly: true
                noUpper: true
                objectName: "errorMessageField"
            }
        }
        Item {
            Layout.preferredHeight: 10
        }
        ColumnLayout {
            Layout.fillHeight: true
            Layout.fillWidth: true
            spacing: 10

            Label {
                text: qsTr("Text")
            }
            TextArea {
                Layout.fillHeight: true
                Layout.fillWidth: true
                Layout.minimumHeight: 70
                bindingProperty: "body"
                bindingTarget: page.editModel
                isReadOnly: true
                objectName: "bodyField"
                textFormat: TextEdit.PlainText
                wrapMode: TextEdit.Wrap
            }
        }
    }
}
