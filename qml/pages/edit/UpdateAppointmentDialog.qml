import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.models
import ferrow.validators

// A new appointment for a stop that came with an EDI load tender: the new
// dates and, when the stop now starts after its old end, the reason for
// the reschedule.
T.Dialog {
    id: root

    property alias dateFrom: fromField.date
    readonly property alias dateFromField: fromField
    property alias dateTo: toField.date
    readonly property alias dateToField: toField
    property alias lateReason: reasonField.itemId
    readonly property alias lateReasonField: reasonField
    property bool lateReasonVisible: false
    readonly property alias messageNotifier: notifier
    readonly property alias okButton: okButton
    readonly property bool reasonMandatory: lateReasonVisible

    function isValid(date) {
        return date instanceof Date && !isNaN(date.getTime());
    }
    function tryAccept() {
        if (isValid(dateFrom) && isValid(dateTo) && dateFrom.getTime() > dateTo.getTime()) {
            notifier.showError(qsTr("Date To can not be erlier than Date From"));
            return;
        }
        accept();
    }

    anchors.centerIn: T.Overlay.overlay
    height: 200
    modal: true
    parent: T.Overlay.overlay
    title: qsTr("Update appointment")
    width: 350

    footer: T.DialogButtonBox {
        alignment: Qt.AlignRight | Qt.AlignBottom

        T.Button {
            id: okButton
            enabled: fromField.text !== "" && fromField.acceptableInput && toField.text !== "" && toField.acceptableInput && (!root.reasonMandatory || root.lateReason !== "")
            objectName: "okButton"
            text: qsTr("Ok")

            onClicked: root.tryAccept()
        }
        T.Button {
            objectName: "cancelButton"
            text: qsTr("Cancel")

            onClicked: root.reject()
        }
    }

    GridLayout {
        anchors.fill: parent
        columnSpacing: 10
        columns: 2

        Label {
            text: qsTr("Date From*")
        }
        DateField {
            id: fromField
            Layout.fillWidth: true
            autoFillYear: true
            mandatory: true
            objectName: "appointmentFromField"
            type: DateTimeValidator.DateTime
        }
        Label {
            text: qsTr("Date To*")
        }
        DateField {
            id: toField
            Layout.fillWidth: true
            autoFillYear: true
            mandatory: true
            minimumDate: fromField.date
            objectName: "appointmentToField"
            type: DateTimeValidator.DateTime
        }
        Label {
            text: qsTr("Reschedule Reason") + (root.reasonMandatory ? "*" : "")
            visible: root.lateReasonVisible
        }
        SuggestionEditField {
            id: reasonField
            Layout.fillWidth: true
            expandEnabled: true
            mandatory: root.reasonMandatory
            objectName: "rescheduleReasonField"
            visible: root.lateReasonVisible

            model: SuggestionsListFilterModel {
                searchText: reasonField.text

                model: lateReasons
            }
        }
        Item {
            Layout.columnSpan: 2
            Layout.fillHeight: true
        }
    }
    MessageNotifier {
        id: notifier
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        z: 3
    }
    // The reasons the service knows, for the reason field.
    LateReasonListModel {
        id: lateReasons
    }
}
