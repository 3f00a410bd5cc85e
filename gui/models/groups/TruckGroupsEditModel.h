#pragma once

#include "GroupEditModel.h"

#include <QAbstractListModel>

class HighlightSetsModel;

// The edit model of one truck group ("truck-groups[/<id>]"): besides name
// and colour, the highlighting and notifications preset of its trucks
// (empty for the company's default). The presets are fetched when the model
// is made; a failure is reported as an error and leaves "Default" alone.
class TruckGroupsEditModel : public GroupEditModel
{
    Q_OBJECT
    Q_PROPERTY(QString highlightSetId READ highlightSetId WRITE setHighlightSetId NOTIFY dataChanged)
    Q_PROPERTY(QAbstractListModel *highlightSetsModel READ highlightSetsModel CONSTANT)

public:
    explicit TruckGroupsEditModel(QObject *parent = nullptr);

    QString highlightSetId() const { return m_highlightSetId; }
    void setHighlightSetId(const QString &id);
    QAbstractListModel *highlightSetsModel() const;

protected:
    void readGroup(const QVariantMap &record) override;
    void writeGroup(HttpParams &params) const override;
    void resetRecord() override;

private:
    HighlightSetsModel *m_highlightSets = nullptr;
    QString m_highlightSetId;
};
