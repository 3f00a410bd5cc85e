import QtQuick

// A label of rich text with clickable links: a bare web address becomes a
// link, the link under the mouse is underlined, and "Copy" copies the text
// without its tags. Callers act on linkActivated(link).
LabelCopyable {
    id: root

    // Rich text with anchors, plain text, or one bare web address.
    property string richText: ""

    function escapeHtml(value) {
        return value.replace(/&/g, "&amp;").replace(/"/g, "&quot;").replace(/'/g, "&#39;").replace(/</g, "&lt;").replace(/>/g, "&gt;");
    }
    function getTextToCopy() {
        return plainText(richText);
    }
    function hasAnchor(value) {
        return /<a\b/i.test(value);
    }
    function isPlainUrl(value) {
        return /^https?:\/\/\S+$/i.test(value);
    }
    function linkifiedText() {
        if (hasAnchor(richText) || !isPlainUrl(richText))
            return richText;
        const address = escapeHtml(richText);
        return "<a href=\"" + address + "\">" + address + "</a>";
    }
    function plainText(value) {
        return value.replace(/<[^>]*>/g, "").replace(/&quot;/g, "\"").replace(/&#39;/g, "'").replace(/&lt;/g, "<").replace(/&gt;/g, ">").replace(/&amp;/g, "&");
    }
    function toHtml() {
        let body = linkifiedText();
        if (hoveredLink !== "")
            body = underlined(body, hoveredLink);
        return "<html><style type=\"text/css\">a:link { color: #0065ff; text-decoration: none; }</style>" + body + "</html>";
    }

    // The first plain opening tag of the link, as written in either quote
    // and with the address escaped or not, gets the underline style.
    function underlined(body, link) {
        for (const address of [link, escapeHtml(link)]) {
            for (const quote of ["\"", "'"]) {
                const plain = "<a href=" + quote + address + quote + ">";
                if (body.indexOf(plain) !== -1)
                    return body.replace(plain, () => "<a style=\"text-decoration: underline\" href=" + quote + address + quote + ">");
            }
        }
        return body;
    }

    elide: Text.ElideRight
    font.pixelSize: 12
    fontSizeMode: Text.VerticalFit
    text: toHtml()
    textFormat: Text.RichText
    verticalAlignment: Text.AlignVCenter
    wrapMode: Text.WordWrap
}
