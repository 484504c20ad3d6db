/*
 * Encrypts and decrypts through OpenSSL's EVP calls, hashes with MD5, and does Base64 by hand.
 * Both cipher directions end in one helper that differs only by a flag, with decryption first
 * turning away lengths that are not whole blocks. The text overloads copy their input into Bytes
 * and pass it on. No state is kept between calls; failure comes back as nullopt, or as an empty
 * string from hashing.
 */
#include "engine/crypto/Crypto.h"

#include <openssl/evp.h>

#include <memory>

namespace engine {
namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

std::optional<Bytes> RunCipher(const Bytes& input, const Bytes& key, const Bytes& iv, bool encrypt) {
    // EVP takes bare pointers and reads 32 key bytes and 16 IV bytes, so shorter vectors would be
    // read past their end.
    if (key.size() != 32 || iv.size() != 16) return std::nullopt;
    // EVP counts in int; the 32 held back keeps the padded total within int too.
    if (input.size() > static_cast<std::size_t>(INT32_MAX) - 32) return std::nullopt;
    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx) return std::nullopt;
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1)
        return std::nullopt;
    // Padding adds 1 to 16 bytes, so the output can outgrow the input: 16 bytes encrypt to 32.
    Bytes out(input.size() + 32);
    int written = 0;
    int total = 0;
    // An empty vector may have a null data pointer, so the update is skipped and written stays 0;
    // encrypting nothing still yields one block of padding from the final step.
    if (!input.empty() &&
        EVP_CipherUpdate(ctx.get(), out.data(), &written, input.data(), static_cast<int>(input.size())) != 1)
        return std::nullopt;
    total = written;
    // Final fails on bad padding (wrong key, damaged or truncated data).
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + total, &written) != 1) return std::nullopt;
    // The final step overwrote written with its own count, which is why total is kept apart.
    // Encrypting 20 bytes gives 16 from the update and 16 here, 32 in all.
    total += written;
    out.resize(static_cast<std::size_t>(total));
    return out;
}

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The inverse of kAlphabet. '=' gives -1 like any foreign character, which is how the decoder
// rejects padding in the wrong place.
int Sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

std::optional<Bytes> Crypto::Aes256CbcEncrypt(const Bytes& plain, const Bytes& key32, const Bytes& iv16) {
    return RunCipher(plain, key32, iv16, true);
}

std::optional<Bytes> Crypto::Aes256CbcDecrypt(const Bytes& cipher, const Bytes& key32, const Bytes& iv16) {
    // Padding makes even an empty plaintext one whole block, so no valid ciphertext is empty or a
    // partial block.
    if (cipher.empty() || cipher.size() % 16 != 0) return std::nullopt;
    return RunCipher(cipher, key32, iv16, false);
}

std::string Crypto::Md5Hex(const Bytes& data) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(data.data(), data.size(), digest, &length, EVP_md5(), nullptr) != 1) return {};
    static const char* hex = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    return out;
}

std::string Crypto::Md5Hex(std::string_view data) { return Md5Hex(ToBytes(data)); }

std::string Crypto::Base64Encode(const Bytes& data) {
    std::string out;
    // Four characters for every started group of three bytes: 4 bytes reserve 8.
    out.reserve((data.size() + 2) / 3 * 4);
    std::size_t i = 0;
    // Written as i + 2 < size because size - 2 would wrap around for inputs shorter than two
    // bytes.
    for (; i + 2 < data.size(); i += 3) {
        // "Man" packs to 0x4D616E, which splits into 19, 22, 5, 46 and so "TWFu".
        std::uint32_t v = (std::uint32_t{data[i]} << 16) | (std::uint32_t{data[i + 1]} << 8) | data[i + 2];
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    std::size_t rest = data.size() - i;
    // The leftover bits are filled up with zeros: "M" becomes "TQ==" and "Ma" becomes "TWE=".
    if (rest == 1) {
        std::uint32_t v = std::uint32_t{data[i]} << 16;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += "==";
    } else if (rest == 2) {
        std::uint32_t v = (std::uint32_t{data[i]} << 16) | (std::uint32_t{data[i + 1]} << 8);
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

std::string Crypto::Base64Encode(std::string_view data) { return Base64Encode(ToBytes(data)); }

std::optional<Bytes> Crypto::Base64Decode(std::string_view encoded) {
    // Line breaks and spaces carry no data: MIME wraps its lines, and servers and tools often end
    // or wrap their replies.
    std::string text;
    text.reserve(encoded.size());
    for (char c : encoded)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != '\f' && c != '\v') text += c;
    // Checked after the white space is gone; it also keeps text[i + 3] in range below. Empty text
    // passes and decodes to no bytes.
    if (text.size() % 4 != 0) return std::nullopt;
    Bytes out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        int a = Sextet(text[i]), b = Sextet(text[i + 1]);
        char c3 = text[i + 2], c4 = text[i + 3];
        if (a < 0 || b < 0) return std::nullopt;
        if (last && c3 == '=' && c4 == '=') {
            if (b & 15) return std::nullopt;  // non-canonical trailing bits
            out.push_back(static_cast<std::uint8_t>((a << 2) | (b >> 4)));
            break;
        }
        int c = Sextet(c3);
        if (c < 0) return std::nullopt;
        if (last && c4 == '=') {
            // These two bits would belong to a third byte that is not there: "TWE=" passes (E is
            // 4), "TWF=" is refused (F is 5).
            if (c & 3) return std::nullopt;
            out.push_back(static_cast<std::uint8_t>((a << 2) | (b >> 4)));
            out.push_back(static_cast<std::uint8_t>(((b & 15) << 4) | (c >> 2)));
            break;
        }
        int d = Sextet(c4);
        if (d < 0) return std::nullopt;
        out.push_back(static_cast<std::uint8_t>((a << 2) | (b >> 4)));
        out.push_back(static_cast<std::uint8_t>(((b & 15) << 4) | (c >> 2)));
        out.push_back(static_cast<std::uint8_t>(((c & 3) << 6) | d));
    }
    return out;
}

Bytes Crypto::ToBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }

std::string Crypto::ToString(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

}  // namespace engine
