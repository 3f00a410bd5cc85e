#pragma once

#include "ReportsModel.h"

#include <QDate>

struct ReportColumn;
class TableModel;

// What the released and the unreleased trailers reports share: one table
// of trailers with their driver, truck, load state and location, narrowed
// to a coordinator, a trailer search text and a trailer type (all, empty,
// loaded). A change of the coordinator or the type clears the shown result;
// the search text and the coordinator's name are only kept for the next run
// and the PDF.
class TrailerReleaseReport : public ReportsModel
{
    Q_OBJECT
    Q_PROPERTY(TableModel *reportModel READ reportModel CONSTANT)
    Q_PROPERTY(QString dispatcherID READ dispatcherID WRITE setDispatcherID FINAL)
    Q_PROPERTY(int trailerType READ trailerType WRITE setTrailerType FINAL)
    Q_PROPERTY(QString dispatcherName READ dispatcherName WRITE setDispatcherName FINAL)
    Q_PROPERTY(QString trailer READ trailer WRITE setTrailer FINAL)

public:
    TableModel *reportModel() const { return m_table; }
    QString dispatcherID() const { return m_dispatcherID; }
    int trailerType() const { return m_trailerType; }
    QString dispatcherName() const { return m_dispatcherName; }
    QString trailer() const { return m_trailer; }

    void setDispatcherID(const QString &id);
    void setTrailerType(int type);
    void setDispatcherName(const QString &name);
    void setTrailer(const QString &text);

    // Empties the table and switches export off.
    void clear() { resetReport(); }
    Q_INVOKABLE void select();

protected:
    TrailerReleaseReport(QObject *parent, const char *context, bool released);

    void handleResponse(const HttpResult &result) override;
    void reportToPdf(const QUrl &fileUrl, std::function<void(bool)> done, bool completeReport) override;
    QByteArray reportToXlsx() override;
    void clearReport() override;

    // The released report's period; the unreleased one has none.
    virtual void addPeriod(QList<std::pair<QString, QString>> &) const { }
    virtual void addTitle(HtmlReportBuilder &builder) const = 0;

private:
    const char *m_context;
    bool m_released;
    TableModel *m_table = nullptr;
    QString m_dispatcherID;
    int m_trailerType = 1;
    QString m_dispatcherName;
    QString m_trailer;
};
