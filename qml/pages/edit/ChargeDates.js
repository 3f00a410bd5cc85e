.pragma library

// Dates the recurring charge forms propose.

// Frequencies of a driver's recurring charge.
const weekly = 1;
const biweekly = 2;
const monthly = 3;

// The same day one calendar month earlier; a day the earlier month lacks
// becomes its last day (31 March gives 28 February, not 3 March).
function monthBefore(date) {
    const year = date.getFullYear();
    const month = date.getMonth() - 1;
    const lastDay = new Date(year, month + 1, 0).getDate();
    return new Date(year, month, Math.min(date.getDate(), lastDay));
}

// The start date moved back by one period of the frequency; the start date
// itself for any other frequency.
function periodBefore(start, recurring) {
    const day = new Date(start.getFullYear(), start.getMonth(), start.getDate());
    if (recurring === monthly)
        return monthBefore(day);
    if (recurring === weekly || recurring === biweekly)
        day.setDate(day.getDate() - (recurring === weekly ? 7 : 14));
    return day;
}
