#!/usr/bin/env bash
# Prints normalize.css 7.0.0 from npm, minified by clean-css and without its
# licence comment: the rules that open the style of every HTML report
# (gui/models/tables/HtmlReportStyle.cpp). Not part of the build; run it
# when the rules are to be taken again.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
npm pack --silent normalize.css@7.0.0 >/dev/null
tar xzf normalize.css-7.0.0.tgz
npm install --silent --no-save --no-package-lock clean-css@5 >/dev/null
node -e '
const CleanCSS = require("clean-css");
const css = require("fs").readFileSync("package/normalize.css", "utf8");
const out = new CleanCSS({ level: 1 }).minify(css).styles;
process.stdout.write(out.replace(/^\/\*![^*]*\*\//, "") + "\n");'
