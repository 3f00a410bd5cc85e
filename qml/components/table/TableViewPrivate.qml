import QtQuick
import QtQuick.Controls as T
import ferrow.components
import ferrow.items
import ferrow.models
import ferrow.utils
import "search/SummaryHtml.js" as SummaryHtml

// The inner state of a TableViewControl and what its delegates call: model
// binding, column widths, sorting, loading and the filter wiring that joins
// the search filter and the column filters into the model's filter.
QtObject {
    id: d

    // Ends the blank pass of a reused cell (CellDelegate) that lays out its
    // centred text again; made for a cell on its first reuse.
    readonly property Component cellRelayoutTimer: Component {
        Timer {
            // The cell (a CellDelegate, untyped: its document is not named here).
            required property var cell

            interval: Timing.ms(100)

            // A cell on its way out (the view let it go) has nothing more to show.
            onTriggered: {
                if (cell && typeof cell.endRelayout === "function")
                    cell.endRelayout();
            }
        }
    }
    // The row check box of a body cell of a checkable table's first
    // column; one component for every cell, made into a cell when it
    // first shows one (CellDelegate).
    readonly property Component cellCheckBoxComponent: Component {
        T.CheckBox {
            id: rowBox

            // The cell (a CellDelegate, untyped: its document is not named here).
            required property var cell

            checked: cell.checked
            objectName: "rowCheck"
            padding: 0
            x: 5
            y: cell.height / 2 - cell.control.d.centreOf(height)
            z: 2

            // The keys held with the click decide the range.
            MouseArea {
                anchors.fill: parent

                onClicked: mouse => rowBox.cell.toggleCheck(mouse.modifiers)
            }
        }
    }
    // The row background of a body cell of the last column over the free
    // width right of it, made into the cell while it is of the last column.
    readonly property Component cellFillerComponent: Component {
        Rectangle {
            // The cell (a CellDelegate, untyped: its document is not named here).
            required property var cell

            color: cell.rowBackground
            height: cell.height
            visible: width > 0
            width: cell.control.stretchLastSection ? 0 : Math.max(0, cell.control.contentTable.width - cell.control.d.headerWidth)
            x: cell.width - width
        }
    }
    // The lines of a body cell that shows more than one, placed on its
    // text's line; made into a cell when it first shows several.
    readonly property Component cellLinesComponent: Component {
        Column {
            id: lineColumn

            // The cell (a CellDelegate, untyped: its document is not named here).
            required property var cell

            width: cell.single.width
            x: cell.single.x
            // Centred on the cell's text line.
            y: cell.single.y + cell.control.d.centreOf(cell.single.height) - cell.control.d.centreOf(height)

            // The lines reach the column by its id.
            // qmllint disable unqualified
            Repeater {
                model: lineColumn.cell.lines
                objectName: "lineRepeater"

                Text {
                    readonly property bool cut: (index + 1) * implicitHeight > lineColumn.cell.height && index < lineColumn.cell.lines.length - 1
                    required property int index
                    required property string modelData

                    color: lineColumn.cell.isUrl ? "#035EFC" : "black"
                    elide: Text.ElideRight
                    font.pixelSize: 11
                    horizontalAlignment: lineColumn.cell.single.horizontalAlignment
                    renderType: Text.NativeRendering
                    text: cut ? modelData + "..." : modelData
                    textFormat: Text.PlainText
                    visible: index * implicitHeight <= lineColumn.cell.height
                    width: lineColumn.width

                    onTruncatedChanged: lineColumn.cell.elided = truncated
                }
            }
            // qmllint enable unqualified
        }
    }
    // Counts the model's changes to row colours and checks; the cells read
    // theirs again on each.
    property int cellRevision: 0
    // The tool tip's host of a body cell, made into the cell when the
    // pointer first wants its tip.
    readonly property Component cellToolTipComponent: Component {
        ToolTipHost {
            // The cell (a CellDelegate, untyped: its document is not named here).
            required property var cell

            control: cell
            shown: cell.tipWanted && !cell.control.toolTipTimer.running && cell.hover.containsMouse && ((cell.truncated && cell.shownText !== "") || cell.tipText !== "")
            text: cell.tipText !== "" ? cell.tipText : cell.shownText
        }
    }
    // Visual column index -> its ColumnFilterDialog, in order of creation.
    property var columnDialogMap: ({})
    property var columnDialogs: []
    readonly property Component columnFilterDialogComponent: Component {
        ColumnFilterDialog {
        }
    }
    // The column filter's funnel of a header cell, made into the cell when
    // it is first to show (HeaderDelegate); one component for every cell.
    readonly property Component headerFunnelComponent: Component {
        Image {
            id: funnel

            // The header cell (a HeaderDelegate, untyped: its document is
            // not named here).
            required property var cell

            height: 20
            source: cell.filterSet ? "qrc:/images/filter-blue.png" : "qrc:/images/filter-white.png"
            visible: cell.control.columnsFilterEnable && cell.searchable && (cell.sortArea.containsMouse || funnelArea.containsMouse || cell.filterSet)
            width: 20
            x: cell.separator.x - 3 - width
            y: Math.round(cell.height / 2) - 10

            MouseArea {
                id: funnelArea
                anchors.fill: parent
                hoverEnabled: true

                onClicked: funnel.cell.control.d.openColumnFilterDialog(funnel.cell.column)
            }
        }
    }
    // The title lines below the first of a header cell (the totals and
    // averages a table adds), made into the cell's title area for a header
    // that has them.
    readonly property Component headerLinesComponent: Component {
        Repeater {
            id: lines

            // The header cell (a HeaderDelegate, untyped: its document is
            // not named here).
            required property var cell

            model: cell.titleLines.slice(1)

            // The lines reach the repeater by its id.
            // qmllint disable unqualified
            Text {
                required property int index
                required property string modelData

                color: "#FEFEFE"
                elide: Text.ElideRight
                font.bold: true
                font.family: "Roboto"
                font.pixelSize: 12
                height: lines.cell.titleArea.height / lines.cell.titleLines.length
                renderType: Text.NativeRendering
                text: modelData
                textFormat: Text.PlainText
                verticalAlignment: Text.AlignVCenter
                width: lines.cell.titleArea.width
                y: (index + 1) * height

                onTruncatedChanged: lines.cell.truncated = truncated
            }
            // qmllint enable unqualified
        }
    }
    // Counts the loads of the control's model; the header cells read their
    // text again on each.
    property int headerRevision: 0
    // The menu of a header cell, made on its first right click; one
    // component for every cell.
    readonly property Component headerMenuComponent: Component {
        T.Menu {
            id: headerMenu

            // The header cell (a HeaderDelegate, untyped: its document is
            // not named here).
            required property var cell

            objectName: "headerMenu"

            T.MenuItem {
                height: visible ? implicitHeight : 0
                text: qsTr("Visible Columns")
                visible: headerMenu.cell.control.columnsEnabled

                onTriggered: headerMenu.cell.control.openColumnsDialog()
            }
            T.MenuItem {
                height: visible ? implicitHeight : 0
                text: qsTr("Hide Column")
                visible: headerMenu.cell.control.columnsEnabled && headerMenu.cell.control.d.hideColumnEnabled

                onTriggered: headerMenu.cell.control.d.hideCurrentColumn()
            }
            T.MenuItem {
                height: visible ? implicitHeight : 0
                text: qsTr("Clear All Filters")
                visible: headerMenu.cell.control.columnsFilterEnable && headerMenu.cell.control.d.isAnyHeaderFilters

                onTriggered: headerMenu.cell.control.d.clearHeaderFilters()
            }
        }
    }
    // The control these are the inner workings of (a TableViewControl,
    // untyped: its document names this one).
    required property var control
    property int headerHeight: control.model && control.model.headerHeight !== undefined ? control.model.headerHeight : 0
    // The sort arrow of the sorted column's header cell, made into it while
    // it is the sorted one.
    readonly property Component headerSortArrowComponent: Component {
        Image {
            // The header cell (a HeaderDelegate, untyped: its document is
            // not named here).
            required property var cell

            height: 20
            rotation: cell.control.sortIndicatorOrder === Qt.AscendingOrder ? 180 : 0
            source: "qrc:/images/arrow_hover.png"
            width: 20
            x: cell.titleArea.x + Math.round(cell.titleArea.width / 2) - 10
            y: -5

            Behavior on rotation  {
                NumberAnimation {
                }
            }
        }
    }
    // The tool tip's host of a header cell, made into the cell when the
    // pointer first wants its tip.
    readonly property Component headerToolTipComponent: Component {
        ToolTipHost {
            // The header cell (a HeaderDelegate, untyped: its document is
            // not named here).
            required property var cell

            control: cell
            shown: cell.tipWanted && !cell.control.toolTipTimer.running && (cell.truncated || cell.toolTip !== "")
            text: cell.toolTip !== "" ? cell.toolTip : cell.headerText
        }
    }
    property int headerWidth: 0
    // Whether the column of the last right click may be hidden (not required).
    property bool hideColumnEnabled: false
    property bool isAnyHeaderFilters: false
    property bool isHttpModel: false
    property bool isSqlModel: false
    // The column of the last right click, which "Hide Column" hides.
    property int menuColumn: 0
    property bool pendingBody: false
    property bool pendingHeader: false
    property bool selectOnModelChanged: false

    // Half the height of a part centred on another, as anchors take it: a
    // whole odd height is rounded up, so that the part sits on whole pixels.
    function centreOf(height) {
        return Number.isInteger(height) && height % 2 === 1 ? (height + 1) / 2 : height / 2;
    }
    // A part a cell makes from one of the components above while it shows
    // it (`wanted`) and lets go when it no longer does: `current` made into
    // `parent` for `cell`, kept, or destroyed; the part the cell now holds.
    function keptPart(current, wanted, component, parent, cell) {
        if (wanted)
            return current ? current : component.createObject(parent, {
                    "cell": cell
                });
        if (current)
            current.destroy();
        return null;
    }
    function applyResize() {
        const header = control.header;
        const body = control.contentTable;
        if (pendingHeader && header.width > 0 && header.rows > 0)
            header.forceLayout();
        if (pendingBody && body.width > 0 && body.rows > 0)
            body.forceLayout();
        pendingHeader = false;
        pendingBody = false;
        header.returnToBounds();
        body.returnToBounds();
    }
    function bindModel() {
        const model = control.model;
        isSqlModel = !!model && ("filter" in model);
        isHttpModel = !!model && ("page" in model);
        control.headerModel.model = model ? model.activeColumns() : null;
        if (model) {
            displayHeaders();
            control.loaded = true;
        } else {
            headerWidth = 0;
        }
        updateFilters();
        if (selectOnModelChanged && model) {
            selectOnModelChanged = false;
            model.select();
        }
        resizeTable(true, true);
    }

    // Drops every column filter; whether the model was asked to select.
    function clearHeaderFilters() {
        for (let i = 0; i < columnDialogs.length; ++i)
            columnDialogs[i].destroy();
        columnDialogs = [];
        columnDialogMap = {};
        if (updateFilters()) {
            control.model.select();
            return true;
        }
        return false;
    }
    function columnWidthProvider(column) {
        const header = control.headerModel;
        if (!control.model || !header.model)
            return 50;
        const width = Math.max(31, Number(header.data(header.index(0, column), ColumnsModel.WidthRole)));
        // The last column fills the view, which a page may end short of the
        // control's right edge (the load boards' buttons stand there).
        if (column === header.columnCount() - 1)
            return Math.max(width, control.contentTable.width - headerWidth + width);
        return width;
    }
    function currentRowId() {
        const row = control.currentRow;
        if (row === -1 || row >= modelRowCount() || control.selection.currentRow === -1 || !control.model)
            return undefined;
        const id = control.model.rowId(row);
        return id === "" || id === undefined || id === null ? undefined : id;
    }
    function displayHeaders() {
        const model = control.model;
        let sortColumn = -1;
        let sortOrder = Qt.AscendingOrder;
        if (modelSortColumn() >= 0) {
            sortColumn = modelSortColumn();
            sortOrder = model.sortOrder;
        }
        const columns = model.columns();
        let visual = 0;
        let width = 0;
        let sortedShown = false;
        for (let row = 0; row < columns.rowCount(); ++row) {
            const index = columns.index(row, 0);
            const sorted = columns.data(index, ColumnsModel.SortedColumnRole) === true;
            if (columns.data(index, ColumnsModel.HiddenRole) === true) {
                if (sorted)
                    control.sortIndicatorColumn = -1;
                continue;
            }
            width += Math.max(31, Number(columns.data(index, ColumnsModel.WidthRole)));
            if (sorted) {
                sortColumn = visual;
                sortOrder = columns.data(index, ColumnsModel.SortOrderRole);
                sortedShown = true;
            }
            ++visual;
        }
        headerWidth = width;
        if (sortColumn >= 0) {
            control.sortIndicatorColumn = sortColumn;
            control.sortIndicatorOrder = sortOrder;
            model.setSort(sortColumn, sortOrder);
        }
        control.sortIndicatorVisible = sortedShown && sortColumn >= 0;
    }
    // The empty-result message of a filtered first page.
    function emptyResultPrompt() {
        const model = control.model;
        if (!model)
            return;
        const empty = modelRowCount() === 0 && control.count === 0;
        const filtered = (isSqlModel && model.filter !== "") || (isHttpModel && model.isExraFilterSet === true);
        if (!empty || !filtered || !control.showNoResultsPrompt || control.pager.currentPage !== 1)
            return;
        let message = "";
        let html = "";
        if (control.searchDialog) {
            message = control.searchDialog.filterLogText;
            html = SummaryHtml.plain(message);
        } else if (control.searchFilter !== "") {
            message = control.searchView.filterLogText;
            html = control.searchView.filterLogHtml;
        }
        message += control.columnsFilterLogText;
        html += control.columnsFilterLogHtml;
        if (control.customFilterLogMessage !== "") {
            control.error(control.customFilterLogMessage);
            return;
        }
        const opening = qsTr("We couldn't find any result for: ");
        control.error(opening + message);
        control.noResultsFound(SummaryHtml.plain(opening) + html);
    }
    // Keeps the current row in view when the keys move it: its first
    // column's cell, when that is a plain cell and made, scrolls the view.
    function keepCurrentRowInView() {
        const row = control.currentRow;
        if (row < 0)
            return;
        const cell = control.contentTable.itemAtCell(Qt.point(0, row));
        if (cell instanceof CellDelegate)
            cell.keepInView();
    }
    // Hides the column of the last right click.
    function hideCurrentColumn() {
        const model = control.model;
        if (!model)
            return;
        const active = model.activeColumns();
        active.setData(active.index(menuColumn, 0), true, ColumnsModel.HiddenRole);
        if (!clearHeaderFilters())
            model.select();
    }
    // The column a right click was on, for the menus' "Hide Column".
    function initColumnState(column) {
        const header = control.headerModel;
        if (!control.model || column < 0 || column >= header.columnCount())
            return;
        menuColumn = column;
        hideColumnEnabled = !header.data(header.index(0, column), ColumnsModel.RequiredRole);
    }
    function modelReset() {
        const model = control.model;
        emptyResultPrompt();
        const empty = modelRowCount() === 0 && control.count === 0;
        const id = currentRowId();
        if (control.selectedId !== id) {
            control.selectedId = id;
            control.selection.reset();
            control.currentRow = -1;
            control.currentColumn = -1;
        }
        if (control.stopBusyIndicatorAfterLoad)
            control.loadingFinished();
        if (model)
            displayHeaders();
        resizeTable(!empty, true);
    }
    function modelRowCount() {
        const model = control.model;
        if (model && model.rowCount !== undefined)
            return model.rowCount();
        return control.contentTable.rows;
    }
    // The model's sort column; list models offer it as a function too,
    // which hides the property of the same name.
    function modelSortColumn() {
        const model = control.model;
        if (!model)
            return -1;
        const value = model.sortColumn;
        return typeof value === "function" ? model.sortColumn() : value;
    }
    function openColumnFilterDialog(column) {
        let dialog = columnDialogMap[column];
        if (!dialog) {
            const header = control.headerModel;
            const index = header.index(0, column);
            // qmllint disable unqualified
            const window = WindowFactory.getParentWindow(control);
            // qmllint enable unqualified
            const parentItem = window instanceof Item && window !== control ? window : (control.Window.window ? control.Window.window.contentItem : control);
            if (columnFilterDialogComponent.status !== Component.Ready) {
                console.warn("Unable to create ColumnFilterDialog, status:", columnFilterDialogComponent.status, ", error:", columnFilterDialogComponent.errorString());
                return;
            }
            const model = control.model;
            dialog = columnFilterDialogComponent.createObject(parentItem, {
                    "title": header.data(index, ColumnsModel.TitleRole),
                    "filterName": header.data(index, ColumnsModel.NameRole),
                    "filterType": header.data(index, ColumnsModel.TypeRole),
                    "precision": header.data(index, ColumnsModel.PrecisionRole),
                    "useJson": isHttpModel,
                    "rowIdName": model && model.rowIdName !== undefined ? model.rowIdName : "id",
                    "isIdIntType": model && model.isIdIntType !== undefined ? model.isIdIntType : true
                });
            if (!dialog) {
                console.warn("Unable to create ColumnFilterDialog, status:", columnFilterDialogComponent.status, ", error:", columnFilterDialogComponent.errorString());
                return;
            }
            dialog.x = Qt.binding(() => dialog.parent ? Math.round((dialog.parent.width - dialog.width) / 2) : 0);
            dialog.y = Qt.binding(() => dialog.parent ? Math.round((dialog.parent.height - dialog.height) / 2) : 0);
            dialog.filterChanged.connect(() => {
                    if (updateFilters())
                        control.model.select();
                });
            const map = columnDialogMap;
            map[column] = dialog;
            columnDialogMap = map;
            const list = [];
            for (let i = 0; i < columnDialogs.length; ++i)
                list.push(columnDialogs[i]);
            list.push(dialog);
            columnDialogs = list;
        }
        dialog.open();
        return dialog;
    }
    // Opens the current cell of a web-address column in the browser.
    function openUrlCell(row) {
        const model = control.model;
        if (!model || control.currentColumn < 0 || row < 0)
            return;
        const header = control.headerModel;
        if (header.data(header.index(0, control.currentColumn), ColumnsModel.TypeRole) !== SqlTableColumn.Url)
            return;
        const value = model.data(model.index(row, control.currentColumn), Qt.DisplayRole);
        const text = value === undefined || value === null ? "" : String(value).trim();
        if (text === "")
            return;
        Qt.openUrlExternally(/^https?:\/\//i.test(text) ? text : "http://" + text);
    }
    function reportScreenView() {
        if (control.customAnalyticsAction || !control.writeAnalytics)
            return;
        Tracker.screenTriggered(control, titleAround());
        control.writeAnalytics = false;
    }
    function resizeColumn(column, width) {
        const header = control.headerModel;
        if (!control.loaded || !header.model)
            return;
        const old = Math.max(31, Number(header.data(header.index(0, column), ColumnsModel.WidthRole)));
        if (old === width)
            return;
        // The column takes its width before the total changes: the views'
        // content width follows the total at once, and a header cell made
        // meanwhile that asks for the same width must find it taken.
        header.setData(header.index(0, column), width, ColumnsModel.WidthRole);
        headerWidth += width - old;
        resizeTable(true, true);
    }
    // Lays both views out again once the current pass of the event loop
    // has settled their widths and rows.
    function resizeTable(updateHeader, updateBody) {
        pendingHeader = pendingHeader || updateHeader;
        pendingBody = pendingBody || updateBody;
        Qt.callLater(applyResize);
    }
    function sortColumnChanged() {
        const model = control.model;
        if (!control.loaded || !model || control.sortIndicatorColumn === modelSortColumn())
            return;
        const active = model.activeColumns();
        const index = active.index(control.sortIndicatorColumn, 0);
        if (control.sortIndicatorColumn >= 0 && active.data(index, ColumnsModel.SortableRole) === true) {
            const columns = model.columns();
            const row = columns.indexById(active.data(index, ColumnsModel.IdRole));
            const columnIndex = columns.index(row, 0);
            columns.setData(columnIndex, true, ColumnsModel.SortedColumnRole);
            columns.setData(columnIndex, Qt.AscendingOrder, ColumnsModel.SortOrderRole);
            control.sortIndicatorVisible = true;
            control.sortIndicatorOrder = Qt.AscendingOrder;
            model.sort(control.sortIndicatorColumn, Qt.AscendingOrder);
        } else {
            control.sortIndicatorColumn = modelSortColumn();
        }
    }
    function sortOrderChanged() {
        const model = control.model;
        if (!control.loaded || !model || control.sortIndicatorOrder === model.sortOrder || control.sortIndicatorColumn !== modelSortColumn())
            return;
        const active = model.activeColumns();
        const index = active.index(control.sortIndicatorColumn, 0);
        if (active.data(index, ColumnsModel.SortableRole) === true) {
            const columns = model.columns();
            const row = columns.indexById(active.data(index, ColumnsModel.IdRole));
            columns.setData(columns.index(row, 0), control.sortIndicatorOrder, ColumnsModel.SortOrderRole);
            control.sortIndicatorVisible = true;
            model.sort(control.sortIndicatorColumn, control.sortIndicatorOrder);
        } else {
            control.sortIndicatorOrder = model.sortOrder;
        }
    }
    // The title of the nearest page or window around the control.
    function titleAround() {
        for (let item = control.parent; item; item = item.parent) {
            if (item.title !== undefined && item.title !== "")
                return String(item.title);
        }
        const window = control.Window.window;
        return window && window.title !== undefined ? String(window.title) : "";
    }
    // Joins the search filter and the column filters into the model's
    // filter; whether the model's filter changed.
    function updateFilters() {
        const model = control.model;
        if (!model || !isSqlModel)
            return false;
        const list = [control.searchFilter];
        const oldText = control.columnsFilterLogText;
        let text = "";
        let html = "";
        isAnyHeaderFilters = false;
        for (let i = 0; i < columnDialogs.length; ++i) {
            const dialog = columnDialogs[i];
            if (dialog.filter === "")
                continue;
            if (control.searchFilter !== "" || list.length > 1) {
                text += qsTr(" And ");
                html += SummaryHtml.plain(qsTr(" And "));
            }
            list.push(dialog.filter);
            text += dialog.title + " " + dialog.filterLogText;
            html += SummaryHtml.titled(dialog.title, dialog.filterLogText);
            isAnyHeaderFilters = true;
        }
        control.columnsFilterLogText = text;
        control.columnsFilterLogHtml = html;
        const filter = HttpFilterFormatter.formatCondition(HttpFilterFormatter.And, list);
        if (text !== oldText)
            control.headerFilterChanged();
        if (model.filter !== filter) {
            model.filter = filter;
            return true;
        }
        return false;
    }
    function updateSelectedId() {
        control.selectedId = currentRowId();
    }
}
