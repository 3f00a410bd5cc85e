#include "TollProvidersModel.h"

TollProvidersModel::TollProvidersModel(QObject *parent)
    : QObject(parent)
{ }

QString TollProvidersModel::getProviderName(TollProvidersModel::Provider provider)
{
    switch (provider) {
    case EZPass:
        return tr("E-ZPass");
    case IPass:
        return tr("I-PASS");
    case Bestpass:
        return tr("Bestpass");
    case Ktag:
        return tr("Ktag");
    case Expresstoll:
        return tr("Expresstoll");
    case PrePass:
        return tr("PrePass");
    case Empty:
        break;
    }
    return QString();
}
