#include "base/settings/RegistrySerializers.h"

#include "base/Text.h"
#include "base/files/BinaryDataReader.h"
#include "base/files/BinaryDataWriter.h"

namespace lumaris {

using Type = RegistryValue::Type;

std::optional<Bytes> RegistryReader::read(const std::string& name, Type type) const {
    auto value = readRegistryValue(key_, name);
    if (!value || value->type != type)
        return std::nullopt;
    return std::move(value->data);
}

void RegistryReader::bytes(const std::string& name, Bytes& data) {
    data = read(name, Type::binary).value_or(Bytes{});
}

int RegistryReader::intValue(const std::string& name, int /*value*/, int defaultValue) {
    const auto data = read(name, Type::number);
    return data && data->size() == sizeof(std::int32_t) ? BinaryDataReader(*data).readInt() : defaultValue;
}

std::string RegistryReader::stringValue(const std::string& name, const std::string& /*value*/,
                                        const std::string& defaultValue) {
    const auto data = read(name, Type::text);
    if (!data)
        return defaultValue;
    std::u16string text;
    for (std::size_t i = 0; i + 1 < data->size(); i += 2)
        text += static_cast<char16_t>((*data)[i] | (*data)[i + 1] << 8);
    return utf16ToUtf8(text);
}

void RegistryWriter::bytes(const std::string& name, Bytes& data) {
    writeRegistryValue(key_, name, {Type::binary, data});
}

int RegistryWriter::intValue(const std::string& name, int value, int /*defaultValue*/) {
    BinaryDataWriter number;
    number.writeInt(value);
    writeRegistryValue(key_, name, {Type::number, number.bytes()});
    return value;
}

std::string RegistryWriter::stringValue(const std::string& name, const std::string& value,
                                        const std::string& /*defaultValue*/) {
    Bytes data;
    for (const char16_t unit : utf8ToUtf16(value) + u'\0') {
        data.push_back(static_cast<std::uint8_t>(unit));
        data.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    writeRegistryValue(key_, name, {Type::text, data});
    return value;
}

} // namespace lumaris
