import QtQuick
import QtQuick.Controls as T
import ferrow.components
import ferrow.utils

// "Select...": a list of the service with check boxes; OK hands over the
// ids of every row ticked during this opening, on whichever page.
T.Dialog {
    id: root

    property var filterModel: null
    readonly property alias messageNotifier: notifier
    readonly property alias tableLoader: loader
    readonly property var tableModel: priv.tableModel
    property string tableName: ""

    signal idsAccepted(var list)

    function checkedIds() {
        return Object.keys(priv.ticked);
    }

    height: 400
    modal: true
    parent: T.Overlay.overlay
    standardButtons: priv.anyChecked && !priv.retrieving ? T.Dialog.Ok | T.Dialog.Cancel : T.Dialog.Cancel
    title: qsTr("Select...")
    width: 400

    onAboutToShow: {
        priv.pending = [];
        priv.ticked = ({});
        if (!priv.tableModel) {
            priv.tableModel = TablesFactory.model(tableName, filterModel, "", root);
            if (priv.tableModel)
                priv.tableModel.setCheckable(true);
            loader.active = true;
        } else {
            priv.tableModel.uncheckAll();
        }
        priv.ticked = ({});
    }
    onAccepted: {
        if (priv.anyChecked)
            idsAccepted(checkedIds());
    }

    QtObject {
        id: priv

        readonly property bool anyChecked: Object.keys(ticked).length > 0

        // Ticks are taken in after the model's signal has reached every
        // cell: the buttons they change resize the table under the cells.
        property var pending: []
        property bool retrieving: false
        property var tableModel: null
        // Ids ticked during this opening.
        property var ticked: ({})

        function flush() {
            const next = Object.assign({}, ticked);
            for (const change of pending) {
                for (const id of change.ids) {
                    if (change.checked)
                        next[id] = true;
                    else
                        delete next[id];
                }
            }
            pending = [];
            ticked = next;
            if (loader.item)
                loader.item.checkedCount = Object.keys(next).length;
        }
        function mark(ids, checked) {
            pending.push({
                    "ids": ids,
                    "checked": checked
                });
            flushTimer.restart();
        }
    }
    Connections {
        function onCheckedAllChanged(checked) {
            const ids = [];
            for (let row = 0; row < priv.tableModel.rowCount(); ++row)
                ids.push(priv.tableModel.rowId(row));
            priv.mark(ids, checked);
        }
        function onCheckedChanged(id, checked) {
            priv.mark([id], checked);
        }
        function onCheckedRangeChanged(idList, checked) {
            priv.mark(idList, checked);
        }

        ignoreUnknownSignals: true
        target: priv.tableModel
    }
    Timer {
        id: flushTimer
        interval: 0

        onTriggered: priv.flush()
    }
    MessageNotifier {
        id: notifier
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        z: 2
    }
    Loader {
        id: loader
        active: false
        anchors.fill: parent

        // The table reaches the dialog's state (Qt 6.4 has no bound
        // component behaviour to say so).
        // qmllint disable unqualified
        sourceComponent: TableViewControl {
            property int checkedCount: 0

            columnsEnabled: true
            exportEnabled: false
            model: priv.tableModel
            pagerEnabled: true

            Component.onCompleted: load()
            onError: errorString => notifier.showError(errorString)
            onNoResultsFound: html => notifier.showRichError(html)
            onLoadingFinished: priv.retrieving = false
            onLoadingStarted: priv.retrieving = true
        }
        // qmllint enable unqualified
    }
}
