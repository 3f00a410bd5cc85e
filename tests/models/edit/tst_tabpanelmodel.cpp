/*
 * Builds small tab panel models in C++, calls them the way a page would, and counts the signals
 * that come out of the model and its elements. Spies are attached after the setup they should not
 * count, then the call under test runs, then the counts are compared. A click or hover enters the
 * model by row and leaves as a signal of the element at that row, or as openSaveDialog. A changed
 * element property travels the other way, from the element up to dataChanged of the model.
 */
#include "models/edit/TabPanelElement.h"
#include "models/edit/TabPanelModel.h"

#include <QSignalSpy>
#include <QTest>

// The tab bar's model: clicks and hovers to the elements, the save offer of
// an unsaved record, and one dataChanged per shown change.
class TestTabPanelModel : public QObject
{
    Q_OBJECT

private:
    // A model with `count` elements, each a child of it as in QML.
    static std::unique_ptr<TabPanelModel> makeModel(int count)
    {
        auto model = std::make_unique<TabPanelModel>();
        // QQmlListProperty is a set of function pointers, so append and at take the property
        // itself as their first argument, as the QML engine calls them.
        QQmlListProperty<TabPanelElement> list = model->data();
        for (int i = 0; i < count; ++i) {
            // The model is the parent and deletes the element, so pointers from element() are good
            // only while the model lives.
            auto *element = new TabPanelElement(model.get());
            element->setText(QStringLiteral("Tab %1").arg(i));
            list.append(&list, element);
        }
        return model;
    }

    static TabPanelElement *element(TabPanelModel &model, int row)
    {
        QQmlListProperty<TabPanelElement> list = model.data();
        return list.at(&list, row);
    }

private Q_SLOTS:
    void clicks_data()
    {
        QTest::addColumn<bool>("showSaveDialog");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("clickedRow"); // -1: no element clicked
        QTest::addColumn<int>("dialogRow");  // -1: no save offer
        QTest::newRow("first tab") << false << 0 << 0 << -1;
        QTest::newRow("other tab") << false << 2 << 2 << -1;
        // An unsaved record holds back the other tabs but not row 0, which is still clicked and
        // brings no save offer.
        QTest::newRow("first tab while unsaved") << true << 0 << 0 << -1;
        QTest::newRow("other tab while unsaved") << true << 1 << -1 << 1;
        QTest::newRow("before the first") << false << -1 << -1 << -1;
        // Three elements give rows 0 to 2, so 3 is the first row without one; the flag is on to
        // show that such a row brings no offer either.
        QTest::newRow("past the last") << true << 3 << -1 << -1;
    }

    void clicks()
    {
        QFETCH(bool, showSaveDialog);
        QFETCH(int, row);
        QFETCH(int, clickedRow);
        QFETCH(int, dialogRow);
        auto model = makeModel(3);
        model->setShowSaveDialog(showSaveDialog);
        // QSignalSpy is a QObject and cannot be copied into a QList, hence the shared pointers.
        QList<std::shared_ptr<QSignalSpy>> clicked;
        for (int i = 0; i < 3; ++i)
            clicked.append(std::make_shared<QSignalSpy>(element(*model, i), &TabPanelElement::clicked));
        QSignalSpy dialog(model.get(), &TabPanelModel::openSaveDialog);
        model->click(row);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(clicked.at(i)->count(), i == clickedRow ? 1 : 0);
        // The count comes first because a failed QCOMPARE leaves the test, so at(0) is not read
        // from an empty spy.
        QCOMPARE(dialog.count(), dialogRow < 0 ? 0 : 1);
        if (dialogRow >= 0)
            QCOMPARE(dialog.at(0).at(0).toInt(), dialogRow);
        QCOMPARE(model->data(model->index(0), TabPanelModel::ShowSaveDialogRole), showSaveDialog);
    }

