#pragma once

#include <QObject>

// The colour sets of the program's buttons; each but None selects a folder
// of button images of the Imagine style.
class ButtonColors : public QObject
{
    Q_OBJECT

public:
    enum Colors {
        None = 0,
        Green = 1,
        Orange = 2,
        Red = 3,
    };
    Q_ENUM(Colors)
};
