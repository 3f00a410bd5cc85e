import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils

// Pictures for a person to look at, taken only when FERROW_SCREENSHOT names
// a file (run under Xvfb): the preferences window of the demo administrator
// on its General tab, and beside it ("-accounting.png", "-rcbol.png",
// "-templates.png", "-highlighting.png", "-tolls.png", "-widgets.png") the
// Accounting tab with Northwind Freight Lines' logo, the RC/BOL tab with the
// rate confirmation sender, the Message Templates tab, the Highlighting tab
// on the preset "Night watch", the Tolls list and the Widgets tab.
TestCase {
    id: testCase
    function grab(item, path) {
        let saved = false;
        item.grabToImage(result => saved = result.saveToFile(path));
        tryVerify(() => saved, 10000);
    }
    function show(window, row) {
        window.page.tabPanel.activate(row);
        tryCompare(window.page.tabPanel, "currentIndex", row, 5000);
    }
    function test_preferencesWindow() {
        const path = PreferencesFixture.screenshotPath();
        if (path === "")
            skip("FERROW_SCREENSHOT is not set");
        const window = WindowFactory.editViewWindow("config");
        WindowFactory.showWindow(window);
        window.width = 1100;
        window.height = 860;
        tryVerify(() => window.page.item !== null && !window.page.editModel.loading, 20000);
        const page = window.page.item;
        tryVerify(() => page.general.companyField.text !== "", 10000);
        wait(500);
        grab(window.contentItem, path);
        show(window, 2);
        tryVerify(() => page.accountingLoader.item.companyLogo.imageSource !== "", 10000);
        wait(500);
        grab(window.contentItem, path.replace(/(\.png)?$/, "-accounting.png"));
        show(window, 5);
        tryVerify(() => page.rcBolLoader.item !== null && page.rcBolLoader.item.rc.cityField.text !== "", 10000);
        wait(500);
        grab(window.contentItem, path.replace(/(\.png)?$/, "-rcbol.png"));
        show(window, 14);
        tryVerify(() => page.messagesTemplateLoader.item !== null && page.messagesTemplateLoader.item.order.groupBox.count > 1, 10000);
        wait(500);
        grab(window.contentItem, path.replace(/(\.png)?$/, "-templates.png"));
        show(window, 1);
        const highlighting = page.highlightLoader.item;
        tryVerify(() => highlighting.list.count === 30 && !highlighting.loadingHighlights, 10000);
        const preset = highlighting.presetCombo.find("Night watch");
        highlighting.presetCombo.currentIndex = preset;
        highlighting.presetCombo.activated(preset);
        tryVerify(() => !highlighting.editModel.defaultPreset && !highlighting.loadingHighlights, 10000);
        wait(500);
        grab(window.contentItem, path.replace(/(\.png)?$/, "-highlighting.png"));
        show(window, 11);
        tryVerify(() => page.tollsLoader.item.made && page.tollsLoader.item.tableModel.rowCount() > 0, 10000);
        wait(500);
        grab(window.contentItem, path.replace(/(\.png)?$/, "-tolls.png"));
        show(window, 15);
        wait(500);
        grab(window.contentItem, path.replace(/(\.png)?$/, "-widgets.png"));
        show(window, 12);
        tryVerify(() => page.ediLoader.item !== null && page.ediLoader.item.providers.tableModel.rowCount() > 0, 10000);
        wait(500);
        grab(window.contentItem, path.replace(/(\.png)?$/, "-edi.png"));
        window.page.d.modified = false;
        window.destroy();
    }

    name: "Screenshot"
    visible: true
    when: windowShown
}
