#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

class QQmlEngine;

// The phone-number service of native code: checks and formats numbers with
// the program's phone-number library, run in a QML engine of its own. The
// engine and the library document are made on the first call of
// instance(), not at start. Everything runs on the GUI thread.
//
// A text is read by the library once: its validity and forms are kept for
// the next question about the same text (a field asks several times while
// it is made and on each keystroke; a table asks for every cell).
class LibphonenumberWebkitWrapper : public QObject
{
    Q_OBJECT

public:
    static constexpr const char *defaultRegion = "US";
    static constexpr const char *documentUrl = "qrc:///qml/libs/libphonenumber.qml";

    // The one wrapper, a child of the application object.
    static LibphonenumberWebkitWrapper *instance();

    // Whether the library takes the number as valid for the default region.
    Q_INVOKABLE bool isValid(const QString &number) const;
    // The international form of a valid number; anything else unchanged.
    Q_INVOKABLE QString formatInternational(const QString &number) const;
    // The E.164 form of a valid number, with "x" and its extension when
    // extentionEnabled and it has one; anything else unchanged.
    Q_INVOKABLE QString formatE164(const QString &number, bool extentionEnabled) const;

    // The library document in the private engine; null when it failed to load.
    QObject *document() const { return phoneObject; }

private:
    // What the library reads of one text; the forms of a text that is no
    // valid number are the text itself.
    struct Reading
    {
        bool valid = false;
        QString international;
        QString e164;
        QString e164WithExtension;
    };

    explicit LibphonenumberWebkitWrapper(QObject *parent);

    // The library's reading of the text, read once.
    Reading reading(const QString &number) const;

    QQmlEngine *phoneEngine = nullptr;
    QPointer<QObject> phoneObject;
    // Readings by text; emptied when it reaches its bound.
    mutable QHash<QString, Reading> readings;
};
