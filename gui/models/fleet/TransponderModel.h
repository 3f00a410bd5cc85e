/*
 * Exposes one toll transponder to a QML edit page through properties that share the dataChanged
 * signal, apart from the constant provider list. EditModel supplies the frame of the record, and
 * the clear, load and save slots are overridden here. parseData() is public, so a document
 * obtained elsewhere can fill the model as well.
 */
#pragma once

#include "models/edit/EditModel.h"
#include "models/providers/TollProvidersModel.h"
#include "tools/db/ForeignKey.h"

#include <QString>
#include <QVariantMap>

class ComboBoxListModel;

// One toll transponder ("transponders/<id>"): its number, the toll system
// that issued it, whether it is in use and the driver and truck holding it.
class TransponderModel : public EditModel
{
    Q_OBJECT
    Q_PROPERTY(ComboBoxListModel *providerModel READ providerModel CONSTANT)
    Q_PROPERTY(QString driverId READ driverId WRITE setDriverId NOTIFY dataChanged)
    Q_PROPERTY(QString truckId READ truckId WRITE setTruckId NOTIFY dataChanged)
    Q_PROPERTY(int provider READ provider WRITE setProvider NOTIFY dataChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY dataChanged)
    Q_PROPERTY(QString transponderNumber READ transponderNumber WRITE setTransponderNumber NOTIFY dataChanged)

public:
    explicit TransponderModel(QObject *parent = nullptr);

    ComboBoxListModel *providerModel() const { return m_providerModel; }
    QString driverId() const { return m_driverId.toString(); }
    void setDriverId(const QString &id);
    QString truckId() const { return m_truckId.toString(); }
    void setTruckId(const QString &id);
    int provider() const { return m_provider; }
    void setProvider(int provider);
    bool active() const { return m_active; }
    void setActive(bool active);
    QString transponderNumber() const { return m_transponderNumber; }
    void setTransponderNumber(const QString &number);

    static QString getProviderName(TollProvidersModel::Provider provider);

    // Fills the model from one transponder document; an empty one changes
    // nothing.
    void parseData(const QVariantMap &document);

protected Q_SLOTS:
    // Goes back to the state of a new transponder: active, without number, provider, driver or
    // truck, announced by a single signal.
    void clear() override;
    void loadExisting() override;
    void saveModel() override;

private:
    ComboBoxListModel *m_providerModel = nullptr;
    DB::ForeignKey m_driverId;
    DB::ForeignKey m_truckId;
    // Held as a plain int because the property is a number; saveModel() casts it back to the enum.
    int m_provider = TollProvidersModel::Empty;
    // Starts true, as after clear(), so a fresh transponder counts as in use.
    bool m_active = true;
    QString m_transponderNumber;
};
