import QtQuick
import ferrow.enums
import ferrow.models

// One filter of a widget's header: the switch or the drop-down of the
// filter's type, loaded in place. The header's repeater makes these only
// for a widget with filters, so a cell without one makes no chooser.
Loader {
    id: filter

    required property QtObject filterModel
    required property string filterProperty
    required property int type
    property WidgetModel widgetModel

    sourceComponent: type === WidgetFilterType.Switch ? switchComponent : type === WidgetFilterType.ComboBox ? comboComponent : null

    Component {
        id: switchComponent

        WidgetSwitchFilter {
            // qmllint disable unqualified
            filterModel: filter.filterModel
            filterProperty: filter.filterProperty
            widgetModel: filter.widgetModel
            // qmllint enable unqualified
        }
    }
    Component {
        id: comboComponent

        WidgetComboFilter {
            // qmllint disable unqualified
            filterModel: filter.filterModel
            filterProperty: filter.filterProperty
            widgetModel: filter.widgetModel
            // qmllint enable unqualified
        }
    }
}
