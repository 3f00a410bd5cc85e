import QtQuick
import QtQuick.Controls as T

// The pop-up of the program. Keeps a pop-up drawn inside the window from
// running off the window's top and left edges, can show a close cross, and
// when opened inside a record or list page records that page's screen path
// for usage analytics.
T.Popup {
    id: root

    property bool closeButtonVisible: false
    // The close cross, made when the pop-up first shows with one.
    property Item closeCross: null

    // Moves content and background back inside the window's top and left
    // edges without touching x and y, so bindings on them stay intact; the
    // right and bottom edges are left alone. All pop-ups of this Qt are
    // drawn inside the window.
    function ensureFit() {
        const overlay = T.Overlay.overlay;
        if (!parent || !overlay)
            return;
        const position = parent.mapToItem(overlay, x, y);
        shift.x = position.x < 0 ? Math.round(-position.x) : 0;
        shift.y = position.y < 0 ? Math.round(-position.y) : 0;
    }

    // Makes the close cross the first time the pop-up shows with one.
    function makeCloseCross() {
        if (closeCross === null && closeButtonVisible && contentItem !== null)
            closeCross = Qt.createComponent("private/PopupCloseCross.qml").createObject(contentItem, {
                    "popup": root
                }) as Item;
    }

    // Gives the enclosing page's screen path to the nearest object that
    // takes one, so that dialogs opened from the pop-up report under it.
    // Pages are recognised by their properties, whatever their type.
    function recordScreenPath() {
        const read = (object, name) => object[name];
        const write = (object, name, value) => {
            object[name] = value;
        };
        let page = parent;
        while (page && read(page, "analyticsName") === undefined)
            page = page.parent;
        if (!page)
            return;
        const tab = read(page, "tabAnalyticsName") || "";
        const path = read(page, "analyticsName") + (tab !== "" ? "/" + tab : "");
        for (let holder = page; holder; holder = holder.parent) {
            if (read(holder, "parentAnalyticName") !== undefined) {
                write(holder, "parentAnalyticName", path);
                return;
            }
        }
    }

    onAboutToShow: {
        makeCloseCross();
        ensureFit();
    }
    onCloseButtonVisibleChanged: {
        if (visible)
            makeCloseCross();
    }
    onOpened: recordScreenPath()
    // A closed pop-up fits itself when it next shows.
    onXChanged: {
        if (visible)
            ensureFit();
    }
    onYChanged: {
        if (visible)
            ensureFit();
    }

    Translate {
        id: shift
    }
    Binding {
        property: "transform"
        target: root.contentItem
        value: shift
        when: root.contentItem !== null
    }
    Binding {
        property: "transform"
        target: root.background
        value: shift
        when: root.background !== null
    }
    FrameAnimation {
        running: root.visible

        onTriggered: root.ensureFit()
    }
}
