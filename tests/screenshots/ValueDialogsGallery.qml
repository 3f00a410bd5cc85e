import QtQuick
import QtQuick.Controls
import ferrow.components
import ferrow.components.dialogs
import ferrow.models

// Every dialog that asks for one value, open side by side.
ApplicationWindow {
    height: 760
    title: "Value dialogs"
    visible: true
    width: 1280

    Component.onCompleted: {
        drivers.addItem("Dana Reyes", 41);
        drivers.addItem("Sam Ortiz", 42);
        // Side by side: none of them dims the others.
        const dialogs = [text, area, date, combo, multi, money, phone, removal];
        for (let i = 0; i < dialogs.length; ++i) {
            dialogs[i].modal = false;
            dialogs[i].open();
        }
        text.text = "2.500";
        area.text = "Waiting for the customer's confirmation.";
    }

    Page {
        anchors.fill: parent
    }
    ComboBoxListModel {
        id: drivers
    }
    MultiComboBoxModel {
        id: partners
        MultiComboBoxItem {
            checked: true
            name: "Acme Freight"
            value: 1
        }
        MultiComboBoxItem {
            name: "Blue Line"
            value: 2
        }
    }
    TextDialog {
        id: text
        title: "Quantity"
        x: 10
        y: 10
    }
    TextAreaDialog {
        id: area
        title: "Reason"
        x: 330
        y: 10
    }
    DateDialog {
        id: date
        selectedDate: new Date(2026, 4, 14)
        title: "Choose Invoice Date"
        x: 650
        y: 10
    }
    ComboBoxDialog {
        id: combo
        model: drivers
        title: "Select driver"
        x: 970
        y: 10
    }
    MultiComboBoxDialog {
        id: multi
        model: partners
        title: "Select partnerships to reset..."
        x: 10
        y: 340
    }
    MoneyDialog {
        id: money
        money: 1250.5
        title: "Price"
        x: 330
        y: 340
    }
    PhoneDialog {
        id: phone
        title: "Phone Number"
        x: 650
        y: 340
    }
    DeleteDialog {
        id: removal
        x: 970
        y: 340
    }
}
