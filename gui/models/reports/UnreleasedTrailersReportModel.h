#pragma once

#include "TrailerReleaseReport.h"


// The trailers standing at their last drop, not released yet.
class UnreleasedTrailersReportModel : public TrailerReleaseReport
{
    Q_OBJECT

public:
    explicit UnreleasedTrailersReportModel(QObject *parent = nullptr);

    Q_INVOKABLE void clear() { TrailerReleaseReport::clear(); }

protected:
    void addTitle(HtmlReportBuilder &builder) const override;
};
