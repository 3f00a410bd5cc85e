#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace localserver {

// The signed document of a vehicle inspection: one Letter page with the
// inspection's header, its checklist (each point with its mark and comment)
// and the signature drawn under it.
class SignedInspectionPdf
{
public:
    // The PNG bytes of a data URL's text ("data:image/png;base64,..."),
    // nullopt when the text is no such URL or holds no PNG.
    static std::optional<std::string> pngOfDataUrl(const std::string &text);
    // nullopt when the PNG cannot be decoded.
    static std::optional<std::string> write(const nlohmann::json &inspection, const std::string &png);
};

} // namespace localserver
