// HtmlReportBuilder: the style element of every report document.
#include "HtmlReportBuilder.h"

namespace {
// normalize.css 7.0.0 (MIT licence, see THIRD_PARTY_NOTICES.md), minified
// as scripts/normalize-css.sh prints it, without its licence comment.
constexpr char Normalize[] =
    "html{line-height:1.15;-ms-text-size-adjust:100%;-webkit-text-size-adjust:100%}"
    "body{margin:0}"
    "article,aside,footer,header,nav,section{display:block}"
    "h1{font-size:2em;margin:.67em 0}"
    "figcaption,figure,main{display:block}"
    "figure{margin:1em 40px}"
    "hr{box-sizing:content-box;height:0;overflow:visible}"
    "pre{font-family:monospace,monospace;font-size:1em}"
    "a{background-color:transparent;-webkit-text-decoration-skip:objects}"
    "abbr[title]{border-bottom:none;text-decoration:underline;text-decoration:underline dotted}"
    "b,strong{font-weight:inherit}"
    "b,strong{font-weight:bolder}"
    "code,kbd,samp{font-family:monospace,monospace;font-size:1em}"
    "dfn{font-style:italic}"
    "mark{background-color:#ff0;color:#000}"
    "small{font-size:80%}"
    "sub,sup{font-size:75%;line-height:0;position:relative;vertical-align:baseline}"
    "sub{bottom:-.25em}"
    "sup{top:-.5em}"
    "audio,video{display:inline-block}"
    "audio:not([controls]){display:none;height:0}"
    "img{border-style:none}"
    "svg:not(:root){overflow:hidden}"
    "button,input,optgroup,select,textarea{font-family:sans-serif;font-size:100%;line-height:1.15;margin:0}"
    "button,input{overflow:visible}"
    "button,select{text-transform:none}"
    "[type=reset],[type=submit],button,html [type=button]{-webkit-appearance:button}"
    "[type=button]::-moz-focus-inner,[type=reset]::-moz-focus-inner,[type=submit]::-moz-focus-inner,button::-moz-focus-inner{border-style:none;padding:0}"
    "[type=button]:-moz-focusring,[type=reset]:-moz-focusring,[type=submit]:-moz-focusring,button:-moz-focusring{outline:1px dotted ButtonText}"
    "fieldset{padding:.35em .75em .625em}"
    "legend{box-sizing:border-box;color:inherit;display:table;max-width:100%;padding:0;white-space:normal}"
    "progress{display:inline-block;vertical-align:baseline}"
    "textarea{overflow:auto}"
    "[type=checkbox],[type=radio]{box-sizing:border-box;padding:0}"
    "[type=number]::-webkit-inner-spin-button,[type=number]::-webkit-outer-spin-button{height:auto}"
    "[type=search]{-webkit-appearance:textfield;outline-offset:-2px}"
    "[type=search]::-webkit-search-cancel-button,[type=search]::-webkit-search-decoration{-webkit-appearance:none}"
    "::-webkit-file-upload-button{-webkit-appearance:button;font:inherit}"
    "details,menu{display:block}"
    "summary{display:list-item}"
    "canvas{display:inline-block}"
    "template{display:none}"
    "[hidden]{display:none}";

// The report's own rules. Printed, the report takes the page's width
// whatever its orientation; a wide table takes smaller type (its cells wrap
// at word ends) rather than run off the page. Names keep the case the
// window shows.
constexpr char ReportRules[] =
    "*,:after,:before{-webkit-box-sizing:border-box;-moz-box-sizing:border-box;box-sizing:border-box}"
    "body,html{height:100%}"
    "body{font-size:10px;line-height:1.2;color:#262626;font-family:sans-serif,Arial,Open Sans}"
    "@page{margin:0;size:A4 landscape}"
    ".wrapper{width:100%;margin:0 auto;overflow:hidden;position:relative;page-break-after:always;padding:6mm 5mm}"
    "@media screen{.wrapper{background:#fff;margin:0 auto}}"
    ".header{width:100%;display:flex;align-items:flex-end;justify-content:space-between;margin-bottom:15px}"
    ".header-title{font-size:24px;font-weight:700;width:calc(100% - 150px);padding-left:150px;text-align:center}"
    ".header-title .report-date{font-size:20px;font-weight:400;color:#4c4c4c;display:inline}"
    ".page-title{text-align:left;font-size:16px}"
    ".table-content{display:table;width:100%;border-collapse:collapse;border-collapse:separate;border-spacing:0}"
    ".table-row{display:table-row;background-color:#fff}"
    ".table-row:nth-child(odd){background-color:#fcfcfc}"
    ".table-cell{display:table-cell;border-bottom:1px solid #e1e1e1;vertical-align:middle;padding:4px 2px}"
    ".table-title{font-weight:700}"
    ".table-title .table-cell{border-bottom:3px solid #262626;vertical-align:bottom}"
    ".table-data{color:#4c4c4c}"
    ".table-title .miles,.table-title .price{text-align:right}"
    ".table-data .miles,.table-data .price{text-align:right}"
    ".location{min-width:150px;width:150px}"
    ".page-number{text-align:right;font-weight:700;margin-top:30px}"
    "@media screen and (max-width:1599px){body{font-size:10px}}"
    "@media screen and (max-width:1365px){.location{min-width:120px;width:120px}}"
    "@media screen and (max-width:1199px){body{font-size:10px}.wrapper{padding:5mm 2mm}}"
    "@media screen and (max-width:991px){.report-data{width:100%;display:block;overflow-x:auto;-webkit-overflow-scrolling:touch}.table-content{width:100%;margin-bottom:1rem}.table-title{white-space:nowrap}}"
    "@media screen and (max-width:767px){.header-title{font-size:22px;width:calc(100% - 100px);padding-left:100px}.header-title .report-date,.page-title{font-size:18px}.page-title{width:100px}}"
    "@media screen and (max-width:639px){.header-title{font-size:18px;width:calc(100% - 70px);padding-left:70px}.header-title .report-date,.page-title{font-size:15px}.page-title{width:70px}}"
    "@media print{*{-webkit-print-color-adjust:exact;color-adjust:exact}.a4-landscape{font-size:10px}.wrapper{width:100%}@page{margin:0;size:A4 landscape}.table-cell{padding-left:7px;padding-right:7px}.wide .table-cell{padding-left:3px;padding-right:3px}.table-row{page-break-inside:avoid;text-shadow:0 0 0 #fff;background-color:#fff!important;-webkit-print-color-adjust:exact;color-adjust:exact}.table-row:nth-child(odd){background-color:#fcfcfc!important;-webkit-print-color-adjust:exact;color-adjust:exact}.location{min-width:105px;width:105px}}"
    ".table-content .table-title{display:table-header-group}"
    ".wide{font-size:8px}.wider{font-size:6px}"
    ".portrait .narrow{font-size:8px}.portrait .narrower{font-size:6px}"
    "@media print{.portrait .narrow .table-cell{padding-left:3px;padding-right:3px}}";
} // namespace

