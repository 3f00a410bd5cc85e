#include "SettlementsListModel.h"

SettlementsListModel::SettlementsListModel(QObject *parent)
    : HttpTableListModel(QStringLiteral("settlements"), parent)
{ }
