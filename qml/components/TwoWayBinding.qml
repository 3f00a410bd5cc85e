import QtQuick

// Keeps a property of a control and a property of a model object equal: the
// control shows the model's value (through read(), which users override to
// convert it), and the control hands its own changes to write(). Inactive
// while the target or its property name is unset; the control then keeps
// whatever it shows.
QtObject {
    id: mirror

    readonly property bool active: target !== null && targetProperty !== ""
    property QtObject control: null
    property string controlProperty
    property QtObject target: null
    property string targetProperty
    property Binding toControl: Binding {
        property: mirror.controlProperty
        restoreMode: Binding.RestoreNone
        target: mirror.control
        value: mirror.target !== null && mirror.targetProperty !== "" ? mirror.read(mirror.target[mirror.targetProperty]) : undefined
        when: mirror.active
    }

    // Turns the model's value into the control's.
    function read(value) {
        return value;
    }

    // Writes the control's value to the model unless the model holds it
    // already; a number the control shows as its text counts as held.
    function write(value) {
        if (target === null || targetProperty === "")
            return;
        const held = target[targetProperty];
        if (held === value || (typeof held === "number" && typeof value === "string" && String(held) === value))
            return;
        target[targetProperty] = value;
    }
}
