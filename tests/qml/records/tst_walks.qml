import QtQuick
import QtQuick.Controls as T
import QtTest
import ferrow.components
import ferrow.models
import ferrow.testing
import qml
import ferrow.validators

// The walks of the record page over a form's controls: which controls the
// required-field check refuses, that tabs are checked as the view asks,
// and that edit tracking connects each control once and skips what is
// marked to be left out.
TestCase {
    id: testCase

    property EditViewPage page: null

    function cleanup() {
        if (page)
            page.destroy();
        page = null;
    }
    function init() {
        page = pageComponent.createObject(testCase);
        tryVerify(() => page.item !== null && !page.editModel.loading);
    }
    // The edit walk alone, or the loaded view's single walk.
    function test_ignoredControlsChangeNothing(data) {
        const form = createTemporaryObject(trackedForm, testCase, {
                "model": page.editModel
            });
        page.d[data.walk](form, false);
        const changes = signalSpy.createObject(form, {
                "target": page.editModel,
                "signalName": "modified"
            });
        form.ignored.text = "typed";
        form.inner.text = "typed";
        compare(changes.count, 0);
        form.tracked.text = "typed";
        compare(changes.count, 1);
        // Walking again connects nothing twice.
        page.d[data.walk](form, false);
        form.tracked.text = "again";
        compare(changes.count, 2);
    }
    function test_ignoredControlsChangeNothing_data() {
        return [{
                "tag": "edit tracking",
                "walk": "connectEditSignals"
            }, {
                "tag": "loaded view",
                "walk": "connectLoadedView"
            }];
    }
    function test_requiredFieldCheck(data) {
        const form = createTemporaryObject(data.form, testCase, data.properties);
        compare(page.d.checkMandatoryEditsByObject(form), data.passes);
        compare(form.control.highlightMandatory === true, !data.passes);
        // The reset clears the marks of required controls.
        page.d.resetHighlightMandatory(form);
        compare(form.control.highlightMandatory === true, !data.passes && !form.control.mandatory);
        // The loaded view's single walk marks and clears the same.
        const loaded = createTemporaryObject(data.form, testCase, data.properties);
        page.d.connectLoadedView(loaded, true);
        compare(loaded.control.highlightMandatory === true, !data.passes);
        page.d.connectLoadedView(loaded, false);
        compare(loaded.control.highlightMandatory === true, !data.passes && !loaded.control.mandatory);
    }
    function test_requiredFieldCheck_data() {
        return [{
                "tag": "blanks and dollar signs",
                "form": textForm,
                "properties": {
                    "text": " $ $ "
                },
                "passes": false
            }, {
                "tag": "zero",
                "form": textForm,
                "properties": {
                    "text": "0"
                },
                "passes": true
            }, {
                "tag": "optional text the validator refuses",
                "form": validatedForm,
                "properties": {
                    "text": "99"
                },
                "passes": false
            }, {
                "tag": "optional empty text with a validator",
                "form": validatedForm,
                "properties": {
                    "text": ""
                },
                "passes": true
            }, {
                "tag": "hidden",
                "form": textForm,
                "properties": {
                    "text": "",
                    "shown": false
                },
                "passes": true
            }, {
                "tag": "disabled",
                "form": textForm,
                "properties": {
                    "text": "",
                    "usable": false
                },
                "passes": true
            }, {
                "tag": "read-only",
                "form": textForm,
                "properties": {
                    "text": "",
                    "locked": true
                },
                "passes": true
            }, {
                "tag": "empty text area",
                "form": areaForm,
                "properties": {},
                "passes": false
            }, {
                "tag": "combo box without a choice",
                "form": comboForm,
                "properties": {
                    "index": -1
                },
                "passes": false
            }, {
                "tag": "combo box with a choice",
                "form": comboForm,
                "properties": {
                    "index": 1
                },
                "passes": true
            }];
    }
    function test_tabsOfTheView() {
        // A single-page view is checked on its first tab, switching to it.
        page.tabPanel.currentIndex = 1;
        page.item.nameField.text = "";
        verify(!page.highlightMandatoryFields(page.item));
        compare(page.tabPanel.currentIndex, 0);
        // A multipage view goes through every tab from the current one and
        // stops on the first that fails.
        page.item.nameField.text = "NAMED";
        page.item.multipage = true;
        page.tabPanel.currentIndex = 1;
        verify(page.highlightMandatoryFields(page.item));
        compare(page.tabPanel.currentIndex, 1);
    }
    function test_viewWithoutTabsIsOnePage() {
        const form = createTemporaryObject(textForm, testCase, {
                "text": "FILLED"
            });
        page.item.multipage = true;
        page.item.tabPanel.tabsModel = null;
        verify(page.d.checkMandatoryEdits(form));
    }

    height: 400
    visible: true
    when: windowShown
    width: 600

    Component {
        id: pageComponent
        EditViewPage {
            height: 400
            name: "customers"
            width: 600

            Component.onCompleted: load("", false)
        }
    }
    Component {
        id: signalSpy
        SignalSpy {
        }
    }
    Component {
        id: textForm
        Item {
            readonly property alias control: field
            property bool locked: false
            property bool shown: true
            property alias text: field.text
            property bool usable: true

            TextField {
                id: field
                enabled: parent.usable
                mandatory: true
                readOnly: parent.locked
                visible: parent.shown
            }
        }
    }
    Component {
        id: validatedForm
        Item {
            readonly property alias control: field
            property alias text: field.text

            TextField {
                id: field
                validator: IntValidator {
                    bottom: 1
                    top: 10
                }
            }
        }
    }
    Component {
        id: areaForm
        Item {
            readonly property alias control: area

            TextArea {
                id: area
                mandatory: true
            }
        }
    }
    Component {
        id: comboForm
        Item {
            readonly property alias control: box
            property alias index: box.currentIndex

            ComboBox {
                id: box
                mandatory: true
                model: ["One", "Two"]
            }
        }
    }
    Component {
        id: trackedForm
        Item {
            readonly property alias ignored: ignored
            readonly property alias inner: inner
            property var model: null
            readonly property alias tracked: tracked

            // What the fields write to; the page's model hears of each edit.
            QtObject {
                id: values

                property string ignored: ""
                property string inner: ""
                property string tracked: ""
            }
            TextField {
                id: tracked
                bindingProperty: "tracked"
                bindingTarget: values
            }
            TextField {
                id: ignored

                property bool ignoreEditTracking: true

                bindingProperty: "ignored"
                bindingTarget: values
            }
            Item {
                property bool ignoreEditTracking: true

                TextField {
                    id: inner
                    bindingProperty: "inner"
                    bindingTarget: values
                }
            }
        }
    }
}
