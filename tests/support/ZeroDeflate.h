#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace testing_support {

/// Compressed streams of zero bytes, made by hand, for tests that serve compression bombs: a few kilobytes
/// that unpack to megabytes (fixed-code deflate blocks of one literal and then matches of 258 bytes).
class ZeroDeflate {
public:
    /// Deflate blocks, none of them final and ending on a byte boundary, that unpack to `bytes` zero bytes;
    /// copies of them may follow one another in one stream.
    static std::string Blocks(std::size_t bytes);
    /// The final, empty block that ends a deflate stream.
    static std::string End();
    /// An empty stored block: five bytes that unpack to nothing.
    static std::string Empty();
    /// The header of a gzip member; copies of Blocks may follow it without end.
    static std::string GzipHeader();
    /// A whole gzip member that unpacks to `bytes` zero bytes.
    static std::string Gzip(std::size_t bytes);
    /// A whole zlib stream that unpacks to `bytes` zero bytes.
    static std::string Zlib(std::size_t bytes);
    /// The CRC-32 (as gzip and PNG use it) of `data`.
    static std::uint32_t Crc32(const std::string& data);
};

}  // namespace testing_support
