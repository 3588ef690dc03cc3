/*
 * Turns a level into a text code and back through paired steps: Write and Read, Compress and
 * Decompress, the two directions of RunCipher, and the two Base64 functions. ForEachKey is the
 * single list of JSON keys, walked by both Write and Read. A step reports failure by throwing,
 * mostly through Require, and the two outer functions turn that into a log line and nullopt. On
 * the way in, limits on cipher input, inflated size, JSON depth and token count bound the work
 * before a level is filled.
 */
#include "menus/level_code.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#define ZLIB_CONST
#include <zlib.h>

#include "platform/core/log.h"

namespace tupsanor {
namespace {

// Keys keep their order, and fractions are single precision.
using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool,
                                  std::int64_t, std::uint64_t, float>;

// Far above any real level, and low enough that a hostile code is refused within a frame.
constexpr int kMaxJsonDepth = 8;
constexpr int kMaxJsonTokens = 4096;
// Counted in bytes of the message, not in characters.
constexpr std::size_t kMaxLoggedReason = 200;

// Adding 16 to the window bits tells zlib to write and expect a gzip header and trailer instead of
// its own.
constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr std::string_view kBase64Url =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

void Require(bool holds, const char* fault) {
  if (!holds) throw std::runtime_error(fault);
}

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}
unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

// --- JSON ---

template <class Record, class Visit>
void ForEachKey(Record& record, Visit visit) {
  // Record is const when Write calls and mutable when Read does, hence remove_const_t. The strings
  // here and the member names under KEY are the exchange format: changing one makes Read skip that
  // value in codes already handed out.
  if constexpr (std::is_same_v<std::remove_const_t<Record>, SecureLevelData>) {
    visit("ak", record.Akumas);
    visit("ln", record.levelName);
    visit("pn", record.placeName);
    visit("cln", record.copyLevelName);
    visit("ci", record.copyLevelInfoItem);
    visit("tw", record.totalWave);
    visit("mw", record.majorWave);
  } else {
#define KEY(name) visit(#name, record.name)
    KEY(Id), KEY(Name), KEY(PlaceName), KEY(Scene), KEY(WaveNum), KEY(RewardName), KEY(GridAlpha);
    KEY(MajorWaveNumStr), KEY(AkumaTypesStr), KEY(AkumaFactor), KEY(Mode);
    KEY(Score_1Star), KEY(Score_2Star), KEY(Score_3Star);
#undef KEY
  }
}

// Types that become JSON objects with named keys. Other types are handed to the JSON library by
// Write and matched by type in Read.
template <class V>
constexpr bool kIsRecord = std::is_same_v<V, SecureLevelData> || std::is_same_v<V, LevelInfoItem>;

template <class V>
Json Write(const V& value) {
  if constexpr (kIsRecord<V>) {
    Json json;
    // Recurses for the nested copyLevelInfoItem. Since Json keeps insertion order, the output
    // follows the order in ForEachKey.
    ForEachKey(value, [&](const char* key, const auto& field) { json[key] = Write(field); });
    return json;
  } else {
    return Json(value);
  }
}

// A null or a missing key leaves the empty value.
template <class V>
void Read(const Json& json, V& value) {
  if (json.is_null()) return;
  if constexpr (kIsRecord<V>) {
    Require(json.is_object(), "expected an object");
    ForEachKey(value, [&](const char* key, auto& field) {
      // Keys that ForEachKey does not name are ignored.
      if (const auto found = json.find(key); found != json.end()) Read(*found, field);
    });
  } else if constexpr (std::is_same_v<V, int>) {
    Require(json.is_number_integer(), "expected a whole number");
    // The parser stores non-negative numbers as unsigned and negative ones as signed, so each is
    // compared in its own type before narrowing. 3000000000 is refused here instead of wrapping,
    // and 3.0 already fails the check above.
    Require(json.is_number_unsigned() ? std::in_range<int>(json.get<std::uint64_t>())
                                      : std::in_range<int>(json.get<std::int64_t>()),
            "a number is out of range");
    value = json.get<int>();
  } else if constexpr (std::is_same_v<V, float> || std::is_same_v<V, std::string>) {
    // get throws when the JSON type does not fit, for example a number where a string is expected.
    value = json.get<V>();
  } else {
    Require(json.is_array(), "expected a list");
    // A null item still takes its place as an empty value: [1, null, 3] becomes 1, 0, 3.
    for (const Json& item : json) Read(item, value.emplace_back());
  }
}

// --- Cipher ---

enum class Direction { Decrypt, Encrypt };

// Runs the whole input through AES in one pass. OpenSSL's default padding fills the last block, so
// 20 bytes encrypt to 32: 16 from the update and 16 from the final call.
std::string RunCipher(Direction direction, std::string_view input, std::string_view passPhrase) {
  Require(!passPhrase.empty(), "settings.yaml has no levelCodePassPhrase");
  // Checked before the key is derived; it also keeps the cast of the size to int below in range.
  Require(input.size() <= 2 * SecureLevelData::kMaxInflatedSize, "the code is too long");
  const std::string key = SecureLevelData::DeriveKey(passPhrase, SecureLevelData::KEY_SIZE);
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                               EVP_CIPHER_CTX_free);
  // The last argument is 1 to encrypt and 0 to decrypt. ECB takes no initialization vector, hence
  // the second nullptr.
  Require(cipher && EVP_CipherInit_ex(cipher.get(), EVP_aes_128_ecb(), nullptr, Bytes(key), nullptr,
                                      direction == Direction::Encrypt),
          "AES is not available");
  std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
  int body = 0, tail = 0;
  // When decrypting, the final call checks the padding, which is where a wrong key usually shows.
  // A wrong key can pass by chance, and then the gzip or JSON step has to refuse the bytes.
  Require(EVP_CipherUpdate(cipher.get(), Bytes(output), &body, Bytes(input), int(input.size())) &&
              EVP_CipherFinal_ex(cipher.get(), Bytes(output) + body, &tail),
          "the cipher text is damaged or has another key");
  // The buffer had room for an extra block; only the bytes written count.
  output.resize(body + tail);
  return output;
}

