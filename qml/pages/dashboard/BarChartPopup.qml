import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.models
import "ChartText.js" as ChartText

// The enlarged chart of a bar chart widget: a copy of the widget's chart
// with its legend and a tool tip over the hovered bar; with time selectors
// a From/To period whose Apply reloads the widget, and the chart follows
// the widget while it is open.
Popup {
    id: popup

    property WidgetBarChartModel barChart
    readonly property alias chart: largeChart
    // A date was edited since the pop-up opened or since the last Apply.
    property bool dateChanged: false
    readonly property alias dateFrom: fromField
    readonly property alias dateTo: toField
    property TopTenRoutesBarChart periodChart
    property bool showTimeSelectors: false
    // The widget's own chart, copied each time the pop-up opens.
    property WidgetBarChart smallChart
    property string title
    readonly property alias toolTip: toolTip

    // Shows the tool tip of a bar over its top.
    function showToolTip(index, barset) {
        const setIndex = largeChart.setIndexOf(barset);
        if (setIndex < 0 || !barChart)
            return;
        const value = barset.at(index);
        const stored = barChart.getToolTip(barset.label + "_" + index);
        toolTip.text = stored !== "" ? stored : ChartText.numberText(value, largeChart.yDecimals);
        const point = largeChart.barTop(index, setIndex, value);
        const position = largeChart.mapToItem(chartArea, point.x, point.y);
        toolTip.x = Math.max(0, Math.min(chartArea.width - toolTip.width, position.x - toolTip.width / 2));
        toolTip.y = Math.max(0, position.y - toolTip.height);
        toolTip.visible = true;
    }

    anchors.centerIn: parent
    closeButtonVisible: true
    height: showTimeSelectors ? 650 : 600
    modal: true
    objectName: "chartPopup"
    parent: T.Overlay.overlay
    width: 650

    onAboutToHide: {
        toolTip.visible = false;
        if (showTimeSelectors && periodChart)
            periodChart.periodFilterModel.customDate = false;
    }
    onAboutToShow: {
        if (smallChart)
            largeChart.copyFrom(smallChart);
        dateChanged = false;
    }

    Connections {
        function onAppendBarSet(title, barSet) {
            largeChart.appendSet(title, barSet);
        }
        function onClear() {
            largeChart.clearSets();
        }
        function onRangeChanged(min, max) {
            largeChart.setRange(min, max);
        }

        enabled: popup.showTimeSelectors
        ignoreUnknownSignals: true
        target: popup.barChart
    }
    ColumnLayout {
        anchors.bottomMargin: 10
        anchors.fill: parent

        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: qsTr(popup.title)
        }
        Item {
            id: chartArea
            Layout.fillHeight: true
            Layout.fillWidth: true

            WidgetBarChart {
                id: largeChart
                anchors.fill: parent
                categories: popup.barChart ? popup.barChart.barCategoriesXAxisLongName : []
                labelsAngle: popup.barChart ? popup.barChart.axisXLegendAngle : 0
                labelsVisible: popup.barChart ? popup.barChart.axisXLegendVisible : true
                objectName: "largeChart"

                Connections {
                    function onHovered(status, index, barset) {
                        if (status)
                            popup.showToolTip(index, barset);
                        else
                            toolTip.visible = false;
                    }

                    target: largeChart.series
                }
            }
            ChartToolTip {
                id: toolTip
                maximumWidth: largeChart.width
                objectName: "barToolTip"
                visible: false
            }
        }
        HorizontalChartLegend {
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: 10
            Layout.maximumWidth: popup.availableWidth - ChartText.reservedWidth
            Layout.topMargin: 10
            legendData: largeChart.legendData
        }
        RowLayout {
            Layout.fillWidth: true
            objectName: "dateRow"
            spacing: 8
            visible: popup.showTimeSelectors

            Label {
                text: qsTr("From*")
            }
            DateField {
                id: fromField
                Layout.preferredWidth: 140
                bindingProperty: "dateFrom"
                bindingTarget: popup.periodChart ? popup.periodChart.periodFilterModel : null
                enabled: popup.periodChart !== null
                mandatory: visible
                objectName: "dateFrom"

                onTextChanged: popup.dateChanged = true
            }
            Label {
                text: qsTr("To*")
            }
            DateField {
                id: toField
                Layout.preferredWidth: 140
                bindingProperty: "dateTo"
                bindingTarget: popup.periodChart ? popup.periodChart.periodFilterModel : null
                enabled: popup.periodChart !== null
                mandatory: visible
                objectName: "dateTo"

                onTextChanged: popup.dateChanged = true
            }
            Item {
                Layout.fillWidth: true
            }
            Button {
                enabled: popup.dateChanged && fromField.acceptableInput && toField.acceptableInput && !isNaN(fromField.date.getTime()) && !isNaN(toField.date.getTime())
                objectName: "applyButton"
                text: qsTr("Apply")

                onClicked: {
                    if (popup.showTimeSelectors && popup.periodChart)
                        popup.periodChart.calcByCustomPeriod();
                    else if (popup.barChart)
                        popup.barChart.load();
                    popup.dateChanged = false;
                }
            }
        }
    }
}
