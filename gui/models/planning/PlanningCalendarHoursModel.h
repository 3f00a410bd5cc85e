#pragma once

#include <QAbstractListModel>
#include <QStringList>

class ComboBoxListModel;

// The hour marks drawn inside every day column of the planning calendar for
// the chosen interval, and the list of interval choices.
class PlanningCalendarHoursModel : public QAbstractListModel
{
    Q_OBJECT

public:
    // How many equal parts a day is cut into; 0 leaves it whole.
    enum TimeInterval {
        TwentyFourHours = 0,
        TwelveHours = 2,
        EightHours = 3,
        TwoHours = 12,
    };
    Q_ENUM(TimeInterval)

    enum Roles { HourRole = Qt::UserRole + 1 };

    explicit PlanningCalendarHoursModel(QObject *parent = nullptr);

    // Rebuilds the labels: the boundaries inside a day ("08:00", "16:00"),
    // never its start or end. An interval of 0, below 0 or above 24 gives none.
    Q_INVOKABLE void initModel(PlanningCalendarHoursModel::TimeInterval timeInterval = TwentyFourHours);
    // The interval last passed to initModel() (0 before the first call).
    Q_INVOKABLE int timeInterval() const { return m_timeInterval; }

    // The interval choices: "24 hours", "12 hours", "8 hours", "2 hours".
    ComboBoxListModel *timeIntervalModel() const { return m_timeIntervalModel; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    int m_timeInterval = TwentyFourHours;
    QStringList m_hours;
    ComboBoxListModel *m_timeIntervalModel = nullptr;
};
