#pragma once

#include "models/lists/ComboBoxListModel.h"

class HttpResult;

// The company's highlighting and notifications presets (GET
// "highlight-sets"): "Default" (empty value) first, then every preset by
// name in the service's order, standing for its id as text. Fetched when
// made and again on reload().
class HighlightSetsModel : public ComboBoxListModel
{
    Q_OBJECT

public:
    explicit HighlightSetsModel(QObject *parent = nullptr);

    Q_INVOKABLE void reload();

Q_SIGNALS:
    void loaded();
    // The presets could not be fetched; the rows stay as they were.
    void error(const QString &errorText);

private:
    void handleReply(const HttpResult &result);
};
