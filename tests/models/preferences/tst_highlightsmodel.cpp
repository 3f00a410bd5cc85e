/*
 * Drives the highlight rules model through loading, editing, switching presets and saving, with a
 * service behind it. The base classes supply the session, the sign-in, the lookup of ids by name
 * and the bodies of the saves sent. A typical test makes its own model, fills it with loaded(),
 * may pick a preset with choose(), edits rows by number and then reads roles, signals or the saved
 * body. Qt Test runs the functions in the order they are declared, so presetOverrides reads the
 * demo preset's stored "14" before presetSavesItsOverrides writes "10" over it.
 */
#include "common/DemoAccounts.h"
#include "common/EditRecordTestCase.h"
#include "common/ServerEvents.h"
#include "models/groups/HighlightSetsModel.h"
#include "models/lists/MultiComboBoxModel.h"
#include "models/preferences/HighlightsModel.h"
#include "tools/highlights/HighligtsManager.h"

// The highlight rules against the local service: the rule table, edits
// tracked against what was loaded, the demo presets "Night watch" (its own
// truck plate and annual inspection rules) and "Reefer alerts", presets
// created and deleted, and what a save sends for the company-wide rules
// and for a preset.
class TestHighlightsModel : public EditRecordTestCase
{
    Q_OBJECT

    QString nightWatch;
    // Like nightWatch, an id looked up by name in initTestCase, as the model takes ids for
    // presets.
    QString reeferAlerts;

    // Row numbers in the rule table, counted from 0. The saves name these rows TruckAiDays (7),
    // TruckExpirationDays (13), DriverMedicalCardExpirationDays (18) and CustomerBalanceExpiration
    // (24). A rule added above one of them shifts its number, and the row lists in ruleTable as
    // well.
    static constexpr int truckAiDays = 7;
    static constexpr int truckPlates = 13;
    static constexpr int medicalCard = 18;
    static constexpr int creditLimit = 24;

    // Fills the rules and waits for the company-wide rules.
    static bool loaded(HighlightsModel &model)
    {
        // When reload() refuses there is no load to wait for, so the caller gets false at once
        // instead of after the timeout.
        if (!model.reload())
            return false;
        return QTest::qWaitFor([&model] { return !model.loadingHighlights(); }, 10000);
    }

    // A refused switch leaves the old id in place, and comparing the ids right after the call
    // returns false without waiting. True means that the switch was accepted and the loading has
    // ended.
    static bool choose(HighlightsModel &model, const QString &id)
    {
        model.setHighlightSetId(id);
        return model.highlightSetId() == id
            && QTest::qWaitFor([&model] { return !model.loadingHighlights(); }, 10000);
    }

    static QVariant at(HighlightsModel &model, int row, int role)
    {
        return model.data(model.index(row), role);
    }

    // Returns whether the save finished at all; whether it succeeded goes to ok. Without a signal
    // ok is not written, so callers set it to false first.
    static bool saveAndWait(HighlightsModel &model, bool *ok)
    {
        QSignalSpy saved(&model, &HighlightsModel::saved);
        model.save();
        // The signal may come inside save() itself. wait() sees only later signals, so the spy is
        // checked before waiting.
        if (saved.isEmpty() && !saved.wait(10000))
            return false;
        *ok = saved.first().at(0).toBool();
        return true;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // This slot hides the one of the same name in the base class, so that one has to be called
        // here, before the sign-in.
        SessionTestCase::initTestCase();
        QVERIFY(signInAs(DemoAccounts::admin));
        nightWatch = idByName(QStringLiteral("highlight-sets"), QStringLiteral("Night watch"));
        reeferAlerts = idByName(QStringLiteral("highlight-sets"), QStringLiteral("Reefer alerts"));
        // The lookup gives an empty id for an unknown name, so a renamed demo preset stops the run
        // here.
        QVERIFY(!nightWatch.isEmpty());
        QVERIFY(!reeferAlerts.isEmpty());
    }

