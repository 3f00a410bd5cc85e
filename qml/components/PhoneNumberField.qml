import QtQuick
import ferrow.utils
import ferrow.validators

// A telephone number, kept in E.164 form (phone) and shown in international
// form, optionally with an extension. Mirrors phone, not the text, into
// bindingTarget's property; a stored number that is not valid is shown and
// kept as it is.
TextField {
    id: root

    // An extension may be typed ("x" and digits); the number is then read
    // when editing ends instead of while typing.
    property bool extentionEnabled: false
    property string phone: ""

    function formatE164() {
        // qmllint disable unqualified
        return LibPhoneNumber.formatE164(text, extentionEnabled);
    // qmllint enable unqualified
    }
    function formatInternational() {
        // qmllint disable unqualified
        return LibPhoneNumber.formatInternational(phone);
    // qmllint enable unqualified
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
        text = formatInternational();
        writeMirrored(phone);
    }
    onTextChanged: {
        if (text === "")
            phone = "";
        else if (!extentionEnabled)
            phone = formatE164();
    }
}
