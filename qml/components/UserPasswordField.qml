import QtQuick
import ferrow.validators

// The field of a user's own sign-in password: tells which of the four
// strength rules its text meets, for the checklists of the password dialogs.
// acceptableInput is true exactly for a full-strength password.
PasswordField {
    id: root

    readonly property alias acceptableDigits: strength.acceptableDigits
    readonly property alias acceptableLength: strength.acceptableLength
    readonly property alias acceptableLetters: strength.acceptableLetters
    readonly property bool acceptablePassword: acceptableLength && acceptableDigits && acceptableLetters && acceptableSpecialCharacters
    readonly property alias acceptableSpecialCharacters: strength.acceptableSpecialCharacters

    validator: PasswordValidator {
        id: strength
    }

    onTextChanged: strength.validateExtraFilters(text)
}
