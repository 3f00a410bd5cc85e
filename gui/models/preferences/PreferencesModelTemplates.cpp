// The message templates of order and driver groups: the page edits one
// group's template at a time (0: the company's default template).
#include "PreferencesModel.h"

#include "models/lists/ComboBoxListModel.h"
#include "models/lists/ServiceListRequest.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"
#include "tools/http/filters/HttpFilterFormatter.h"
#include "tools/http/lists/HttpListRequest.h"

#include <QUrlQuery>

// Edits one message template at a time for each kind, order and driver, with all state per kind
// kept in m_templates. A fill shows a group's text through showTemplate and records it through
// setStoredText; the text counts as edited while the two differ. Group id 0 stands for the default
// template, which is read from and saved to the configuration, while other ids go to the group's
// own record. Replies arrive later, so each fill is numbered and outdated replies are dropped.
// After a failed read, saveTemplate refuses to write until a new fill or the built-in text clears
// the failure.
void PreferencesModel::createTemplateChoosers()
{
    for (GroupTemplate &kind : m_templates) {
        kind.choices = new ComboBoxListModel(this);
        // Id 0 is the value fillTemplate and saveTemplate test for. The entry is added before the
        // request goes out, so the chooser offers it even if the group list cannot be read.
        kind.choices->addItem(tr("Default Template"), 0u);
        // The reply comes after this loop has ended, so the callback holds copies of the pointer
        // and the path, not the loop's reference.
        ComboBoxListModel *choices = kind.choices;
        const QString path = QString::fromLatin1(kind.groups);
        ServiceListRequest::send(
            path, choices, ServiceListRequest::Delivery::Queued, [choices, path](const HttpResult &result) {
                ServiceListRequest::forEachRow(path, result, [choices](const QVariantMap &row) {
                    choices->addItem(row.value(QStringLiteral("name")).toString(),
                        row.value(QStringLiteral("id")).toUInt());
                });
            });
    }
}

QAbstractListModel *PreferencesModel::templateOrderGroupModel() const
{
    return m_templates[OrderTemplate].choices;
}

QAbstractListModel *PreferencesModel::templateDriverGroupModel() const
{
    return m_templates[DriverTemplate].choices;
}

// Stores the choice and announces it, but reads no template itself; fillTemplate does that. From
// here on, a reply for the group chosen before no longer matches groupId and is dropped.
void PreferencesModel::setTemplateOrderGroupId(uint id)
{
    if (m_templates[OrderTemplate].groupId == id)
        return;
    m_templates[OrderTemplate].groupId = id;
    Q_EMIT dataChanged();
}

void PreferencesModel::setTemplateDriverGroupId(uint id)
{
    if (m_templates[DriverTemplate].groupId == id)
        return;
    m_templates[DriverTemplate].groupId = id;
    Q_EMIT dataChanged();
}

// Returns a reference, so showTemplate can write through it. The const templateModified makes the
// same choice by itself, so the two must stay in step.
QString &PreferencesModel::templateText(TemplateKind kind)
{
    return kind == OrderTemplate ? m_templateOrderGroup : m_templateDriverGroup;
}

void PreferencesModel::showTemplate(TemplateKind kind, const QString &text)
{
    if (templateText(kind) == text)
        return;
    templateText(kind) = text;
    Q_EMIT(this->*m_templates[kind].changed)();
}

