import QtQuick
import ferrow.components
import ferrow.models
import ferrow.utils
import "SearchLists.js" as Lists

// The search of a column of codes by several choices at once: the ticked
// values, each in single quotes, joined into one list condition.
MultiComboBox {
    id: root

    property string filter: ""
    property int filterFormatter: HttpFilterFormatter.In
    property string filterLogText: ""
    property string searchName: ""
    property int type: -1
    property bool useJson: true

    signal changed

    function formFilter() {
        const values = [];
        const list = model && model.checkedValues !== undefined ? model.checkedValues() : [];
        for (const value of list) {
            const text = value === undefined || value === null ? "" : String(value);
            if (text !== "")
                values.push("'" + text + "'");
        }
        const next = values.length > 0 ? HttpFilterFormatter.formatColumnFilter(searchName, filterFormatter, values.join(",")) : "";
        if (next !== filter) {
            filterLogText = qsTr("Equals '") + displayText + "'";
            filter = next;
        }
        changed();
    }
    function loadList() {
        const rows = Lists.multiRows(type);
        if (rows === null)
            return;
        const items = [];
        for (const row of rows)
            items.push(itemComponent.createObject(builtIn, {
                        "name": row[0],
                        "value": row[1]
                    }));
        builtIn.data = items;
        model = builtIn;
    }

    objectName: "MultiComboBoxSearch"

    Component.onCompleted: loadList()
    onDisplayTextChanged: formFilter()
    onTypeChanged: loadList()

    MultiComboBoxModel {
        id: builtIn
    }
    Component {
        id: itemComponent
        MultiComboBoxItem {
        }
    }
}
