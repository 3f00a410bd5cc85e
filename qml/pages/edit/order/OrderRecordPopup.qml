import QtQuick
import QtQuick.Controls as T
import qml

// A sub-record of the order edited in its own record page, in a modal
// pop-up over the order's window. The page is made on the first showing and
// kept, unless `keepPage` is off: then it lives only while the pop-up is
// open. Escape cancels; a click outside does nothing.
T.Popup {
    id: root

    property bool closeOnSave: true
    // The record's edit name ("order_stop", "order_charges", ...).
    property string editName: ""
    property bool keepPage: true
    readonly property var page: pageLoader.item
    property int pageHeight: height
    property int pageWidth: width
    // The control to give the keyboard focus back to on closing.
    property var returnFocusTo: null

    // The pop-up's size for the host window, which grows to fit it.
    signal popupOpened(bool opened, int newWidth, int newHeight)
    // The page was made (for the order page to hand it the order's values).
    signal pageMade(var page)
    signal saved(var page)

    anchors.centerIn: T.Overlay.overlay
    closePolicy: T.Popup.CloseOnEscape
    focus: true
    modal: true
    parent: T.Overlay.overlay

    onAboutToHide: {
        popupOpened(false, 0, 0);
        if (returnFocusTo)
            returnFocusTo.forceActiveFocus();
    }
    onAboutToShow: {
        pageLoader.active = true;
        popupOpened(true, width, height);
    }
    onClosed: {
        if (!keepPage)
            pageLoader.active = false;
    }

    Loader {
        id: pageLoader
        active: false
        anchors.centerIn: parent
        height: root.pageHeight
        width: root.pageWidth

        // The component reaches the ids of this file.
        // qmllint disable unqualified
        sourceComponent: EditViewPage {
            closeOnSave: root.closeOnSave
            name: root.editName

            onClose: root.close()
            onSaved: root.saved(this)
        }
        // qmllint enable unqualified

        onLoaded: root.pageMade(item)
    }
}
