// The posting's fields, its child models and the lane rules: how the origin
// and the destination follow the ZIP suggestions, the ZIP field and the
// checked destination states.
#include "PostTruckDATModel.h"

#include "LoadBoardEquipmentTypeListModel.h"
#include "models/lists/ComboBoxListModel.h"
#include "models/lists/MultiComboBoxModel.h"
#include "models/suggestions/AddressFormat.h"
#include "models/suggestions/ZipSuggestionListModel.h"
#include "tools/converters/StatesConverter.h"

namespace {

// Stores a value; true when it changed.
template<class T> bool postTruckDATModelAssign(T &member, const T &value)
{
    // An equal value reports no change, so the setters stay silent; this also stops a form bound
    // both ways from going round in circles.
    if (member == value)
        return false;
    member = value;
    return true;
}

} // namespace

// The child models have this object as parent and live as long as it does. The states are added
// unchecked, and the signal is connected only afterwards, so filling the list does not reach
// onStatesChanged().
PostTruckDATModel::PostTruckDATModel(QObject *parent)
    : EditModel(QString::fromLatin1(viewPage), parent)
    , m_originSuggestionModel(new ZipSuggestionListModel(this))
    , m_destinationSuggestionModel(new ZipSuggestionListModel(this))
    , m_equipmentTypeModel(new LoadBoardEquipmentTypeListModel(this))
    , m_contactModel(new ComboBoxListModel(this))
    , m_statesModel(new MultiComboBoxModel(this))
{
    for (const ContactType type : { Phone, Cell, Email })
        m_contactModel->addItem(getContactTypeName(type), int(type));
    const QMap<QString, QString> states = StatesConverter::getUsaStatesMap();
    // The map's key is both the start of the label and the item's value. It has to match the state
    // text of a ZIP suggestion, because fillDestinationInfo() checks states by that text.
    for (auto it = states.cbegin(); it != states.cend(); ++it)
        m_statesModel->add(it.key() + QStringLiteral(" - ") + it.value(), it.key(), it.key(), false);
    connect(
        m_statesModel, &MultiComboBoxModel::displayTextChanged, this, &PostTruckDATModel::onStatesChanged);
}

// Defined here because the header only declares the list model's class; turning the pointer into
// its base type needs the full definition.
QAbstractListModel *PostTruckDATModel::equipmentTypeModel() const
{
    return m_equipmentTypeModel;
}

QString PostTruckDATModel::getContactTypeName(ContactType type)
{
    switch (type) {
    case Phone:
        return tr("Phone");
    case Cell:
        return tr("Alternate phone/Cell");
    case Email:
        return tr("Email");
    }
    // Reached only by a number outside the enum that was cast to ContactType.
    return QString();
}

// No state or one state gives true, two or more give false.
bool PostTruckDATModel::destinationEditable() const
{
    return m_statesModel->checkedValues().size() < 2;
}

// Each setter stores its one member and emits dataChanged() only on a real change. Related members
// are left alone: setPostingId() does not emit postingIdChanged(), and setOrigin() changes the
// text but not the city, state and ZIP behind it.
#define POSTING_SETTER(name, Type, member)                                                                   \
    void PostTruckDATModel::name(Type value)                                                                 \
    {                                                                                                        \
        if (postTruckDATModelAssign(member, value))                                                          \
            Q_EMIT dataChanged();                                                                            \
    }

POSTING_SETTER(setOrigin, const QString &, m_origin)
POSTING_SETTER(setDestination, const QString &, m_destination)
POSTING_SETTER(setDestinationZip, const QString &, m_destinationZip)
POSTING_SETTER(setEquipmentType, const QString &, m_equipmentType)
POSTING_SETTER(setAvailableFrom, const QDate &, m_availableFrom)
POSTING_SETTER(setAvailableTo, const QDate &, m_availableTo)
POSTING_SETTER(setPostDate, const QDateTime &, m_postDate)
POSTING_SETTER(setUpdateDate, const QDateTime &, m_updateDate)
POSTING_SETTER(setLength, int, m_length)
POSTING_SETTER(setWeight, int, m_weight)
POSTING_SETTER(setMinRpM, double, m_minRpM)
POSTING_SETTER(setLtl, bool, m_ltl)
POSTING_SETTER(setIsExposed, bool, m_isExposed)
POSTING_SETTER(setIsCommentMandatory, bool, m_isCommentMandatory)
POSTING_SETTER(setReferenceId, const QString &, m_referenceId)
POSTING_SETTER(setPostingId, const QString &, m_postingId)
POSTING_SETTER(setComments, const QString &, m_comments)
POSTING_SETTER(setContactVia, ContactType, m_contactVia)