using ZlibGuard = std::unique_ptr<z_stream, int (*)(z_stream*)>;

}  // namespace

std::optional<std::string> SecureLevelData::ToCompactSecureString(
    std::string_view passPhrase) const {
  try {
    // Compression has to come before encryption, since cipher text hardly compresses.
    return Base64UrlEncode(RunCipher(Direction::Encrypt, Compress(ToJson()), passPhrase));
  } catch (const std::exception& error) {
    LogError("安全转换失败: {}", error.what());
    return std::nullopt;
  }
}

std::optional<SecureLevelData> SecureLevelData::FromCompactSecureString(
    std::string_view code, std::string_view passPhrase) {
  // Stands outside the try, so this exception reaches the caller instead of becoming nullopt.
  if (code.empty()) throw std::invalid_argument("安全字符串无效");
  try {
    return FromJson(Decompress(RunCipher(Direction::Decrypt, Base64UrlDecode(code), passPhrase)));
  } catch (const std::exception& error) {
    // The parser's message quotes its input.
    LogWarning("安全解析失败: {}", std::string_view(error.what()).substr(0, kMaxLoggedReason));
    return std::nullopt;
  }
}

std::string SecureLevelData::ToJson() const { return Write(*this).dump(); }

SecureLevelData SecureLevelData::FromJson(std::string_view text) {
  int tokens = 0;
  // Runs for each parse event and stops the parse by throwing. {"tw":5} counts four tokens: object
  // start, key, value and object end.
  const Json json = Json::parse(text, [&](int depth, Json::parse_event_t, Json&) {
    Require(depth <= kMaxJsonDepth && ++tokens <= kMaxJsonTokens, "the level is too large");
    return true;
  });
  // Read accepts null as an empty value, so without this check the text "null" would pass as an
  // empty level.
  Require(json.is_object(), "expected an object");
  SecureLevelData level;
  Read(json, level);
  return level;
}

std::string SecureLevelData::DeriveKey(std::string_view password, int keySize) {
  std::string key(EVP_MAX_MD_SIZE, '\0');
  Require(EVP_Digest(password.data(), password.size(), Bytes(key), nullptr, EVP_md5(), nullptr),
          "MD5 is not available");
  // keySize is in bits: 128 / 8 = 16 bytes, exactly the length of an MD5 digest.
  key.resize(keySize / 8);
  return key;
}

