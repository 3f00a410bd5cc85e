/*
 * Gives the shared trailer release report its unreleased form: the constructor passes false to the
 * base, and addTitle supplies the translated heading.
 */
#include "UnreleasedTrailersReportModel.h"

#include "models/tables/HtmlReportBuilder.h"

UnreleasedTrailersReportModel::UnreleasedTrailersReportModel(QObject *parent)
    : TrailerReleaseReport(parent, "UnreleasedTrailersReportModel", false)
{ }

void UnreleasedTrailersReportModel::addTitle(HtmlReportBuilder &builder) const
{
    builder.title(tr("Unreleased Trailers Report"));
}

#include "moc_UnreleasedTrailersReportModel.cpp"
