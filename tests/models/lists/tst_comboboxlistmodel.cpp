#include "models/lists/ComboBoxListModel.h"

#include <QSignalSpy>
#include <QTest>

class TestComboBoxListModel : public QObject
{
    Q_OBJECT

private:
    static QStringList texts(const ComboBoxListModel &model)
    {
        QStringList result;
        for (int row = 0; row < model.rowCount(); ++row)
            result.append(model.index(row).data(ComboBoxListModel::TextRole).toString());
        return result;
    }

private Q_SLOTS:
    void addItemRefusesEmptyTextsAndRepeats()
    {
        ComboBoxListModel model;
        model.addItem(QStringLiteral("Default"), QStringLiteral("Default"));
        model.addItem(QString(), QStringLiteral("no text"));
        model.addItem(QStringLiteral("Default"), QStringLiteral("Default"));
        // Same text, another value: a different item.
        model.addItem(QStringLiteral("Default"), 2);
        model.addItem(QStringLiteral("Test"), QStringLiteral("Test"), QStringLiteral("red"), 7);
        QCOMPARE(texts(model), QStringList({ "Default", "Default", "Test" }));

        const QModelIndex last = model.index(2);
        QCOMPARE(last.data(ComboBoxListModel::ValueRole), QVariant(QStringLiteral("Test")));
        QCOMPARE(last.data(ComboBoxListModel::TextColorRole), QVariant(QStringLiteral("red")));
        QCOMPARE(last.data(ComboBoxListModel::ExtraDataRole), QVariant(7));
        QVERIFY(!model.index(3).data(ComboBoxListModel::TextRole).isValid());
        QVERIFY(!last.data(ComboBoxListModel::ExtraDataRole + 1).isValid());
    }

    void insertItemAndClear()
    {
        ComboBoxListModel model;
        model.addItem(QStringLiteral("b"));
        model.insertItem(0, QStringLiteral("a"));
        model.insertItem(99, QStringLiteral("c"));
        QCOMPARE(texts(model), QStringList({ "a", "b", "c" }));

        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        model.clear();
        QCOMPARE(reset.count(), 1);
        QCOMPARE(model.rowCount(), 0);
    }

    void roleNamesForQml()
    {
        const QHash<int, QByteArray> names = ComboBoxListModel().roleNames();
        QCOMPARE(names.value(ComboBoxListModel::TextRole), QByteArray("text"));
        QCOMPARE(names.value(ComboBoxListModel::ValueRole), QByteArray("value"));
        QCOMPARE(int(ComboBoxListModel::TextRole), 257);
        QCOMPARE(int(ComboBoxListModel::ExtraDataRole), 260);
    }
};

QTEST_GUILESS_MAIN(TestComboBoxListModel)
#include "tst_comboboxlistmodel.moc"
