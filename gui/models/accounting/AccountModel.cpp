/*
 * Loads, edits and saves an account through the service's accounts path, keeping its class, type
 * and QuickBooks lock in step. A class change refills the type list and picks a type;
 * updateModels() then prunes the lists of a saved account. A loaded record passes through the same
 * setters, so their order in applyRecord() matters. Saving posts or puts the fields and ends in
 * saved(). QuickBooks actions go to EditModel with the account's own company number, and
 * onQBUpdated() takes in the outcome.
 */
#include "AccountModel.h"

#include "models/edit/QBRecordProcessor.h"
#include "models/edit/RecordReply.h"
#include "models/lists/ComboBoxListModel.h"
#include "tools/converters/EnumFromKey.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRecordPath.h"
#include "tools/quickbooks/AccountTypesQBHelper.h"

#include <QCoreApplication>

namespace {

using Class = QBTypes::AccountClass;
using AccountModelType = QBTypes::AccountType;

// Pairs an enum value with its untranslated name, so that both tables can be constexpr and share
// nameOf().
struct Named
{
    int value;
    const char *name;
};

// QT_TRANSLATE_NOOP only marks the text for extraction. nameOf() translates it later under the
// context "AccountModel", so the context in every row has to match that one. The constructor fills
// the class list in this order.
constexpr Named classNames[] = { { int(Class::Asset), QT_TRANSLATE_NOOP("AccountModel", "Asset") },
    { int(Class::Equity), QT_TRANSLATE_NOOP("AccountModel", "Equity") },
    { int(Class::Expense), QT_TRANSLATE_NOOP("AccountModel", "Expense") },
    { int(Class::Liability), QT_TRANSLATE_NOOP("AccountModel", "Liability") },
    { int(Class::Revenue), QT_TRANSLATE_NOOP("AccountModel", "Revenue") } };

constexpr Named typeNames[] = { { int(AccountModelType::Expense),
                                    QT_TRANSLATE_NOOP("AccountModel", "Expense") },
    { int(AccountModelType::OtherExpense), QT_TRANSLATE_NOOP("AccountModel", "Other Expense") },
    { int(AccountModelType::Income), QT_TRANSLATE_NOOP("AccountModel", "Income") },
    { int(AccountModelType::OtherIncome), QT_TRANSLATE_NOOP("AccountModel", "Other Income") },
    { int(AccountModelType::CostOfGoodsSold), QT_TRANSLATE_NOOP("AccountModel", "Cost Of Goods Sold") },
    { int(AccountModelType::FixedAsset), QT_TRANSLATE_NOOP("AccountModel", "Fixed Asset") },
    { int(AccountModelType::OtherAsset), QT_TRANSLATE_NOOP("AccountModel", "Other Asset") },
    { int(AccountModelType::OtherCurrentAsset), QT_TRANSLATE_NOOP("AccountModel", "Other Current Asset") },
    { int(AccountModelType::LongTermLiability), QT_TRANSLATE_NOOP("AccountModel", "Long Term Liability") },
    { int(AccountModelType::OtherCurrentLiability),
        QT_TRANSLATE_NOOP("AccountModel", "Other Current Liability") },
    { int(AccountModelType::Bank), QT_TRANSLATE_NOOP("AccountModel", "Bank") },
    { int(AccountModelType::AccountsReceivable), QT_TRANSLATE_NOOP("AccountModel", "Accounts Receivable") },
    { int(AccountModelType::Equity), QT_TRANSLATE_NOOP("AccountModel", "Equity") },
    { int(AccountModelType::AccountsPayable), QT_TRANSLATE_NOOP("AccountModel", "Accounts Payable") },
    { int(AccountModelType::CreditCard), QT_TRANSLATE_NOOP("AccountModel", "Credit Card") } };

// Translates at each call, so a name follows the translators installed at that moment. A value
// without a row, such as None or the -1 of an unknown text, gives an empty string.
template<std::size_t N> QString nameOf(const Named (&table)[N], int value)
{
    for (const Named &entry : table)
        if (entry.value == value)
            return QCoreApplication::translate("AccountModel", entry.name);
    return {};
}

// A list id QuickBooks gave the account: anything but nothing, "0" or "false".
bool isListId(const QVariant &value)
{
    // As text a boolean false becomes "false" and a number 0 becomes "0", so the two comparisons
    // cover those forms as well as strings.
    const QString text = value.toString();
    return !text.isEmpty() && text != QLatin1String("0") && text != QLatin1String("false");
}

// The service's type text, read leniently; a text that names no type reads
// as -1, so that a save sends it back as it came.
AccountModelType typeOfRecord(const QString &text)
{
    // An empty text and "none" in any case stay None, while another text that the helper reads as
    // None becomes -1. That keeps "no type" apart from "a type not known here".
    const AccountModelType type = AccountTypesQBHelper::typeFromString(text);
    if (type == AccountModelType::None && !text.isEmpty()
        && text.compare(QLatin1String("None"), Qt::CaseInsensitive) != 0)
        return AccountModelType(-1);
    return type;
}

// The service's class text; an account kept without one has none chosen,
// and a text that names no class reads as -1, sent back as it came.
QBTypes::AccountClass classOfRecord(const QString &text)
{
    if (text.isEmpty())
        return QBTypes::AccountClass::None;
    return AccountTypesQBHelper::classificationFromString(text);
}

} // namespace

