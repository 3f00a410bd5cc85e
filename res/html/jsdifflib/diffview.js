// The change log's side-by-side view. difflib.js is a CommonJS module: it
// assigns its functions to module.exports, which this page provides before
// it loads; the view is jsdifflib's buildView over the same exports.
var module = { exports: {} };

var diffview = {
    buildView: function (params) {
        return module.exports.buildView(params);
    }
};

// Draws the two states side by side, line by line, every line shown.
function diffUsingJS(before, after) {
    "use strict";
    var difflib = module.exports;
    var baseTextLines = difflib.stringAsLines(before);
    var newTextLines = difflib.stringAsLines(after);
    var matcher = new difflib.SequenceMatcher(baseTextLines, newTextLines);
    var opcodes = matcher.get_opcodes();
    var output = document.getElementById("diffoutput");
    while (output.firstChild)
        output.removeChild(output.firstChild);
    output.appendChild(diffview.buildView({
        baseTextLines: baseTextLines,
        newTextLines: newTextLines,
        opcodes: opcodes,
        baseTextName: "Before",
        newTextName: "After",
        contextSize: null,
        viewType: 0
    }));
}
