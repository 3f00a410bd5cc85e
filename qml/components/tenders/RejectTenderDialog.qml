import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.models

// One EDI reason code for every tender to reject, chosen from the reason
// reasonsList by text; the codes go into the model's rows. While "Apply to all" is
// on, the first tender's reason goes to all of them. Ok is refused, with
// the load numbers still lacking a reason, until every tender has one.
T.Dialog {
    id: root

    property alias applyFirstReasonToAll: reasonsList.applyFirstReasonToAll
    property alias list: reasonsList
    property alias model: reasonsList.model
    readonly property alias notifier: notifier

    // The code chosen in each row; a row never shown counts with its model
    // reason. Rows report through choose().
    function missingReasons() {
        const lines = [];
        const tenders = root.model;
        if (!tenders)
            return lines;
        for (let row = 0; row < tenders.rowCount(); ++row) {
            const index = tenders.index(row, 0);
            const shown = priv.fields[row];
            const code = shown ? shown.reasonCode : String(tenders.data(index, RejectTenderListModel.ReasonRole) ?? "");
            if (code === "")
                lines.push(String(tenders.data(index, RejectTenderListModel.LoadNumberRole) ?? "") + qsTr(": Please choose rejection reason"));
        }
        return lines;
    }
    function submit() {
        const lines = missingReasons();
        if (lines.length > 0) {
            notifier.showError(lines.join("\n"));
            return;
        }
        accept();
    }

    // Sized by the rows, not by the delegates made: a reasonsList too short for
    // its first row would make none.
    height: Math.min(400, 170 + reasonsList.count * 45)
    modal: true
    objectName: "rejectTenderDialog"
    parent: T.Overlay.overlay
    width: 500
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0

    footer: T.DialogButtonBox {
        alignment: Qt.AlignRight

        Button {
            T.DialogButtonBox.buttonRole: T.Dialog.ActionRole
            objectName: "okButton"
            text: qsTr("Ok")

            onClicked: root.submit()
        }
        Button {
            T.DialogButtonBox.buttonRole: T.Dialog.RejectRole
            objectName: "cancelButton"
            text: qsTr("Cancel")
        }
    }

    onOpened: reasonsList.applyFirstReasonToAll = true

    QtObject {
        id: priv

        // The reason field of each row shown, by row.
        property var fields: ({})
    }
    ColumnLayout {
        anchors.fill: parent

        Label {
            font.bold: true
            font.pixelSize: 14
            objectName: "headerLabel"
            text: qsTr("Please choose rejection reason") + (reasonsList.count > 1 ? "s" : "")
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 10

            Label {
                Layout.minimumWidth: 120
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Load Number")
            }
            Label {
                Layout.fillWidth: true
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Reason")
            }
        }
        ListView {
            id: reasonsList

            property bool applyFirstReasonToAll: true

            // Writes a chosen code to its row, and from the first row to all.
            function choose(row, code) {
                if (code === "" || !model)
                    return;
                model.setReason(row, code);
                if (row === 0 && applyFirstReasonToAll) {
                    for (let i = 1; i < model.rowCount(); ++i)
                        model.setReason(i, code);
                }
            }

            Layout.fillHeight: true
            Layout.fillWidth: true
            clip: true
            spacing: 5

            T.ScrollBar.vertical: T.ScrollBar {
            }
            // The rows reach their list by its id.
            // qmllint disable unqualified
            delegate: RowLayout {
                id: row

                required property int index
                readonly property string lNumber: loadNumber
                required property string loadNumber
                required property string reason
                readonly property alias reasonCode: field.itemId

                width: ListView.view.width

                Component.onCompleted: {
                    const fields = priv.fields;
                    fields[index] = row;
                    priv.fields = fields;
                }
                Component.onDestruction: {
                    const fields = priv.fields;
                    if (fields[index] === row)
                        delete fields[index];
                }

                TextField {
                    Layout.minimumWidth: 120
                    Layout.preferredWidth: 120
                    objectName: "loadNumberField" + row.index
                    readOnly: true
                    text: row.lNumber
                }
                SuggestionEditField {
                    id: field
                    Layout.fillWidth: true
                    enabled: row.index === 0 || !reasonsList.applyFirstReasonToAll
                    expandEnabled: true
                    mandatory: true
                    objectName: "reasonField" + row.index

                    Binding on itemId  {
                        restoreMode: Binding.RestoreNone
                        value: row.reason
                        when: row.reason !== ""
                    }
                    model: SuggestionsListFilterModel {
                        searchText: field.text

                        Component.onCompleted: model = reasons
                    }

                    onItemIdChanged: reasonsList.choose(row.index, itemId)

                    RejectReasonsModel {
                        id: reasons
                    }
                }
                CheckBox {
                    checked: visible && reasonsList.applyFirstReasonToAll
                    objectName: "applyToAllBox"
                    text: qsTr("Apply to all")
                    visible: row.index === 0 && reasonsList.count > 1

                    onToggled: {
                        reasonsList.applyFirstReasonToAll = checked;
                        if (checked)
                            reasonsList.choose(0, reasonsList.model.data(reasonsList.model.index(0, 0), RejectTenderListModel.ReasonRole));
                    }
                }
            }
            // qmllint enable unqualified
        }
    }
    MessageNotifier {
        id: notifier
        objectName: "notifier"
    }
}
