.pragma library

// A name or typed value put into a rich-text summary shows as the plain
// text it is.
function escaped(text) {
    return String(text ?? "").replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;");
}
