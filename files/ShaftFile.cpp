// Writing and reading shaft files.
#include "files/ShaftFile.h"

#include "model/Objects.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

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

template <class Rec>
TvalRec load(std::uint8_t tag, const Rec& rec) {
    TvalRec r = tagged(tag);
    r.bytes[TvalRec::kPlane] = rec.Plane;
    put(r, TvalRec::kValue, rec.Value);
    put(r, TvalRec::kZ, rec.Z);
    return r;
}

std::string describe(const std::string& path, int err) {
    return "Ошибка ввода-вывода: " + path + " (" + std::strerror(err) + ")";
}

}  // namespace

std::vector<TvalRec> EncodeShaft() {
    std::vector<TvalRec> out;
    if (Cilinders) {
        for (const TcilinderRec& c : *Cilinders) {
            TvalRec r = tagged(TvalRec::kSegment);
            r.bytes[TvalRec::kKind] = c.Kind;
            put(r, TvalRec::kL, c.L);
            put(r, TvalRec::kD1, c.D1);
            put(r, TvalRec::kD2, c.D2);
            put(r, TvalRec::kSegmentZ, c.Z);
            out.push_back(r);
        }
    }
    if (Opor) {
        for (const ToporRec& o : *Opor) {
            TvalRec r = tagged(TvalRec::kSupport);
            put(r, TvalRec::kZ, o.Z);
            out.push_back(r);
        }
    }
    if (Forces) {
        for (const TforceRec& f : *Forces) out.push_back(load(TvalRec::kForce, f));
    }
    if (Mi) {
        for (const TmiRec& m : *Mi) out.push_back(load(TvalRec::kMoment, m));
    }
    if (Otver) {
        for (const TotverRec& t : *Otver) {
            TvalRec r = tagged(TvalRec::kBore);
            put(r, TvalRec::kZ, t.Z);
            put(r, TvalRec::kL, t.L);
            put(r, TvalRec::kD1, t.D1);
            put(r, TvalRec::kD2, t.D2);
            out.push_back(r);
        }
    }
    return out;
}

void WriteShaftFile(const std::string& path) {
    static_assert(sizeof(TvalRec) == TvalRec::kSize, "records lie back to back");
    const std::vector<TvalRec> records = EncodeShaft();
    ReplaceFileContents(path, std::string_view(reinterpret_cast<const char*>(records.data()),
                                               records.size() * TvalRec::kSize));
}

void ReplaceFileContents(const std::string& path, std::string_view data) {
    namespace fs = std::filesystem;

    // Saving through a link replaces the file it points to, not the link. An existing file keeps
    // its permissions, and one that nobody may write is refused, as writing it in place would be.
    std::error_code ec;
    fs::path target(path);
    if (fs::is_symlink(fs::symlink_status(target, ec))) {
        const fs::path resolved = fs::weakly_canonical(target, ec);
        if (!ec) target = resolved;
    }
    const fs::file_status existing = fs::status(target, ec);
    const bool replaces = !ec && fs::is_regular_file(existing);
    constexpr fs::perms anyWrite =
        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    if (replaces && (existing.permissions() & anyWrite) == fs::perms::none) {
        throw EFileError(describe(path, EACCES));
    }

    // A temporary name beside the target, so the final rename stays on one file system; created
    // afresh ("x"), never an existing file of that name.
    std::random_device rd;
    const fs::path temp = target.parent_path() /
                          (target.filename().string() + ".tmp" + std::to_string(rd() % 1000000));
    std::FILE* f = std::fopen(temp.c_str(), "wbx");
    if (!f) throw EFileError(describe(path, errno));
    bool ok = std::fwrite(data.data(), 1, data.size(), f) == data.size();
    int err = errno;
    if (std::fflush(f) != 0) {
        ok = false;
        err = errno;
    }
    if (std::fclose(f) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (ok && replaces) fs::permissions(temp, existing.permissions(), ec);  // a nicety only
    if (ok && std::rename(temp.c_str(), target.c_str()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        std::remove(temp.c_str());
        throw EFileError(describe(path, err));
    }
}

void LoadShaftBytes(const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() % TvalRec::kSize != 0) throw EReadError();
    ClearAll();
    for (std::size_t at = 0; at < bytes.size(); at += TvalRec::kSize) {
        const std::uint8_t* r = bytes.data() + at;
        switch (r[TvalRec::kTag]) {
            case TvalRec::kSegment:
                Tcilinders::Add(0, get(r, TvalRec::kL), get(r, TvalRec::kD1), get(r, TvalRec::kD2),
                                get(r, TvalRec::kSegmentZ));
                break;
            case TvalRec::kForce:
                Tforces::Add(r[TvalRec::kPlane], get(r, TvalRec::kValue), get(r, TvalRec::kZ));
                break;
            case TvalRec::kMoment:
                Tmi::Add(r[TvalRec::kPlane], get(r, TvalRec::kValue), get(r, TvalRec::kZ));
                break;
            case TvalRec::kSupport:
                Topor::Add(get(r, TvalRec::kZ));
                break;
            case TvalRec::kBore:
                totver::Add(get(r, TvalRec::kL), get(r, TvalRec::kD1), get(r, TvalRec::kD2),
                            get(r, TvalRec::kZ));
                break;
            default:
                break;  // unknown tag: the record is skipped
        }
    }
}

void ReadShaftFile(const std::string& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) throw EFileError(describe(path, EISDIR));
    std::ifstream in(path, std::ios::binary);
    if (!in) throw EFileError(describe(path, errno));
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    if (in.bad()) throw EReadError();
    LoadShaftBytes(bytes);
}

bool ShaftFileExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace kordel
