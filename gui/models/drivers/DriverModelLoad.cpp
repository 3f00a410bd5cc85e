// Loading the record of DriverModel: the reset, the driver groups, the
// document with its document dates, and the photo, the three asked for
// together.

#include "DriverModel.h"

#include "models/comments/CommentsAllertPopupHelper.h"
#include "models/eld/EldLogModel.h"
#include "models/lists/ComboBoxListModel.h"
#include "models/lists/MultiComboBoxModel.h"
#include "models/lists/SearchMultiComboBoxModel.h"
#include "models/orders/DriverGroupsLoader.h"
#include "tools/converters/EnumFromKey.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"
#include "tools/logging/Logging.h"

#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>

#include <cmath>
#include <memory>
#include <optional>
#include <utility>

namespace {

QDate driverModelLoadDateOf(const QVariantMap &r, const QString &key)
{
    return r.value(key).toDate();
}

// Tells a key that carries a value from one that is missing or null. The fill methods depend on
// the difference: a value that is there but is no usable date still counts as present and makes
// the field read-only.
bool present(const QVariantMap &r, const QString &key)
{
    const QVariant value = r.value(key);
    return value.isValid() && !value.isNull();
}

// The later of an annual and a pre-employment date from the documents; an
// invalid one counts as earlier than any date. *found: whether any is there.
QDate laterDocumentDate(const QVariantMap &r, const QString &annualKey, const QString &preEmploymentKey,
    const QString &typedKey, bool *found)
{
    // Presence is settled before any date is parsed, because *found feeds the read-only flags.
    // With neither document key present, the typed date is returned and the field stays editable.
    // With one or both present, the typed date is not consulted at all, even when the document
    // date turns out invalid.
    const bool annual = present(r, annualKey);
    const bool preEmployment = present(r, preEmploymentKey);
    *found = annual || preEmployment;
    if (!*found)
        return driverModelLoadDateOf(r, typedKey);
    if (!preEmployment)
        return driverModelLoadDateOf(r, annualKey);
    if (!annual)
        return driverModelLoadDateOf(r, preEmploymentKey);
    // Both keys are present from here on, but either may still hold an invalid date. With an
    // annual date of 2024-03-01 and a pre-employment date of 2023-11-15 the result is 2024-03-01.
    // If the annual one is invalid the result is 2023-11-15, and if both are invalid the result is
    // invalid too.
    const QDate a = driverModelLoadDateOf(r, annualKey);
    const QDate p = driverModelLoadDateOf(r, preEmploymentKey);
    if (!a.isValid())
        return p;
    if (!p.isValid())
        return a;
    return a > p ? a : p;
}

// Turns a list value into plain strings in the same order, the form in which the licence models
// get their checked values. A missing key gives an empty list, so the models are then handed
// nothing to check.
QStringList textsOf(const QVariant &list)
{
    QStringList texts;
    for (const QVariant &value : list.toList())
        texts.append(value.toString());
    return texts;
}

} // namespace

