/*
 * Declares the list model behind the scan page together with the settings the page binds to. The
 * settings are MEMBER properties sharing one notify signal, and scanPage() and submitScan() read
 * them at the moment they are called, checking them there rather than when they are set. The
 * choice lists are child models filled in the constructor, and both button states follow the busy
 * flag.
 */
#pragma once

#include "ScanSource.h"
#include "ScannerRoles.h"

#include <QAbstractListModel>
#include <QImage>
#include <QList>
#include <QStringList>
#include <QStringListModel>
#include <QVariant>

#include <functional>
#include <memory>

#include "models/lists/ComboBoxListModel.h"

// The scanned pages of the scan page, in submission order, with the
// scanner's settings and the record that receives them. Submitting turns
// the pages (each turned by its rotation) into one PDF and uploads it as a
// file of the record; an order's file carries its document type.
class ScannerModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(bool readyToScan READ readyToScan CONSTANT)
    Q_PROPERTY(QAbstractItemModel *scannersModel READ scannersModel CONSTANT)
    Q_PROPERTY(int scannerIdx MEMBER m_scannerIdx NOTIFY settingsChanged)
    Q_PROPERTY(QAbstractItemModel *sourcesModel READ sourcesModel CONSTANT)
    Q_PROPERTY(QString source MEMBER m_source NOTIFY settingsChanged)
    Q_PROPERTY(QAbstractItemModel *scanToModel READ scanToModel CONSTANT)
    Q_PROPERTY(QString table MEMBER m_table NOTIFY settingsChanged)
    Q_PROPERTY(QVariant id MEMBER m_id NOTIFY settingsChanged)
    Q_PROPERTY(ComboBoxListModel *typeOrderFileModel READ typeOrderFileModel CONSTANT)
    Q_PROPERTY(QVariant typeOrderFile MEMBER m_typeOrderFile NOTIFY settingsChanged)
    Q_PROPERTY(QAbstractItemModel *scannerColorsModel READ scannerColorsModel CONSTANT)
    Q_PROPERTY(QString activeScannerColor MEMBER m_color NOTIFY settingsChanged)
    Q_PROPERTY(QAbstractItemModel *scannerResolutionsModel READ scannerResolutionsModel CONSTANT)
    Q_PROPERTY(QString activeScannerResolution MEMBER m_resolution NOTIFY settingsChanged)
    Q_PROPERTY(QAbstractItemModel *scannerOutputFormatModel READ scannerOutputFormatModel CONSTANT)
    Q_PROPERTY(QString activeScannerOutputFormat MEMBER m_outputFormat NOTIFY settingsChanged)
    Q_PROPERTY(bool activeScannerScanBothSides MEMBER m_bothSides NOTIFY settingsChanged)
    Q_PROPERTY(bool scanButtonEnabled READ scanButtonEnabled NOTIFY busyChanged)
    Q_PROPERTY(bool submitButtonEnabled READ submitButtonEnabled NOTIFY busyChanged)
    Q_PROPERTY(int progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(int progressMaximum READ progressMaximum NOTIFY progressChanged)

public:
    // The roles repeat the values of ScannerRoles as plain integer constants, which lets them
    // serve as switch cases and as keys of roleNames().
    static constexpr int ThumbRole = ScannerRoles::ThumbRole;
    static constexpr int OriginImageRole = ScannerRoles::OriginImageRole;
    static constexpr int RotationRole = ScannerRoles::RotationRole;

    using SourceMaker = std::function<std::unique_ptr<ScanSource>()>;

    explicit ScannerModel(QObject *parent = nullptr);
    ~ScannerModel() override;

    // What later models scan with; none (the default) leaves them not ready.
    static void setSourceMaker(SourceMaker maker);

    // Constant for the life of a model, since the source is set only in the constructor.
    bool readyToScan() const { return m_source_ != nullptr; }
    QStringListModel *scannersModel() const { return m_scanners; }
    QStringListModel *sourcesModel() const { return m_sources; }
    QStringListModel *scanToModel() const { return m_scanTo; }
    ComboBoxListModel *typeOrderFileModel() const { return m_orderTypes; }
    QStringListModel *scannerColorsModel() const { return m_colors; }
    QStringListModel *scannerResolutionsModel() const { return m_resolutions; }
    QStringListModel *scannerOutputFormatModel() const { return m_outputFormats; }
    // busyChanged is enough to notify this property, because readiness itself does not change.
    bool scanButtonEnabled() const { return readyToScan() && !m_busy; }
    // Tells only that nothing is running. submitScan() still returns without a signal when there
    // are no pages, no positive id or an unlisted table.
    bool submitButtonEnabled() const { return !m_busy; }
    int progress() const { return m_progress; }
    int progressMaximum() const { return m_progressMaximum; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

    // Blocks until the source returns; the results arrive through imgChanged() or error().
    Q_INVOKABLE void scanPage();
    // Returns once the upload has been started; submitted() or error() follows later.
    Q_INVOKABLE void submitScan();
    Q_INVOKABLE void remove(int row);
    // Moves `count` rows starting at `from` so that the first of them ends up at row `to`; a range
    // outside the list is ignored.
    Q_INVOKABLE void move(int from, int to, int count);
    // The pages as one PDF, each turned by its rotation.
    QByteArray pagesPdf() const;

Q_SIGNALS:
    void error(QString error);
    void message(QString message);
    // Sent when the user has to choose something first, whereas error() reports work that was
    // tried and failed.
    void warning(QString warning);
    // Sent once per successful scan, after the rows are in, however many pages came.
    void imgChanged();
    void settingsChanged();
    void busyChanged();
    void progressChanged();
    void submitted();

private:
    // One page with its picture in three forms. The two PNG forms are made once at scan time, so
    // data() has nothing to encode.
    struct Page
    {
        // Source of the PDF; the rotation is applied to a copy.
        QImage image;
        // The full picture as PNG, unturned.
        QByteArray encoded;
        QByteArray thumb;
        // Degrees clockwise, not reduced to one turn.
        int rotation = 0;
    };

    void setBusy(bool busy);
    void setProgress(int value, int maximum);

    // Shared by all models of the class and empty until setSourceMaker() is called.
    static SourceMaker s_sourceMaker;

    // The scanner object itself, not to be confused with m_source, which holds the chosen paper
    // source. Null means not ready.
    std::unique_ptr<ScanSource> m_source_;
    // The row order is the page order of the PDF.
    QList<Page> m_pages;
    // This and the other list models are children of this object, which deletes them.
    QStringListModel *m_scanners;
    QStringListModel *m_sources;
    QStringListModel *m_scanTo;
    ComboBoxListModel *m_orderTypes;
    QStringListModel *m_colors;
    QStringListModel *m_resolutions;
    QStringListModel *m_outputFormats;
    // -1 is no choice. The property takes any number, so scanPage() checks the range before use.
    int m_scannerIdx = -1;
    QString m_source = QStringLiteral("Flatbed");
    // Must be one of the texts in m_scanTo, since it becomes part of the upload path.
    QString m_table = QStringLiteral("orders");
    // A variant, so that a number and a numeric text both work; it is read with toLongLong().
    QVariant m_id = 0;
    // Sent only when the table is "orders".
    QVariant m_typeOrderFile = QStringLiteral("NONE");
    QString m_color = QStringLiteral("Color");
    // Text, to match the entries of the list; scanPage() turns it into a number.
    QString m_resolution = QStringLiteral("200");
    QString m_outputFormat = QStringLiteral("PDF");
    bool m_bothSides = false;
    bool m_busy = false;
    // -1 of 0 is the idle state; a running job shows 0 of 1.
    int m_progress = -1;
    int m_progressMaximum = 0;
};
