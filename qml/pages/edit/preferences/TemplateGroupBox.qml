import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components

// One message template of the Message Templates tab: the group whose
// template is shown ("Default Template": the company's own), the text,
// the service's built-in text ("Default") and "Save", which stores it at
// once. A template typed and not stored is not dropped: choosing another
// group asks to save it first, and the window's save stores it too. The
// text is read-only while it is read, reset or stored.
//   kind  "Order" or "Driver": the model's templateOrderGroup...,
//         fillTemplateOrderGroup(), ... or their Driver forms
T.GroupBox {
    id: root

    readonly property alias area: area
    readonly property bool busy: editModel["template" + kind + "GroupBusy"] === true
    readonly property alias defaultButton: defaultButton
    required property var editModel
    readonly property alias groupBox: groupBox
    property alias groupLabel: groupLabel.text
    required property string kind
    readonly property alias saveButton: saveButton
    readonly property alias saveQuestion: saveQuestion
    // The group whose template the model shows: a load puts the chooser
    // back on "Default Template" with the default text.
    readonly property int shownGroup: editModel["template" + kind + "GroupId"]

    function choose(index) {
        groupBox.currentIndex = index;
        editModel["template" + kind + "GroupId"] = Number(groupBox.actualValue);
        editModel["fillTemplate" + kind + "Group"](Number(groupBox.actualValue));
    }
    // False when nothing could be stored (the model says why).
    function store(): bool {
        return editModel["save" + kind + "GroupTemplate"]() === true;
    }

    onShownGroupChanged: {
        if (Number(groupBox.actualValue) !== shownGroup)
            groupBox.actualValue = shownGroup;
    }

    GridLayout {
        anchors.fill: parent
        columnSpacing: 10
        columns: 2

        Label {
            id: groupLabel
        }
        ComboBox {
            id: groupBox

            property int asked: -1

            Layout.fillWidth: true
            model: root.editModel["template" + root.kind + "GroupModel"]
            objectName: "groupBox"

            onActivated: index => {
                const shown = root.editModel["template" + root.kind + "GroupId"];
                if (Number(actualValue) === Number(shown))
                    return;
                if (!root.editModel["template" + root.kind + "GroupModified"]) {
                    root.choose(index);
                    return;
                }
                // The shown group stays chosen until the question is answered.
                asked = index;
                actualValue = shown;
                saveQuestion.open();
            }
        }
        TextArea {
            id: area
            Layout.columnSpan: 2
            Layout.fillWidth: true
            Layout.minimumHeight: 300
            // As wide as the tab, whatever the text: a long line wraps
            // instead of widening the page past the window.
            Layout.preferredWidth: 0
            bindingProperty: "template" + root.kind + "Group"
            bindingTarget: root.editModel
            objectName: "templateArea"
            readOnly: root.busy
        }
        RowLayout {
            Layout.columnSpan: 2

            Button {
                id: defaultButton
                enabled: !root.busy
                icon.name: "refresh"
                objectName: "defaultButton"
                text: qsTr("Default")

                onClicked: root.editModel["setDefault" + root.kind + "GroupTemplate"]()
            }
            Button {
                id: saveButton
                enabled: !root.busy
                icon.name: "save_photo"
                objectName: "saveButton"
                text: qsTr("Save")

                onClicked: root.store()
            }
        }
    }
    T.Dialog {
        id: saveQuestion
        anchors.centerIn: T.Overlay.overlay
        modal: true
        objectName: "saveQuestion"
        standardButtons: T.Dialog.Yes | T.Dialog.No
        title: qsTr("Save Changes")
        width: 300

        // A template that cannot be stored keeps its group and its text.
        onAccepted: {
            if (root.store())
                root.choose(groupBox.asked);
        }
        onRejected: root.choose(groupBox.asked)

        Label {
            text: qsTr("Do you want to save changes?")
            wrapMode: Text.WordWrap
        }
    }
}
