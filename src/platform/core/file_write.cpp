/*
 * Opens the path truncated, writes, syncs and closes, keeping the first error number met in one
 * variable. Later steps still run after a failed write, so the descriptor is closed on each path
 * out.
 */
#include "platform/core/file_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

bool WriteWholeFile(const std::string& path, std::string_view bytes, std::string& error) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  int failure = 0;
  std::size_t done = 0;
  // A write may take only part: if 4 of 10 bytes go, the next call offers the remaining 6.
  while (done < bytes.size() && failure == 0) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n > 0) done += static_cast<std::size_t>(n);
    else if (n < 0 && errno == EINTR) continue;
    else failure = n < 0 ? errno : ENOSPC;
  }
  struct stat st {};
  const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  // Devices (a pipe, /dev/stdout) cannot be synced; their write errors show above.
  if (failure == 0 && regular && ::fsync(fd) != 0) failure = errno;
  if (::close(fd) != 0 && failure == 0) failure = errno;
  if (failure == 0) return true;
  error = std::strerror(failure);
  if (regular) ::unlink(path.c_str());
  return false;
}

}  // namespace platform