// Puts the fields back to the state of a blank driver. Most members are written directly, without
// a signal each; dataChanged at the end announces them together. The main group and the owner have
// signals of their own, sent only when there was something to reset.
void DriverModel::clear()
{
    for (QString *text :
        { &m_firstName, &m_lastName, &m_address, &m_city, &m_state, &m_country, &m_zip, &m_phone, &m_email,
            &m_comments, &m_ssn, &m_emergencyContact, &m_emergencyPhone, &m_licenseNumber, &m_licenseState })
        text->clear();
    m_fuelCardsModel->clear();
    m_transpondersModel->clear();
    for (QString *text : { &m_totalEscrow, &m_totalAdvance, &m_truck, &m_trailer, &m_coordinator })
        text->clear();

    for (QDate *date : { &m_birthDate, &m_hireDate, &m_preemploymentVerificationDate, &m_firstCdlIssuanceDate,
             &m_terminationDate })
        *date = QDate();
    // These dates live inside item objects rather than in plain QDate members, so they are emptied
    // through setDate() and the items themselves stay in place.
    for (HighlightDateFieldItem *item :
        { &m_licenseExpDate, &m_medicalCardExpDate, &m_reviewDate, &m_lastCQDate, &m_lastMvrDate })
        item->setDate(QDate());
    setLastDrugTestDate(QDate());

    m_fuelDiscountType = FuelDiscountTypes::Empty;
    m_payValue = m_payValue2 = m_percent = m_payToOwnerValue = m_fuelDiscountValue = m_fuelDiscountPercent
        = 0;
    m_guaranteedMiles = 0;
    m_type = None;
    m_gender = GenderComboBoxListModel::Gender::Male;
    m_payMethod = PayMethod::None;

    // The text is tested beside isValid() so that a key which is not valid but still holds some
    // text is reset and announced as well.
    if (m_mainGroup.isValid() || !m_mainGroup.toString().isEmpty()) {
        m_mainGroup = DB::ForeignKey();
        Q_EMIT mainGroupChanged();
    }
    m_payToDriver = DB::ForeignKey();
    if (!m_payToOwner.toString().isEmpty()) {
        m_payToOwner = DB::ForeignKey();
        // The deduct models are filled for a given owner, so they are filled again with an empty
        // one before payToOwnerChanged goes out.
        fillDeductModels(QString());
        Q_EMIT payToOwnerChanged();
    }
    setDeductFuelCards(Deduct::None);
    setDeductTolls(Deduct::None);

    m_companyId = DB::ForeignKey();
    m_dispatcherId = DB::ForeignKey();
    m_taxForm = TaxFormComboBoxListModel::TaxForm::None;
    m_stopFeeRate = 0;

    // Starting values for a driver typed in from scratch. They do not serve as fallbacks for a
    // loaded record: readDocument() overwrites these flags, and a key absent from the record reads
    // as false there.
    m_active = true;
    m_freezePayable = false;
    m_sendTargetCost = true;
    m_showSettlementsInApp = true;
    m_eligibleForRehire = true;
    m_advance = true;
    // While a date is read-only it comes from the driver's documents. For the licence and medical
    // card dates this is the place that lowers the flag, since their fill methods only ever raise
    // it.
    m_licenseExpDateReadOnly = m_medicalCardExpDateReadOnly = m_lastCQDateReadOnly = m_lastMVRDateReadOnly
        = m_lastDrugTestDateReadOnly = false;
    Q_EMIT zipChanged();
    Q_EMIT dataChanged();
}

// A new driver has no document to fetch, so only the driver groups are awaited. The load number
// taken at the start is compared again in the callback; if another load began meanwhile, this one
// ends without touching pendingNew or sending loaded.
void DriverModel::loadNew()
{
    const int load = loadNumber();
    m_groupsLoader->load([this, load] {
        if (!isLatestLoad(load))
            return;
        pendingNew = true;
        Q_EMIT isNewChanged();
        Q_EMIT loaded(false);
    });
}

// Sends the document, photo and group requests without waiting for one another. The document and
// the groups may come back in either order; the one that arrives second triggers the reading. The
// photo is tracked apart in m_earlyPhoto, so a slow or missing photo does not hold the record
// back.
void DriverModel::loadExisting()
{
    const int load = loadNumber();
    // The document and the photo go out beside the driver groups; the
    // document is read once the groups are in, as it checks them.
    struct Pending
    {
        bool groupsIn = false;
        std::optional<HttpResult> document;
    };
    // Shared by the two callbacks, which outlive this method. The first to finish finds its
    // partner's part still unset and does nothing: if the document comes first, it is stored while
    // groupsIn is false, and the group callback later passes it on.
    const auto pending = std::make_shared<Pending>();
    const auto readWhenBoth = [this, load, pending] {
        if (pending->groupsIn && pending->document)
            handleDocument(load, *pending->document);
    };
    HttpRequest *request = newRequest();
    connect(
        request, &HttpRequest::finished, this,
        [pending, readWhenBoth](const HttpResult &result) {
            // The result is copied into the shared state because the reference is only good during
            // this call, while the groups may take longer.
            pending->document.emplace(result);
            readWhenBoth();
        },
        Qt::QueuedConnection);
    QUrlQuery query;
    HttpRequest::bindRelations(query,
        QJsonObject { { QStringLiteral("fuelCards"), true }, { QStringLiteral("transponders"), true } },
        true);
    query.addQueryItem(QStringLiteral("extraData"), QStringLiteral("true"));
    QUrl url(HttpPath::format(u"drivers/%1", itemId()));
    url.setQuery(query);
    request->get(url.toString());
    requestPhoto(load);
    m_groupsLoader->load([this, load, pending, readWhenBoth] {
        if (!isLatestLoad(load))
            return;
        // Set only after the check of the load number, so groups that arrive for an outdated load
        // never release its document.
        pending->groupsIn = true;
        readWhenBoth();
    });
}

