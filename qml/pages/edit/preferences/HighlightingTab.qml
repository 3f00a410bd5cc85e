import QtQuick
import QtQuick.Controls as T
import QtQuick.Dialogs
import QtQuick.Layouts
import ferrow.components
import ferrow.models

// The Highlighting tab of the preferences: the highlight rules of the
// chosen preset ("Default": the company's own rules), one section per kind
// of record, and the presets created and deleted. The rules model reports
// its own changes to the window, so the tab is out of the window's edit
// tracking. Presets are switched, created and deleted only without unsaved
// rule changes.
ColumnLayout {
    id: root

    readonly property alias colorDialog: colorDialog
    readonly property alias createButton: createButton
    readonly property alias createDialog: createDialog
    readonly property alias deleteButton: deleteButton
    readonly property alias deleteDialog: deleteDialog
    required property HighlightsModel editModel
    readonly property alias list: list
    readonly property bool loadingHighlights: !!editModel && editModel.loadingHighlights
    readonly property bool named: !!editModel && !editModel.defaultPreset
    readonly property alias presetCombo: presetCombo
    readonly property string presetTip: editModel && editModel.pendingChanges ? qsTr("Apply the current highlighting changes before switching presets.") : ""
    // Raised whenever rules change: the group headers read their state again.
    property int revision: 0

    // Opens the colour dialog for one colour of one rule.
    function pickColor(row, level, current) {
        colorDialog.row = row;
        colorDialog.level = level;
        colorDialog.selectedColor = current === "" ? "#aab2bd" : current;
        colorDialog.open();
    }

    spacing: 5

    Connections {
        function onDataChanged() {
            ++root.revision;
        }
        function onHighlightSetIdChanged() {
            ++root.revision;
        }
        function onModelReset() {
            ++root.revision;
        }

        target: root.editModel
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 10

        Label {
            text: qsTr("Preset")
        }
        ComboBox {
            id: presetCombo

            // The rules model reports its own changes.
            readonly property bool ignoreEditTracking: true

            Layout.fillWidth: true
            bindingProperty: "highlightSetId"
            bindingTarget: root.editModel
            enabled: !root.loadingHighlights
            model: root.editModel.highlightSetsModel
            objectName: "presetCombo"
        }
        Button {
            id: createButton
            enabled: !root.loadingHighlights && !root.editModel.pendingChanges
            icon.name: "add"
            objectName: "createPresetButton"
            toolTipText: root.presetTip !== "" ? root.presetTip : qsTr("Create preset")

            onClicked: createDialog.open()
        }
        Button {
            id: deleteButton
            enabled: !root.loadingHighlights && root.named && !root.editModel.pendingChanges
            icon.name: "delete"
            objectName: "deletePresetButton"
            toolTipText: root.presetTip !== "" ? root.presetTip : qsTr("Delete preset")

            onClicked: deleteDialog.open()
        }
        Item {
            Layout.fillWidth: true
        }
    }
    RowLayout {
        Layout.fillWidth: true
        Layout.preferredHeight: 35

        Label {
            Layout.preferredWidth: 110
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Override")
            visible: root.named
        }
        Label {
            Layout.fillWidth: true
            Layout.leftMargin: 15
            text: qsTr("Highlight")
        }
        Label {
            Layout.preferredWidth: 115
            text: qsTr("Early Warning")
        }
        Label {
            Layout.preferredWidth: 135
            text: qsTr("Critical Warning")
        }
        Label {
            Layout.preferredWidth: 45
            text: qsTr("Fail")
        }
        Label {
            Layout.preferredWidth: 180
            text: qsTr("Notifications")
        }
    }
    // The delegates reach the ids of this file.
    // qmllint disable unqualified
    ListView {
        id: list

        readonly property bool ignoreEditTracking: true

        Layout.fillHeight: true
        Layout.fillWidth: true
        Layout.minimumHeight: 400
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        enabled: !root.loadingHighlights
        model: root.editModel
        objectName: "rulesList"
        section.property: "group"
        spacing: 5

        T.ScrollBar.vertical: T.ScrollBar {
        }
        delegate: HighlightRuleRow {
            rules: root.editModel
            tab: root
            width: ListView.view.width
        }
        section.delegate: Rectangle {
            id: header

            required property string section

            color: "#e7f5fb"
            height: 40
            width: ListView.view.width

            CheckBox {
                anchors.left: parent.left
                anchors.leftMargin: 5
                anchors.verticalCenter: parent.verticalCenter
                checkState: {
                    root.revision;
                    return root.editModel.groupCheckBoxState(header.section);
                }
                enabled: !root.named
                nextCheckState: () => checkState
                objectName: "groupBox"
                text: header.section
                tristate: true

                onClicked: root.editModel.groupCheckBoxChecked(header.section, checkState)
            }
        }
    }
    // qmllint enable unqualified
    ColorDialog {
        id: colorDialog

        property string level: ""
        property int row: -1

        modality: Qt.ApplicationModal
        title: qsTr("Please choose a color")

        onAccepted: {
            const picked = String(selectedColor).substring(0, 7);
            if (level === "early")
                root.editModel.setEarlyColor(row, picked);
            else if (level === "critical")
                root.editModel.setColor(row, picked);
            else if (level === "fail")
                root.editModel.setFailColor(row, picked);
        }
    }
    T.Dialog {
        id: createDialog
        anchors.centerIn: T.Overlay.overlay
        modal: true
        objectName: "createPresetDialog"
        padding: 20
        standardButtons: T.Dialog.Ok | T.Dialog.Cancel
        title: qsTr("Create highlighting preset")
        width: 380

        onAccepted: root.editModel.createPreset(nameField.text.trim())
        onOpened: {
            nameField.text = "";
            nameField.forceActiveFocus();
            const ok = standardButton(T.Dialog.Ok);
            if (ok)
                ok.enabled = Qt.binding(() => nameField.text.trim() !== "");
        }

        ColumnLayout {
            anchors.fill: parent

            Label {
                text: qsTr("Preset name")
            }
            TextField {
                id: nameField
                Layout.fillWidth: true
                noUpper: true
                objectName: "presetNameField"
                placeholderText: qsTr("Enter preset name")

                onAccepted: {
                    if (text.trim() !== "")
                        createDialog.accept();
                }
            }
        }
    }
    T.Dialog {
        id: deleteDialog
        anchors.centerIn: T.Overlay.overlay
        modal: true
        objectName: "deletePresetDialog"
        standardButtons: T.Dialog.Yes | T.Dialog.No
        title: qsTr("Delete highlighting preset")
        width: 360

        onAccepted: root.editModel.deletePreset()

        Label {
            text: qsTr("Delete the selected preset?")
        }
    }
}
