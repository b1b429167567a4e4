// Reading a shaft's bytes from a file or a stream, bounded, never blocking, every failure the file
// error in the program's words.
#include "files/ShaftSource.h"

#include "files/ShaftFile.h"
#include "files/ShaftJson.h"
#include "files/SystemErrors.h"
#include "model/Texts.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ios>
#include <istream>
#include <new>
#include <system_error>

namespace kordel {

namespace {

// Reads are made in pieces of this size where the length is not known beforehand.
constexpr std::size_t kPiece = 1 << 16;

std::string tooLong(const SourceBound& bound) {
    return text(Msg::SourceTooLong, {std::to_string(bound.bytes), bound.why});
}

std::string fileTooLong(const SourceBound& bound) {
    return text(Msg::SourceFileTooLong, {std::to_string(bound.bytes), bound.why});
}

// Closes the descriptor when the reading ends, however it ends.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// Everything the open file `fd` holds up to one byte past the bound; `expected` is its size as
// the system gives it (0 for the files of /proc, which hold more than they say).
std::string readBounded(int fd, std::uint64_t expected, const std::string& path,
                        const SourceBound& bound) {
    std::string bytes;
    // One byte beyond what is expected, so that the end is seen by the read that returns 0.
    bytes.resize(static_cast<std::size_t>(std::max<std::uint64_t>(expected + 1, kPiece)));
    std::size_t done = 0;
    for (;;) {
        if (done == bytes.size()) {
            if (done > bound.bytes) throw EFileError(fileErrorText(path, fileTooLong(bound)));
            const std::uint64_t grown = std::min<std::uint64_t>(2 * bytes.size(), bound.bytes + 1);
            bytes.resize(static_cast<std::size_t>(grown));
        }
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw ESourceReadError(fileErrorText(path, systemErrorText(errno)));
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    if (done > bound.bytes) throw EFileError(fileErrorText(path, fileTooLong(bound)));
    bytes.resize(done);  // a byte more than that is held: no copy to give it back
    return bytes;
}

// The bound of a shaft's bytes once they say which format they are in (looksLikeJson: the first
// byte after a UTF-8 byte order mark and blanks); null while they do not say it yet.
const SourceBound* boundOf(std::string_view bytes) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (bytes.size() < kByteOrderMark.size() && kByteOrderMark.substr(0, bytes.size()) == bytes) {
        return nullptr;  // no more than the start of a byte order mark
    }
    std::string_view rest = bytes;
    if (rest.substr(0, kByteOrderMark.size()) == kByteOrderMark) rest.remove_prefix(3);
    if (rest.find_first_not_of(" \t\r\n") == std::string_view::npos) return nullptr;
    static const SourceBound file = shaftFileBound();
    static const SourceBound json = shaftJsonBound();
    return looksLikeJson(bytes) ? &json : &file;
}

}  // namespace

SourceBound shaftFileBound() {
    static const std::string why =
        text(Msg::ShaftFileBoundWhy, {std::to_string(kMaxShaftFileBytes / TvalRec::kSize)});
    return {kMaxShaftFileBytes, why};
}

SourceBound shaftJsonBound() {
    static const std::string why = text(Msg::ShaftJsonBoundWhy);
    return {kMaxShaftJsonBytes, why};
}

std::string readShaftSource(const std::string& path, const SourceBound& bound) {
    try {
        // Only a regular file is read: a folder, a device (/dev/zero never ends) or a pipe (it
        // blocks until a writer comes) is refused before anything is opened. The open itself does
        // not block should the name have become a pipe since, and the open file is checked again.
        struct stat st {};
        if (::stat(path.c_str(), &st) != 0)
            throw EFileError(fileErrorText(path, systemErrorText(errno)));
        if (!S_ISREG(st.st_mode)) throw EFileError(fileErrorText(path, notAFileText(st.st_mode)));
        const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
        if (fd.get() < 0) throw EFileError(fileErrorText(path, systemErrorText(errno)));
        if (::fstat(fd.get(), &st) != 0) {
            throw EFileError(fileErrorText(path, systemErrorText(errno)));
        }
        if (!S_ISREG(st.st_mode)) throw EFileError(fileErrorText(path, notAFileText(st.st_mode)));
        const auto size = static_cast<std::uint64_t>(st.st_size);
        if (size > bound.bytes) throw EFileError(fileErrorText(path, fileTooLong(bound)));
        return readBounded(fd.get(), size, path, bound);
    } catch (const std::bad_alloc&) {
        throw EFileError(fileErrorText(path, systemErrorText(ENOMEM)));
    }
}

std::string readShaftStream(std::istream& in, const std::string& name) {
    std::string bytes;
    const SourceBound* bound = nullptr;
    try {
        std::streambuf* buffer = in.rdbuf();
        if (buffer == nullptr) throw ESourceReadError(fileErrorText(name, systemErrorText(EBADF)));
        for (;;) {
            const std::size_t done = bytes.size();
            bytes.resize(done + kPiece);
            const std::streamsize n =
                buffer->sgetn(bytes.data() + done, static_cast<std::streamsize>(kPiece));
            bytes.resize(done + static_cast<std::size_t>(std::max<std::streamsize>(n, 0)));
            if (bound == nullptr) bound = boundOf(bytes);
            const std::uint64_t limit = bound ? bound->bytes : kMaxShaftJsonBytes;
            if (bytes.size() > limit) {
                throw EFileError(fileErrorText(name, tooLong(bound ? *bound : shaftJsonBound())));
            }
            if (n < static_cast<std::streamsize>(kPiece)) break;
        }
    } catch (const std::ios_base::failure& e) {
        // The standard library reports the system's failure of the read with its errno value.
        const int err = e.code().category() == std::generic_category() ||
                                e.code().category() == std::system_category()
                            ? e.code().value()
                            : EIO;
        throw ESourceReadError(fileErrorText(name, systemErrorText(err)));
    } catch (const std::bad_alloc&) {
        throw EFileError(fileErrorText(name, systemErrorText(ENOMEM)));
    }
    // Grown by doubling: more than a quarter unused is given back.
    if (bytes.capacity() - bytes.size() > bytes.size() / 4) bytes.shrink_to_fit();
    return bytes;
}

}  // namespace kordel