// Takes the document's reply once the groups are in. Success fills the fields and lets the photo
// show; failure leaves the fields alone and sets m_errorText. Both paths end in loaded, so
// m_errorText has to be set before that signal.
void DriverModel::handleDocument(int load, const HttpResult &result)
{
    // Only the reply of the latest load counts.
    if (!isLatestLoad(load))
        return;
    const QVariantMap record = result.parser ? result.parser->first() : QVariantMap();
    // Stored before readDocument() runs, because the fill methods for the document dates read
    // recordValues and not the map passed as a parameter.
    recordValues = record;
    if (!result.isSuccess() || record.isEmpty()) {
        m_errorText = result.errorText;
        // A reply can succeed and still hold no record; it then brings no error text of its own
        // and gets this one.
        if (m_errorText.isEmpty() && record.isEmpty())
            m_errorText = tr("Not found!");
        qCWarning(lcEdit) << "driver" << itemId() << "not loaded:" << m_errorText;
    } else {
        readDocument(record);
        // Comes after the fields are read, so a photo that arrived early appears with the record
        // it belongs to. After a failed document this is not reached and the photo stays unshown.
        showEarlyPhoto();
    }
    Q_EMIT loaded(false);
    m_alertHelper->callAllert(QStringLiteral("drivers"), itemId());
}

