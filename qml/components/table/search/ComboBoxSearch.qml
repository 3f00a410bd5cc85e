import QtQuick
import ferrow.components
import ferrow.utils
import "SearchLists.js" as Lists

// The search of a column of fixed choices: one choice, looked for as equal
// (or, with multiset, as contained in cells that hold several codes). The
// blank first row means no condition.
ComboBox {
    id: root

    property string filter: ""
    property string filterLogText: ""
    property var lastValue: undefined
    property bool multiset: false
    property string searchName: ""
    property int type: -1
    property bool useJson: false

    signal changed

    function formFilter() {
        if (!priv.completed)
            return;
        const value = currentIndex >= 0 ? actualValue : undefined;
        if (value === lastValue)
            return;
        lastValue = value;
        const text = value === undefined || value === null ? "" : String(value);
        let next = "";
        if (text !== "")
            next = HttpFilterFormatter.formatColumnFilter(searchName, multiset ? HttpFilterFormatter.Contains : HttpFilterFormatter.Equal, value);
        if (next !== filter) {
            filterLogText = qsTr("Equals '") + textAt(currentIndex) + "'";
            filter = next;
        }
        changed();
    }
    function loadList() {
        const rows = Lists.comboRows(type);
        if (rows === null)
            return;
        Lists.fill(builtIn, rows);
        if (model !== builtIn)
            model = builtIn;
        currentIndex = 0;
    }

    objectName: "ComboBoxSearch"
    textRole: "text"

    Component.onCompleted: {
        loadList();
        priv.completed = true;
        formFilter();
    }
    onActualValueChanged: formFilter()
    onCurrentIndexChanged: formFilter()
    onTypeChanged: {
        if (priv.completed)
            loadList();
    }

    QtObject {
        id: priv

        property bool completed: false
    }
    ListModel {
        id: builtIn
    }
}
