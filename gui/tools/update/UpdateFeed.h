#pragma once

#include "PackageUpdate.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The index of an update feed, "Updates.xml" at the top of the feed:
//
//   <Updates>
//     <PackageUpdate>
//       <Name>com.example.product</Name>
//       <Title>Product</Title>
//       <Version>10.27.0</Version>
//       <ReleaseDate>2026-05-01</ReleaseDate>
//       <File source="10.27.0/product" destination="product"
//             sha256="<64 hexadecimal digits>" executable="true"/>
//     </PackageUpdate>
//   </Updates>
//
// Every package lists its files with their digests; a file's source is
// relative to the feed and its destination relative to the application
// folder, and neither may leave its folder.
class UpdateFeed
{
public:
    UpdateFeed() = delete;

    static inline const char *indexFileName = "Updates.xml";

    // The packages of the index, or false with a reason.
    static bool parse(const QByteArray &index, QList<PackageUpdate> *updates, QString *error);
};
