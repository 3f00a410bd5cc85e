#pragma once

#include <QObject>

// Hands Timing::ms() to QML (singleton "Timing"), so that the delays of the
// documents (tool tips, message banners, button locks) scale with the rest.
class TimingHelper : public QObject
{
    Q_OBJECT

public:
    explicit TimingHelper(QObject *parent = nullptr);

    // The timer interval for a nominal delay in milliseconds.
    Q_INVOKABLE int ms(int nominalMs) const;
};
