#include "ImportFactory.h"

#include <QQmlEngine>

namespace {

ImportFactory::Maker &testMaker()
{
    static ImportFactory::Maker maker;
    return maker;
}

} // namespace

ImportFactory::ImportFactory(QObject *parent)
    : QObject(parent)
{ }

QObject *ImportFactory::model(const QString &name)
{
    QObject *made = testMaker() ? testMaker()(name) : nullptr;
    if (made)
        QQmlEngine::setObjectOwnership(made, QQmlEngine::JavaScriptOwnership);
    return made;
}

void ImportFactory::adopt(QObject *model, QObject *owner)
{
    if (!model)
        return;
    model->setParent(owner);
    QQmlEngine::setObjectOwnership(model, QQmlEngine::CppOwnership);
}

void ImportFactory::setTestMaker(Maker maker)
{
    testMaker() = std::move(maker);
}
