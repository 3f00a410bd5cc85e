/*
 * Checks how the commodity names get from a CSV resource into a combo box list. Two paths are
 * covered: building list models, which share one cached reading of the file, and calling
 * parseFromFile() directly, which gives the plain items. The cache lives as long as the process,
 * so the slot that counts file reads has to run before anything else builds a list.
 */
#include "common/TestEnvironment.h"
#include "models/lists/CommodityListModel.h"
#include "tools/configuration/ConfigurationManager.h"

#include <QAbstractItemModelTester>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class TestCommodityListModel : public QObject
{
    Q_OBJECT

private:
    // Created in initTestCase() and kept until the test object is destroyed, so it outlives every
    // slot.
    std::unique_ptr<TestEnvironment> env;

    static QString text(const ComboBoxListModel &model, int row)
    {
        return model.index(row).data(ComboBoxListModel::TextRole).toString();
    }
    static QVariant value(const ComboBoxListModel &model, int row)
    {
        return model.index(row).data(ComboBoxListModel::ValueRole);
    }

private Q_SLOTS:
    void initTestCase() { env = std::make_unique<TestEnvironment>(); }

    // The cache is filled once per run, by the first list: in capitals when
    // the company wants upper-case fields at that moment.
    void oneReadingPerRunInTheCaseOfTheFirst()
    {
        auto *config = ConfigurationManager::getInstance();
        // Must be set before the first list is built, because the case is decided when the cache
        // is filled.
        config->setTemporaryValue(ConfigurationManager::UppercaseFields, true);
        CommodityListModel first;
        QAbstractItemModelTester tester(&first, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(CommodityListModel::fileReads(), 1);
        QCOMPARE(first.rowCount(), 142);
        // Capitals apply to the shown text only; the value keeps the spelling of the file, so
        // stored data does not depend on the setting.
        QCOMPARE(text(first, 0), QStringLiteral("A+ SLABS"));
        QCOMPARE(value(first, 0), QVariant(QStringLiteral("A+ Slabs")));
        QCOMPARE(text(first, 141), QStringLiteral("WOOD PALLETS"));
        QCOMPARE(value(first, 141), QVariant(QStringLiteral("Wood Pallets")));
        QCOMPARE(value(first, 44), QVariant(QStringLiteral("Dunnage/ Recycle Wood")));

        config->setTemporaryValue(ConfigurationManager::UppercaseFields, false);
        CommodityListModel second;
        // Still one read: the second list is served from the cache and therefore stays in capitals
        // although the setting is now false.
        QCOMPARE(CommodityListModel::fileReads(), 1);
        QCOMPARE(second.rowCount(), 142);
        QCOMPARE(text(second, 141), QStringLiteral("WOOD PALLETS"));
        config->setTemporaryValue(ConfigurationManager::UppercaseFields, QVariant());
    }

    void theShippedFileAsItStands()
    {
        // Goes past the cache, so the texts appear in the file's own case.
        const auto items
            = CommodityListModel::parseFromFile(QString::fromLatin1(CommodityListModel::resourcePath));
        QCOMPARE(items.size(), 142);
        QCOMPARE(items.first().text, QStringLiteral("A+ Slabs"));
        QCOMPARE(items.last().text, QStringLiteral("Wood Pallets"));
        QStringList names;
        for (const auto &item : items) {
            QCOMPARE(item.value, QVariant(item.text));
            QVERIFY(item.color.isEmpty());
            QVERIFY(!item.extraData.isValid());
            names.append(item.text);
        }
        QStringList sorted = names;
        sorted.sort(Qt::CaseInsensitive);
        // The file itself must be in alphabetical order, ignoring case; a new name belongs in its
        // place, not at the end.
        QCOMPARE(names, sorted);
        QFile file(QString::fromLatin1(CommodityListModel::resourcePath));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Any edit of the file changes this byte count, and an added name also changes the 142
        // here and in the test above.
        QCOMPARE(file.size(), 1682);
    }

    void parsingAFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("commodities.csv");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // One sample for several cases: both line endings, a quoted comma, a second column to
        // ignore, an empty line that still yields an item, and a last line without a newline.
        file.write("Steel\r\n\"Glass, Bottles\",ignored\n\nPallets");
        file.close();
        QStringList names;
        for (const auto &item : CommodityListModel::parseFromFile(path))
            names.append(item.text);
        QCOMPARE(names, (QStringList { "Steel", "Glass, Bottles", "", "Pallets" }));
        // A file that can't be opened gives an empty list.
        QVERIFY(CommodityListModel::parseFromFile(dir.filePath("missing.csv")).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCommodityListModel)
#include "tst_commoditylistmodel.moc"