#undef POSTING_SETTER

void PostTruckDATModel::setProcessing(bool processing)
{
    // Has a signal of its own, so going busy or idle does not look like a change of the posting's
    // fields.
    if (postTruckDATModelAssign(m_processing, processing))
        Q_EMIT processingChanged();
}

// Writes the members directly instead of using the setters, so that one dataChanged() covers them
// all. The posting, truck and company ids are not touched. A new form field needs its reset here,
// with the same default as in the header.
void PostTruckDATModel::clear()
{
    m_equipmentType.clear();
    m_origin.clear();
    m_originZip.clear();
    m_originCity.clear();
    m_originState.clear();
    m_destination.clear();
    m_destinationZip.clear();
    m_destinationCity.clear();
    m_destinationState.clear();
    m_statesModel->uncheckAll();
    m_comments.clear();
    m_referenceId.clear();
    m_availableFrom = QDate();
    m_availableTo = QDate();
    m_postDate = QDateTime();
    m_updateDate = QDateTime();
    // Length and weight start from 1, not 0, as in the header.
    m_length = 1;
    m_weight = 1;
    m_contactVia = Phone;
    m_minRpM = 0;
    m_ltl = false;
    m_isExposed = false;
    m_isCommentMandatory = false;
    Q_EMIT dataChanged();
}

void PostTruckDATModel::fillOriginInfo(int index)
{
    // An index outside the suggestions leaves the origin as it was and emits nothing.
    if (!m_originSuggestionModel->isValidIndex(index))
        return;
    const ZipSuggestionListModel::Suggestion entry = m_originSuggestionModel->getZipByIndex(index);
    m_originCity = entry.city;
    m_originState = entry.state;
    m_originZip = entry.zip;
    // The shown text and its three parts come from the same suggestion and are set together, so
    // they agree when dataChanged() goes out.
    m_origin = formatZipCityState(entry);
    Q_EMIT dataChanged();
}

void PostTruckDATModel::clearOriginInfo()
{
    m_originCity.clear();
    m_originState.clear();
    m_originZip.clear();
    m_origin.clear();
    Q_EMIT dataChanged();
}

void PostTruckDATModel::fillDestinationInfo(int index)
{
    if (!m_destinationSuggestionModel->isValidIndex(index))
        return;
    const ZipSuggestionListModel::Suggestion entry = m_destinationSuggestionModel->getZipByIndex(index);
    m_destinationCity = entry.city;
    m_destinationState = entry.state;
    m_destinationZip = entry.zip;
    m_destination = formatZipCityState(entry);
    // Checks the place's own state. With that single state destinationEditable() holds, so
    // onStatesChanged() does not wipe the place just stored.
    m_statesModel->setCheckedValues(QList<QString> { entry.state });
    Q_EMIT dataChanged();
}

void PostTruckDATModel::clearDestinationInfo()
{
    m_destinationCity.clear();
    m_destinationState.clear();
    m_destinationZip.clear();
    m_destination.clear();
    // The checked states are part of the destination, so they go as well; the origin has no such
    // list.
    m_statesModel->uncheckAll();
    Q_EMIT dataChanged();
}

// Fills only what is still empty, and tests the place and the states separately. On an empty
// destination, "Dallas" and "TX" give the text "Dallas, TX" and check TX; a city or a checked
// state that is already there is kept. The ZIP is not set here.
void PostTruckDATModel::updateDestination(const QString &city, const QString &state)
{
    if (m_destinationCity.isEmpty()) {
        m_destinationCity = city;
        m_destination = QStringLiteral("%1, %2").arg(city, state);
    }
    if (m_statesModel->checkedValues().isEmpty()) {
        m_destinationState = state;
        m_statesModel->setCheckedValues(QList<QString> { state });
    }
    Q_EMIT dataChanged();
}

// Two or more states make the destination an area: no place is left.
void PostTruckDATModel::onStatesChanged()
{
    // With TX checked the place stays; checking OK as well clears the text, city, state and ZIP
    // together, so no part of the old place remains beside the area.
    if (!destinationEditable()) {
        m_destination.clear();
        m_destinationState.clear();
        m_destinationZip.clear();
        m_destinationCity.clear();
        Q_EMIT dataChanged();
    }
    // Sent on each change of the states, even when the answer stays the same, as it does from no
    // state to one.
    Q_EMIT destinationEditableChanged();
}

#include "moc_PostTruckDATModel.cpp"
