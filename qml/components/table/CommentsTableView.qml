import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.components.dialogs
import ferrow.enums
import ferrow.utils

// The comments tab of a record page: the comments users wrote about the
// record, with adding, opening and deleting one in a small record pop-up,
// and the record's average score where comments carry scores. A comment
// marked for a pop-up alert stays its author's: only the author, an
// administrator or the service's own user may change or delete it.
ColumnLayout {
    id: root

    property bool actionDateVisible: false
    // The comment's record page while the comment pop-up is open.
    readonly property alias commentPage: commentLoader.item
    readonly property alias commentPopup: commentPopup
    readonly property alias d: d
    readonly property alias deleteCommentDialog: deleteCommentDialog
    property bool popupAlertVisible: false
    property bool readOnly: false
    property var rights: undefined
    property bool scoreVisible: false
    property alias table: table
    property var tableModel: null

    signal error(string errorText)

    function edit() {
        if (!d.rowSelected)
            return;
        d.openCommentPage(table.selectedId, root.readOnly || !d.rowIsEditable);
    }

    spacing: 5

    QtObject {
        id: d

        // The signed-in user is read anew with every selection.
        readonly property bool isAdministrator: table.createdBy >= 0 && member(Rights, "userType") === User.Administrator
        readonly property bool isAuthor: member(Rights, "userId") === table.createdBy
        readonly property bool isCorvaleUser: table.createdBy >= 0 && member(Rights, "userId") === 0
        readonly property bool popupAlertEnabled: table.popupAlert
        readonly property string recordPageUrl: "qrc:/qml/EditViewPage.qml"
        readonly property bool rowIsEditable: isAdministrator || isAuthor || isCorvaleUser || !popupAlertEnabled
        readonly property bool rowSelected: table.selectedId !== undefined && table.selectedId !== null && String(table.selectedId) !== ""

        function averageScoreText() {
            const score = root.tableModel ? Number(root.tableModel.averageScore) : 0;
            return qsTr("Average Score: ") + (score && isFinite(score) ? score + qsTr(" Points") : qsTr("No Points"));
        }
        // A member of an object whose type is known only when it is running.
        function member(object, name) {
            return object ? object[name] : undefined;
        }
        // Opens the comment pop-up on a new comment, or on `id`.
        function openCommentPage(id, readOnly) {
            commentPopup.open();
            const page = commentLoader.item;
            const model = member(page, "editModel");
            if (!model)
                return;
            model.foreignKey = String(root.tableModel.foreignKeyId());
            if (id !== undefined)
                model.setReadOnly(readOnly);
            member(page, "load")(id);
        }
        function readSelection() {
            const row = table.currentRow;
            const model = root.tableModel;
            table.createdBy = model && row >= 0 ? model.createdById(row) : 0;
            table.popupAlert = model && row >= 0 ? model.popupAlert(row) : false;
        }
    }
    RowLayout {
        Layout.fillWidth: true
        Layout.leftMargin: 5
        Layout.rightMargin: 5
        Layout.topMargin: 5

        Button {
            icon.name: "add"
            objectName: "addButton"
            text: qsTr("Add")

            onClicked: d.openCommentPage(undefined, false)
        }
        Button {
            readonly property bool viewOnly: root.readOnly || !d.rowIsEditable

            enabled: d.rowSelected
            icon.name: viewOnly ? "view" : "edit"
            objectName: "editButton"
            rights: root.rights
            text: viewOnly ? qsTr("View") : qsTr("Edit")

            onClicked: root.edit()
        }
        Button {
            enabled: d.rowSelected && d.rowIsEditable
            icon.name: "delete"
            objectName: "deleteButton"
            text: qsTr("Delete")

            onClicked: deleteCommentDialog.open()
        }
        Item {
            Layout.fillWidth: true
        }
        Label {
            font.pixelSize: 13
            objectName: "averageScoreLabel"
            text: d.averageScoreText()
            visible: root.scoreVisible
        }
    }
    TableViewControl {
        id: table

        property int createdBy: 0
        property bool popupAlert: false

        Layout.fillHeight: true
        Layout.fillWidth: true
        model: root.tableModel
        objectName: "commentsTable"
        pagerEnabled: true

        onCurrentRowChanged: d.readSelection()
        onError: errorString => root.error(errorString)
        onRowDoubleClicked: root.edit()
        onSelectedIdChanged: d.readSelection()
    }
    Connections {
        function onError(errorText) {
            root.error(errorText);
        }

        ignoreUnknownSignals: true
        target: root.tableModel
    }
    Popup {
        id: commentPopup
        focus: true
        height: 300
        modal: true
        parent: T.Overlay.overlay
        width: 400
        x: parent ? Math.round((parent.width - width) / 2) : 0
        y: parent ? Math.round((parent.height - height) / 2) : 0

        onAboutToHide: root.table.returnFocus()
        onAboutToShow: {
            commentLoader.setSource(d.recordPageUrl, {
                    "analyticsName": qsTr("Comment"),
                    "closeOnSave": true,
                    "height": Qt.binding(() => commentPopup.height),
                    "name": root.tableModel ? root.tableModel.tableName : "",
                    "width": 400
                });
            const model = d.member(commentLoader.item, "editModel");
            if (!model)
                return;
            model.scoreVisible = root.scoreVisible;
            model.actionDateVisible = root.actionDateVisible;
            model.popupAlertVisible = root.popupAlertVisible;
        }
        onClosed: commentLoader.source = ""

        Loader {
            id: commentLoader
            anchors.fill: parent
        }
        Connections {
            function onClose() {
                commentPopup.close();
            }
            function onSaved() {
                root.table.load();
            }

            ignoreUnknownSignals: true
            target: commentLoader.item
        }
    }
    DeleteDialog {
        id: deleteCommentDialog
        itemId: table.selectedId === undefined || table.selectedId === null ? "" : String(table.selectedId)
        parent: T.Overlay.overlay

        onAccepted: root.tableModel.deleteComment(itemId)
    }
}
