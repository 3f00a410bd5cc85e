
// The program's phone functions over libphonenumber-js, whose bundle the
// importing document loads; it publishes `libphonenumber`. One instance per
// engine; numbers without a country code are read as US numbers.

// True for a valid number, false for one that parses but is not valid;
// throws for a text the library cannot read as a phone number (callers
// count that as not valid).
function isValidNumber(number, regionCode) {
    return libphonenumber.parsePhoneNumber(String(number), String(regionCode)).isValid();
}

// A valid number in E.164 form, with "x" and the extension when asked and
// present; anything else as it came.
function formatE164(text, extentionEnabled) {
    if (!text)
        return text;
    const parsed = libphonenumber.parsePhoneNumberFromString(String(text), "US");
    if (!parsed || !parsed.isValid())
        return text;
    return extentionEnabled && parsed.ext ? parsed.number + "x" + parsed.ext : parsed.number;
}

// A valid number in international form; anything else as it came.
function formatInternational(phone) {
    if (!phone)
        return phone;
    const parsed = libphonenumber.parsePhoneNumberFromString(String(phone), "US");
    return parsed && parsed.isValid() ? parsed.formatInternational() : phone;
}
