import QtQuick
import "qrc:///qml/libs/LibPhoneNumber.js" as Library
import "qrc:///qml/helpers/libphonenumber.js" as Phone

// Phone numbers through the shared library script: made as the QML
// singleton LibPhoneNumber and in the private engine of the native phone
// service, which call these functions by name. The tools do not know the
// script's functions.
Item {
    function formatE164(text, extentionEnabled) {
        // qmllint disable
        return Phone.formatE164(text, extentionEnabled);
    // qmllint enable
    }
    function formatInternational(phone) {
        // qmllint disable
        return Phone.formatInternational(phone);
    // qmllint enable
    }
    function isValidNumber(number, regionCode) {
        // qmllint disable
        return Phone.isValidNumber(number, regionCode);
    // qmllint enable
    }
    function reading(text) {
        // qmllint disable
        return Phone.reading(text);
    // qmllint enable
    }
}