QString AccountModel::getAccountClassName(QBTypes::AccountClass accountClass)
{
    return nameOf(classNames, int(accountClass));
}

QString AccountModel::getAccountTypeName(QBTypes::AccountType type)
{
    return nameOf(typeNames, int(type));
}

// The order inside each class matters: applyClassRule() picks the first type as the default, so
// Asset starts as OtherCurrentAsset and Revenue as Income. Equity is the only class whose default
// is a special type, as it has no other.
AccountModel::AccountModel(QObject *parent)
    : EditModel(QStringLiteral("qrc:///qml/pages/edit/AccountPage.qml"), parent)
    , m_accounts(new ComboBoxListModel(this))
    , m_accountClasses(new ComboBoxListModel(this))
    , m_classTypes { { Class::Asset,
                         { AccountModelType::OtherCurrentAsset, AccountModelType::FixedAsset,
                             AccountModelType::OtherAsset, AccountModelType::Bank,
                             AccountModelType::AccountsReceivable } },
        { Class::Equity, { AccountModelType::Equity } },
        { Class::Expense,
            { AccountModelType::Expense, AccountModelType::OtherExpense,
                AccountModelType::CostOfGoodsSold } },
        { Class::Liability,
            { AccountModelType::LongTermLiability, AccountModelType::OtherCurrentLiability,
                AccountModelType::AccountsPayable, AccountModelType::CreditCard } },
        { Class::Revenue, { AccountModelType::Income, AccountModelType::OtherIncome } } }
    , m_specialTypes { AccountModelType::AccountsPayable, AccountModelType::AccountsReceivable,
        AccountModelType::Equity }
{
    m_qbInvoicingCompanyRequired = false;
    // Looks the processor up by the key QuickBooksProcessors::install() registers, so install()
    // has to run before an account is made.
    qbProcessor = QBRecordProcessor::makeFor(staticMetaObject, this);
    for (const Named &entry : classNames)
        m_accountClasses->addItem(getAccountClassName(Class(entry.value)), entry.value);
    applyClassRule();
    connect(this, &EditModel::qbUpdated, this, &AccountModel::onQBUpdated);
}

void AccountModel::setName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    Q_EMIT dataChanged();
}

void AccountModel::setAccountType(QBTypes::AccountType type)
{
    if (type == m_accountType)
        return;
    m_accountType = type;
    Q_EMIT accountTypeChanged();
}

