#pragma once
/// The byte form of a stored value, shared by the file-backed stores: a type tag, then the value's bytes.
#include "platform/key_value_store.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

std::string EncodeValue(const StoredValue& value);

/// Bytes that no EncodeValue produced give nullopt.
std::optional<StoredValue> DecodeValue(std::string_view bytes);

}  // namespace platform
