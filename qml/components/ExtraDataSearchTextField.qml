import QtQuick

// A search field whose choice the record page may follow with other
// fields of its record (a driver's truck, an order's company): it tells
// the page when the user chose a record, and keeps quiet while a stored
// choice is merely shown.
SearchTextField {
    id: root

    // The record id the page loaded ("" for none; undefined before a
    // load): the answer for it only shows the stored choice, an answer for
    // another id follows a choice made meanwhile.
    property var loadedId: undefined
    // Whether the next loaded record may overwrite related fields.
    property bool updateRelatedFields: false

    // The user chose a record whose columns the page should copy.
    signal handleRelatedFields
    signal idChanged

    onFieldValuesChanged: {
        // A record chosen before the stored one's answer came is followed
        // as any later choice is.
        const chosen = updateRelatedFields || (loadedId !== undefined && String(itemId) !== loadedId);
        updateRelatedFields = true;
        if (chosen)
            handleRelatedFields();
    }
    onItemIdChanged: {
        const target = bindingTarget;
        if (!updateRelatedFields && target !== null && ("isNew" in target))
            updateRelatedFields = target["isNew"] === true || itemId === "";
        idChanged();
    }

    Connections {
        function onLoaded(reconnectSignals) {
            const stored = root.bindingProperty !== "" ? root.bindingTarget[root.bindingProperty] : undefined;
            const empty = stored === undefined || stored === null || String(stored) === "";
            root.updateRelatedFields = !reconnectSignals && empty;
            root.loadedId = empty ? "" : String(stored);
        }

        ignoreUnknownSignals: true
        target: root.bindingTarget
    }
}
