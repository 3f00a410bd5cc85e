import QtQuick

// The place of one tab of a record page in the page's stack: the tab
// itself is made on its first `open()` (the tab's first click), so the
// record opens with its General tab alone. Until then the slot answers for
// the tab: it is not made and opening it makes it.
Loader {
    id: slot

    // The tab once made, else the slot: what the page's handlers and its
    // pop-ups call `open()` on and ask whether the tab is made.
    readonly property var tab: item !== null ? item : slot
    readonly property bool made: item !== null && tab.made === true
    // The record page, whose read-only state a tab made later takes too.
    required property var recordPage

    // Makes the tab (once) and opens it: its table is made and asked for rows.
    function open() {
        active = true;
        if (item)
            tab.open();
    }

    active: false

    onLoaded: {
        if (recordPage.readOnly)
            recordPage.setReadOnly(item, true);
    }
}
