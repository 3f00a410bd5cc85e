import QtQuick
import QtQuick.Controls
import ferrow.components
import ferrow.models

// The drop-down, multi-select, money, phone and web-address fields: an open
// drop-down with a coloured item, marked (missing) fields and an open
// multi-select list.
ApplicationWindow {
    height: 560
    title: "Fields"
    visible: true
    width: 760

    ComboBoxListModel {
        id: statuses

        Component.onCompleted: {
            addItem("Available", 1);
            addItem("Dispatched", 2, "#e9573f");
            addItem("In shop", 3, "#3bafda");
        }
    }
    MultiComboBoxModel {
        id: groups

        MultiComboBoxItem {
            checked: true
            name: "Regional"
            value: 1
        }
        MultiComboBoxItem {
            name: "Over the road"
            value: 2
        }
        MultiComboBoxItem {
            checked: true
            name: "Local"
            value: 3
        }
    }
    Column {
        spacing: 14
        x: 20
        y: 20

        Label {
            text: "Status (open)"
        }
        ComboBox {
            id: openBox

            model: statuses
            width: 240

            Component.onCompleted: {
                currentIndex = 1;
                popup.open();
            }
        }
        Item {
            height: 90
            width: 1
        }
        Label {
            text: "Missing choice and missing amount"
        }
        Row {
            spacing: 20

            ComboBox {
                highlightMandatory: true
                mandatory: true
                model: statuses
                width: 240

                Component.onCompleted: currentIndex = -1
            }
            MoneyField {
                highlightMandatory: true
                mandatory: true
                type: 2
                width: 160
            }
        }
        Label {
            text: "Phone and web address"
        }
        Row {
            spacing: 20

            PhoneNumberField {
                phone: "+12025550143"
                width: 200
            }
            PhoneNumberField {
                extentionEnabled: true
                width: 200
            }
            WebUrlField {
                text: "www.ferrow.example"
                width: 220
            }
        }
    }
    Column {
        spacing: 14
        x: 420
        y: 20

        Label {
            text: "Groups (open)"
        }
        MultiComboBox {
            model: groups
            width: 260

            Component.onCompleted: popup.open()
        }
    }
}