// Loads the template of groupId into the page and makes it the text that edits are measured
// against. It does not set the group's groupId: the caller must have done so, or the reply is
// thrown away.
void PreferencesModel::fillTemplate(TemplateKind kind, uint groupId)
{
    GroupTemplate &group = m_templates[kind];
    // Numbers this fill. If group 5 is filled as number 1 and group 7 as number 2, a late reply
    // for 5 still carries 1, differs from fills and changes nothing.
    const int fill = ++group.fills;
    group.fillFailed = false;
    // The default template is at hand in the configuration, so it is shown within this call. The
    // number raised above already makes replies still under way outdated.
    if (groupId == 0) {
        const QString stored = ConfigurationManager::getInstance()->getStringValue(group.configName, 0);
        // With "A" shown and stored and "B" coming in, the first call makes the text look edited
        // and signals, and the second makes it unedited and signals again. A listener therefore
        // ends on the right state.
        showTemplate(kind, stored);
        setStoredText(kind, stored);
        return;
    }
    QUrlQuery query;
    HttpListRequest::bindFields(query, { QString::fromLatin1(group.field) });
    HttpListRequest::bindSearch(query,
        { HttpFilterFormatter::instance()->formatColumnFilter(
            QStringLiteral("id"), HttpFilterFormatter::Equal, groupId) });
    HttpListRequest::bindSkipCount(query, true);
    HttpListRequest::bindShowToolTipsAndColors(query, false);
    HttpListRequest::bindPageAndLimit(query, 0, 0);
    auto *request = new HttpListRequest;
    request->setAutoDelete(true);
    setTemplateRequests(kind, 1);
    connect(
        request, &HttpRequest::finished, this,
        [this, kind, fill, groupId](const HttpResult &result) {
            // Counted down before the checks below, so that a dropped or failed reply also ends
            // its share of the busy state.
            setTemplateRequests(kind, -1);
            GroupTemplate &group = m_templates[kind];
            // Only the latest fill counts, and only while its group is chosen.
            if (fill != group.fills || group.groupId != groupId)
                return;
            if (!result.isSuccess()) {
                // Emptying both texts removes the previous group's template from the page without
                // making the empty field look like an edit. The flag set below then keeps a save
                // from replacing the unread template.
                showTemplate(kind, QString());
                setStoredText(kind, QString());
                group.fillFailed = true;
                Q_EMIT error(result.errorText, TextNormal);
                return;
            }
            // A successful reply without a row gives an empty text, which is treated as a group
            // with no template yet and may be saved over.
            const QVariantMap row = result.parser ? result.parser->first() : QVariantMap();
            const QString text = row.value(QString::fromLatin1(group.field)).toString();
            showTemplate(kind, text);
            setStoredText(kind, text);
        },
        Qt::QueuedConnection);
    request->getList(QString::fromLatin1(group.groups), query);
}

// A load (also one after "Reload config") starts on the default templates:
// the group chosen before goes back to "Default Template" with them, or its
// Save would store the default text as that group's template.
void PreferencesModel::showDefaultTemplates()
{
    for (const TemplateKind kind : { OrderTemplate, DriverTemplate }) {
        // The id goes back to 0 before the fill, so listeners to dataChanged see the chooser on
        // the default entry before its text arrives.
        if (m_templates[kind].groupId != 0) {
            m_templates[kind].groupId = 0;
            Q_EMIT dataChanged();
        }
        fillTemplate(kind, 0);
    }
}

// Fetches the built-in text and only shows it. The stored text stays as it is, so the result
// counts as an edit until it is saved, unless it equals what is stored.
void PreferencesModel::setBuiltInTemplate(TemplateKind kind)
{
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    setTemplateRequests(kind, 1);
    connect(request, &HttpRequest::finished, this, [this, kind](const HttpResult &result) {
        setTemplateRequests(kind, -1);
        if (!result.isSuccess())
            return;
        const QVariantMap reply = result.parser ? result.parser->first() : QVariantMap();
        // The page now holds a complete text to save in place of the unread one, so saveTemplate
        // may write again.
        m_templates[kind].fillFailed = false;
        showTemplate(kind, reply.value(QStringLiteral("template")).toString());
    });
    request->get(QString::fromLatin1(m_templates[kind].builtInPath));
}

bool PreferencesModel::templateModified(TemplateKind kind) const
{
    // Typed over a template that could not be read counts too: the page
    // asks before a group switch drops it.
    const QString &text = kind == OrderTemplate ? m_templateOrderGroup : m_templateDriverGroup;
    return text != m_templates[kind].storedText;
}

