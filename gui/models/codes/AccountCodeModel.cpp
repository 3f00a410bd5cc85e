/*
 * Loads, holds and saves the fields shared by codes that hang on one account, leaving a subclass
 * to add its own through readFields() and writeFields(). An existing record is requested by id in
 * loadExisting(), spread over the members and the two list models by applyLoad(), and sent back by
 * saveModel(), which gathers the same state into one body. Company and account are held as key
 * texts, empty when there is none.
 */
#include "AccountCodeModel.h"

#include "models/edit/RecordReply.h"
#include "models/lists/MultiComboBoxModel.h"
#include "models/lists/SearchMultiComboBoxModel.h"
#include "models/orders/OrderModel.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/db/ForeignKey.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRecordPath.h"
#include "tools/http/filters/HttpFilterFormatter.h"

#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>

namespace {

// A record id by the rule of keys: empty for an empty text or one reading as 0.
QString keyText(const QString &text)
{
    return DB::ForeignKey(text).toString();
}

} // namespace

AccountCodeModel::AccountCodeModel(const QString &viewSource, const QString &path, QObject *parent)
    : EditModel(viewSource, parent)
    , m_path(path)
    , m_moveStatusesModel(new MultiComboBoxModel(this))
    , m_usersModel(new SearchMultiComboBoxModel(QStringLiteral("users"), QString(), QStringLiteral("id"),
          { QStringLiteral("name") },
          { HttpFilterFormatter::instance()->formatColumnFilter(
              QStringLiteral("systemUser"), HttpFilterFormatter::Equal, true) },
          this))
{
    // Only these three statuses are offered. The status name is the item's text and the enum's
    // number its value.
    for (const OrderModel::Status status :
        { OrderModel::Status::Assigned, OrderModel::Status::InProgress, OrderModel::Status::Delivered })
        m_moveStatusesModel->add(OrderModel::getStatusName(status), int(status), false);
}

void AccountCodeModel::setName(const QString &value)
{
    write(m_name, value);
}

void AccountCodeModel::setDescription(const QString &value)
{
    write(m_description, value);
}

void AccountCodeModel::setInvoicingCompany(const QString &value)
{
    // Normalised before comparing: when no company is set, writing "0" counts as no change and
    // emits nothing.
    const QString key = keyText(value);
    if (m_invoicingCompany == key)
        return;
    m_invoicingCompany = key;
    // The company has its own signal, so write(), which emits dataChanged(), does not fit here.
    Q_EMIT invoicingCompanyChanged();
}

void AccountCodeModel::setAccountId(const QString &value)
{
    write(m_accountId, keyText(value));
}

void AccountCodeModel::storeAccountId(const QString &value)
{
    // The caller must emit dataChanged() afterwards, as WireCodeModel::loadNew() does.
    m_accountId = keyText(value);
}

void AccountCodeModel::setActive(bool value)
{
    write(m_active, value);
}

void AccountCodeModel::setRequireOrderNumber(bool value)
{
    write(m_requireOrderNumber, value);
}

void AccountCodeModel::takeConfiguredCompany()
{
    setInvoicingCompany(
        ConfigurationManager::getInstance()->getStringValue(ConfigurationManager::CompanyID, 0));
}

void AccountCodeModel::clear()
{
    m_usersModel->clear();
}

void AccountCodeModel::loadExisting()
{
    QUrlQuery query;
    // applyLoad() reads both relations: the company comes from the account and the checked users
    // from the users list.
    HttpRequest::bindRelations(
        query, QJsonObject { { QStringLiteral("account"), true }, { QStringLiteral("users"), true } }, true);
    QUrl url(HttpPath::of(m_path, itemId()));
    url.setQuery(query);
    // The load number is copied when the request is sent. If load 2 starts before the reply to
    // load 1 arrives, that reply still carries 1 and is dropped.
    getQueued(this, url.toString(), [this, load = loadNumber()](const HttpResult &result) {
        // A reply to an earlier load would overwrite the code shown now.
        if (isLatestLoad(load))
            applyLoad(result);
    });
}

void AccountCodeModel::applyLoad(const HttpResult &result)
{
    // Kept beyond this call, because a subclass may need the loaded row when saving, as
    // ChargesCodeModel does for its type.
    recordValues = firstRowOf(result);
    // A reply failing by its status alone fails too, whatever row it carries.
    if (result.isSuccess() && !recordValues.isEmpty()) {
        const QVariantMap &row = recordValues;
        // Members are assigned directly, so that the single dataChanged() below announces them
        // together instead of once per field.
        m_name = row.value(QStringLiteral("name")).toString();
        m_description = row.value(QStringLiteral("description")).toString();
        setInvoicingCompany(HttpRecordPath::value(row, QStringLiteral("account.companyId")).toString());
        // A null, missing or zero account reads as 0 and becomes an empty text, while 42 becomes
        // "42".
        const uint account = row.value(QStringLiteral("accountId")).toUInt();
        m_accountId = account ? QString::number(account) : QString();
        m_active = row.value(QStringLiteral("active")).toBool();
        m_requireOrderNumber = row.value(QStringLiteral("requireOrderNumber")).toBool();
        readFields(row);
        m_moveStatusesModel->setCheckedValues(row.value(QStringLiteral("moveStatuses")).toList());
        QList<SearchMultiComboBoxModel::NamedValue> users;
        for (const QVariant &user : row.value(QStringLiteral("users")).toList()) {
            const QVariantMap map = user.toMap();
            users.append({ map.value(QStringLiteral("name")).toString(),
                QString::number(map.value(QStringLiteral("id")).toLongLong()) });
        }
        m_usersModel->setInitialCheckedValues(users);
    } else {
        // A failed load leaves the members as they were; only the error text tells the page what
        // happened.
        m_errorText = result.errorText;
        if (m_errorText.isEmpty())
            m_errorText = tr("Not found!");
    }
    Q_EMIT dataChanged();
    // The argument is false after success and failure alike, so it does not tell the outcome.
    Q_EMIT loaded(false);
}

void AccountCodeModel::saveModel()
{
    HttpParams body;
    body.insert(QStringLiteral("id"), DB::ForeignKey(itemId()).toUInt());
    body.insert(QStringLiteral("name"), m_name);
    body.insert(QStringLiteral("description"), m_description);
    body.insert(QStringLiteral("accountId"), DB::ForeignKey(m_accountId));
    body.insert(QStringLiteral("active"), m_active);
    body.insert(QStringLiteral("requireOrderNumber"), m_requireOrderNumber);
    // The subclass's fields go into the same body, so they must be added before writeRecord()
    // sends it.
    writeFields(body);
    body.insert(QStringLiteral("users"), m_usersModel->checkedVariantList(QStringLiteral("id")));
    // Sent whatever requireOrderNumber holds.
    body.insert(QStringLiteral("moveStatuses"), m_moveStatusesModel->checkedValues());

    // A new code goes to the collection path, a stored one to the path with its id.
    writeRecord(isNew() ? m_path : HttpPath::of(m_path, itemId()), body);
}

#include "moc_AccountCodeModel.cpp"
