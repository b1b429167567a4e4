// Writing and reading shaft files.
#include "files/ShaftFile.h"

#include "files/ReplaceFile.h"
#include "files/ShaftSource.h"
#include "files/SystemErrors.h"
#include "model/ElementKinds.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <new>

namespace kordel {

namespace {

void put(TvalRec& r, std::size_t offset, const Real48& v) {
    std::memcpy(r.bytes.data() + offset, v.bytes().data(), 6);
}

Real48 get(const std::uint8_t* record, std::size_t offset) {
    return Real48::fromBytes(record + offset);
}

TvalRec tagged(std::uint8_t tag) {
    TvalRec r;
    r.bytes[TvalRec::kTag] = tag;
    return r;
}

std::string describe(const std::string& path, int err) {
    return fileErrorText(path, systemErrorText(err));
}

}  // namespace

std::vector<TvalRec> encodeShaft(const Shaft& shaft) {
    std::vector<TvalRec> out;
    for (int order = 0; order < static_cast<int>(kKindCount); ++order) {
        forEachKind([&](const auto& kind) {
            if (kind.fileOrder != order || kind.fileTag == 0) return;
            for (const auto& rec : kind.of(shaft)) {
                TvalRec r = tagged(kind.fileTag);
                for (const auto& field : kind.fields) {
                    if (field.fileOffset == shaft_file::kNone) continue;
                    if (field.number) {
                        put(r, field.fileOffset, rec.*field.number);
                    } else {
                        r.bytes[field.fileOffset] = rec.*field.byte;
                    }
                }
                out.push_back(r);
            }
        });
    }
    return out;
}

std::string beyondShaftFile(const Shaft& shaft) {
    std::string what;
    const auto add = [&what](std::string_view name) {
        if (!what.empty()) what += ", ";
        what += name;
    };
    forEachKind([&](const auto& kind) {
        if (kind.fileTag == 0 && !kind.of(shaft).empty()) add(text(kind.beyondFile));
    });
    if (shaft.supportStiffness.any()) add(text(Msg::BeyondSupportStiffness));
    if (shaft.selfWeight) add(text(Msg::BeyondSelfWeightOfShaft));
    if (shaft.axialSupport != AxialSupport::A) add(text(Msg::BeyondAxialSupport));
    return what;
}

void writeShaftFile(const std::string& path, const Shaft& shaft) {
    if (const std::string beyond = beyondShaftFile(shaft); !beyond.empty()) {
        throw EFileError(Message(Msg::ShaftFileCannotHold, {path, beyond}));
    }
    const std::vector<TvalRec> records = encodeShaft(shaft);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(records.size() * TvalRec::kSize);
    for (const TvalRec& r : records) bytes.insert(bytes.end(), r.bytes.begin(), r.bytes.end());
    saveShaftBytes(path,
                   std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void saveShaftBytes(const std::string& path, std::string_view data) {
    // Saving through a link writes the file it points to, created when it is missing, and keeps
    // the link. An existing file keeps its permissions, and one that nobody may write is
    // refused, as writing it in place would be.
    std::string target;
    if (const int err = followLinks(path, target); err != 0) {
        throw EFileError(describe(path, err));
    }
    ReplaceOptions options;
    struct stat existing {};
    const bool replaces = ::stat(target.c_str(), &existing) == 0;
    // Only a regular file is replaced: a device, a pipe, a socket or a folder by that name is
    // never renamed over (saving onto /dev/null would otherwise put a file in its place).
    if (replaces && !S_ISREG(existing.st_mode)) {
        throw EFileError(fileErrorText(path, notAFileText(existing.st_mode)));
    }
    if (replaces) {
        if ((existing.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
            throw EFileError(describe(path, EACCES));
        }
        options.keepMode = existing.st_mode & 07777;
    }
    const ReplaceResult result = replaceFileContents(target, data.data(), data.size(), options);
    if (result) return;
    if (result.step == ReplaceStep::Create && (result.error == EACCES || result.error == EPERM)) {
        // The file itself may be writable, but writing it in place would leave a torn file
        // after a failure half-way; the old content is kept instead and the user told why.
        const std::string folder = std::filesystem::path(target).parent_path().string();
        throw EFileError(text(Msg::SaveFolderNotWritable,
                              {path, folder.empty() ? std::string(".") : folder,
                               replaces ? text(Msg::SaveOldFileKept) : std::string()}));
    }
    if (result.step == ReplaceStep::Check && result.found != 0) {
        throw EFileError(fileErrorText(path, notAFileText(result.found)));
    }
    throw EFileError(describe(path, result.error));
}

Shaft loadShaftBytes(std::span<const std::uint8_t> bytes) {
    if (bytes.size() % TvalRec::kSize != 0) throw EReadError();
    Shaft shaft;
    for (std::size_t at = 0; at < bytes.size(); at += TvalRec::kSize) {
        const std::uint8_t* r = bytes.data() + at;
        // A record whose tag no kind has is skipped.
        forEachKind([&](const auto& kind) {
            if (kind.fileTag == 0 || r[TvalRec::kTag] != kind.fileTag) return;
            typename std::decay_t<decltype(kind)>::Record rec{};
            for (const auto& field : kind.fields) {
                if (field.fileOffset == shaft_file::kNone || !field.fileRead) continue;
                if (field.number) {
                    rec.*field.number = get(r, field.fileOffset);
                } else {
                    rec.*field.byte = r[field.fileOffset];
                }
            }
            kind.of(shaft).append(rec);
        });
    }
    return shaft;
}

Shaft readShaftFile(const std::string& path) {
    std::string bytes;
    try {
        bytes = readShaftSource(path, shaftFileBound());
    } catch (const ESourceReadError&) {
        throw EReadError();  // a failure while reading the records
    }
    try {
        return loadShaftBytes(
            std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    } catch (const std::bad_alloc&) {
        throw EFileError(fileErrorText(path, systemErrorText(ENOMEM)));
    }
}

bool shaftFileExists(const std::string& path) {
    // Anything by that name counts, so that opening it reports what it is; a link to nothing
    // does not.
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

}  // namespace kordel
