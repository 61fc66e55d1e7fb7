#pragma once

#include "framework/core/log.h"
#include "framework/prelude.h"

namespace Fwk {

/// Turns objects into data and back. Data that does not fit throws DataError.
template <class T, class Data>
class SerializeBase {
public:
    virtual ~SerializeBase() = default;
    virtual Data Serialize(const T& obj) const = 0;
    virtual T Deserialize(const Data& data) const = 0;
};

/// The standard binary form of a generated message.
template <class T>
class ProtocolBuffers : public SerializeBase<T, std::string> {
public:
    std::string Serialize(const T& obj) const override { return obj.SerializeAsString(); }

    T Deserialize(const std::string& data) const override {
        T message;
        if (!message.ParseFromString(data)) throw DataError("malformed " + message.GetTypeName());
        return message;
    }
};

/// Compact JSON of anything reflected. To tell a null document from a default one, make `T` an optional.
template <class T>
class Json : public SerializeBase<T, std::string> {
public:
    std::string Serialize(const T& obj) const override { return Convert(ToValue(obj), m_WriterSettings).ToJson(); }

    T Deserialize(const std::string& data) const override {
        T obj{};
        Overlay(obj, Convert(Value::ParseJson(data), m_ReaderSettings));
        return obj;
    }

    /// A converter is a function object that rewrites the document, after parsing or before writing.
    template <class Converter>
    void SetReaderConverter() {
        m_ReaderSettings.push_back(Converter());
    }
    template <class Converter>
    void SetWriterConverter() {
        m_WriterSettings.push_back(Converter());
    }

private:
    using Converters = std::vector<std::function<Value(Value)>>;

    static Value Convert(Value document, const Converters& converters) {
        for (const auto& converter : converters) document = converter(std::move(document));
        return document;
    }

    Converters m_ReaderSettings;
    Converters m_WriterSettings;
};

/// Writes objects to the game's log as JSON.
struct Dump {
    static void Log(const auto& obj) { Log::Info(ToJson(obj)); }
    static void Log(const std::string& text, const auto& obj) { Log::Info(text + "=" + ToJson(obj)); }
    static void LogWarning(const auto& obj) { Log::Warning(ToJson(obj)); }
    static void LogWarning(const std::string& text, const auto& obj) { Log::Warning(text + "=" + ToJson(obj)); }
};

/// Anything reflected as opaque bytes.
struct BinaryData {
    static void Serialize(Bytes& data, const auto& value) {
        const std::string json = ToJson(value);
        data.assign(json.begin(), json.end());
    }
    static void Deserialize(auto& value, const Bytes& data) {
        OverlayJson(value, std::string(data.begin(), data.end()));
    }
};

}  // namespace Fwk