// Copies the record into the fields, then sends the common signals, then sets the checked values
// of the list models. Missing keys read as empty text, invalid dates, zero or false, so a field
// left out of the record is overwritten, not kept.
void DriverModel::readDocument(const QVariantMap &r)
{
    const auto text = [&r](const char *key) { return r.value(QLatin1String(key)).toString(); };
    const auto date = [&r](const char *key) { return r.value(QLatin1String(key)).toDate(); };
    // The record has one payValue for both an amount and a percentage, and payMethod decides
    // which. With a value of 25, Percent gives m_percent 25 and m_payValue 0; another method gives
    // m_payValue 25 and m_percent 0.
    const double payValue = r.value(QStringLiteral("payValue")).toDouble();
    m_firstName = text("firstName");
    m_lastName = text("lastName");
    m_address = text("address");
    m_city = text("city");
    m_state = text("state");
    m_country = text("country");
    m_zip = text("zip");
    m_phone = text("phoneNumber");
    m_email = text("email");
    m_comments = text("comments");
    m_ssn = text("ssn");
    m_emergencyContact = text("emergencyContact");
    m_emergencyPhone = text("emergencyPhoneNumber");
    m_licenseNumber = text("licenseNumber");
    m_licenseState = text("licenseState");
    m_birthDate = date("birthDate");
    fillLicenseExpDate();
    fillMedicalCardExpDate();
    fillLastMvrDate();
    fillLastCQDate();
    fillLastDrugTestDate();
    Q_EMIT existsDocumntsChanged();
    m_hireDate = date("hireDate");
    m_preemploymentVerificationDate = date("preemploymentVerificationDate");
    m_reviewDate.setDate(date("reviewDate"));
    m_firstCdlIssuanceDate = date("firstCdlIssuanceDate");
    m_terminationDate = date("terminationDate");

    m_payMethod = enumFromKey<PayMethod>(text("payMethod"));
    m_payValue = m_payMethod == PayMethod::Percent ? 0 : payValue;
    m_payValue2 = r.value(QStringLiteral("payValue2")).toDouble();
    m_percent = m_payMethod == PayMethod::Percent ? payValue : 0;
    // Guaranteed miles travel in payValue2, so that must be read first. Fractions are cut, not
    // rounded: 2500.9 becomes 2500. Under any other pay method the miles are 0.
    m_guaranteedMiles = m_payMethod == PayMethod::GuaranteedMiles ? uint(std::trunc(m_payValue2)) : 0;
    m_payToOwnerValue = r.value(QStringLiteral("payValueOwner")).toDouble();
    m_type = enumFromKey<Type>(text("type"));
    m_gender = enumFromKey<GenderComboBoxListModel::Gender>(text("gender"));
    m_payToDriver = DB::ForeignKey(text("payToId"));
    setDeductFuelCards(enumFromKey<Deduct>(text("fuelCardDeducted")));
    setDeductTolls(enumFromKey<Deduct>(text("deductTolls")));
    m_active = r.value(QStringLiteral("active")).toBool();
    m_freezePayable = r.value(QStringLiteral("freezePayable")).toBool();
    m_sendTargetCost = r.value(QStringLiteral("sendPayUnit")).toBool();
    m_showSettlementsInApp = r.value(QStringLiteral("showSettlementsInApp")).toBool();
    m_eligibleForRehire = r.value(QStringLiteral("eligibleForRehire")).toBool();
    m_advance = r.value(QStringLiteral("advance")).toBool();
    m_payToOwnerEnabled = getOwnerChangeEnabled(r);
    const DB::ForeignKey owner(text("payToOwnerId"));
    // The deduct models are refilled and the signal sent only when the owner differs from the one
    // held, compared as text.
    if (owner.toString() != m_payToOwner.toString()) {
        m_payToOwner = owner;
        fillDeductModels(m_payToOwner.toString());
        Q_EMIT payToOwnerChanged();
    }
    // Names such as "truck.unitNumber" are looked up as one key of the flat record, whereas
    // "truck.trailer" yields a nested map that needs a second lookup.
    m_truck = text("truck.unitNumber");
    m_trailer
        = r.value(QStringLiteral("truck.trailer")).toMap().value(QStringLiteral("unitNumber")).toString();
    m_coordinator = text("coordinator.name");
    m_companyId = DB::ForeignKey(text("companyId"));
    m_dispatcherId = DB::ForeignKey(text("dispatcherId"));
    // Keeps the dispatcher as loaded, apart from m_dispatcherId.
    m_initialDispatcherId = m_dispatcherId;
    m_taxForm = enumFromKey<TaxFormComboBoxListModel::TaxForm>(text("taxForm"));
    m_stopFeeRate = r.value(QStringLiteral("stopFeeRate")).toDouble();
    m_fuelDiscountType = enumFromKey<FuelDiscountTypes>(text("fuelDiscountType"));
    initFuelDiscount(r.value(QStringLiteral("fuelDiscount")).toDouble());

    // A missing or unreadable id becomes 0, which counts as no connected truck.
    const uint truckId = r.value(QStringLiteral("truck.id")).toUInt();
    m_truckIsConnected = truckId != 0;
    setQbEnabled(qbProcessor != nullptr);
    Q_EMIT zipChanged();
    Q_EMIT dataChanged();
    m_eldLogModel->initEldLog(truckId);

    // With no groups in the model there is nothing to check, and the main group and
    // m_keepMainGroupEmpty are left as they were.
    if (m_groupModel->rowCount() > 0) {
        const QVariant groups = r.value(QStringLiteral("driverGroups"));
        m_groupsLoader->checkGroups(groups);
        const DB::ForeignKey main(text("driverGroupId"));
        if (main.toString() != m_mainGroup.toString()) {
            m_mainGroup = main;
            Q_EMIT mainGroupChanged();
        }
        // True when the driver is in some groups but the record names no main one.
        // fillMainGroups() then leaves the choice open instead of taking the first checked group.
        m_keepMainGroupEmpty = !m_mainGroup.isValid() && !groups.toList().isEmpty();
    }
    m_stopFeeTypeModel->setCheckedValues(r.value(QStringLiteral("stopFeeTypes")).toList());
    m_cdlClassificationModel->setCheckedValues(textsOf(r.value(QStringLiteral("cdlClassifications"))));
    m_licenseTypeModel->setCheckedValues(textsOf(r.value(QStringLiteral("licenseTypes"))));
    m_licenseRestrictionsModel->setCheckedValues(textsOf(r.value(QStringLiteral("licenseRestrictions"))));
    m_fuelCardsModel->setInitialCheckedValues(
        initialCheckedFuelCards(QJsonArray::fromVariantList(r.value(QStringLiteral("fuelCards")).toList())));
    m_transpondersModel->setInitialCheckedValues(initialCheckedTransponders(
        QJsonArray::fromVariantList(r.value(QStringLiteral("transponders")).toList())));
}

