/*
 * Drives the life of one record in an edit page: load, edit, validate and save, each step ending
 * in a signal that starts the next. load() clears the model, sets the id and starts loadNew() or
 * loadExisting(); loaded() then leads to handleLoaded(). save() goes through validate(),
 * afterValidate() and saveModel() to handleSaved(). Work done for a load or a save runs under one
 * HttpOrigin, which onEdit() checks to tell filled-in values from the user's edits.
 */
#include "EditModel.h"

#include "EditFieldsModel.h"
#include "EditTabsModel.h"
#include "QBRecordProcessor.h"
#include "models/search/SearchTextFieldHelper.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/http/HttpOrigin.h"
#include "tools/logging/Logging.h"
#include "tools/platform/DeviceFeatures.h"

#include <QEvent>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QQmlProperty>
#include <QSysInfo>
#include <QVariant>

namespace {

// An object without the property gives an invalid QVariant; the caller's fallback then decides,
// not toBool()'s false.
bool readBool(const QObject *object, const char *name, bool missing)
{
    const QVariant value = object->property(name);
    return value.isValid() ? value.toBool() : missing;
}

// The origin of everything a load or a save of a record starts: the
// answers of its requests and of the look-ups those send in turn fill the
// page's controls, and such a change is the record as stored, not an edit.
const char editModelFilling = 0;

quintptr fillOrigin()
{
    // Only the address matters, as a unique number within the process. There is one such variable,
    // so all edit models share the same origin.
    return quintptr(&editModelFilling);
}

} // namespace

EditModel::EditModel(QObject *parent)
    : QObject(parent)
    , m_fieldsModel(new EditFieldsModel(this))
    , m_tabsModel(new EditTabsModel(this))
{
    const ConfigurationManager *config = ConfigurationManager::getInstance();
    m_emailFeature = config->getValue(ConfigurationManager::EmailEnabled, 0).toBool();
    m_smsFeature = config->getValue(ConfigurationManager::SmsEnabled, 0).toBool();
    m_cameraFeature = DeviceFeatures::cameraAvailable();

    connectFieldsModel();
    connectTabsModel();
    connect(this, &EditModel::validated, this, &EditModel::afterValidate);
    connect(this, &EditModel::idChanged, this, &EditModel::onIdChanged);
    // Queued: direct receivers of loaded() (the page) still see loading set.
    connect(this, &EditModel::loaded, this, &EditModel::handleLoaded, Qt::QueuedConnection);
    // Connected first in the constructor, so direct receivers added later already find saving
    // cleared and, after a success, isNew up to date.
    connect(this, &EditModel::saved, this, &EditModel::handleSaved, Qt::DirectConnection);
}

EditModel::EditModel(const QString &viewSource, QObject *parent)
    : EditModel(parent)
{
    m_viewSource = viewSource;
}

EditModel::~EditModel()
{
    // A model destroyed between load() and handleLoaded() still holds the origin. Without this
    // release the hold would outlive it; when nothing is held the call does nothing.
    setFilling(false);
    if (qbProcessor)
        qbProcessor->deleteLater();
}

void EditModel::connectFieldsModel()
{
    if (m_fieldsModel)
        connect(m_fieldsModel, &QAbstractItemModel::dataChanged, this, &EditModel::fieldsModelChanged);
}

void EditModel::connectTabsModel()
{
    if (m_tabsModel)
        connect(m_tabsModel, &QAbstractItemModel::dataChanged, this, &EditModel::tabsModelChanged);
}

QString EditModel::itemId() const
{
    return m_itemId == QLatin1String("0") ? QString() : m_itemId;
}

bool EditModel::hasStoredId() const
{
    return !m_itemId.isEmpty() && m_itemId != QLatin1String("0");
}

int EditModel::qbEnabled() const
{
    return qbProcessor ? m_qbEnabled : 0;
}

bool EditModel::isNew() const
{
    // With pendingNew set, a record counts as new although it has an id; a successful save clears
    // the flag.
    return !hasStoredId() || pendingNew;
}

void EditModel::setFieldsModel(EditFieldsModel *model)
{
    if (model == m_fieldsModel)
        return;
    // Cuts every connection from the old model to this one, so its changes no longer raise
    // fieldsModelChanged(). The old model itself is not deleted here.
    if (m_fieldsModel)
        disconnect(m_fieldsModel, nullptr, this, nullptr);
    m_fieldsModel = model;
    connectFieldsModel();
    Q_EMIT fieldsModelChanged();
}

