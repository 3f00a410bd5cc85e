import QtQuick
import "qrc:///qml/libs/LibPhoneNumber.js" as Library
import "qrc:///qml/helpers/libphonenumber.js" as Phone

// Phone numbers through the shared library script: made as the QML
// singleton LibPhoneNumber and in the private engine of the native phone
// service, which call these three functions by name.
Item {
    function formatE164(text, extentionEnabled) {
        return Phone.formatE164(text, extentionEnabled);
    }
    function formatInternational(phone) {
        return Phone.formatInternational(phone);
    }
    function isValidNumber(number, regionCode) {
        return Phone.isValidNumber(number, regionCode);
    }
}
