#pragma once

#include "EditFieldsModel.h"
#include "EditTabsModel.h"

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>

class HttpParams;
class QBRecordProcessor;

// The base of every record edit model: one instance stands behind one edit
// page, which binds its controls to the subclass's properties, calls load()
// to fill them and save() to store them. The base runs the record's life
// cycle: the id and what makes a record new, the load and save frames with
// their flags and signals, the refusal to save a record that failed to load,
// edit tracking of the page's controls, the form's field and tab settings,
// the QuickBooks update and unlink, and the upload size limit.
//
// Subclasses override the virtual steps: loadNew()/loadExisting() end by
// emitting loaded() once (errorText set on failure), validate() by emitting
// validated(), saveModel() by emitting saved() once (a new record's id set
// through setId() first). A reply handler of a load drops the answer when
// isLatestLoad() says another load has started since.
class EditModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString itemId READ itemId WRITE setId NOTIFY idChanged)
    Q_PROPERTY(QString viewSource READ viewSource CONSTANT)
    Q_PROPERTY(int qbEnabled READ qbEnabled NOTIFY qbEnabledChanged)
    Q_PROPERTY(bool isNew READ isNew NOTIFY isNewChanged)
    Q_PROPERTY(bool qbInvoicingCompanyRequired READ qbInvoicingCompanyRequired CONSTANT)
    Q_PROPERTY(bool emailFeature READ emailFeature CONSTANT)
    Q_PROPERTY(bool smsFeature READ smsFeature CONSTANT)
    Q_PROPERTY(bool cameraFeature READ cameraFeature CONSTANT)
    Q_PROPERTY(bool readOnly READ readOnly NOTIFY readOnlyChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)
    Q_PROPERTY(bool viewEnabled READ viewEnabled WRITE setViewEnabled NOTIFY viewEnabledChanged)
    Q_PROPERTY(EditFieldsModel *fieldsModel READ fieldsModel WRITE setFieldsModel NOTIFY fieldsModelChanged)
    Q_PROPERTY(EditTabsModel *tabsModel READ tabsModel WRITE setTabsModel NOTIFY tabsModelChanged)

public:
    enum QBEnabled {
        QBUnlink = 1,
        QBUpdate = 2,
        QBAll = 3,
    };
    Q_ENUM(QBEnabled)

    enum MessageSize {
        TextNormal = 1,
        TextLarge = 2,
    };
    Q_ENUM(MessageSize)

    static constexpr qint64 maximumFileSize = 26214400; // 25 MiB

    explicit EditModel(QObject *parent = nullptr);
    EditModel(const QString &viewSource, QObject *parent);
    ~EditModel() override;

    QString itemId() const;
    QString viewSource() const { return m_viewSource; }
    int qbEnabled() const;
    bool isNew() const;
    bool qbInvoicingCompanyRequired() const { return m_qbInvoicingCompanyRequired; }
    bool emailFeature() const { return m_emailFeature; }
    bool smsFeature() const { return m_smsFeature; }
    bool cameraFeature() const { return m_cameraFeature; }
    bool readOnly() const { return m_readOnly; }
    bool loading() const { return m_loading; }
    bool saving() const { return m_saving; }
    bool viewEnabled() const { return m_viewEnabled; }
    EditFieldsModel *fieldsModel() const { return m_fieldsModel; }
    EditTabsModel *tabsModel() const { return m_tabsModel; }
    QString tableName() const { return m_tableName; }

    void setFieldsModel(EditFieldsModel *model);
    void setTabsModel(EditTabsModel *model);

    void setId(const QString &id);
    void setLoading(bool loading);
    void setSaving(bool saving);
    void setReadOnly(bool readOnly);
    void setViewEnabled(bool enabled);
    void setTableName(const QString &name);
    void setQbEnabled(bool enabled);
    void setQbEnabled(QBEnabled flags);
    // True up to 25 MiB; above, sets the error text and answers false.
    bool checkFileSize(qint64 size);

    // Requests that the loads and saves of records have sent, directly or
    // by the look-ups of their answers, and that have not answered yet:
    // none once every page has what its record fills.
    static int fillsInFlight();

    // The number of the latest load; a reply of an older one is stale.
    int loadNumber() const { return m_loadNumber; }
    bool isLatestLoad(int number) const { return number == m_loadNumber; }

    Q_INVOKABLE void save();
    Q_INVOKABLE void load();
    Q_INVOKABLE void load(const QString &id);
    Q_INVOKABLE QString errorText() const { return m_errorText; }
    // Tracks the control's signal: each change of an enabled, visible,
    // writable control emits modified() once. A change that a record's
    // load or save fills in (their answers, and what those look up in turn)
    // is no edit, nor one while the control's showingModelValue is set.
    Q_INVOKABLE void connectOnEdit(QObject *obj, const QString &signalName);
    Q_INVOKABLE void forceClose();

