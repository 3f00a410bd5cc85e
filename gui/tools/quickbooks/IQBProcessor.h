#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// Base of the QuickBooks processors: each carries one kind of record into a
// QuickBooks company or removes a record's link to it. A record model keeps
// one processor as a prototype and asks it for a fresh one per operation;
// the operation ends with finished(), and errors() then holds what went
// wrong (empty on success).
class IQBProcessor : public QObject
{
    Q_OBJECT

public:
    enum Type {
        None = 0,
        New = 1,
        Existing = 2,
        All = 3,
        CompleteOrder = 4,
    };
    Q_ENUM(Type)

    explicit IQBProcessor(QObject *parent = nullptr);

    // The error texts gathered by the last operation, oldest first.
    QStringList errors() const { return m_errors; }

public Q_SLOTS:
    // A new processor of the same kind, without a parent: the caller owns it.
    virtual IQBProcessor *create() = 0;
    // Removes the link of record `id` with company `companyId`.
    virtual void unlink(uint companyId, const QString &id) = 0;

public:
    // Carries record `id` into company `companyId`; clears the errors first.
    virtual void process(uint companyId, const QString &id) = 0;

Q_SIGNALS:
    void finished();

protected:
    void clearErrors() { m_errors.clear(); }
    void addError(const QString &error) { m_errors.append(error); }

private:
    QStringList m_errors;
};
