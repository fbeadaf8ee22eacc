#pragma once
// The program's own light scramblers: a character shift for the game data file's lines, an
// add-key scrambler for per-game texts and record values, a weighted checksum that makes edited
// record values detectable, and for the published score codes a rolling 16-bit XOR cipher followed
// by a Base64 variant. All work on bytes (0..255).
#include <cstdint>
#include <string>
#include <string_view>

namespace model {

// Codes of 80 and more go down 48, lower codes up 48; its own inverse on 32..127.
std::string fnShift48(std::string_view text);
// Adds (subtracts) the key's bytes mod 256, the key cycling from its first byte. An empty key
// leaves the text as it is.
std::string fnScrambleWithKey(std::string_view text, std::string_view key);
std::string fnUnscrambleWithKey(std::string_view text, std::string_view key);
// Sum over 1-based positions i of c + (i*c) div 2 + (i+c) mod 3 + i, wrapping in 32 bits.
int32_t fnWeightedChecksum(std::string_view text);
// Each output byte is the input byte XOR the key's high byte; then the key becomes
// ((key + output byte) * 67150 + 1008) mod 65536.
std::string fnXorEncrypt(std::string_view text, uint16_t key);
// RFC 4648 Base64 with "-" in place of "/".
std::string fnBase64Encode(std::string_view bytes);

}  // namespace model
