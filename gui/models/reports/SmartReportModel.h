#pragma once

#include "ReportsModel.h"

#include <QList>
#include <QStringList>

// The conversational report: the user's requests in plain language and the
// service assistant's answers (Markdown), held as the rows of the model for
// the page's chat bubbles, with the prompts the service suggests. The
// service keeps the conversation; the model keeps its id from the first
// answer on.
class SmartReportModel : public ReportsModel
{
    Q_OBJECT
    Q_PROPERTY(bool calculating READ calculating NOTIFY calculatingChanged BINDABLE bindableCalculating)
    Q_PROPERTY(QStringList promptSuggestions READ promptSuggestions NOTIFY promptSuggestionsChanged BINDABLE
            bindablePromptSuggestions)

public:
    enum Roles { RoleRole = Qt::UserRole + 1, ContentRole };

    struct Message
    {
        QString role; // "user", "error" or the service's role
        QString content;
    };

    explicit SmartReportModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool calculating() const { return m_calculating; }
    QStringList promptSuggestions() const { return m_promptSuggestions; }
    QBindable<bool> bindableCalculating() { return &m_calculating; }
    QBindable<QStringList> bindablePromptSuggestions() { return &m_promptSuggestions; }
    QString conversationId() const { return m_conversationId; }

    Q_INVOKABLE void sendRequest(const QString &request);
    void addMessage(const Message &message);

Q_SIGNALS:
    void calculatingChanged();
    void promptSuggestionsChanged();

protected:
    void handleResponse(const HttpResult &result) override;

private:
    void loadSuggestions();

    QString m_conversationId;
    QList<Message> m_messages;
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(
        SmartReportModel, bool, m_calculating, false, &SmartReportModel::calculatingChanged)
    Q_OBJECT_BINDABLE_PROPERTY(
        SmartReportModel, QStringList, m_promptSuggestions, &SmartReportModel::promptSuggestionsChanged)
};
