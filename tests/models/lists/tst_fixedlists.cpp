/*
 * Checks five lists with fixed content by one common procedure. Each table row brings a factory
 * for the model, the expected rows and enumeration keys, and a wrapper around the class's own
 * naming function. The test body then compares what the list offers, what the enumeration declares
 * and what the naming function answers. These three may differ on purpose, since a value can be
 * declared or named without being offered for choice.
 */
#include "models/lists/ChargesTypeComboBoxListModel.h"
#include "models/lists/GenderComboBoxListModel.h"
#include "models/lists/RecurringComboBoxListModel.h"
#include "models/lists/TaxFormComboBoxListModel.h"
#include "models/lists/WeekDayComboBoxListModel.h"

#include <QAbstractItemModelTester>
#include <QMetaEnum>
#include <QTest>

#include <functional>
#include <memory>

using ListFactory = std::function<ComboBoxListModel *()>;
using NameFunction = std::function<QString(int)>;
// Needed for factories and naming functions to travel as column data, as QFETCH gets them back
// through the metatype system.
Q_DECLARE_METATYPE(ListFactory)
Q_DECLARE_METATYPE(NameFunction)

// The five fixed lists: their rows in order (text = value), their enumeration
// keys, and the names of every number from -1 to 9.
class TestFixedLists : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lists_data()
    {
        // The naming functions take different enumeration types, so the table wraps each in a
        // lambda on int; that way one test body serves all five classes.
        QTest::addColumn<ListFactory>("factory");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<NameFunction>("name");
        // Eleven entries: the name of number n stands at position n + 1, so the first one belongs
        // to -1.
        QTest::addColumn<QStringList>("names"); // of -1, 0, 1, ... 9

        // The blank choice has a single space as its text, because ComboBoxListModel::addItem()
        // refuses an empty one. The key is F1099 since a C++ identifier can't start with a digit,
        // while the shown text is plain "1099".
        QTest::newRow("tax form") << ListFactory([] { return new TaxFormComboBoxListModel; })
                                  << QStringList { " =0", "1099=1", "W2=2" }
                                  << QStringList { "None=0", "F1099=1", "W2=2" } << NameFunction([](int v) {
                                         // The cast may produce numbers without an enumerator,
                                         // such as -1 or 9; for a scoped enumeration that is well
                                         // defined, and the function must answer with an empty
                                         // string.
                                         return TaxFormComboBoxListModel::getTaxFormName(
                                             TaxFormComboBoxListModel::TaxForm(v));
                                     })
                                  << QStringList { "", " ", "1099", "W2", "", "", "", "", "", "", "" };
        // None is declared but neither offered nor named: 0 gives an empty string here, where the
        // other four lists give a space.
        QTest::newRow("gender") << ListFactory([] { return new GenderComboBoxListModel; })
                                << QStringList { "Male=1", "Female=2" }
                                << QStringList { "None=0", "Male=1", "Female=2" } << NameFunction([](int v) {
                                       return GenderComboBoxListModel::getGenderName(
                                           GenderComboBoxListModel::Gender(v));
                                   })
                                << QStringList { "", "", "Male", "Female", "", "", "", "", "", "", "" };
        // Monday is 1 and Sunday 7, the same numbering as Qt::DayOfWeek and QDate::dayOfWeek().
        QTest::newRow("week day") << ListFactory([] { return new WeekDayComboBoxListModel; })
                                  << QStringList { " =0", "Monday=1", "Tuesday=2", "Wednesday=3",
                                         "Thursday=4", "Friday=5", "Saturday=6", "Sunday=7" }
                                  << QStringList { "None=0", "Monday=1", "Tuesday=2", "Wednesday=3",
                                         "Thursday=4", "Friday=5", "Saturday=6", "Sunday=7" }
                                  << NameFunction([](int v) {
                                         return WeekDayComboBoxListModel::getWeekDayName(
                                             WeekDayComboBoxListModel::WeekDay(v));
                                     })
                                  << QStringList { "", " ", "Monday", "Tuesday", "Wednesday", "Thursday",
                                         "Friday", "Saturday", "Sunday", "", "" };
        // "One Time" is named, but not offered.
        QTest::newRow("recurring") << ListFactory([] { return new RecurringComboBoxListModel; })
                                   << QStringList { " =0", "Weekly=1", "Biweekly=2", "Monthly=3" }
                                   << QStringList { "None=0", "Weekly=1", "Biweekly=2", "Monthly=3",
                                          "OneTime=4" }
                                   << NameFunction([](int v) {
                                          return RecurringComboBoxListModel::getRecurringName(
                                              RecurringComboBoxListModel::Recurring(v));
                                      })
                                   << QStringList { "", " ", "Weekly", "Biweekly", "Monthly", "One Time", "",
                                          "", "", "", "" };
        // The reverse of a blank row: None is named with a space, but the list starts at
        // "Deduction", so its row 0 holds the value 1.
        QTest::newRow("charge type")
            << ListFactory([] { return new ChargesTypeComboBoxListModel; })
            << QStringList { "Deduction=1", "Reimbursement=2", "Earnings=3" }
            << QStringList { "None=0", "Deduction=1", "Reimbursement=2", "Earnings=3" }
            << NameFunction([](int v) {
                   return ChargesTypeComboBoxListModel::getTypeName(ChargesTypeComboBoxListModel::Type(v));
               })
            << QStringList { "", " ", "Deduction", "Reimbursement", "Earnings", "", "", "", "", "", "" };
    }

    void lists()
    {
        QFETCH(ListFactory, factory);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, keys);
        QFETCH(NameFunction, name);
        QFETCH(QStringList, names);

        // The factory returns a bare pointer and the test takes ownership. The tester is declared
        // after the model and so is destroyed before it.
        const std::unique_ptr<ComboBoxListModel> model(factory());
        QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QStringList shown;
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row);
            const QVariant value = index.data(ComboBoxListModel::ValueRole);
            // Values must be plain ints, not variants of the enumeration type, so that comparing
            // them with stored numbers works.
            QCOMPARE(value.typeId(), QMetaType::Int);
            QVERIFY(index.data(ComboBoxListModel::TextColorRole).toString().isEmpty());
            QVERIFY(!index.data(ComboBoxListModel::ExtraDataRole).isValid());
            // Joins text and value, so one comparison covers content, pairing and order; the blank
            // row becomes " =0".
            shown.append(index.data(ComboBoxListModel::TextRole).toString() + "=" + value.toString());
        }
        QCOMPARE(shown, rows);

        // The one scoped enumeration of the class: keys as the service sends them.
        const QMetaObject *meta = model->metaObject();
        // enumeratorCount() includes enumerations inherited from base classes, such as the roles
        // if they are registered; subtracting the offset leaves those of the class itself.
        QCOMPARE(meta->enumeratorCount() - meta->enumeratorOffset(), 1);
        // The offset is the index of the first enumeration that the class declares itself.
        const QMetaEnum enumeration = meta->enumerator(meta->enumeratorOffset());
        QVERIFY(enumeration.isScoped());
        QStringList enumKeys;
        // Goes through the keys in declaration order, so moving an enumerator fails the test even
        // when its number stays.
        for (int i = 0; i < enumeration.keyCount(); ++i)
            enumKeys.append(
                QString::fromLatin1(enumeration.key(i)) + "=" + QString::number(enumeration.value(i)));
        QCOMPARE(enumKeys, keys);

        QStringList named;
        // Runs past both ends of every enumeration, the largest of which stops at 7, to cover the
        // answers for unknown numbers.
        for (int value = -1; value <= 9; ++value)
            named.append(name(value));
        QCOMPARE(named, names);
    }
};

// The lists are read as plain models, so no GUI application is needed.
QTEST_GUILESS_MAIN(TestFixedLists)
#include "tst_fixedlists.moc"
