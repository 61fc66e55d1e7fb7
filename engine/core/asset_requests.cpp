#include "engine/core/asset_requests.h"

#include <filesystem>

namespace Engine {
namespace AssetRequests {
namespace {

struct Declaration {
    Listing listing;
    std::string where;
};

std::vector<Declaration>& Declarations() {
    static std::vector<Declaration> declarations;
    return declarations;
}

/// The file from the project's root, however the compiler was given it.
std::string Where(const std::source_location& where) {
    static const std::set<std::string> ROOMS = {"app", "debug", "engine", "framework", "tests", "tools"};
    const std::filesystem::path file = std::filesystem::path(where.file_name()).lexically_normal();
    std::filesystem::path relative;
    for (const auto& part : file) {
        if (relative.empty() && !ROOMS.contains(part.string())) continue;
        relative /= part;
    }
    return fmt::format("{}:{}", relative.empty() ? file.string() : relative.string(), where.line());
}

}  // namespace

bool Declare(Listing listing, std::source_location where) {
    Declarations().push_back({std::move(listing), Where(where)});
    return true;
}

std::vector<Declared> All() {
    std::vector<Declared> all;
    for (const Declaration& declaration : Declarations()) {
        try {
            for (AssetRequest& request : declaration.listing()) all.push_back({std::move(request), declaration.where});
        } catch (const std::exception& error) {
            all.push_back({{.address = {}, .type = error.what()}, declaration.where});
        }
    }
    return all;
}

}  // namespace AssetRequests

AssetAddress::AssetAddress(AssetRequest request, std::source_location where) : m_Address(request.address) {
    AssetRequests::Declare([request = std::move(request)] { return std::vector{request}; }, where);
}

}  // namespace Engine
