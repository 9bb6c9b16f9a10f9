#pragma once

namespace kv::platform {

// DOS error codes that the programs' notices tell apart.
inline constexpr int kDosFileNotFound = 2;
inline constexpr int kDosPathNotFound = 3;
inline constexpr int kDosAccessDenied = 5;
inline constexpr int kDosNotEnoughMemory = 8;
inline constexpr int kDosGeneralFailure = 31;

// The DOS error code that stands for a system error number (errno): a missing file is 2,
// a missing folder 3, a refused access 5, no memory 8; anything else is a general failure.
int DosErrorFromErrno(int errnoValue);

}  // namespace kv::platform
