/*
 * Checks save encryption at two levels: SaveCipher turns text into Base64 ciphertext and back, and
 * EncodeSave and DecodeSave pass a whole SaveData record through it. The known answers were
 * computed with other tools, so a changed key derivation or padding shows up even when Encrypt and
 * Decrypt still agree with each other.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/GameConfig.h"
#include "core/save/SaveCipher.h"
#include "core/save/SaveCodec.h"
#include "platform/crypto/CryptoError.h"
#include "tables/saved/SaveJson.h"

namespace {

// Expected values computed once with Python's hashlib.pbkdf2_hmac and `openssl enc
// -aes-256-cbc -K <key> -iv <iv> -base64` for this password and salt:
//   key ee2b73b96fa41781ad939128fce15e3b3f44df04d9c5ec7358c0623061b8c461
//   iv  1cd8c768ade1cd74e72252e9bac1bad1
core::SaveCipher TestCipher() {
  return core::SaveCipher("0f1e2d3c4b5a69788796a5b4c3d2e1f0",
                          {0x5a, 0x17, 0xc0, 0xff, 0xee, 0x42, 0xd0, 0x0d});
}

TEST(SaveCipherTest, KnownAnswer) {
  auto cipher = TestCipher();
  // These 25 bytes, two of them for one non-ASCII letter, are padded to 32, which Base64 writes as
  // 44 characters.
  const std::string plain = "{\"cash\":12,\"uid\":\"p\xC3\xA4ss\"}";
  EXPECT_EQ(cipher.Encrypt(plain), "q4csu2qrL4R4eX+ti2eiVTjxwE5Dw8+rfIRT6L4jxmk=");
  // An empty text still gives one full block of padding: 16 bytes, or 24 Base64 characters.
  EXPECT_EQ(cipher.Encrypt(""), "i8PaGDlgsZTEgf7DrABT2g==");
  EXPECT_EQ(cipher.Decrypt("q4csu2qrL4R4eX+ti2eiVTjxwE5Dw8+rfIRT6L4jxmk="), plain);
}

TEST(SaveCipherTest, SecretsMustHaveTheirForm) {
  crypto::Bytes salt(8, 1);
  // Each call breaks one rule: upper-case digits, 8 characters instead of 32, and 7 salt bytes
  // instead of 8.
  EXPECT_THROW(core::SaveCipher("0F1E2D3C4B5A69788796A5B4C3D2E1F0", salt), std::invalid_argument);
  EXPECT_THROW(core::SaveCipher("0f1e2d3c", salt), std::invalid_argument);
  EXPECT_THROW(core::SaveCipher("0f1e2d3c4b5a69788796a5b4c3d2e1f0", crypto::Bytes(7, 1)),
               std::invalid_argument);
  try {
    core::SaveCipher("secret-password-that-is-wrong!!!", salt);
  } catch (const std::invalid_argument& e) {
    EXPECT_EQ(std::string(e.what()).find("secret"), std::string::npos)
        << "the message never repeats the value";
  }
}

TEST(SaveCipherTest, DefaultsOfEveryBuildReadEachOthersSaves) {
  engine::Config config(core::GameConfigKeys());
  auto a = core::SaveCipher::FromConfig(config);
  auto b = core::SaveCipher::FromConfig(config);
  // The two ciphers are built separately, so this works only if key and IV follow from the
  // configuration alone.
  EXPECT_EQ(b.Decrypt(a.Encrypt("same")), "same");
  // The length is right, but z is not a hex digit.
  config.Set("saveSalt", "00112233445566zz");
  EXPECT_THROW(core::SaveCipher::FromConfig(config), std::invalid_argument);
}

TEST(SaveCipherTest, DecryptRefusesWhatIsNotASave) {
  auto cipher = TestCipher();
  // Valid Base64 of one block whose padding is wrong, of 15 bytes, and broken Base64.
  std::string oneBlock = cipher.Encrypt("0123456789abcdef").substr(0, 22) + "==";
  for (std::string bad : {oneBlock, std::string("AAAAAAAAAAAAAAAAAAAA"), std::string("not base64!"),
                          std::string("q4csu2qrL4R4eX+ti2eiVTjxwE5Dw8+rfIRT6L4jxmk")}) {
    EXPECT_THROW(cipher.Decrypt(bad), crypto::CryptoError) << bad;
  }
  EXPECT_THROW(cipher.Decrypt(cipher.Encrypt("\xC3\x28")), crypto::CryptoError)
      << "deciphered bytes that are not UTF-8";
  // This one deciphers well and is valid JSON, but not an object. The codec reports it with the
  // same SaveLoadError as undecodable Base64.
  EXPECT_THROW(core::DecodeSave(cipher.Encrypt("[]"), cipher), core::SaveLoadError);
  EXPECT_THROW(core::DecodeSave("%%%%", cipher), core::SaveLoadError);
}

TEST(SaveCipherTest, EncodedSaveDecodesToTheSameRecord) {
  auto cipher = TestCipher();
  tables::SaveData d;
  d.coin = 77;
  d.uid = "u";
  tables::SaveData back = core::DecodeSave(core::EncodeSave(d, cipher), cipher);
  // Comparing the written texts covers all members at once without needing an equality operator on
  // the record.
  EXPECT_EQ(tables::WriteSaveJson(back), tables::WriteSaveJson(d));
}

}  // namespace
