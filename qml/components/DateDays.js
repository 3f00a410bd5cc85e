.pragma library

// A pure date travels as midnight UTC of its day; west of UTC that moment is
// the evening before. Returns dt itself when it is invalid or already local
// midnight, else local midnight of the day dt has in UTC.
function fixDate(dt) {
    const date = dt instanceof Date ? dt : new Date(dt);
    if (dt === null || dt === undefined || isNaN(date.getTime()))
        return dt;
    if (date.getHours() === 0)
        return date;
    if (date.toTimeString().indexOf("00:00:00") !== -1)
        return date;
    return new Date(date.getUTCFullYear(), date.getUTCMonth(), date.getUTCDate());
}

// Local midnight of today (not of today's date in UTC, which in the
// evening west of UTC is already tomorrow).
function today() {
    const now = new Date();
    return new Date(now.getFullYear(), now.getMonth(), now.getDate());
}
