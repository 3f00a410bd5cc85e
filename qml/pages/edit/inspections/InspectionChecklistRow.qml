import QtQuick
import QtQuick.Layouts
import ferrow.components

// One checklist point of a vehicle inspection: its label, then on an
// Inbound inspection the Outbound inspection's mark and comment (read-only,
// skipped by Tab), then the inspection's own mark and comment.
RowLayout {
    id: root

    // The point's property name ("oilLevel"); its comment is name + "Comment",
    // the Outbound copies end in "2".
    required property string item
    required property string label
    required property var editModel
    property bool inbound: false
    property int labelWidth: 170
    property int commentWidth: 230
    readonly property alias ownCheck: ownCheck
    readonly property alias ownComment: ownComment
    readonly property alias copyCheck: copyCheck
    readonly property alias copyComment: copyComment

    spacing: 10

    Label {
        Layout.maximumWidth: root.labelWidth
        Layout.preferredWidth: root.labelWidth
        text: root.label
        wrapMode: Text.WordWrap
    }
    CheckBox {
        id: copyCheck
        activeFocusOnTab: false
        bindingProperty: root.item + "2"
        bindingTarget: root.editModel
        enabled: false
        focusPolicy: Qt.NoFocus
        objectName: root.item + "2"
        visible: root.inbound
    }
    TextField {
        id: copyComment
        Layout.preferredWidth: root.commentWidth
        activeFocusOnTab: false
        bindingProperty: root.item + "Comment2"
        bindingTarget: root.editModel
        isReadOnly: true
        maximumLength: 30
        objectName: root.item + "Comment2"
        readOnly: true
        visible: root.inbound
    }
    CheckBox {
        id: ownCheck
        bindingProperty: root.item
        bindingTarget: root.editModel
        objectName: root.item
    }
    TextField {
        id: ownComment
        Layout.preferredWidth: root.commentWidth
        bindingProperty: root.item + "Comment"
        bindingTarget: root.editModel
        maximumLength: 30
        objectName: root.item + "Comment"
    }
}
