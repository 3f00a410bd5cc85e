import QtQuick

// Tells the record window around a record page that a pop-up or dialog of
// the page is showing, so that the window grows to hold it, and that it
// closed, so that the window takes its size back.
//   item               an item of the record page (the window's page is
//                      found above it)
//   tell(opened, width, height)  for onAboutToShow (true and the size) and
//                      onAboutToHide (false)
QtObject {
    id: root

    property var item: null

    function tell(opened, width, height) {
        const found = view();
        if (found)
            found.popupOpened(opened, opened ? width : 0, opened ? height : 0);
    }

    // The record window's page above `item`, or null.
    function view() {
        for (let above = item ? item.parent : null; above; above = above.parent) {
            if (typeof above.popupOpened === "function" && above.viewLoader !== undefined)
                return above;
        }
        return null;
    }
}
