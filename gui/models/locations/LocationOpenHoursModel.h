#pragma once

#include <QAbstractListModel>
#include <QJsonArray>
#include <QString>
#include <QVariantList>

#include <array>

// The weekly opening hours of a location: seven rows, Sunday first, each a
// day that is closed or open from one time ("HH:mm") to another. Times are
// stored as given; whether they make sense is kept per row (rowValid), for
// the whole week (valid) and as the message naming the first wrong day.
class LocationOpenHoursModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(bool valid READ isValid NOTIFY validChanged)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY selectedCountChanged)
    Q_PROPERTY(int firstSelectedRow READ firstSelectedRow NOTIFY selectedCountChanged)

public:
    enum Role {
        WeekDayRole = Qt::UserRole + 1,
        NameRole,
        ShortNameRole,
        SelectedRole,
        OpenTimeRole,
        CloseTimeRole,
        RowValidRole,
    };
    Q_ENUM(Role)

    explicit LocationOpenHoursModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE void toggleDay(int row);
    Q_INVOKABLE void setOpenTime(int row, const QString &value);
    Q_INVOKABLE void setCloseTime(int row, const QString &value);
    Q_INVOKABLE void copyToAll(int sourceRow);

    // The record's "openHours": one object per open day with "weekDay",
    // "openTime" and "closeTime".
    Q_INVOKABLE void load(const QJsonArray &days);
    QVariantList toVariantList() const;

    bool isRowValid(int row) const;
    void validateRows();
    bool isValid() const { return m_valid; }
    QString errorText() const { return m_errorText; }
    int selectedCount() const;
    int firstSelectedRow() const;
    void clear();
    void clearItemsData();

    // A loaded time as the rows keep it: "HH:mm", seconds dropped and a
    // one-digit hour given its leading zero ("9:00:00" is "09:00").
    static QString loadedTime(const QString &text);

Q_SIGNALS:
    void validChanged();
    void selectedCountChanged();
    void changed();

private:
    struct Day
    {
        bool selected = false;
        QString openTime;
        QString closeTime;
    };

    bool inRange(int row) const { return row >= 0 && row < int(days.size()); }
    static QString weekDayKey(int row);
    static QString displayName(int row);
    static QString shortName(int row);

    std::array<Day, 7> days;
    bool m_valid = true;
    QString m_errorText;
};
