#pragma once

#include "models/edit/EditModel.h"
#include "tools/http/HttpParams.h"

#include <QString>
#include <QVariantMap>

// The edit model of one named, coloured group ("<path>[/<id>]"): a name and
// a colour, held as a colour name ("#rrggbb"; empty for none). A new group
// starts empty and fetches nothing; an unknown one reports "Not found!".
// Kinds of group with more to them read and write it in readGroup() and
// writeGroup().
class GroupEditModel : public EditModel
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY dataChanged)
    Q_PROPERTY(QString color READ color WRITE setColor NOTIFY dataChanged)

public:
    GroupEditModel(const QString &path, const QString &viewSource, QObject *parent = nullptr);

    QString name() const { return m_name; }
    void setName(const QString &name);
    QString color() const { return m_color; }
    void setColor(const QString &color);

protected:
    // The kind's own values of a fetched group, and of a save.
    virtual void readGroup(const QVariantMap &) { }
    virtual void writeGroup(HttpParams &) const { }
    // Back to the values of a new group.
    virtual void resetRecord() { }
    // Whether the kind keeps a colour (read and sent as "color").
    virtual bool coloured() const { return true; }

protected Q_SLOTS:
    void clear() override;
    void loadNew() override;
    void loadExisting() override;
    void saveModel() override;

private:
    void reset();

    QString m_path;
    QString m_name;
    QString m_color;
};