// accountClassChanged goes out before the class rule runs, so its handlers still see the old type.
// The new type follows with its own signal.
void AccountModel::setAccountClass(QBTypes::AccountClass accountClass)
{
    if (accountClass == m_accountClass)
        return;
    m_accountClass = accountClass;
    Q_EMIT accountClassChanged();
    applyClassRule();
}

// Makes the type fit the class: no class means no type, and a known class refills the type list
// and selects its first entry. From Asset to Liability, for example, the list becomes the four
// liability types and the type becomes LongTermLiability.
void AccountModel::applyClassRule()
{
    if (m_accountClass == Class::None) {
        setAccountType(AccountModelType::None);
        return;
    }
    m_accounts->clear();
    const QList<AccountModelType> types = m_classTypes.value(m_accountClass);
    for (const AccountModelType type : types)
        m_accounts->addItem(getAccountTypeName(type), int(type));
    // A class that m_classTypes does not hold, such as the -1 of an unknown text, leaves an empty
    // list and the type untouched.
    if (types.isEmpty())
        return;
    // The type has to be set before updateModels(), which spares the current type when it removes
    // the special ones.
    setAccountType(types.constFirst());
    if (!m_holdListRule)
        updateModels();
}

void AccountModel::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    Q_EMIT dataChanged();
}

// Turning the flag off also clears the parent, so a caller that sets both must give the flag and
// the parent values that agree.
void AccountModel::setSubaccount(bool subaccount)
{
    if (subaccount == m_subaccount)
        return;
    m_subaccount = subaccount;
    Q_EMIT subaccountChanged();
    // Only a subaccount has a parent.
    if (!m_subaccount)
        setParentId(QString());
}

void AccountModel::setInvoicingCompanyId(const QString &id)
{
    const DB::ForeignKey key(id);
    if (key == m_invoicingCompanyId)
        return;
    m_invoicingCompanyId = key;
    Q_EMIT dataChanged();
}

void AccountModel::setParentId(const QString &id)
{
    const DB::ForeignKey key(id);
    if (key == m_parentId)
        return;
    m_parentId = key;
    Q_EMIT parentIdChanged();
}

void AccountModel::setAccountNumber(const QString &number)
{
    if (number == m_accountNumber)
        return;
    m_accountNumber = number;
    Q_EMIT dataChanged();
}

void AccountModel::setQBExported(bool exported)
{
    if (exported == m_isQBExported)
        return;
    m_isQBExported = exported;
    Q_EMIT isQBExportedChanged();
}

// A special type locks the choice whatever the export state; another type is open until the
// account is exported. The setters do not call this, so whoever changes the type or the export
// flag has to do so when the lock should follow.
void AccountModel::updateIsTypeEnabled()
{
    m_isTypeEnabled = m_specialTypes.contains(m_accountType) ? false : !m_isQBExported;
    Q_EMIT isTypeEnabledChanged();
}

// Does nothing for a new account, which may still take any class and type. Removal from the class
// list is lasting, since only the constructor fills it, while the type list is rebuilt at each
// class change.
void AccountModel::updateModels()
{
    if (m_accountType == AccountModelType::None || isNew())
        return;
    if (m_accountClass != Class::Equity)
        m_accountClasses->removeItem(int(Class::Equity));
    for (const AccountModelType special : std::as_const(m_specialTypes))
        if (special != m_accountType)
            m_accounts->removeItem(int(special));
}

void AccountModel::loadExisting()
{
    // The extraData block is requested because applyRecord() reads the QuickBooks list id from it.
    readRecord(HttpPath::format(u"accounts/%1?extraData=true", itemId()), [this] { applyRecord(); });
}

