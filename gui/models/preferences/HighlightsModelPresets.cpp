// Which preset the highlight rules show, loading a preset's (or the
// company-wide) rules from the service, creating and deleting presets and
// saving the rules.
#include "HighlightsModel.h"

#include "models/groups/HighlightSetsModel.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

// Reduces an id to plain decimal digits before it enters a request path. "12" stays "12", while
// text that is not an unsigned 32-bit number, such as "abc", becomes "0".
QString HighlightsModel::presetNumber(const DB::ForeignKey &id)
{
    bool ok = false;
    const uint number = id.toString().toUInt(&ok);
    return QString::number(ok ? number : 0u);
}

void HighlightsModel::setHighlightSetId(const QString &id)
{
    const DB::ForeignKey key(id);
    if (key == m_highlightSetId)
        return;
    if (hasChanges()) {
        Q_EMIT error(tr("Apply the current highlighting changes before switching presets."));
        Q_EMIT highlightSetIdChanged(); // a bound combo box goes back
        return;
    }
    // The new id is published before its rules arrive, so the old one travels along with the
    // request to be restored on failure.
    const DB::ForeignKey previous = m_highlightSetId;
    m_highlightSetId = key;
    Q_EMIT highlightSetIdChanged();
    loadHighlights(previous);
}

void HighlightsModel::loadHighlights(const DB::ForeignKey &previous)
{
    if (m_items.isEmpty())
        return;
    // handleHighlights() ends the loading state and recomputes the save state, provided the answer
    // still belongs to the chosen preset.
    setSaveEnabled(false);
    setLoadingHighlights(true);
    // Copied for the callback, since the member may name another preset by the time the answer
    // comes.
    const DB::ForeignKey requested = m_highlightSetId;
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    // Passing this as the context object makes Qt drop the connection when the model is destroyed,
    // so a late answer cannot reach a dead model.
    connect(request, &HttpRequest::finished, this, [this, requested, previous](const HttpResult &result) {
        handleHighlights(result, requested, previous);
    });
    request->get(requested.isValid()
            ? HttpPath::format(u"highlight-set-highlights/%1", presetNumber(requested))
            : QStringLiteral("highlights"));
}

void HighlightsModel::handleHighlights(
    const HttpResult &result, const DB::ForeignKey &requested, const DB::ForeignKey &previous)
{
    // An answer for a preset no longer chosen is dropped.
    if (m_highlightSetId != requested)
        return;
    if (!result.isSuccess()) {
        m_errorText = result.errorText;
        Q_EMIT error(m_errorText);
        // The rows have not been touched yet, so restoring the id is enough. If preset 3 was shown
        // and loading 7 fails, the id returns to 3 and the rows still hold its values. After
        // reload() both ids are equal and nothing needs restoring.
        if (m_highlightSetId != previous) {
            m_highlightSetId = previous;
            Q_EMIT highlightSetIdChanged();
        }
        setLoadingHighlights(false);
        setSaveEnabled(hasChanges());
        return;
    }
    // Cleared for all rows first, because a rule missing from the answer would otherwise keep the
    // override flag of the preset shown before.
    for (Item &item : m_items)
        item.overrideEnabled = false;
    QMap<QString, HighligtsManager::HighlightData> rows;
    if (result.parser) {
        // An empty row marks the end of the answer. If a name comes twice, the later row wins for
        // both the values and the override flag.
        for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next()) {
            const HighligtsManager::HighlightData data = HighligtsManager::parseData(row);
            rows.insert(data.name, data);
            for (Item &item : m_items)
                if (item.data.name == data.name) {
                    item.overrideEnabled = row.value(QStringLiteral("override")).toBool();
                    break;
                }
        }
    }
    beginResetModel();
    for (Item &item : m_items) {
        // A rule the answer leaves out shows its company-wide values: if 2 of 30 rules arrive, the
        // other 28 come from globalData().
        item.data
            = rows.contains(item.data.name) ? rows.value(item.data.name) : globalData(item.highlightName);
        syncNotificationUserTypes(item);
        commit(item);
        syncGlobalHighlightData(item);
    }
    endResetModel();
    setLoadingHighlights(false);
    setSaveEnabled(hasChanges());
}

bool HighlightsModel::reload()
{
    if (m_items.isEmpty())
        fill();
    else if (hasChanges())
        return false;
    loadHighlights(m_highlightSetId);
    return true;
}

