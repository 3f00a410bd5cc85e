import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.models
import ferrow.utils
import "search/SearchLists.js" as Lists
import "search/SummaryHtml.js" as SummaryHtml

// The search bar below a table: a drop-down of the searchable columns and
// the search editor of the chosen column's type. Its filter is the table's
// search filter; the chosen column is kept in the table's saved columns.
// The drop-down and the editor are made when the bar first shows (or a
// preset text shows it): a hidden bar filters nothing, as an editor not
// yet typed in does.
Item {
    id: root

    readonly property bool clearVisible: priv.clearVisible
    // The drop-down of the columns, once the bar was shown.
    readonly property var columnBox: bar.item ? priv.read(bar.item, "columnBox") : null
    readonly property var editor: priv.editor
    property string filter: ""
    property string filterLogText: ""
    // The same as rich text: the column's title in bold, everything as
    // typed escaped.
    property string filterLogHtml: ""
    property var idValidator: RegularExpressionValidator {
        regularExpression: /\d{0,10}$/
    }
    property string initialSearchName: ""
    property bool isIdIntType: true
    property var model: null
    property string rowIdName: "id"
    property string searchName: ""
    property string searchText: ""
    property bool useJson: false

    function bindModel() {
        const columnBox = root.columnBox;
        if (!model) {
            if (columnBox)
                columnBox.model = null;
            return;
        }
        const columns = model.searchColumns();
        priv.passNames(columns);
        if (columnBox) {
            priv.binding = true;
            columnBox.model = columns;
            priv.binding = false;
        }
        let remembered = "";
        for (let row = 0; row < columns.rowCount(); ++row) {
            const index = columns.index(row, 0);
            if (columns.data(index, ColumnsModel.SearchRole) === true)
                remembered = String(columns.data(index, ColumnsModel.NameRole));
        }
        if (remembered !== "" && searchName === "")
            searchName = remembered;
        if (!columnBox)
            return;
        if (searchName !== "")
            findComboBoxIndex();
        if (columnBox.currentIndex < 0 && columns.rowCount() > 0)
            columnBox.currentIndex = 0;
        chooseColumn();
    }
    // The editor of the chosen column's type, and its properties.
    function chooseColumn() {
        const columnBox = root.columnBox;
        if (!columnBox)
            return;
        const columns = columnBox.model;
        const row = columnBox.currentIndex;
        if (!columns || row < 0 || row >= columns.rowCount()) {
            if (priv.editor)
                priv.editor.destroy();
            priv.editor = null;
            return;
        }
        const index = columns.index(row, 0);
        const type = Number(columns.data(index, ColumnsModel.TypeRole));
        const name = String(columns.data(index, ColumnsModel.NameRole));
        if (priv.columnName === name && priv.editor)
            return;
        priv.columnName = name;
        const precision = Number(columns.data(index, ColumnsModel.PrecisionRole));
        const editors = priv.read(bar.item, "editors");
        let component = editors.text;
        let properties = {
            "useJson": useJson
        };
        let clearVisible = true;
        if (type === SqlTableColumn.OrderFileType) {
            component = editors.combo;
            properties = {
                "type": type,
                "multiset": true,
                "useJson": useJson
            };
            clearVisible = false;
        } else if (Lists.isEnumerated(type) || type === SqlTableColumn.OrderHistoryAction) {
            component = editors.combo;
            properties = {
                "type": type,
                "useJson": useJson
            };
            clearVisible = false;
        } else if (type === SqlTableColumn.Percent) {
            component = editors.double;
            properties = {
                "precision": 2,
                "scale": 2,
                "useJson": useJson
            };
        } else if (type === SqlTableColumn.Double) {
            component = editors.double;
            properties = {
                "scale": precision,
                "useJson": useJson
            };
        } else if (type === SqlTableColumn.Money) {
            component = editors.money;
        } else if (type === SqlTableColumn.PhoneNumber) {
            component = editors.phone;
        } else if (type === SqlTableColumn.PhoneNumberWithExtension) {
            component = editors.phone;
            properties = {
                "extentionEnabled": true,
                "useJson": useJson
            };
        } else if (type === SqlTableColumn.Date || type === SqlTableColumn.DateTime) {
            component = editors.date;
            properties = type === SqlTableColumn.DateTime ? {
                "type": "datetime",
                "useJson": useJson
            } : {
                "useJson": useJson
            };
            clearVisible = false;
        } else if (name.toLowerCase() === rowIdName.toLowerCase() && isIdIntType) {
            properties = {
                "useJson": useJson,
                "validator": idValidator
            };
        }
        priv.switching = true;
        priv.clearVisible = clearVisible;
        if (priv.editor)
            priv.editor.destroy();
        properties.searchName = name;
        const holder = priv.read(bar.item, "editorHolder");
        const editor = component.createObject(holder, properties);
        priv.editor = editor;
        if (editor) {
            editor.anchors.fill = holder;
            editor.forceActiveFocus();
        }
        searchName = name;
        priv.switching = false;
        filter = "";
        filter = editor ? editor.filter : "";
        // The column model itself keeps the search column (and saves it).
        const all = model.columns();
        const columnRow = all.indexById(columns.data(index, ColumnsModel.IdRole));
        if (columnRow >= 0)
            all.setData(all.index(columnRow, 0), true, ColumnsModel.SearchRole);
    }

    // Selects the offered column named searchName.
    function findComboBoxIndex() {
        const columnBox = root.columnBox;
        const columns = columnBox ? columnBox.model : null;
        if (searchName === "" || !columns)
            return;
        const wanted = searchName.toLowerCase();
        for (let row = 0; row < columns.rowCount(); ++row) {
            if (String(columns.data(columns.index(row, 0), ColumnsModel.NameRole)).toLowerCase() === wanted) {
                if (columnBox.currentIndex !== row)
                    columnBox.currentIndex = row;
                return;
            }
        }
    }

    height: 30
    implicitHeight: 30
    implicitWidth: 600

    Component.onCompleted: {
        if (visible)
            priv.make();
    }
    onFilterChanged: {
        const title = columnBox ? columnBox.currentText : "";
        const described = priv.editor ? priv.editor.filterLogText : "";
        filterLogText = title + " " + described;
        filterLogHtml = SummaryHtml.titled(title, described);
    }
    onModelChanged: bindModel()
    onSearchNameChanged: {
        const columns = columnBox ? columnBox.model : null;
        if (!columns || priv.switching)
            return;
        priv.passNames(columns);
        findComboBoxIndex();
    }
    onSearchTextChanged: {
        // A preset text shows the bar with its editor.
        if (searchText !== "" && model)
            priv.make();
        const editor = priv.editor;
        if (!editor || editor.searchText === undefined)
            return;
        if (searchText !== "")
            visible = true;
        editor.searchText = searchText;
        if (searchText !== "")
            filter = editor.filter;
    }
    onVisibleChanged: {
        if (visible)
            priv.make();
        const editor = priv.editor;
        if (!visible || !editor)
            return;
        editor.forceActiveFocus();
        if (editor.selectAll !== undefined)
            editor.selectAll();
    }

    QtObject {
        id: priv

        // The column box is taking a new model.
        property bool binding: false
        property bool clearVisible: true
        property string columnName: ""
        property var editor: null
        property bool switching: false

        // A part of the bar, whose type has no name to check against.
        function read(object, name) {
            return object[name];
        }
        // Makes the drop-down and the editor (once) when the bar first shows.
        function make() {
            if (bar.active)
                return;
            bar.active = true;
            root.bindModel();
        }
        // Gives the column names to the search columns (each change
        // resets them, so only a change).
        function passNames(columns) {
            if (columns.initialSearchName !== root.initialSearchName)
                columns.initialSearchName = root.initialSearchName;
            if (columns.searchName !== root.searchName)
                columns.searchName = root.searchName;
        }
    }
    Connections {
        function onRowsMoved() {
            root.findComboBoxIndex();
        }

        target: root.model ? root.model.columns() : null
    }
    Connections {
        function onChanged() {
            root.filter = priv.editor.filter;
        }

        ignoreUnknownSignals: true
        target: priv.editor
    }
    // The drop-down, the editor's place and the clear button, made when
    // the bar first shows.
    Loader {
        id: bar
        active: false
        anchors.fill: parent

        // The bar reaches the ids of this file.
        // qmllint disable unqualified
        sourceComponent: RowLayout {
            readonly property alias columnBox: columnBox
            readonly property alias editorHolder: editorHolder
            // The editors of the column types.
            readonly property var editors: ({
                    "text": textSearch,
                    "combo": comboSearch,
                    "double": doubleSearch,
                    "money": moneySearch,
                    "phone": phoneSearch,
                    "date": dateSearch
                })

            spacing: 5

            ComboBox {
                id: columnBox
                Layout.maximumHeight: 30
                Layout.maximumWidth: root.width > 600 ? -1 : 80
                Layout.minimumWidth: root.width > 600 ? 180 : 0
                textRole: "title"
                toolTipText: hovered ? currentText : ""

                onCurrentIndexChanged: {
                    if (model && !priv.binding)
                        root.chooseColumn();
                }
            }
            FocusScope {
                id: editorHolder
                Layout.fillHeight: true
                Layout.fillWidth: true
                focus: true
            }
            Button {
                icon.name: "clear"
                implicitWidth: 40
                objectName: "clearButton"
                visible: priv.clearVisible

                onClicked: {
                    root.searchText = "";
                    const editor = priv.editor;
                    if (!editor)
                        return;
                    editor.clear();
                    if (editor.filter !== "")
                        editor.changed();
                    editor.forceActiveFocus();
                }
            }
            Component {
                id: textSearch
                TextFieldSearch {
                }
            }
            Component {
                id: comboSearch
                ComboBoxSearch {
                }
            }
            Component {
                id: doubleSearch
                DoubleSearch {
                }
            }
            Component {
                id: moneySearch
                MoneySearch {
                }
            }
            Component {
                id: phoneSearch
                PhoneNumberSearch {
                }
            }
            Component {
                id: dateSearch
                DateSearch {
                }
            }
        }
        // qmllint enable unqualified
    }
}
