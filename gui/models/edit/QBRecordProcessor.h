#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

struct QMetaObject;

// What a record model sees of its QuickBooks processor. The model keeps one
// as a prototype and asks it for a fresh one per operation, which exports or
// unlinks one record and then emits finished(); its errors hold one line per
// failure (the first empty or absent means success).
//
// The processors read and write the models, so they stand above them
// (integrations/quickbooks): the program hands one maker per model class in
// at start-up, and a model asks for its own with makeFor(). A model whose class
// has no maker carries no QuickBooks operation.
class QBRecordProcessor : public QObject
{
    Q_OBJECT

public:
    using Maker = QBRecordProcessor *(*)(QObject *parent);

    explicit QBRecordProcessor(QObject *parent = nullptr);

    // A new processor of the same kind, without a parent: the caller owns it.
    virtual QBRecordProcessor *createRun() = 0;
    virtual QStringList runErrors() const = 0;
    virtual void exportRecord(uint companyId, const QString &id) = 0;
    virtual void unlinkRecord(uint companyId, const QString &id) = 0;

    // The maker of the processor of `model` (a record model's class); a
    // second call for the same class replaces the first.
    static void installFor(const QMetaObject *model, Maker maker);
    // A new processor for `model`, owned by parent; null when none is installed.
    static QBRecordProcessor *makeFor(const QMetaObject &model, QObject *parent);

Q_SIGNALS:
    void finished();
};
