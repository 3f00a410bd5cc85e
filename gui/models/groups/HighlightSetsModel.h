#pragma once

#include "models/lists/ComboBoxListModel.h"

class HttpResult;

// The company's highlighting and notifications presets (GET
// "highlight-sets"), fetched once when made: "Default" (empty value) first,
// then every preset by name, standing for its id as text.
class HighlightSetsModel : public ComboBoxListModel
{
    Q_OBJECT

public:
    explicit HighlightSetsModel(QObject *parent = nullptr);

Q_SIGNALS:
    // The presets could not be fetched; "Default" stays the only entry.
    void failed(const QString &errorText);

private:
    void handleReply(const HttpResult &result);
};
