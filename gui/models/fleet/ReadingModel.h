#pragma once

#include "models/edit/EditModel.h"
#include "tools/db/ForeignKey.h"
#include "tools/http/HttpParams.h"

#include <QString>

// One dated reading of a vehicle (a truck's odometer, a reefer unit's
// engine hours), kept under its owner ("<owner path>/<id>/<readings>").
// Readings are added, never loaded: a new one starts at the service's
// current time. Without the owner key a save sends nothing.
class ReadingModel : public EditModel
{
    Q_OBJECT

protected:
    ReadingModel(const QString &viewSource, const QString &collection, QObject *parent);

    QString ownerKey() const { return m_owner.toString(); }
    DB::ForeignKey owner() const { return m_owner; }
    void setOwnerKey(const QString &id);

    // The values of a new reading, set without signals.
    virtual void resetNew() = 0;
    virtual HttpParams body() const = 0;
    virtual QString noOwnerText() const = 0;

protected Q_SLOTS:
    void loadNew() override;
    void saveModel() override;

private:
    QString m_collection; // "trucks/%1/odometers"
    DB::ForeignKey m_owner;
};