// Builds pairs of shown name and id, the id as text. A card without a number goes by its rfid: an
// empty cardNumber with rfid "A7" and id 12 gives ("A7", "12"). A missing id gives "0".
QList<QPair<QString, QString>> DriverModel::initialCheckedFuelCards(const QJsonArray &cards)
{
    QList<QPair<QString, QString>> out;
    for (const QJsonValue &value : cards) {
        const QJsonObject card = value.toObject();
        QString name = card.value(QStringLiteral("cardNumber")).toString();
        if (name.isEmpty())
            name = card.value(QStringLiteral("rfid")).toString();
        out.append({ name, QString::number(card.value(QStringLiteral("id")).toInteger()) });
    }
    return out;
}

QList<QPair<QString, QString>> DriverModel::initialCheckedTransponders(const QJsonArray &transponders)
{
    QList<QPair<QString, QString>> out;
    for (const QJsonValue &value : transponders) {
        const QJsonObject transponder = value.toObject();
        out.append({ transponder.value(QStringLiteral("transponderNumber")).toString(),
            QString::number(transponder.value(QStringLiteral("id")).toInteger()) });
    }
    return out;
}

// A date from the documents wins over the typed one and locks the field. Without one the typed
// date is taken and the flag is left as it is.
void DriverModel::fillLicenseExpDate()
{
    const QString fromDocs = QStringLiteral("extraData.cdlDateExpFromDocs");
    if (present(recordValues, fromDocs)) {
        m_licenseExpDate.setDate(driverModelLoadDateOf(recordValues, fromDocs));
        m_licenseExpDateReadOnly = true;
    } else {
        m_licenseExpDate.setDate(
            driverModelLoadDateOf(recordValues, QStringLiteral("licenseExpirationDate")));
    }
}

void DriverModel::fillMedicalCardExpDate()
{
    const QString fromDocs = QStringLiteral("extraData.medicalCardExpDateFromDocs");
    if (present(recordValues, fromDocs)) {
        m_medicalCardExpDate.setDate(driverModelLoadDateOf(recordValues, fromDocs));
        m_medicalCardExpDateReadOnly = true;
    } else {
        m_medicalCardExpDate.setDate(
            driverModelLoadDateOf(recordValues, QStringLiteral("medicalCardExpiration")));
    }
}

// Unlike the licence date, this one has two document sources, annual and pre-employment, and the
// flag is written either way, so it also drops when neither is present.
void DriverModel::fillLastMvrDate()
{
    bool found = false;
    m_lastMvrDate.setDate(
        laterDocumentDate(recordValues, QStringLiteral("extraData.annualMVRIssuedDateFromDocs"),
            QStringLiteral("extraData.preEmploymentMVRIssuedDateFromDocs"), QStringLiteral("lastMVRDate"),
            &found));
    m_lastMVRDateReadOnly = found;
}

void DriverModel::fillLastCQDate()
{
    bool found = false;
    m_lastCQDate.setDate(laterDocumentDate(recordValues,
        QStringLiteral("extraData.annualCQIssuedDateFromDocs"),
        QStringLiteral("extraData.preEmploymentCQIssuedDateFromDocs"), QStringLiteral("lastCQDate"), &found));
    m_lastCQDateReadOnly = found;
}