    void hovers()
    {
        auto model = makeModel(2);
        QSignalSpy entered(element(*model, 1), &TabPanelElement::entered);
        QSignalSpy exited(element(*model, 1), &TabPanelElement::exited);
        model->hover(1, true);
        model->hover(1, false);
        // Two elements give rows 0 and 1; rows 2 and -1 must be ignored, leaving both counts at 1.
        model->hover(2, true);
        model->hover(-1, false);
        QCOMPARE(entered.count(), 1);
        QCOMPARE(exited.count(), 1);
    }

    void oneDataChangedPerChange_data()
    {
        QTest::addColumn<int>("role");
        QTest::newRow("counter") << int(TabPanelModel::CounterRole);
        QTest::newRow("tool tip") << int(TabPanelModel::ToolTipRole);
        QTest::newRow("text") << int(TabPanelModel::TextRole);
        QTest::newRow("visible") << int(TabPanelModel::VisibleRole);
    }

    void oneDataChangedPerChange()
    {
        QFETCH(int, role);
        auto model = makeModel(3);
        TabPanelElement *second = element(*model, 1);
        QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
        const auto change = [second, role](int step) {
            switch (role) {
            case TabPanelModel::CounterRole:
                second->setCounter(step);
                break;
            case TabPanelModel::ToolTipRole:
                second->setToolTip(QString::number(step));
                break;
            case TabPanelModel::TextRole:
                second->setText(QString::number(step));
                break;
            default:
                // Step 1 hides the tab and step 2 shows it again, so two changes are seen only
                // because an element starts visible.
                second->setVisible(step % 2 == 0);
                break;
            }
        };
        change(1);
        change(1); // unchanged: nothing
        change(2);
        QCOMPARE(changed.count(), 2);
        // Only row 1 changed, yet the signal covers rows 0 to 2 and names just the one role.
        for (const QList<QVariant> &signal : changed) {
            QCOMPARE(signal.at(0).toModelIndex().row(), 0);
            QCOMPARE(signal.at(1).toModelIndex().row(), 2);
            QCOMPARE(signal.at(2).value<QList<int>>(), QList<int>({ role }));
        }
    }

    void analyticsChangesAnnounceNoRow()
    {
        auto model = makeModel(1);
        QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
        element(*model, 0)->setAnalyticsName("Files tab");
        element(*model, 0)->setForceSendAnalitycs(true);
        QCOMPARE(changed.count(), 0);
    }

    void withoutRowsOrModelNothingIsAnnounced()
    {
        TabPanelModel model;
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // Set while the page is created, before the element is appended.
        auto *early = new TabPanelElement(&model);
        // The element is already a child of the model but has no row yet, so there is no range to
        // announce.
        early->setCounter(4);
        QCOMPARE(changed.count(), 0);
        // An element of no tab panel.
        QObject other;
        auto *loose = new TabPanelElement(&other);
        QSignalSpy counter(loose, &TabPanelElement::counterChanged);
        loose->setCounter(2);
        QCOMPARE(counter.count(), 1);
    }

    void disablingTouchesOnlyEnabledElements()
    {
        auto model = makeModel(3);
        // Switched off before the spies exist, so the spy on element 1 counts only what the model
        // does.
        element(*model, 1)->setEnabled(false);
        QList<std::shared_ptr<QSignalSpy>> spies;
        for (int i = 0; i < 3; ++i)
            spies.append(std::make_shared<QSignalSpy>(element(*model, i), &TabPanelElement::enabledChanged));
        QSignalSpy modelEnabled(model.get(), &TabPanelModel::enabledChanged);
        QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
        model->setEnabled(false);
        QCOMPARE(spies.at(0)->count(), 1);
        QCOMPARE(spies.at(1)->count(), 0);
        QCOMPARE(spies.at(2)->count(), 1);
        // Elements 0 and 2 each announce their own switch; element 1 was already off and adds
        // nothing.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(modelEnabled.count(), 1);
        model->setEnabled(false);
        QCOMPARE(modelEnabled.count(), 1);
    }
};

QTEST_MAIN(TestTabPanelModel)
#include "tst_tabpanelmodel.moc"
