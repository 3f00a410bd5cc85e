import QtQuick
import ferrow.utils
import ferrow.validators

// A telephone number, shown in international form, optionally with an
// extension; what the user types is kept in E.164 form (phone). Mirrors
// phone, not the text, into bindingTarget's property; a stored number is
// shown and kept as it is until the user edits it.
TextField {
    id: root

    // An extension may be typed ("x" and digits); the number is then read
    // when editing ends instead of while typing.
    property bool extentionEnabled: false
    property string phone: ""

    function formatE164() {
        return PhoneNumbers.formatE164(text, extentionEnabled);
    }
    function formatInternational() {
        return PhoneNumbers.formatInternational(phone);
    }

    mirroredProperty: "phone"
    noUpper: true
    placeholderText: extentionEnabled ? "e.q. 999-999-9999x222" : "e.q. 999-999-9999"

    validator: PhoneNumberValidator {
        extentionEnabled: root.extentionEnabled
    }

    Component.onCompleted: {
        // The model's number, whatever the order in which the field was set up.
        if (bindingTarget !== null && bindingProperty !== "")
            phone = readMirrored(bindingTarget[bindingProperty]);
    }
    onEditingFinished: {
        if (!extentionEnabled)
            return;
        phone = formatE164();
        text = formatInternational();
    }
    onPhoneChanged: {
        // Showing the number is no edit of it: a stored "318-555-0140"
        // stays as stored until the user changes the text.
        shown.showing = true;
        text = formatInternational();
        shown.showing = false;
        writeMirrored(phone);
    }
    onTextChanged: {
        if (shown.showing)
            return;
        if (text === "")
            phone = "";
        else if (!extentionEnabled)
            phone = formatE164();
    }

    QtObject {
        id: shown

        property bool showing: false
    }
}
