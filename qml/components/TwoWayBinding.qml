import QtQuick

// Keeps a property of a control and a property of a model object equal: the
// control (target, property) shows the model's value (source,
// sourceProperty; through read(), which users override to convert it), and
// the control hands its own changes to write(). Inactive while the source or
// its property name is unset; the control then keeps whatever it shows.
// A Binding itself, so that each field of a form carries one object for it;
// the Binding's parser takes no handlers of the added properties (it reads
// onSourceChanged as a property of the target): react to the control's own
// properties instead.
Binding {
    id: mirror

    readonly property bool active: source !== null && sourceProperty !== ""
    // The model object and the name of its property.
    property QtObject source: null
    property string sourceProperty

    // Turns the model's value into the control's.
    function read(value) {
        return value;
    }

    // Writes the control's value to the model unless the model holds it
    // already; a number the control shows as its text counts as held.
    function write(value) {
        if (source === null || sourceProperty === "")
            return;
        const held = source[sourceProperty];
        if (held === value || (typeof held === "number" && typeof value === "string" && String(held) === value))
            return;
        source[sourceProperty] = value;
    }

    restoreMode: Binding.RestoreNone
    value: mirror.source !== null && mirror.sourceProperty !== "" ? mirror.read(mirror.source[mirror.sourceProperty]) : undefined
    when: mirror.active
}
