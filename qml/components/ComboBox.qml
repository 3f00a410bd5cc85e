import QtQuick
import QtQuick.Controls as T
import QtQuick.Controls.Imagine
import ferrow.items
import ferrow.models
import ferrow.utils

// The drop-down list of every form. Keeps the selected item's value
// (actualValue) and extra data in step with a ComboBoxListModel or a
// ListModel whose elements carry their value in "cost", selects the item
// whose value is set from outside, mirrors the value (or, when editable,
// the typed text) into a model property both ways, upper-cases typed text
// by company preference, limits its length and marks a missing choice.
T.ComboBox {
    id: root

    property var actualValue: undefined
    property string bindingProperty: ""
    property QtObject bindingTarget: null
    property var extraValue: undefined
    property bool highlightMandatory: false
    property bool isReadOnly: false
    property bool mandatory: false
    // Drawn as missing: a required choice or text is absent or blank.
    readonly property bool marked: highlightMandatory && mandatory && missing()
    property int maximumLength: -1
    // True while the box selects the value its model holds (the value or
    // the rows arrived): edit tracking takes that for no edit.
    property bool showingModelValue: false
    // Read once, when the box is made.
    property bool noUpper: Config.getValue(Config.UppercaseFields) === "0"
    property bool showFullToolTip: false
    property string toolTipText: ""
    readonly property bool toolTipVisible: tip.item !== null && tip.item.visible

    function clear() {
        currentIndex = count > 0 ? 0 : -1;
    }

    // The text an item shows: its textRole, else its "text", else the plain
    // item itself.
    function itemText(item) {
        if (item === undefined || item === null)
            return "";
        const plain = item.modelData;
        if (textRole !== "") {
            const own = item[textRole];
            if (own !== undefined)
                return own;
            return plain !== undefined && plain !== null && plain[textRole] !== undefined ? plain[textRole] : "";
        }
        if (item.text !== undefined)
            return item.text;
        return plain !== undefined && plain !== null ? plain : "";
    }
    // Settings of the drop-down list, made on its first opening.
    function listSetUp() {
    }
    // A required choice or text is absent or blank.
    function missing() {
        if (editable)
            return editText.replace(/\s/g, "") === "";
        return currentIndex < 0 || currentText.replace(/\s/g, "") === "";
    }
    function rowCount() {
        if (priv.isListModel)
            return model.rowCount();
        if (priv.isPlainListModel)
            return model.count;
        return 0;
    }
    // Whether the rows changed since they were last seen while a value is
    // held; the value is then selected again.
    function rowsChanged() {
        const rows = rowCount();
        if (rows === priv.knownRows)
            return false;
        priv.knownRows = rows;
        if (actualValue === undefined)
            return false;
        selectActualValue();
        return true;
    }
    // The first row whose value is identical to actualValue becomes current;
    // without one the selection stays.
    function selectActualValue() {
        if (!priv.isListModel && !priv.isPlainListModel)
            return;
        // A list model hands all its values at once.
        const values = priv.isListModel ? model.values() : null;
        const rows = values !== null ? values.length : rowCount();
        for (let row = 0; row < rows; ++row) {
            if ((values !== null ? values[row] : valueAt(row)) === actualValue) {
                if (currentIndex !== row) {
                    // Showing the value held is no choice of the user's.
                    showingModelValue = true;
                    currentIndex = row;
                    showingModelValue = false;
                }
                return;
            }
        }
    }
    function takeCurrentValue() {
        let value;
        if (priv.isListModel) {
            if (currentIndex < 0) {
                extraValue = undefined;
            } else {
                value = valueAt(currentIndex);
                extraValue = model.data(model.index(currentIndex, 0), ComboBoxListModel.ExtraDataRole);
            }
        } else if (priv.isPlainListModel) {
            if (currentIndex < 0)
                return;
            value = valueAt(currentIndex);
        } else {
            return;
        }
        if (value !== actualValue)
            actualValue = value;
    }
    function valueAt(row) {
        if (priv.isListModel)
            return model.data(model.index(row, 0), ComboBoxListModel.ValueRole);
        return model.get(row)["cost"];
    }

    enabled: !isReadOnly
    implicitHeight: 30
    palette.buttonText: enabled ? "white" : "#ccd1d9"
    textRole: priv.isListModel ? "text" : ""
    valueRole: "value"

    // Rows reach the box by its id.
    // qmllint disable unqualified
    delegate: T.ItemDelegate {
        id: row

        required property int index
        readonly property string itemColor: model.color !== undefined && model.color !== null ? String(model.color) : ""
        required property var model

        highlighted: root.highlightedIndex === index
        width: ListView.view ? ListView.view.width : root.width

        contentItem: T.Label {
            color: row.itemColor !== "" ? row.itemColor : row.palette.text
            elide: Text.ElideRight
            font.bold: root.currentIndex === row.index
            text: root.itemText(row.model)
            textFormat: Text.PlainText
            verticalAlignment: Text.AlignVCenter
        }
    }

    // qmllint enable unqualified
    Component.onCompleted: {
        const keptPath = Imagine.path;
        Imagine.path = Qt.binding(() => marked ? "qrc:/imagine-assets-mandatory" : keptPath);
        priv.completed = true;
        // The model's value wins over the row the toolkit selected while
        // the box was being made.
        if (mirror.active && !editable)
            actualValue = mirror.read(bindingTarget[bindingProperty]);
        if (actualValue !== undefined)
            selectActualValue();
    }
    onActiveFocusChanged: {
        if (!activeFocus && (mandatory || validator !== null) && !highlightMandatory)
            highlightMandatory = true;
    }
    onActualValueChanged: {
        selectActualValue();
        // A box that shows no choice (no row current, or its rows being
        // refilled) leaves the model's value as it is: undefined is no value
        // a typed property can hold.
        if (!editable && priv.completed && actualValue !== undefined)
            mirror.write(actualValue);
    }
    // New rows (a model set or filled) select the value held, instead of
    // handing the row the toolkit selects to the model.
    onCountChanged: rowsChanged()
    onCurrentIndexChanged: {
        if (!rowsChanged())
            takeCurrentValue();
    }
    // The drop-down is made when it first opens, not with the box.
    onDownChanged: {
        if (!down || priv.listSetUp)
            return;
        priv.listSetUp = true;
        const list = popup.contentItem;
        if (list && list.boundsBehavior !== undefined)
            list["boundsBehavior"] = Flickable.StopAtBounds;
        listSetUp();
    }
    onEditTextChanged: {
        if (!editable || priv.rewriting)
            return;
        priv.rewriting = true;
        if (currentIndex > 0 && (editText === "" || !String(textAt(currentIndex)).startsWith(editText))) {
            const typed = editText;
            currentIndex = -1;
            editText = typed;
        }
        if (maximumLength >= 0 && editText.length > maximumLength) {
            // Cut in the input itself, which hands the text back; writing
            // the edit text here would rewrite the input's bound text while
            // it is being handed over.
            const input = contentItem;
            if (input && typeof input.remove === "function")
                input.remove(maximumLength, editText.length);
            else
                editText = editText.substring(0, maximumLength);
        }
        // Typed text turns to upper case; the model's own value is shown as
        // stored (rewriting it here would write it back while it is shown).
        const stored = mirror.active && editText === mirror.read(bindingTarget[bindingProperty]);
        if (!noUpper && !stored && editText !== editText.toUpperCase())
            editText = editText.toUpperCase();
        priv.rewriting = false;
        if (priv.completed)
            mirror.write(editText);
    }

    QtObject {
        id: priv

        property bool completed: false
        readonly property bool isListModel: root.model instanceof ComboBoxListModel
        readonly property bool isPlainListModel: root.model instanceof ListModel
        property int knownRows: 0
        property bool listSetUp: false
        property bool rewriting: false
    }
    ToolTipHost {
        id: tip
        control: root
        showOnFullWidth: root.showFullToolTip
        shown: root.hovered
        text: root.toolTipText
    }
    TwoWayBinding {
        id: mirror
        function read(value) {
            if (!root.editable)
                return value;
            return value === undefined || value === null ? "" : String(value);
        }

        target: root
        property: root.editable ? "editText" : "actualValue"
        source: root.bindingTarget
        sourceProperty: root.bindingProperty
    }
}
