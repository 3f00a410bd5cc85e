import QtQuick
import ferrow.components
import ferrow.utils

// The search of a phone column: the number typed, looked for in E.164 form.
PhoneNumberField {
    id: root

    property string filter: ""
    property string filterLogText: ""
    property var lastValue: undefined
    property string searchName: ""
    property string searchText: ""
    property bool useJson: false

    signal changed

    function clear() {
        text = "";
        updateFilter();
    }
    function updateFilter() {
        if (text === lastValue)
            return;
        lastValue = text;
        filterLogText = qsTr("Equals '") + phone + "'";
        filter = text === "" ? "" : HttpFilterFormatter.formatColumnFilter(searchName, HttpFilterFormatter.Equal, formatE164());
        changed();
    }

    implicitHeight: 30
    objectName: "PhoneNumberSearch"

    onEditingFinished: updateFilter()
    onSearchTextChanged: {
        text = searchText;
        updateFilter();
    }
    onTextChanged: {
        if (text === "")
            updateFilter();
    }
}
