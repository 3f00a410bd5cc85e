import QtQuick
import QtQuick.Controls as T
import Qt.labs.qmlmodels
import ferrow.components
import ferrow.models
import ferrow.utils

// The grid of every list and table: a header row over the model's shown
// columns and a body of cells, with sorting, column resizing, selection,
// row check boxes, a cell menu (copy, columns, check all), a pager and a
// search bar below, a columns dialog and one filter dialog per filtered
// column. It owns no data: what the user changes about columns goes into
// the model's column model, which keeps it for the next start.
Item {
    id: root

    // The columns dialog, made on its first opening (openColumnsDialog()).
    readonly property alias columnsDialog: columnsLoader.item
    property bool columnsEnabled: true
    property bool columnsFilterEnable: d.isSqlModel
    property string columnsFilterLogText: ""
    // The same as rich text: the columns' titles in bold, the values escaped.
    property string columnsFilterLogHtml: ""
    property alias columnsParent: pager.parentPage
    readonly property alias contentTable: body
    // The text that the cell menu's "Copy" copies, made with the cell menu.
    readonly property var contextInput: menus.contextInput
    // The cell menu, made on its first right click (makeContextMenu()).
    readonly property var contextMenu: menus.contextMenu
    // Menu items of the page, added to the cell menu when the control is made.
    property list<T.MenuItem> contextMenuItems
    readonly property int count: model && model.count !== undefined ? model.count : 0
    property int currentColumn: -1
    property int currentRow: -1
    property bool customAnalyticsAction: false
    property string customFilterLogMessage: ""
    readonly property alias d: d
    property bool delegateEnabled: true
    property alias exportEnabled: pager.exportEnabled
    property alias exportFileName: pager.exportFileName
    property alias exportTitle: pager.exportTitle
    readonly property alias header: header
    readonly property alias headerModel: headerModel
    readonly property alias headerTable: header
    property var horizontalScrollBarPolicy: T.ScrollBar.AsNeeded
    property alias initialSearchName: searchView.initialSearchName
    property alias isFilesTable: pager.isFilesTable
    property bool loaded: false
    property var model: null
    property alias multipleSelect: selectionHelper.multipleSelect
    readonly property alias pager: pager
    property alias pagerEnabled: pager.visible
    property alias refreshEnabled: pager.refreshEnabled
    readonly property alias rowCount: body.rows
    property int rowsHeight: 30
    property var searchDialog: null
    property string searchFilter: ""
    property alias searchName: searchView.searchName
    property alias searchText: searchView.searchText
    readonly property alias searchView: searchView
    property var selectedId: undefined
    readonly property alias selection: selectionHelper
    property bool showColumnLines: false
    property bool showNoResultsPrompt: true
    property int sortIndicatorColumn: -1
    property int sortIndicatorOrder: Qt.AscendingOrder
    property bool sortIndicatorVisible: false
    property bool stopBusyIndicatorAfterLoad: true
    property bool stretchLastSection: false
    // The menu of the empty area below the rows, made on its first use.
    readonly property var tableContextMenu: menus.tableContextMenu
    property list<T.MenuItem> tableContextMenuItems
    property string toolTipText: ""
    readonly property alias toolTipTimer: toolTipTimer
    property var verticalScrollBarPolicy: T.ScrollBar.AsNeeded
    property bool writeAnalytics: true

    signal accept(int row)
    signal book(int row)
    signal cancel
    signal cellClicked(int row, int column)
    signal cellDoubleClicked(int row, int column)
    signal clicked(int row)
    signal doubleClicked(int row)
    signal enterPressed
    signal entered(int row)
    signal error(string errorString)
    // An empty filtered first page, as rich text for a banner that shows it
    // so (the titles in bold, every typed value escaped); error() has told
    // it as plain text just before.
    signal noResultsFound(string html)
    signal exportFiles(string directory)
    signal headerFilterChanged
    signal loadingFinished
    signal loadingStarted
    signal pressed(int row)
    signal reject(int row)
    signal rowDoubleClicked(string itemId)
    signal view(int row)

    // Display text of a cell of the current row.
    function columnIndex(columnName) {
        if (!model)
            return -1;
        const active = model.activeColumns();
        const wanted = String(columnName).toLowerCase();
        for (let c = 0; c < active.rowCount(); ++c) {
            const name = active.data(active.index(c, 0), ColumnsModel.NameRole);
            if (String(name).toLowerCase() === wanted)
                return c;
        }
        return -1;
    }
    function columnText(column) {
        if (!model || currentRow < 0)
            return "";
        const value = model.data(model.index(currentRow, column), Qt.DisplayRole);
        return value === undefined || value === null ? "" : String(value);
    }
    function columnTextById(column, id) {
        if (!model)
            return "";
        const rows = model.rowCount();
        for (let row = 0; row < rows; ++row) {
            if (String(model.rowId(row)) === String(id)) {
                const value = model.data(model.index(row, column), Qt.DisplayRole);
                return value === undefined || value === null ? "" : String(value);
            }
        }
        return "";
    }
    // The cell menu, with the table's own items, made the first time
    // (with the hidden input of the text it copies).
    function makeContextMenu(): T.Menu {
        if (!menus.contextInput)
            menus.contextInput = contextInputComponent.createObject(root) as TextInput;
        if (!menus.contextMenu) {
            const menu = contextMenuComponent.createObject(root) as T.Menu;
            for (let i = 0; i < contextMenuItems.length; ++i)
                menu.addItem(contextMenuItems[i]);
            menus.contextMenu = menu;
        }
        return menus.contextMenu;
    }
    function load() {
        if (!model) {
            d.selectOnModelChanged = true;
            return;
        }
        model.select();
    }
    // Makes the columns dialog (once) and opens it; the dialog.
    function openColumnsDialog(): ColumnsDialog {
        columnsLoader.active = true;
        const dialog = columnsLoader.item as ColumnsDialog;
        dialog.open();
        return dialog;
    }
    function returnFocus() {
        body.forceActiveFocus();
    }

    clip: true
    implicitHeight: 150
    implicitWidth: 200

    onClicked: {
        d.updateSelectedId();
        cellClicked(currentRow, currentColumn);
    }
    onCurrentRowChanged: {
        if (selectionHelper.currentRow !== currentRow)
            selectionHelper.currentRow = currentRow;
        d.keepCurrentRowInView();
    }
    onDoubleClicked: {
        d.updateSelectedId();
        if (selectedId !== undefined && selectedId !== "")
            rowDoubleClicked(String(selectedId));
        cellDoubleClicked(currentRow, currentColumn);
    }
    onLoadingFinished: {
        d.headerRevision++;
        d.reportScreenView();
    }
    onModelChanged: d.bindModel()
    onSearchFilterChanged: d.updateFilters()
    onSortIndicatorColumnChanged: d.sortColumnChanged()
    onSortIndicatorOrderChanged: d.sortOrderChanged()
    onVisibleChanged: {
        if (visible) {
            writeAnalytics = true;
        } else {
            selectionHelper.lastCheckedRow = 0;
        }
    }
    onHorizontalScrollBarPolicyChanged: bars.make()
    onVerticalScrollBarPolicyChanged: bars.make()
    onWidthChanged: d.resizeTable(true, true)

    QtObject {
        id: menus

        property TextInput contextInput: null
        property T.Menu contextMenu: null
        property T.Menu tableContextMenu: null

        function makeTableContextMenu(): T.Menu {
            if (!menus.tableContextMenu) {
                const menu = tableContextMenuComponent.createObject(root) as T.Menu;
                for (let j = 0; j < root.tableContextMenuItems.length; ++j)
                    menu.addItem(root.tableContextMenuItems[j]);
                menus.tableContextMenu = menu;
            }
            return menus.tableContextMenu;
        }
    }
    TableViewPrivate {
        id: d
        control: root
    }
    SelectionHelper {
        id: selectionHelper
        onCurrentRowChanged: {
            if (root.currentRow !== currentRow)
                root.currentRow = currentRow;
            d.updateSelectedId();
        }
    }
    HeaderTableModel {
        id: headerModel
        onModelChanged: d.resizeTable(true, true)
    }
    Timer {
        id: toolTipTimer
        interval: Timing.ms(500)
        repeat: false
    }
    Connections {
        // The cells read their colours and checks again (CellDelegate).
        function onCheckedAllChanged() {
            d.cellRevision++;
        }
        function onCheckedChanged() {
            d.cellRevision++;
        }
        function onCheckedRangeChanged() {
            d.cellRevision++;
        }
        function onError(errString) {
            root.error(errString);
            if (root.stopBusyIndicatorAfterLoad)
                root.loadingFinished();
        }
        function onModelReset() {
            d.modelReset();
        }
        function onRowColorsChanged() {
            d.cellRevision++;
        }
        function onStartLoading() {
            root.loadingStarted();
        }

        ignoreUnknownSignals: true
        target: root.model
    }
    TableView {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        boundsBehavior: body.rows > 0 ? body.boundsBehavior : Flickable.StopAtBounds
        clip: true
        columnWidthProvider: column => d.columnWidthProvider(column)
        // The body's width: a view that jumps far places its columns by
        // their average width, and the two views must place them alike.
        contentWidth: body.contentWidth
        contentX: body.rows > 0 ? body.contentX : 0
        height: d.headerHeight
        interactive: false
        model: headerModel
        reuseItems: false
        rowHeightProvider: () => root.model ? d.headerHeight : 50
        // While there are rows, the header takes its columns' places from
        // the body: a view scrolled far places its columns by an estimate,
        // and two views estimating alone came out columns apart. Without
        // rows the body lays out no column to take them from.
        syncDirection: Qt.Horizontal
        syncView: body.rows > 0 ? body : null

        // The header cells reach the control by its id.
        // qmllint disable unqualified
        delegate: DelegateChooser {
            role: "columnType"

            DelegateChoice {
                roleValue: SqlTableColumn.TruckPlanningCalendar

                PlanningCalendarHeaderDelegate {
                    control: root
                    daysModel: root.model ? root.model.daysModel : null
                    hoursModel: root.model ? root.model.hoursModel : null
                }
            }
            DelegateChoice {
                HeaderDelegate {
                    control: root
                }
            }
        }
        // qmllint enable unqualified
    }
    Rectangle {
        anchors.fill: body
        color: "#E0E3EB"
    }
    TableView {
        id: body
        anchors.bottom: searchView.visible ? searchView.top : (pager.visible ? pager.top : parent.bottom)
        anchors.bottomMargin: searchView.visible || pager.visible ? 5 : 0
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: header.bottom
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        columnWidthProvider: column => d.columnWidthProvider(column)
        // The view would keep the width it estimated from the columns it
        // laid out first, short of wide ones further right, and its scroll
        // bar would stop inside the last column. The columns give the exact
        // width (the last widens to the view's width when they are narrower).
        contentWidth: Math.max(d.headerWidth, width)
        focus: true
        model: root.model
        rowHeightProvider: () => root.rowsHeight

        // Made when they first have something to show (the content
        // overflows, or the policy keeps them on), then kept.
        T.ScrollBar.horizontal: bars.horizontal
        T.ScrollBar.vertical: bars.vertical
        // The cells reach the control by its id.
        // qmllint disable unqualified
        delegate: DelegateChooser {
            role: "columnType"

            DelegateChoice {
                roleValue: SqlTableColumn.AcceptReject

                AcceptRejectCellDelegate {
                    id: acceptCell
                    color: root.selection.selectedRows.indexOf(row) >= 0 ? "#0D98DA" : (row % 2 ? "#e7f5fb" : "#ffffff")
                    control: root
                    implicitHeight: root.rowsHeight

                    onAccept: root.accept(acceptCell.row)
                    onReject: root.reject(acceptCell.row)
                }
            }
            DelegateChoice {
                roleValue: SqlTableColumn.BookLoadBoard

                BookCellDelegate {
                    id: bookCell
                    color: root.selection.selectedRows.indexOf(row) >= 0 ? "#0D98DA" : (row % 2 ? (root.enabled ? "#e7f5fb" : "#f6f6f6") : (root.enabled ? "#ffffff" : "#f0f0f0"))
                    control: root
                    implicitHeight: root.rowsHeight

                    onBook: root.book(bookCell.row)
                    onCancel: root.cancel()
                    onView: root.view(bookCell.row)
                }
            }
            DelegateChoice {
                roleValue: SqlTableColumn.UrlList

                UrlListCellDelegate {
                    color: root.selection.selectedRows.indexOf(row) >= 0 ? "#0D98DA" : (row % 2 ? "#e7f5fb" : "#ffffff")
                    control: root
                    implicitHeight: root.rowsHeight
                }
            }
            DelegateChoice {
                roleValue: SqlTableColumn.TruckPlanningCalendar

                PlanningCalendarCellDelegate {
                    required property var calendarItemsModel

                    control: root
                    daysModel: root.model ? root.model.daysModel : null
                    hoursModel: root.model ? root.model.hoursModel : null
                    itemsModel: calendarItemsModel
                }
            }
            DelegateChoice {
                CellDelegate {
                    control: root
                }
            }
        }

        // qmllint enable unqualified
        Keys.onDownPressed: {
            if (root.currentRow + 1 < d.modelRowCount())
                selectionHelper.select(root.currentRow + 1, Qt.NoModifier);
        }
        Keys.onEnterPressed: root.enterPressed()
        Keys.onReturnPressed: root.enterPressed()
        Keys.onUpPressed: {
            if (root.currentRow - 1 >= 0)
                selectionHelper.select(root.currentRow - 1, Qt.NoModifier);
        }
        onContentHeightChanged: bars.make()
        onContentWidthChanged: bars.make()
        onHeightChanged: bars.make()
        onWidthChanged: {
            d.resizeTable(true, true);
            bars.make();
        }
    }
    // The body's scroll bars, each made when it first has something to
    // show: a table whose rows and columns fit makes none.
    QtObject {
        id: bars

        property T.ScrollBar horizontal: null
        property T.ScrollBar vertical: null

        // A body not laid out yet has no size to overflow.
        function make() {
            if (body.width <= 0 || body.height <= 0)
                return;
            if (!horizontal && root.horizontalScrollBarPolicy !== T.ScrollBar.AlwaysOff && (root.horizontalScrollBarPolicy === T.ScrollBar.AlwaysOn || body.contentWidth > body.width))
                horizontal = horizontalBar.createObject(body) as T.ScrollBar;
            if (!vertical && root.verticalScrollBarPolicy !== T.ScrollBar.AlwaysOff && (root.verticalScrollBarPolicy === T.ScrollBar.AlwaysOn || body.contentHeight > body.height))
                vertical = verticalBar.createObject(body) as T.ScrollBar;
        }
    }
    // The bars reach the control by its id.
    // qmllint disable unqualified
    Component {
        id: horizontalBar
        T.ScrollBar {
            active: true
            policy: root.horizontalScrollBarPolicy
        }
    }
    Component {
        id: verticalBar
        T.ScrollBar {
            active: true
            policy: root.verticalScrollBarPolicy
        }
    }
    // qmllint enable unqualified

    // The empty area below the last row opens the table menu.
    MouseArea {
        acceptedButtons: Qt.RightButton
        anchors.bottom: body.bottom
        objectName: "belowRowsArea"
        anchors.left: parent.left
        anchors.right: parent.right
        height: Math.max(0, root.height - (body.rows * root.rowsHeight + 5) - header.height - (searchView.visible ? searchView.height + 5 : 0) - (pager.visible ? pager.height + 5 : 0))
        propagateComposedEvents: true

        onClicked: mouse => {
            if (root.tableContextMenuItems.length > 0)
                menus.makeTableContextMenu().popup();
            else
                mouse.accepted = false;
        }
    }
    SearchView {
        id: searchView
        anchors.bottom: pager.visible ? pager.top : parent.bottom
        anchors.bottomMargin: 5
        anchors.left: parent.left
        anchors.leftMargin: 5
        anchors.right: parent.right
        anchors.rightMargin: 5
        isIdIntType: root.model && root.model.isIdIntType !== undefined ? root.model.isIdIntType : true
        model: root.model
        rowIdName: root.model && root.model.rowIdName !== undefined ? root.model.rowIdName : "id"
        useJson: d.isHttpModel
        visible: false

        onFilterChanged: {
            root.searchFilter = filter;
            if (visible && root.model)
                root.model.select();
        }
    }
    TablePager {
        id: pager
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 5
        anchors.left: parent.left
        anchors.leftMargin: 5
        anchors.right: parent.right
        anchors.rightMargin: 5
        columnsEnabled: root.columnsEnabled
        isHttpModel: d.isHttpModel
        isSearchSet: root.searchFilter !== ""
        searchEnabled: d.isSqlModel
        table: root
        visible: false

        onExportFiles: directory => root.exportFiles(directory)
        onFilterClicked: {
            if (root.searchDialog)
                root.searchDialog.open();
            else
                searchView.visible = !searchView.visible;
        }
    }
    Connections {
        function onFilterChanged() {
            root.searchFilter = root.searchDialog.filter;
            root.load();
        }
        function onInvalidateFilter() {
            root.searchFilter = root.searchDialog.filter;
            root.load();
        }

        ignoreUnknownSignals: true
        target: root.searchDialog
    }
    // The columns dialog, made on its first opening.
    Loader {
        id: columnsLoader
        active: false
        visible: false

        // The dialog reaches the ids of this file.
        // qmllint disable unqualified
        sourceComponent: ColumnsDialog {
            id: columnsDialog

            // The columns changed while the dialog was open.
            property bool stateChanged: false

            dragEnabled: true
            model: root.model ? root.model.columns() : null
            parent: T.Overlay.overlay
            x: parent ? Math.round((parent.width - width) / 2) : 0
            y: parent ? Math.round((parent.height - height) / 2) : 0

            onClosed: {
                if (root.model && stateChanged) {
                    if (!d.clearHeaderFilters())
                        root.model.select();
                }
            }
            onOpened: stateChanged = false

            Connections {
                function onStateChanged() {
                    columnsDialog.stateChanged = true;
                }

                ignoreUnknownSignals: true
                target: columnsDialog.model
            }
        }
        // qmllint enable unqualified
    }

    Component {
        id: contextInputComponent
        TextInput {
            visible: false
        }
    }
    // The menus reach the ids of this file.
    // qmllint disable unqualified
    Component {
        id: contextMenuComponent
        T.Menu {
            id: contextMenu

            property bool checkFeature: false

            T.MenuItem {
                text: qsTr("Copy")

                onTriggered: {
                    menus.contextInput.selectAll();
                    menus.contextInput.copy();
                }
            }
            T.MenuSeparator {
                height: visible ? implicitHeight : 0
                visible: root.columnsEnabled
            }
            T.MenuItem {
                height: visible ? implicitHeight : 0
                text: qsTr("Visible Columns")
                visible: root.columnsEnabled

                onTriggered: root.openColumnsDialog()
            }
            T.MenuItem {
                height: visible ? implicitHeight : 0
                text: qsTr("Hide Column")
                visible: root.columnsEnabled && d.hideColumnEnabled

                onTriggered: d.hideCurrentColumn()
            }
            T.MenuSeparator {
                height: visible ? implicitHeight : 0
                visible: contextMenu.checkFeature
            }
            T.MenuItem {
                height: visible ? implicitHeight : 0
                text: qsTr("Check All")
                visible: contextMenu.checkFeature

                onTriggered: {
                    if (root.model && root.model.checkAll !== undefined)
                        root.model.checkAll();
                }
            }
            T.MenuItem {
                height: visible ? implicitHeight : 0
                text: qsTr("Uncheck All")
                visible: contextMenu.checkFeature

                onTriggered: {
                    if (root.model && root.model.uncheckAll !== undefined)
                        root.model.uncheckAll();
                }
            }
            T.MenuSeparator {
                height: visible ? implicitHeight : 0
                visible: {
                    for (let i = 0; i < root.contextMenuItems.length; ++i) {
                        if (root.contextMenuItems[i].visible)
                            return true;
                    }
                    return false;
                }
            }
        }
    }
    // qmllint enable unqualified
    Component {
        id: tableContextMenuComponent
        T.Menu {
        }
    }
}
