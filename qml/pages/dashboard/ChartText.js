.pragma library

// Texts and measures shared by the dashboard's charts.

// The series colours, taken in the order the sets are added.
const seriesColors = ["#209fdf", "#99ca53", "#f6a625", "#6d5fd5", "#bf593e"];

// Width kept free beside the legends.
const reservedWidth = 40;
// How far the y labels reach to the right of their place.
const fixedRightMargin = 15;
// Label width that needs no extra left margin.
const yAxisLabelsReservedWidth = reservedWidth + fixedRightMargin;
// Added to the measured label width.
const yAxisLabelsPadding = 4;

// A legend's entry for a slice or a bar set, its colours read now as texts:
// a colour read from a property refers back to its object, and a legend
// keeps its entries after the chart has replaced that slice or set.
function legendEntry(item) {
    return {
        "color": String(item.color),
        "borderColor": String(item.borderColor),
        "label": item.label
    };
}

// Whether two legends' entries ({color, borderColor, label}) read the same.
function sameEntries(first, second) {
    if (!first || !second || first.length !== second.length)
        return false;
    for (let i = 0; i < first.length; ++i) {
        if (first[i].label !== second[i].label || !Qt.colorEqual(first[i].color, second[i].color) || !Qt.colorEqual(first[i].borderColor, second[i].borderColor))
            return false;
    }
    return true;
}

// The en-US locale of the numbers, made with the first number.
let usLocale = null;

// A number in the en-US way with group separators and `decimals` decimals;
// nothing for an empty value, a text that is no number as it stands.
function numberText(value, decimals) {
    if (value === undefined || value === null)
        return "";
    const text = String(value).trim();
    if (text === "")
        return "";
    const number = Number(text);
    if (isNaN(number))
        return String(value);
    if (usLocale === null)
        usLocale = Qt.locale("en_US");
    return number.toLocaleString(usLocale, "f", decimals);
}

// The left margin the y labels need beyond the reserved width: the wider of
// the labels of min and max (with `decimals`, one by default) as `metrics`
// measures them.
function extraLeftMargin(metrics, min, max, decimals) {
    const places = decimals === undefined ? 1 : decimals;
    const widest = Math.max(metrics.advanceWidth(numberText(min, places)), metrics.advanceWidth(numberText(max, places)));
    return Math.max(0, Math.ceil(widest + yAxisLabelsPadding - yAxisLabelsReservedWidth));
}
