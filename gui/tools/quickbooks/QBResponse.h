#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

// One answer of QuickBooks, whatever the dialect: the text as received and
// what callers ask of it (status, identifier, single elements). Answers are
// passed as QSharedPointer<QBResponse> (QBResponseShared), also through
// queued signal connections.
class QBResponse : public QObject
{
    Q_OBJECT

public:
    // An empty answer; registers QBResponseShared with the meta-type system.
    QBResponse();
    explicit QBResponse(const QString &text);

    QString responseText;

    // The answer's status code as text; empty when it reports no fault.
    virtual QString getStatusCode() const = 0;
    virtual QString getResponseText() const = 0;
    // The identifier of the record the answer carries.
    virtual QString getId() const = 0;
    // The text of element `name` of the answer's record.
    virtual QString getElement(const QString &name) const = 0;
    // The text reached by following `path`; where a step meets a list,
    // `index` (counted from 1) chooses the member.
    virtual QString getElement(const QStringList &path, int index) const = 0;
    // True for QuickBooks Online JSON, false for a qbXML document.
    virtual bool isJson() const { return false; }

    // Registers QBResponseShared and its conversion to QObject*, once.
    static void registerMetaType();
};

using QBResponseShared = QSharedPointer<QBResponse>;