// Moves the baseline for edits. The shown text does not change here, so the signal is sent only
// when the answer of templateModified flips.
void PreferencesModel::setStoredText(TemplateKind kind, const QString &text)
{
    const bool modified = templateModified(kind);
    m_templates[kind].storedText = text;
    if (modified != templateModified(kind))
        Q_EMIT(this->*m_templates[kind].changed)();
}

// Counts running requests per kind and signals only when the count leaves or reaches zero. For two
// overlapping requests it goes 0, 1, 2, 1, 0, and just the first and last steps signal.
void PreferencesModel::setTemplateRequests(TemplateKind kind, int delta)
{
    GroupTemplate &group = m_templates[kind];
    const bool busy = group.requests > 0;
    group.requests += delta;
    if (busy != (group.requests > 0))
        Q_EMIT templateBusyChanged();
}

// Returns false only when the save is refused because of a failed read; true means that it was
// sent or that nothing had to be sent. The outcome itself is reported through finish.
bool PreferencesModel::saveTemplate(TemplateKind kind, bool partOfSave)
{
    GroupTemplate &group = m_templates[kind];
    // Group and text are copied now, because the user may type on or switch groups before the
    // reply comes.
    const uint groupId = group.groupId;
    const QString text = templateText(kind);
    // As part of the window's save, success must be reported as well, since saveFinished waits for
    // an outcome; a save on its own reports only errors.
    const auto finish = [this, partOfSave](const QString &errorText) {
        if (partOfSave)
            saveFinished(errorText);
        else if (!errorText.isEmpty())
            Q_EMIT error(errorText, TextNormal);
    };
    // A template that could not be read is not written over: the user is
    // told why, and what was typed stays.
    if (group.fillFailed) {
        Q_EMIT(this->*group.changed)();
        finish(tr("The group's template could not be read, so it is not saved over. Choose the group "
                  "again to read its template."));
        return false;
    }
    QList<QVariant> rows;
    if (groupId == 0) {
        addConfigToList(rows, group.configName, text, 0);
        if (rows.isEmpty()) {
            group.storedText = text;
            Q_EMIT(this->*group.changed)(); // nothing changed, nothing to send
            finish(QString());
            return true;
        }
    }
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    setTemplateRequests(kind, 1);
    connect(
        request, &HttpRequest::finished, this,
        [this, kind, groupId, text, finish](const HttpResult &result) {
            setTemplateRequests(kind, -1);
            GroupTemplate &group = m_templates[kind];
            if (result.isSuccess()) {
                // The saved default goes into the configuration, where fillTemplate reads it for
                // id 0, and only once the service has accepted it.
                if (groupId == 0)
                    ConfigurationManager::getInstance()->setTemporaryValue(group.configName, text, 0);
                // Stored for the group still shown: the shown text is no edit.
                if (group.groupId == groupId)
                    group.storedText = text; // the change signal follows
            }
            Q_EMIT(this->*group.changed)();
            finish(result.isSuccess() ? QString() : result.errorText);
        },
        Qt::QueuedConnection);
    if (groupId == 0)
        request->postBulk(QStringLiteral("preferences"), rows);
    else
        request->put(HttpPath::of(QString::fromLatin1(group.groups), groupId),
            HttpParams { { QString::fromLatin1(group.field), text } });
    return true;
}

// The window's save stores the templates typed since they were shown.
int PreferencesModel::saveModifiedTemplates()
{
    int sent = 0;
    for (const TemplateKind kind : { OrderTemplate, DriverTemplate }) {
        if (!templateModified(kind))
            continue;
        // Counted before the call, because saveTemplate can reach saveFinished before it returns,
        // when it refuses or has nothing to send.
        ++m_pendingSaves;
        ++sent;
        saveTemplate(kind, true);
    }
    return sent;
}