void EditModel::setTabsModel(EditTabsModel *model)
{
    if (model == m_tabsModel)
        return;
    if (m_tabsModel)
        disconnect(m_tabsModel, nullptr, this, nullptr);
    m_tabsModel = model;
    connectTabsModel();
    Q_EMIT tabsModelChanged();
}

void EditModel::setId(const QString &id)
{
    if (id == m_itemId)
        return;
    // "0" is turned into an empty id, but the comparison above sees the raw text. setId("0") on an
    // empty id therefore still emits both signals, while setId("") does not.
    m_itemId = id == QLatin1String("0") ? QString() : id;
    Q_EMIT idChanged();
    Q_EMIT isNewChanged();
}

void EditModel::setLoading(bool loading)
{
    if (loading == m_loading)
        return;
    m_loading = loading;
    Q_EMIT loadingChanged();
}

void EditModel::setSaving(bool saving)
{
    if (saving == m_saving)
        return;
    m_saving = saving;
    Q_EMIT savingChanged();
}

// From load() to its loaded(), what the program sends is part of the load,
// even when a step reaches its request through a helper's queued call.
void EditModel::setFilling(bool filling)
{
    // Keeps hold and release in pairs: two load() calls in a row hold the origin once, and the
    // single release in handleLoaded() is enough.
    if (filling == m_filling)
        return;
    m_filling = filling;
    if (filling)
        HttpOrigin::hold(fillOrigin());
    else
        HttpOrigin::release(fillOrigin());
}

void EditModel::setReadOnly(bool readOnly)
{
    if (readOnly == m_readOnly)
        return;
    m_readOnly = readOnly;
    Q_EMIT readOnlyChanged();
}

void EditModel::setViewEnabled(bool enabled)
{
    if (enabled == m_viewEnabled)
        return;
    m_viewEnabled = enabled;
    Q_EMIT viewEnabledChanged();
}

void EditModel::setTableName(const QString &name)
{
    m_tableName = name;
    // Both models need the name before the init steps below, because EditFieldsModel::addField()
    // looks up the stored settings by table name. The init steps run again on each call, even for
    // the same name.
    if (m_fieldsModel)
        m_fieldsModel->setTableName(name);
    if (m_tabsModel)
        m_tabsModel->setTableName(name);
    initFieldsModel();
    initTabsModel();
}

void EditModel::setQbEnabled(bool enabled)
{
    setQbEnabled(enabled ? QBAll : QBEnabled(0));
}

void EditModel::setQbEnabled(QBEnabled flags)
{
    if (int(flags) == m_qbEnabled)
        return;
    m_qbEnabled = int(flags);
    Q_EMIT qbEnabledChanged();
}

bool EditModel::checkFileSize(qint64 size)
{
    // A file of exactly the maximum size is accepted. On a refusal the reason is left in
    // m_errorText.
    if (size <= maximumFileSize)
        return true;
    m_errorText = QStringLiteral("File size must be less than 25 Mb!");
    return false;
}

int EditModel::fillsInFlight()
{
    return HttpOrigin::inFlight(fillOrigin());
}

void EditModel::load()
{
    load(itemId());
}

void EditModel::load(const QString &id)
{
    // Covers the direct work of this call, including what receivers of the signals below do. Later
    // answers are covered by setFilling() and event().
    const HttpOrigin::Scope filling(fillOrigin());
    ++m_loadNumber;
    setFilling(true);
    setLoading(true);
    // Until handleLoaded() sets this again, save() refuses an existing record by default, so a
    // half-filled form can't overwrite the stored one.
    existingLoaded = false;
    if (!m_errorText.isNull())
        m_errorText = QString();
    // Clearing comes before the id changes, so receivers of idChanged() run after this step.
    clear();
    setId(id);
    if (hasStoredId()) {
        loadExisting();
        return;
    }
    // For a new record this emits idChanged() even if the id was empty before, as setId() compares
    // "0" with the empty text.
    if (m_itemId.isEmpty())
        setId(QStringLiteral("0"));
    loadNew();
}