// Plain fields are written directly and announced by one dataChanged at the end; fields with a
// signal or a rule of their own go through their setters.
void AccountModel::applyRecord()
{
    const QVariantMap &row = recordValues;
    m_name = row.value(QStringLiteral("name")).toString();
    // Without the hold, the class rule would prune the list around the class's default type. An
    // Accounts Receivable account would pass through OtherCurrentAsset, and its own type would be
    // gone from the list before it is set below.
    m_holdListRule = true;
    setAccountClass(classOfRecord(row.value(QStringLiteral("accountClass")).toString()));
    m_holdListRule = false;
    // Comes after the class, whose rule has just selected the default type; the stored type
    // replaces it here.
    setAccountType(typeOfRecord(row.value(QStringLiteral("accountType")).toString()));
    m_active = row.value(QStringLiteral("active")).toBool();
    m_invoicingCompanyId = DB::ForeignKey(row.value(QStringLiteral("companyId")).toString());
    m_accountNumber = row.value(QStringLiteral("accountNumber")).toString();
    // The parent goes first because the subaccount flag is derived from it: a valid parent makes
    // the account a subaccount.
    setParentId(row.value(QStringLiteral("parentId")).toString());
    setSubaccount(m_parentId.isValid());
    setQBExported(isListId(HttpRecordPath::value(row, QStringLiteral("extraData.qbListId"))));
    setQbEnabled(true);
    Q_EMIT dataChanged();
    // Both rules read the type, and the lock also reads the export flag, so they run once
    // everything above is in place.
    updateIsTypeEnabled();
    updateModels();
}

void AccountModel::saveModel()
{
    HttpParams body;
    body.insert(QStringLiteral("active"), m_active);
    body.insert(QStringLiteral("companyId"), m_invoicingCompanyId);
    body.insert(QStringLiteral("name"), m_name);
    // An empty number is sent as a null value instead of an empty string.
    body.insert(
        QStringLiteral("accountNumber"), m_accountNumber.isEmpty() ? QVariant() : QVariant(m_accountNumber));
    body.insert(QStringLiteral("parentId"), m_parentId);
    // A class or type this client does not know goes back as it came.
    insertEnumParam(
        body, QStringLiteral("accountType"), m_accountType, recordValues, QStringLiteral("accountType"));
    insertEnumParam(
        body, QStringLiteral("accountClass"), m_accountClass, recordValues, QStringLiteral("accountClass"));
    // Taken before the request, because the reply gives a created account its id; the handler
    // still has to know which kind of save it was.
    const bool creating = isNew();
    HttpRequest *request = newRecordRequest();
    connect(
        request, &HttpRequest::finished, this,
        [this, creating](const HttpResult &result) {
            const bool success = result.isSuccess();
            if (success) {
                // The id is set before updateModels(), which skips new accounts. The lock is
                // refreshed here because a first save fixes a special type, and choosing that type
                // did not lock it.
                if (creating) {
                    setId(firstRowOf(result).value(QStringLiteral("id")).toString());
                    updateIsTypeEnabled();
                }
                updateModels();
            }
            // Assigned on success too, so the text of an earlier failure does not linger.
            m_errorText = result.errorText;
            setQbEnabled(success);
            Q_EMIT saved(success);
        },
        Qt::QueuedConnection);
    if (creating)
        request->post(QStringLiteral("accounts"), body, 0);
    else
        request->put(HttpPath::of(QStringLiteral("accounts"), itemId()), body);
}

// The invoicing company id as a decimal number: "17" gives 17, and an empty or non-numeric id
// gives 0.
uint AccountModel::companyNumber() const
{
    bool ok = false;
    const uint number = m_invoicingCompanyId.toString().toUInt(&ok, 10);
    return ok ? number : 0;
}

// The company passed in is ignored in favour of the account's own; unlinkQB() does the same.
void AccountModel::updateQB(uint)
{
    EditModel::updateQB(companyNumber());
}

void AccountModel::unlinkQB(uint)
{
    EditModel::unlinkQB(companyNumber());
}

// After a success only QBUpdate marks the account as exported, and any other operation clears the
// mark. A failure leaves the mark as it was.
void AccountModel::onQBUpdated(bool success, EditModel::QBEnabled operation)
{
    if (success)
        setQBExported(operation == QBUpdate);
    updateIsTypeEnabled();
}

#include "moc_AccountModel.cpp"
