import QtQuick
import QtQuick.Controls as T
import ferrow.components
import ferrow.models
import ferrow.utils

// The smart summary of a computed report: offered where the company has
// it switched on, asked of the service once per result, and shown in a
// pop-up as Markdown (no raw HTML, no images; only web links open).
Button {
    id: root

    readonly property alias popup: popup
    property ReportsModel reportModel: null

    enabled: reportModel !== null && reportModel.progress < 0 && !reportModel.summarizing && reportModel.summaryEnabled
    icon.name: "smart_summary"
    objectName: "smartSummaryButton"
    text: reportModel && reportModel.summarizing ? qsTr("Summarizing...") : qsTr("Summary")
    visible: String(Config.getValue(Config.SmartReportEnabled)) === "1"

    onClicked: {
        if (reportModel.smartSummary !== "")
            popup.open();
        else
            reportModel.summarizeReport();
    }

    Connections {
        function onSmartSummaryChanged() {
            if (root.reportModel.smartSummary !== "")
                popup.open();
            else
                popup.close();
        }

        target: root.reportModel
    }
    T.Popup {
        id: popup

        readonly property int windowHeight: root.Window.window ? root.Window.window.height : 600

        height: Math.min(summaryText.implicitHeight + 40, windowHeight / 2 + 20)
        objectName: "summaryPopup"
        parent: T.Overlay.overlay
        width: parent ? Math.min(600, parent.width - 40) : 600
        x: parent ? Math.round((parent.width - width) / 2) : 0
        y: parent ? Math.round((parent.height - height) / 2) : 0

        T.ScrollView {
            anchors.fill: parent
            clip: true

            Text {
                id: summaryText
                objectName: "summaryText"
                text: root.reportModel ? SafeMarkdown.sanitize(root.reportModel.smartSummary) : ""
                textFormat: Text.MarkdownText
                width: popup.availableWidth
                wrapMode: Text.Wrap

                onLinkActivated: link => {
                    if (SafeMarkdown.isWebLink(link))
                        Qt.openUrlExternally(link);
                }
            }
        }
    }
}
