#pragma once

#include <QObject>
#include <QString>

#include <memory>

class IUpdateSource;
class QJSEngine;
class QQmlEngine;
class UpdateFinder;
class UpdateTarget;

// Finds and installs new versions of the program (QML singleton "Updater").
// Keeps the package file "Packages.xml" of the application folder in step
// with the running version, searches the update feed, installs what the last
// search found and reports progress, text, errors and outcomes. A search or
// an installation runs at a time; a second request while one runs is
// ignored, and after a successful installation nothing more is searched or
// installed until the program restarts.
class Updater : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int progressValue READ progressValue NOTIFY progressValueChanged)
    Q_PROPERTY(QString progressText READ progressText NOTIFY progressTextChanged)
    Q_PROPERTY(bool processing READ processing NOTIFY processingChanged)

public:
    static Updater *getInstance();
    // Makes `updater` the process's one (before anybody asked for it): a
    // program with an installation of its own, such as a test. The caller
    // keeps it alive.
    static void useInstance(Updater *updater);
    // The same object for QML; the process keeps it.
    static Updater *qmlInstance(QQmlEngine *, QJSEngine *);

    // The program's own installation: the application folder and the feed
    // of the installation's settings.
    Updater();
    // An installation in `applicationFolder`, updated from `source`.
    Updater(
        const QString &applicationFolder, std::shared_ptr<IUpdateSource> source, QObject *parent = nullptr);
    ~Updater() override;

    Q_INVOKABLE void checkUpdates();
    Q_INVOKABLE void installUpdates();
    // True when the application folder is not writable.
    Q_INVOKABLE static bool needAdminRights();
    static bool needAdminRights(const QString &folder);
    // An installation with raised rights is not offered: both do nothing.
    bool startAdmin();
    Q_INVOKABLE static bool startAdminUpdater();

    int progressValue() const { return m_progressValue; }
    QString progressText() const { return m_progressText; }
    bool processing() const { return m_processing; }
    bool updateAvailable() const { return m_updateAvailable; }
    bool installed() const { return m_installed; }

    void setProgressValue(int value);
    void setProgressText(const QString &text);
    void setProcessing(bool processing);

    QString packagesFile() const;

    static inline const char *packagesFileName = "Packages.xml";
    static inline const char *adminTestFileName = "updatetest.tmp";
    static inline const char *targetVersion = "1.0.0";
    static constexpr int compatLevel = 1;
    static inline const char *libraryPackageName = "qt";
    static inline const char *libraryPackageVersion = "6.11.3";
    static constexpr int searchedUpdateTypes = 5;

Q_SIGNALS:
    void progressValueChanged(int value);
    void progressTextChanged(const QString &text);
    void processingChanged();
    void error(int code, const QString &errString);
    void newUpdateAvailable(bool available);
    void updateInstalled(bool success);

private:
    void preparePackagesFile();
    std::unique_ptr<UpdateTarget> makeTarget() const;

    QString m_applicationFolder;
    std::shared_ptr<IUpdateSource> m_source;
    int m_progressValue = 0;
    QString m_progressText;
    bool m_processing = false;
    bool m_updateAvailable = false;
    bool m_installed = false;
    std::unique_ptr<UpdateTarget> m_target;
    std::unique_ptr<UpdateFinder> m_finder;
};