std::string SecureLevelData::Compress(std::string_view bytes) {
  z_stream stream{.next_in = Bytes(bytes), .avail_in = uInt(bytes.size())};
  Require(deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, kGzipWindowBits, 8,
                       Z_DEFAULT_STRATEGY) == Z_OK,
          "zlib did not start");
  // Created only after a successful start, so that deflateEnd runs on every way out from here.
  const ZlibGuard guard(&stream, deflateEnd);
  // deflateBound gives the worst-case size, which lets a single call with Z_FINISH complete the
  // stream.
  std::string output(deflateBound(&stream, bytes.size()), '\0');
  stream.next_out = Bytes(output);
  stream.avail_out = uInt(output.size());
  Require(deflate(&stream, Z_FINISH) == Z_STREAM_END, "compression failed");
  output.resize(stream.total_out);
  return output;
}

std::string SecureLevelData::Decompress(std::string_view bytes) {
  z_stream stream{.next_in = Bytes(bytes), .avail_in = uInt(bytes.size())};
  Require(inflateInit2(&stream, kGzipWindowBits) == Z_OK, "zlib did not start");
  const ZlibGuard guard(&stream, inflateEnd);
  std::string output;
  std::array<unsigned char, 4096> chunk;
  while (true) {
    stream.next_out = chunk.data();
    stream.avail_out = chunk.size();
    const int status = inflate(&stream, Z_NO_FLUSH);
    // A truncated or empty input ends here too: inflate then makes no progress and returns
    // Z_BUF_ERROR.
    Require(status == Z_OK || status == Z_STREAM_END, "not a whole gzip stream");
    // avail_out is the unused rest of the chunk: with 4000 left, 96 bytes are appended.
    output.append(chunk.begin(), chunk.end() - stream.avail_out);
    // Tested after each chunk and across members, so the output passes the limit by at most one
    // chunk before it is refused.
    Require(output.size() <= kMaxInflatedSize, "the level is too large");
    if (status != Z_STREAM_END) continue;
    if (stream.avail_in == 0) return output;
    inflateReset(&stream);  // a gzip file may have several members
  }
}

std::string SecureLevelData::Base64UrlEncode(std::string_view bytes) {
  std::string text;
  unsigned bits = 0;
  int count = 0;
  for (const unsigned char byte : bytes) {
    bits = bits << 8 | byte;
    // Emits a digit for each six bits gathered and keeps the rest for the next byte. Bits already
    // written stay in the upper part, where & 63 masks them out.
    for (count += 8; count >= 6; count -= 6) text += kBase64Url[bits >> (count - 6) & 63];
  }
  // Fills the last digit with zero bits on the right. "M" is 77: the loop emits 77 >> 2 = 19, T,
  // and the two bits left give 16, Q, so the text is "TQ".
  if (count > 0) text += kBase64Url[bits << (6 - count) & 63];
  return text;
}

// Also takes the standard alphabet, padding, and the blanks that a paste brings along.
std::string SecureLevelData::Base64UrlDecode(std::string_view text) {
  // For a text of nothing but these characters, find_last_not_of gives npos; npos + 1 wraps to 0
  // and the text becomes empty.
  text = text.substr(0, text.find_last_not_of("= \t\r\n") + 1);
  std::string bytes;
  unsigned bits = 0;
  int count = 0;
  for (const char sign : text) {
    if (sign == ' ' || sign == '\t' || sign == '\r' || sign == '\n') continue;
    const std::size_t digit = kBase64Url.find(sign == '+' ? '-' : sign == '/' ? '_' : sign);
    Require(digit != std::string_view::npos, "not Base64");
    bits = bits << 6 | unsigned(digit);
    count += 6;
    if (count < 8) continue;
    count -= 8;
    // The cast keeps the low eight bits. For "TQ", 19 and 16 make 1232, and 1232 >> 4 is 77, "M".
    bytes += char(bits >> count);
  }
  // A single digit left over holds six bits, too few for a byte: lengths of 4n + 1 digits are
  // refused.
  Require(count < 6, "no Base64 text has this length");
  return bytes;
}

}  // namespace tupsanor
