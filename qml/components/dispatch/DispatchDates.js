.pragma library

// Dates of the dispatch rows.

function isValid(value) {
    if (value === null || value === undefined || value === "")
        return false;
    const date = value instanceof Date ? value : new Date(value);
    return !isNaN(date.getTime());
}

// The accepted window around a planned date-time: two months either side at
// the same day and time of day, whole seconds; out-of-range days and months
// carry over as calendar arithmetic does (31 December + 2 months = 3 March).
// An empty planned date gives no limits.
function windowOf(planned) {
    if (!isValid(planned))
        return {
            "minimum": new Date(NaN),
            "maximum": new Date(NaN)
        };
    const p = new Date(planned);
    return {
        "minimum": new Date(p.getFullYear(), p.getMonth() - 2, p.getDate(), p.getHours(), p.getMinutes(), p.getSeconds()),
        "maximum": new Date(p.getFullYear(), p.getMonth() + 2, p.getDate(), p.getHours(), p.getMinutes(), p.getSeconds())
    };
}

// The day a calendar opens on in an empty To field: today at 23:59.
function endOfDay() {
    const now = new Date();
    return new Date(now.getFullYear(), now.getMonth(), now.getDate(), 23, 59, 0);
}

// A record id as a number; empty text, "0" and anything else not a number
// are 0.
function idNumber(value) {
    const n = Number(value);
    return value === null || value === undefined || value === "" || isNaN(n) ? 0 : n;
}

// Whether the arrival comes after the planned end, so a late reason is asked.
function isLate(plannedTo, actualFrom) {
    return isValid(plannedTo) && isValid(actualFrom) && new Date(actualFrom).getTime() > new Date(plannedTo).getTime();
}
