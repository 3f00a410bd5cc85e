import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import Qt.labs.qmlmodels
import ferrow.components
import ferrow.enums
import ferrow.models
import ferrow.utils

// The frame of one dashboard widget: its title and the filters of its header
// above what the widget shows. It loads the widget once it is complete,
// shows a busy indicator during the first load only and, unless the widget
// is the shortcut panel, loads again five minutes after each load has
// ended, a failed one too.
Rectangle {
    id: root

    // What the widget shows, under the header.
    // The first load is under way.
    readonly property bool busy: !priv.loadedOnce && widgetModel !== null && widgetModel.loading
    default property alias content: body.data
    property string name
    readonly property alias reloadTimer: reloadTimer
    // Whether the widget reloads on its own (not the shortcut panel).
    property bool reloads: true
    property WidgetModel widgetModel

    border.color: "#d5d8dc"
    color: "white"
    radius: 4

    // Asks the service for the widget's data.
    function load() {
        if (widgetModel)
            widgetModel.load();
    }

    Component.onCompleted: priv.start()
    onWidgetModelChanged: priv.start()

    QtObject {
        id: priv

        // The first load has ended (well or not).
        property bool loadedOnce: false
        property bool started: false

        function start() {
            if (started || !root.widgetModel)
                return;
            started = true;
            root.widgetModel.load();
            if (!root.widgetModel.loading)
                loadedOnce = true;
        }
    }
    Connections {
        // The wait runs only between loads: a load started by a filter
        // change stops it, so that it cannot start a second one.
        function onLoadingChanged() {
            if (root.widgetModel.loading) {
                reloadTimer.stop();
                return;
            }
            priv.loadedOnce = true;
            if (root.reloads)
                reloadTimer.restart();
        }

        target: root.widgetModel
    }
    Timer {
        id: reloadTimer
        interval: Timing.ms(300000)

        onTriggered: root.load()
    }
    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 8
        spacing: 6

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            // The style's label background is an empty picture: none made.
            Label {
                Layout.fillWidth: true
                background: null
                elide: Text.ElideRight
                font.bold: true
                objectName: "widgetTitle"
                text: root.name
            }
            // One filter a row: the switch or the drop-down of the filter's
            // type, chosen by the repeater itself (no loader a filter). Only
            // a widget with filters makes any.
            Repeater {
                model: root.widgetModel ? root.widgetModel.filtersModel : null

                delegate: DelegateChooser {
                    role: "type"

                    DelegateChoice {
                        roleValue: WidgetFilterType.Switch

                        WidgetSwitchFilter {
                            // qmllint disable unqualified
                            widgetModel: root.widgetModel
                            // qmllint enable unqualified
                        }
                    }
                    DelegateChoice {
                        roleValue: WidgetFilterType.ComboBox

                        WidgetComboFilter {
                            // qmllint disable unqualified
                            widgetModel: root.widgetModel
                            // qmllint enable unqualified
                        }
                    }
                }
            }
        }
        Item {
            id: body
            Layout.fillHeight: true
            Layout.fillWidth: true
        }
    }
    // The busy indicator serves the first load only: it goes when that
    // load ends, and with it the style's fade, which would keep the window
    // drawing a hidden picture for a quarter of a second.
    Loader {
        active: !priv.loadedOnce
        anchors.centerIn: parent

        sourceComponent: T.BusyIndicator {
            objectName: "busyIndicator"
            // qmllint disable unqualified
            running: root.busy
            visible: root.busy
            // qmllint enable unqualified
        }
    }
}
