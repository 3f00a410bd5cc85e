import QtQuick
import QtQuick.Controls as T
import ferrow.utils

// A sub-record of a record page edited in place: a modal pop-up over the
// record's window, centred at whole pixels, that makes a fresh record page
// (an EditViewPage of `editName`) on every opening and drops it on closing.
// Escape cancels; a press outside does nothing.
//   editName      the sub-record's record-window name ("trailer_charges")
//   available     whether the name has a model and a page (Add and Edit
//                 buttons that open this pop-up hide without it)
//   ownerKey      the sub-record model's property that holds the owner's id
//                 ("trailerId"); set before the page loads, because the
//                 sub-record's path holds it
//   ownerId       the owner record's id
//   fitPage       the pop-up grows past its height when the record page
//                 needs more to show every field unscrolled
//   host          an item of the record page; the record window found above
//                 it grows to hold the pop-up (popupOpened) while it shows
//   returnFocusTo the item that gets the focus back on closing
//   pageProperties further settings of the record page ({"refreshEnabled": false})
//   page          the record page while open, else null
//   openRecord(id)  opens the pop-up: sets the owner key, emits
//                 prepared(page) and loads `id` (0 or "0": a new sub-record)
//   prepared(page)  after the owner key is set, before the load
//   saved(page)   the sub-record was stored; the pop-up closes after it
T.Popup {
    id: root

    readonly property bool available: EditFactory.hasPage(editName)
    property bool closeOnSave: true
    property string editName: ""
    // Grow past the given height when the record page needs it.
    property bool fitPage: false
    property var host: null
    property var ownerId: ""
    property string ownerKey: ""
    readonly property var page: pageLoader.item
    // The height the record page needs to show every field unscrolled.
    readonly property real pageHeight: page && page.wholeHeight !== undefined ? page.wholeHeight : 0
    property var pageProperties: ({})
    property var returnFocusTo: null

    signal prepared(var page)
    signal saved(var page)

    // A form taller than the height given grows the pop-up (and the
    // window around it), so that no field is cut or scrolled away.
    function growToPage() {
        if (!fitPage || !visible || pageHeight <= height)
            return;
        height = Math.ceil(pageHeight);
        windowHost.tell(false);
        windowHost.tell(true, width, height);
    }

    // Opens the pop-up on the record `id`; the page, or null when none.
    function openRecord(id) {
        open();
        const made = root.page;
        if (!made || !made.editModel)
            return null;
        if (ownerKey !== "")
            made.editModel[ownerKey] = ownerId === undefined || ownerId === null ? "" : String(ownerId);
        prepared(made);
        made.load(id === undefined || id === null ? "0" : id);
        return made;
    }

    closePolicy: T.Popup.CloseOnEscape
    focus: true
    modal: true
    padding: 0
    parent: T.Overlay.overlay
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0

    onAboutToHide: windowHost.tell(false)
    onAboutToShow: {
        windowHost.tell(true, width, height);
        pageLoader.setSource("qrc:/qml/EditViewPage.qml", Object.assign({}, pageProperties, {
                    "closeOnSave": closeOnSave,
                    "name": editName
                }));
        pageLoader.active = true;
    }
    onClosed: {
        pageLoader.active = false;
        if (returnFocusTo)
            returnFocusTo.forceActiveFocus();
    }
    onOpened: growToPage()
    onPageHeightChanged: growToPage()

    RecordWindowHost {
        id: windowHost
        item: root.host
    }
    Loader {
        id: pageLoader
        active: false
        anchors.centerIn: parent
        height: root.height
        width: root.width
    }
    Connections {
        function onClose() {
            root.close();
        }
        function onSaved() {
            root.saved(pageLoader.item);
        }

        ignoreUnknownSignals: true
        target: pageLoader.item
    }
}
