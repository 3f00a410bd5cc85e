/*
 * Holds one insurance policy of a carrier as editable fields for a QML page. The page reads and
 * writes them through properties, and the editing life cycle (clearing, loading, saving) comes
 * from EditModel through three overridden slots. The fields share one change signal, so a change
 * in one makes bindings on the others evaluate again. The list of types has no such signal because
 * its pointer stays the same for the life of the object.
 */
#pragma once

#include "models/edit/EditModel.h"
#include "tools/db/ForeignKey.h"

#include <QDate>
#include <QString>

#include "models/lists/ComboBoxListModel.h"

// An insurance policy of an outside carrier ("carriers/<id>/insurance"):
// cargo, liability or company workers insurance. The carrier page sets
// carrierId before it loads one.
class CarrierInsuranceModel : public EditModel
{
    Q_OBJECT
    Q_PROPERTY(ComboBoxListModel *typesModel READ typesModel CONSTANT)
    Q_PROPERTY(QString policy READ policy WRITE setPolicy NOTIFY dataChanged)
    Q_PROPERTY(QString company READ company WRITE setCompany NOTIFY dataChanged)
    Q_PROPERTY(QString agentName READ agentName WRITE setAgentName NOTIFY dataChanged)
    Q_PROPERTY(QString agentPhone READ agentPhone WRITE setAgentPhone NOTIFY dataChanged)
    Q_PROPERTY(QString agentEmail READ agentEmail WRITE setAgentEmail NOTIFY dataChanged)
    Q_PROPERTY(QString carrierId READ carrierId WRITE setCarrierId NOTIFY dataChanged)
    Q_PROPERTY(QDate date READ date WRITE setDate NOTIFY dataChanged)
    Q_PROPERTY(CarrierInsuranceModel::Type type READ type WRITE setType NOTIFY dataChanged)
    Q_PROPERTY(double amount READ amount WRITE setAmount NOTIFY dataChanged)

public:
    // Numbering starts at 1, so 0 is not a policy type.
    enum Type {
        Cargo = 1,
        Liability = 2,
        CompanyWorkers = 3,
    };
    Q_ENUM(Type)

    explicit CarrierInsuranceModel(QObject *parent = nullptr);

    // The name of a policy type; the empty text for no type.
    static QString getTypeName(CarrierInsuranceModel::Type type);

    ComboBoxListModel *typesModel() const { return m_typesModel; }
    QString policy() const { return m_policy; }
    void setPolicy(const QString &value);
    QString company() const { return m_company; }
    void setCompany(const QString &value);
    QString agentName() const { return m_agentName; }
    void setAgentName(const QString &value);
    QString agentPhone() const { return m_agentPhone; }
    void setAgentPhone(const QString &value);
    QString agentEmail() const { return m_agentEmail; }
    void setAgentEmail(const QString &value);
    // Kept as a foreign key but exchanged as text, so QML handles the id as a plain string.
    QString carrierId() const { return m_carrierId.toString(); }
    void setCarrierId(const QString &id);
    QDate date() const { return m_date; }
    void setDate(const QDate &value);
    Type type() const { return m_type; }
    void setType(CarrierInsuranceModel::Type value);
    double amount() const { return m_amount; }
    void setAmount(double value);

protected Q_SLOTS:
    void clear() override;
    void loadExisting() override;
    void saveModel() override;

private:
    // Exposed as CONSTANT: QML is never told of a new pointer, so change the list's contents and
    // do not replace the object.
    ComboBoxListModel *m_typesModel = nullptr;
    QString m_policy, m_company, m_agentName, m_agentPhone, m_agentEmail;
    DB::ForeignKey m_carrierId;
    QDate m_date;
    // A policy that has not been loaded starts as cargo rather than without a type.
    Type m_type = Cargo;
    double m_amount = 0;
};
