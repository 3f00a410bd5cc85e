import QtQuick
import QtQuick.Controls as T
import ferrow.components
import ferrow.items
import ferrow.utils

// The state of a record page and its walks over the record view's controls:
// edit tracking (each bound control's change signal reaches the record
// model), popup and table-error forwarding, the required-field check and
// the reset of its marks. Controls are recognised by type, first match wins,
// so a control derived from another (a money field is a text field) is
// treated as its base.
QtObject {
    id: d

    property bool closeAfterSave: false
    property bool editable: true
    // Views and loaders already handled, one list for each purpose ("list",
    // "loader", "tabs"), so that a second walk adds nothing.
    property var handled: ({})
    property string itemId: ""
    property bool modified: false
    property int openTabAfterSaveAtRow: -1
    // The record page, an EditViewPage (untyped: the page's own document
    // names this one).
    required property var page
    property bool processing: false
    property bool saveEnabled: false
    property bool signalsConnected: false

    // The record view's tab bar, when it has tabs.
    property var tabPanel: null
    property var view: null

    // Forwards a control's popup size.
    signal popupSize(bool opened, int newWidth, int newHeight)

    // Tells the page about an error of a table in the form.
    signal tableError(string text)

    // Writes the page's read-only state into the loaded view.
    function applyReadOnly() {
        if (view && ("readOnly" in view))
            view["readOnly"] = page["readOnly"];
    }
    function blank(text) {
        return String(text === undefined || text === null ? "" : text).replace(/[\s$]/g, "") === "";
    }
    // Whether the required-field check of a freshly loaded view is a single
    // walk over it with nothing made or switched first.
    function checkIsOneWalk() {
        if (view !== null && typeof view["prepareMandatoryCheck"] === "function")
            return false;
        const bar = tabPanel;
        const tabs = bar ? bar.count : 0;
        if (tabs === 0)
            return true;
        const multipage = view !== null && view["multipage"] === true;
        return bar.currentIndex === 0 && !multipage;
    }

    // The required-field check over the view's tabs: a single-page view on
    // its first tab, a multipage view on every tab from the current one.
    // A view may make tabs not yet opened first (prepareMandatoryCheck), so
    // that their fields are checked as well.
    function checkMandatoryEdits(obj) {
        if (view !== null && typeof view["prepareMandatoryCheck"] === "function")
            view["prepareMandatoryCheck"]();
        const bar = tabPanel;
        const tabs = bar ? bar.count : 0;
        const multipage = view !== null && view["multipage"] === true && tabs > 0;
        let start = bar ? bar.currentIndex : -1;
        // No tab clicked yet shows the first: the walk starts (and ends) there.
        if (tabs > 0 && (start < 0 || (start !== 0 && !multipage))) {
            bar.currentIndex = 0;
            start = 0;
        }
        let result = checkMandatoryEditsByObject(obj);
        if (!multipage)
            return result;
        while (result) {
            bar.currentIndex = (bar.currentIndex + 1) % tabs;
            if (bar.currentIndex === start)
                break;
            result = checkMandatoryEditsByObject(obj);
        }
        return result;
    }

    // Marks every visible, enabled and writable control whose value is
    // missing or not acceptable; true when none is.
    function checkMandatoryEditsByObject(obj) {
        let result = true;
        const items = children(obj);
        for (let i = 0; i < items.length; ++i) {
            const child = items[i];
            if (!child)
                continue;
            if (!checkOne(child))
                result = false;
            if (hasChildren(child) && !checkMandatoryEditsByObject(child))
                result = false;
        }
        return result;
    }
    // The required-field check of one control, marking it when it fails.
    function checkOne(child) {
        if (child instanceof MoneyField && isNaN(child.money) && child.noEmpty)
            child.money = 0;
        if (("mandatory" in child) && child.visible && child.enabled && !child["readOnly"] && failsCheck(child)) {
            child.highlightMandatory = true;
            return false;
        }
        return true;
    }
    // The rights of the signed-in user on this record, again whenever the
    // record gets an id.
    function checkRights() {
        const model = page["editModel"];
        const isNew = model ? model.isNew : parseInt(itemId || "0") === 0;
        editable = EditFactory.isEditable(page["name"], isNew);
    }
    // The visual children of obj as an array. The walks read it by index:
    // a for-of loop makes an iterator step object for every child.
    function children(obj) {
        const found = [];
        const list = obj ? obj.children : null;
        if (!list)
            return found;
        for (let i = 0; i < list.length; ++i)
            found.push(list[i]);
        return found;
    }
    function connect(control, signalName) {
        const model = page["editModel"];
        if (model)
            model.connectOnEdit(control, signalName);
    }
    function connectControl(child) {
        const bound = !!child.bindingTarget;
        if (isTextField(child) || child instanceof T.TextArea) {
            if (bound)
                connect(child, "textChanged()");
        } else if (child instanceof T.SpinBox) {
            connect(child, "valueModified()");
        } else if (child instanceof T.CheckBox || child instanceof T.RadioButton) {
            connect(child, "toggled()");
        } else if (child instanceof MultiComboBox) {
            connect(child, "toggled()");
        } else if (child instanceof SearchMultiComboBox) {
            connect(child, "toggled()");
        } else if (child instanceof T.ComboBox) {
            if (bound)
                connect(child, child.editable ? "editTextChanged()" : "currentIndexChanged()");
        } else if (child instanceof DateField) {
            if (bound)
                connect(child, "textChanged()");
            connectPopupOpened(child);
        } else if (child instanceof PasswordField) {
            if (bound)
                connect(child, "textChanged()");
        } else if (child instanceof ImageItem) {
            if (bound)
                connect(child, "imageChanged()");
        } else if (child instanceof SearchTextFieldImpl) {
            if (bound)
                connect(child, "itemIdEdited()");
            connectPopupOpened(child);
        } else if (child instanceof SuggestionEditField) {
            if (bound)
                connect(child, "itemIdChanged()");
            connectPopupOpened(child);
        } else if (child instanceof DynamicSuggestionEditField) {
            if (bound)
                connect(child, "textChanged()");
            connectPopupOpened(child);
        } else if (child instanceof ColorField) {
            if (bound)
                connect(child, "colorChanged()");
        }
    }

    // Edit tracking over obj's children: editing controls are connected,
    // tables and popups are forwarded, lists and loaders are followed. The
    // walk reads the children list by index where it stands, without a copy
    // or a second look at its length first: it adds and removes no item, and
    // each list read is an object for the engine to collect.
    function connectEditSignals(obj) {
        const items = obj ? obj.children : null;
        if (!items)
            return;
        for (let i = 0; i < items.length; ++i) {
            const child = items[i];
            if (!child || child.ignoreEditTracking === true)
                continue;
            if (connectOne(child))
                connectEditSignals(child);
        }
    }
    // What a freshly loaded view needs, in one walk over its controls:
    // edit tracking, then the required-field check (check) or the reset
    // of its marks, then the popups of tabs loaded later; the same as
    // connectEditSignals, checkMandatoryEdits or resetHighlightMandatory,
    // and connectPopupOpenedForTabs one after the other. The marks and the
    // tab loaders are gathered in the walk and handled after it, in the
    // order those walks reach them.
    function connectLoadedView(obj, check) {
        if (check && !checkIsOneWalk()) {
            connectEditSignals(obj);
            signalsConnected = true;
            checkMandatoryEdits(obj);
            connectPopupOpenedForTabs(obj);
            return;
        }
        const found = {
            "marked": [],
            "loaders": []
        };
        walkLoadedView(obj, true, true, check ? 2 : 1, null, found);
        signalsConnected = true;
        for (let i = 0; i < found.marked.length; ++i) {
            const child = found.marked[i];
            if (check)
                checkOne(child);
            else
                child.highlightMandatory = false;
        }
        for (let i = 0; i < found.loaders.length; ++i)
            followTabLoader(found.loaders[i]);
    }
    // Edit tracking of one object; true when its children are tracked
    // instead. Every editing control kind of the program has its row here.
    // The kinds are apart (no loader or list is a time field or a table), so
    // the built-in ones are asked first: a type of a QML document costs the
    // engine a lookup of the document at every instanceof, so those are
    // asked only of an object with a property of their own.
    function connectOne(child) {
        if ("bindingTarget" in child)
            connectControl(child);
        else if (child instanceof Loader)
            followLoader(child);
        else if (child instanceof ListView)
            followList(child);
        else if (("timeValue" in child) && child instanceof TimeField)
            connectPopupOpened(child);
        else if (isTable(child))
            connectTableError(child);
        else
            return true;
        return false;
    }
    function connectPopupOpened(obj) {
        if (!obj || !obj.popupOpened)
            return;
        obj.popupOpened.disconnect(popupSize);
        obj.popupOpened.connect(popupSize);
    }

    // Loaders that later load a file or photo table forward its popups.
    function connectPopupOpenedForTabs(obj) {
        const items = children(obj);
        for (let i = 0; i < items.length; ++i) {
            const child = items[i];
            if (!child)
                continue;
            if (child instanceof Loader)
                followTabLoader(child);
            else if (hasChildren(child))
                connectPopupOpenedForTabs(child);
        }
    }
    function connectTableError(table) {
        if (!table || !table.error)
            return;
        table.error.disconnect(tableError);
        table.error.connect(tableError);
    }
    function failsCheck(child) {
        const mandatory = child.mandatory === true;
        if (isTextField(child))
            return (mandatory && (blank(child.text) || !child.acceptableInput)) || (!!child.validator && !blank(child.text) && !child.acceptableInput);
        if (child instanceof T.TextArea)
            return mandatory && child.text === "";
        if (child instanceof SearchTextFieldImpl)
            return (mandatory && !child.helper.isValidItemId) || (!!child.validator && child.text !== "" && !child.acceptableInput);
        // A name that no chosen entry stands behind fails even when optional.
        if (child instanceof SuggestionEditField)
            return child.itemId === "" && (mandatory || child.text !== "");
        if (child instanceof DynamicSuggestionEditField)
            return mandatory && child.text === "";
        // By type: a page names its boxes ("usersBox"), and as a plain combo
        // box a list of checked entries has no current index.
        if (child instanceof MultiComboBox || child instanceof SearchMultiComboBox)
            return mandatory && child.model.checkedValues().length === 0;
        if (child instanceof T.ComboBox) {
            if (!mandatory)
                return false;
            if (child.editable)
                return String(child.editText).trim() === "";
            return child.currentIndex === -1 || String(child.currentText).trim() === "";
        }
        return false;
    }
    function followList(list) {
        if (!handledOnce(list, "list"))
            return;
        const walkItems = () => {
            for (let i = 0; i < list.count; ++i)
                connectEditSignals(list.itemAtIndex(i));
        };
        list.countChanged.connect(walkItems);
        if (list.itemReady) {
            if (list.count > 0)
                connectEditSignals(list.itemAtIndex(0));
            list.itemReady.connect(item => connectEditSignals(item));
        }
        if (list.dataChanged)
            connect(list, "dataChanged()");
    }
    function followLoader(loader) {
        if (loader.status === Loader.Ready) {
            connectEditSignals(loader.item);
            return;
        }
        if (!handledOnce(loader, "loader"))
            return;
        loader.loaded.connect(() => {
                const item = loader.item;
                if (item && isTable(item))
                    connectTableError(item);
                connectEditSignals(item);
            });
    }
    function followTabLoader(loader) {
        if (handledOnce(loader, "tabs"))
            loader.loaded.connect(() => {
                    if (isPopupOwner(loader.item))
                        connectPopupOpened(loader.item);
                });
    }
    // Gives the loaded view the window's file viewer and message line,
    // which its tabs use.
    function handOverTools() {
        if (!view)
            return;
        if ("fileViewerPopup" in view)
            view["fileViewerPopup"] = page["fileViewerPopup"];
        if ("notifier" in view)
            view["notifier"] = page["messageNotifier"];
    }

    // True the first time an object is seen for a purpose. Every loader of
    // a table's cells and pager passes here, so the lists grow with each tab
    // opened: each purpose has its own, searched by the engine's own
    // indexOf (a loop in script steps through the engine for every entry).
    function handledOnce(obj, purpose) {
        let seen = handled[purpose];
        if (!seen) {
            seen = [];
            handled[purpose] = seen;
        }
        if (seen.indexOf(obj) >= 0)
            return false;
        seen.push(obj);
        return true;
    }
    // Whether obj has visual children, without copying them.
    function hasChildren(obj) {
        const list = obj.children;
        return !!list && list.length > 0;
    }
    // A table control (asked of its own property first: see connectOne()).
    function isTable(obj) {
        return ("pagerEnabled" in obj) && obj instanceof TableViewControl;
    }
    // The fields in which the user chooses a record or a suggestion.
    function isChoiceField(obj) {
        return obj instanceof SearchTextFieldImpl || obj instanceof SuggestionEditField || obj instanceof DynamicSuggestionEditField;
    }
    // A tab's loaded item that opens popups of its own (the file and photo
    // tables of records).
    function isPopupOwner(obj) {
        return !!obj && !!obj.popupOpened;
    }
    function isTextField(obj) {
        return obj instanceof T.TextField;
    }

    // Clears the required-field marks under obj.
    // Loads the record view the model names, once.
    function loadView() {
        const model = page["editModel"];
        const loader = page["viewLoader"];
        if (!model || loader.status !== Loader.Null)
            return;
        loader.setSource(model.viewSource, {
                "editModel": model,
                "tabPanel": tabPanel,
                "title": page["title"]
            });
    }
    function makeModel() {
        if (page["editModel"] || page["name"] === "")
            return;
        page["editModel"] = EditFactory.model(page["name"], page);
        checkRights();
    }

    // The page asks its window to close and hides its message strip.
    function requestClose() {
        page["messageNotifier"].hideMessage();
        page["close"]();
    }
    function resetHighlightMandatory(obj) {
        const items = children(obj);
        for (let i = 0; i < items.length; ++i) {
            const child = items[i];
            if (!child)
                continue;
            if (resetsMark(child)) {
                child.highlightMandatory = false;
                continue;
            }
            resetHighlightMandatory(child);
        }
    }
    // A required control whose mark a reset clears; the reset goes no
    // deeper there.
    function resetsMark(child) {
        return child.mandatory === true && (isTextField(child) || child instanceof T.TextArea || child instanceof T.ComboBox || isChoiceField(child));
    }
    // The record view's tabs, when it has any.
    function tabsModel() {
        return view && view["tabPanelModel"] ? view["tabPanelModel"] : null;
    }
    // The walk of connectLoadedView over obj's children. edit, tabs and
    // marks (1 reset, 2 check) say which of the separate walks reach obj's
    // children; editItem is a ready loader's item, whose children (not
    // itself) edit tracking reaches, as followLoader does.
    function walkLoadedView(obj, edit, tabs, marks, editItem, found) {
        const items = children(obj);
        for (let i = 0; i < items.length; ++i) {
            const child = items[i];
            if (!child)
                continue;
            let editChildren = false;
            let inner = null;
            if (child === editItem) {
                editChildren = true;
            } else if (edit && child.ignoreEditTracking !== true) {
                if (child instanceof Loader && child.status === Loader.Ready && child.item && child.item.parent === child)
                    inner = child.item;
                else
                    editChildren = connectOne(child);
            }
            const isLoader = child instanceof Loader;
            if (tabs && isLoader)
                found.loaders.push(child);
            const tabsChildren = tabs && !isLoader;
            let marksChildren = 0;
            if (marks === 2) {
                found.marked.push(child);
                marksChildren = 2;
            } else if (marks === 1) {
                if (resetsMark(child))
                    found.marked.push(child);
                else
                    marksChildren = 1;
            }
            if ((editChildren || inner !== null || tabsChildren || marksChildren !== 0) && hasChildren(child))
                walkLoadedView(child, editChildren, tabsChildren, marksChildren, inner, found);
        }
    }

    onItemIdChanged: checkRights()
}
