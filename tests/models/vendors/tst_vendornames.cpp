/*
 * Checks the static helpers of VendorModel for tax ids and type texts, the same texts as looked up
 * for table columns, and the state of a new vendor. The first two run from data tables, where a
 * row holds an input or a computed text beside the expected result.
 */
#include "common/TestEnvironment.h"
#include "models/tables/EnumColumnNames.h"
#include "models/vendors/VendorModel.h"

#include <QTest>

#include <memory>

// The tax id check and the type texts the vendor and company records share.
class TestVendorNames : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;

private Q_SLOTS:
    // Held by the test object, so the environment lasts through all the tests.
    void initTestCase() { env = std::make_unique<TestEnvironment>(); }

    void checkTaxID_data()
    {
        QTest::addColumn<QString>("taxId");
        QTest::addColumn<bool>("passes");
        // Two forms pass, hyphens included: two digits and seven, or three, two and four.
        QTest::newRow("EIN") << "12-3456789" << true;
        QTest::newRow("SSN") << "123-45-6789" << true;
        QTest::newRow("digits only") << "123456789" << false;
        QTest::newRow("EIN one digit long") << "12-34567890" << false;
        QTest::newRow("empty") << "" << false;
        // Refused on purpose: the whole text must be the number, not just
        // its ending.
        QTest::newRow("letters before an EIN") << "AB12-3456789" << false;
        QTest::newRow("a digit before an SSN") << "9123-45-6789" << false;
        QTest::newRow("a blank before an EIN") << " 12-3456789" << false;
        QTest::newRow("a blank after an SSN") << "123-45-6789 " << false;
        QTest::newRow("SSN short") << "123-45-678" << false;
    }

    void checkTaxID()
    {
        QFETCH(QString, taxId);
        // Compares with the "passes" column of the current row.
        QTEST(VendorModel::checkTaxID(taxId), "passes");
    }

    void names_data()
    {
        // The texts are computed while the rows are built, so names() only has to compare them.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        using B = VendorModel::BusinessType;
        using T = VendorModel::Type;
        // NA reads as a single blank, which keeps it apart from the empty text of an unknown
        // value.
        QTest::newRow("NA") << VendorModel::getTypeName(T::NA) << " ";
        QTest::newRow("Driver") << VendorModel::getTypeName(T::Driver) << "Driver";
        QTest::newRow("Staff") << VendorModel::getTypeName(T::Staff) << "Staff";
        // Casts reach values no enumerator has, on both sides of the range: with three types
        // counted from 0, 3 is the first past the end.
        QTest::newRow("unknown type") << VendorModel::getTypeName(T(-1)) << "";
        QTest::newRow("type past the end") << VendorModel::getTypeName(T(3)) << "";
        QTest::newRow("None") << VendorModel::getBusinessTypeName(B::None) << "None";
        QTest::newRow("LLC") << VendorModel::getBusinessTypeName(B::LLC) << "LLC";
        QTest::newRow("CCorp") << VendorModel::getBusinessTypeName(B::CCorp) << "C Corp";
        QTest::newRow("SCorp") << VendorModel::getBusinessTypeName(B::SCorp) << "S Corp";
        QTest::newRow("SoleProprietorship")
            << VendorModel::getBusinessTypeName(B::SoleProprietorship) << "Sole Proprietorship";
        QTest::newRow("Partnership") << VendorModel::getBusinessTypeName(B::Partnership) << "Partnership";
        QTest::newRow("column Driver")
            << EnumColumnNames::name(SqlTableColumn::VendorType, "Driver") << "Driver";
        // The column lookup starts from the name of the value as text, yet must give the same
        // blank as getTypeName(), and an empty text for a name it does not know.
        QTest::newRow("column NA") << EnumColumnNames::name(SqlTableColumn::VendorType, "NA") << " ";
        QTest::newRow("column unknown") << EnumColumnNames::name(SqlTableColumn::VendorType, "Owner") << "";
    }

    void names()
    {
        QFETCH(QString, name);
        QTEST(name, "expected");
    }

    void comboModelsListEveryValue()
    {
        VendorModel vendor;
        // Three types (NA, Driver, Staff) and six business types, from None to Partnership. A
        // value added to either enum changes these counts.
        QCOMPARE(vendor.typeModel()->rowCount(), 3);
        QCOMPARE(vendor.businessTypeModel()->rowCount(), 6);
        // A vendor that was never loaded starts without a type, active and not marked for 1099.
        QCOMPARE(vendor.type(), VendorModel::Type::NA);
        QCOMPARE(vendor.businessType(), VendorModel::BusinessType::None);
        QVERIFY(vendor.property("active").toBool());
        QVERIFY(!vendor.property("f1099").toBool());
    }
};

QTEST_MAIN(TestVendorNames)
#include "tst_vendornames.moc"
