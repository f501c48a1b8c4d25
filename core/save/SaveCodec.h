#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "core/save/SaveCipher.h"
#include "tables/saved/SaveData.h"

namespace core {

// A stored save that cannot be read back: not Base64, bad padding, not UTF-8, not a
// record, or a number outside its field's type. The message says which.
class SaveLoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The stored form of the save: Base64 of the ciphertext of the compact JSON text.
std::string EncodeSave(const tables::SaveData& save, const SaveCipher& cipher);
// Buffers that one save after another reuses, so that saving allocates nothing new.
struct SaveBuffers {
  std::string json;
  crypto::Bytes cipher;
  std::string stored;
};
// The same into buffers.stored.
void EncodeSave(const tables::SaveData& save, const SaveCipher& cipher, SaveBuffers& buffers);
// A new record read from its stored form; throws SaveLoadError.
tables::SaveData DecodeSave(std::string_view stored, const SaveCipher& cipher);

}  // namespace core
