#pragma once

#include "models/edit/EditModel.h"

#include <QString>

// The edit model of one order group ("order-groups[/<id>]"): a name and a
// colour, held as a colour name ("#rrggbb"; empty for none). A new group
// starts empty and fetches nothing.
class OrderGroupsEditModel : public EditModel
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY dataChanged)
    Q_PROPERTY(QString color READ color WRITE setColor NOTIFY dataChanged)

public:
    explicit OrderGroupsEditModel(QObject *parent = nullptr);

    QString name() const { return m_name; }
    void setName(const QString &name);
    QString color() const { return m_color; }
    void setColor(const QString &color);

protected Q_SLOTS:
    void clear() override;
    void loadNew() override;
    void loadExisting() override;
    void saveModel() override;

private:
    void reset();

    QString m_name;
    QString m_color;
};