void DriverModel::fillLastDrugTestDate()
{
    bool found = false;
    setLastDrugTestDate(
        laterDocumentDate(recordValues, QStringLiteral("extraData.randomDTIssuedDateFromDocs"),
            QStringLiteral("extraData.preEmploymentDTIssuedDateFromDocs"), QStringLiteral("lastDrugTestDate"),
            &found));
    m_lastDrugTestDateReadOnly = found;
}

// Rebuilds the main group choices from the checked driver groups and then tries to keep the
// earlier choice. If groups A, B and C were checked with B as main, unchecking C keeps B, while
// unchecking B makes A the main group unless m_keepMainGroupEmpty is set.
void DriverModel::fillMainGroups()
{
    // Copied before the selection is emptied and the list rebuilt, as it is needed afterwards to
    // find the earlier choice.
    const DB::ForeignKey noted = m_mainGroup;
    setMainGroup(QString());
    m_mainGroupModel->clear();
    m_mainGroupModel->addItem(QStringLiteral(" "), 0);
    const auto checked = m_groupModel->checkedItems();
    for (const auto &[name, value] : checked)
        m_mainGroupModel->addItem(name, value.toString());
    bool restored = false;
    if (noted.isValid()) {
        for (const auto &[name, value] : checked)
            if (value.toString() == noted.toString()) {
                setMainGroup(noted.toString());
                restored = true;
                break;
            }
    }
    if (!restored && !m_keepMainGroupEmpty && !checked.isEmpty())
        setMainGroup(checked.first().second.toString());
    Q_EMIT dataChanged();
}

void DriverModel::loadTables()
{
    loadTabsCounters();
    loadPhoto();
}

void DriverModel::requestPhoto(int load)
{
    // Starting from a fresh state drops the answered and wanted marks of the load before, so its
    // photo cannot show for this one.
    m_earlyPhoto = EarlyPhoto();
    m_earlyPhoto.load = load;
    HttpRequest *request = newRequest();
    connect(request, &HttpRequest::finished, this, [this, load](const HttpResult &result) {
        if (m_earlyPhoto.load != load || !isLatestLoad(load))
            return; // a later load has started
        m_earlyPhoto.answered = true;
        m_earlyPhoto.found = result.isSuccess();
        m_earlyPhoto.content = result.file.content;
        // If the record has already been read, the photo shows at once; otherwise it waits here
        // until showEarlyPhoto() asks for it. Whichever comes second, reply or request, does the
        // showing.
        if (m_earlyPhoto.wanted)
            showPhoto(m_earlyPhoto.found, m_earlyPhoto.content);
    });
    request->getMedia(HttpPath::format(u"drivers/%1/photo", itemId()), false);
}

void DriverModel::showEarlyPhoto()
{
    m_earlyPhoto.wanted = true;
    if (m_earlyPhoto.answered)
        showPhoto(m_earlyPhoto.found, m_earlyPhoto.content);
}

// Fetches the photo only when requestPhoto() has not already done so for the current load, which
// spares a second request for the same picture.
void DriverModel::loadPhoto()
{
    // A stored driver's photo went out with the document and shows with it.
    if (m_earlyPhoto.load == loadNumber())
        return;
    HttpRequest *request = newRequest();
    connect(request, &HttpRequest::finished, this,
        [this](const HttpResult &result) { showPhoto(result.isSuccess(), result.file.content); });
    request->getMedia(HttpPath::format(u"drivers/%1/photo", itemId()), false);
}

void DriverModel::showPhoto(bool found, const QByteArray &content)
{
    if (!found)
        return; // no photo
    // The saved copy is renewed even when the shown photo is the same; the signal goes out only on
    // a real change.
    m_savedPhoto = content;
    if (content != m_driverPhoto) {
        m_driverPhoto = content;
        Q_EMIT driverPhotoChanged();
    }
}

void DriverModel::setDriverPhoto(const QByteArray &photo, bool save, const QString &fileName)
{
    if (photo == m_driverPhoto)
        return;
    // Set before saving, because saveDriverPhoto() is handed the file name only and not the bytes.
    m_driverPhoto = photo;
    if (save)
        saveDriverPhoto(fileName);
    Q_EMIT driverPhotoChanged();
}
