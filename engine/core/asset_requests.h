#pragma once

#include <functional>
#include <source_location>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/ref.h"

namespace Engine {

/// An address that the code asks for, and what it must find there.
struct AssetRequest {
    std::string address;
    /// The asset class wanted, for the report, and whether an asset is one.
    std::string type = "Asset";
    bool (*fits)(Asset& asset) = [](Asset&) { return true; };
    /// For a text asset that is laid over an object as JSON: that object's class, whose fields its keys must name.
    std::string tunedClass = {};

    template <class T>
    static AssetRequest Of(std::string address) {
        const auto fits = [](Asset& asset) { return dynamic_cast<T*>(&asset) != nullptr; };
        const std::string type = TypeName(typeid(T));
        return {std::move(address), type.substr(type.rfind(':') + 1), fits};
    }
    /// The tuning of a reflected class, as a `ParameterDataFile` loads it.
    static AssetRequest Tuning(std::string address, std::string_view tunedClass) {
        AssetRequest request = Of<TextAsset>(std::move(address));
        request.tunedClass = tunedClass;
        return request;
    }
    template <class T>
    static AssetRequest Tuning(std::string address) {
        return Tuning(std::move(address), T::s_Class.name());
    }
};

/// The addresses that the code asks for, declared beside the code that asks, so that check_content can resolve every
/// one before a player meets one that is missing. A declaration stands at namespace scope:
///
///     const bool REQUESTED = AssetRequests::Declare([] { return std::vector{AssetRequest::Of<Template>(PATH)}; });
///
/// A listing is called only by the check, after the master tables have loaded, so it may list by their rows.
namespace AssetRequests {

using Listing = std::function<std::vector<AssetRequest>()>;

bool Declare(Listing listing, std::source_location where = std::source_location::current());

struct Declared {
    AssetRequest request;
    /// `file:line` of the declaration.
    std::string where;
};

/// Calls every listing. One that throws is given as a request with an empty address and the message as its type.
std::vector<Declared> All();

}  // namespace AssetRequests

/// A fixed address that the code asks for, declared where it is defined; it stands wherever a string does:
///
///     const AssetAddress START_BLOCK_PATH = AssetAddress::Of<Template>("Prefabs/Objects/o_athcmn_startblock");
class AssetAddress {
public:
    template <class T>
    static AssetAddress Of(const char* address, std::source_location where = std::source_location::current()) {
        return AssetAddress(AssetRequest::Of<T>(address), where);
    }
    template <class T>
    static AssetAddress Tuning(const char* address, std::source_location where = std::source_location::current()) {
        return AssetAddress(AssetRequest::Tuning<T>(address), where);
    }

    operator const std::string&() const { return m_Address; }
    operator std::string_view() const { return m_Address; }
    const std::string& str() const { return m_Address; }
    const char* c_str() const { return m_Address.c_str(); }

private:
    AssetAddress(AssetRequest request, std::source_location where);

    std::string m_Address;
};

}  // namespace Engine