void EditModel::handleLoaded()
{
    // This slot runs queued, after the scope in load() has ended, so it opens its own.
    const HttpOrigin::Scope filling(fillOrigin());
    if (hasStoredId() && !pendingNew) {
        // Success is judged by the error text, which load() emptied, and not by the argument of
        // loaded(). A loading step that fails must therefore set m_errorText before it emits.
        existingLoaded = m_errorText.isEmpty();
        if (existingLoaded)
            loadTables();
    } else {
        existingLoaded = false;
    }
    setLoading(false);
    setFilling(false);
}

void EditModel::save()
{
    if (m_saving)
        return;
    // New records skip this check, since there is no stored version to overwrite. The refusal
    // comes before saving is set, yet still emits saved(false) so that a waiting caller gets its
    // answer.
    if (hasStoredId() && !pendingNew && !canSaveExisting()) {
        m_errorText = QStringLiteral("The item was not loaded. Reload it before saving.");
        Q_EMIT saved(false);
        return;
    }
    if (!m_errorText.isNull())
        m_errorText = QString();
    const HttpOrigin::Scope filling(fillOrigin());
    // Must precede validate(): the check may emit validated() at once, and afterValidate() ignores
    // it unless a save is running.
    setSaving(true);
    validate();
}

void EditModel::afterValidate(bool valid)
{
    // validate() can thus be called alone to check the form without storing anything.
    if (!m_saving)
        return;
    if (valid)
        saveModel();
    else
        Q_EMIT saved(false);
}

void EditModel::handleSaved(bool success)
{
    setSaving(false);
    if (!success)
        return;
    // The form now matches the stored record, so the next save() needs no reload. This also covers
    // a new record that got its id through this save.
    if (hasStoredId())
        existingLoaded = true;
    // Search fields showing this record fetch its text again.
    if (hasStoredId() && !pendingNew)
        SearchTextFieldHelper::removeIdFromCache(m_itemId, m_tableName);
    // Cleared only after the cache step above, which skips the first save of a record with a
    // preset id. isNewChanged() follows because isNew() depends on this flag.
    if (pendingNew) {
        pendingNew = false;
        Q_EMIT isNewChanged();
    }
}

void EditModel::updateQB(uint companyId)
{
    runQB(companyId, QBUpdate);
}

void EditModel::unlinkQB(uint companyId)
{
    runQB(companyId, QBUnlink);
}

void EditModel::runQB(uint companyId, QBEnabled operation)
{
    // Without a processor or a company the failure is reported at once through the same signal, so
    // callers have one place to wait for the result.
    if (!qbProcessor || companyId == 0) {
        Q_EMIT qbUpdated(false, operation);
        return;
    }
    // Each run has its own processor object, and the lambda below reads the errors from that one.
    QBRecordProcessor *processor = qbProcessor->createRun();
    if (!processor) {
        Q_EMIT qbUpdated(false, operation);
        return;
    }
    // The run is its own receiver here, so it is deleted even if this model is gone by then.
    // Deletion waits for the event loop, which leaves the lambda time to read the errors.
    connect(processor, &QBRecordProcessor::finished, processor, &QObject::deleteLater, Qt::QueuedConnection);
    connect(processor, &QBRecordProcessor::finished, this, [this, processor, operation]() {
        const QStringList errors = processor->runErrors();
        // Only the first error is shown. An empty list clears the text, and that makes qbUpdated()
        // report success.
        m_errorText = errors.isEmpty() ? QString() : errors.constFirst();
        Q_EMIT qbUpdated(m_errorText.isEmpty(), operation);
    });
    if (operation == QBUpdate)
        processor->exportRecord(companyId, m_itemId);
    else
        processor->unlinkRecord(companyId, m_itemId);
}

