import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.validators
import qml

// One comment on a record: its text and, where the owner's comments carry
// them, the pop-up alert, the score and the action date.
EditPage {
    id: page

    readonly property alias actionDateField: actionDateField
    readonly property alias commentField: commentField
    readonly property alias popupAlertBox: popupAlertBox
    readonly property alias scoreBox: scoreBox

    implicitHeight: grid.implicitHeight
    implicitWidth: grid.implicitWidth

    GridLayout {
        id: grid
        anchors.fill: parent
        columns: 2

        CheckBox {
            id: popupAlertBox
            Layout.columnSpan: 2
            Layout.preferredHeight: 30
            bindingProperty: "popupAlert"
            bindingTarget: page.editModel
            objectName: "popupAlertBox"
            text: qsTr("Pop-up alert")
            visible: page.editModel.popupAlertVisible
        }
        Label {
            text: qsTr("Score")
            visible: scoreBox.visible
        }
        ComboBox {
            id: scoreBox
            Layout.fillWidth: true
            bindingProperty: "score"
            bindingTarget: page.editModel
            model: page.editModel.scoresModel
            objectName: "scoreBox"
            textRole: "text"
            valueRole: "value"
            visible: page.editModel.scoreVisible
        }
        Label {
            text: qsTr("Action Date")
            visible: actionDateField.visible
        }
        DateField {
            id: actionDateField
            Layout.fillWidth: true
            bindingProperty: "actionDate"
            bindingTarget: page.editModel
            objectName: "actionDateField"
            type: DateTimeValidator.Date
            visible: page.editModel.actionDateVisible
        }
        Label {
            Layout.alignment: Qt.AlignTop
            text: qsTr("Comment*")
        }
        TextArea {
            id: commentField
            Layout.fillHeight: true
            Layout.fillWidth: true
            bindingProperty: "comment"
            bindingTarget: page.editModel
            mandatory: true
            maximumLength: 1000
            objectName: "commentField"
        }
    }
}
