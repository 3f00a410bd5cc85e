/*
 * Answers questions about phone numbers by calling a QML document and keeping its answers. The
 * public methods all go through reading(), which looks in the kept readings first and calls the
 * document's "reading" function only for a new text. When the document did not load, each text
 * comes back unchanged and not valid.
 */
#include "LibphonenumberWebkitWrapper.h"

#include "tools/logging/Logging.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QUrl>
#include <QVariant>

LibphonenumberWebkitWrapper *LibphonenumberWebkitWrapper::instance()
{
    // Made on the first call, which must come after the application object exists, as that object
    // becomes the parent and deletes the wrapper.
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
    // An object from create() belongs to the caller; the parent takes over its deletion.
    object->setParent(this);
    phoneObject = object;
}

namespace {
// Texts whose readings are kept: far more than a page's numbers.
constexpr qsizetype keptReadings = 2000;
} // namespace

LibphonenumberWebkitWrapper::Reading LibphonenumberWebkitWrapper::reading(const QString &number) const
{
    if (number.isEmpty() || !phoneObject)
        return { false, number, number, number };
    if (const auto kept = readings.constFind(number); kept != readings.cend())
        return *kept;
    // The caller shares the document's thread, so the call is direct and the result is filled in
    // when it returns.
    QVariant result;
    QMetaObject::invokeMethod(phoneObject, "reading", Qt::AutoConnection, Q_RETURN_ARG(QVariant, result),
        Q_ARG(QVariant, number));
    const QVariantList parts = result.toList();
    // A document that did not answer reads nothing; that is not kept.
    if (parts.size() != 4)
        return { false, number, number, number };
    const Reading read { parts.at(0).toBool(), parts.at(1).toString(), parts.at(2).toString(),
        parts.at(3).toString() };
    // The whole store is dropped at the bound, not single entries; a text asked for again is
    // simply read anew.
    if (readings.size() >= keptReadings)
        readings.clear();
    readings.insert(number, read);
    return read;
}

bool LibphonenumberWebkitWrapper::isValid(const QString &number) const
{
    return reading(number).valid;
}

QString LibphonenumberWebkitWrapper::formatInternational(const QString &number) const
{
    return reading(number).international;
}

QString LibphonenumberWebkitWrapper::formatE164(const QString &number, bool extentionEnabled) const
{
    const Reading read = reading(number);
    return extentionEnabled ? read.e164WithExtension : read.e164;
}

#include "moc_LibphonenumberWebkitWrapper.cpp"
