import QtQuick
import ferrow.testing

// Stands in for the SMS page: records that it opened and what it was given.
Item {
    property var contacts: []
    property string message: ""

    function addContact(phone, name) {
        contacts = contacts.concat([phone + " " + name]);
    }

    Component.onCompleted: DispatchPageFixture.noteWindow("sms", this)
}
