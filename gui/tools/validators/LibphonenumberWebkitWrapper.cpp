#include "LibphonenumberWebkitWrapper.h"

#include "tools/logging/Logging.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QUrl>
#include <QVariant>

LibphonenumberWebkitWrapper *LibphonenumberWebkitWrapper::instance()
{
    static LibphonenumberWebkitWrapper *wrapper
        = new LibphonenumberWebkitWrapper(QCoreApplication::instance());
    return wrapper;
}

LibphonenumberWebkitWrapper::LibphonenumberWebkitWrapper(QObject *parent)
    : QObject(parent)
    , phoneEngine(new QQmlEngine(this))
{
    QQmlComponent component(phoneEngine, QUrl(QString::fromLatin1(documentUrl)));
    QObject *object = component.create();
    if (!object) {
        qCWarning(lcEdit) << "The phone-number library did not load:" << component.errorString();
        return;
    }
    object->setParent(this);
    phoneObject = object;
}

bool LibphonenumberWebkitWrapper::isValid(const QString &number) const
{
    if (!phoneObject)
        return false;
    QVariant result;
    QMetaObject::invokeMethod(phoneObject, "isValidNumber", Qt::AutoConnection,
        Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, number),
        Q_ARG(QVariant, QString::fromLatin1(defaultRegion)));
    return result.toBool();
}

// The document's format functions check validity themselves (and keep an
// invalid number as it came), so one script call per number does it.
QString LibphonenumberWebkitWrapper::formatInternational(const QString &number) const
{
    if (number.isEmpty() || !phoneObject)
        return number;
    QVariant result;
    QMetaObject::invokeMethod(phoneObject, "formatInternational", Qt::AutoConnection,
        Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, number));
    return result.isValid() ? result.toString() : number;
}

QString LibphonenumberWebkitWrapper::formatE164(const QString &number, bool extentionEnabled) const
{
    if (number.isEmpty() || !phoneObject)
        return number;
    QVariant result;
    QMetaObject::invokeMethod(phoneObject, "formatE164", Qt::AutoConnection, Q_RETURN_ARG(QVariant, result),
        Q_ARG(QVariant, number), Q_ARG(QVariant, extentionEnabled));
    return result.isValid() ? result.toString() : number;
}
