import QtQuick

// A percentage from 0 to 100 with up to two decimals, kept as a number and
// mirrored as one into bindingTarget's property. A mandatory field refuses
// 0; a field left empty holds 0.
TextField {
    id: root

    property real percent: NaN

    // The number of the text, rounded to two decimals; 0 for no number.
    function getPercent() {
        const number = parseFloat(text);
        return isNaN(number) ? 0 : Math.round(number * 100) / 100;
    }
    function percentText(number) {
        if (isNaN(number))
            return "";
        return mandatory && number === 0 ? "0" : number.toFixed(2);
    }
    function readMirrored(stored) {
        return stored === undefined || stored === null || stored === "" ? NaN : Number(stored);
    }
    // Takes the number, and shows it as the field writes percentages even
    // when it is the number already held.
    function setPercent(number) {
        if (number !== percent)
            percent = number;
        else
            text = percentText(percent);
    }

    // Whether the pattern matches the whole text, as the field's validator requires.
    function wholeMatch(pattern, value) {
        return new RegExp("^(?:" + pattern.source + ")$").test(value);
    }

    mirroredProperty: "percent"
    validator: mandatory ? positive : unsigned

    Component.onCompleted: {
        if (bindingTarget !== null && bindingProperty !== "")
            percent = readMirrored(bindingTarget[bindingProperty]);
        text = percentText(percent);
    }
    onActiveFocusChanged: {
        if (!activeFocus && !acceptableInput)
            setPercent(getPercent());
    }
    onEditingFinished: setPercent(getPercent())
    // A text the new validator refuses becomes 0.
    onMandatoryChanged: {
        if (!wholeMatch(mandatory ? d.positivePattern : d.unsignedPattern, text))
            text = "0";
    }
    onPercentChanged: {
        text = percentText(percent);
        // NaN is never equal to itself: an unset model value stays as it is.
        const stored = bindingTarget !== null && bindingProperty !== "" ? bindingTarget[bindingProperty] : undefined;
        if (!(isNaN(percent) && (stored === undefined || stored === null || stored === "" || (typeof stored === "number" && isNaN(stored)))))
            writeMirrored(percent);
    }

    QtObject {
        id: d

        // 0.01 to 100: zero is no answer.
        readonly property var positivePattern: /100(?:\.0{1,2})?|([1-9][0-9]{0,1}){1}(\.[0-9]{1,2})?|0\.0[1-9]|0\.[1-9][0-9]{0,1}$/
        // 0 to 100.
        readonly property var unsignedPattern: /100(?:\.0{1,2})?|([0-9]{1,2}){1}(\.[0-9]{1,2})?$/
    }
    RegularExpressionValidator {
        id: unsigned
        regularExpression: d.unsignedPattern
    }
    RegularExpressionValidator {
        id: positive
        regularExpression: d.positivePattern
    }
}
