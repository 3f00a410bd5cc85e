/*
 * Edits one violation under its inspection: the constructor fills the unit choices, the setters
 * report each real change through dataChanged, and load and save copy the fields from and to the
 * service. Both take their address from path(), which depends on the inspection id, so that id has
 * to be set first. clear() resets the violation's own fields but keeps the inspection id, so the
 * next violation belongs to the same inspection.
 */
#include "InspectionViolationModel.h"

#include "models/lists/ComboBoxListModel.h"
#include "models/suggestions/ViolationListModel.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"

InspectionViolationModel::InspectionViolationModel(QObject *parent)
    : EditModel(QStringLiteral("qrc:///qml/pages/edit/InspectionViolationPage.qml"), parent)
    , m_unitsModel(new ComboBoxListModel(this))
    , m_violationModel(new ViolationListModel(this))
{
    // The code is stored as the item's value beside its translated name, because m_unit and the
    // service use the code; the label may change with the language, the value may not.
    for (const char *code : { "1", "2", "D" })
        m_unitsModel->addItem(getUnitName(QString::fromLatin1(code)), QString::fromLatin1(code));
}

QString InspectionViolationModel::getUnitName(const QString &code)
{
    if (code == QLatin1String("1"))
        return tr("Truck");
    if (code == QLatin1String("2"))
        return tr("Trailer");
    if (code == QLatin1String("D"))
        return tr("Driver");
    return QString();
}

QAbstractListModel *InspectionViolationModel::unitsModel() const
{
    return m_unitsModel;
}

QAbstractListModel *InspectionViolationModel::violationModel() const
{
    return m_violationModel;
}

// Assigning an equal value returns before the signal, so a QML binding that writes back what it
// has just read does not go round in a loop. `type` is the parameter type, hence const QString &
// for texts and bool for flags.
#define VIOLATION_SETTER(setter, type, member)                                                               \
    void InspectionViolationModel::setter(type value)                                                        \
    {                                                                                                        \
        if (member == value)                                                                                 \
            return;                                                                                          \
        member = value;                                                                                      \
        Q_EMIT dataChanged();                                                                                \
    }

VIOLATION_SETTER(setUnit, const QString &, m_unit)
VIOLATION_SETTER(setViolationCode, const QString &, m_violationCode)
VIOLATION_SETTER(setViolationCategory, const QString &, m_violationCategory)
VIOLATION_SETTER(setViolationDiscovered, const QString &, m_violationDiscovered)
VIOLATION_SETTER(setStateCitationNumber, const QString &, m_stateCitationNumber)
VIOLATION_SETTER(setStateCitationResult, const QString &, m_stateCitationResult)
VIOLATION_SETTER(setIep, const QString &, m_iep)
VIOLATION_SETTER(setOos, bool, m_oos)
VIOLATION_SETTER(setCertify, bool, m_certify)
VIOLATION_SETTER(setPostCrash, bool, m_postCrash)

#undef VIOLATION_SETTER

void InspectionViolationModel::setInspectionId(const QString &id)
{
    // Written out rather than made by the macro because the text becomes a key first, and it is
    // keys that are compared.
    const DB::ForeignKey key(id);
    if (m_inspectionId == key)
        return;
    m_inspectionId = key;
    Q_EMIT dataChanged();
}

QString InspectionViolationModel::path(bool withId) const
{
    // An empty path is the sign that no inspection is set. With inspection 42 and violation 7 the
    // result is "inspections/42/violations/7", or "inspections/42/violations" without the id.
    if (!m_inspectionId.isValid())
        return QString();
    const QString violations = HttpPath::format(u"inspections/%1/violations", m_inspectionId.toString());
    return withId ? HttpPath::of(violations, itemId()) : violations;
}

void InspectionViolationModel::clear()
{
    m_unit = QStringLiteral("1");
    for (QString *text : { &m_violationCode, &m_violationCategory, &m_violationDiscovered,
             &m_stateCitationNumber, &m_stateCitationResult, &m_iep })
        text->clear();
    m_oos = m_certify = m_postCrash = false;
}

void InspectionViolationModel::loadExisting()
{
    // The members are set in the callback, straight from recordValues; a field absent from the
    // reply ends up empty or false.
    readRecord(path(true), [this] {
        const auto text
            = [this](const char *key) { return recordValues.value(QString::fromLatin1(key)).toString(); };
        const auto flag
            = [this](const char *key) { return recordValues.value(QString::fromLatin1(key)).toBool(); };
        m_unit = text("unit");
        m_violationCode = text("violationCode");
        m_violationCategory = text("violationCategory");
        m_violationDiscovered = text("violationDiscovered");
        m_stateCitationNumber = text("stateCitationNumber");
        m_stateCitationResult = text("stateCitationResult");
        m_iep = text("iep");
        m_oos = flag("oos");
        m_certify = flag("certify");
        m_postCrash = flag("postCrash");
    });
}

void InspectionViolationModel::saveModel()
{
    HttpParams params;
    params.insert(QStringLiteral("unit"), m_unit);
    params.insert(QStringLiteral("violationCode"), m_violationCode);
    params.insert(QStringLiteral("oos"), m_oos);
    params.insert(QStringLiteral("violationCategory"), m_violationCategory);
    params.insert(QStringLiteral("violationDiscovered"), m_violationDiscovered);
    params.insert(QStringLiteral("stateCitationNumber"), m_stateCitationNumber);
    params.insert(QStringLiteral("stateCitationResult"), m_stateCitationResult);
    params.insert(QStringLiteral("certify"), m_certify);
    params.insert(QStringLiteral("postCrash"), m_postCrash);
    params.insert(QStringLiteral("iep"), m_iep);
    params.insert(QStringLiteral("inspectionId"), m_inspectionId);
    // A new violation is sent to the collection, a stored one to its own address; path() stays
    // empty in both cases while no inspection is set.
    writeRecord(path(!isNew()), params);
}

#include "moc_InspectionViolationModel.cpp"
