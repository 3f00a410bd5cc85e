import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.models

// The EDI tenders to reject, each with the reason the customer is sent;
// OK is offered once every tender has one.
T.Dialog {
    id: root

    property var model: null

    function allReasoned() {
        if (!model || model.rowCount() === 0)
            return false;
        for (let i = 0; i < model.rowCount(); ++i) {
            if (String(model.data(model.index(i, 0), RejectTenderListModel.ReasonRole) ?? "").trim() === "")
                return false;
        }
        return true;
    }

    anchors.centerIn: T.Overlay.overlay
    height: 250
    modal: true
    parent: T.Overlay.overlay
    title: qsTr("Reject Tender")
    width: 400

    footer: T.DialogButtonBox {
        alignment: Qt.AlignRight

        Button {
            T.DialogButtonBox.buttonRole: T.Dialog.AcceptRole
            enabled: priv.revision >= 0 && root.allReasoned()
            flat: true
            objectName: "okButton"
            text: qsTr("OK")
        }
        Button {
            T.DialogButtonBox.buttonRole: T.Dialog.RejectRole
            flat: true
            objectName: "cancelButton"
            text: qsTr("Cancel")
        }
    }

    // A dismissed rejection leaves no tender waiting for the next one.
    onRejected: {
        if (model)
            model.clear();
    }

    QtObject {
        id: priv

        // Bumped by every change of the tenders, so OK reads them again.
        property int revision: 0
    }
    Connections {
        function onDataChanged() {
            ++priv.revision;
        }
        function onModelReset() {
            ++priv.revision;
        }
        function onRowsInserted() {
            ++priv.revision;
        }

        target: root.model
    }
    ListView {
        id: list
        anchors.fill: parent
        clip: true
        model: root.model
        spacing: 5

        delegate: RowLayout {
            id: row

            required property int index
            required property string loadNumber
            required property string reason

            width: ListView.view.width

            Label {
                text: row.loadNumber
            }
            TextField {
                Layout.fillWidth: true
                mandatory: true
                objectName: "reasonField" + row.index
                placeholderText: qsTr("Please choose rejection reason")
                text: row.reason

                onTextChanged: {
                    const tenders = row.ListView.view.model;
                    if (text !== row.reason)
                        tenders.setData(tenders.index(row.index, 0), text, RejectTenderListModel.ReasonRole);
                }
            }
        }
    }
}
