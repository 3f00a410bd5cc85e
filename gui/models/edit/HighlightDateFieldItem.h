#pragma once

#include "tools/highlights/HighligtsManager.h"

#include <QDate>
#include <QObject>
#include <QString>

// A date of a record (a licence's expiry, the last review) with the colour
// the page shows it in: "Red" past the company's warning threshold,
// "#ff9933" past its early-warning threshold, nothing otherwise. The colour
// is worked out when the date is set, against today on the company's clock.
class HighlightDateFieldItem : public QObject, public QDate
{
    Q_OBJECT
    Q_PROPERTY(QDate date READ date WRITE setDate NOTIFY dateChanged)
    Q_PROPERTY(QString color READ color WRITE setColor NOTIFY colorChanged)

public:
    static constexpr const char *warningColor = "Red";
    static constexpr const char *earlyWarningColor = "#ff9933";

    // isExpiration: the date is a deadline ahead; otherwise it records
    // something done, whose age counts.
    HighlightDateFieldItem(
        HighligtsManager::HighlightName name, bool isExpiration, QObject *parent = nullptr);

    QDate date() const { return *this; }
    void setDate(const QDate &date);
    HighlightDateFieldItem &operator=(const QDate &date);

    QString color() const { return m_color; }
    void setColor(const QString &color);

    Q_INVOKABLE void setHighlightEnabled(bool enabled);

Q_SIGNALS:
    void dateChanged();
    void colorChanged();

private:
    bool passes(const QString &days, const QDate &today) const;

    HighligtsManager::HighlightName highlightName;
    bool isExpiration = false;
    QString m_color;
    QString highlightColor;
    bool highlightEnabled = true;
};
