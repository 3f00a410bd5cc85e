.pragma library

// What a charges code's extra fields mean to the charge forms.

const typeNumbers = {
    "None": 0,
    "Deduction": 1,
    "Reimbursement": 2,
    "Earnings": 3
};

// A code's "type" as the service sends it, a number or a key name, as the
// number of the charge type; 0 for anything else.
function typeOf(value) {
    const text = value === undefined || value === null ? "" : String(value).trim();
    if (/^\d+$/.test(text))
        return Number(text);
    return typeNumbers[text] !== undefined ? typeNumbers[text] : 0;
}

// One extra field of the chosen code as text, empty when it has none.
function field(helper, name) {
    const found = helper.fieldValue(name);
    return found === undefined || found === null ? "" : String(found);
}
