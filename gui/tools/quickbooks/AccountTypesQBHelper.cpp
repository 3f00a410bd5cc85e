/*
 * Maps account types to their class and default detail type, and converts the three enumerations
 * to and from text. The two lookups read constant tables, built on first use, and fall back to
 * None. The writers start from the enumerator's own key, so renaming an enumerator changes the
 * text that is written. The readers search the keys as well, loosely for types and exactly for the
 * other two.
 */
#include "AccountTypesQBHelper.h"

#include "tools/converters/EnumFromKey.h"

#include <QHash>
#include <QMetaEnum>
#include <QRegularExpression>

namespace {

using Class = QBTypes::AccountClass;
using SubType = QBTypes::AccountSubType;
using Type = QBTypes::AccountType;

// A type added to the enumeration needs an entry here and in subTypes(), or its lookups answer
// None.
const QHash<Type, Class> &classes()
{
    static const QHash<Type, Class> table { { Type::Expense, Class::Expense },
        { Type::OtherExpense, Class::Expense }, { Type::Income, Class::Revenue },
        { Type::OtherIncome, Class::Revenue }, { Type::CostOfGoodsSold, Class::Expense },
        { Type::FixedAsset, Class::Asset }, { Type::OtherAsset, Class::Asset },
        { Type::OtherCurrentAsset, Class::Asset }, { Type::LongTermLiability, Class::Liability },
        { Type::OtherCurrentLiability, Class::Liability }, { Type::Bank, Class::Asset },
        { Type::AccountsReceivable, Class::Asset }, { Type::Equity, Class::Equity },
        { Type::AccountsPayable, Class::Liability }, { Type::CreditCard, Class::Liability } };
    return table;
}

const QHash<Type, SubType> &subTypes()
{
    static const QHash<Type, SubType> table { { Type::Expense, SubType::Travel },
        { Type::OtherExpense, SubType::Depreciation }, { Type::Income, SubType::OtherPrimaryIncome },
        { Type::OtherIncome, SubType::OtherInvestmentIncome },
        { Type::CostOfGoodsSold, SubType::CostOfLaborCos },
        { Type::FixedAsset, SubType::FurnitureAndFixtures }, { Type::OtherAsset, SubType::Licenses },
        { Type::OtherCurrentAsset, SubType::EmployeeCashAdvances },
        { Type::LongTermLiability, SubType::NotesPayable },
        { Type::OtherCurrentLiability, SubType::OtherCurrentLiabilities },
        { Type::Bank, SubType::CashOnHand }, { Type::AccountsReceivable, SubType::AccountsReceivable },
        { Type::Equity, SubType::OpeningBalanceEquity }, { Type::AccountsPayable, SubType::AccountsPayable },
        { Type::CreditCard, SubType::CreditCard } };
    return table;
}

// E must be registered with Qt's meta-object system. A value without an enumerator has a null key,
// which becomes an empty string.
template<typename E> QString keyOf(E value)
{
    return QString::fromLatin1(QMetaEnum::fromType<E>().valueToKey(int(value)));
}

} // namespace

QBTypes::AccountClass AccountTypesQBHelper::getClassification(QBTypes::AccountType type)
{
    return classes().value(type, Class::None);
}

QBTypes::AccountSubType AccountTypesQBHelper::getSubType(QBTypes::AccountType type)
{
    return subTypes().value(type, SubType::None);
}

QString AccountTypesQBHelper::toDesktopString(QBTypes::AccountType type)
{
    return keyOf(type);
}

QString AccountTypesQBHelper::toOnlineString(QBTypes::AccountType type)
{
    // The general rule below would write "Cost Of Goods Sold", with a capital "Of".
    if (type == Type::CostOfGoodsSold)
        return QStringLiteral("Cost of Goods Sold");
    // Matches the empty place between a small and a capital letter, so the replacement inserts a
    // blank without losing a letter: "AccountsReceivable" becomes "Accounts Receivable", while
    // "Bank" stays as it is.
    static const QRegularExpression wordStart(QStringLiteral("(?<=[a-z])(?=[A-Z])"));
    return keyOf(type).replace(wordStart, QStringLiteral(" "));
}

QString AccountTypesQBHelper::toOnlineString(QBTypes::AccountSubType subType)
{
    return keyOf(subType);
}

QString AccountTypesQBHelper::toOnlineString(QBTypes::AccountClass accountClass)
{
    return keyOf(accountClass);
}

QBTypes::AccountType AccountTypesQBHelper::typeFromString(const QString &text)
{
    // Dropping blanks and ignoring case brings both dialects to one key: "Cost of Goods Sold"
    // becomes "CostofGoodsSold", which matches "CostOfGoodsSold". Only the plain blank is removed,
    // not tabs or other white space.
    QString key = text;
    key.remove(QLatin1Char(' '));
    const QMetaEnum types = QMetaEnum::fromType<Type>();
    for (int i = 0; i < types.keyCount(); ++i)
        if (key.compare(QLatin1String(types.key(i)), Qt::CaseInsensitive) == 0)
            return Type(types.value(i));
    // Reached by a text that matches no key, the empty one included.
    return Type::None;
}

QBTypes::AccountSubType AccountTypesQBHelper::subTypeFromString(const QString &text)
{
    // The text goes on unchanged, without the removal of blanks that typeFromString() does first.
    return enumFromKey<SubType>(text);
}

QBTypes::AccountClass AccountTypesQBHelper::classificationFromString(const QString &text)
{
    return enumFromKey<Class>(text);
}
