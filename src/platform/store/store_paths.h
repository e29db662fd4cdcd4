#pragma once
// The files the store keeps in its folder, for whoever must never write over
// them: the command line's outputs (a screenshot, a log).
#include <filesystem>
#include <optional>

namespace platform {

// The store file in DIR that writing PATH would touch, or nothing. Store files
// are progress.db, its -wal, -shm and -journal, progress.lock, and every file the
// store moved aside (progress.db.corrupt-..., progress.db-wal.refused-...).
// Compared by identity, not by spelling: an existing PATH by device and inode
// (so a link or a second name of a store file is caught), a PATH not yet made by
// its folder's identity and its name.
std::optional<std::filesystem::path> StoreFileAt(const std::filesystem::path& dir, const std::filesystem::path& path);

}  // namespace platform
