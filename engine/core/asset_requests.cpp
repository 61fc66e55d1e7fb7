/*
 * Gathers listings of wanted assets as they are declared and, on request, runs them into one flat
 * report, keeping an entry for each that throws.
 */
#include "engine/core/asset_requests.h"

#include "engine/core/promised.h"

namespace Engine {
namespace AssetRequests {
namespace {

struct Declaration {
    Listing listing;
    std::string where;
};

std::vector<Declaration>& Declarations() {
    // Built on the first call, so a declaration run during static initialisation in another file
    // still finds the list constructed.
    static std::vector<Declaration> declarations;
    return declarations;
}

}  // namespace

bool Declare(Listing listing, std::source_location where) {
    Declarations().push_back({std::move(listing), CodePlace(where)});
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
    // m_Address has copied the address by now, so the request may be moved.
    AssetRequests::Declare([request = std::move(request)] { return std::vector{request}; }, where);
}

}  // namespace Engine
