/*
 * Exercises CustomerModel and CustomerContactModel in memory, so apart from configuration changes
 * each call can be checked as soon as it returns. The data-driven tests feed the static
 * conversions for due dates, payment terms and credit ratings, including input that has no match.
 * The others build a fresh model each, change it through its setters and compare its fields,
 * signal counts and choice lists. Configuration is the one state shared between tests, and it is
 * set before a model is built wherever the model reads it on construction.
 */
#include "models/customers/CustomerContactModel.h"
#include "models/customers/CustomerModel.h"
#include "models/lists/ComboBoxListModel.h"
#include "models/tables/EnumColumnNames.h"
#include "models/tables/TableFilterColumn.h"
#include "models/tables/TableFilterModel.h"
#include "tools/configuration/ConfigurationManager.h"

#include <QSignalSpy>
#include <QTest>

namespace {

using Terms = CustomerModel::PaymentTerms;

// Reads a choice list the way a combo box does, as pairs of shown text and stored value in row
// order, so one comparison covers both.
QList<QPair<QString, QVariant>> comboRows(QAbstractListModel *model)
{
    QList<QPair<QString, QVariant>> rows;
    for (int row = 0; row < model->rowCount(); ++row)
        rows.append({ model->data(model->index(row), ComboBoxListModel::TextRole).toString(),
            model->data(model->index(row), ComboBoxListModel::ValueRole) });
    return rows;
}

} // namespace