// The class names in these rules are a contract with the HTML that title(), table() and generate()
// write; rename them in both places. They also settle the type size. A table of 17 columns carries
// "wide", "narrow" and "narrower": in landscape only .wide matches and gives 8px, while in
// portrait the rules under .portrait match too and .narrower gives 6px. With 10 columns, landscape
// keeps the body's 10px and portrait takes 8px. When .wide and .wider both match they weigh the
// same and the later one wins, so .wider has to stay behind .wide, and .narrower behind .narrow.
QString HtmlReportBuilder::styleText()
{
    // Put together on the first call and kept, since the text is the same for all documents and a
    // report of several parts needs it once per part. The general rules go first, so that the
    // report's own win where selectors weigh the same. QLatin1String turns each byte into one
    // character, so both texts must stay plain ASCII; a UTF-8 character typed into a rule would
    // come out as several wrong ones. The rule that makes the title row a table-header-group lets
    // the printing engine repeat it on the pages a table runs over, and it must outweigh the
    // table-row display of .table-row.
    static const QString style = QLatin1String("<style type=\"text/css\">") + QLatin1String(Normalize)
        + QLatin1String(ReportRules) + QLatin1String("</style>");
    // The copy handed out shares its characters with the kept string until one of them is changed,
    // so a call costs little and a caller that appends to its copy leaves the kept style as it is.
    // For the same reason a rule that depends on one report cannot be added here: it would need a
    // class on the wrapper, as the orientation has, or a style element of its own in the content.
    return style;
}
