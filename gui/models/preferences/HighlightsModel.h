/*
 * Declares a list model that keeps one row per highlight rule and lets a view edit the rows by
 * index. Each row holds the shown values beside a reference copy, and comparing the two tells
 * whether there is anything to save. The chosen preset id decides which rules are fetched; the
 * answer arrives asynchronously and refills the rows. Saving posts rows to the service, and only a
 * successful answer makes the shown values the new reference.
 */
#pragma once

#include "models/tables/SqlTableColumn.h"
#include "tools/db/ForeignKey.h"
#include "tools/highlights/HighligtsManager.h"

#include <QAbstractListModel>
#include <QRegularExpression>

class HighlightSetsModel;
class HttpResult;
class MultiComboBoxModel;

// The thirty highlight rules of the preferences window: per rule its on/off
// switch, early and critical thresholds with their colours, the fail colour
// and whom to notify. Without a preset chosen ("Default") the rows are the
// company-wide rules every list colours by; with a preset each row either
// carries the preset's own values (override) or shows the company-wide
// ones. Edits are tracked against the values last loaded or saved.
class HighlightsModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QAbstractListModel *highlightSetsModel READ highlightSetsModel CONSTANT)
    Q_PROPERTY(
        QString highlightSetId READ highlightSetId WRITE setHighlightSetId NOTIFY highlightSetIdChanged)
    Q_PROPERTY(bool defaultPreset READ defaultPreset NOTIFY highlightSetIdChanged)
    Q_PROPERTY(bool loadingHighlights READ loadingHighlights WRITE setLoadingHighlights NOTIFY
            loadingHighlightsChanged)
    // Whether a rule differs from its loaded state, as last reported.
    Q_PROPERTY(bool pendingChanges READ pendingChanges NOTIFY saveEnabled)

