import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.validators

// One stop of an EDI tender, read-only: the company's saved location, the
// address the partner sent and the window.
ExpandingGroupBox {
    id: root

    property string addreess: ""
    property date dateFrom: new Date(NaN)
    property date dateTo: new Date(NaN)
    property string location: ""

    GridLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        columnSpacing: 10
        columns: 2

        Label {
            text: qsTr("Location")
        }
        SearchTextField {
            Layout.fillWidth: true
            bindingTarget: root
            field: "Name"
            isReadOnly: true
            itemId: root.location
            objectName: "locationField"
            table: "locations"
        }
        Label {
            text: qsTr("Address")
        }
        TextField {
            Layout.fillWidth: true
            objectName: "addressField"
            readOnly: true
            text: root.addreess
        }
        Label {
            text: qsTr("Date From")
        }
        DateField {
            Layout.fillWidth: true
            date: root.dateFrom
            isReadOnly: true
            objectName: "dateFromField"
            type: DateTimeValidator.DateTime
        }
        Label {
            text: qsTr("Date To")
        }
        DateField {
            Layout.fillWidth: true
            date: root.dateTo
            isReadOnly: true
            objectName: "dateToField"
            type: DateTimeValidator.DateTime
        }
    }
}
