import QtQuick

// A search field whose choice the record page may follow with other
// fields of its record (a driver's truck, an order's company): it tells
// the page when the user chose a record, and keeps quiet while a stored
// choice is merely shown.
SearchTextField {
    id: root

    // Whether the next loaded record may overwrite related fields.
    property bool updateRelatedFields: false

    // The user chose a record whose columns the page should copy.
    signal handleRelatedFields
    signal idChanged

    onFieldValuesChanged: {
        if (updateRelatedFields)
            handleRelatedFields();
        else
            updateRelatedFields = true;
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
        }

        ignoreUnknownSignals: true
        target: root.bindingTarget
    }
}
