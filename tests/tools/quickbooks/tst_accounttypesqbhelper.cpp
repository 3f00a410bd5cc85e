#include "tools/quickbooks/AccountTypesQBHelper.h"

#include <QMetaType>
#include <QTest>

using Class = QBTypes::AccountClass;
using SubType = QBTypes::AccountSubType;
using Type = QBTypes::AccountType;

class TestAccountTypesQBHelper : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void typeTable_data()
    {
        QTest::addColumn<Type>("type");
        QTest::addColumn<Class>("classification");
        QTest::addColumn<SubType>("subType");
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<QString>("online");
        QTest::newRow("None") << Type::None << Class::None << SubType::None << "None"
                              << "None";
        QTest::newRow("Expense") << Type::Expense << Class::Expense << SubType::Travel << "Expense"
                                 << "Expense";
        QTest::newRow("OtherExpense")
            << Type::OtherExpense << Class::Expense << SubType::Depreciation << "OtherExpense"
            << "Other Expense";
        QTest::newRow("Income") << Type::Income << Class::Revenue << SubType::OtherPrimaryIncome << "Income"
                                << "Income";
        QTest::newRow("OtherIncome") << Type::OtherIncome << Class::Revenue << SubType::OtherInvestmentIncome
                                     << "OtherIncome"
                                     << "Other Income";
        QTest::newRow("CostOfGoodsSold")
            << Type::CostOfGoodsSold << Class::Expense << SubType::CostOfLaborCos << "CostOfGoodsSold"
            << "Cost of Goods Sold";
        QTest::newRow("FixedAsset") << Type::FixedAsset << Class::Asset << SubType::FurnitureAndFixtures
                                    << "FixedAsset"
                                    << "Fixed Asset";
        QTest::newRow("OtherAsset") << Type::OtherAsset << Class::Asset << SubType::Licenses << "OtherAsset"
                                    << "Other Asset";
        QTest::newRow("OtherCurrentAsset")
            << Type::OtherCurrentAsset << Class::Asset << SubType::EmployeeCashAdvances << "OtherCurrentAsset"
            << "Other Current Asset";
        QTest::newRow("LongTermLiability")
            << Type::LongTermLiability << Class::Liability << SubType::NotesPayable << "LongTermLiability"
            << "Long Term Liability";
        QTest::newRow("OtherCurrentLiability") << Type::OtherCurrentLiability << Class::Liability
                                               << SubType::OtherCurrentLiabilities << "OtherCurrentLiability"
                                               << "Other Current Liability";
        QTest::newRow("Bank") << Type::Bank << Class::Asset << SubType::CashOnHand << "Bank"
                              << "Bank";
        QTest::newRow("AccountsReceivable")
            << Type::AccountsReceivable << Class::Asset << SubType::AccountsReceivable << "AccountsReceivable"
            << "Accounts Receivable";
        QTest::newRow("Equity") << Type::Equity << Class::Equity << SubType::OpeningBalanceEquity << "Equity"
                                << "Equity";
        QTest::newRow("AccountsPayable")
            << Type::AccountsPayable << Class::Liability << SubType::AccountsPayable << "AccountsPayable"
            << "Accounts Payable";
        QTest::newRow("CreditCard") << Type::CreditCard << Class::Liability << SubType::CreditCard
                                    << "CreditCard"
                                    << "Credit Card";
    }
    void typeTable()
    {
        QFETCH(Type, type);
        QFETCH(Class, classification);
        QFETCH(SubType, subType);
        QFETCH(QString, desktop);
        QFETCH(QString, online);
        QCOMPARE(AccountTypesQBHelper::getClassification(type), classification);
        QCOMPARE(AccountTypesQBHelper::getSubType(type), subType);
        QCOMPARE(AccountTypesQBHelper::toDesktopString(type), desktop);
        QCOMPARE(AccountTypesQBHelper::toOnlineString(type), online);
        // And back, from either dialect.
        QCOMPARE(AccountTypesQBHelper::typeFromString(desktop), type);
        QCOMPARE(AccountTypesQBHelper::typeFromString(online), type);
        const QString subKey = AccountTypesQBHelper::toOnlineString(subType);
        QCOMPARE(AccountTypesQBHelper::subTypeFromString(subKey), subType);
        const QString classKey = AccountTypesQBHelper::toOnlineString(classification);
        QCOMPARE(AccountTypesQBHelper::classificationFromString(classKey), classification);
    }

    void outOfRange()
    {
        QCOMPARE(AccountTypesQBHelper::getClassification(Type(16)), Class::None);
        QCOMPARE(AccountTypesQBHelper::getSubType(Type(-1)), SubType::None);
        QCOMPARE(AccountTypesQBHelper::toOnlineString(SubType(-1)), QString());
        QCOMPARE(
            AccountTypesQBHelper::toOnlineString(SubType::CostOfLaborCos), QStringLiteral("CostOfLaborCos"));
    }

    void lenientType_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("type");
        QTest::newRow("Online name") << "Cost of Goods Sold" << 5;
        QTest::newRow("key") << "CostOfGoodsSold" << 5;
        QTest::newRow("small letters") << "costofgoodssold" << 5;
        QTest::newRow("blanks anywhere") << " Accounts  Receivable " << 12;
        QTest::newRow("mixed case with blanks") << "oTHER current ASSET" << 8;
        QTest::newRow("none by name") << "none" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("names no type") << "Crypto" << 0;
        QTest::newRow("a number") << "5" << 0;
    }
    void lenientType()
    {
        QFETCH(QString, text);
        QFETCH(int, type);
        QCOMPARE(int(AccountTypesQBHelper::typeFromString(text)), type);
    }

    void exactLookups_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("subType");
        QTest::addColumn<int>("classification");
        QTest::newRow("sub type key") << "CashOnHand" << 1 << -1;
        QTest::newRow("class key") << "Asset" << -1 << 1;
        QTest::newRow("a key of both") << "AccountsReceivable" << 5 << -1;
        QTest::newRow("blanks are not removed") << "Accounts Receivable" << -1 << -1;
        QTest::newRow("case counts") << "asset" << -1 << -1;
        QTest::newRow("the spelling QuickBooks uses") << "CostOfLaborCost" << -1 << -1;
        QTest::newRow("empty") << "" << -1 << -1;
        QTest::newRow("None") << "None" << 0 << 0;
    }
    void exactLookups()
    {
        QFETCH(QString, text);
        QFETCH(int, subType);
        QFETCH(int, classification);
        QCOMPARE(int(AccountTypesQBHelper::subTypeFromString(text)), subType);
        QCOMPARE(int(AccountTypesQBHelper::classificationFromString(text)), classification);
    }

    void metaTypeNames()
    {
        QCOMPARE(QByteArray(QMetaType::fromType<Type>().name()), QByteArray("QBTypes::AccountType"));
        QCOMPARE(QByteArray(QMetaType::fromType<SubType>().name()), QByteArray("QBTypes::AccountSubType"));
        QCOMPARE(QByteArray(QMetaType::fromType<Class>().name()), QByteArray("QBTypes::AccountClass"));
    }
};

QTEST_GUILESS_MAIN(TestAccountTypesQBHelper)
#include "tst_accounttypesqbhelper.moc"