// The customer's static operations, its choice lists, the billing mirror and
// what the contact model keeps, without the service.
class TestCustomerModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dueDates_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<Terms>("terms");
        QTest::addColumn<QDate>("due");
        // Terms count days, not months. From January 31, 2024, 29 days lead to February 29 and the
        // thirtieth to March 1; from February 29, 31 days lead to March 31 and 29 more to April
        // 29.
        QTest::newRow("net 30 over February") << QDate(2024, 1, 31) << Terms::Net30 << QDate(2024, 3, 1);
        QTest::newRow("net 15 onto the leap day") << QDate(2024, 2, 14) << Terms::Net15 << QDate(2024, 2, 29);
        QTest::newRow("net 60 from the leap day") << QDate(2024, 2, 29) << Terms::Net60 << QDate(2024, 4, 29);
        // Terms without a number of days give an invalid date, and so does a value outside the
        // enum. Callers have to test for that before they use the result.
        QTest::newRow("none") << QDate(2024, 1, 31) << Terms::None << QDate();
        QTest::newRow("due on receipt") << QDate(2024, 1, 31) << Terms::DueOnReceipt << QDate();
        QTest::newRow("unknown value") << QDate(2024, 1, 31) << Terms(-1) << QDate();
    }
    void dueDates()
    {
        QFETCH(QDate, date);
        QFETCH(Terms, terms);
        QFETCH(QDate, due);
        // Two invalid dates compare equal, so the rows without a due date need no branch of their
        // own.
        QCOMPARE(CustomerModel::getDueDate(date, terms), due);
    }

    void termsByName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Terms>("terms");
        // Case is ignored but blanks count: "NET 60" is found, while "Net30" and " Net 30" are
        // not. Input is not trimmed, and a name without a match becomes None instead of an error.
        QTest::newRow("as shown") << "Net 15" << Terms::Net15;
        QTest::newRow("capitals") << "NET 60" << Terms::Net60;
        QTest::newRow("mixed") << "dUe On ReCeIpT" << Terms::DueOnReceipt;
        QTest::newRow("lower") << "net 30" << Terms::Net30;
        QTest::newRow("leading blank") << " Net 30" << Terms::None;
        QTest::newRow("trailing blank") << "Net 30 " << Terms::None;
        QTest::newRow("no blank") << "Net30" << Terms::None;
        QTest::newRow("empty") << "" << Terms::None;
    }
    void termsByName()
    {
        QFETCH(QString, name);
        QFETCH(Terms, terms);
        QCOMPARE(CustomerModel::getPaymentTermsByName(name), terms);
        // The way back from terms to name and to terms again is checked only for real terms. None
        // is also the answer to any unknown name, so a round trip would prove nothing for it.
        if (terms != Terms::None)
            QCOMPARE(CustomerModel::getPaymentTermsByName(CustomerModel::getPaymentTermsName(terms)), terms);
    }

    void ratingNames_data()
    {
        QTest::addColumn<QString>("rating");
        QTest::addColumn<QString>("name");
        // A rating matches only as one exact capital letter. "AB" must not be taken for "A", and a
        // code without a match gives an empty name, not the code itself.
        QTest::newRow("A") << "A"
                           << "A (Excellent)";
        QTest::newRow("N") << "N"
                           << "N (No RTS Credit Established)";
        QTest::newRow("I") << "I"
                           << "I (Ineligible)";
        QTest::newRow("lower case") << "a"
                                    << "";
        QTest::newRow("two letters") << "AB"
                                     << "";
        QTest::newRow("no rating letter") << "E"
                                          << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void ratingNames()
    {
        QFETCH(QString, rating);
        QFETCH(QString, name);
        QCOMPARE(CustomerModel::getCreditRatingName(rating), name);
    }

    void tableCellsNameRatingsAndTerms()
    {
        // Table cells go through the same naming as the model, so a code that is not known shows
        // as an empty cell.
        QCOMPARE(EnumColumnNames::name(SqlTableColumn::CustomerRating, "C"), "C (Average)");
        QCOMPARE(EnumColumnNames::name(SqlTableColumn::CustomerRating, "c"), "");
        QCOMPARE(
            EnumColumnNames::name(SqlTableColumn::CustomerPaymentTerms, "DueOnReceipt"), "Due on Receipt");
        // Terms are looked up here by their enum key, such as "DueOnReceipt", and not by the shown
        // text that getPaymentTermsByName() takes. A key the enum lacks gives an empty text.
        QCOMPARE(EnumColumnNames::name(SqlTableColumn::CustomerPaymentTerms, "Net90"), "");
    }

    void choiceLists()
    {
        CustomerModel customer;
        // The stored values run from 0 for the blank item to 4 for the last one, so with five rows
        // value and row are the same at both ends.
        const auto terms = comboRows(customer.paymentTermsModel());
        QCOMPARE(terms.size(), 5);
        QCOMPARE(terms.first(), qMakePair(QStringLiteral(" "), QVariant(0)));
        QCOMPARE(terms.last(), qMakePair(QStringLiteral("Due on Receipt"), QVariant(4)));
        const auto methods = comboRows(customer.billingMethodModel());
        QCOMPARE(methods.size(), 4);
        QCOMPARE(methods.first().second.toInt(), 0);
        QCOMPARE(methods.last().first, "COD");
        const auto types = comboRows(customer.billingTypeModel());
        // Without a blank item the values start at 1, and a new customer already has the first
        // type. The type can therefore not be left open as the terms can.
        QCOMPARE(types.size(), 2); // no blank item
        QCOMPARE(types.first(), qMakePair(QStringLiteral("Factoring"), QVariant(1)));
        QCOMPARE(customer.billingType(), OrderModel::BillingType::Factoring);
        const auto ratings = comboRows(customer.creditRatingModel());
        QCOMPARE(ratings.size(), 8);
        QCOMPARE(ratings.first().second.toString(), QString());
        // The blank item takes row 0, so "N" in row 5 is the fifth real rating. Ratings are stored
        // as letters and not as numbers, unlike the terms.
        QCOMPARE(ratings.at(5), qMakePair(QStringLiteral("N (No RTS Credit Established)"), QVariant("N")));
        QVERIFY(customer.active());
    }

    void billingMirror()
    {
        // A new customer starts with billing off, so the mirror works before anything is switched.
        CustomerModel customer;
        customer.setAddress("12 Canal St");
        QCOMPARE(customer.billingAddress(), "12 Canal St");
        // A ZIP typed alone follows at once.
        QSignalSpy billingZip(&customer, &CustomerModel::billingZipChanged);
        customer.setZip("60606");
        QCOMPARE(customer.billingZip(), "60606");
        QVERIFY(billingZip.count() > 0);

        // Own billing data stays while billing is on.
        customer.setBillingActive(true);
        // From here on the two addresses are separate: the later city and ZIP of the profile must
        // not reach the billing fields.
        customer.setBillingAddress("PO Box 1");
        customer.setBillingZip("60680");
        customer.setCity("Chicago");
        customer.setZip("60607");
        QCOMPARE(customer.billingAddress(), "PO Box 1");
        QCOMPARE(customer.billingZip(), "60680");
        // The profile has a city by now, so an empty billing city shows that switching billing on
        // stopped the mirror for fields without their own value too.
        QVERIFY(customer.billingCity().isEmpty());

        // Switching it off copies the profile over the billing data at once.
        customer.setPhoneNumber("312-555-0101");
        // "PO Box 1" and 60680 are lost here. Switching billing on again would not bring them
        // back, because the copy overwrites the same fields and keeps nothing aside.
        customer.setBillingActive(false);
        QCOMPARE(customer.billingAddress(), "12 Canal St");
        QCOMPARE(customer.billingCity(), "Chicago");
        QCOMPARE(customer.billingZip(), "60607");
        QCOMPARE(customer.billingPhoneNumber(), "312-555-0101");
    }

    void writesSignalOnlyChanges()
    {
        CustomerModel customer;
        QSignalSpy data(&customer, &EditModel::dataChanged);
        QSignalSpy profile(&customer, &CustomerModel::profileDataChanged);
        QSignalSpy zip(&customer, &CustomerModel::zipChanged);
        // Both values equal what a new customer holds, a limit of 0 and an empty name, so no
        // signal is due.
        customer.setCreditLimit(0);
        customer.setName(QString());
        QCOMPARE(data.count(), 0);
        // NaN is unequal even to itself, so comparing it with the old value cannot hold back the
        // second signal.
        customer.setCreditLimit(qQNaN());
        QCOMPARE(data.count(), 1);
        customer.setCreditLimit(qQNaN()); // a NaN always counts as a change
        QCOMPARE(data.count(), 2);
        // The e-mail belongs to the profile data and is announced by that signal; the ZIP has one
        // of its own.
        customer.setEmail("ap@example.com");
        QCOMPARE(profile.count(), 1);
        customer.setZip("53703");
        QCOMPARE(zip.count(), 1);
    }

    void configurationFollowsWexAndFourkites()
    {
        ConfigurationManager *config = ConfigurationManager::getInstance();
        // Both settings are made before the customer exists, because the MC button takes its state
        // during construction.
        config->setTemporaryValue(ConfigurationManager::WexEnabled, false);
        config->setTemporaryValue(ConfigurationManager::CustomerParseEnable, true);
        CustomerModel customer;
        QVERIFY(!customer.wexCapitalVisible());
        QVERIFY(customer.mcButtonVisible());
        QSignalSpy wex(&customer, &CustomerModel::wexCapitalVisibleChanged);
        // Visibility of the WEX part follows the setting while the model lives, unlike the MC
        // button, and one change of the setting gives one signal.
        config->setTemporaryValue(ConfigurationManager::WexEnabled, true, 7);
        QVERIFY(customer.wexCapitalVisible());
        QCOMPARE(wex.count(), 1);
        config->setTemporaryValue(ConfigurationManager::FourkitesEnabled, true);
        QVERIFY(customer.fourkitesUpdatesVisible());
        config->setTemporaryValue(ConfigurationManager::CustomerParseEnable, false);
        QVERIFY(customer.mcButtonVisible()); // fixed at construction
    }

    void ordersFilterNamesTheCustomer()
    {
        CustomerModel customer;
        customer.setId("7");
        // Each call makes a new filter model that belongs to the caller, so both are held in
        // unique_ptr. Were the same object returned twice, it would be deleted twice.
        std::unique_ptr<TableFilterModel> first(customer.ordersFilterModel());
        std::unique_ptr<TableFilterModel> second(customer.ordersFilterModel());
        QVERIFY(first.get() != second.get());
        QCOMPARE(first->count(), 1);
        // The filter amounts to BillCustomerID = 7, with the value taken from the id set above.
        TableFilterColumn *column = first->data(0);
        QCOMPARE(column->name(), "BillCustomerID");
        QCOMPARE(column->value().toString(), "7");
        QCOMPARE(column->operation(), "=");
        QCOMPARE(column->condition(), "AND");
    }

    void contactKeepsItsCustomer()
    {
        CustomerContactModel contact;
        // The id "0" means a customer not yet stored, so the contact keeps an empty id and not a
        // reference to a record that does not exist.
        contact.setCustomerId("0");
        QVERIFY(contact.customerId().isEmpty());
        contact.setCustomerId("12");
        contact.setName("Ada");
        contact.setBilling(true);
        // Called by name through the meta-object, which reaches clear() whatever its access in
        // C++.
        QMetaObject::invokeMethod(&contact, "clear");
        // Clearing resets what the user entered but not the owner, so a contact typed next on the
        // same model still belongs to customer 12.
        QCOMPARE(contact.customerId(), "12");
        QVERIFY(contact.name().isEmpty());
        QVERIFY(!contact.billing());
    }
};

// Supplies main() and runs the private slots as tests. The class is declared in a source file, so
// the moc file has to be included below it.
QTEST_MAIN(TestCustomerModel)
#include "tst_customermodel.moc"
