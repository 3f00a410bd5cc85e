import QtQuick
import ferrow.testing

// Stands in for the e-mail page: records that it opened and what it was given.
Item {
    property var contacts: []
    property string message: ""
    property string subject: ""

    function addContact(email, name) {
        contacts = contacts.concat([email + " " + name]);
    }

    Component.onCompleted: DispatchPageFixture.noteWindow("email", this)
}
