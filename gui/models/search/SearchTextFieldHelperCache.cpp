// SearchTextFieldHelper: the look-up caches all helpers share.
#include "SearchTextFieldHelper.h"

// Both maps lead from a (table, display field) group to its records. The display field belongs to
// the key because the same record is shown, and found by text, differently under another field.
QHash<SearchTextFieldHelper::Group, SearchTextFieldHelper::Records> SearchTextFieldHelper::idCache;
QHash<SearchTextFieldHelper::Group, SearchTextFieldHelper::Records> SearchTextFieldHelper::textCache;

bool SearchTextFieldHelper::cacheReadable() const
{
    // m_filterModel is a QPointer, so a filter model that has been deleted counts as none and the
    // caches answer again.
    return !m_filterModel && !m_hasActive && extraQueryItem.first.isEmpty();
}

bool SearchTextFieldHelper::cacheContainsId(const QString &id) const
{
    if (!cacheReadable())
        return false;
    const auto it = idCache.constFind(group());
    return it != idCache.cend() && it->contains(id);
}

QVariantMap SearchTextFieldHelper::cacheRestoreId(const QString &id) const
{
    // Does not ask cacheReadable() and gives an empty map for an unknown id, so callers check
    // cacheContainsId() first.
    return idCache.value(group()).value(id);
}

bool SearchTextFieldHelper::cacheContainsText(const QString &text) const
{
    if (!cacheReadable())
        return false;
    const auto it = textCache.constFind(group());
    return it != textCache.cend() && it->contains(text);
}

QVariantMap SearchTextFieldHelper::cacheRestoreText(const QString &text) const
{
    return textCache.value(group()).value(text);
}

void SearchTextFieldHelper::cacheStoreId(const QString &id, QVariantMap &record)
{
    const Group key = group();
    idCache[key].insert(id, record);
    const QString display = record.value(m_field).toString();
    if (!display.isEmpty())
        textCache[key].insert(display, record);
}

void SearchTextFieldHelper::cacheStoreText(const QString &text, QVariantMap &record)
{
    const Group key = group();
    const QString id = record.value(m_idName).toString();
    const QString display = record.value(m_field).toString();
    Records &texts = textCache[key];
    texts.insert(text, record);
    // Typing "Smi" for "Smith" files the record under both texts. For "John" and "Smith John" only
    // the typed text is stored, as the display text does not start with it.
    if (display != text && display.startsWith(text))
        texts.insert(display, record);
    if (!id.isEmpty())
        idCache[key].insert(id, record);
}

void SearchTextFieldHelper::removeIdFromCache(const QString &id, const QString &table)
{
    if (id.isEmpty() || table.isEmpty())
        return;
    for (auto it = idCache.begin(); it != idCache.end();) {
        if (it.key().first == table && it->contains(id)) {
            // The text group goes first, because it.key() is gone once erase() has run. The whole
            // group is dropped since the record may be filed there under several typed texts.
            textCache.remove(it.key());
            it = idCache.erase(it);
        } else {
            ++it;
        }
    }
}
