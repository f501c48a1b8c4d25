/*
 * Turns a save record into its stored text and back: the way out writes JSON and then encrypts it,
 * the way in decrypts and then parses. Each reading stage has its own catch, so the SaveLoadError
 * message tells which of the two failed.
 */
#include "core/save/SaveCodec.h"

#include "platform/crypto/CryptoError.h"
#include "tables/saved/SaveJson.h"

namespace core {

std::string EncodeSave(const tables::SaveData& save, const SaveCipher& cipher) {
  SaveBuffers buffers;
  EncodeSave(save, cipher, buffers);
  // The move is spelled out because a member of a local is not moved implicitly on return; without
  // it the text would be copied.
  return std::move(buffers.stored);
}

void EncodeSave(const tables::SaveData& save, const SaveCipher& cipher, SaveBuffers& buffers) {
  tables::WriteSaveJson(save, buffers.json);
  cipher.Encrypt(buffers.json, buffers.stored, buffers.cipher);
}

tables::SaveData DecodeSave(std::string_view stored, const SaveCipher& cipher) {
  std::string text;
  try {
    text = cipher.Decrypt(stored);
  } catch (const crypto::CryptoError& e) {
    throw SaveLoadError(std::string("the save cannot be deciphered: ") + e.what());
  }
  try {
    return tables::ReadSaveJson(text);
  } catch (const tables::SaveFormatError& e) {
    throw SaveLoadError(std::string("the save is not a record: ") + e.what());
  }
}

}  // namespace core
