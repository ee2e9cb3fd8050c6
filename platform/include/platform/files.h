#pragma once
// File operations with the results the set-up code relies on; failures set the last error.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

inline constexpr std::uint32_t kMoveReplaceExisting = 0x1;
inline constexpr std::uint32_t kMoveDelayUntilReboot = 0x4;
inline constexpr std::uint32_t kMoveWriteThrough = 0x8;

// Writes all the bytes, retrying short writes; false with errno set on an error. Large buffers
// go in pieces of a few hundred KiB: one write of a megabyte or more into the page cache took
// several times as long as the same bytes in quarter-megabyte writes.
bool writeFully(int fd, const void* data, std::size_t size);
// Closes fd on a thread of its own. The last close of a large file that has been removed frees
// its pages and blocks, which takes a while; nobody waits for that. Not for code of a library
// that is unloaded while the thread may still run.
void closeInBackground(int fd);
// Removes a file and leaves the freeing of its contents to closeInBackground; false with errno
// set when it cannot be removed.
bool removeInBackground(const std::string& path);
// Copies everything from in's file offset to out's (or into the pipe out), in the kernel where
// the file systems allow; false with errno set when a read or write fails. Sets no last error.
bool copyDescriptorData(int in, int out);
// Copies a file's bytes (into a temporary beside the target, then renamed over it).
bool copyFile(const std::string& source, const std::string& target, bool overwrite);
// Writes the bytes into a temporary file beside `path` (created with `mode`, every write
// checked, synced) and renames it over `path`; on any failure `path` stays as it was.
bool replaceFileContents(const std::string& path, std::string_view bytes, unsigned mode);
// Fails with kAccessDenied for a file a running process holds (see holdFile).
bool deleteFile(const std::string& path);
// With kMoveDelayUntilReboot and an empty target the source is deleted at the next restart.
// Moving to another file system fails with kNotSameDevice.
bool moveFile(const std::string& source, const std::string& target, std::uint32_t flags);
// kAlreadyExists when it exists.
bool createDirectory(const std::string& path);
// kDirNotEmpty when it holds entries.
bool removeDirectory(const std::string& path);

struct FolderEntry {
  std::string name;
  bool isDirectory = false;
};
// The entries of a folder (no "." and ".."), sorted by name; empty when it cannot be read.
std::vector<FolderEntry> listFolder(const std::string& folder);

// Copies a folder's whole contents into `target`: sub-folders created, files overwritten.
bool copyTree(const std::string& source, const std::string& target);

// Marks a file as held by a running process, as a loaded library is: it can be moved,
// but not deleted until the next restart. For tests.
void holdFile(const std::string& path);
// Holds a file by its path for as long as this object and its process live: a deletion
// scheduled for the restart leaves it alone, also after the file was replaced under its name.
// A hold whose process has ended counts no more.
class FileHold {
 public:
  explicit FileHold(const std::string& path);
  ~FileHold();
  FileHold(const FileHold&) = delete;
  FileHold& operator=(const FileHold&) = delete;

 private:
  std::string line_;
};

// The next start of the machine: the scheduled deletions happen and held files are released.
void simulateRestart();
// The paths scheduled for deletion at the next restart.
std::vector<std::string> pendingRestartDeletions();
// Carries out the scheduled deletions of the files below `folder` now (files that a process
// holds, and those `keep` picks, stay scheduled); the other entries stay for the restart.
void deletePendingUnder(const std::string& folder, const std::function<bool(const std::string&)>& keep = {});

}  // namespace plat
