import QtQuick
import ferrow.validators

// A decimal number (miles, gallons, prices per unit): shown with group
// separators and a fixed number of decimals, kept as a number and mirrored
// as one into bindingTarget's property. A field left empty holds 0.
TextField {
    id: root

    property alias decimals: doubleValidator.decimals
    property alias max: doubleValidator.top
    property alias min: doubleValidator.bottom
    property alias notation: doubleValidator.notation
    property real value: NaN

    function getNumberString(n) {
        return Number(isNaN(n) ? 0 : n).toLocaleString(Qt.locale(), "f", decimals);
    }

    // The number of the text, rounded to the decimals; 0 for no number.
    function getValue() {
        const number = parseFloatWithGroupSeparator(text);
        return isNaN(number) ? 0 : roundToDecimals(number);
    }
    function parseFloatWithGroupSeparator(value) {
        return parseFloat(String(value).replace(/,/g, ""));
    }
    function readMirrored(stored) {
        return stored === undefined || stored === null || stored === "" ? NaN : Number(stored);
    }
    function roundToDecimals(number) {
        const factor = Math.pow(10, decimals);
        return Math.round(number * factor) / factor;
    }
    // Takes the number, and shows it as the field writes numbers even when
    // it is the number already held.
    function setValue(number) {
        if (number !== value)
            value = number;
        else
            text = getNumberString(value);
    }

    mirroredProperty: "value"

    validator: DoubleValidator {
        id: doubleValidator
        bottom: 0.0
        decimals: 2
        notation: DoubleValidator.StandardNotation
        top: 99999999.99
    }

    Component.onCompleted: {
        if (bindingTarget !== null && bindingProperty !== "")
            value = readMirrored(bindingTarget[bindingProperty]);
        if (!isNaN(value))
            text = getNumberString(value);
    }
    // Qt does not finish editing on a text the validator refuses. A
    // read-only field commits nothing: its text is the number rounded.
    onActiveFocusChanged: {
        if (!activeFocus && !acceptableInput && !readOnly)
            setValue(getValue());
    }
    onEditingFinished: {
        if (readOnly)
            return;
        if (text === "" || text === "0")
            text = getNumberString(0);
        setValue(getValue());
    }
    onValueChanged: {
        text = getNumberString(value);
        // NaN is never equal to itself: an unset model value stays as it is.
        const stored = bindingTarget !== null && bindingProperty !== "" ? bindingTarget[bindingProperty] : undefined;
        if (!(isNaN(value) && (stored === undefined || stored === null || stored === "" || (typeof stored === "number" && isNaN(stored)))))
            writeMirrored(value);
    }
}
