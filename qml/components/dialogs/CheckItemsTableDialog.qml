import QtQuick
import QtQuick.Controls as T
import ferrow.components
import ferrow.models
import ferrow.utils

// "Select...": a list of the service with check boxes; OK hands over the
// ids of every row ticked during this opening, on whichever page.
T.Dialog {
    id: root

    property var filterModel: null
    readonly property alias messageNotifier: notifier
    property string tableName: ""
    readonly property alias tableLoader: loader
    readonly property var tableModel: d.tableModel

    signal idsAccepted(var list)

    function checkedIds() {
        return Object.keys(d.ticked);
    }

    height: 400
    modal: true
    parent: T.Overlay.overlay
    standardButtons: d.anyChecked && !d.retrieving ? T.Dialog.Ok | T.Dialog.Cancel : T.Dialog.Cancel
    title: qsTr("Select...")
    width: 400

    onAboutToShow: {
        d.ticked = ({});
        if (!d.tableModel) {
            d.tableModel = TablesFactory.model(tableName, filterModel, "", root);
            if (d.tableModel)
                d.tableModel.setCheckable(true);
            loader.active = true;
        } else {
            d.tableModel.uncheckAll();
        }
        d.ticked = ({});
    }
    onAccepted: {
        if (d.anyChecked)
            idsAccepted(checkedIds());
    }

    QtObject {
        id: d

        readonly property bool anyChecked: Object.keys(ticked).length > 0
        property bool retrieving: false
        property var tableModel: null
        // Ids ticked during this opening.
        property var ticked: ({})

        function mark(ids, checked) {
            const next = Object.assign({}, ticked);
            for (const id of ids) {
                if (checked)
                    next[id] = true;
                else
                    delete next[id];
            }
            ticked = next;
            if (loader.item)
                loader.item.checkedCount = Object.keys(next).length;
        }
    }
    Connections {
        function onCheckedAllChanged(checked) {
            const ids = [];
            for (let row = 0; row < d.tableModel.rowCount(); ++row)
                ids.push(d.tableModel.rowId(row));
            d.mark(ids, checked);
        }
        function onCheckedChanged(id, checked) {
            d.mark([id], checked);
        }
        function onCheckedRangeChanged(idList, checked) {
            d.mark(idList, checked);
        }

        ignoreUnknownSignals: true
        target: d.tableModel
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

        sourceComponent: TableViewControl {
            property int checkedCount: 0

            columnsEnabled: true
            exportEnabled: false
            model: d.tableModel
            pagerEnabled: true

            Component.onCompleted: load()
            onError: errorString => notifier.showError(errorString)
            onLoadingFinished: d.retrieving = false
            onLoadingStarted: d.retrieving = true
        }
    }
}
