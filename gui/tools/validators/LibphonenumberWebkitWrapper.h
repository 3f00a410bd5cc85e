#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QQmlEngine;

// The phone-number service of native code: checks and formats numbers with
// the program's phone-number library, run in a QML engine of its own. The
// engine and the library document are made on the first call of
// instance(), not at start. Everything runs on the GUI thread.
class LibphonenumberWebkitWrapper : public QObject
{
    Q_OBJECT

public:
    static constexpr const char *defaultRegion = "US";
    static constexpr const char *documentUrl = "qrc:///qml/libs/libphonenumber.qml";

    // The one wrapper, a child of the application object.
    static LibphonenumberWebkitWrapper *instance();

    // Whether the library takes the number as valid for the default region.
    bool isValid(const QString &number) const;
    // The international form of a valid number; anything else unchanged.
    QString formatInternational(const QString &number) const;
    // The E.164 form of a valid number, with "x" and its extension when
    // extentionEnabled and it has one; anything else unchanged.
    QString formatE164(const QString &number, bool extentionEnabled) const;

    // The library document in the private engine; null when it failed to load.
    QObject *document() const { return phoneObject; }

private:
    explicit LibphonenumberWebkitWrapper(QObject *parent);

    QQmlEngine *phoneEngine = nullptr;
    QPointer<QObject> phoneObject;
};
