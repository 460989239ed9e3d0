#include "tests/support/ZeroDeflate.h"

#include <array>

namespace testing_support {

namespace {

// Deflate packs its bits from the lowest bit of each byte up; Huffman codes go in from their highest bit.
class BitWriter {
public:
    void Put(std::uint32_t value, int count) {
        for (int i = 0; i < count; ++i) Bit((value >> i) & 1u);
    }
    void PutCode(std::uint32_t code, int length) {
        for (int i = length - 1; i >= 0; --i) Bit((code >> i) & 1u);
    }
    // Fills the byte begun with zero bits.
    void Align() {
        if (used_ > 0) Flush();
    }
    std::string Take() {
        Align();
        return std::move(out_);
    }

private:
    void Bit(std::uint32_t bit) {
        pending_ |= bit << used_;
        if (++used_ == 8) Flush();
    }
    void Flush() {
        out_.push_back(static_cast<char>(pending_));
        pending_ = 0;
        used_ = 0;
    }
    std::string out_;
    std::uint32_t pending_ = 0;
    int used_ = 0;
};

constexpr std::uint32_t kLiteralZero = 0x30;  // fixed code of literal 0, 8 bits
constexpr std::uint32_t kLength258 = 0xC5;    // fixed code of length symbol 285, 8 bits, no extra bits
constexpr std::uint32_t kEndOfBlock = 0;      // fixed code of symbol 256, 7 bits

void StoredEmpty(BitWriter& bits) {
    bits.Put(0, 3);  // not final, stored
    bits.Align();
    bits.Put(0x0000, 16);
    bits.Put(0xFFFF, 16);
}

void LittleEndian(std::string& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

std::uint32_t CrcOfZeros(std::size_t bytes) {
    return ZeroDeflate::Crc32(std::string(bytes, '\0'));
}

}  // namespace

std::string ZeroDeflate::Blocks(std::size_t bytes) {
    if (bytes == 0) return {};
    BitWriter bits;
    bits.Put(0, 1);  // not final
    bits.Put(1, 2);  // fixed codes
    bits.PutCode(kLiteralZero, 8);
    std::size_t left = bytes - 1;
    for (; left >= 258; left -= 258) {
        bits.PutCode(kLength258, 8);
        bits.PutCode(0, 5);  // distance 1
    }
    for (; left > 0; --left) bits.PutCode(kLiteralZero, 8);
    bits.PutCode(kEndOfBlock, 7);
    StoredEmpty(bits);
    return bits.Take();
}

std::string ZeroDeflate::End() {
    BitWriter bits;
    bits.Put(1, 1);
    bits.Put(1, 2);
    bits.PutCode(kEndOfBlock, 7);
    return bits.Take();
}

std::string ZeroDeflate::Empty() {
    BitWriter bits;
    StoredEmpty(bits);
    return bits.Take();
}

std::string ZeroDeflate::GzipHeader() {
    return std::string("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\xff", 10);
}

std::string ZeroDeflate::Gzip(std::size_t bytes) {
    std::string out = GzipHeader() + Blocks(bytes) + End();
    LittleEndian(out, CrcOfZeros(bytes));
    LittleEndian(out, static_cast<std::uint32_t>(bytes));
    return out;
}

std::string ZeroDeflate::Zlib(std::size_t bytes) {
    std::string out = std::string("\x78\x01", 2) + Blocks(bytes) + End();
    // Adler-32 of zeros: the first sum stays 1 and the second adds it once a byte.
    const std::uint32_t adler = static_cast<std::uint32_t>((bytes % 65521) << 16) | 1u;
    for (int i = 3; i >= 0; --i) out.push_back(static_cast<char>((adler >> (8 * i)) & 0xFF));
    return out;
}

std::uint32_t ZeroDeflate::Crc32(const std::string& data) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : data) crc = table[(crc ^ static_cast<unsigned char>(c)) & 0xFFu] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

}  // namespace testing_support