    void ruleTable()
    {
        HighlightsModel model;
        // A new model has no rows until fill() is called. The questions about changes and groups
        // must still work on the empty table, where a group counts as unchecked.
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(!model.hasChanges());
        QCOMPARE(model.groupCheckBoxState("Truck"), Qt::Unchecked);
        model.fill();
        // fill() builds all the rows before it returns; no answer from the service is awaited.
        QCOMPARE(model.rowCount(), 30);
        QCOMPARE(
            at(model, creditLimit, HighlightsModel::NameRole).toString(), QStringLiteral("Credit Limit"));
        QCOMPARE(at(model, creditLimit, HighlightsModel::FieldTypeRole).toInt(), int(SqlTableColumn::Money));
        QList<int> noFail;
        QList<int> noNotification;
        for (int row = 0; row < model.rowCount(); ++row) {
            QVERIFY(at(model, row, HighlightsModel::EarlyEditableRole).toBool());
            QVERIFY(at(model, row, HighlightsModel::CriticalEditableRole).toBool());
            if (!at(model, row, HighlightsModel::FailEditableRole).toBool())
                noFail.append(row);
            if (!at(model, row, HighlightsModel::NotificationEditableRole).toBool())
                noNotification.append(row);
        }
        // The exact rows that offer no fail value. The rows without a notification, 3, 4, 24 and
        // 26, are all among them.
        QCOMPARE(noFail, QList<int>({ 2, 3, 4, 8, 10, 11, 12, 24, 26 }));
        QCOMPARE(noNotification, QList<int>({ 3, 4, 24, 26 }));
        // Name and field type are fixed parts of a rule, so setData() refuses them.
        QVERIFY(!model.setData(model.index(0), "x", HighlightsModel::NameRole));
        QVERIFY(!model.setData(model.index(0), 1, HighlightsModel::FieldTypeRole));
    }

