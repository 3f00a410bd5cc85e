import QtQuick
import ferrow.components
import ferrow.models
import ferrow.utils

// Opens every window but the application window: record windows by record
// name, list windows by table name, other pages by their path under
// qrc:///qml/pages/. Keeps the windows it made, reuses the window of a
// record that is already open, keeps one window for each single page and
// answers the rights questions of the list pages.
QtObject {
    id: factory

    readonly property var importable: flags(["carriers", "trailers", "vendors", "tolls", "express_codes", "fuel_card_transactions", "drivers", "trucks", "customers", "locations"])

    // The main page, once complete: the owner of windows opened without a parent.
    property var mainWindow: null
    // Names for which no user may add, edit or delete, or view a record.
    readonly property var noAdd: flags(["zips", "sms_history", "changes_log", "settlements", "movements", "driver_charges", "carrier_charges", "user_charges", "scheduled_jobs"])
    readonly property var noChange: flags(["zips", "changes_log", "movements", "driver_charges", "carrier_charges", "user_charges"])
    readonly property var noView: flags(["zips", "movements", "driver_charges", "carrier_charges", "user_charges"])

    // Name: title, minimum width and height, fixed (minimum is maximum),
    // preferred width, other settings. The dispatch window opens as wide as
    // the order window, so that the column of its stops has its whole width
    // beside the map.
    readonly property var records: ({
            "drivers": ["Driver", 700, 690],
            "locations": ["Location", 700, 500],
            "trucks": ["Truck", 700, 600],
            "trailers": ["Trailer", 700, 420],
            "users": ["User", 700, 700],
            "customers": ["Customer", 650, 650],
            "orders": ["Order", 700, 700, false, 1350, {
                    "cloneableIfAdd": true
                }],
            "orders_quote": ["Order", 700, 670, false, 1350, {
                    "cloneableIfAdd": true
                }],
            "companies": ["Invoicing Company", 700, 670],
            "vendors": ["Vendor", 700, 700],
            "claims": ["Claim", 650, 610],
            "sms_history": ["Message", 610, 500, true],
            "changes_log": ["Changes Log", 620, 600],
            "fuel_card_transactions": ["Fuel Card Transaction", 700, 660],
            "fuel_cards": ["Fuel Card", 500, 430],
            "express_codes": ["Express Code", 700, 550, true],
            "config": ["Preferences", 700, 670],
            "order_groups": ["Order Group", 400, 170, true, -1, {
                    "closeOnSave": true
                }],
            "customer_groups": ["Customer Group", 400, 150, true, -1, {
                    "closeOnSave": true
                }],
            "driver_groups": ["Driver Group", 400, 170, true, -1, {
                    "closeOnSave": true
                }],
            "truck_groups": ["Truck Group", 600, 210, true, -1, {
                    "closeOnSave": true
                }],
            "carriers": ["Carrier", 700, 550],
            "carrier_charges": ["Carrier Charge", 600, 280, true],
            "user_charges": ["User Charge", 600, 500, true],
            "accounts": ["Account", 600, 330, true],
            "settlements": ["Settlement", 700, 450],
            "driver_recurring_charges": ["Recurring Charge", 600, 620, true],
            "user_recurring_charges": ["Recurring Charge", 600, 620, true],
            "maintenances": ["Maintenance", 600, 600],
            "maintenance_files": ["Maintenance File", 400, 200, true],
            "tolls": ["Toll", 420, 440, true],
            "parts": ["Part", 700, 400],
            "services": ["Service", 500, 250, true],
            "stock_orders": ["Stock Order", 650, 670],
            "work_orders": ["Work Order", 650, 670],
            "warehouses": ["Warehouse", 600, 300, true],
            "transition_orders": ["Transition Order", 600, 400],
            "vehicle_inspections": ["Vehicle Inspection", 810, 670],
            "multipoint_inspections": ["Multi-Point Vehicle Inspection", 700, 670, false, 810],
            "tickets": ["Ticket", 750, 700],
            "accidents": ["Accident", 700, 670],
            "inspections": ["Driver Inspection", 700, 420],
            "driver_charges": ["Driver Charge", 600, 500, true],
            "order_dispatch": ["Dispatch Order", 700, 670, false, 1350, {
                    "saveEnabled": true,
                    "refreshEnabled": false
                }],
            "dispatch_empty_move": ["Add Empty Move", 500, 350, true, -1, {
                    "closeOnSave": true
                }],
            "wire_codes": ["Wire Code", 500, 430, true],
            "charges_codes": ["Charges Code", 500, 430, true],
            "driver_pto": ["Driver PTO", 400, 250, true],
            "tenders": ["Tender", 700, 670, false, 1350],
            "rate_conf_parse_preview": ["Rate Confirmation Parse Preview", 800, 670, false, 1350, {
                    "closeOnSave": true,
                    "saveEnabled": true,
                    "alwaysEnabled": true,
                    "allowMultipleWindows": true,
                    "saveAndCloseButtonText": "Save",
                    "processingText": "Processing..."
                }],
            "scheduled_jobs": ["Scheduled Job", 600, 700],
            "transponders": ["Transponder", 500, 430],
            "api_keys": ["API Key", 400, 250, true, -1, {
                    "closeOnSave": true
                }],
            "edi_providers": ["EDI Provider", 400, 250, true, -1, {
                    "closeOnSave": true
                }],
            "factoring_providers": ["Factoring Provider", 700, 300, true],
            "email_smtp_providers": ["Email Service", 400, 450, true],
            "loadboard_providers": ["Load Board Provider", 400, 330, true],
            "qb_providers": ["QuickBooks Provider", 520, 630, true],
            "eld_providers": ["ELD Provider", 400, 450, true],
            "toll_providers": ["Toll Provider", 400, 360, true],
            "express_code_providers": ["Express Code Provider", 400, 400, true, -1, {
                    "closeOnSave": true
                }],
            "fuel_card_providers": ["Fuel Card Provider", 400, 400, true]
        })
    // Pages with at most one window: path -> the window last made for it.
    property var singlePages: ({
            "quickbooks/QuickBooksPage": null,
            "planning/OrderPlanningPage": null,
            "planning/OrderAccountingPage": null,
            "planning/settlements/SettlementsPage": null,
            "messengers/chat/ChatPage": null
        })

    // Table name: title, page, child item name; absent entries keep the default.
    readonly property var tables: ({
            "companies": ["Invoicing Companies List"],
            "vendors": ["Vendors List"],
            "sms_history": ["Message History", "", "Message"],
            "express_codes": ["Express Codes List"],
            "parts": ["Stock", "shop/CategoryTableViewPage"],
            "movement_history": ["Movements History", "", "Movement"],
            "inspections": ["Driver Inspections List"],
            "multipoint_inspections": ["Multi-Point Vehicle Inspections List"],
            "driver_recurring_charges": ["Recurring Charges List"],
            "maintenances": ["Maintenance List"],
            "settlements": ["Settlements History", "settlements/SettlementsListPage", "Settlement"],
            "tolls": ["", "tolls/TollsListPage"],
            "fuel_card_transactions": ["", "fuelCards/FuelCardTransactionsListPage"],
            "orders": ["", "OrdersListPage"],
            "users": ["Staff List"]
        })
    // Made as a child of a window that opened a file window: it goes with
    // that window, however the window goes (closed, or destroyed at once by
    // its record's Cancel), and takes the file window with it.
    readonly property Component ownerWatchComponent: Component {
        QtObject {
            // Null once the file window is gone.
            property Window fileWindow: null

            // Let go first: the file window's closing asks the watch
            // whether its owner is still there to disconnect from.
            Component.onDestruction: {
                const target = fileWindow;
                fileWindow = null;
                if (target)
                    target.close();
            }
        }
    }
    readonly property Component windowComponent: Component {
        DynamicWindow {
        }
    }
    // Every window made, in order; a closed window leaves a gap that the
    // next addition drops.
    property var windowsList: []

    function addWindow(window) {
        const list = windowsList.filter(entry => entry && entry.visible !== undefined);
        list.push(window);
        windowsList = list;
        window.closing.connect(close => {
                if (!close.accepted)
                    return;
                const index = windowsList.indexOf(window);
                if (index >= 0)
                    windowsList[index] = null;
            });
    }

    // What this build can open. A control that opens a window is offered
    // only when its window exists: a record window whose name has a model
    // and a page, a list window whose table is in the catalogue and whose
    // page is there, a page whose document is there, an Import that starts
    // an import with a model. Each answer looks at what exists, so a window
    // joins the menus and buttons as soon as its model and page are built.
    function hasImport(name) {
        return EditFactory.hasImport(name);
    }
    function hasListWindow(name) {
        const page = (tables[name] || [])[1];
        return EditFactory.hasTable(name) && (!page || EditFactory.hasWindowPage(page));
    }
    function hasPageWindow(path) {
        return EditFactory.hasWindowPage(path);
    }
    function hasRecordWindow(name) {
        return (name in records) && EditFactory.hasPage(name);
    }

    // Rights of list pages: the key of the name's record prefix. A key made
    // from an empty prefix ("_edit") names no right and would ask for Empty,
    // the first bit, which a manager's defaults hold, so that it would open
    // every list's Edit and Delete to whoever holds that bit. The movements
    // list and the scheduled jobs have no rights of their own
    // ("movements_view", "scheduled_jobs_edit" would ask for Empty the same
    // way): they go with the settlements' rights, as the settlement pages
    // that show them do.
    function canAdd(name) {
        if ((name in noAdd))
            return false;
        return Rights.hasRight(EditFactory.rightName(name) + "_add");
    }
    function canDelete(name) {
        if ((name in noChange))
            return false;
        return onSettlementsKeys(name) ? Rights.hasRight("settlements_delete") : Rights.hasRight(EditFactory.rightName(name) + "_delete");
    }
    function canEdit(name) {
        if ((name in noChange))
            return false;
        return onSettlementsKeys(name) ? Rights.hasRight("settlements_edit") : Rights.hasRight(EditFactory.rightName(name) + "_edit");
    }
    function canImport(name) {
        return (name in importable) && Rights.hasRight(EditFactory.rightName(name) + "_import");
    }
    function canView(name) {
        if ((name in noView))
            return false;
        return canViewList(name);
    }
    function canViewList(name) {
        if (name === "zips")
            return true;
        if (name === "movements")
            return Rights.hasRight("settlements_view");
        return onSettlementsKeys(name) ? Rights.hasRight("settlements_view") : Rights.hasRight(EditFactory.rightName(name) + "_view");
    }
    // The scheduled jobs have no rights of their own: their list and
    // records go with the settlements' rights.
    function onSettlementsKeys(name) {
        return name === "scheduled_jobs";
    }
    function cloneEditView(name, itemId) {
        const window = editViewWindow(name);
        if (!window)
            return;
        invoke(window.page, "clone", itemId);
        showWindow(window);
    }

    // The window of the page at name (under qrc:///qml/pages/, without
    // ".qml"), hidden; null when the page cannot be made. Arguments:
    // (name), (name, parent), (name, properties), (name, properties, parent).
    function createWindow(name, second, third) {
        let properties = {};
        let parent = null;
        if (arguments.length >= 3) {
            properties = second || {};
            parent = third || null;
        } else if (arguments.length === 2 && second) {
            if (isVisualObject(second))
                parent = second;
            else
                properties = second;
        }
        if (name in singlePages) {
            const single = singlePages[name];
            if (single && windowsList.indexOf(single) !== -1)
                return single;
        }
        const owner = parent ? getParentWindow(parent) : mainWindow;
        const window = windowComponent.createObject(owner);
        if (!window) {
            console.warn("Unable to create DynamicWindow, status:", windowComponent.status, ", error:", windowComponent.errorString());
            return null;
        }
        window.transientParent = parent && (owner instanceof Window) ? owner : null;
        window.loadPage(name, properties);
        if (!window.page) {
            console.warn("Unable to create DynamicWindow, status:", Component.Error, ", error: no page at", window.pageUrl(name));
            window.destroy();
            return null;
        }
        if (name in singlePages)
            singlePages[name] = window;
        addWindow(window);
        return window;
    }

    // A window of the record page for name, hidden; an open window of the
    // same record comes back as it is. Null for a name without a record
    // window, or one whose model or page this build does not have.
    function editViewWindow(name, id, parent, parentId, parentProperty) {
        if (!hasRecordWindow(name))
            return null;
        const row = records[name];
        const settings = row[5] || {};
        const title = hasId(id) ? row[0] + " - " + id : row[0];
        if (!settings.allowMultipleWindows) {
            let found = null;
            for (const window of windowsList) {
                if (window && window.title === title)
                    found = window;
            }
            if (found)
                return found;
        }
        const fixed = row[3] === true;
        const window = createWindow("../EditViewPage", {
                "title": title,
                "name": name,
                "windowName": name + "_view",
                "cloneable": settings.cloneableIfAdd === true && canAdd("orders"),
                "closeOnSave": settings.closeOnSave === true,
                "refreshEnabled": settings.refreshEnabled !== false,
                "minimumWidth": row[1],
                "minimumHeight": row[2],
                "maximumWidth": fixed ? row[1] : 16777215,
                "maximumHeight": fixed ? row[2] : 16777215,
                "preferredWidth": row[4] > 0 ? row[4] : 700,
                "preferredHeight": 670,
                "saveAndCloseButtonText": settings.saveAndCloseButtonText || "Ok",
                "processingText": settings.processingText || "",
                "alwaysEnabled": settings.alwaysEnabled === true
            }, parent || null);
        if (!window)
            return null;
        const page = window.page;
        if (parent) {
            const analyticsName = getParentAnalyticsName(parent);
            if (analyticsName)
                page["parentAnalyticName"] = analyticsName;
        }
        const model = page["editModel"];
        if (name === "orders_quote" && model)
            invoke(model, "makeQuote");
        if (parentId !== undefined && parentProperty !== undefined && model)
            model[parentProperty] = parentId;
        if (parent && Qt.platform.os !== "osx")
            window.modality = Qt.WindowModal;
        invoke(page, "load", id, settings.saveEnabled === true);
        if (page["copy"])
            page["copy"].connect(cloneEditView);
        return window;
    }
    // A file's window of its own; the window it was opened from, when
    // given, closes it as it closes (or hides) itself.
    function fileWindow(fileData, fileName, imageRotation, owner) {
        const window = windowComponent.createObject(null, {
                "minimumWidth": 300,
                "minimumHeight": 300
            });
        if (!window) {
            console.warn("Unable to create DynamicWindow, status:", windowComponent.status, ", error:", windowComponent.errorString());
            return null;
        }
        window.loadPage("FileViewerPage", {});
        const page = window.page;
        if (!page) {
            console.warn("Unable to create DynamicWindow, status:", Component.Error, ", error: no page at", window.pageUrl("FileViewerPage"));
            window.destroy();
            return null;
        }
        addWindow(window);
        window.title = fileName;
        window.saveWindowState = false;
        window.width = Qt.binding(() => Math.max(page["initialWidth"] || 0, 800));
        window.height = Qt.binding(() => Math.max(page["initialHeight"] || 0, 600));
        if (window.screen) {
            window.x = (window.screen.width - window.width) / 2;
            window.y = (window.screen.height - window.height) / 2;
        }
        page["imageRotation"] = imageRotation;
        invoke(page, "viewFile", fileData, fileName);
        if (owner)
            closeWithOwner(window, owner);
        window.show();
        return window;
    }
    function closeWithOwner(window, owner) {
        const follow = () => {
            if (!owner.visible)
                window.close();
        };
        owner.visibleChanged.connect(follow);
        const watch = ownerWatchComponent.createObject(owner, {
                "fileWindow": window
            });
        window.closing.connect(close => {
                // A watch already destroyed went with its owner: there is
                // nothing left to disconnect.
                if (!close.accepted || !watch || watch.fileWindow !== window)
                    return;
                watch.fileWindow = null;
                owner.visibleChanged.disconnect(follow);
                watch.destroy();
            });
    }

    // A set of names as an object, for "in".
    function flags(names) {
        const set = {};
        for (const name of names)
            set[name] = true;
        return set;
    }

    // The analytics path of the nearest page above object: its name, and
    // "/" and its tab's name when a tab is open; undefined when none.
    function getParentAnalyticsName(object) {
        for (let current = object; current; current = current.parent) {
            if (current.hasOwnProperty("analyticsName") && current["analyticsName"]) {
                const tab = current.hasOwnProperty("tabAnalyticsName") ? current["tabAnalyticsName"] : "";
                return tab ? current["analyticsName"] + "/" + tab : current["analyticsName"];
            }
        }
        return undefined;
    }

    // The window that holds object, or the topmost object above it.
    function getParentWindow(object) {
        let current = object;
        while (current && !(current instanceof Window) && current.parent)
            current = current.parent;
        // The content item of a window has no parent item: its window is
        // what holds it.
        if (current && !(current instanceof Window) && current.Window.window)
            return current.Window.window;
        return current;
    }
    // A truthy id: a non-empty text or a number other than 0; the text "0"
    // counts as no id as well, so that a new record's window is found again.
    function hasId(id) {
        if (id === undefined || id === null || id === "")
            return false;
        return Number(id) !== 0 || isNaN(Number(id));
    }
    // Calls a function that a page or model may have.
    function invoke(object, name) {
        if (object && typeof object[name] === "function")
            return object[name].apply(object, Array.prototype.slice.call(arguments, 2));
        return undefined;
    }
    function isVisualObject(object) {
        return typeof object === "object" && object.hasOwnProperty("x") && (object instanceof Item || object instanceof Window);
    }
    function openEditView(name, id, parent) {
        showWindow(editViewWindow(name, id, parent));
    }
    function openPage(name, parent) {
        showWindow(arguments.length > 1 ? createWindow(name, parent) : createWindow(name));
    }
    function openPageMaximized(name, parent) {
        const window = arguments.length > 1 ? createWindow(name, parent) : createWindow(name);
        if (!window)
            return;
        window.visibility = Window.Maximized;
        window.showMaximized();
    }
    function openTable(name, parent) {
        showWindow(tableWindow(name, parent));
    }

    // The English singular of a plural table word.
    function removePlural(str) {
        if (str.endsWith("ies"))
            return str.slice(0, -3) + "y";
        if (str.endsWith("s") && !str.endsWith("ss"))
            return str.slice(0, -1);
        return str;
    }
    function showWindow(window) {
        if (!window)
            return;
        if (window.visible) {
            window.raise();
            window.requestActivate();
        }
        if (window.visibility === Window.Maximized)
            window.showMaximized();
        else
            window.showNormal();
    }

    // A list window for the table, hidden; none when the table has no list
    // model or its list page is missing.
    // Arguments: (name), (name, parent), (name, filterModel, parent).
    function tableWindow(name, second, third) {
        let filterModel = null;
        let parent = second || null;
        if (second instanceof TableFilterModel) {
            filterModel = second;
            parent = third || null;
        }
        const row = tables[name] || [];
        const title = row[0] || name.split("_").map(part => part.charAt(0).toUpperCase() + part.slice(1)).join(" ") + qsTr(" List");
        const pageName = row[1] || "../TableViewPage";
        const tableModel = TablesFactory.model(name, filterModel);
        if (!tableModel)
            return null;
        const properties = {
            "title": title,
            "analyticsName": title,
            "windowName": name,
            "tableModel": tableModel
        };
        // Only the plain list page has a child record name; a list's own
        // page is given none.
        if (row[2])
            properties["childItemName"] = row[2];
        const window = createWindow(pageName, properties, parent);
        if (!window) {
            tableModel.destroy();
            return null;
        }
        const page = window.page;
        invoke(tableModel, "changeParent", page);
        const listPage = name === "parts" ? page["tableView"] : page;
        if (name === "zips" || name === "scheduled_jobs")
            listPage["exportEnabled"] = false;
        if (name === "movement_history")
            listPage["searchName"] = "(SELECT UnitNumber FROM trucks WHERE ID=TruckID)";
        listPage["openOnDoubleClick"] = true;
        invoke(page, "show");
        return window;
    }
}
