#pragma once

#include <QObject>
#include <QString>

// The load boards a company can work with. Providers travel as the key
// names of Provider.
class LoadBoardProviderModel : public QObject
{
    Q_OBJECT

public:
    enum class Provider {
        None = 0,
        Coyote = 1,
        CHRobinson = 2,
        UberFreight = 3,
        DAT = 4,
        TruckStop = 5,
    };
    Q_ENUM(Provider)

    explicit LoadBoardProviderModel(QObject *parent = nullptr);

    // The provider named by its key; -1 for a text that is no key.
    static int providerFromKey(const QString &key);
};
