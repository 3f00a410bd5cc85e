#pragma once

#include "tools/http/lists/ListReplyReading.h"

// ListReplyReader's reading of a reply's bytes with simdjson's on-demand
// reader. Only the simdjson module holds it (SimdjsonListReading*.cpp).
class SimdjsonListReading final : public ListReplyReading
{
public:
    using Outcome = ListReplyReader::Outcome;

    Outcome read(
        const QByteArray &body, QStringList &fields, Program &program, QJsonObject &members) const override;

private:
    struct State;
};
