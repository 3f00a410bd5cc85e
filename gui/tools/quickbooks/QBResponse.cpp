/*
 * Keeps the text of an answer and makes its shared pointer known to Qt's meta-type system, which
 * queued connections need to copy it.
 */
#include "QBResponse.h"

#include <QMetaType>

QBResponse::QBResponse()
{
    registerMetaType();
}

QBResponse::QBResponse(const QString &text)
    : responseText(text)
{ }

void QBResponse::registerMetaType()
{
    static const bool registered = [] {
        qRegisterMetaType<QBResponseShared>("QBResponseShared");
        const QMetaType from = QMetaType::fromType<QBResponseShared>();
        const QMetaType to = QMetaType::fromType<QObject *>();
        // Qt may already have added this converter itself for a shared pointer to a QObject type,
        // and registering a second one fails with a warning.
        if (!QMetaType::hasRegisteredConverterFunction(from, to))
            QMetaType::registerConverter<QBResponseShared, QObject *>(
                [](const QBResponseShared &response) -> QObject * { return response.data(); });
        return true;
    }();
    Q_UNUSED(registered);
}

#include "moc_QBResponse.cpp"
