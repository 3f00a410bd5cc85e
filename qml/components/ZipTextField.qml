import QtQuick

// A US ZIP code or Canadian postal code, looked up in the service's ZIP
// list as soon as it is complete; hands back the place's city, state and
// country and mirrors the code, not the record id, into the model.
SearchTextField {
    id: root

    property string city: ""
    property string country: ""
    // The country as the USA-or-Canada country fields take it: "USA" and
    // "CANADA" for the list's codes "US" and "CA", any other as the list names it.
    readonly property string countryName: ({
            "US": "USA",
            "CA": "CANADA"
        })[country.toUpperCase()] || country
    // For the caller: set while a stored record loads, so that the first
    // valuesChanged() after it can be skipped.
    property bool loaded: false
    property string state: ""
    property string zip: ""

    // city, state and country were set from a found ZIP record.
    signal valuesChanged

    extraFields: ["city", "state", "nation"]
    helper.isIdIntType: false
    idName: "zip"
    maximumLength: 50
    table: "zips"

    validator: ZipValidator {
    }

    // A dropped code (typing, clear()) keeps the last place found.
    onFieldValuesChanged: {
        if (!helper.isValidItemId)
            return;
        const read = name => {
            const value = helper.fieldValue(name);
            return value === undefined || value === null ? "" : String(value);
        };
        city = read("city");
        state = read("state");
        country = read("nation");
        valuesChanged();
    }
    onItemIdChanged: zip = itemId === "" || itemId === "0" ? "" : itemId
}
