#pragma once

#include "models/edit/EditModel.h"

#include <QString>
#include <QVariantMap>

// A small record model on "customers/%1", as record models are written:
// its load and save requests, its validation of the name, the form's one
// required field and one tab, and counters of the steps the frame calls.
// Record pages bind a text field to `name`.
class TestCustomerModel : public EditModel
{
    Q_OBJECT
    Q_PROPERTY(QString name MEMBER name NOTIFY nameChanged)

public:
    explicit TestCustomerModel(QObject *parent = nullptr,
        const QString &viewSource = QStringLiteral("qrc:///qml/pages/edit/CustomerPage.qml"));

    QString name;
    QVariantMap record;
    int loadNewCalls = 0;
    int loadTablesCalls = 0;
    int validateCalls = 0;
    int repliesSeen = 0;
    int fieldsDeclared = 0;

    using EditModel::qbProcessor;

    void validate() override;

Q_SIGNALS:
    void nameChanged();

protected:
    void loadNew() override;
    void loadExisting() override;
    void loadTables() override { ++loadTablesCalls; }
    void saveModel() override;
    void initFieldsModel() override;
    void initTabsModel() override;
};
