import QtQuick
import ferrow.utils

// Opens sub-records of a record page in record windows of their own
// (maintenance, claims, accidents, ...).
//   ownerKey        the sub-record model's property for the owner's id
//                   ("truckId"), set on every window it opens
//   ownerId         the owner record's id
//   analyticsName   the path the windows report under
//                   (page's analyticsName + "/" + the tab's title)
//   available(name) whether a window of that name can be opened (its name
//                   has a record window, a model and a page); Add, Edit and
//                   menu entries that open one hide without it
//   open(name, id, tableModel, parentItem)  opens (or raises) the window of
//                   the record `id` (0: a new one), modal to the window of
//                   `parentItem` when given; a save in it selects
//                   `tableModel` again; the window, or null
QtObject {
    id: root

    property string analyticsName: ""
    // Windows already told to reload a table on save.
    property var connected: []
    property var ownerId: ""
    property string ownerKey: ""

    // The window factory is the program's singleton, which this module
    // cannot import.
    // qmllint disable unqualified
    function available(name) {
        return WindowFactory.hasRecordWindow(name);
    }
    function open(name, id, tableModel, parentItem) {
        if (!available(name))
            return null;
        const window = WindowFactory.editViewWindow(name, id === undefined || id === null ? 0 : id, parentItem || null);
        if (!window || !window.page)
            return null;
        const page = window.page;
        if (tableModel && connected.indexOf(window) < 0) {
            page.saved.connect(() => tableModel.select());
            connected = connected.filter(entry => entry && entry.visible !== undefined).concat([window]);
        }
        if (ownerKey !== "" && page.editModel)
            page.editModel[ownerKey] = ownerId === undefined || ownerId === null ? "" : String(ownerId);
        page.parentAnalyticName = analyticsName;
        WindowFactory.showWindow(window);
        return window;
    }
    // qmllint enable unqualified
}
