import QtQuick
import QtQuick.Layouts
import ferrow.components
import qml

// One period of a driver's paid time off. "To" cannot lie before "From":
// the calendar and the typed text refuse such a day, and moving "From" past
// "To" leaves "To" invalid, so the save is refused until it is mended.
EditPage {
    id: page

    readonly property alias commentsArea: commentsArea
    readonly property alias fromField: fromField
    readonly property alias toField: toField

    implicitHeight: grid.implicitHeight
    implicitWidth: grid.implicitWidth

    GridLayout {
        id: grid
        anchors.fill: parent
        columnSpacing: 10
        columns: 2

        Label {
            text: qsTr("From*")
        }
        DateField {
            id: fromField
            Layout.fillWidth: true
            bindingProperty: "from"
            bindingTarget: page.editModel
            mandatory: true
            objectName: "fromField"
        }
        Label {
            text: qsTr("To*")
        }
        DateField {
            id: toField
            Layout.fillWidth: true
            bindingProperty: "to"
            bindingTarget: page.editModel
            mandatory: true
            minimumDate: fromField.date
            objectName: "toField"
        }
        Label {
            Layout.alignment: Qt.AlignTop
            text: qsTr("Comments")
        }
        TextArea {
            id: commentsArea
            Layout.fillHeight: true
            Layout.fillWidth: true
            Layout.minimumHeight: 70
            bindingProperty: "comments"
            bindingTarget: page.editModel
            maximumLength: 255
            objectName: "commentsArea"
            wrapMode: TextEdit.Wrap
        }
    }
}
