import QtQuick
import ferrow.components
import ferrow.components.dialogs

// The comment alerts of a fleet record, shown after it loads; the record
// window grows to hold the dialog while it shows.
MessageDialog {
    id: root

    // An item of the record page, above which the record window is found.
    property alias host: windowHost.item

    function show(message) {
        detailedText = message;
        open();
    }

    height: 500
    width: 500

    onAboutToHide: windowHost.tell(false)
    onAboutToShow: windowHost.tell(true, width, height)

    RecordWindowHost {
        id: windowHost
    }
}
