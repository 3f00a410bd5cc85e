import QtQuick
import QtTest
import ferrow.controllers
import ferrow.enums
import ferrow.models
import ferrow.testing

// The controller and the configuration of the QuickBooks page on the demo's
// Northwind Freight Lines, connected to its QuickBooks Online company
// (realm 9130354917, where Kim Payroll Services is linked).
TestCase {
    id: testCase

    readonly property string freightLinesRealm: "9130354917"

    function companyId(name) {
        const row = QuickBooksFixture.list("companies", ["id", "name"]).find(company => company.name === name);
        verify(row !== undefined, "no company " + name);
        return Number(row.id);
    }
    function cleanup() {
        TestServer.clearFaults();
    }
    function itemsOf(list) {
        return list as QuickBooksItemsModel;
    }
    // The rows of `list` a filter of `type` and `search` shows.
    function shown(list, type, search) {
        const filter = filterComponent.createObject(testCase, {
                "model": list,
                "type": type,
                "searchText": search || ""
            });
        const count = filter.rowCount();
        filter.destroy();
        return count;
    }
    function load(controller, company) {
        const done = spyComponent.createObject(testCase, {
                "target": controller,
                "signalName": "finished"
            });
        controller.init(company);
        done.wait(20000);
        compare(done.count, 1);
        // Disconnected first: a spy waiting for its deletion still counts.
        done.target = null;
        done.destroy();
    }

    function test_aLoadFillsTheLabels() {
        const controller = controllerComponent.createObject(testCase);
        compare(itemsOf(controller.vendorsItemsModel).label, "");
        load(controller, companyId("Northwind Freight Lines"));
        compare(controller.isOnline, 1);
        compare(controller.progressValue, 0);
        compare(controller.progressMaximum, 13);
        compare(controller.error(), "");
        const newAndExisting = [controller.vendorsItemsModel, controller.carriersItemsModel,
            controller.customersItemsModel, controller.driversItemsModel, controller.staffItemsModel,
            controller.partsItemsModel, controller.servicesItemsModel, controller.accountsItemsModel];
        for (const list of newAndExisting)
            compare(itemsOf(list).label, shown(list, QBProcessType.New) + " new, " + shown(list, QBProcessType.Existing)
                + " existing");
        for (const list of [controller.invoicesItemsModel, controller.settlementsItemsModel,
                controller.stockOrdersItemsModel, controller.workOrdersItemsModel]) {
            compare(itemsOf(list).label, list.rowCount() + " new");
            compare(shown(list, QBProcessType.Existing), 0);
        }
        for (const list of [controller.importVendorsItemsModel, controller.importCustomersItemsModel,
                controller.importAccountsItemsModel])
            compare(itemsOf(list).label, list.rowCount() + " existing");
        compare(itemsOf(controller.importInvoicesItemsModel).label,
            controller.importInvoicesItemsModel.rowCount() + " not paid");
        // The demo's links of Freight Lines are offered for the imports.
        compare(shown(controller.importVendorsItemsModel, QBProcessType.Existing, "Kim Payroll Services"), 1);
        compare(shown(controller.importCustomersItemsModel, QBProcessType.Existing, "Lone Star Steel"), 1);
        compare(shown(controller.customersItemsModel, QBProcessType.New, "Prairie Grain Co-op"), 1);
        // The type chosen for a step turns the label into its selection.
        const vendors = itemsOf(controller.vendorsItemsModel);
        vendors.setType(QBProcessType.Existing);
        const linked = shown(controller.vendorsItemsModel, QBProcessType.Existing);
        compare(vendors.label, linked + "/" + linked + " selected");
        compare(vendors.selectable, linked > 0);
        controller.destroy();
    }

    function test_aRunShowsItsErrorsAfterTheClosingLoad() {
        const freightLines = companyId("Northwind Freight Lines");
        const name = "Bluebonnet Fuel Supply QB Run";
        const vendorId = QuickBooksFixture.addRecord("vendors", {
                "name": name
            });
        const controller = controllerComponent.createObject(testCase);
        load(controller, freightLines);
        // Only the new vendor is ticked for the step.
        const vendors = itemsOf(controller.vendorsItemsModel);
        vendors.checkAll(QBProcessType.All);
        const filter = filterComponent.createObject(testCase, {
                "model": controller.vendorsItemsModel,
                "type": QBProcessType.New,
                "searchText": name
            });
        compare(filter.rowCount(), 1);
        verify(vendors.setData(filter.mapToSource(filter.index(0, 0)), true, 258));
        filter.destroy();
        vendors.setType(QBProcessType.New);
        compare(vendors.label, "1/" + shown(controller.vendorsItemsModel, QBProcessType.New) + " selected");
        TestServer.armFault("/qbo/v3/company/" + freightLinesRealm + "/vendor", 400, 1, {
                "method": "POST",
                "body": {
                    "Fault": {
                        "Error": [{
                                "Message": "The vendor was refused",
                                "code": "6000"
                            }]
                    }
                }
            });
        const vendorPath = "/qbo/v3/company/" + freightLinesRealm + "/vendor";
        const posted = TestServer.requestCount(vendorPath, "POST");
        // The page's run: the step, then from its end the errors and the closing load.
        let runErrors = null;
        const done = spyComponent.createObject(testCase, {
                "target": controller,
                "signalName": "finished"
            });
        controller.finished.connect(() => {
            if (runErrors !== null)
                return;
            runErrors = controller.error();
            controller.init(freightLines);
        });
        controller.processVendors(QBProcessType.New);
        tryCompare(done, "count", 2, 30000);
        done.target = null;
        done.destroy();
        verify(runErrors !== null);
        verify(/^Vendor \d+\. Error 6000: The vendor was refused$/.test(runErrors), runErrors);
        verify(runErrors.startsWith("Vendor " + vendorId + "."), runErrors);
        // The closing load starts afresh and lists the vendor as new still.
        compare(controller.error(), "");
        compare(shown(controller.vendorsItemsModel, QBProcessType.New, name), 1);
        compare(TestServer.requestCount(vendorPath, "POST"), posted + 1);
        controller.destroy();
    }

    function test_theCompanyFileRoundTrips() {
        const freightLines = companyId("Northwind Freight Lines");
        const config = configComponent.createObject(testCase);
        const file = "/home/accounting/Northwind Freight Lines.qbw";
        config.setCompanyFile(freightLines, file);
        compare(config.getCompanyFile(freightLines), file);
        compare(config.getCompanyFile(companyId("Northwind Brokerage")), "");
        // A configuration loaded for the company offers its file.
        const other = configComponent.createObject(testCase);
        other.init(freightLines);
        tryCompare(other, "companyFile", file, 10000);
        config.setCompanyFile(freightLines, "");
        compare(other.getCompanyFile(freightLines), "");
        other.destroy();
        config.destroy();
    }

    when: windowShown

    Component {
        id: controllerComponent
        QuickBooksController {
        }
    }
    Component {
        id: configComponent
        QuickBooksConfiguration {
        }
    }
    Component {
        id: filterComponent
        QuickBooksItemsFilterModel {
        }
    }
    Component {
        id: spyComponent
        SignalSpy {
        }
    }
}