    void changesRoundTrip()
    {
        HighlightsModel model;
        QVERIFY(loaded(model));
        QSignalSpy enabled(&model, &HighlightsModel::saveEnabled);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // Starting from the loaded text keeps the test independent of the stored number: appending
        // "1" makes a different text from whatever is there.
        const QString stored = at(model, truckAiDays, HighlightsModel::ValueRole).toString();
        model.setValue(truckAiDays, stored);
        // Setting the value a rule already has is no edit and sends no signals.
        QCOMPARE(changed.count(), 0);
        QCOMPARE(enabled.count(), 0);
        model.setValue(truckAiDays, stored + "1");
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(2).value<QList<int>>(), QList<int>({ HighlightsModel::ValueRole }));
        QCOMPARE(enabled.count(), 1);
        QCOMPARE(enabled.last().at(0).toBool(), true);
        model.setValue(truckAiDays, stored);
        // saveEnabled is sent when the state flips, not for each edit: true at the first
        // difference, false once the value is back to the loaded one. The model compares with what
        // was loaded and does not just remember that something was touched.
        QCOMPARE(enabled.count(), 2);
        QCOMPARE(enabled.last().at(0).toBool(), false);
    }

    void userTypeTexts_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        // The saved text follows the order of the combo box, not that of the input, so "5,6"
        // becomes "6,5". A type the combo box does not offer is dropped: "4,1,9" becomes "1,4".
        QTest::newRow("combo order") << "5,6"
                                     << "6,5";
        QTest::newRow("unknown type") << "4,1,9"
                                      << "1,4";
        QTest::newRow("empty") << ""
                               << "";
    }

    void userTypeTexts()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        HighlightsModel model;
        model.fill();
        auto *types = qobject_cast<MultiComboBoxModel *>(model.getUserTypesModel(0));
        QVERIFY(types);
        types->setCheckedValues(stored.split(','));
        // Checking values in the combo box does not change the rule yet; this call copies them
        // into row 0.
        model.setNotificationUserTypes(0);
        QCOMPARE(model.dataToSave().isEmpty(), shown.isEmpty());
        // first() needs a list that is not empty, so the text is read only where a changed rule is
        // expected.
        if (!shown.isEmpty())
            QCOMPARE(model.dataToSave().first().value("notifyUserTypes").toString(), shown);
        // The rows run from 0 to 29, so 30 is the first number past the end and gives a null
        // pointer.
        QVERIFY(model.getUserTypesModel(30) == nullptr);
    }

    void presetOverrides()
    {
        HighlightsModel model;
        QVERIFY(loaded(model));
        model.setOverride(truckPlates, true); // no preset: nothing to override
        QVERIFY(!model.hasChanges());
        QVERIFY(choose(model, nightWatch));
        QVERIFY(!model.defaultPreset());
        // The preset has its own rules in rows 13 and 7. Row 0 stands for the rules it takes over
        // from the company-wide set.
        QVERIFY(at(model, truckPlates, HighlightsModel::OverrideEnabledRole).toBool());
        QVERIFY(at(model, truckAiDays, HighlightsModel::OverrideEnabledRole).toBool());
        QVERIFY(!at(model, 0, HighlightsModel::OverrideEnabledRole).toBool());
        QCOMPARE(at(model, truckPlates, HighlightsModel::ValueRole).toString(), QStringLiteral("14"));
        QCOMPARE(at(model, truckPlates, HighlightsModel::ColorRole).toString(), QStringLiteral("#c62828"));

        // Off shows the company-wide rule; on again the preset's own.
        model.setOverride(truckPlates, false);
        QCOMPARE(at(model, truckPlates, HighlightsModel::ValueRole).toString(),
            HighligtsManager::getInstance()->getData(HighligtsManager::TruckExpirationDays).warnValue);
        QVERIFY(model.hasChanges());
        // Switching an override off does not discard the preset's own values. Switching it on
        // again brings back "14", and as this equals the loaded state, no change is left.
        model.setOverride(truckPlates, true);
        QCOMPARE(at(model, truckPlates, HighlightsModel::ValueRole).toString(), QStringLiteral("14"));
        QVERIFY(!model.hasChanges());

        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.setGroupOverride("Truck", false);
        // The whole group is reported as one range from the first changed row to the last, here 7
        // to 13, and not row by row. Repeating the call changes nothing and sends nothing.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex().row(), truckAiDays);
        QCOMPARE(changed.first().at(1).toModelIndex().row(), truckPlates);
        model.setGroupOverride("Truck", false);
        QCOMPARE(changed.count(), 1);

        // With changes, another preset is refused and the choice stays.
        QSignalSpy errors(&model, &HighlightsModel::error);
        QSignalSpy idChanged(&model, &HighlightsModel::highlightSetIdChanged);
        model.setHighlightSetId(reeferAlerts);
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.first().at(0).toString(),
            QStringLiteral("Apply the current highlighting changes before switching presets."));
        // The signal is sent although the id stays the same. A view that already shows the refused
        // choice can then read back the one in force.
        QCOMPARE(idChanged.count(), 1);
        QCOMPARE(model.highlightSetId(), nightWatch);
    }

    void groupCheckBoxes()
    {
        HighlightsModel model;
        QVERIFY(loaded(model));
        // Row 26 alone decides the state of "Shop": the group goes from checked to unchecked with
        // this one rule.
        model.setActive(26, true);
        QCOMPARE(model.groupCheckBoxState("Shop"), Qt::Checked);
        model.setActive(26, false);
        QCOMPARE(model.groupCheckBoxState("Shop"), Qt::Unchecked);
        // Rows 0 and 1 both belong to "Trailer", so one off and one on gives the partial state,
        // whatever the other rules are set to.
        model.setActive(0, false);
        model.setActive(1, true);
        QCOMPARE(model.groupCheckBoxState("Trailer"), Qt::PartiallyChecked);
        // The argument is the state before the click. From partial the whole group is switched on,
        // and from checked it is switched off.
        model.groupCheckBoxChecked("Trailer", Qt::PartiallyChecked);
        QCOMPARE(model.groupCheckBoxState("Trailer"), Qt::Checked);
        model.groupCheckBoxChecked("Trailer", Qt::Checked);
        QCOMPARE(model.groupCheckBoxState("Trailer"), Qt::Unchecked);
    }

    void failedLoadReturnsToThePreviousPreset()
    {
        HighlightsModel model;
        QVERIFY(loaded(model));
        // Armed after the company-wide rules have loaded, so that only the preset's load fails.
        // The wildcard matches whichever preset id is asked for.
        QVERIFY(server().armFault("highlight-set-highlights/*", 500, 1,
            { { "body", QVariantMap { { "message", "Presets are resting." } } } }));
        QSignalSpy errors(&model, &HighlightsModel::error);
        model.setHighlightSetId(reeferAlerts);
        QVERIFY(errors.count() > 0 || errors.wait(10000));
        QCOMPARE(errors.first().at(0).toString(), QStringLiteral("Presets are resting."));
        // The id was set before the load, so the model has to go back to the default by itself and
        // also end its loading state.
        QVERIFY(model.defaultPreset());
        QVERIFY(!model.loadingHighlights());
    }

    void createAndDeletePreset()
    {
        HighlightsModel model;
        QVERIFY(loaded(model));
        QSignalSpy idChanged(&model, &HighlightsModel::highlightSetIdChanged);
        // The spaces around the name are cut off: the preset is found below as "Winter routes".
        model.createPreset("  Winter routes ");
        // The model moves to the new preset once it has been created. Only then does its load
        // count, so the two waits must stay in this order.
        QTRY_VERIFY_WITH_TIMEOUT(!model.defaultPreset(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!model.loadingHighlights(), 10000);
        const QString created = model.highlightSetId();
        QCOMPARE(created, idByName(QStringLiteral("highlight-sets"), QStringLiteral("Winter routes")));
        const auto *sets = model.highlightSetsModel();
        // The first entry of the list remains "Default", with the new preset somewhere after it.
        QCOMPARE(
            sets->data(sets->index(0, 0), ComboBoxListModel::TextRole).toString(), QStringLiteral("Default"));

        // A preset without overrides still saves, as an empty list.
        bool ok = false;
        QVERIFY(saveAndWait(model, &ok));
        QVERIFY2(ok, qPrintable(model.errorText()));
        const QVariantList bodies = saves("highlight-set-highlights/" + created + "/bulk");
        QCOMPARE(bodies.size(), 1);
        QVERIFY(bodies.first().toList().isEmpty());

        model.deletePreset();
        QTRY_VERIFY_WITH_TIMEOUT(model.defaultPreset(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!model.loadingHighlights(), 10000);
        // Asks the service again until the name is gone, as the model's return to the default does
        // not by itself prove the deletion.
        QTRY_COMPARE_WITH_TIMEOUT(
            idByName(QStringLiteral("highlight-sets"), QStringLiteral("Winter routes")), QString(), 10000);
    }

    void presetInUseIsKept()
    {
        HighlightsModel model;
        QVERIFY(loaded(model));
        QVERIFY(choose(model, nightWatch));
        QSignalSpy errors(&model, &HighlightsModel::error);
        model.deletePreset();
        // The refusal comes as an error signal after a round trip. The id is checked after it,
        // since the preset may be left only once a deletion has succeeded.
        QVERIFY(errors.wait(10000));
        QVERIFY2(
            errors.first().at(0).toString().contains("Reefers"), qPrintable(errors.first().at(0).toString()));
        QCOMPARE(model.highlightSetId(), nightWatch);
    }

    void defaultSavesChangedRules()
    {
        HighlightsModel model;
        QVERIFY(loaded(model));
        model.setValue(creditLimit, QStringLiteral("1500.50"));
        // Clears the early warning of the medical card rule; the save is expected to send it as 0.
        model.setEarlyValue(medicalCard, QString());
        bool ok = false;
        QVERIFY(saveAndWait(model, &ok));
        QVERIFY2(ok, qPrintable(model.errorText()));
        // The lists colour by the saved rules at once. The service's event of
        // the change may have had them read back already, as the service
        // holds the amount ("1500.5"): the same rule.
        QCOMPARE(
            HighligtsManager::getInstance()->getData(HighligtsManager::CustomerBalanceExpiration).warnValue.toDouble(),
            1500.5);
        const QVariantList bodies = saves(QStringLiteral("highlights/bulk"));
        QCOMPARE(bodies.size(), 1);
        const QVariantList rows = bodies.first().toList();
        // Only the two edited rules of the 30 are sent. They come in table order, row 18 before
        // row 24, although the credit limit was edited first.
        QCOMPARE(rows.size(), 2);
        QCOMPARE(
            rows.at(0).toMap().value("name").toString(), QStringLiteral("DriverMedicalCardExpirationDays"));
        QCOMPARE(rows.at(0).toMap().value("earlyWarnValue").toInt(), 0);
        QCOMPARE(rows.at(1).toMap().value("name").toString(), QStringLiteral("CustomerBalanceExpiration"));
        QCOMPARE(rows.at(1).toMap().value("warnValue").toDouble(), 1500.5);
        QVERIFY(!model.hasChanges());

        // A second model reads the rules back from the service, so the amount is shown to be
        // stored and not just kept by the first model.
        HighlightsModel again;
        QVERIFY(loaded(again));
        QCOMPARE(at(again, creditLimit, HighlightsModel::ValueRole).toDouble(), 1500.5);
    }

    void presetSavesItsOverrides()
    {
        HighlightsModel model;
        QVERIFY(loaded(model));
        QVERIFY(choose(model, nightWatch));
        model.setValue(truckPlates, QStringLiteral("10"));
        bool ok = false;
        QVERIFY(saveAndWait(model, &ok));
        QVERIFY2(ok, qPrintable(model.errorText()));
        const QVariantList bodies = saves("highlight-set-highlights/" + nightWatch + "/bulk");
        QCOMPARE(bodies.size(), 1);
        QStringList names;
        for (const QVariant &row : bodies.first().toList())
            names.append(row.toMap().value("name").toString());
        // A preset sends every rule it overrides, also TruckAiDays, which was not edited here. The
        // company-wide save sends only what changed.
        QCOMPARE(names, QStringList({ "TruckAiDays", "TruckExpirationDays" }));
        // A preset never reaches the company-wide rules.
        QVERIFY(HighligtsManager::getInstance()->getData(HighligtsManager::TruckExpirationDays).warnValue
            != "10");
    }
};

QTEST_MAIN(TestHighlightsModel)
#include "tst_highlightsmodel.moc"
