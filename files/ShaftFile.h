// The shaft file: the element lists of one shaft as 44-byte records, without header.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kordel {

/// One record of a shaft file. The first byte is the tag; the numbers are six-byte reals in their
/// stored byte order. Bytes a kind gives no meaning are written as zero and ignored when read.
struct TvalRec {
    static constexpr std::size_t kSize = 44;
    // Offsets of the fields inside the record.
    static constexpr std::size_t kTag = 0, kKind = 1, kPlane = 2, kValue = 4, kZ = 10, kL = 20,
                                 kD1 = 26, kD2 = 32, kSegmentZ = 38;
    // Tags.
    static constexpr std::uint8_t kSegment = 'c', kSupport = 'o', kForce = 'f', kMoment = 'm',
                                  kBore = 't';

    std::array<std::uint8_t, kSize> bytes{};
};

/// The records of the current model in file order: segments, supports, forces, moments, bores.
std::vector<TvalRec> EncodeShaft();

/// Writes the current model to `path`. The records go to a temporary file beside it that replaces
/// the target only when complete, so a failure (EFileError) leaves an existing file intact.
void WriteShaftFile(const std::string& path);

/// Replaces the model by the file's elements: reads and checks the whole file first; only then
/// ClearAll() and the Add operations, in file order (kinds in any order, unknown tags skipped,
/// a segment's Kind read as 0). A length that is not a multiple of 44 throws EReadError
/// ("Ошибка чтения"), a file that cannot be opened or read EFileError; either way the model is
/// left exactly as it was.
void ReadShaftFile(const std::string& path);

/// Decodes the records of a whole file's bytes (the checks of ReadShaftFile without the I/O) and
/// loads them into the model; throws EReadError for a length that is not a multiple of 44.
void LoadShaftBytes(const std::vector<std::uint8_t>& bytes);

bool ShaftFileExists(const std::string& path);

/// Puts `data` in the file at `path` through a temporary file beside it that replaces the target
/// only when complete: a failure (EFileError naming `path`) leaves an existing file intact. Saving
/// through a link replaces the file it points to; an existing file keeps its permissions, and one
/// nobody may write is refused.
void ReplaceFileContents(const std::string& path, std::string_view data);

}  // namespace kordel
