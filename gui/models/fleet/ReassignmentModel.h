#pragma once

#include <QAbstractListModel>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariantList>

// The assets a truck's save would take from other trucks, as the service
// answers "trucks/reassignment-info": one row per group (a heading, an
// explanation and the check boxes of its reassignments). The user ticks the
// check boxes; the truck record reads the decisions back when the user
// confirms. Every check box starts ticked; a group without check boxes is
// not kept.
class ReassignmentModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role { TitleRole = Qt::UserRole + 1, DescriptionRole, CheckmarksRole };
    Q_ENUM(Role)

    enum ReassignmentType { Driver = 0, CoDriver = 1, Trailer = 2, FuelCard = 3, Transponder = 4 };
    Q_ENUM(ReassignmentType)

    explicit ReassignmentModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Replaces the groups by those of the reply, in one reset.
    void setItems(const QJsonArray &items);
    // Empties the list; an empty list stays quiet.
    void clear();

    // Ticks or clears one check box; indexes outside the lists are ignored.
    Q_INVOKABLE void setChecked(int groupIndex, int checkmarkIndex, bool checked);

    // The kinds of the ticked check boxes, each once, in order of first
    // appearance (-1 for a check box the reply gave no kind).
    QVariantList checkedReassignments() const;
    // Whether any check box, ticked or not, is of that kind.
    bool contains(int type) const;
    // The state of the first check box of that kind; false without one.
    bool isChecked(int type) const;
    // When the first check box of that kind is ticked: the fuel cards (for
    // FuelCard) or transponders (any other kind) that all groups offer, as
    // (shown text, id) pairs in group order; else nothing.
    QList<QPair<QString, QString>> checkedAssets(int type) const;

private:
    struct Checkmark
    {
        QString title;
        int reassignment = -1;
        bool checked = true;
    };
    struct Group
    {
        QString title;
        QString description;
        QList<Checkmark> checkmarks;
        QJsonObject additional;
    };

    const Checkmark *first(int type) const;

    QList<Group> m_groups;
};
