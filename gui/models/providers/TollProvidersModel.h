#pragma once

#include <QObject>
#include <QString>

// The electronic toll systems a transponder can belong to. Records carry a
// provider as its key text ("IPass"); the page shows the display name.
class TollProvidersModel : public QObject
{
    Q_OBJECT

public:
    enum Provider {
        Empty = 0,
        EZPass = 1,
        IPass = 2,
        Bestpass = 3,
        Ktag = 4,
        Expresstoll = 5,
        PrePass = 6,
    };
    Q_ENUM(Provider)

    explicit TollProvidersModel(QObject *parent = nullptr);

    // "E-ZPass", "I-PASS", ...; empty for Empty and for values that name no
    // provider.
    static QString getProviderName(TollProvidersModel::Provider provider);
};
