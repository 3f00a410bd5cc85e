import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.components.dialogs
import ferrow.models
import ferrow.utils
import "search/SearchLists.js" as Lists

// The filter of one table column: up to ten rows, each a search editor of
// the column's type joined to the row before by "And" or "Or" ("And" binds
// tighter). Closing it, in any way, composes the rows into one filter and
// its readable description.
ScrollableDialog {
    id: root

    property bool clearVisible: true
    readonly property Component comboSearch: Component {
        ComboBoxSearch {
        }
    }
    readonly property Component dateSearch: Component {
        DateSearch {
        }
    }
    readonly property Component doubleSearch: Component {
        DoubleSearch {
        }
    }
    // The editors of the rows, in row order.
    property var editors: []
    property string filter: ""
    property string filterLogText: ""
    property string filterName: ""
    property var filterProperties: ({})
    property Component filterSource: null
    property int filterType: SqlTableColumn.None
    property var idValidator: RegularExpressionValidator {
        regularExpression: /\d{0,10}$/
    }
    property bool isIdIntType: true
    readonly property Component moneySearch: Component {
        MoneySearch {
        }
    }
    readonly property Component multiSearch: Component {
        MultiComboBoxSearch {
        }
    }
    readonly property Component phoneSearch: Component {
        PhoneNumberSearch {
        }
    }
    property int precision: 2
    property string rowIdName: "id"
    readonly property ListModel rows: ListModel {
    }
    // Set by "Add": the view keeps to the foot of the rows while the new
    // row and the dialog's height are laid out (they grow after the click's
    // event), until the user scrolls or the dialog closes.
    property bool followsFoot: false
    // Keeps the view at the foot of the rows while followsFoot holds; a
    // property, as the dialog's one child is its content.
    readonly property Connections footFollower: Connections {
        function onContentHeightChanged() {
            if (root.followsFoot)
                root.scrollToBottom();
        }
        function onHeightChanged() {
            if (root.followsFoot)
                root.scrollToBottom();
        }
        function onMovementStarted() {
            root.followsFoot = false;
        }

        // The dialog's flickable (ScrollableDialog).
        target: root.contentItem
    }
    // Scrolls to a row just added, once it is laid out.
    readonly property Timer scrollLater: Timer {
        interval: 0

        onTriggered: root.scrollToBottom()
    }
    property bool showButtons: true
    readonly property Component textSearch: Component {
        TextFieldSearch {
        }
    }
    property bool useJson: false

    // Adds an empty row at the end.
    function addRow() {
        rows.append({
                "number": rows.count,
                "or": false,
                "string": "",
                "log": ""
            });
    }
    function chooseEditor() {
        const type = filterType;
        let source = textSearch;
        let properties = {
            "useJson": useJson
        };
        let clear = true;
        let buttons = true;
        if (type === SqlTableColumn.OrderFileType) {
            source = multiSearch;
            properties = {
                "type": type,
                "useJson": useJson,
                "filterFormatter": HttpFilterFormatter.ContainsFrom
            };
            clear = false;
            buttons = false;
        } else if (type === SqlTableColumn.ChangeLogAction || type === SqlTableColumn.OrderHistoryAction) {
            source = multiSearch;
            properties = {
                "type": type,
                "useJson": useJson
            };
            clear = false;
            buttons = false;
        } else if (Lists.isEnumerated(type)) {
            source = comboSearch;
            properties = {
                "type": type,
                "useJson": useJson
            };
            clear = false;
        } else if (type === SqlTableColumn.Percent) {
            source = doubleSearch;
            properties = {
                "precision": precision,
                "scale": precision,
                "useJson": useJson
            };
        } else if (type === SqlTableColumn.Double) {
            source = doubleSearch;
            properties = {
                "scale": precision,
                "useJson": useJson
            };
        } else if (type === SqlTableColumn.Money) {
            source = moneySearch;
            properties = {
                "decimals": precision,
                "useJson": useJson
            };
        } else if (type === SqlTableColumn.PhoneNumber) {
            source = phoneSearch;
        } else if (type === SqlTableColumn.PhoneNumberWithExtension) {
            source = phoneSearch;
            properties = {
                "extentionEnabled": true,
                "useJson": useJson
            };
        } else if (type === SqlTableColumn.Date || type === SqlTableColumn.DateTime) {
            source = dateSearch;
            properties = type === SqlTableColumn.DateTime ? {
                "type": "datetime",
                "useJson": useJson
            } : {
                "useJson": useJson
            };
            clear = false;
        } else if (filterName === rowIdName && isIdIntType) {
            properties = {
                "useJson": useJson,
                "validator": idValidator
            };
        }
        filterProperties = properties;
        clearVisible = clear;
        showButtons = buttons;
        filterSource = source;
    }
    function clear() {
        filter = "";
        filterLogText = "";
        rows.clear();
        editors = [];
        addRow();
    }
    // Joins the rows' conditions: "And" inside a group, "Or" between groups.
    function compose() {
        let text = "";
        const groups = [];
        let group = [];
        let taken = 0;
        for (let i = 0; i < rows.count; ++i) {
            const row = rows.get(i);
            if (row.string === "")
                continue;
            if (taken > 0) {
                text += row.or ? qsTr(" Or ") : qsTr(" And ");
                if (row.or) {
                    groups.push(HttpFilterFormatter.formatCondition(HttpFilterFormatter.And, group));
                    group = [];
                }
            }
            text += row.log;
            group.push(row.string);
            ++taken;
        }
        if (groups.length > 0 && group.length > 0)
            groups.push(HttpFilterFormatter.formatCondition(HttpFilterFormatter.And, group));
        const next = groups.length > 0 ? HttpFilterFormatter.formatCondition(HttpFilterFormatter.Or, groups) : HttpFilterFormatter.formatCondition(HttpFilterFormatter.And, group);
        if (next !== "" && taken > 1)
            text = "(" + text + ")";
        if (next !== filter) {
            filterLogText = text;
            filter = next;
        }
    }
    // The editor of a row.
    function editorAt(index) {
        return index >= 0 && index < editors.length ? editors[index] : null;
    }

    height: Math.min(Math.ceil((rowsColumn.implicitHeight + 64 + implicitHeaderHeight + implicitFooterHeight) / 10) * 10, 400)
    modal: true
    preferedWidth: 550
    standardButtons: T.Dialog.Ok
    width: 580

    Component.onCompleted: {
        chooseEditor();
        addRow();
    }
    onClosed: {
        followsFoot = false;
        compose();
    }
    onFilterNameChanged: {
        if (rows.count > 0)
            clear();
    }
    onFilterTypeChanged: chooseEditor()

    ColumnLayout {
        id: rowsColumn
        spacing: 5
        width: 550

        // Rows reach the dialog by its id.
        // qmllint disable unqualified
        Repeater {
            id: rowRepeater
            model: rows

            ColumnLayout {
                id: rowItem

                property var editor: null
                required property int index
                required property int number
                required property bool or

                function loadEditor() {
                    if (editor)
                        editor.destroy();
                    const properties = Object.assign({}, root.filterProperties);
                    properties.searchName = root.filterName;
                    editor = root.filterSource.createObject(editorHolder, properties);
                    const list = root.editors.slice();
                    list[index] = editor;
                    root.editors = list;
                    if (!editor)
                        return;
                    editor.anchors.fill = editorHolder;
                    editor.filterChanged.connect(() => root.rows.setProperty(rowItem.index, "string", rowItem.editor.filter));
                    editor.filterLogTextChanged.connect(() => root.rows.setProperty(rowItem.index, "log", rowItem.editor.filterLogText));
                    if (editor.accepted !== undefined)
                        editor.accepted.connect(() => root.accept());
                    root.rows.setProperty(index, "string", editor.filter);
                    root.rows.setProperty(index, "log", editor.filterLogText);
                }

                Layout.fillWidth: true

                Component.onCompleted: {
                    loadEditor();
                    if (editor)
                        editor.forceActiveFocus();
                }

                Connections {
                    function onFilterNameChanged() {
                        if (rowItem.editor)
                            rowItem.editor.searchName = root.filterName;
                    }
                    function onFilterSourceChanged() {
                        rowItem.loadEditor();
                    }
                    function onOpened() {
                        if (rowItem.number === 0 && rowItem.editor)
                            rowItem.editor.forceActiveFocus();
                    }

                    target: root
                }
                RowLayout {
                    visible: rowItem.number !== 0

                    RadioButton {
                        checked: !rowItem.or
                        text: qsTr("And")

                        onClicked: rows.setProperty(rowItem.index, "or", false)
                    }
                    RadioButton {
                        checked: rowItem.or
                        text: qsTr("Or")

                        onClicked: rows.setProperty(rowItem.index, "or", true)
                    }
                }
                RowLayout {
                    Layout.fillWidth: true

                    FocusScope {
                        id: editorHolder
                        Layout.fillWidth: true
                        Layout.preferredHeight: 30
                    }
                    Button {
                        icon.name: "clear"
                        implicitWidth: 40
                        visible: root.clearVisible

                        onClicked: {
                            if (!rowItem.editor)
                                return;
                            rowItem.editor.clear();
                            rowItem.editor.forceActiveFocus();
                        }
                    }
                }
            }
        }
        // qmllint enable unqualified
        RowLayout {
            Button {
                Layout.maximumWidth: 110
                highlighted: true
                icon.name: "add"
                text: qsTr("Add")
                visible: root.rows.count < 10 && root.showButtons

                onClicked: {
                    root.addRow();
                    root.followsFoot = true;
                    root.scrollLater.restart();
                }
            }
            Button {
                Layout.maximumWidth: 110
                icon.name: "delete"
                text: qsTr("Remove")
                visible: root.rows.count > 1 && root.showButtons

                onClicked: {
                    root.rows.remove(root.rows.count - 1);
                    root.editors = root.editors.slice(0, root.rows.count);
                }
            }
        }
        Item {
            Layout.preferredHeight: 15
        }
    }
}
