.pragma library

// The summaries of a search as rich text: titles bold, every name and typed
// value shown as the text it is.
function plain(text) {
    return String(text ?? "").replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;");
}
function titled(title, described) {
    return "<b>" + plain(title) + "</b> " + plain(described);
}
