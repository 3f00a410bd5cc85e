/*
 * Maps record model classes to the functions that make their QuickBooks processors.
 */
#include "QBRecordProcessor.h"

#include <QHash>

namespace {

QHash<const QMetaObject *, QBRecordProcessor::Maker> &makers()
{
    static QHash<const QMetaObject *, QBRecordProcessor::Maker> all;
    return all;
}

} // namespace

QBRecordProcessor::QBRecordProcessor(QObject *parent)
    : QObject(parent)
{ }

void QBRecordProcessor::installFor(const QMetaObject *model, Maker maker)
{
    makers().insert(model, maker);
}

QBRecordProcessor *QBRecordProcessor::makeFor(const QMetaObject &model, QObject *parent)
{
    // The key is the exact class's meta-object: a subclass of a registered model finds no maker.
    const Maker maker = makers().value(&model);
    return maker ? maker(parent) : nullptr;
}

#include "moc_QBRecordProcessor.cpp"
