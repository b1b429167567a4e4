// A file that nobody may write for as long as the object lives, root included: for the tests of
// what the program does with a file it can only read. Without root the permission bits do it; root
// ignores them, so there the file is marked immutable (what chattr +i does) or, on a file system
// without that flag, bound read-only onto itself in a mount namespace of this process's own.
// Everything is undone again by the destructor.
#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

namespace kordel::test {

class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const std::filesystem::path& path) : path_(path) {
        namespace fs = std::filesystem;
        fs::permissions(path_,
                        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        if (writable()) setImmutable(true);
        if (writable()) bound_ = mountReadOnly();
        if (writable()) {
            failure_ = "the file stays writable for this user: " + failure_;
        } else {
            failure_.clear();
        }
    }
    ~ReadOnlyFile() {
        if (immutable_) setImmutable(false);
        if (bound_) ::umount2(path_.c_str(), MNT_DETACH);
    }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    /// Empty when the file could be made read-only, else why not.
    const std::string& failure() const { return failure_; }

private:
    bool writable() const {
        std::FILE* f = std::fopen(path_.c_str(), "rb+");
        if (f != nullptr) std::fclose(f);
        return f != nullptr;
    }

    void setImmutable(bool on) {
        const int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK);
        if (fd < 0) return;
        int flags = 0;
        if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            if (::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0) {
                immutable_ = on;
            } else {
                failure_ += std::string("immutable flag: ") + std::strerror(errno) + "; ";
            }
        }
        ::close(fd);
    }

    // The mounts of this process are made private first, so the bind is seen by no one else.
    bool mountReadOnly() {
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount(path_.c_str(), path_.c_str(), nullptr, MS_BIND, nullptr) != 0) {
            failure_ += std::string("read-only bind mount: ") + std::strerror(errno);
            return false;
        }
        if (::mount(nullptr, path_.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) !=
            0) {
            failure_ += std::string("read-only remount: ") + std::strerror(errno);
            ::umount2(path_.c_str(), MNT_DETACH);
            return false;
        }
        return true;
    }

    std::string path_;
    bool immutable_ = false;
    bool bound_ = false;
    std::string failure_;
};

}  // namespace kordel::test