// A blank name or unsaved edits end the call without a request. Edits have to be settled first
// because setHighlightSetId() refuses to switch while there are any.
void HighlightsModel::createPreset(const QString &name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty() || hasChanges())
        return;
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    connect(request, &HttpRequest::finished, this, [this](const HttpResult &result) {
        if (!result.isSuccess()) {
            Q_EMIT error(result.errorText);
            return;
        }
        const QVariantMap row = result.parser ? result.parser->first() : QVariantMap();
        // Choosing the new preset waits for the reloaded list; handleSetsLoaded() then picks up
        // this id.
        m_pendingHighlightSetId = DB::ForeignKey(row.value(QStringLiteral("id")).toString());
        m_highlightSetsModel->reload();
    });
    request->post(QStringLiteral("highlight-sets"), HttpParams { { QStringLiteral("name"), trimmed } }, 0);
}

void HighlightsModel::handleSetsLoaded()
{
    if (!m_pendingHighlightSetId.isValid())
        return;
    const DB::ForeignKey created = m_pendingHighlightSetId;
    // Cleared before switching, so the id is used once and a later reload of the list does not
    // choose it again.
    m_pendingHighlightSetId = DB::ForeignKey();
    setHighlightSetId(created.toString());
}

void HighlightsModel::handleSetsError(const QString &text)
{
    // Forgotten on failure as well; otherwise a later successful load would jump to this preset
    // unasked.
    m_pendingHighlightSetId = DB::ForeignKey();
    m_errorText = text.isEmpty() ? tr("Could not load highlighting presets!") : text;
    Q_EMIT error(m_errorText);
}

void HighlightsModel::deletePreset()
{
    if (!m_highlightSetId.isValid() || hasChanges())
        return;
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    connect(request, &HttpRequest::finished, this, [this](const HttpResult &result) {
        if (!result.isSuccess()) {
            Q_EMIT error(result.errorText);
            return;
        }
        m_highlightSetId = DB::ForeignKey();
        Q_EMIT highlightSetIdChanged();
        m_highlightSetsModel->reload();
        // An invalid previous id keeps the model on the company-wide rules even if this fetch
        // fails, instead of going back to the deleted preset.
        loadHighlights(DB::ForeignKey());
    });
    request->deleteResource(HttpPath::format(u"highlight-sets/%1", presetNumber(m_highlightSetId)));
}

QList<QVariantMap> HighlightsModel::dataToSave() const
{
    // Thresholds travel as whole numbers; a money threshold keeps its cents.
    const auto number = [](const Item &item, const QString &text) -> QVariant {
        if (item.fieldType == SqlTableColumn::Money)
            return text.toDouble();
        return text.toUInt();
    };
    QList<QVariantMap> rows;
    for (const Item &item : m_items) {
        // For a preset every overriding row is sent, changed or not; the company-wide rules send
        // just the rows that differ from their reference.
        const bool send
            = m_highlightSetId.isValid() ? item.overrideEnabled : !sameData(item.data, item.referenceData);
        if (!send)
            continue;
        rows.append(
            { { QStringLiteral("name"), item.data.name }, { QStringLiteral("active"), item.data.active },
                { QStringLiteral("notification"), item.data.notification },
                { QStringLiteral("notifyUserTypes"), notificationUserTypes(item) },
                { QStringLiteral("warnValue"), number(item, item.data.warnValue) },
                { QStringLiteral("warnColor"), item.data.warnColor },
                { QStringLiteral("earlyWarnValue"), number(item, item.data.earlyWarnValue) },
                { QStringLiteral("earlyWarnColor"), item.data.earlyWarnColor },
                { QStringLiteral("failColor"), item.data.failColor } });
    }
    return rows;
}

void HighlightsModel::save()
{
    const QList<QVariantMap> rows = dataToSave();
    // Without a preset, no rows means nothing changed, so success is reported without a request.
    // For a preset the empty list is still posted, as it says that no row overrides the
    // company-wide rules.
    if (rows.isEmpty() && !m_highlightSetId.isValid()) {
        m_errorText.clear();
        Q_EMIT saved(true);
        return;
    }
    QList<QVariant> list;
    for (const QVariantMap &row : rows)
        list.append(row);
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    const DB::ForeignKey preset = m_highlightSetId;
    connect(request, &HttpRequest::finished, this, [this, preset](const HttpResult &result) {
        m_errorText = result.errorText;
        // On failure the reference values stay as they were, so the edits still count as unsaved
        // and can be sent again.
        if (!result.isSuccess()) {
            Q_EMIT saved(false);
            return;
        }
        // The rules saved for a preset no longer shown stay the preset's.
        if (preset == m_highlightSetId)
            syncOriginalData();
        Q_EMIT saved(true);
    });
    request->postBulk(preset.isValid()
            ? HttpPath::format(u"highlight-set-highlights/%1", presetNumber(preset))
            : QStringLiteral("highlights"),
        list);
}

void HighlightsModel::syncOriginalData()
{
    for (Item &item : m_items) {
        commit(item);
        syncGlobalHighlightData(item);
    }
    // Computed once all rows are committed, so that the reported state covers the whole list.
    setSaveEnabled(hasChanges());
}
