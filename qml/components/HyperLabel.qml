import QtQuick

// A label of rich text with clickable links: a bare web address becomes a
// link, the link under the mouse is underlined, and "Copy" copies the text
// without its tags. Callers act on linkActivated(link). Other people's
// text (othersText) is shown as plain text with links that show the
// address they open.
LabelCopyable {
    id: root

    // With othersText, each anchor shows its own text (as plain text) in
    // place of the address it opens: for texts whose links only open the
    // program's own windows, such as a job's "#145".
    property bool linkTexts: false
    // The text is other people's (a stored value): its markup shows as it
    // was typed, never as markup, and each of its links (an anchor or a bare
    // web address) shows the address it opens as its text.
    property bool othersText: false
    // Rich text with anchors, plain text, or one bare web address.
    property string richText: ""

    function escapeHtml(value) {
        return value.replace(/&/g, "&amp;").replace(/"/g, "&quot;").replace(/'/g, "&#39;").replace(/</g, "&lt;").replace(/>/g, "&gt;");
    }
    function getTextToCopy() {
        return plainText(othersText ? linkifiedText() : richText);
    }
    function hasAnchor(value) {
        return /<a\b/i.test(value);
    }
    function isPlainUrl(value) {
        return /^https?:\/\/\S+$/i.test(value);
    }
    // An anchor whose text and target are the one address.
    function linkTo(address, shown) {
        const escaped = escapeHtml(address);
        return "<a href=\"" + escaped + "\">" + (shown ? escapeHtml(shown) : escaped) + "</a>";
    }
    // Escaped text in which each bare web address is a link.
    function linkedAddresses(value) {
        const address = /https?:\/\/[^\s"'<>]+/gi;
        let out = "";
        let last = 0;
        let match;
        while ((match = address.exec(value)) !== null) {
            out += escapeHtml(value.slice(last, match.index)) + linkTo(match[0]);
            last = address.lastIndex;
        }
        return out + escapeHtml(value.slice(last));
    }
    function linkifiedText() {
        if (othersText)
            return plainWithLinks(richText);
        if (hasAnchor(richText) || !isPlainUrl(richText))
            return richText;
        const address = escapeHtml(richText);
        return "<a href=\"" + address + "\">" + address + "</a>";
    }
    function plainText(value) {
        return value.replace(/<[^>]*>/g, "").replace(/&quot;/g, "\"").replace(/&#39;/g, "'").replace(/&lt;/g, "<").replace(/&gt;/g, ">").replace(/&amp;/g, "&");
    }
    // Other people's text as markup that shows it plainly: an anchor becomes
    // a link that shows its own address (whatever text it wrapped, unless
    // linkTexts), a bare web address a link, and everything else is escaped.
    function plainWithLinks(value) {
        const anchor = /<a\b[^>]*?\bhref\s*=\s*(?:"([^"]*)"|'([^']*)')[^>]*>([\s\S]*?)<\/a\s*>/gi;
        let out = "";
        let last = 0;
        let match;
        while ((match = anchor.exec(value)) !== null) {
            out += linkedAddresses(value.slice(last, match.index));
            const shown = linkTexts ? plainText(match[3]).trim() : "";
            out += linkTo(plainText(match[1] !== undefined ? match[1] : match[2]), shown);
            last = anchor.lastIndex;
        }
        return out + linkedAddresses(value.slice(last));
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
