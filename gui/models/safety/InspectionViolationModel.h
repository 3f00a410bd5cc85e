/*
 * Gives QML the fields of a single violation to edit, nested under an inspection known here only
 * by its id. The setters change the members, the overridden EditModel steps clear, load and save
 * them, and path() supplies the address for the last two.
 */
#pragma once

#include "models/edit/EditModel.h"
#include "tools/db/ForeignKey.h"

#include <QString>

class ComboBoxListModel;
class QAbstractListModel;
class ViolationListModel;

// One violation found at a roadside inspection
// ("inspections/<inspection>/violations/<id>"): the unit in violation
// ("1" truck, "2" trailer, "D" driver), the code from the violation
// catalogue with its category and what was discovered, the state citation
// and the OOS, certify and post-crash flags. The inspection page sets
// inspectionId before it loads one; without it nothing is sent.
class InspectionViolationModel : public EditModel
{
    Q_OBJECT
    Q_PROPERTY(QAbstractListModel *unitsModel READ unitsModel CONSTANT)
    Q_PROPERTY(QAbstractListModel *violationModel READ violationModel CONSTANT)
    Q_PROPERTY(QString unit READ unit WRITE setUnit NOTIFY dataChanged)
    Q_PROPERTY(QString violationCode READ violationCode WRITE setViolationCode NOTIFY dataChanged)
    Q_PROPERTY(QString violationCategory READ violationCategory WRITE setViolationCategory NOTIFY dataChanged)
    Q_PROPERTY(
        QString violationDiscovered READ violationDiscovered WRITE setViolationDiscovered NOTIFY dataChanged)
    Q_PROPERTY(
        QString stateCitationNumber READ stateCitationNumber WRITE setStateCitationNumber NOTIFY dataChanged)
    Q_PROPERTY(
        QString stateCitationResult READ stateCitationResult WRITE setStateCitationResult NOTIFY dataChanged)
    Q_PROPERTY(QString iep READ iep WRITE setIep NOTIFY dataChanged)
    Q_PROPERTY(QString inspectionId READ inspectionId WRITE setInspectionId NOTIFY dataChanged)
    Q_PROPERTY(bool oos READ oos WRITE setOos NOTIFY dataChanged)
    Q_PROPERTY(bool certify READ certify WRITE setCertify NOTIFY dataChanged)
    Q_PROPERTY(bool postCrash READ postCrash WRITE setPostCrash NOTIFY dataChanged)

public:
    explicit InspectionViolationModel(QObject *parent = nullptr);

    // "Truck", "Trailer" or "Driver" for "1", "2" or "D"; empty otherwise.
    static QString getUnitName(const QString &code);

    // Backs a CONSTANT property, so the same object must be returned for the model's whole life.
    QAbstractListModel *unitsModel() const;
    QAbstractListModel *violationModel() const;
    QString unit() const { return m_unit; }
    // Takes the code, "2" and not "Trailer": saveModel() sends the text just as it is held.
    void setUnit(const QString &value);
    QString violationCode() const { return m_violationCode; }
    void setViolationCode(const QString &value);
    QString violationCategory() const { return m_violationCategory; }
    void setViolationCategory(const QString &value);
    QString violationDiscovered() const { return m_violationDiscovered; }
    void setViolationDiscovered(const QString &value);
    QString stateCitationNumber() const { return m_stateCitationNumber; }
    void setStateCitationNumber(const QString &value);
    QString stateCitationResult() const { return m_stateCitationResult; }
    void setStateCitationResult(const QString &value);
    QString iep() const { return m_iep; }
    void setIep(const QString &value);
    QString inspectionId() const { return m_inspectionId.toString(); }
    // Set this before loading or saving, since path() is built from it; changing it does not load
    // anything by itself.
    void setInspectionId(const QString &id);
    bool oos() const { return m_oos; }
    void setOos(bool value);
    bool certify() const { return m_certify; }
    void setCertify(bool value);
    bool postCrash() const { return m_postCrash; }
    void setPostCrash(bool value);

protected Q_SLOTS:
    // Leaves m_inspectionId alone, so that a page can clear the fields and go on to another
    // violation of the same inspection.
    void clear() override;
    void loadExisting() override;
    // Sends all the fields of the violation, not just the changed ones.
    void saveModel() override;

private:
    // "inspections/<inspection>/violations[/<id>]"; empty without an inspection.
    QString path(bool withId) const;

    // Both lists are created in the constructor as children of this model, so Qt deletes them with
    // it and nothing else may.
    ComboBoxListModel *m_unitsModel = nullptr;
    ViolationListModel *m_violationModel = nullptr;
    // Starts as the truck's code and must agree with clear(), which sets the same value again for
    // a new violation.
    QString m_unit = QStringLiteral("1");
    QString m_violationCode, m_violationCategory, m_violationDiscovered, m_stateCitationNumber,
        m_stateCitationResult, m_iep;
    // Held as a key so that path() can ask whether it is valid; until a valid one is set, the path
    // stays empty.
    DB::ForeignKey m_inspectionId;
    bool m_oos = false;
    bool m_certify = false;
    bool m_postCrash = false;
};
