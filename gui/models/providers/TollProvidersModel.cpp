/*
 * Holds one toll account for an edit page and exchanges it with the service. The record from a
 * load and the one from a save's reply go through the same parser, so after saving the page shows
 * what the service returned, and a new account gets its id there. The setters signal only real
 * changes. Fields that the chosen provider doesn't use are blanked in the request body but stay in
 * the model.
 */
#include "TollProvidersModel.h"

#include "models/edit/RecordReply.h"
#include "models/lists/ComboBoxListModel.h"
#include "tools/converters/DateHelper.h"
#include "tools/converters/EnumFromKey.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpPath.h"

TollProvidersModel::TollProvidersModel(QObject *parent)
    : EditModel(QStringLiteral("qrc:///qml/pages/edit/TollProvidersPage.qml"), parent)
    , m_providerModel(new ComboBoxListModel(this))
{
    // The blank row stands for no provider chosen. EZPass isn't offered in the list, though
    // getProviderName() can still name it.
    m_providerModel->addItem(QStringLiteral(" "), int(Empty));
    for (const Provider provider : { IPass, Bestpass, Ktag, Expresstoll, PrePass })
        m_providerModel->addItem(getProviderName(provider), int(provider));
}

QString TollProvidersModel::getProviderName(TollProvidersModel::Provider provider)
{
    switch (provider) {
    case EZPass:
        return tr("E-ZPass");
    case IPass:
        return tr("I-PASS");
    case Bestpass:
        return tr("Bestpass");
    case Ktag:
        return tr("Ktag");
    case Expresstoll:
        return tr("Expresstoll");
    case PrePass:
        return tr("PrePass");
    case Empty:
        break;
    }
    return QString();
}

// Counting starts from the first of the month because QDate::addMonths() would cut a missing day
// back to the month's end. For 15 January 2024 the steps are 1 January, 1 November 2023, then 14
// days on to 15 November.
QDate TollProvidersModel::earliestStartDate(const QDate &today)
{
    // The same day two months back; a day that month lacks runs on into
    // the next one (30 April: 30 February, that is 2 March).
    return QDate(today.year(), today.month(), 1).addMonths(-2).addDays(today.day() - 1);
}

// Uses the server's date, so the limit doesn't hang on this computer's clock.
QDate TollProvidersModel::earliestStartDate() const
{
    return earliestStartDate(DateHelper::currentServerDate());
}

template<typename T> void TollProvidersModel::write(T &field, const T &value)
{
    if (field == value)
        return;
    field = value;
    Q_EMIT dataChanged();
}

void TollProvidersModel::setName(const QString &name)
{
    write(m_name, name);
}

void TollProvidersModel::setLogin(const QString &login)
{
    write(m_login, login);
}

void TollProvidersModel::setPassword(const QString &password)
{
    write(m_password, password);
}

void TollProvidersModel::setAccountNumber(const QString &accountNumber)
{
    write(m_accountNumber, accountNumber);
}

void TollProvidersModel::setApiKey(const QString &apiKey)
{
    write(m_apiKey, apiKey);
}

void TollProvidersModel::setClientId(const QString &clientId)
{
    write(m_clientId, clientId);
}

void TollProvidersModel::setStartDate(const QDate &date)
{
    write(m_startDate, date);
}

void TollProvidersModel::setProvider(Provider provider)
{
    write(m_provider, provider);
}

void TollProvidersModel::setActive(bool active)
{
    write(m_active, active);
}

QString TollProvidersModel::recordPath() const
{
    return HttpPath::of(QStringLiteral("toll-providers"), itemId());
}

// One signal covers the whole reset. The account becomes active and the start date invalid, which
// saveBody() sends as null.
void TollProvidersModel::clear()
{
    m_name.clear();
    m_login.clear();
    m_password.clear();
    m_clientId.clear();
    m_accountNumber.clear();
    m_apiKey.clear();
    m_startDate = QDate();
    m_provider = Empty;
    m_active = true;
    Q_EMIT dataChanged();
}

void TollProvidersModel::parseData(const QVariantMap &map)
{
    // Only a new model takes the id, after which saveModel() addresses that record instead of the
    // collection.
    if (isNew())
        setId(map.value(QStringLiteral("id")).toString());
    const auto text = [&map](const char *key) { return map.value(QLatin1String(key)).toString(); };
    m_name = text("name");
    m_login = text("login");
    m_password = text("password");
    m_clientId = text("clientId");
    m_accountNumber = text("accountNumber");
    m_apiKey = text("apiKey");
    // The first ten characters drop any time part: "2024-03-05T00:00:00" is read as 2024-03-05. An
    // empty or unreadable text gives an invalid date.
    m_startDate = QDate::fromString(text("startDate").left(10), Qt::ISODate);
    m_provider = enumFromKey<Provider>(text("provider"));
    // Read as a number, so a missing value counts as inactive.
    m_active = map.value(QStringLiteral("active")).toUInt() != 0;
    Q_EMIT dataChanged();
}

void TollProvidersModel::loadExisting()
{
    readRecord(recordPath(), [this] { parseData(recordValues); });
}

// Bestpass sends the account number and API key but an empty client id; Ktag sends all three
// empty. As the model is left alone, switching the provider back before a save brings the typed
// values back.
HttpParams TollProvidersModel::saveBody() const
{
    const char *key = QMetaEnum::fromType<Provider>().valueToKey(int(m_provider));
    HttpParams body;
    body.insert(QStringLiteral("active"), m_active);
    body.insert(QStringLiteral("name"), m_name);
    body.insert(QStringLiteral("login"), m_login);
    body.insert(QStringLiteral("password"), m_password);
    body.insert(QStringLiteral("clientId"), m_provider == IPass ? m_clientId : QString());
    body.insert(QStringLiteral("accountNumber"),
        m_provider == PrePass || m_provider == Bestpass ? m_accountNumber : QString());
    body.insert(QStringLiteral("apiKey"), m_provider == Bestpass ? m_apiKey : QString());
    // An unset date goes out as an explicit null, not as an empty text.
    body.insert(QStringLiteral("startDate"),
        m_startDate.isValid() ? QVariant(m_startDate.toString(Qt::ISODate)) : QVariant::fromValue(nullptr));
    body.insert(QStringLiteral("provider"), key ? QString::fromLatin1(key) : QString());
    return body;
}

void TollProvidersModel::saveModel()
{
    writeRecordTakingReply(isNew() ? QStringLiteral("toll-providers") : recordPath(), saveBody(),
        [this] { parseData(recordValues); });
}

#include "moc_TollProvidersModel.cpp"
