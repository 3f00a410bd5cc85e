#pragma once

#include "tools/validators/LibphonenumberWebkitWrapper.h"

#include <QQmlEngine>

// PhoneNumbers: the process-wide phone-number service, whose readings every
// field, validator and table cell share.
struct PhoneNumbersForeign
{
    Q_GADGET
    QML_FOREIGN(LibphonenumberWebkitWrapper)
    QML_NAMED_ELEMENT(PhoneNumbers)
    QML_SINGLETON

public:
    static LibphonenumberWebkitWrapper *create(QQmlEngine *, QJSEngine *)
    {
        LibphonenumberWebkitWrapper *phones = LibphonenumberWebkitWrapper::instance();
        // The application owns it: no engine may delete it.
        QQmlEngine::setObjectOwnership(phones, QQmlEngine::CppOwnership);
        return phones;
    }
};
