// The program's phone functions over libphonenumber-js, whose bundle the
// importing document loads; it publishes `libphonenumber`. One instance per
// engine; numbers without a country code are read as US numbers.

// The library reports a text it cannot read as a phone number ("", "1",
// "abc") by throwing its parse error, which this engine raises as a bare
// TypeError. Such a text is simply not a number: read it as nothing.
function parse(text, regionCode) {
    if (text === undefined || text === null || text === "")
        return undefined;
    try {
        return libphonenumber.parsePhoneNumberFromString(String(text), String(regionCode));
    } catch (error) {
        return undefined;
    }
}

// True for a valid number; false for any other text.
function isValidNumber(number, regionCode) {
    const parsed = parse(number, regionCode);
    return parsed !== undefined && parsed.isValid();
}

// A valid number in E.164 form, with "x" and the extension when asked and
// present; anything else as it came.
function formatE164(text, extentionEnabled) {
    const parsed = parse(text, "US");
    if (!parsed || !parsed.isValid())
        return text;
    return extentionEnabled && parsed.ext ? parsed.number + "x" + parsed.ext : parsed.number;
}

// A valid number in international form; anything else as it came.
function formatInternational(phone) {
    const parsed = parse(phone, "US");
    return parsed && parsed.isValid() ? parsed.formatInternational() : phone;
}

// All the program reads of a text at once, from one parse: whether it is a
// valid number, its international form, its E.164 form and its E.164 form
// with "x" and the extension when it has one. Each form of a text that is
// no valid number is the text as it came.
function reading(text) {
    const parsed = parse(text, "US");
    if (!parsed || !parsed.isValid())
        return [false, text, text, text];
    return [true, parsed.formatInternational(), parsed.number, parsed.ext ? parsed.number + "x" + parsed.ext : parsed.number];
}
