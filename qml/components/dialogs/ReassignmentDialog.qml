import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts

// The truck's assets that no longer match: one group per reassignment with
// its description and a check box per asset. Each toggle goes to the model;
// the caller applies or rejects the reassignments on OK or Cancel.
T.Dialog {
    id: root

    required property var reassignmentModel

    focus: true
    height: Math.min(implicitHeight, 550)
    modal: true
    standardButtons: T.Dialog.Ok | T.Dialog.Cancel
    title: qsTr("Assets Mismatch")
    width: 620
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0

    // qmllint disable deferred-property-id
    contentItem: ColumnLayout {
        spacing: 10

        // Groups and check boxes reach the dialog by its id.
        // qmllint disable unqualified
        Repeater {
            model: root.reassignmentModel

            delegate: T.GroupBox {
                id: group

                required property int index
                required property var model

                Layout.fillWidth: true
                title: model.title

                ColumnLayout {
                    anchors.fill: parent
                    spacing: 6

                    T.Label {
                        Layout.fillWidth: true
                        text: group.model.description
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                    }
                    Repeater {
                        model: group.model.checkmarks

                        delegate: T.CheckBox {
                            required property int index
                            required property var modelData

                            checked: modelData.checked
                            objectName: "reassignment" + group.index + "_" + index
                            text: modelData.title

                            onToggled: root.reassignmentModel.setChecked(group.index, index, checked)
                        }
                    }
                }
            }
        }
        // qmllint enable unqualified
    }
    // qmllint enable deferred-property-id
}
