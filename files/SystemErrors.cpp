// One table from errno to the program's words, so that no message mixes the system's own words
// into a sentence of the program's language.
#include "files/SystemErrors.h"

#include "model/Texts.h"

#include <sys/stat.h>

#include <cerrno>

namespace kordel {

std::string systemErrorText(int err) {
    switch (err) {
        case ENOENT:
            return text(Msg::SysNoSuchFile);
        case EACCES:
            return text(Msg::SysNoAccess);
        case EPERM:
            return text(Msg::SysNotPermitted);
        case ENOSPC:
            return text(Msg::SysNoSpace);
        case EDQUOT:
            return text(Msg::SysQuota);
        case EROFS:
            return text(Msg::SysReadOnly);
        case EIO:
            return text(Msg::SysDeviceFailed);
        case ENOMEM:
            return text(Msg::SysNoMemory);
        case EISDIR:
            return text(Msg::SysFolder);
        case ENOTDIR:
            return text(Msg::SysNotAFolder);
        case ELOOP:
            return text(Msg::SysLinkLoop);
        case ENAMETOOLONG:
            return text(Msg::SysNameTooLong);
        case EFBIG:
        case EOVERFLOW:
            return text(Msg::SysTooLarge);
        case EMFILE:
            return text(Msg::SysProcessFiles);
        case ENFILE:
            return text(Msg::SysSystemFiles);
        case EBADF:
            return text(Msg::SysNotOpen);
        case EEXIST:
            return text(Msg::SysExists);
        case EBUSY:
        case ETXTBSY:
            return text(Msg::SysBusy);
        case EXDEV:
            return text(Msg::SysOtherDisk);
        case ENXIO:
        case ENODEV:
            return text(Msg::SysNoDevice);
        case EAGAIN:
            return text(Msg::SysUnavailable);
        case EINTR:
            return text(Msg::SysInterrupted);
        case ESTALE:
            return text(Msg::SysStale);
        case EINVAL:
            return text(Msg::SysInvalid);
        case ENOTEMPTY:
            return text(Msg::SysNotEmpty);
        default:
            return text(Msg::SysOther, {std::to_string(err)});
    }
}

std::string notAFileText(mode_t mode) {
    return text(S_ISDIR(mode)    ? Msg::SysFolder
                : S_ISFIFO(mode) ? Msg::NotAFilePipe
                : S_ISSOCK(mode) ? Msg::NotAFileSocket
                                 : Msg::NotAFileDevice);
}

std::string fileErrorText(const std::string& path, const std::string& reason) {
    return text(Msg::FileError, {path, reason});
}

}  // namespace kordel
