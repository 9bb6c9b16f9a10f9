/*
 * Maps errno values to DOS codes, folding several into one: EROFS and EISDIR both give 5, and any
 * unlisted value gives 31.
 */
#include "platform/dos_error.h"

#include <cerrno>

namespace kv::platform {

int DosErrorFromErrno(int errnoValue) {
  switch (errnoValue) {
    case ENOENT:
      return kDosFileNotFound;
    case ENOTDIR:
      return kDosPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
      return kDosAccessDenied;
    case ENOMEM:
    case E2BIG:
      return kDosNotEnoughMemory;
    default:
      return kDosGeneralFailure;
  }
}

}  // namespace kv::platform
