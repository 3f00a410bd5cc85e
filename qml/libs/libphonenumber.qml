import QtQml
import "qrc:///qml/libs/LibPhoneNumber.js" as Library

// Phone numbers through libphonenumber-js: its bundle, imported above,
// publishes the global `libphonenumber`. Made twice: as the QML singleton
// LibPhoneNumber and in the private engine of the native phone service.
QtObject {

    // A valid US-default number in E.164 form, with "x" and the extension
    // when asked and present; anything else as it came.
    function formatE164(text, extentionEnabled) {
        if (!text)
            return text;
        // qmllint disable unqualified
        const parsed = libphonenumber.parsePhoneNumberFromString(String(text), "US");
        // qmllint enable unqualified
        if (!parsed || !parsed.isValid())
            return text;
        return extentionEnabled && parsed.ext ? parsed.number + "x" + parsed.ext : parsed.number;
    }

    // A valid US-default number in international form; anything else as it came.
    function formatInternational(phone) {
        if (!phone)
            return phone;
        // qmllint disable unqualified
        const parsed = libphonenumber.parsePhoneNumberFromString(String(phone), "US");
        // qmllint enable unqualified
        return parsed && parsed.isValid() ? parsed.formatInternational() : phone;
    }
    // True for a valid number, false for one that parses but is not valid;
    // throws for a text the library cannot parse at all.
    function isValidNumber(number, regionCode) {
        // qmllint disable unqualified
        return libphonenumber.parsePhoneNumber(String(number), String(regionCode)).isValid();
    // qmllint enable unqualified
    }
}
