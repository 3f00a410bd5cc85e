import QtQuick
import QtTest
import ferrow.components

TestCase {
    id: testCase
    function test_cases(data) {
        const label = createTemporaryObject(labelComponent, testCase, {
                "linkTexts": data.linkTexts === true,
                "othersText": data.othersText === true,
                "richText": data.richText
            });
        verify(label);
        const html = label.toHtml();
        verify(html.startsWith("<html><style type=\"text/css\">a:link { color: #0065ff; text-decoration: none; }</style>"));
        compare(html.substring(html.indexOf("</style>") + 8, html.length - 7), data.body);
        compare((html.match(/<a\b/g) || []).length, data.links);
        compare(label.getTextToCopy(), data.copied);
        compare(label.text, html);
    }
    function test_cases_data() {
        return [{
                "tag": "bare address with an ampersand",
                "richText": "https://example.com/find?a=1&b=2",
                "links": 1,
                "body": "<a href=\"https://example.com/find?a=1&amp;b=2\">https://example.com/find?a=1&amp;b=2</a>",
                "copied": "https://example.com/find?a=1&b=2"
            }, {
                "tag": "rich text with an anchor",
                "richText": "Get the <a href=\"download\">&quot;sample&quot; &#39;file&#39; &lt;csv&gt; &amp; more</a>",
                "links": 1,
                "body": "Get the <a href=\"download\">&quot;sample&quot; &#39;file&#39; &lt;csv&gt; &amp; more</a>",
                "copied": "Get the \"sample\" 'file' <csv> & more"
            }, {
                "tag": "two words",
                "richText": "two words",
                "links": 0,
                "body": "two words",
                "copied": "two words"
            }, {
                "tag": "address followed by text",
                "richText": "https://example.com and more",
                "links": 0,
                "body": "https://example.com and more",
                "copied": "https://example.com and more"
            }, {
                "tag": "other people's anchor shows the address it opens",
                "othersText": true,
                "richText": "<a href=\"https://evil.example/phish\">https://track.northwind.example/NW-1001</a>",
                "links": 1,
                "body": "<a href=\"https://evil.example/phish\">https://evil.example/phish</a>",
                "copied": "https://evil.example/phish"
            }, {
                "tag": "other people's markup shows as typed",
                "othersText": true,
                "richText": "<b>Late</b> <img src=\"https://example.com/p.png\"> & see https://example.com/a?b=1&c=2 now",
                "links": 2,
                "body": "&lt;b&gt;Late&lt;/b&gt; &lt;img src=&quot;<a href=\"https://example.com/p.png\">https://example.com/p.png</a>&quot;&gt; &amp; see <a href=\"https://example.com/a?b=1&amp;c=2\">https://example.com/a?b=1&amp;c=2</a> now",
                "copied": "<b>Late</b> <img src=\"https://example.com/p.png\"> & see https://example.com/a?b=1&c=2 now"
            }, {
                "tag": "other people's path links keep their target",
                "othersText": true,
                "richText": "<b>Send</b>: <a href='/fuel-card-transactions/5'>#5</a>",
                "links": 1,
                "body": "&lt;b&gt;Send&lt;/b&gt;: <a href=\"/fuel-card-transactions/5\">/fuel-card-transactions/5</a>",
                "copied": "<b>Send</b>: /fuel-card-transactions/5"
            }, {
                "tag": "a job's links show their own texts, plainly",
                "othersText": true,
                "linkTexts": true,
                "richText": "<a href=\"/orders/145\">#145</a>, <a href='/orders/146'><b>#146</b> &amp; <img src=x></a> <i>due</i>",
                "links": 2,
                "body": "<a href=\"/orders/145\">#145</a>, <a href=\"/orders/146\">#146 &amp;</a> &lt;i&gt;due&lt;/i&gt;",
                "copied": "#145, #146 & <i>due</i>"
            }, {
                "tag": "a link without a text of its own shows its address",
                "othersText": true,
                "linkTexts": true,
                "richText": "<a href=\"/orders\"> </a>",
                "links": 1,
                "body": "<a href=\"/orders\">/orders</a>",
                "copied": "/orders"
            }];
    }

    name: "HyperLabel"

    Component {
        id: labelComponent
        HyperLabel {
        }
    }
}