public:
    // Custom roles start above Qt::UserRole because Qt reserves the lower numbers for its own
    // roles.
    enum Roles {
        NameRole = Qt::UserRole + 1,
        ActiveRole,
        NotificationEnabledRole,
        ValueRole,
        EarlyValueRole,
        ColorRole,
        EarlyColorRole,
        FailColorRole,
        GroupRole,
        EarlyEditableRole,
        CriticalEditableRole,
        FailEditableRole,
        NotificationEditableRole,
        RegExpRole,
        FieldTypeRole,
        OverrideEnabledRole,
    };

    // Bit values, so one rule can combine them in editableFlags: early plus critical is 1 | 2 = 3.
    // A further flag has to take the next free bit, 16.
    enum EditableFlag {
        EarlyEditable = 1,
        CriticalEditable = 2,
        FailEditable = 4,
        NotificationEditable = 8,
    };

    struct Item
    {
        Item(HighlightsModel *model, const QString &name, const QString &group,
            HighligtsManager::HighlightName highlightName, int editableFlags, SqlTableColumn::Type fieldType,
            const QRegularExpression &regExp);

        MultiComboBoxModel *userTypesModel = nullptr; // owned by the model
        QString name;
        QString group;
        QRegularExpression regExp;
        // Key for globalData(), while rows from the service are matched by the text in data.name;
        // both have to denote the same rule.
        HighligtsManager::HighlightName highlightName;
        HighligtsManager::HighlightData data;
        // Baseline for data. Without a preset, dataToSave() sends just the rows where the two
        // differ, so updating this before the service has accepted a save would lose the edit.
        HighligtsManager::HighlightData referenceData;
        HighligtsManager::HighlightData overrideData;
        int editableFlags = 0;
        // Money makes dataToSave() send the thresholds as decimals; with any other type, None
        // included, they go out as whole numbers.
        SqlTableColumn::Type fieldType = SqlTableColumn::None;
        // With a preset chosen, this alone decides whether dataToSave() includes the row; without
        // one it is not consulted there.
        bool overrideEnabled = false;
        bool referenceOverrideEnabled = false;
    };

    explicit HighlightsModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

    QAbstractListModel *highlightSetsModel() const;
    QString highlightSetId() const { return m_highlightSetId.toString(); }
    void setHighlightSetId(const QString &id);
    // The company-wide rules have no id of their own: an invalid key stands for them.
    bool defaultPreset() const { return !m_highlightSetId.isValid(); }
    bool loadingHighlights() const { return m_loadingHighlights; }
    void setLoadingHighlights(bool loading);
    QString errorText() const { return m_errorText; }
    bool pendingChanges() const { return m_saveEnabledState; }

    Q_INVOKABLE void setActive(int idx, bool active);
    Q_INVOKABLE void setNotificationEnabled(int idx, bool enabled);
    Q_INVOKABLE void setColor(int idx, const QString &color);
    Q_INVOKABLE void setEarlyColor(int idx, const QString &color);
    Q_INVOKABLE void setFailColor(int idx, const QString &color);
    Q_INVOKABLE void setValue(int idx, const QString &value);
    Q_INVOKABLE void setEarlyValue(int idx, const QString &value);
    Q_INVOKABLE void setNotificationUserTypes(int idx);
    Q_INVOKABLE void setOverride(int idx, bool enabled);
    Q_INVOKABLE void setGroupOverride(const QString &group, bool enabled);
    Q_INVOKABLE void createPreset(const QString &name);
    Q_INVOKABLE void deletePreset();
    Q_INVOKABLE Qt::CheckState groupCheckBoxState(const QString &group) const;
    Q_INVOKABLE void groupCheckBoxChecked(const QString &group, Qt::CheckState currentState);
    Q_INVOKABLE QObject *getUserTypesModel(int index) const;

    // Has to run before loadHighlights(), which returns at once while there are no rows; reload()
    // sees to that on its first call.
    void fill();
    bool hasChanges() const;
    void setSaveEnabled(bool enabled);
    QString notificationUserTypes(const Item &item) const;
    void syncNotificationUserTypes(Item &item);
    void syncGlobalHighlightData(const Item &item);

    // Refreshes the rules from the service unless they hold unsaved edits;
    // true when a fetch was started.
    bool reload();
    void save();
    QList<QVariantMap> dataToSave() const;
    void syncOriginalData();

Q_SIGNALS:
    void saved(bool saved);
    void error(const QString &error);
    void saveEnabled(bool enabled);
    void highlightSetIdChanged();
    void loadingHighlightsChanged();

private:
    static HighligtsManager::HighlightData globalData(HighligtsManager::HighlightName name);
    static bool sameData(const HighligtsManager::HighlightData &a, const HighligtsManager::HighlightData &b);
    // Bounds check for row numbers: with 30 rows, 0 to 29 pass while -1 and 30 do not.
    bool inTable(int idx) const { return idx >= 0 && idx < m_items.size(); }
    void switchOverride(Item &item, bool enabled);
    void commit(Item &item);
    // The argument is the preset to return to if the fetch fails.
    void loadHighlights(const DB::ForeignKey &previous);
    void handleHighlights(
        const HttpResult &result, const DB::ForeignKey &requested, const DB::ForeignKey &previous);
    void handleSetsLoaded();
    void handleSetsError(const QString &text);
    static QString presetNumber(const DB::ForeignKey &id);

    QList<Item> m_items;
    HighlightSetsModel *m_highlightSetsModel = nullptr;
    DB::ForeignKey m_highlightSetId;
    // Id of a preset just created, held until the list of presets has been reloaded and the preset
    // can be chosen. Invalid at other times, so an ordinary reload of that list does not change
    // the choice.
    DB::ForeignKey m_pendingHighlightSetId;
    // Text of the last failed load or the last save. Failures to create or delete a preset go out
    // through error() and are not kept here.
    QString m_errorText;
    bool m_loadingHighlights = false;
    bool m_saveEnabledState = false;
};
