// The dashboard widgets: for each, whether the company uses it and which
// user types see it, taken from the widget settings and saved in one bulk.
#include "PreferencesModel.h"

#include "models/lists/MultiComboBoxModel.h"
#include "models/users/UserModel.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/widgets/WidgetsManager.h"

void PreferencesModel::createWidgetModels()
{
    // Shop User stands before Trial, as on the users' own page.
    static constexpr UserModel::Type types[]
        = { UserModel::Dispatcher, UserModel::Safety, UserModel::Accounting, UserModel::Administrator,
              UserModel::ShopUser, UserModel::Trial, UserModel::Manager, UserModel::DataEntry };
    for (Widget &widget : m_widgets) {
        widget.userTypes = new MultiComboBoxModel(this);
        for (const UserModel::Type type : types)
            widget.userTypes->add(UserModel::getAccountTypeName(type), int(type), false);
    }
}

void PreferencesModel::setWidgetActive(int index, bool active)
{
    if (m_widgets[index].active == active)
        return;
    m_widgets[index].active = active;
    Q_EMIT dataChanged();
}

void PreferencesModel::takeWidgetSettings()
{
    auto *manager = WidgetsManager::getInstance();
    const auto settings = manager->widgets();
    for (Widget &widget : m_widgets)
        widget.userTypes->setCheckedValues(manager->userRoles(QString::fromLatin1(widget.name)));
    for (Widget &widget : m_widgets)
        widget.active = settings.value(QString::fromLatin1(widget.name)).active;
}

void PreferencesModel::saveWidgets()
{
    auto *manager = WidgetsManager::getInstance();
    QList<QVariant> rows;
    for (const Widget &widget : m_widgets)
        rows.append(QVariantMap { { QStringLiteral("name"), QString::fromLatin1(widget.name) },
            { QStringLiteral("active"), widget.active },
            { QStringLiteral("userTypes"), manager->rolesToString(widget.userTypes->checkedValues()) } });
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    connect(
        request, &HttpRequest::finished, this,
        [this](const HttpResult &result) { saveFinished(result.errorText); }, Qt::QueuedConnection);
    request->postBulk(QStringLiteral("widgets"), rows);
}
