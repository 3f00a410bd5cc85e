import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.items
import ferrow.utils

// The base of every record page: what the record window hosting the page
// reads and writes (model, tab bar, title, busy and read-only state, extra
// menu, whether every tab is checked), the read-only switch of all its
// controls, its height following the current tab, the saved flag and the
// page's usage analytics.
Item {
    id: page

    property string analyticsName: ""
    required property var editModel
    property var extraMenu: undefined
    // The record window's file viewer and message line, for the tabs.
    property FileViewerPopup fileViewerPopup: null
    property bool multipage: false
    property MessageNotifier notifier: null
    property string parentAnalyticName: ""
    property bool processing: false
    property bool readOnly: false
    // The page's controls are in one read-only state, so the pagers of its
    // tabs share one bar (SharedItem).
    readonly property bool sharedItemScope: true
    property bool saved: !editModel.isNew
    property bool skipCreateItemAnalytic: false
    property string tabAnalyticsName: ""
    property TabPanel tabPanel: null
    property var tabPanelModel: null
    property string title: ""

    // Called by the record window after every successful load.
    function onLoaded() {
    }

    // Puts every control under obj into read-only mode or takes it out,
    // giving each its own binding back.
    function setReadOnly(obj, readOnly) {
        const children = obj ? obj.children : [];
        for (let i = 0; i < children.length; ++i) {
            const child = children[i];
            if (!child)
                continue;
            const free = child.isReadOnly !== true;
            if (free && (child instanceof T.TextField || child instanceof T.TextArea)) {
                d.overrideOnReadOnly(child, "readOnly", true, readOnly);
            } else if (child instanceof T.SpinBox || (free && (child instanceof T.CheckBox || child instanceof T.ComboBox || child instanceof T.RadioButton || child instanceof SuggestionEditField || child instanceof DynamicSuggestionEditField || child instanceof T.Switch))) {
                d.overrideOnReadOnly(child, "enabled", false, readOnly);
            } else if (child instanceof T.Button) {
                if (!d.holdsDeclaredRights(child.rights))
                    d.overrideOnReadOnly(child, "enabled", false, readOnly);
            } else {
                setReadOnly(child, readOnly);
            }
        }
    }

    Component.onCompleted: {
        if (tabPanel)
            tabPanel.tabsModel = tabPanelModel;
        d.followHeight();
        layoutRefresher.refresh();
        d.writeAnalyticsEnable = true;
    }
    onReadOnlyChanged: setReadOnly(page, readOnly)

    // Lays out the page's forms again when a hidden part shows again.
    LayoutRefresher {
        id: layoutRefresher
        target: page
    }
    QtObject {
        id: d

        property var handlers: ({})

        // Whether a button names rights (one, or a list of which every one
        // counts) and the signed-in user holds them all.
        function holdsDeclaredRights(rights) {
            if (rights === undefined || rights === null)
                return false;
            const required = Array.isArray(rights) ? rights : [rights];
            return required.length > 0 && required.every(right => Rights.hasRight(right));
        }
        // The override reaches the page's helper (Qt 6.4 has no bound
        // component behaviour to say so).
        // qmllint disable unqualified
        readonly property Component override: Component {
            Binding {
                property bool active: false
                // The control overridden; Binding's own target has no change
                // signal to bind on.
                property QtObject control: null

                restoreMode: Binding.RestoreBindingOrValue
                target: control
                when: active && control !== null && !d.exempt(control)
            }
        }
        property var readOnlyBindings: []
        // qmllint enable unqualified
        property bool writeAnalyticsCreateItem: false
        property bool writeAnalyticsEnable: false

        // Controls that keep their own state on a read-only page.
        function exempt(control) {
            return control.alwaysEnabledOnReadOnly === true;
        }
        function followHeight() {
            for (let i = 0; i < page.children.length; ++i) {
                const child = page.children[i];
                if (!(child instanceof StackLayout))
                    continue;
                const stack = child;
                const measure = () => {
                    const current = stack.children[stack.currentIndex];
                    page.implicitHeight = (current ? current.implicitHeight : 0) + 10;
                };
                const follow = () => {
                    const current = stack.children[stack.currentIndex];
                    const old = handlers[stack.currentIndex];
                    if (old && current)
                        current.implicitHeightChanged.disconnect(old);
                    measure();
                    // The tab's layouts were hidden: laid out again at
                    // its size.
                    if (current)
                        layoutRefresher.refresh(current);
                    if (current) {
                        current.implicitHeightChanged.connect(measure);
                        handlers[stack.currentIndex] = measure;
                    }
                };
                follow();
                stack.currentIndexChanged.connect(follow);
            }
        }
        function overrideOnReadOnly(target, property, value, readOnly) {
            let binding = null;
            for (const entry of readOnlyBindings) {
                if (entry.control === target && entry.property === property) {
                    binding = entry;
                    break;
                }
            }
            if (!binding) {
                if (!readOnly)
                    return;
                binding = override.createObject(page, {
                        "control": target,
                        "property": property,
                        "value": value
                    });
                readOnlyBindings.push(binding);
            }
            binding.active = readOnly;
        }
        function report(kind) {
            const id = Number(page.editModel.itemId) || 0;
            if (kind === "create")
                Tracker.itemCreateTriggered(page, page.title, id);
            else if (kind === "update")
                Tracker.itemUpdateTriggered(page, page.title, id);
            else
                Tracker.screenTriggered(page, page.title, id);
            page.parentAnalyticName = page.tabAnalyticsName !== "" ? page.analyticsName + "/" + page.tabAnalyticsName : page.analyticsName;
            writeAnalyticsEnable = false;
        }
        function tabChanged(index) {
            for (let object = page; object; object = object.parent) {
                if (("parentAnalyticName" in object) && object.parentAnalyticName !== "") {
                    const tab = ("tabAnalyticsName" in object) ? object.tabAnalyticsName : "";
                    object.parentAnalyticName = tab !== "" ? object.analyticsName + "/" + tab : object.analyticsName;
                    break;
                }
            }
            const elements = page.tabPanelModel ? page.tabPanelModel.data : [];
            if (index < 0 || index >= elements.length)
                return;
            const element = elements[index];
            page.tabAnalyticsName = element.analyticsName !== "" ? element.analyticsName : element.text;
            if (element.forceSendAnalitycs)
                report("screen");
            if (index === 0 && page.editModel.itemId !== "")
                report("screen");
        }
    }
    Connections {
        function onLoaded() {
            page.saved = true;
            if (!page.editModel.isNew && d.writeAnalyticsEnable)
                d.report("screen");
            d.writeAnalyticsCreateItem = page.editModel.isNew && !page.skipCreateItemAnalytic;
        }
        function onModified() {
            page.saved = false;
        }
        function onSaveEnabled(enabled) {
            page.saved = !enabled;
        }
        function onSaved(success) {
            if (!success)
                return;
            page.saved = true;
            d.report(d.writeAnalyticsCreateItem ? "create" : "update");
            d.writeAnalyticsCreateItem = false;
        }

        target: page.editModel
    }
    Connections {
        function onCurrentIndexChanged() {
            d.tabChanged(page.tabPanel.currentIndex);
        }

        target: page.tabPanel
    }
}
