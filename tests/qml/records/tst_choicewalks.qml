import QtQuick
import QtTest
import ferrow.components
import ferrow.models
import ferrow.testing
import qml

// The record page's walks over the search, suggestion, number, percent,
// colour and ZIP fields: an edit of each makes the record modified, and a
// missing or invalid value fails the required-field check with its mark.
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
    function test_anEditMakesTheRecordModified(data) {
        const form = createTemporaryObject(data.form, testCase);
        page.d.connectEditSignals(form);
        const changes = signalSpy.createObject(form, {
                "target": page.editModel,
                "signalName": "modified"
            });
        data.edit(form.control);
        tryVerify(() => changes.count > 0, 5000);
    }
    function test_anEditMakesTheRecordModified_data() {
        return [{
                "tag": "search field",
                "form": searchForm,
                "edit": control => control.itemId = "5"
            }, {
                "tag": "suggestion field",
                "form": suggestionForm,
                "edit": control => control.itemId = "2"
            }, {
                "tag": "dynamic suggestion field",
                "form": dynamicForm,
                "edit": control => control.text = "DENVER"
            }, {
                "tag": "colour swatch",
                "form": colorForm,
                "edit": control => control.color = "#ff0000"
            }, {
                "tag": "decimal field",
                "form": doubleForm,
                "edit": control => control.value = 12.5
            }, {
                "tag": "percent field",
                "form": percentForm,
                "edit": control => control.percent = 7
            }, {
                "tag": "ZIP field",
                "form": zipForm,
                "edit": control => control.itemId = "60606"
            }];
    }
    function test_requiredFieldCheck(data) {
        const form = createTemporaryObject(data.form, testCase, data.properties || {});
        if (data.prepare)
            data.prepare(form.control);
        compare(page.d.checkMandatoryEditsByObject(form), data.passes);
        compare(form.control.highlightMandatory === true, !data.passes);
        if (!data.passes)
            verify(form.control.marked);
        // The reset clears the marks of required controls.
        page.d.resetHighlightMandatory(form);
        compare(form.control.highlightMandatory === true, !data.passes && !form.control.mandatory);
    }
    function test_requiredFieldCheck_data() {
        return [{
                "tag": "search field without a record",
                "form": searchForm,
                "passes": false
            }, {
                "tag": "search field with a record",
                "form": searchForm,
                "prepare": control => control.itemId = "5",
                "passes": true
            }, {
                "tag": "ZIP field with an incomplete code",
                "form": zipForm,
                "properties": {
                    "required": false
                },
                "prepare": control => control.text = "606",
                "passes": false
            }, {
                "tag": "optional ZIP field left empty",
                "form": zipForm,
                "properties": {
                    "required": false
                },
                "passes": true
            }, {
                "tag": "suggestion field with a text and no entry",
                "form": suggestionForm,
                "properties": {
                    "required": false
                },
                "prepare": control => control.textField.text = "REEF",
                "passes": false
            }, {
                "tag": "mandatory suggestion field without an entry",
                "form": suggestionForm,
                "passes": false
            }, {
                "tag": "suggestion field with an entry",
                "form": suggestionForm,
                "prepare": control => control.itemId = "2",
                "passes": true
            }, {
                "tag": "empty mandatory dynamic suggestion field",
                "form": dynamicForm,
                "passes": false
            }, {
                "tag": "filled dynamic suggestion field",
                "form": dynamicForm,
                "prepare": control => control.text = "DENVER",
                "passes": true
            }, {
                "tag": "mandatory percent of 0",
                "form": percentForm,
                "prepare": control => control.percent = 0,
                "passes": false
            }, {
                "tag": "mandatory percent of 5",
                "form": percentForm,
                "prepare": control => control.percent = 5,
                "passes": true
            }, {
                "tag": "decimal field with no number",
                "form": doubleForm,
                "prepare": control => control.text = "abc",
                "passes": false
            }];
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
        id: searchForm
        Item {
            readonly property alias control: field
            readonly property Values values: Values {
            }

            SearchTextField {
                id: field
                bindingProperty: "driverId"
                bindingTarget: values
                field: "fullName"
                mandatory: true
                table: "drivers"
                width: 200
            }
        }
    }
    Component {
        id: zipForm
        Item {
            readonly property alias control: field
            property alias required: field.mandatory
            readonly property Values values: Values {
            }

            ZipTextField {
                id: field
                bindingProperty: "zip"
                bindingTarget: values
                mandatory: true
                width: 100
            }
        }
    }
    Component {
        id: suggestionForm
        Item {
            readonly property alias control: field
            property alias required: field.mandatory
            readonly property Values values: Values {
            }

            SuggestionsListModel {
                id: types
                Component.onCompleted: {
                    addItem("1", "Flatbed");
                    addItem("2", "Reefer");
                }
            }
            SuggestionsListFilterModel {
                id: filter
                model: types
                searchText: field.text
            }
            SuggestionEditField {
                id: field
                bindingProperty: "typeId"
                bindingTarget: values
                expandEnabled: true
                mandatory: true
                model: filter
                width: 200
            }
        }
    }
    Component {
        id: dynamicForm
        Item {
            readonly property alias control: field
            readonly property Values values: Values {
            }

            DynamicSuggestionEditField {
                id: field
                bindingProperty: "city"
                bindingTarget: values
                mandatory: true
                width: 200
            }
        }
    }
    Component {
        id: colorForm
        Item {
            readonly property alias control: field
            readonly property Values values: Values {
            }

            ColorField {
                id: field
                bindingProperty: "color"
                bindingTarget: values
                width: 30
            }
        }
    }
    Component {
        id: doubleForm
        Item {
            readonly property alias control: field
            readonly property Values values: Values {
            }

            DoubleField {
                id: field
                bindingProperty: "value"
                bindingTarget: values
                mandatory: true
                width: 100
            }
        }
    }
    Component {
        id: percentForm
        Item {
            readonly property alias control: field
            readonly property Values values: Values {
            }

            PercentField {
                id: field
                bindingProperty: "percent"
                bindingTarget: values
                mandatory: true
                width: 100
            }
        }
    }

    // What the fields of the forms below write to.
    component Values: QtObject {
        property string city: ""
        property string color: ""
        property string driverId: ""
        property real percent: NaN
        property string typeId: ""
        property real value: NaN
        property string zip: ""
    }
}