void EditModel::connectOnEdit(QObject *obj, const QString &signalName)
{
    if (!obj)
        return;
    // Normalizing removes needless spaces, so "valueChanged( int )" finds "valueChanged(int)". The
    // parentheses and parameter types are still required.
    const QByteArray signature = QMetaObject::normalizedSignature(signalName.toLocal8Bit().constData());
    const QMetaObject *meta = obj->metaObject();
    const int signalIndex = meta->indexOfSignal(signature.constData());
    if (signalIndex < 0) {
        QStringList available;
        // Starting at methodOffset() lists just the signals of the object's own class, without
        // inherited ones.
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() == QMetaMethod::Signal)
                available.append(QString::fromLatin1(method.methodSignature()));
        }
        qCWarning(lcEdit).noquote() << "Warning: wrong signal name: " << obj << signalName
                                    << "Available signals:" << available.join(QStringLiteral(", "));
        return;
    }
    const int slotIndex = metaObject()->indexOfSlot("onEdit()");
    if (slotIndex < 0) {
        qCWarning(lcEdit) << "Warning: wrong slot name: " << this << "onEdit()";
        return;
    }
    // The change signal of a property is connected through the QML engine:
    // a control's property that is an alias of an inner one (a date field's
    // text) signals its changes only to connections the engine made.
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (property.notifySignalIndex() != signalIndex)
            continue;
        // Removes an earlier connection first, so that calling connectOnEdit() twice doesn't run
        // onEdit() twice per change.
        disconnect(obj, meta->method(signalIndex), this, metaObject()->method(slotIndex));
        QQmlProperty(obj, QString::fromLatin1(property.name())).connectNotifySignal(this, slotIndex);
        return;
    }
    // Signals that belong to no property take the plain route; UniqueConnection guards against
    // doubles here.
    connect(obj, meta->method(signalIndex), this, metaObject()->method(slotIndex), Qt::UniqueConnection);
}

void EditModel::fillAsStored(const std::function<void()> &fill)
{
    // Lets other code fill controls as a load would: changes made while fill() runs don't count as
    // edits in onEdit().
    const HttpOrigin::Scope filling(fillOrigin());
    fill();
}

void EditModel::onEdit()
{
    // sender() is null when onEdit() is called directly rather than through a signal, and the call
    // is then ignored.
    const QObject *source = sender();
    if (!source)
        return;
    // Filled by a load or a save, or by what their answers look up; or a
    // control showing the value its model holds (showingModelValue).
    if (HttpOrigin::current() == fillOrigin() || readBool(source, "showingModelValue", false))
        return;
    // The fallbacks treat a missing property as editable: an object with none of the four emits
    // modified(). A read-only control counts only if it sets modifiedOnReadOnly, and a disabled or
    // hidden one never does.
    const bool readOnly = readBool(source, "readOnly", false);
    const bool modifiedOnReadOnly = readBool(source, "modifiedOnReadOnly", false);
    const bool enabled = readBool(source, "enabled", true);
    const bool visible = readBool(source, "visible", true);
    if (enabled && visible && (!readOnly || modifiedOnReadOnly))
        Q_EMIT modified();
    else
        qCWarning(lcEdit) << "Warning: disabled or readOnly object has been changed." << source;
}

bool EditModel::event(QEvent *event)
{
    // A queued step of a load or a save (an answer handed on, the last of
    // several answers counted down) belongs to it as much as a direct one.
    if (event->type() == QEvent::MetaCall && (m_filling || m_saving)) {
        const HttpOrigin::Scope filling(fillOrigin());
        return QObject::event(event);
    }
    return QObject::event(event);
}

void EditModel::forceClose()
{
    Q_EMIT forcedClose();
}

void EditModel::validate()
{
    // Accepts every record by default. A check put in its place must end in validated(), at once
    // or later, or saving stays set and further save() calls are ignored.
    Q_EMIT validated(true);
}

void EditModel::clone(const QString &)
{ }

void EditModel::clear()
{ }

void EditModel::loadNew()
{
    // The signal is what ends a load: without loaded(), handleLoaded() never runs, and both
    // loading and the held origin stay on. The same holds for loadExisting().
    Q_EMIT loaded(false);
}

void EditModel::loadExisting()
{
    Q_EMIT loaded(false);
}

void EditModel::loadTables()
{
    // Reached from handleLoaded() only for an existing record that loaded without an error.
    loadTabsCounters();
}

void EditModel::saveModel()
{
    // Must end in saved(), since handleSaved() is what clears the saving flag.
    Q_EMIT saved(true);
}

bool EditModel::canSaveExisting() const
{
    // Asked by save() only for records that have an id and aren't pending as new.
    return existingLoaded;
}

// Runs on each idChanged(), so also when load() announces the empty id of a new record.
void EditModel::onIdChanged()
{ }

// The place for addField() calls. As setTableName() may run it more than once and addField()
// always appends, an implementation has to allow for rows that already exist.
void EditModel::initFieldsModel()
{ }

void EditModel::initTabsModel()
{ }

void EditModel::loadTabsCounters()
{ }

#include "moc_EditModel.cpp"
