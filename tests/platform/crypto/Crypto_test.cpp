/*
 * Tests key derivation, AES-256 in CBC mode, Base64, random values and SHA-256. Fixed results from
 * independent tools are used beside the round trips, because a mistake shared by encoder and
 * decoder would cancel itself out there. The key and IV constants tie the tests together: the
 * derivation test must produce them, and the AES tests use them through TestKeys.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/crypto/Aes256Cbc.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/CryptoError.h"
#include "platform/crypto/Pbkdf2.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/crypto/Sha256.h"

namespace {

using crypto::Bytes;

// Reads two digits at a time, so "5a17" becomes the bytes 0x5a and 0x17; an odd last digit is
// ignored.
Bytes Hex(std::string_view hex) {
  Bytes out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2)
    out.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  return out;
}

// Expected values computed once with Python's hashlib.pbkdf2_hmac("sha1", ...) and
// `openssl kdf ... PBKDF2` (derivation), and `openssl enc -aes-256-cbc -K -iv -base64`.
constexpr std::string_view kPassword = "0fabf4db4fc9e28984e52b5d08b5f9df";
constexpr std::string_view kSalt = "5a17c0ffee42d00d";
constexpr std::string_view kKey =
    "ee2b73b96fa41781ad939128fce15e3b3f44df04d9c5ec7358c0623061b8c461";
constexpr std::string_view kIv = "1cd8c768ade1cd74e72252e9bac1bad1";

struct Keys {
  crypto::Aes256Cbc::Key key;
  crypto::Aes256Cbc::Iv iv;
};

// std::copy checks no bounds, so the constants must have just the lengths of the arrays: 32 bytes
// for the key and 16 for the IV.
Keys TestKeys() {
  Bytes k = Hex(kKey), v = Hex(kIv);
  Keys out;
  std::copy(k.begin(), k.end(), out.key.begin());
  std::copy(v.begin(), v.end(), out.iv.begin());
  return out;
}

TEST(CryptoTest, Pbkdf2MatchesIndependentTool) {
  // The 48 bytes are the key followed by the IV. SHA-1 yields 20 bytes a block, so this takes
  // three blocks with the last one cut to 8.
  Bytes derived = crypto::Pbkdf2HmacSha1(kPassword, Hex(kSalt), 1000, 48);
  EXPECT_EQ(derived, Hex(std::string(kKey) + std::string(kIv)));
  EXPECT_THROW(crypto::Pbkdf2HmacSha1(kPassword, Hex(kSalt), 0, 48), crypto::CryptoError);
}

TEST(CryptoTest, AesCbcMatchesIndependentToolAndRoundTrips) {
  struct Case {
    std::string plain;
    std::string cipherBase64;
  };
  // Padding is added even to a full block, so 0, 16 and 25 bytes of text become 16, 32 and 32
  // bytes of ciphertext.
  const std::vector<Case> cases = {
      {"", "i8PaGDlgsZTEgf7DrABT2g=="},  // one block of padding only
      {"0123456789abcdef", "rgC9s1IqlgYnP5vCoKoXAF7x0SQWs8TvF3EA7u7chPI="},  // a full block
      {"{\"cash\":12,\"uid\":\"p\xC3\xA4ss\"}", "q4csu2qrL4R4eX+ti2eiVTjxwE5Dw8+rfIRT6L4jxmk="},
  };
  Keys k = TestKeys();
  for (const auto& c : cases) {
    Bytes cipher = crypto::Aes256Cbc::Encrypt(k.key, k.iv, crypto::ToBytes(c.plain));
    EXPECT_EQ(crypto::Base64Encode(cipher), c.cipherBase64) << c.plain;
    EXPECT_EQ(crypto::ToText(crypto::Aes256Cbc::Decrypt(k.key, k.iv, cipher)), c.plain);
  }
}

TEST(CryptoTest, AesDecryptRefusesBadLengthAndBadPadding) {
  Keys k = TestKeys();
  EXPECT_THROW(crypto::Aes256Cbc::Decrypt(k.key, k.iv, {}), crypto::CryptoError);
  EXPECT_THROW(crypto::Aes256Cbc::Decrypt(k.key, k.iv, Bytes(15, 1)), crypto::CryptoError);
  EXPECT_THROW(crypto::Aes256Cbc::Decrypt(k.key, k.iv, Bytes(17, 1)), crypto::CryptoError);
  // The first block of a longer ciphertext decrypts to its own plain block, whose
  // last byte is then read as padding: 0 and a run of 5 broken by other bytes are wrong.
  for (std::string block :
       {std::string(16, '\0'), std::string("AAAAAAAAAAA\x01\x02\x03\x04\x05")}) {
    // Encrypt appends a padding block, giving 32 bytes; keeping 16 leaves the chosen block as the
    // last one.
    Bytes cipher = crypto::Aes256Cbc::Encrypt(k.key, k.iv, crypto::ToBytes(block));
    Bytes first(cipher.begin(), cipher.begin() + 16);
    EXPECT_THROW(crypto::Aes256Cbc::Decrypt(k.key, k.iv, first), crypto::CryptoError);
  }
}

TEST(CryptoTest, Base64StandardVectors) {
  // The last pair covers the two symbols beyond letters and digits: its bits split into the values
  // 62, 63, 62, 63.
  const std::vector<std::pair<std::string, std::string>> vectors = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      {std::string("\xFB\xFF\xBF", 3), "+/+/"},
  };
  for (const auto& [plain, text] : vectors) {
    EXPECT_EQ(crypto::Base64Encode(crypto::ToBytes(plain)), text);
    auto back = crypto::Base64Decode(text);
    ASSERT_TRUE(back) << text;
    EXPECT_EQ(crypto::ToText(*back), plain);
  }
  // 3001 bytes leave one over after 1000 groups of three, so the text ends in two padding signs.
  Bytes big(3 * 1000 + 1);
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<uint8_t>(i * 7);
  EXPECT_EQ(crypto::Base64Decode(crypto::Base64Encode(big)), big);
}

TEST(CryptoTest, Base64RefusesMalformedText) {
  // Refused are missing or surplus padding, padding before the end, white space, the URL
  // alphabet's - and _, and bytes outside ASCII.
  for (std::string_view bad : {"Zg", "Zg=", "Zm9v\n", " Zm9v", "Zm9v====", "Z===", "Zg==Zm9v",
                               "Zm-v", "Zm_v", "Zm9\x80", "====", "Zm=v"}) {
    EXPECT_FALSE(crypto::Base64Decode(bad)) << bad;
  }
}

TEST(CryptoTest, UuidTextSetsTheVersionAndVariantBits) {
  std::array<uint8_t, 16> zeros{}, ones{};
  ones.fill(0xFF);
  // The high half of byte 6 becomes 4 and the top two bits of byte 8 become 10, so there 00 turns
  // into 80 and ff into bf; the other bits stay.
  EXPECT_EQ(crypto::UuidText(zeros), "00000000-0000-4000-8000-000000000000");
  EXPECT_EQ(crypto::UuidText(ones), "ffffffff-ffff-4fff-bfff-ffffffffffff");
}

TEST(CryptoTest, SecureRandomGivesFreshBytesHexAndUuids) {
  EXPECT_EQ(crypto::RandomBytes(32).size(), 32u);
  EXPECT_NE(crypto::RandomBytes(16), crypto::RandomBytes(16));
  std::string hex = crypto::RandomHex(16);
  EXPECT_EQ(hex.size(), 32u);
  EXPECT_EQ(hex.find_first_not_of("0123456789abcdef"), std::string::npos) << hex;
  std::set<std::string> seen;
  for (int i = 0; i < 1000; ++i) {
    std::string uuid = crypto::RandomUuid();
    ASSERT_EQ(uuid.size(), 36u);
    EXPECT_EQ(uuid[14], '4') << uuid;
    EXPECT_NE(std::string("89ab").find(uuid[19]), std::string::npos) << uuid;
    EXPECT_TRUE(seen.insert(uuid).second) << "drawn twice: " << uuid;
  }
}

// Expected digests from `printf %s TEXT | sha256sum`.
TEST(Sha256Test, DigestsMatchTheStandardTool) {
  EXPECT_EQ(crypto::Sha256Hex(""),
            "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(crypto::Sha256Hex("local-0123"),
            "153e733f96803a2884f6acd70ca36b45848c8e0940e9a73506313ee216cb45dc");
}

}  // namespace