public Q_SLOTS:
    virtual void validate();
    virtual void clone(const QString &id);
    virtual void updateQB(uint companyId);
    virtual void unlinkQB(uint companyId);

protected Q_SLOTS:
    virtual void clear();
    virtual void loadNew();
    virtual void loadExisting();
    virtual void loadTables();
    virtual void saveModel();
    virtual bool canSaveExisting() const;
    virtual void onIdChanged();
    virtual void initFieldsModel();
    virtual void initTabsModel();
    virtual void loadTabsCounters();

protected:
    bool event(QEvent *event) override;
    void afterValidate(bool valid);

    // Reads the record at `path` for the current load: only the latest
    // load's answer counts. Its first row lands in recordValues and `fill`
    // takes it from there; a failure or no row sets the error text ("Not
    // found!" when the service names none). Either way the load ends with
    // loaded(). An empty path (no owner to ask under) is "Not found!" at once.
    void readRecord(const QString &path, const std::function<void()> &fill);
    // Stores the record: posted once, without retries, to `path` for a new
    // record, which takes the answer's id (a failed create stays new, so the
    // next save posts again), put to it for a stored one. An empty path is
    // "Not found!" at once. Ends with saved(success).
    void writeRecord(const QString &path, const HttpParams &params);
    // Stores a record whose create answer is the whole stored record: a new
    // record posted to `path` takes the answer into recordValues and `fill`
    // reads it from there before saved(); a stored record is put to `path`
    // and not read again. Ends with saved(success).
    void writeRecordTakingReply(const QString &path, const HttpParams &params, const std::function<void()> &fill);
    // Runs `fill` as a load fills the record: what it changes in the page's
    // controls (a value the service stored in an action's answer) is no edit.
    void fillAsStored(const std::function<void()> &fill);

    QString m_errorText;
    bool pendingNew = false;
    bool m_qbInvoicingCompanyRequired = true;
    QBRecordProcessor *qbProcessor = nullptr;
    QVariantMap recordValues;

Q_SIGNALS:
    void idChanged();
    void isNewChanged();
    void qbEnabledChanged();
    void dataChanged();
    void loaded(bool reconnectSignals = false);
    void modified();
    void readOnlyChanged();
    void loadingChanged();
    void savingChanged();
    void viewEnabledChanged();
    void fieldsModelChanged();
    void tabsModelChanged();
    void validated(bool valid);
    void saved(bool success);
    void qbUpdated(bool success, EditModel::QBEnabled operation);
    void saveEnabled(bool enabled);
    void error(const QString &errString, EditModel::MessageSize size = TextNormal);
    void message(const QString &message, EditModel::MessageSize size = TextNormal);
    void warning(const QString &warning, EditModel::MessageSize size = TextNormal);
    void showFile(const QByteArray &fileData, const QString &fileName);
    void fileLoadingStarted(const QString &fileName = QString());
    void listDataChanged();
    void forcedClose();

private Q_SLOTS:
    void onEdit();

private:
    bool hasStoredId() const;
    void handleLoaded();
    void handleSaved(bool success);
    void runQB(uint companyId, QBEnabled operation);
    void connectFieldsModel();
    void connectTabsModel();
    void setFilling(bool filling);

    QString m_itemId = QStringLiteral("0");
    QString m_viewSource;
    QString m_tableName;
    bool m_saving = false;
    bool m_readOnly = false;
    bool m_viewEnabled = true;
    bool m_loading = false;
    // Between load() and the end of its loaded().
    bool m_filling = false;
    bool existingLoaded = false;
    bool m_emailFeature = false;
    bool m_smsFeature = false;
    bool m_cameraFeature = false;
    int m_qbEnabled = 0;
    int m_loadNumber = 0;
    EditFieldsModel *m_fieldsModel = nullptr;
    EditTabsModel *m_tabsModel = nullptr;
};
