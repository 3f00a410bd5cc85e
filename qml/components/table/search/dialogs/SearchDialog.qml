import QtQuick
import QtQuick.Controls as T
import ferrow.components
import ferrow.components.dialogs

// The frame of the search forms of lists: a scrolling dialog whose fields
// form one filter of the list and a readable summary of it. The table
// reloads when `filter` changes, or on `invalidateFilter` when conditions
// kept outside the filter text changed.
ScrollableDialog {
    id: root

    property string filter: ""
    property string filterLogText: ""

    signal invalidateFilter

    // Whether the field holds a value that a reset clears.
    function holdsValue(item) {
        if (item.itemId !== undefined)
            return validId(item.itemId);
        if (item.model && typeof item.model.checkedValues === "function")
            return item.model.checkedValues().length > 0;
        if (item.date !== undefined)
            return validDate(item.date);
        if (item.currentIndex !== undefined && item.count !== undefined)
            return item.currentIndex > 0;
        if (item.money !== undefined)
            return !isNaN(item.money);
        if (item.text !== undefined && typeof item.clear === "function")
            return item.text !== "";
        return false;
    }
    function isLabel(item) {
        return item instanceof T.Label;
    }
    // The value a summary shows for the field, or undefined while it holds
    // none. A money field counts with more than its bare "$"; a choice with
    // a text other than the blank.
    function logValue(item) {
        if (item.itemId !== undefined)
            return validId(item.itemId) ? item.text : undefined;
        if (item.model && typeof item.model.checkedValues === "function")
            return item.displayText !== "" && item.displayText !== " " ? item.displayText : undefined;
        if (item.date !== undefined)
            return validDate(item.date) ? item.text : undefined;
        if (item.currentText !== undefined)
            return item.currentText !== "" && item.currentText !== " " ? item.currentText : undefined;
        if (item.money !== undefined && item.text !== undefined)
            return item.text !== "" && item.text !== "$" ? item.text : undefined;
        if (item.text !== undefined && (item.prefix === undefined || item.prefix === ""))
            return item.text !== "" ? item.text : undefined;
        return undefined;
    }
    // Empties every field below `object` and the filter.
    function resetFilter(object) {
        resetValueObjects(object);
        filter = "";
    }
    // Empties every enabled, visible field below `object`; a field that
    // holds no value is searched for fields inside it.
    function resetValueObjects(object) {
        const children = object.children;
        for (let i = 0; i < children.length; ++i) {
            const child = children[i];
            if (!child.enabled || !child.visible)
                continue;
            if (typeof child.clear === "function" && holdsValue(child))
                child.clear();
            else
                resetValueObjects(child);
        }
    }
    // The summary of the filled label and field pairs of `layout`, in the
    // order of the form: "Label = 'value'" joined with " And " (plain text).
    function updateFilterLog(layout) {
        const parts = [];
        const children = layout.children;
        for (let i = 0; i + 1 < children.length; ++i) {
            const label = children[i];
            const field = children[i + 1];
            if (!isLabel(label) || isLabel(field))
                continue;
            ++i;
            const value = logValue(field);
            if (value !== undefined)
                parts.push(label.text + " = '" + value + "'");
        }
        filterLogText = parts.join(" And ");
    }
    function validDate(value) {
        return value instanceof Date && !isNaN(value.getTime());
    }
    function validId(id) {
        if (id === undefined || id === null)
            return false;
        const text = String(id);
        return text !== "" && Number(text) !== 0;
    }

    modal: true
    parent: T.Overlay.overlay
}
